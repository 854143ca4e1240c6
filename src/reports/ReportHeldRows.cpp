#include "ReportHeldRows.h"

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
    QStringList marks;
    for (qsizetype i = 0, n = shape.columns.count(QStringLiteral(", ")) + 1; i < n; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(shape.table, shape.columns, marks.join(QStringLiteral(", ")));
}

} // namespace ReportHeldRows
