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
    if (!QDir().mkpath(result.folder)) {
        result.failed << QStringLiteral("%1: the folder cannot be made").arg(result.folder);
        return result;
    }
    QDir source(dataFolder);
    source.setNameFilters({QStringLiteral("*.mdb"), QStringLiteral("*.sdb")});
    source.setFilter(QDir::Files);
    const QStringList names = source.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString path = source.filePath(name);
        const QString target = AppPaths::join(result.folder, name);
        if (QFileInfo::exists(target) && !QFile::remove(target)) {
            result.failed << QStringLiteral("%1: the earlier copy cannot be replaced").arg(name);
            continue;
        }
        const bool wasOpen = db::isOpen(path);
        try {
            const QSqlDatabase cn = db::open(path, db::OpenMode::Existing);
            db::exec(cn, QStringLiteral("VACUUM INTO ?"), {target});
            result.copied << name;
        } catch (const db::DbError& e) {
            QFile::remove(target);
            result.failed << name + QStringLiteral(": ") + e.description();
        }
        if (!wasOpen)
            db::close(path);
    }
    return result;
}

} // namespace Backup
