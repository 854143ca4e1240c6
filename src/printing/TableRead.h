// Reading the rows of a run of tables: one statement of SQLite for the tables of one data file it
// joins, or the rows the caller holds for a table, into a store of cells.
#pragma once

#include "ReportSql.h"
#include "ReportTables.h"
#include "RowStore.h"

#include <memory>
#include <vector>

namespace Printing {

// Rows read by one query, in the order SQLite gives them, and the order of their tables' rows
// (the first table's, then each linked table's): the row numbers in that order, empty when they
// came in it.
struct JoinedRows
{
    RowStore rows;
    std::vector<int> order;
};

// Reads tables [first, last) of one data file in one query: linked by JOINs, filtered by the
// conditions. Only the columns each table reads are selected, in table order; their cells keep
// their texts in `texts`. SQLite joins them in the order it finds quickest (from the documents of
// a period, say, rather than from every line), and the rows are put in their tables' order here:
// asked to order them by their row ids, SQLite sorted every row with all its columns.
JoinedRows readJoined(const ReportTemplate& tpl, const QList<TableSource>& sources, int first, int last,
                      const QList<SqlCondition>& conditions, const std::shared_ptr<TextPool>& texts);

// The rows the caller holds for the table, made cells of `texts`.
RowStore readInMemory(const ReportTable& t, const ReportRequest& request,
                      const std::shared_ptr<TextPool>& texts);

} // namespace Printing
