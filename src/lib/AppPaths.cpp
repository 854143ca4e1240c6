#include "AppPaths.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace AppPaths {
namespace {
const QString kDataFolderKey = QStringLiteral("data/folder");
}

QString defaultDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString dataFolder()
{
    const QString chosen = QSettings().value(kDataFolderKey).toString();
    if (!chosen.isEmpty() && QDir(chosen).exists())
        return chosen;
    return defaultDataFolder();
}

void rememberDataFolder(const QString& folder)
{
    QSettings().setValue(kDataFolderKey, folder);
}

QString programFolder()
{
    const QString folder = join(defaultDataFolder(), QStringLiteral("program"));
    QDir().mkpath(folder);
    return folder;
}

QString join(const QString& folder, const QString& fileName)
{
    return QDir(folder).filePath(fileName);
}

} // namespace AppPaths
