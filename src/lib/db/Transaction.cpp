#include "Transaction.h"

#include "DbError.h"
#include "Query.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace db {
namespace {

// Open guards per connection. The program is single-threaded, as the connections are.
QHash<QString, int>& depths()
{
    static QHash<QString, int> d;
    return d;
}

QString savepoint(int level)
{
    return QStringLiteral("zt_sp%1").arg(level);
}

} // namespace

Transaction::Transaction(const QSqlDatabase& cn) : m_cn(cn)
{
    int& d = depths()[cn.connectionName()];
    m_level = d + 1;
    run(m_level == 1 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + savepoint(m_level));
    d = m_level;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (const DbError&) {
        // Nothing more can be done in a destructor; SQLite drops an open transaction when the
        // connection closes, so no half-written work survives.
    }
}

void Transaction::run(const QString& sql)
{
    QSqlQuery q(m_cn);
    if (q.exec(sql))
        return;
    const DbError e = DbError::from(q.lastError(), sql);
    if (isBusyCode(e.number()))
        throw CollisionError(kCollisionMessage, e.number(), sql, e.source());
    throw e;
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_level == 1) {
        try {
            run(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            // A commit refused while readers hold the file leaves nothing written.
            try {
                rollback();
            } catch (const DbError&) {
                // SQLite has already ended the transaction itself.
            }
            throw;
        }
    } else {
        run(QStringLiteral("RELEASE ") + savepoint(m_level));
    }
    m_done = true;
    depths()[m_cn.connectionName()] = m_level - 1;
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    depths()[m_cn.connectionName()] = m_level - 1;
    if (m_level == 1) {
        run(QStringLiteral("ROLLBACK"));
    } else {
        run(QStringLiteral("ROLLBACK TO ") + savepoint(m_level));
        run(QStringLiteral("RELEASE ") + savepoint(m_level));
    }
}

int Transaction::depth(const QSqlDatabase& cn)
{
    return depths().value(cn.connectionName(), 0);
}

} // namespace db
