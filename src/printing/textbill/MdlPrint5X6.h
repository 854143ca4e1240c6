// The 5x6 shop bill: any document kind on 5-inch stationery, the payment kind in the heading, the
// printed price (MRP) beside the rate, the net amount with its words, the company's message and a
// greeting. Written to "BillNuv.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlPrint5X6 {

const TextBill::Layout& layout();

TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlPrint5X6
