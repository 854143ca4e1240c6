#include "UpgradeCopy.h"

#include "Connection.h"
#include "DbError.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// Removes this file's own copies that broke off (a process killed while it wrote one): its
// "<file>.<id>.new" and their journals. The day's folder holds the copies of every file upgraded
// that day: another file's, or a name of another shape, is never touched. Under the file's write
// lock no other copy of this file is under way.
void removeBrokenOffCopies(const QString& folder, const QString& fileName)
{
    const QRegularExpression own(QStringLiteral("^") + QRegularExpression::escape(fileName) +
                                 QStringLiteral("\\.[0-9a-f]{32}\\.new(-journal)?$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (own.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}

// The first value of a statement's first row, as text; empty when it cannot be read.
QString firstValue(sqlite3* reader, const char* sql)
{
    sqlite3_stmt* q = nullptr;
    QString value;
    if (sqlite3_prepare_v2(reader, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    return value;
}

// Whether the file is a whole data file of this program: it carries the program's mark and
// SQLite's quick check finds nothing wrong in it. A file cut short, or anything else, is not.
bool wholeDataFile(const QString& path)
{
    sqlite3* reader = nullptr;
    bool whole = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &reader, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(reader, busyTimeoutMs());
        bool read = false;
        const int mark = firstValue(reader, "PRAGMA application_id").toInt(&read);
        whole = read && (mark & int(0xffff0000U)) == kApplicationMark &&
                firstValue(reader, "PRAGMA quick_check") == QLatin1String("ok");
    }
    sqlite3_close(reader);
    return whole;
}

// "T1_4.<id>.sdb" beside "T1_4.sdb": the copy's name of its own when the kept copy's name is taken
// by a file that is not a whole copy.
QString besideName(const QString& target, const QString& id)
{
    const QFileInfo f(target);
    const QString suffix = f.suffix();
    const QString name =
        suffix.isEmpty() ? QString(f.fileName() + QLatin1Char('.') + id)
                         : QString(f.completeBaseName() + QLatin1Char('.') + id + QLatin1Char('.') + suffix);
    return f.absoluteDir().filePath(name);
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
    const QString fileName = QFileInfo(filePath).fileName();
    const QString target = QDir(folder).filePath(fileName);
    removeBrokenOffCopies(folder, fileName);
    // The earliest state of the day is kept once; a file at its name that is no whole copy (cut
    // short, another program's) stays as it is, and the copy is kept under a name of its own.
    const bool taken = QFileInfo::exists(target);
    if (taken && wholeDataFile(target))
        return;
    // Written under a name of this copy's own and renamed when whole: a copy that breaks off leaves
    // no file that could be taken for the kept one, nor one that another copy writes into.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    const QString partial = target + QLatin1Char('.') + id + QStringLiteral(".new");
    const QString kept = taken ? besideName(target, id) : target;
    try {
        if (!QDir().mkpath(folder))
            throw copyError(QStringLiteral("the folder %1 cannot be made").arg(folder));
        copyInto(filePath, partial);
        if (!QFile::rename(partial, kept))
            throw copyError(QStringLiteral("%1 cannot be written").arg(kept));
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
