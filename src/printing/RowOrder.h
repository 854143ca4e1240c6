// Ordering the rows a report prints by its groups and sort keys.
#pragma once

#include "ReportExpr.h"
#include "ReportTemplate.h"

#include <QList>

#include <vector>

namespace Printing {

// Puts the kept rows (rising row numbers) in the order of the keys (the groups outermost, then the
// sorts), rows of equal keys in the order read. A key whose value is the same in every row decides
// nothing (it is evaluated once, on the first kept row, so that a faulty one still fails); when the
// first key that may decide is the rows' rising column, ascending, the rows are in order as kept,
// and none is read. Rows that already come in the keys' order (a work table written in its
// report's order, a register's lines read in document order), or in the order they likely print
// in (`likely`: as the held rows say, or as SQLite read the run of tables the first key reads), are
// found so in one pass and left in it. Rows read into the store are
// otherwise sorted on their keys' ranks (orderByRanks).
// Rows stored in another order than read (readAt: each stored row's number in the order read)
// are checked in the order stored first, the order they likely print in, and are otherwise put in
// the order read and ordered from it: equal keys stay in the order read.
void orderRows(std::vector<int>& kept, QList<const ReportSort*> keys, EvalContext& cx,
               const std::vector<int>* likely, const std::vector<int>* readAt = nullptr);

} // namespace Printing
