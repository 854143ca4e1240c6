#include "ReportRuns.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace ReportRuns {
namespace {

// The runs of this process with rows in each local table, by connection and table.
struct RunLocalRows
{
    QMutex lock;
    QHash<QString, QSet<qint64>> runs;
};

RunLocalRows& runLocalRows()
{
    static RunLocalRows all;
    return all;
}

QString runLocalKey(const QSqlDatabase& work, const QString& table)
{
    return work.connectionName() + QLatin1Char('\n') + table.toLower();
}

bool runLocalTableExists(const QSqlDatabase& work, const QString& table)
{
    return db::exists(
        work, QStringLiteral("SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND name = ?"), {table});
}

// The declarations of the work file's table (type 'table'), of its indexes or of its triggers, as
// SQLite keeps them.
QStringList runMainDeclarations(const QSqlDatabase& work, const QString& type, const QString& table)
{
    QStringList out;
    QSqlQuery q =
        db::exec(work,
                 QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = ? AND tbl_name = ? "
                                "AND sql IS NOT NULL ORDER BY name"),
                 {type, table});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// The memory the local tables of one work connection may hold before they spill to disk.
constexpr int kLocalRowsCacheKiB = 128 * 1024;

// Registers a run's rows in a local table; gives how many runs of this process have rows there.
qsizetype registerLocalRun(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    RunLocalRows& all = runLocalRows();
    const QMutexLocker locked(&all.lock);
    QSet<qint64>& runs = all.runs[runLocalKey(work, table)];
    runs.insert(runId);
    return runs.size();
}

qsizetype localRunCount(const QSqlDatabase& work, const QString& table)
{
    RunLocalRows& all = runLocalRows();
    const QMutexLocker locked(&all.lock);
    const auto found = all.runs.constFind(runLocalKey(work, table));
    return found == all.runs.cend() ? 0 : found->size();
}

// The shared table's indexes, made for the local table over the rows it holds.
void createLocalIndexes(const QSqlDatabase& work, const QString& table);

} // namespace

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

void keepRowsLocal(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    if (!runLocalTableExists(work, table)) {
        // The run's rows stay in memory up to this cap (KiB) instead of spilling to a temporary
        // file at SQLite's default of 2 MB: a ledger of 100,000 rows is about 20 MB, and without
        // the room every row written, and the drop of the previous run, goes through the disk.
        // A day book of a million rows still spills past the cap rather than filling the memory.
        db::exec(work, QStringLiteral("PRAGMA temp.cache_size = -%1").arg(kLocalRowsCacheKiB));
        const QStringList declared = runMainDeclarations(work, QStringLiteral("table"), table);
        if (declared.isEmpty())
            throw db::DbError(QStringLiteral("The work table %1 is missing.").arg(table), 0, QString(),
                              QStringLiteral("Zentavo"));
        // SQLite keeps the declaration as "CREATE TABLE name (...)"; the name is our own table's.
        static const QRegularExpression head(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+"),
                                             QRegularExpression::CaseInsensitiveOption);
        QString temp = declared.first();
        temp.replace(head, QStringLiteral("CREATE TEMP TABLE "));
        db::exec(work, temp);
        // The table's triggers come along, so the rows are checked as the shared table checks them.
        static const QRegularExpression trigger(QStringLiteral("^\\s*CREATE\\s+TRIGGER\\s+"),
                                                QRegularExpression::CaseInsensitiveOption);
        for (QString t : runMainDeclarations(work, QStringLiteral("trigger"), table)) {
            t.replace(trigger, QStringLiteral("CREATE TEMP TRIGGER "));
            db::exec(work, t);
        }
    }
    // A table left without its indexes while it held one run gets them before a second run's rows
    // go in (over the first run's rows; the second run's keep them up as they are written).
    if (registerLocalRun(work, table, runId) > 1)
        createLocalIndexes(work, table);
}

void indexLocalRows(const QSqlDatabase& work, const QString& table, LocalIndexes when)
{
    if (when == LocalIndexes::Always || localRunCount(work, table) > 1)
        createLocalIndexes(work, table);
}

namespace {

void createLocalIndexes(const QSqlDatabase& work, const QString& table)
{
    // "CREATE [UNIQUE] INDEX name ON table (...)": the same index in the TEMP schema.
    static const QRegularExpression head(QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (QString index : runMainDeclarations(work, QStringLiteral("index"), table)) {
        const QRegularExpressionMatch m = head.match(index);
        if (!m.hasMatch())
            continue;
        index.replace(0, int(m.capturedLength(0)),
                      QStringLiteral("CREATE %1INDEX IF NOT EXISTS temp.").arg(m.captured(1)));
        db::exec(work, index);
    }
}

// Deletes a run's rows: from the shared table, or from the local one (dropped whole when no other
// run of this process has rows in it). `unregister`: the run is ending, not writing again.
void removeRunRows(const QSqlDatabase& work, const QString& table, qint64 runId, bool unregister)
{
    bool local = false;
    bool alone = false;
    {
        RunLocalRows& all = runLocalRows();
        const QMutexLocker locked(&all.lock);
        const auto found = all.runs.find(runLocalKey(work, table));
        local = found != all.runs.end() && found->contains(runId);
        alone = local && found->size() == 1;
        if (local && unregister) {
            found->remove(runId);
            if (found->isEmpty())
                all.runs.erase(found);
        }
    }
    if (!local)
        deleteRows(work, table, runId);
    else if (!runLocalTableExists(work, table))
        return; // the connection was closed and took the table with it
    else if (alone)
        db::exec(work, QStringLiteral("DROP TABLE temp.%1").arg(table));
    else
        db::exec(work, QStringLiteral("DELETE FROM temp.%1 WHERE %2 = ?").arg(table, kRunIdColumn), {runId});
}

} // namespace

void clearRows(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    removeRunRows(work, table, runId, false);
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
        removeRunRows(m_work, table, m_id, true);
    db::exec(m_work, QStringLiteral("DELETE FROM WorkRun WHERE RunId = ?"), {m_id});
    tx.commit();
    m_id = 0;
}

qint64 Session::restart(const QSqlDatabase& work)
{
    // Held rows that no output asked for left nothing under the id (not even a local table's
    // registration): the id is kept, and restarting costs no transaction on the shared file.
    const bool nothingWritten = m_held && m_runId != 0 && m_runId == takenId() &&
                                workFile().connectionName() == work.connectionName();
    m_held = nullptr;
    m_runId = 0;
    if (nothingWritten)
        return takenId();
    // The previous run goes first, so the window never shows two.
    end();
    return id(work);
}

qint64 Session::tableRunId()
{
    if (m_held && m_runId != 0) {
        const QSqlDatabase work = workFile();
        db::Transaction tx(work);
        m_held(work, m_runId);
        tx.commit();
        m_held = nullptr;
    }
    return m_runId;
}

qint64 Session::writeHeldNow()
{
    try {
        return tableRunId();
    } catch (...) {
        setRunId(0);
        throw;
    }
}

} // namespace ReportRuns
