// Copies of every data file of the data folder (the system database, the catalogue, the work
// database, company and year files): the backup offered when the program closes, a backup into a
// folder the user picks, and the restore from such a folder. Each file is copied with SQLite's own
// backup, so a file another PC is writing is copied as of one moment, never half-written, and
// every copy is checked before it counts.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Backup {

// "AutoBack-05-Apr-2008".
QString folderName(const QDate& day);

struct Result
{
    QString folder;
    QStringList copied; // file names
    QStringList failed; // "name: reason"
    bool ok() const { return failed.isEmpty(); }
};

// Copies every *.mdb and *.sdb file of dataFolder into targetParent/folderName(day). The copies
// are made in a new folder first; only when every file has been copied does that folder replace
// an earlier backup of the same day, so a failed copy never costs the earlier one.
Result backupDataFiles(const QString& dataFolder, const QString& targetParent, const QDate& day);

// The data files of a folder (*.mdb and *.sdb), by name.
QStringList dataFileNames(const QString& folder);

// A consistent copy of one database file to target (which must not exist), then checked: an
// empty text, or why the copy failed (the half-made copy is removed).
QString copyChecked(const QString& source, const QString& target);

// Copies every data file of dataFolder into folder (made when missing). A file of the same name
// there is replaced only by a checked copy; a file that cannot be copied is listed in failed and
// the others are still copied.
Result backupTo(const QString& dataFolder, const QString& folder);

// "NewAutoBack-05-Apr-2008-14-30-05": the safety copy a restore takes first.
QString safetyFolderName(const QDateTime& at);

struct RestoreResult
{
    QString safetyFolder; // where the files were before the restore
    QStringList restored; // file names
    QStringList failed;   // "name: reason"; nothing has been restored when staging failed
    bool ok() const { return failed.isEmpty() && !restored.isEmpty(); }
};

// Restores every data file of sourceFolder into dataFolder. The caller has closed every
// connection to the data folder's files. First the data folder's files are copied into a new
// safety folder (safetyFolderName(at), made unique) and every file of sourceFolder is copied and
// checked beside its target; only when all of that succeeded is each target replaced, each in one
// rename, so a run killed at any point leaves every file either as it was or as restored, whole.
// Files of the data folder with no namesake in sourceFolder stay as they are.
// Once every file is staged, a marker in the data folder lists them while the targets are replaced;
// a run killed among the replacements is finished by finishInterruptedRestore, so the folder ends
// with every file restored, never some restored and some not.
RestoreResult restoreFrom(const QString& sourceFolder, const QString& dataFolder, const QDateTime& at);

// At start-up, before any data file is opened: a restore that was killed while it replaced the
// files is finished from its staged copies (each already checked). Returns the names of the files
// it replaced; nothing when no restore was interrupted there.
QStringList finishInterruptedRestore(const QString& dataFolder);

} // namespace Backup
