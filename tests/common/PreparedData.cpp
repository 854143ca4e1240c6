#include "PreparedData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUrl>

namespace PreparedData {
namespace {

// name -> the folder its copy was kept in.
QHash<QString, QString>& preparedCopies()
{
    static QHash<QString, QString> copies;
    return copies;
}

QString preparedRoot()
{
    static QTemporaryDir root; // removed when the process ends
    if (!root.isValid())
        qFatal("PreparedData: no temporary folder for the kept copies");
    return root.path();
}

// Copies every file and folder under `from` into `to` (which exists), keeping the layout.
void preparedCopyTree(const QString& from, const QString& to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            if (!QDir().mkpath(target))
                qFatal("PreparedData: cannot make %s", qPrintable(target));
        } else if (!QFile::copy(entry.filePath(), target)) {
            qFatal("PreparedData: cannot copy %s to %s", qPrintable(entry.filePath()), qPrintable(target));
        }
    }
}

// Stops the program when a connection of this process has a file under `folder` open.
void preparedRefuseOpenFiles(const QString& folder)
{
    const QString prefix = QDir(folder).absolutePath() + QLatin1Char('/');
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase cn = QSqlDatabase::database(name, false);
        if (!cn.isOpen())
            continue;
        QString path = cn.databaseName();
        if (path.startsWith(QLatin1String("file:")))
            path = QUrl(path).toLocalFile();
        if (QFileInfo(path).absoluteFilePath().startsWith(prefix))
            qFatal("PreparedData: %s is still open; close it before the folder is kept", qPrintable(path));
    }
}

} // namespace

bool restore(const QString& name, const QString& folder)
{
    QDir dir(folder);
    if (!dir.removeRecursively() || !QDir().mkpath(folder))
        qFatal("PreparedData: cannot empty %s", qPrintable(folder));
    const auto kept = preparedCopies().constFind(name);
    if (kept == preparedCopies().constEnd())
        return false;
    preparedCopyTree(*kept, folder);
    return true;
}

void keep(const QString& name, const QString& folder)
{
    preparedRefuseOpenFiles(folder);
    const QString copy = QDir(preparedRoot()).filePath(QString::number(preparedCopies().size()));
    QDir(copy).removeRecursively();
    if (!QDir().mkpath(copy))
        qFatal("PreparedData: cannot make %s", qPrintable(copy));
    preparedCopyTree(folder, copy);
    preparedCopies().insert(name, copy);
}

} // namespace PreparedData
