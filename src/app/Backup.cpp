#include "Backup.h"

#include "AppPaths.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Backup {

QString folderName(const QDate& day)
{
    return QStringLiteral("AutoBack-") + day.toString(QStringLiteral("dd-MMM-yyyy"));
}

Result backupDataFiles(const QString& dataFolder, const QString& targetParent, const QDate& day)
{
    Result result;
    result.folder = AppPaths::join(targetParent, folderName(day));
    const QString staging = result.folder + QStringLiteral(".new");
    const QString previous = result.folder + QStringLiteral(".old");
    // Left over from an interrupted backup: the day's copy, if any, is still in result.folder.
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging)) {
        result.failed << QStringLiteral("%1: the folder cannot be made").arg(staging);
        return result;
    }
    QDir source(dataFolder);
    source.setNameFilters({QStringLiteral("*.mdb"), QStringLiteral("*.sdb")});
    source.setFilter(QDir::Files);
    const QStringList names = source.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString path = source.filePath(name);
        const QString target = AppPaths::join(staging, name);
        const bool wasOpen = db::isOpen(path);
        try {
            const QSqlDatabase cn = db::open(path, db::OpenMode::Existing);
            db::exec(cn, QStringLiteral("VACUUM INTO ?"), {target});
            result.copied << name;
        } catch (const db::DbError& e) {
            result.failed << name + QStringLiteral(": ") + e.description();
        }
        if (!wasOpen)
            db::close(path);
    }
    if (!result.failed.isEmpty()) {
        QDir(staging).removeRecursively(); // the earlier copy of the day stays as it was
        result.copied.clear();
        return result;
    }
    QDir(previous).removeRecursively();
    const bool hadEarlier = QFileInfo::exists(result.folder);
    if (hadEarlier && !QDir().rename(result.folder, previous)) {
        QDir(staging).removeRecursively();
        result.copied.clear();
        result.failed << QStringLiteral("%1: the earlier copy cannot be replaced").arg(result.folder);
        return result;
    }
    if (!QDir().rename(staging, result.folder)) {
        if (hadEarlier)
            QDir().rename(previous, result.folder);
        QDir(staging).removeRecursively();
        result.copied.clear();
        result.failed << QStringLiteral("%1: the new copy cannot be put in place").arg(result.folder);
        return result;
    }
    QDir(previous).removeRecursively();
    return result;
}

} // namespace Backup
