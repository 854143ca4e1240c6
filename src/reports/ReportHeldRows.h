// A report's rows held in memory for its window: they go to the report's work table only when an
// output reads the table by the run id (exports, the engine's print, callers by id), and otherwise
// go to the template straight from memory, with nothing written and nothing copied.
//
// A held report says only its table's shape and its ONE mapping of a row to the table's columns
// after the run id, a generic `put` called with a db::RowWriter (the INSERT) or a
// Printing::ValueCell (a cell the template reads), so both ways give the same values:
//
//     constexpr auto positionPut = [](auto& out, const Row& r) { out << r.prdId << ...; };
//     ReportHeldRows::hold(session, kPositionShape, runId, rows, positionPut);
//
// The helper gives the run id itself, in the RunId column every such table has. The held table
// numbers its rows (the table's key column) from 1, as a table that holds only the run numbers
// them, and carries the run id in every row: the template's run selection passes as it does on the
// table, and the engine, told so, decides it once rather than row by row. The rows are any list
// with size() and at() (placed() gives them in another order); copies of it share the rows.
#pragma once

#include "ReportRequest.h"
#include "ReportRuns.h"
#include "TableRows.h"
#include "db/RowWriter.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace ReportHeldRows {

// A work table as a held build fills it.
struct Shape
{
    QString table;
    // The key column, which the table numbers itself.
    QString key;
    // The columns `put` gives, in its order, after RunId (which the helper gives): "PrdId, ...".
    QString columns;
    // A build of many rows writes them to the run's own table (ReportRuns::keepRowsLocal), indexed
    // as this says once they are written; none: to the shared table, which keeps its indexes.
    std::optional<ReportRuns::LocalIndexes> local;
};

// The table's columns as a template reads them: the key, RunId, then what `put` gives.
QStringList columns(const Shape& shape);

// The rows at the places `order` gives, for a table that takes them in another order than the
// window shows them.
template <class Rows> struct Placed
{
    Rows rows;
    QList<qsizetype> order;
    qsizetype size() const { return order.size(); }
    decltype(auto) at(qsizetype i) const { return rows.at(order.at(i)); }
};
template <class Rows> Placed<Rows> placed(const Rows& rows, const QList<qsizetype>& order)
{
    return {rows, order};
}

// The table's rows listed in the order the rows are held (the table's row k is held row order[k]):
// a template ordered as the window shows them finds them so without a sort. None when that is the
// table's own order.
std::shared_ptr<const std::vector<int>> likelyOrder(const QList<qsizetype>& order);
template <class Rows> std::shared_ptr<const std::vector<int>> likelyOrderOf(const Rows&)
{
    return nullptr;
}
template <class Rows> std::shared_ptr<const std::vector<int>> likelyOrderOf(const Placed<Rows>& rows)
{
    return likelyOrder(rows.order);
}

// What a bulk write does before and after its rows: the run's own table made and indexed when the
// shape keeps its rows local.
void beginWrite(const QSqlDatabase& work, const Shape& shape, qint64 runId);
void finishWrite(const QSqlDatabase& work, const Shape& shape);
// "INSERT INTO table (RunId, columns) VALUES (?, ...)": every value bound.
QString insertStatement(const Shape& shape);

// The rows in order under the run, in the caller's transaction on the work file.
template <class Rows, class Put>
void write(const QSqlDatabase& work, const Shape& shape, qint64 runId, const Rows& rows, const Put& put)
{
    beginWrite(work, shape, runId);
    db::RowWriter out(work, insertStatement(shape));
    for (qsizetype i = 0, n = rows.size(); i < n; ++i) {
        out << runId;
        put(out, rows.at(i));
        out.next();
    }
    finishWrite(work, shape);
}

// The same rows as the template reads the table, the key numbered from 1; nothing written. A cell
// is mapped from its row only when the engine asks for it. The table says what it is by
// construction: the key rises with the row, the run id is the same in every row.
template <class Rows, class Put>
Printing::TableRows table(const Shape& shape, qint64 runId, const Rows& rows, Put put)
{
    Printing::TableRows t;
    t.columns = columns(shape);
    t.size = static_cast<int>(rows.size());
    t.put = [rows, runId, put](int row, Printing::ValueCell& out) {
        put(out << qint64(row) + 1 << runId, rows.at(row));
    };
    t.likelyOrder = likelyOrderOf(rows);
    t.risingColumn = 0;
    t.sameInEveryRow = {1};
    return t;
}

// The session of a window that prints its last held build through a template request. `table` is
// that build's rows as the template reads the work table; empty when the last build wrote its rows
// or held none. restart() (which every build calls first) empties it.
struct Session : ReportRuns::Session
{
    using ReportRuns::Session::Session;
    qint64 restart(const QSqlDatabase& work)
    {
        table = {};
        tableName.clear();
        return ReportRuns::Session::restart(work);
    }
    // Holds the build's rows: `write` writes them to the table when an output asks for the run id,
    // `rows` gives them to the template of the table named `name`. A build that holds only how to
    // write them (the base hold()) prints from the table.
    using ReportRuns::Session::hold;
    void hold(qint64 id, RowsWriter write, const QString& name, Printing::TableRows rows)
    {
        ReportRuns::Session::hold(id, std::move(write));
        tableName = name;
        table = std::move(rows);
    }
    QString tableName;
    Printing::TableRows table;
};

// Holds the build's rows in the session, written to the table when an output asks for the run id;
// a window that prints them from memory gives them to its request itself (table()).
template <class Rows, class Put>
void hold(ReportRuns::Session& session, const Shape& shape, qint64 runId, const Rows& rows, Put put)
{
    session.hold(runId, [shape, rows, put](const QSqlDatabase& work, qint64 id) {
        write(work, shape, id, rows, put);
    });
}

// The same, and the session keeps them for its template request (request()).
template <class Rows, class Put>
void hold(Session& session, const Shape& shape, qint64 runId, const Rows& rows, Put put)
{
    session.hold(
        runId, [shape, rows, put](const QSqlDatabase& work, qint64 id) { write(work, shape, id, rows, put); },
        shape.table, table(shape, runId, rows, put));
}

// The template request of the session's last build: made for its run id by `make`, reading the
// held rows from memory when the build held them (nothing is written), else the work table's
// rows (written first when still held without a table).
template <class Make> Printing::ReportRequest request(Session& session, Make make)
{
    if (!session.table.put)
        return make(session.tableRunId());
    Printing::ReportRequest rq = make(session.runId());
    rq.setTableRows(session.tableName, session.table);
    return rq;
}

} // namespace ReportHeldRows
