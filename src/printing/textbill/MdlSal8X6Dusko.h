// A customer's 8x6 bill with a discount rate and amount on every item line. Sales bills and returns
// print in one of two sets: code "31" a complete bill on plain stationery (title, firm, captions,
// column titles, a unit column, the words and tax numbers), code "48" the values alone at the
// places of a pre-printed form (a wider name, an item area of 15 lines, the words beside the other
// charges); a form that needs another page continues under the plain bill's page heading.
// Delivery challans print alike for both codes; other kinds give an empty job. Written to
// "BillDisc8X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlSal8X6Dusko {

const TextBill::Layout& layout();

// Prints document spId of kind docKind; formatCode "48" chooses the form for bills and returns.
TextBill::Outcome PrintBill(int docKind, qint64 spId, const QString& formatCode);

} // namespace MdlSal8X6Dusko
