#include "ReportRuns.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDateTime>

namespace ReportRuns {

qint64 newRunId(const QSqlDatabase& work)
{
    db::Transaction tx(work);
    db::exec(work, QStringLiteral("INSERT INTO WorkRun (Started) VALUES (?)"),
             {QDateTime::currentDateTime().toString(Qt::ISODate)});
    const qint64 id = db::scalar(work, QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    tx.commit();
    return id;
}

void deleteRows(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    // The table name comes from the code, never from input.
    db::exec(work, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, kRunIdColumn), {runId});
}

Run::~Run()
{
    try {
        end();
    } catch (const db::DbError&) {
        // The rows stay under an id no one else uses; nothing is shown from a closing window.
    }
}

qint64 Run::id(const QSqlDatabase& work)
{
    if (m_id == 0) {
        m_id = newRunId(work);
        m_work = work;
    }
    return m_id;
}

void Run::end()
{
    if (m_id == 0 || !m_work.isOpen())
        return;
    db::Transaction tx(m_work);
    for (const QString& table : m_tables)
        deleteRows(m_work, table, m_id);
    db::exec(m_work, QStringLiteral("DELETE FROM WorkRun WHERE RunId = ?"), {m_id});
    tx.commit();
    m_id = 0;
}

qint64 Session::restart(const QSqlDatabase& work)
{
    // The previous run goes first, so the window never shows two.
    end();
    m_runId = 0;
    return id(work);
}

} // namespace ReportRuns
