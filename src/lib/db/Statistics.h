// SQLite's statistics of a data file (sqlite_stat1), which its query planner reads.
//
// How the program keeps them: a year or masters file gets fresh statistics when the year closes
// (the operator changes company or year, or leaves): ANALYZE with a bounded sample per index, so it
// takes milliseconds on any size of year. A shop's file may still have none (never closed by this
// build) or stale ones (a year that grew since): the reports do not depend on them, since every
// large report query fixes its own plan (CROSS JOIN, unary "+"), chosen to be no slower than a
// scan of the tables in either case.
#pragma once

#include <QSqlDatabase>

namespace db {

// Rows an index is sampled by (PRAGMA analysis_limit).
inline constexpr int kStatisticsSample = 400;

// Gathers the file's statistics afresh. A file another PC is writing is left as it is (the next
// close tries again): returns false then. Throws DbError for any other failure.
bool keepStatistics(const QSqlDatabase& cn);

} // namespace db
