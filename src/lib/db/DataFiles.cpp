#include "DataFiles.h"

#include "UpgradeCopy.h"

#include "DbError.h"
#include "KeptStatements.h"
#include "Schema.h"
#include "Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>

namespace db {
namespace {

QSet<QString>& upgradedFiles()
{
    static QSet<QString> s;
    return s;
}

// Connection name -> absolute path of the files recreated when missing (the work file).
QHash<QString, QString>& recreatedWhenMissing()
{
    static QHash<QString, QString> s;
    return s;
}

QString companyLetter(FileKind kind)
{
    switch (kind) {
    case FileKind::Masters:
        return QStringLiteral("M");
    case FileKind::Settings:
        return QStringLiteral("X");
    case FileKind::Security:
        return QStringLiteral("S");
    case FileKind::Margins:
        return QStringLiteral("F");
    case FileKind::Extra:
        return QStringLiteral("P");
    default:
        return QString();
    }
}

} // namespace

QString schemaKind(FileKind kind)
{
    switch (kind) {
    case FileKind::System:
        return QStringLiteral("system");
    case FileKind::Provision:
        return QStringLiteral("provision");
    case FileKind::Catalogue:
        return QStringLiteral("catalogue");
    case FileKind::Work:
        return QStringLiteral("work");
    case FileKind::Masters:
        return QStringLiteral("masters");
    case FileKind::Settings:
        return QStringLiteral("settings");
    case FileKind::Security:
        return QStringLiteral("security");
    case FileKind::Margins:
        return QStringLiteral("margins");
    case FileKind::Extra:
        return QStringLiteral("extra");
    case FileKind::Year:
        return QStringLiteral("year");
    }
    return QString();
}

QString fixedFileName(FileKind kind)
{
    switch (kind) {
    case FileKind::System:
        return QStringLiteral("VMSYSDB.MDB");
    case FileKind::Provision:
        return QStringLiteral("Settings.mdb");
    case FileKind::Catalogue:
        return QStringLiteral("VMDATSet1.mdb");
    case FileKind::Work:
        return QStringLiteral("DataWork.mdb");
    default:
        return QString();
    }
}

QString templateFileName(FileKind kind)
{
    switch (kind) {
    case FileKind::Masters:
        return QStringLiteral("VMDATM1.MDB");
    case FileKind::Settings:
        return QStringLiteral("VMDATS.MDB");
    case FileKind::Security:
        return QStringLiteral("VMDATSEC.MDB");
    case FileKind::Margins:
        return QStringLiteral("VMDATFR.MDB");
    case FileKind::Extra:
        return QStringLiteral("VMDATP.MDB");
    case FileKind::Year:
        return QStringLiteral("VMDATF.MDB");
    default:
        return QString();
    }
}

QString companyFileName(FileKind kind, int companyId)
{
    return companyLetter(kind) + QString::number(companyId) + QStringLiteral(".sdb");
}

QString yearFileName(int companyId, int yearId)
{
    return QStringLiteral("T%1_%2.sdb").arg(companyId).arg(yearId);
}

namespace {

void refuseDamagedFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return; // SQLite's open says why
    // An empty file would be taken by SQLite as an empty database and filled with empty tables.
    if (f.size() == 0)
        throw damagedFileError(path, QStringLiteral("it is empty"));
    static const QByteArray header("SQLite format 3\0", 16);
    if (f.read(16) != header)
        throw damagedFileError(path, QStringLiteral("it is not a data file of this program"));
}

} // namespace

bool openFileHasMoved(const QSqlDatabase& cn, const QString& schema)
{
    const QVariant handle = cn.driver() ? cn.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3* h = *static_cast<sqlite3* const*>(handle.data());
        int moved = 0;
        if (h &&
            sqlite3_file_control(h, schema.toUtf8().constData(), SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK)
            return moved != 0;
    }
    if (schema != QLatin1String("main"))
        return false;
    const auto it = recreatedWhenMissing().constFind(cn.connectionName());
    return it != recreatedWhenMissing().constEnd() && !QFileInfo::exists(*it);
}

bool remadeWhenMissing(const QString& path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const auto& files = recreatedWhenMissing();
    return std::any_of(files.cbegin(), files.cend(), [&key](const QString& f) { return f == key; });
}

QSqlDatabase openDataFile(const QString& path, FileKind kind, OpenMode mode)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const bool created = !QFileInfo::exists(path);
    // A file this process has opened before is read again by each new connection: another PC may
    // have replaced it, or a newer version marked it, in between; and its first read meets another
    // PC's lock here, as the collision, not later in whatever window reads it first.
    const bool opening = !isOpen(path);
    const bool upgraded = upgradedFiles().contains(key);
    if (!created && (opening || !upgraded))
        refuseDamagedFile(key);
    QSqlDatabase cn = open(path, mode);
    if (!created && opening && upgraded) {
        try {
            if (madeByNewerVersion(cn, schemaKind(kind)))
                throw newerFileError(key);
        } catch (const DbError& e) {
            close(path); // refused or not readable now: a later open reads it again
            if (isBusyCode(e.number()))
                throw CollisionError(kCollisionMessage, e.number(), e.statement(), e.source());
            throw;
        }
    }
    if (created || !upgraded) {
        try {
            if (!created && madeByNewerVersion(cn, schemaKind(kind)))
                throw newerFileError(key);
            // Books are never upgraded without a copy of them as they were, kept under the
            // upgrade's write lock. A file found up to date is left alone, unlocked.
            applySchema(cn, schemaKind(kind), created,
                        [&key] { keepUpgradeCopy(key, QDate::currentDate()); });
        } catch (const DbError& e) {
            if (created) { // leave no empty file behind that a later open would take as made
                close(path);
                QFile::remove(path);
            } else if (e.source() == QLatin1String("Zentavo") || isDamagedCode(e.number())) {
                close(path); // a refused file stays closed, unwritten
            }
            if (isDamagedCode(e.number()) && e.source() != QLatin1String("Zentavo"))
                throw damagedFileError(key,
                                       QStringLiteral("SQLite cannot read it (error %1)").arg(e.number()));
            throw;
        }
        upgradedFiles().insert(key);
    }
    if (kind == FileKind::Work)
        recreatedWhenMissing().insert(cn.connectionName(), key);
    return cn;
}

void recreateIfMissing(const QSqlDatabase& cn)
{
    static bool recreating = false; // the schema's own statements come back here
    if (recreating)
        return;
    const auto it = recreatedWhenMissing().constFind(cn.connectionName());
    if (it == recreatedWhenMissing().constEnd() || !cn.isOpen() || !openFileHasMoved(cn) ||
        Transaction::depth(cn) > 0)
        return;
    const QString path = *it;
    // Another PC met the missing file first and made a new one: this connection goes over to it.
    const bool replaced = QFileInfo::exists(path);
    recreating = true;
    try {
        // A copy shares the connection: closing and opening it here reopens every holder's handle.
        QSqlDatabase same = cn;
        forgetKeptStatements(cn.connectionName());
        same.close();
        QString uri = same.databaseName();
        if (!replaced && uri.endsWith(QStringLiteral("?mode=rw")))
            uri += QLatin1Char('c');
        same.setDatabaseName(uri);
        if (!same.open())
            throw DbError::from(same.lastError(), QString(), {path});
        if (!replaced)
            applySchema(same, schemaKind(FileKind::Work), true);
        upgradedFiles().insert(path);
    } catch (...) {
        recreating = false;
        throw;
    }
    recreating = false;
}

QStringList removeStaleSuperJournals(const QString& folder, int minAgeSeconds)
{
    QDir dir(folder);
    const QFileInfoList superJournals = dir.entryInfoList({QStringLiteral("*-mj*")}, QDir::Files);
    if (superJournals.isEmpty())
        return {};
    // A journal that still needs its super-journal starts with SQLite's journal magic and names it
    // in its last record; a finished one has its header zeroed (what it names no longer counts).
    static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    QList<QByteArray> journals;
    for (const QFileInfo& journal : dir.entryInfoList({QStringLiteral("*-journal")}, QDir::Files)) {
        QFile f(journal.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return {}; // cannot tell: keep them all
        const QByteArray bytes = f.readAll();
        if (bytes.startsWith(magic))
            journals << bytes;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList removed;
    for (const QFileInfo& mj : superJournals) {
        // A commit under way writes its super-journal a moment before its journals name it.
        if (mj.lastModified().toUTC().secsTo(now) < minAgeSeconds)
            continue;
        const QByteArray name = mj.fileName().toUtf8();
        const bool named = std::any_of(journals.cbegin(), journals.cend(),
                                       [&](const QByteArray& j) { return j.contains(name); });
        if (!named && QFile::remove(mj.filePath()))
            removed << mj.fileName();
    }
    return removed;
}

void writeFreshFile(const QString& path, FileKind kind)
{
    close(path);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw DbError(QStringLiteral("The file '%1' cannot be replaced.").arg(path), 0, QString(),
                      QStringLiteral("Zentavo"));
    upgradedFiles().remove(QFileInfo(path).absoluteFilePath());
    openDataFile(path, kind, OpenMode::CreateIfMissing);
    close(path);
}

} // namespace db
