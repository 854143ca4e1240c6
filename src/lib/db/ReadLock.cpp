#include "ReadLock.h"

#include "DbError.h"
#include "Transaction.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace db {
namespace {

// The file behind a connection as a canonical path, empty for a file not on disk.
QString readLockFileOf(const QSqlDatabase& cn)
{
    QString name = cn.databaseName();
    if (name.startsWith(QStringLiteral("file:")))
        name = QUrl(name).toLocalFile();
    return QFileInfo(name).canonicalFilePath();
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

ReadLock::~ReadLock()
{
    if (!m_holds)
        return;
    // Only reads were made under the lock: ending it either way releases the file. A failure here
    // leaves SQLite's own end of the transaction when the connection closes.
    QSqlQuery q(m_cn);
    q.exec(QStringLiteral("ROLLBACK"));
}

} // namespace db
