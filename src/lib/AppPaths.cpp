/*
 * Works out the program's folders from the user's settings and the standard application data
 * location. Both depend on the application's identity, which must be set before the first call.
 */
#include "AppPaths.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace AppPaths {
namespace {
const QString kDataFolderKey = QStringLiteral("data/folder");

QString appPathsDataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
} // namespace

QString defaultDataFolder()
{
    const QString folder = appPathsDataLocation();
    QDir().mkpath(folder);
    return folder;
}

QString dataFolder()
{
    const QString chosen = QSettings().value(kDataFolderKey).toString();
    // A remembered folder that is gone, such as a disconnected share, gives way to the default;
    // the setting stays and counts again once the folder is back.
    if (!chosen.isEmpty() && QDir(chosen).exists())
        return chosen;
    return defaultDataFolder();
}

void rememberDataFolder(const QString& folder)
{
    QSettings().setValue(kDataFolderKey, folder);
}

QString programFolderPath()
{
    return join(appPathsDataLocation(), QStringLiteral("program"));
}

QString programFolder()
{
    // Made with the data folder above it.
    const QString folder = programFolderPath();
    QDir().mkpath(folder);
    return folder;
}

QString join(const QString& folder, const QString& fileName)
{
    return QDir(folder).filePath(fileName);
}

} // namespace AppPaths
