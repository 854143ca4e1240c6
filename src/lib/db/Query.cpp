/*
 * Builds SQL with one placeholder per value and runs it, passing a failed prepare, run or step to
 * raise, which throws. exec returns its query for the caller to read, while write, scalar and
 * exists take their result from a KeptStatement before its destructor resets it.
 */
#include "Query.h"

#include "DataFiles.h"
#include "DbError.h"
#include "KeptStatements.h"
#include "Transaction.h"

#include <QSqlError>

namespace db {

QString marks(qsizetype n, QStringView separator)
{
    QString s;
    if (n <= 0)
        return s;
    // Room for n marks and n - 1 separators: 3 marks with ", " need 3 + 2 * 2 = 7 characters.
    s.reserve(n + (n - 1) * separator.size());
    s += u'?';
    for (qsizetype i = 1; i < n; ++i) {
        s += separator;
        s += u'?';
    }
    return s;
}

QString insertStatement(const QString& table, const QStringList& columns, QStringView separator)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(separator), marks(columns.size(), separator));
}

QString insertStatement(const QString& table, const QString& columns)
{
    // Two commas in "a, b, c" give three marks, so a comma inside a name or expression would add
    // one too many.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns, marks(columns.count(u',') + 1));
}

void raise(const QSqlDatabase& cn, const QSqlError& error, const QString& statement)
{
    DbError e = DbError::from(error, statement, Transaction::filesOf(cn));
    if (isBusyCode(e.number()))
        throw CollisionError(e.description(), e.number(), statement, e.source());
    throw e;
}

void raise(const QSqlError& error, const QString& statement)
{
    DbError e = DbError::from(error, statement);
    if (isBusyCode(e.number()))
        throw CollisionError(e.description(), e.number(), statement, e.source());
    throw e;
}

QSqlQuery exec(const QSqlDatabase& cn, const QString& sql, const Params& params)
{
    recreateIfMissing(cn);
    QSqlQuery q(cn);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        raise(cn, q.lastError(), sql);
    for (const QVariant& v : params)
        q.addBindValue(v);
    if (!q.exec())
        raise(cn, q.lastError(), sql);
    return q;
}

void execBatch(const QSqlDatabase& cn, const QString& sql, const QList<Params>& rows)
{
    // No transaction is begun here: when a row throws, the fate of the rows before it depends on
    // the caller's transaction.
    KeptStatement s(cn, sql);
    for (const Params& row : rows)
        s.run(row);
}

int write(const QSqlDatabase& cn, const QString& sql, const Params& params)
{
    KeptStatement s(cn, sql);
    return s.run(params).numRowsAffected();
}

QVariant scalar(const QSqlDatabase& cn, const QString& sql, const Params& params)
{
    KeptStatement s(cn, sql);
    QSqlQuery& q = s.run(params);
    // next() is false both at the end and on a failed step; only lastError tells a failed read
    // from an empty result.
    if (!q.next()) {
        if (q.lastError().isValid())
            raise(cn, q.lastError(), sql);
        return {};
    }
    return q.value(0);
}

bool exists(const QSqlDatabase& cn, const QString& sql, const Params& params)
{
    KeptStatement s(cn, sql);
    QSqlQuery& q = s.run(params);
    const bool found = q.next();
    if (!found && q.lastError().isValid())
        raise(cn, q.lastError(), sql);
    return found;
}

} // namespace db
