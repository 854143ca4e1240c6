// Linking the rows of a run of tables to the rows read before it, in memory: the key each link
// compares (numbers by value, texts trimmed and without case) and the rows of the report each row
// so far makes with the run's rows that match it.
#pragma once

#include "RowStore.h"
#include "TableRead.h"

#include <QList>

#include <utility>
#include <vector>

namespace Printing {

// The rows of the runs read so far, and the rows of the report they make: each is the row of each
// run it is made of (-1: none, a left link's row without a match), in the order the links give;
// its cells are put together once, at the end.
struct LinkedRuns
{
    std::vector<RowStore> parts; // each run's rows, as read
    std::vector<int> picks;      // parts.size() a row of the report
    // By column read (the columns of the runs' tables read, table after table): its run, and its
    // column among the run's.
    std::vector<std::pair<int, int>> partColumn;
};

// The rows of the first run, each a row of the report, in the order of the run's tables' rows.
LinkedRuns startRuns(JoinedRows read);

// Where a link's column is among the columns read: its run, and its column among the run's.
using RunColumn = std::pair<int, int>;

// Links the run's rows (`read`, of the run's tables' order) to the rows so far: each row so far
// is followed by each of the run's rows whose columns `own` (among the run's) hold the key of its
// columns `other`, in the order of the run's tables' rows; a row with no match is dropped, or kept
// with none when `leftJoin`. A Null in a key matches nothing, as in SQL. The run's rows join the
// parts.
void linkRun(LinkedRuns& runs, JoinedRows read, bool leftJoin, const QList<int>& own,
             const std::vector<RunColumn>& other);

} // namespace Printing
