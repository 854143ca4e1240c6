// A stock report's rows held in memory for its window, which go to the report's work table only
// when an output reads the table by the run id (exports, callers by id), and otherwise go to the
// template straight from memory, with nothing written.
//
// Both ways take a row through ONE mapping of the row to the table's columns, a generic `put`
// called with a db::RowWriter (the INSERT) or a Printing::ValueCell (a cell the template reads):
//
//     constexpr auto positionPut = [](auto& out, qint64 runId, const Row& r) { out << runId << ...; };
//
// The held table numbers its rows (the table's key column) from 1, as a table that holds only the
// run numbers them, and carries the run id in its RunId column: the template's run selection
// passes as it does on the table.
#pragma once

#include "ReportRequest.h"
#include "ReportRuns.h"
#include "TableRows.h"
#include "db/RowWriter.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace StockHeldRows {

// A work table as a held build fills it: its name, its key column (numbered by the table), the
// columns `put` gives in its order and how many they are.
struct Shape
{
    QLatin1StringView table;
    QLatin1StringView key;
    QLatin1StringView columns; // "RunId, PrdId, ..."
    int width = 0;
};

// The session of a stock report window whose build may hold its rows. `table` is the last held
// build's rows as its template reads the work table; empty when the last build wrote its rows or
// held none. restart() (which every build calls first) empties it.
struct Session : ReportRuns::Session
{
    using ReportRuns::Session::Session;
    qint64 restart(const QSqlDatabase& work)
    {
        table = {};
        return ReportRuns::Session::restart(work);
    }
    Printing::TableRows table;
};

// The template request of the session's last build: made for its run id by `make`, reading the
// held rows from memory when the build held them (nothing is written), else the work table's
// rows (written first when still held without a table).
template <class Make> Printing::ReportRequest request(Session& session, QLatin1StringView table, Make make)
{
    if (!session.table.put)
        return make(session.tableRunId());
    Printing::ReportRequest rq = make(session.runId());
    rq.setTableRows(table, session.table);
    return rq;
}

// The rows at the places `order` gives (the table's order), under the run, in the caller's
// transaction on the work file.
template <class Row, class Put>
void write(const QSqlDatabase& work, const Shape& shape, qint64 runId, const QList<Row>& rows,
           const QList<qsizetype>& order, Put put)
{
    QStringList marks;
    for (int i = 0; i < shape.width; ++i)
        marks << QStringLiteral("?");
    db::RowWriter out(work, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(shape.table, shape.columns, marks.join(QStringLiteral(", "))));
    for (qsizetype at : order) {
        put(out, runId, rows.at(at));
        out.next();
    }
}

// The table's columns: the key, then what `put` gives.
QStringList columns(const Shape& shape);

// The table's rows in the order of the rows held (row `order[k]` held is the table's row k); none
// when that is the table's own order.
std::shared_ptr<const std::vector<int>> likelyOrder(const QList<qsizetype>& order);

// The same rows as the template reads the table, the key numbered from 1; nothing written. The
// lists are shared, not copied. The rows are held in the order the window shows them, which a
// template ordered as the window is finds them in without a sort.
template <class Row, class Put>
Printing::TableRows table(const Shape& shape, qint64 runId, const QList<Row>& rows,
                          const QList<qsizetype>& order, Put put)
{
    Printing::TableRows t;
    t.columns = columns(shape);
    t.size = static_cast<int>(order.size());
    t.put = [rows, order, runId, put](int row, Printing::ValueCell& out) {
        put(out << qint64(row) + 1, runId, rows.at(order.at(row)));
    };
    t.likelyOrder = likelyOrder(order);
    return t;
}

// Holds the build's rows in the session: written to the table in `order` when an output asks for
// the run id, or read by the template from memory (Session::table).
template <class Row, class Put>
void hold(Session& session, const Shape& shape, qint64 runId, const QList<Row>& rows,
          const QList<qsizetype>& order, Put put)
{
    session.hold(runId, [shape, rows, order, put](const QSqlDatabase& work, qint64 id) {
        write(work, shape, id, rows, order, put);
    });
    session.table = table(shape, runId, rows, order, put);
}

} // namespace StockHeldRows
