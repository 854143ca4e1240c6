// The backup offered when the program closes: a consistent copy of every data file of the data
// folder (the system database, the catalogue, the work database, company and year files) in a
// dated folder of the program folder. Each file is copied with SQLite's own backup, so a file
// another PC is writing is copied as of one moment, never half-written.
#pragma once

#include <QDate>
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

} // namespace Backup
