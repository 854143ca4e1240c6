/*
 * Uses Qt's registry of named connections as the record of open files: each name comes from the
 * file's absolute path, so opening, asking and closing all find the same entry. Closing forgets
 * the connection's kept statements first, then closes it, then removes its name.
 */
#include "Connection.h"

#include "DbError.h"
#include "KeptStatements.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

namespace db {
namespace {

int g_busyTimeoutMs = 2000;

QString connectionName(const QString& path)
{
    // A relative and an absolute spelling of one path give one name; the prefix lets closeAll tell
    // these connections from others.
    return QStringLiteral("zt:") + QFileInfo(path).absoluteFilePath();
}

} // namespace

QSqlDatabase open(const QString& path, OpenMode mode)
{
    const QString name = connectionName(path);
    if (QSqlDatabase::contains(name)) {
        // With false, Qt hands back the connection as it stands instead of trying to open a closed
        // one.
        QSqlDatabase cn = QSqlDatabase::database(name, false);
        if (cn.isOpen())
            return cn;
        forgetKeptStatements(name);
        QSqlDatabase::removeDatabase(name);
    }
    if (mode == OpenMode::Existing && !QFileInfo::exists(path))
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(QFileInfo(path).absoluteFilePath()), 14,
                      QString(), QStringLiteral("Zentavo"));

    QSqlDatabase cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // A URI lets "mode=rw" refuse to create a file that has gone missing meanwhile.
    QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    uri += mode == OpenMode::Existing ? QStringLiteral("?mode=rw") : QStringLiteral("?mode=rwc");
    cn.setDatabaseName(uri);
    cn.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeoutMs));
    if (!cn.open()) {
        const DbError error = DbError::from(cn.lastError(), QString());
        // The error is copied out first; then this handle is dropped, since Qt wants no copy in
        // use when a name is removed.
        cn = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw error;
    }
    return cn;
}

QString filePath(const QSqlDatabase& cn)
{
    const QString name = cn.databaseName();
    if (name.startsWith(QStringLiteral("file:")))
        return QUrl(name).toLocalFile();
    return name;
}

sqlite3* sqliteHandle(const QSqlDatabase& cn)
{
    const QVariant handle = cn.isOpen() && cn.driver() ? cn.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant holds the pointer itself, so its data is the address of a sqlite3*.
    return *static_cast<sqlite3* const*>(handle.data());
}

bool isOpen(const QString& path)
{
    const QString name = connectionName(path);
    return QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen();
}

void close(const QString& path)
{
    const QString name = connectionName(path);
    if (!QSqlDatabase::contains(name))
        return;
    forgetKeptStatements(name);
    {
        // The inner block ends this copy before the name is removed.
        QSqlDatabase cn = QSqlDatabase::database(name, false);
        cn.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void closeAll()
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (!name.startsWith(QStringLiteral("zt:")))
            continue;
        forgetKeptStatements(name);
        {
            QSqlDatabase cn = QSqlDatabase::database(name, false);
            cn.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

void setBusyTimeoutMs(int ms)
{
    // Read only when a connection is opened; those already open keep their timeout.
    g_busyTimeoutMs = ms;
}

int busyTimeoutMs()
{
    return g_busyTimeoutMs;
}

} // namespace db
