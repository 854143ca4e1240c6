// The stock lines (SF2) and opening stock rows (OpStk) carry copies of their product's sub group
// and main group, by which the group and main-group stock sums select their rows: every save that
// writes such lines stamps them from the masters file.
#pragma once

#include "db/Query.h"

#include <QSqlDatabase>
#include <QString>

namespace StockGroupCopies {

// Writes PrdGrpId and PrdGrpMnId into the rows of `table` (SF2 or OpStk) that `where` selects,
// each from its product's master row (0 for a product without a group). `where` is the program's
// own text; its values are bound from `params`. A row that holds its product's groups already is
// not written; returns the number of rows written.
int stamp(const QSqlDatabase& year, const QSqlDatabase& masters, const QString& table, const QString& where,
          const db::Params& params);

// The opening stock rows of the year file that hold no groups at all get their product's: older
// builds carried stock into the next year without them, and the group stock figures found none
// of it. A row with either group set is left as it is, so a year already right is not written.
// Returns the number of rows written.
int stampOpeningStockWithoutGroups(const QSqlDatabase& year, const QSqlDatabase& masters);

} // namespace StockGroupCopies
