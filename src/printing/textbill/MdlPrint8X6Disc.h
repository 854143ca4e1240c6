// The 8x6 bill with a discount column: sales invoices with the line discount in per cent and a
// footer of tax, round-off and net amount; delivery challans without the discount column.
// Written to "BillDisc8X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlPrint8X6Disc {

const TextBill::Layout& layout();

TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlPrint8X6Disc
