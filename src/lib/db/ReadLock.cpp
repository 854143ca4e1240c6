#include "ReadLock.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace db {
namespace {

// The file behind a connection as a canonical path, empty for a file not on disk.
QString readLockFileOf(const QSqlDatabase& cn)
{
    return QFileInfo(filePath(cn)).canonicalFilePath();
}

} // namespace

ReadLock::ReadLock(const QSqlDatabase& file, const QSqlDatabase& saving) : m_cn(file)
{
    if (!file.isOpen() || file.connectionName() == saving.connectionName() || Transaction::depth(file) > 0)
        return;
    const QString path = readLockFileOf(file);
    if (path.isEmpty() || path == readLockFileOf(saving))
        return;
    QSqlQuery q(file);
    // Deferred: nothing is locked until the first read, which meets another PC's commit as busy.
    if (!q.exec(QStringLiteral("BEGIN DEFERRED")))
        throw DbError::from(q.lastError(), QStringLiteral("BEGIN DEFERRED"), {path});
    m_holds = true;
}

ReadLock::ReadLock(const QSqlDatabase& file) : m_cn(file)
{
    sqlite3* db = sqliteHandle(file);
    if (!db || Transaction::depth(file) > 0)
        return;
    if (!sqlite3_get_autocommit(db))
        return; // its owner's transaction holds the file
    // Deferred: nothing is locked until the first read.
    if (sqlite3_exec(db, "BEGIN DEFERRED", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db),
                      QStringLiteral("BEGIN DEFERRED"));
    m_handle = db;
    m_holds = true;
}

ReadLock::~ReadLock()
{
    if (!m_holds)
        return;
    if (m_handle) {
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    // Only reads were made under the lock: ending it either way releases the file. A failure here
    // leaves SQLite's own end of the transaction when the connection closes.
    QSqlQuery q(m_cn);
    q.exec(QStringLiteral("ROLLBACK"));
}

} // namespace db
