#include "PreparedData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace PreparedData {
namespace {

// One entry of a kept folder: a folder, or a file with its bytes and permissions.
struct PreparedEntry
{
    QString path; // relative to the folder
    bool isDir = false;
    QByteArray bytes;
    QFileDevice::Permissions permissions;
};

// name -> the entries kept, parents before what they hold.
QHash<QString, QList<PreparedEntry>>& preparedCopies()
{
    static QHash<QString, QList<PreparedEntry>> copies;
    return copies;
}

// The folder a case's data folder is moved to when it ends, and the path it was taken from.
struct PreparedAside
{
    QTemporaryDir root; // removed when the process ends
    QString from;
};

PreparedAside& preparedAside()
{
    static PreparedAside aside;
    return aside;
}

QString preparedAsidePath()
{
    PreparedAside& aside = preparedAside();
    if (!aside.root.isValid())
        qFatal("PreparedData: no temporary folder to set a data folder aside in");
    return aside.root.filePath(QStringLiteral("aside"));
}

bool preparedRemove(const QFileInfo& entry)
{
    return entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                               : QFile::remove(entry.filePath());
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

// Whether the file at `path` holds the entry's bytes and permissions.
bool preparedSame(const QFileInfo& file, const PreparedEntry& entry)
{
    if (!file.isFile() || file.isSymLink() || file.size() != entry.bytes.size() ||
        file.permissions() != entry.permissions)
        return false;
    QFile f(file.filePath());
    return f.open(QIODevice::ReadOnly) && f.readAll() == entry.bytes;
}

} // namespace

bool restore(const QString& name, const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    PreparedAside& aside = preparedAside();
    const QString asidePath = preparedAsidePath();
    // The case before's folder, set aside, is the starting point when nothing took its place (the
    // program's paths make the data folder, empty, as they name it).
    if (aside.from == path &&
        (!QFileInfo::exists(path) ||
         (QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
          QDir().rmdir(path))) &&
        QDir().mkpath(QFileInfo(path).path()))
        QDir().rename(asidePath, path);
    aside.from.clear();
    QDir(asidePath).removeRecursively();

    const auto kept = preparedCopies().constFind(name);
    if (kept == preparedCopies().constEnd()) {
        if (!QDir(path).removeRecursively() || !QDir().mkpath(path))
            qFatal("PreparedData: cannot empty %s", qPrintable(path));
        return false;
    }
    if (!QDir().mkpath(path))
        qFatal("PreparedData: cannot make %s", qPrintable(path));
    QHash<QString, const PreparedEntry*> wanted;
    for (const PreparedEntry& entry : *kept)
        wanted.insert(entry.path, &entry);
    // What the case added goes, and what it changed or replaced by another kind of entry.
    const QDir dir(path);
    QList<QFileInfo> found;
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QFileInfo(it.next());
    QSet<QString> unchanged;
    for (const QFileInfo& entry : std::as_const(found)) {
        if (const QFileInfo now(entry.filePath()); !now.exists() && !now.isSymLink())
            continue; // inside a folder removed before
        const QString relative = dir.relativeFilePath(entry.filePath());
        const PreparedEntry* want = wanted.value(relative);
        const bool same = want && (want->isDir ? entry.isDir() && !entry.isSymLink() &&
                                                     entry.permissions() == want->permissions
                                               : preparedSame(entry, *want));
        if (same)
            unchanged.insert(relative);
        else if (!preparedRemove(entry))
            qFatal("PreparedData: cannot remove %s", qPrintable(entry.filePath()));
    }
    // What is missing is written again, the folders' permissions last (one kept without the
    // owner's writing still takes its files first).
    for (const PreparedEntry& entry : *kept) {
        if (unchanged.contains(entry.path))
            continue;
        const QString target = dir.filePath(entry.path);
        if (entry.isDir) {
            if (!QDir().mkpath(target))
                qFatal("PreparedData: cannot make %s", qPrintable(target));
            continue;
        }
        QFile f(target);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(entry.bytes) != entry.bytes.size())
            qFatal("PreparedData: cannot write %s", qPrintable(target));
        f.close();
        if (!f.setPermissions(entry.permissions))
            qFatal("PreparedData: cannot set the permissions of %s", qPrintable(target));
    }
    for (const PreparedEntry& entry : *kept) {
        if (entry.isDir && !unchanged.contains(entry.path) &&
            !QFile::setPermissions(dir.filePath(entry.path), entry.permissions))
            qFatal("PreparedData: cannot set the permissions of %s", qPrintable(dir.filePath(entry.path)));
    }
    return true;
}

void keep(const QString& name, const QString& folder)
{
    preparedRefuseOpenFiles(folder);
    QList<PreparedEntry> entries;
    const QDir dir(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        PreparedEntry entry;
        entry.path = dir.relativeFilePath(info.filePath());
        entry.isDir = info.isDir();
        entry.permissions = info.permissions();
        if (!entry.isDir) {
            QFile f(info.filePath());
            if (!f.open(QIODevice::ReadOnly))
                qFatal("PreparedData: cannot read %s", qPrintable(info.filePath()));
            entry.bytes = f.readAll();
        }
        entries << entry;
    }
    // A folder is made before what it holds when the entries are written back in turn.
    std::stable_sort(entries.begin(), entries.end(), [](const PreparedEntry& a, const PreparedEntry& b) {
        return a.path.count(u'/') < b.path.count(u'/');
    });
    preparedCopies().insert(name, entries);
}

void setAside(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    PreparedAside& aside = preparedAside();
    const QString asidePath = preparedAsidePath();
    QDir(asidePath).removeRecursively();
    aside.from.clear();
    if (!QFileInfo::exists(path))
        return;
    // Moved within one file system; across two (a temporary folder of its own), removed.
    if (QDir().rename(path, asidePath))
        aside.from = path;
    else if (!QDir(path).removeRecursively())
        qFatal("PreparedData: cannot remove %s", qPrintable(path));
}

} // namespace PreparedData
