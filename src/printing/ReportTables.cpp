// The tables a template reads, described from the caller's rows or their data files, and the runs
// of them that SQLite joins in one statement.
#include "ReportTables.h"

#include "Globals.h"
#include "ReportError.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QFileInfo>

#include <algorithm>

namespace Printing {
namespace {

QString fileOfKind(const QString& kind)
{
    const Globals& gl = g();
    if (kind == u"masters")
        return gl.strMasterDb;
    if (kind == u"year")
        return gl.strYearDb;
    if (kind == u"work")
        return gl.strWorkDb;
    if (kind == u"settings")
        return gl.strSetDb;
    if (kind == u"system")
        return gl.strSysDb;
    return {};
}

} // namespace

QString sourceTable(const ReportTable& t)
{
    return t.source.isEmpty() ? t.name : t.source;
}

QString quotedName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void rethrowCollision(const db::DbError& e)
{
    if (db::isCollision(e))
        throw db::CollisionError(e.description(), e.number(), e.statement(), e.source());
}

[[noreturn]] void failRead(const ReportTable& t, const QString& path, const QString& why)
{
    throw ReportError(QStringLiteral("The table %1 cannot be read from %2: %3")
                          .arg(t.name, QFileInfo(path).fileName(), why),
                      ReportError::kData);
}

TableSource describeTable(const ReportTable& t, int position, const ReportRequest& request)
{
    TableSource out;
    const auto inMemory = request.tableRows().constFind(t.name.toUpper());
    if (inMemory != request.tableRows().constEnd()) {
        out.inMemory = true;
        out.columns = inMemory->columns;
        for (qsizetype c = 0; c < out.columns.size(); ++c)
            out.affinities << SqlColumn::Affinity::Other;
        return out;
    }
    out.path = request.dataFile(position);
    if (out.path.isEmpty())
        out.path = fileOfKind(t.fileKind);
    if (out.path.isEmpty())
        throw ReportError(
            QStringLiteral("No data file is given for the table %1 (position %2) of the report.")
                .arg(t.name)
                .arg(position),
            ReportError::kData);
    try {
        const QSqlDatabase cn = db::open(out.path, db::OpenMode::Existing);
        QSqlQuery q =
            db::exec(cn, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {sourceTable(t)});
        while (q.next()) {
            out.columns << q.value(0).toString();
            out.affinities << affinityOf(q.value(1).toString());
        }
    } catch (const db::DbError& e) {
        rethrowCollision(e);
        failRead(t, out.path, e.description());
    }
    if (out.columns.isEmpty())
        failRead(t, out.path, QStringLiteral("there is no such table."));
    return out;
}

int columnIn(const TableSource& src, const QString& name)
{
    for (int c = 0; c < src.columns.size(); ++c)
        if (src.columns.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

[[noreturn]] void failLink(const ReportTable& t, const ReportLink& l)
{
    throw ReportError(
        QStringLiteral("The link of the table %1 names a column that is not there (%2.%3 = %4.%5).")
            .arg(t.name, t.name, l.own, l.otherTable, l.otherField),
        ReportError::kData);
}

int tableIndex(const ReportTemplate& tpl, const QString& name)
{
    for (int i = 0; i < tpl.tables.size(); ++i)
        if (tpl.tables.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// The end of the run of tables from `first` that SQLite joins in one statement: the tables after it
// in the same data file, each linked only to the run's tables by columns of a numeric type (ids,

// which SQLite compares as the link in memory does). A run that starts with a left-linked table
// takes only left-linked ones, so that a row of it without a match of the next still links. The
// run's rows then link to the rows before it in memory, as a single table's would.
int sqlRunEnd(const ReportTemplate& tpl, const QList<TableSource>& sources, int first)
{
    const TableSource& head = sources.at(first);
    if (head.inMemory)
        return first + 1;
    int end = first + 1;
    while (end < sources.size()) {
        const ReportTable& t = tpl.tables.at(end);
        const TableSource& src = sources.at(end);
        if (src.inMemory || src.path != head.path || t.links.isEmpty() ||
            (tpl.tables.at(first).leftJoin && !t.leftJoin))
            break;
        bool inRun = true;
        for (const ReportLink& l : t.links) {
            const int other = tableIndex(tpl, l.otherTable);
            const int own = columnIn(src, l.own);
            const int otherCol =
                other < first || other >= end ? -1 : columnIn(sources.at(other), l.otherField);
            inRun = inRun && own >= 0 && otherCol >= 0 &&
                    src.affinities.value(own) == SqlColumn::Affinity::Numeric &&
                    sources.at(other).affinities.value(otherCol) == SqlColumn::Affinity::Numeric;
        }
        if (!inRun)
            break;
        ++end;
    }
    return end;
}

} // namespace

ReadPlan planRuns(const ReportTemplate& tpl, const QList<TableSource>& sources)
{
    ReadPlan plan;
    if (!sources.first().inMemory) {
        plan.joined = 1;
        while (plan.joined < sources.size() && !sources.at(plan.joined).inMemory &&
               sources.at(plan.joined).path == sources.first().path)
            ++plan.joined;
    }
    for (int i = std::max(plan.joined, 1); i < tpl.tables.size(); i = plan.runs.back().second)
        plan.runs.emplace_back(i, sqlRunEnd(tpl, sources, i));
    return plan;
}

} // namespace Printing
