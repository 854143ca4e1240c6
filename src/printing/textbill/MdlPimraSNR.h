// The customer's pre-printed bill with the sales return attached to it (the bill's LinkId): the
// bill's lines, then the return's under a "Sales Return" heading with their amounts netted off,
// and a closing with the discount and the salesman. Written to "PimraBill.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlPimraSNR {

const TextBill::Layout& layout();

// Prints document spId of kind docKind.
TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlPimraSNR
