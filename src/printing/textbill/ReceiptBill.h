// The receipt for a narrow roll printer: the company in double width, the bill's number and date,
// a condensed item table, the totals and three closing lines, then a short paper feed. No pages
// and no margins. Written to "SalesBill99.txt" from the saved document asked for.
#pragma once

#include "TextBillEngine.h"

namespace ReceiptBill {

const TextBill::Layout& layout();

// The receipt of document spId (any kind the sales windows save).
TextBill::Outcome PrintReceiptBill(int docKind, qint64 spId);

} // namespace ReceiptBill
