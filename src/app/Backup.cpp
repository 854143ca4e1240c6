/*
 * Copies SQLite files between folders in such a way that a target changes only once a checked copy
 * of its new content exists. copyChecked does the work for one file, and the backups and the
 * restore build on it. backupTo swaps single files, backupDataFiles swaps a whole dated folder by
 * way of .new and .old folders, and restoreFrom stages every file beside its target after taking a
 * safety copy through backupTo. Once the marker is written a restore only goes forward, and
 * finishInterruptedRestore continues it from the marker and the staged files. Database and file
 * failures are returned as texts.
 */
#include "Backup.h"

#include "AppPaths.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace Backup {

namespace {

// Replaces target by source in one step (also over an existing file, on every platform).
bool renameOver(const QString& source, const QString& target, QString* problem)
{
    // QFile::rename refuses a target that exists, so the standard library does the move. The
    // overload with an error_code reports a failure instead of throwing.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(source.toStdWString()),
                            std::filesystem::path(target.toStdWString()), error);
    // problem may be null, as finishInterruptedRestore passes it. On success it stays untouched,
    // so a caller's empty text still means that nothing went wrong.
    if (error && problem)
        *problem = QString::fromLocal8Bit(error.message());
    return !error;
}

// A folder of that name that does not exist yet: "-2", "-3", ... after a name already taken.
QString freeFolder(const QString& parent, const QString& name)
{
    QString path = AppPaths::join(parent, name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = AppPaths::join(parent, name + QStringLiteral("-%1").arg(n));
    return path;
}

// Put after the whole file name, so A.mdb is staged as A.mdb.restoring. That no longer matches the
// *.mdb and *.sdb filters, and dataFileNames does not take a staged copy for a data file.
const QString kStagingSuffix = QStringLiteral(".restoring");
// Lists the staged files while they replace their targets.
const QString kRestoreMarker = QStringLiteral("Restore.pending");

} // namespace

QStringList dataFileNames(const QString& folder)
{
    // The names come back without their folder. QDir matches the filters regardless of case by
    // default, so A.MDB is listed too, and a folder that does not exist gives an empty list.
    QDir source(folder);
    source.setNameFilters({QStringLiteral("*.mdb"), QStringLiteral("*.sdb")});
    return source.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString copyChecked(const QString& source, const QString& target)
{
    // Remembered so that a connection somebody else had open on the source stays open afterwards.
    const bool wasOpen = db::isOpen(source);
    QString problem;
    try {
        const QSqlDatabase cn = db::open(source, db::OpenMode::Existing);
        // VACUUM INTO writes one consistent snapshot but fails when the target already has
        // content, so each caller clears the target path first. It also fails while the source
        // connection has a transaction open.
        db::exec(cn, QStringLiteral("VACUUM INTO ?"), {target});
    } catch (const db::DbError& e) {
        problem = e.description();
    }
    if (!wasOpen)
        db::close(source);
    if (problem.isEmpty()) {
        try {
            // quick_check answers with the single text ok for a sound file and otherwise with
            // descriptions of the damage.
            const QString check =
                db::scalar(db::open(target, db::OpenMode::Existing), QStringLiteral("PRAGMA quick_check"))
                    .toString();
            if (check != QLatin1String("ok"))
                problem = QStringLiteral("the copy is damaged (%1)").arg(check);
        } catch (const db::DbError& e) {
            problem = QStringLiteral("the copy cannot be read (%1)").arg(e.description());
        }
        // Closed before the file is removed here or renamed by the caller, since Windows refuses
        // both on an open file.
        db::close(target);
    }
    if (!problem.isEmpty())
        QFile::remove(target);
    return problem;
}

Result backupTo(const QString& dataFolder, const QString& folder)
{
    Result result;
    result.folder = folder;
    if (!QDir().mkpath(folder)) {
        result.failed << QStringLiteral("%1: the folder cannot be made").arg(folder);
        return result;
    }
    for (const QString& name : dataFileNames(dataFolder)) {
        const QString target = AppPaths::join(folder, name);
        // The copy is made in the target's own folder, so the swap is a rename within one volume
        // and the earlier copy stays whole until the new one has passed its check.
        const QString fresh = target + QStringLiteral(".new");
        QFile::remove(fresh);
        QString problem = copyChecked(AppPaths::join(dataFolder, name), fresh);
        // The rename is tried only after a good copy and writes its own failure into problem,
        // which is why problem is tested again below.
        if (problem.isEmpty() && !renameOver(fresh, target, &problem))
            QFile::remove(fresh);
        if (problem.isEmpty())
            result.copied << name;
        else
            result.failed << name + QStringLiteral(": ") + problem;
    }
    return result;
}

QString safetyFolderName(const QDateTime& at)
{
    // Dashes stand between the time parts because Windows allows no colon in a file name.
    return QStringLiteral("NewAutoBack-") + at.toString(QStringLiteral("dd-MMM-yyyy-HH-mm-ss"));
}

RestoreResult restoreFrom(const QString& sourceFolder, const QString& dataFolder, const QDateTime& at)
{
    RestoreResult result;
    const QStringList names = dataFileNames(sourceFolder);
    // Canonical paths are compared so that a link or a relative path to the data folder is
    // recognised as well.
    if (QFileInfo(sourceFolder).canonicalFilePath() == QFileInfo(dataFolder).canonicalFilePath()) {
        result.failed << QStringLiteral("%1: this is the data folder itself").arg(sourceFolder);
        return result;
    }
    if (names.isEmpty()) {
        result.failed << QStringLiteral("%1: the folder holds no data files").arg(sourceFolder);
        return result;
    }

    // The safety copy: every file of the data folder as it is now, in a folder of its own.
    result.safetyFolder = freeFolder(dataFolder, safetyFolderName(at));
    // The safety folder lies inside the data folder, but dataFileNames lists plain files only, so
    // neither this folder nor an earlier one is copied into it.
    const Result safety = backupTo(dataFolder, result.safetyFolder);
    if (!safety.ok()) {
        for (const QString& failure : safety.failed)
            result.failed << QStringLiteral("safety copy of ") + failure;
        QDir(result.safetyFolder).removeRecursively();
        result.safetyFolder.clear();
        return result;
    }

    // Every restored file is copied and checked beside its target before any target changes.
    QStringList staged;
    for (const QString& name : names) {
        const QString stage = AppPaths::join(dataFolder, name) + kStagingSuffix;
        QFile::remove(stage); // left over from an interrupted restore
        const QString problem = copyChecked(AppPaths::join(sourceFolder, name), stage);
        if (!problem.isEmpty()) {
            // The loop goes on after a failure so that failed names each bad file of the source at
            // once.
            result.failed << name + QStringLiteral(": ") + problem;
            continue;
        }
        // Added before the journal test, so that the staged copy of a file found in use is removed
        // below as well.
        staged << name;
        // A journal beside the target means another computer is writing that file now.
        const QString target = AppPaths::join(dataFolder, name);
        // SQLite would also try to apply a journal left under this name to the file that replaces
        // the target.
        if (QFileInfo::exists(target + QStringLiteral("-journal")) ||
            QFileInfo::exists(target + QStringLiteral("-wal")))
            result.failed << name + QStringLiteral(": the file is in use on another computer");
    }
    if (!result.failed.isEmpty()) {
        for (const QString& name : staged)
            QFile::remove(AppPaths::join(dataFolder, name) + kStagingSuffix);
        QDir(result.safetyFolder).removeRecursively(); // nothing changed: nothing to keep
        result.safetyFolder.clear();
        return result;
    }

    // From here the restore is finished, by this run or by the next start after a kill.
    const QString marker = AppPaths::join(dataFolder, kRestoreMarker);
    // QSaveFile puts the marker in place only at commit, so it is either absent or complete. A
    // failure here comes before any target has changed and is cleaned up like a failed staging.
    QSaveFile list(marker);
    if (!list.open(QIODevice::WriteOnly) || list.write(staged.join(u'\n').toUtf8()) < 0 || !list.commit()) {
        for (const QString& name : staged)
            QFile::remove(AppPaths::join(dataFolder, name) + kStagingSuffix);
        QDir(result.safetyFolder).removeRecursively();
        result.safetyFolder.clear();
        result.failed << QStringLiteral("%1: cannot be written").arg(marker);
        return result;
    }
    for (const QString& name : staged) {
        const QString target = AppPaths::join(dataFolder, name);
        QString problem;
        // The rename takes the staged name away, and that absence later tells
        // finishInterruptedRestore that this file is done. One failure does not stop the others.
        if (renameOver(target + kStagingSuffix, target, &problem))
            result.restored << name;
        else // the staged copy and the marker stay: the next start finishes it
            result.failed << name + QStringLiteral(": ") + problem +
                                 QStringLiteral(" (the program finishes it when it next starts)");
    }
    if (result.failed.isEmpty())
        QFile::remove(marker);
    return result;
}

QStringList finishInterruptedRestore(const QString& dataFolder)
{
    const QString marker = AppPaths::join(dataFolder, kRestoreMarker);
    QFile list(marker);
    // No marker is the ordinary case. Staged files without one come from a run killed before any
    // replacement and are left alone.
    if (!list.open(QIODevice::ReadOnly))
        return {};
    const QStringList names = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    list.close();
    QStringList finished;
    bool whole = true;
    for (const QString& name : names) {
        const QString target = AppPaths::join(dataFolder, name);
        // With A, B and C listed and a kill after A, A.restoring is gone, so only B and C are
        // replaced and returned.
        if (!QFileInfo::exists(target + kStagingSuffix))
            continue; // replaced before the run was killed
        if (renameOver(target + kStagingSuffix, target, nullptr))
            finished << name;
        else
            whole = false;
    }
    // After a failed rename the marker stays, and the next start tries the files still staged.
    if (whole)
        QFile::remove(marker);
    return finished;
}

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
    for (const QString& name : dataFileNames(dataFolder)) {
        const QString problem = copyChecked(AppPaths::join(dataFolder, name), AppPaths::join(staging, name));
        if (problem.isEmpty())
            result.copied << name;
        else
            result.failed << name + QStringLiteral(": ") + problem;
    }
    if (!result.failed.isEmpty()) {
        QDir(staging).removeRecursively(); // the earlier copy of the day stays as it was
        // The copies went with the staging folder, so the result must not name them.
        result.copied.clear();
        return result;
    }
    // QDir::rename does not replace an existing folder, so the .old name has to be free first.
    QDir(previous).removeRecursively();
    const bool hadEarlier = QFileInfo::exists(result.folder);
    if (hadEarlier && !QDir().rename(result.folder, previous)) {
        QDir(staging).removeRecursively();
        result.copied.clear();
        result.failed << QStringLiteral("%1: the earlier copy cannot be replaced").arg(result.folder);
        return result;
    }
    // If the second rename fails, the earlier folder gets its name back; hadEarlier tells whether
    // there is one.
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
