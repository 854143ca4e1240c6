// The 5x6 retail memo: a counter sale on 5-inch stationery, titled by how the customer paid,
// with the counter customer, the company's message, the terms of sale, the registration numbers
// and the salesman. Written to "Retl5X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlRetl5X6 {

const TextBill::Layout& layout();

TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlRetl5X6
