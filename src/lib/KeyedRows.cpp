/*
 * Looks up a row's id by its key values and, when there is none, inserts the row through add()
 * under an id taken from LibFun01::GetNextId().
 */
#include "KeyedRows.h"

#include "LibFun01.h"

namespace KeyedRows {

qint64 add(const QSqlDatabase& cn, const QString& table, const QString& idColumn, const QStringList& columns,
           const db::Params& values, const QString& context)
{
    const qint64 next =
        LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, table), context);
    db::exec(cn, db::insertStatement(table, QStringList{idColumn} + columns), db::Params{next} + values);
    return next;
}

qint64 findOrAdd(const QSqlDatabase& cn, const QString& table, const QString& idColumn,
                 const QStringList& keyColumns, const db::Params& keyValues)
{
    QStringList conditions;
    for (const QString& c : keyColumns)
        conditions << c + QStringLiteral(" = ?");
    // Taking the lowest id makes duplicate keys give the same row each time. keyColumns must not
    // be empty, or WHERE is left without a condition; a null key value matches nothing under "=",
    // so it leads to a new row.
    const QVariant id = db::scalar(cn,
                                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1")
                                       .arg(idColumn, table, conditions.join(QStringLiteral(" AND "))),
                                   keyValues);
    if (id.isValid() && !id.isNull())
        return id.toLongLong();
    return add(cn, table, idColumn, keyColumns, keyValues, table);
}

} // namespace KeyedRows
