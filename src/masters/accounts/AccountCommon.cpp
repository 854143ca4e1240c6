/*
 * Holds the error message, id proposal and table lookup that the account and group code share.
 */
#include "AccountCommon.h"

#include "FormErrors.h"
#include "LibFun01.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QWidget>

namespace AccountCommon {

void reportError(const db::DbError& e, const QString& what)
{
    FormErrors::report(e, QStringLiteral("Information message"), what);
}

qint64 ProposeId(const QSqlDatabase& cn, const QString& table, const QString& idColumn)
{
    const qint64 next = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, table),
                                            table + QStringLiteral(" id"));
    // A largest id of 12 would give 13, which is reserved, so 31 is returned; a largest id of 45
    // gives 46.
    return next <= kLastReservedId ? kLastReservedId + 1 : next;
}

bool HasTable(const QSqlDatabase& cn, const QString& table)
{
    // The name is compared as a value, so it can be bound. Views do not count as tables here.
    return db::exists(
        cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {table});
}

} // namespace AccountCommon
