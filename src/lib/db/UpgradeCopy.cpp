#include "UpgradeCopy.h"

#include "DbError.h"
#include "Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace db {

QString upgradeCopyFolder(const QString& filePath, const QDate& day)
{
    return QFileInfo(filePath).absoluteDir().filePath(QStringLiteral("UpgradeBack-") +
                                                      day.toString(QStringLiteral("dd-MMM-yyyy")));
}

void keepUpgradeCopy(const QSqlDatabase& cn, const QString& filePath, const QDate& day)
{
    const QString folder = upgradeCopyFolder(filePath, day);
    const QString target = QDir(folder).filePath(QFileInfo(filePath).fileName());
    if (QFileInfo::exists(target))
        return;
    const QString partial = target + QStringLiteral(".new");
    QFile::remove(partial);
    try {
        if (!QDir().mkpath(folder))
            throw DbError(QStringLiteral("the folder %1 cannot be made").arg(folder), 0, QString(),
                          QStringLiteral("Zentavo"));
        exec(cn, QStringLiteral("VACUUM INTO ?"), {partial});
        if (!QFile::rename(partial, target))
            throw DbError(QStringLiteral("%1 cannot be written").arg(target), 0, QString(),
                          QStringLiteral("Zentavo"));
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
