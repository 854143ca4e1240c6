#include "ReportHeldRows.h"

#include "db/Query.h"

namespace ReportHeldRows {

QStringList columns(const Shape& shape)
{
    QStringList out{shape.key};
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
    return db::insertStatement(shape.table, shape.columns);
}

} // namespace ReportHeldRows
