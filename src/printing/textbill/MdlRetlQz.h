// A customer's retail memo on 8x6 stationery: the counter customer, date, code and memo number
// without captions, condensed item lines 100 wide with a double-width stub to their right that
// repeats the memo number, date and quantity, and a closing with the amount in words beside the
// figures. Every document kind prints alike. Written to "RetlQz8X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlRetlQz {

const TextBill::Layout& layout();

// Prints document spId of kind docKind.
TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlRetlQz
