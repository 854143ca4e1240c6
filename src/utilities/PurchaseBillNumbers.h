// Every purchase of the open company and year numbered and dated as its supplier's bill, the new
// number and date carried into its accounts voucher, stock entry, batch movements and its party's
// bill-wise items and settlements, in one transaction. A purchase whose supplier's bill number is
// not a whole number, whose bill date is missing or outside the year, or whose bill number another
// purchase of its series already has, is left alone and listed; running it again changes nothing
// more.
#pragma once

#include "YearEndFiles.h"

namespace PurchaseBillNumbers {

YearEnd::StepReport run(const YearEnd::OpenYear& open);

} // namespace PurchaseBillNumbers
