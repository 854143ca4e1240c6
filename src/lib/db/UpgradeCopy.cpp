#include "UpgradeCopy.h"

#include "Connection.h"
#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <sqlite3.h>

namespace db {
namespace {

DbError copyError(const QString& text)
{
    return DbError(text, 0, QString(), QStringLiteral("Zentavo"));
}

// VACUUM INTO on a connection of its own: the caller's connection is inside the upgrade's
// transaction, where SQLite refuses VACUUM, and holds the write lock, which a reader does not need.
void copyInto(const QString& filePath, const QString& target)
{
    sqlite3* reader = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(filePath).constData(), &reader, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* vacuum = nullptr;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(reader, busyTimeoutMs());
        rc = sqlite3_prepare_v2(reader, "VACUUM INTO ?", -1, &vacuum, nullptr);
    }
    if (rc == SQLITE_OK) {
        const QByteArray name = QFile::encodeName(target);
        rc = sqlite3_bind_text(vacuum, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(vacuum) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(reader);
    }
    const QString why = rc == SQLITE_OK ? QString()
                        : reader        ? QString::fromUtf8(sqlite3_errmsg(reader))
                                        : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_finalize(vacuum);
    sqlite3_close(reader);
    if (rc != SQLITE_OK)
        throw copyError(why);
}

} // namespace

QString upgradeCopyFolder(const QString& filePath, const QDate& day)
{
    return QFileInfo(filePath).absoluteDir().filePath(QStringLiteral("UpgradeBack-") +
                                                      day.toString(QStringLiteral("dd-MMM-yyyy")));
}

void keepUpgradeCopy(const QString& filePath, const QDate& day)
{
    const QString folder = upgradeCopyFolder(filePath, day);
    const QString target = QDir(folder).filePath(QFileInfo(filePath).fileName());
    if (QFileInfo::exists(target))
        return;
    // Written under a name of this copy's own and renamed when whole: a copy that breaks off leaves
    // no file that could be taken for the kept one, nor one that another copy writes into.
    const QString partial =
        target + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".new");
    try {
        if (!QDir().mkpath(folder))
            throw copyError(QStringLiteral("the folder %1 cannot be made").arg(folder));
        copyInto(filePath, partial);
        if (!QFile::rename(partial, target))
            throw copyError(QStringLiteral("%1 cannot be written").arg(target));
    } catch (const DbError& e) {
        QFile::remove(partial);
        throw DbError(
            QStringLiteral("The data file '%1' needs an upgrade for this version of the program, but no "
                           "copy of it could be kept first (%2). It has not been changed.")
                .arg(QDir::toNativeSeparators(filePath), e.description()),
            0, QString(), QStringLiteral("Zentavo"));
    }
}

} // namespace db
