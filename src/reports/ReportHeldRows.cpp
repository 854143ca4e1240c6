/*
 * Turns a held table's shape into column lists and the INSERT, and prepares the run's own table
 * around a bulk write.
 */
#include "ReportHeldRows.h"

#include "db/Query.h"

namespace ReportHeldRows {

QStringList columns(const Shape& shape)
{
    QStringList out{shape.key, QStringLiteral("RunId")};
    // The separator is a comma and one space: "A, B" gives two columns, but "A,B" would stay one.
    out << shape.columns.split(QStringLiteral(", "));
    return out;
}

void beginWrite(const QSqlDatabase& work, const Shape& shape, qint64 runId)
{
    if (shape.local)
        ReportRuns::keepRowsLocal(work, shape.table, runId);
}

void finishWrite(const QSqlDatabase& work, const Shape& shape)
{
    if (shape.local)
        ReportRuns::indexLocalRows(work, shape.table, *shape.local);
}

QString insertStatement(const Shape& shape)
{
    return db::insertStatement(shape.table, QStringLiteral("RunId, ") + shape.columns);
}

// Inverts the order: {2, 0, 1} gives {1, 2, 0}, since held row 0 stands at table row 1.
std::shared_ptr<const std::vector<int>> likelyOrder(const QList<qsizetype>& order)
{
    std::vector<int> tableRows(static_cast<size_t>(order.size()));
    bool ownOrder = true;
    for (qsizetype k = 0; k < order.size(); ++k) {
        // Written without a range check, so the order must hold each place from 0 to size - 1
        // once.
        tableRows[static_cast<size_t>(order.at(k))] = static_cast<int>(k);
        ownOrder = ownOrder && order.at(k) == k;
    }
    if (ownOrder)
        return nullptr;
    return std::make_shared<const std::vector<int>>(std::move(tableRows));
}

} // namespace ReportHeldRows
