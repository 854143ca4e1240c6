// The program's data files: their kinds, names, and opening with the schema brought up to date.
//
// Every database file is one SQLite file. The system database, settings catalogue and work
// database sit in the data folder; the provisioning list and the templates that company and year
// files are copied from sit in the program's writable folder. A company has five files named by
// rule (M, X, S, F, P + company id + ".sdb"); a year has one, whose name is stored in
// OldMst.DbName and always read from there.
#pragma once

#include "Connection.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace db {

enum class FileKind {
    System,    // VMSYSDB.MDB: companies, years, superuser
    Provision, // Settings.mdb: the list of files to provision
    Catalogue, // VMDATSet1.mdb: document kinds, menu, form and format lists
    Work,      // DataWork.mdb: report work tables, temporary rows of open forms
    Masters,   // M<n>.sdb
    Settings,  // X<n>.sdb
    Security,  // S<n>.sdb
    Margins,   // F<n>.sdb
    Extra,     // P<n>.sdb: created with the company, never opened
    Year,      // a year file
};

// Folder name under schema/ with the SQL of that kind.
QString schemaKind(FileKind kind);

// Fixed file names of the single files and of the templates.
QString fixedFileName(FileKind kind);    // VMSYSDB.MDB, Settings.mdb, VMDATSet1.mdb, DataWork.mdb
QString templateFileName(FileKind kind); // VMDATM1.MDB ... VMDATF.MDB

// "M3.sdb" and its like for the five company files.
QString companyFileName(FileKind kind, int companyId);

// Name of a new year file. Company and year ids are joined with a separator, so that no two
// pairs share a name (company 1 / year 12 and company 11 / year 2 would both be "T112").
QString yearFileName(int companyId, int yearId);

// Opens a data file and brings its tables up to this build's schema (once per process and
// file). With CreateIfMissing a missing file is created with its starting rows.
QSqlDatabase openDataFile(const QString& path, FileKind kind, OpenMode mode = OpenMode::Existing);

// An existing file is refused, unopened and unwritten, when it is empty or no SQLite file, when
// SQLite finds it damaged, or when a newer version of the program made it (db::DbError naming
// the file).

// A save that writes several files keeps a super-journal ("<file>-mj<hex>") beside them while it
// commits, named in each file's journal; a process killed in the middle leaves it behind. Once
// SQLite has rolled the files' journals back (the first read of each file does), a super-journal
// that no journal in the folder names is stale: removes those older than minAgeSeconds (a commit
// under way names its super-journal a moment after writing it) and returns their names.
QStringList removeStaleSuperJournals(const QString& folder, int minAgeSeconds = 60);

// The work file is recreated, with its schema, when it has gone missing while the program runs
// (deleted by hand or by another PC): every statement and save on its connection first calls this,
// which reopens the same connection on a new file, so handles held elsewhere go on working. When
// another PC has already put a new work file in its place, the connection, which still holds the
// deleted one, is reopened on the new file. Does nothing for other files, for a file that is the
// one open, or inside a transaction on that connection.
void recreateIfMissing(const QSqlDatabase& cn);

// True when the file open under schema ("main", or a file attached to a save) is no longer the
// file at its path: deleted, or deleted and made again, since the connection opened it. What is
// written to it then is written to a file nobody will read again.
bool openFileHasMoved(const QSqlDatabase& cn, const QString& schema = QStringLiteral("main"));
// True for a file that recreateIfMissing makes again (the work file).
bool remadeWhenMissing(const QString& path);

// Writes a fresh file of that kind at path (replacing what is there), closed again afterwards:
// the templates that company and year files are copied from.
void writeFreshFile(const QString& path, FileKind kind);

} // namespace db
