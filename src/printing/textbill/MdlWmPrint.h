// The customer's 6x6 bill: the values of a document filled in at fixed places on the customer's
// own pre-printed stationery (no heading, titles or rules of ours). Written to "WmBill6X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlWmPrint {

const TextBill::Layout& layout();

TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlWmPrint
