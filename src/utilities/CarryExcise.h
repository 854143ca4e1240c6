// The excise register entries of the open year that still hold an unissued quantity at its end,
// carried into the next year as opening documents (kind 174) that keep the entry's number, so
// next-year sales can be issued against them. The year's issues of a product are taken from its
// entries first in, first out, in the numeric order of the entry numbers (entry 10 after 9); only
// receipts of documents that took stock count as received. One transaction on the next year's
// file: per pending entry its opening document, register entry, line and movement are found or
// added, so a second run adds no rows.
#pragma once

#include "YearEndFiles.h"

class WorkProgress;

namespace CarryExcise {

inline constexpr int kOpeningEntryKind = 174;

// The quantity the entry received up to the date: its receipt movements (purchases, receipt
// notes, opening entries) of documents that took stock.
double receivedQty(const QSqlDatabase& year, qint64 prdEntId, const QDate& date);

// The CENVAT credit and PLA balances of each duty head at the open year's end, written as the next
// year's opening rows (ExciseDuty::writeOpening, dated on its first day), replacing any written
// before: the next year's balances and registers start from them. One transaction on the next
// year's file.
YearEnd::StepReport carryDutyBalances(const YearEnd::OpenYear& open, const YearEnd::NextYear& next);

YearEnd::StepReport carryPendingEntries(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                        WorkProgress* progress = nullptr);

} // namespace CarryExcise
