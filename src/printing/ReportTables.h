// The tables a template reads, described before a row is read: where each comes from (rows the
// caller holds, or a table of a data file), its columns and their types, and the runs of tables
// that SQLite joins in one statement.
#pragma once

#include "ReportRequest.h"
#include "ReportSql.h"
#include "ReportTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace db {
class DbError;
}

namespace Printing {

// Where a table of the template comes from, and its columns.
struct TableSource
{
    bool inMemory = false;
    QString path;
    QStringList columns;
    QList<SqlColumn::Affinity> affinities;
    int firstColumn = 0;   // in the row set
    std::vector<int> read; // the columns read (of `columns`), rising: those the report names
};

// The table at `position` of the template, described from the rows the caller holds for it or
// from its data file (the caller's, or the file of its kind in the open company and year). Throws
// ReportError when there is no file or no such table in it.
TableSource describeTable(const ReportTable& t, int position, const ReportRequest& request);

// The table of the data file behind a table of the report.
QString sourceTable(const ReportTable& t);
// A name quoted for SQL.
QString quotedName(const QString& name);
// The column of the table by its name (case ignored); -1 when it has none.
int columnIn(const TableSource& src, const QString& name);
// The template's table by its name (case ignored); -1 when it has none.
int tableIndex(const ReportTemplate& tpl, const QString& name);

// Another PC's lock is passed on as what it is, so that the user is told to try again.
void rethrowCollision(const db::DbError& e);
[[noreturn]] void failRead(const ReportTable& t, const QString& path, const QString& why);
[[noreturn]] void failLink(const ReportTable& t, const ReportLink& l);

// How the tables are read: the first `joined` tables (those of the first table's data file that
// follow it) by one statement, then each run [first, end) of the later tables by one statement of
// its own, its rows linked in memory to the rows read before it.
struct ReadPlan
{
    int joined = 0; // 0: the first table is held in memory
    std::vector<std::pair<int, int>> runs;
};
ReadPlan planRuns(const ReportTemplate& tpl, const QList<TableSource>& sources);

} // namespace Printing
