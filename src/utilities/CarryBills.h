// The open year's unadjusted bills kept in line in the next year's file. A bill still open at the
// end of the year lives on there as a copy with the identity of its document (company, year,
// kind, prefix, number, account, location and side), against which next-year receipts and
// payments are adjusted. One transaction on the next year's file:
//  1. a copy or adjustment carried from the open year whose document has gone from it (a
//     document, an accounts voucher or an opening balance) is removed; what next-year documents
//     had applied against a removed copy becomes their money on account again;
//  2. every open-year item is brought to its remainder R (its amount less its open-year
//     adjustments): the copy is max(R - v, 0), v being what the document itself applied in the
//     next year, whose adjustments are trimmed only by any excess over R; when the copy falls
//     below what next-year documents applied against it, the excess goes back to them as money on
//     account; a bill settled in the open year loses its copy.
// Running it twice changes nothing the second time.
#pragma once

#include "YearEndFiles.h"

class WorkProgress;

namespace CarryBills {

YearEnd::StepReport updateUnadjustedBills(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                          WorkProgress* progress = nullptr);

} // namespace CarryBills
