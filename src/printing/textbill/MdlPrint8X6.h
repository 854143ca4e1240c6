// The 8x6 bill: sales invoices (variants 14 and 32), sales returns, quotations, goods received
// notes and delivery challans on 8-inch stationery, 80 columns, written to "Bill8X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlPrint8X6 {

const TextBill::Layout& layout();

// Prints document spId of kind docKind; variant 14 or 32 (the company's text-format code).
TextBill::Outcome PrintBill(int docKind, qint64 spId, int variant);

} // namespace MdlPrint8X6
