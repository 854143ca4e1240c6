// The 6x6 bill: sales invoices, returns, quotations, goods received notes and delivery challans
// on 6-inch stationery, 50 columns with the items condensed, written to "Bill6X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlPrint6X6 {

const TextBill::Layout& layout();

TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlPrint6X6
