// Creating and upgrading a data file from the SQL under schema/.
//
// Each kind of file has a folder schema/<kind>/ of .sql files, applied in name order:
//  - CREATE TABLE: the table is created when missing; when it exists, the columns that the
//    declaration has and the table lacks are added (ALTER TABLE ... ADD COLUMN). So a later build
//    adds a column by adding it to the declaration, and opening an older file upgrades it.
//  - every other statement (CREATE INDEX IF NOT EXISTS, INSERT OR IGNORE ...) must be
//    idempotent; it runs each time the file is upgraded.
//  - files named *.rows.sql hold the rows a new file starts with; they run only when the file
//    is created.
//  - schema/<kind>/steps/NNN-what.sql are the kind's one-time data steps (values an older build
//    stored that this one reads otherwise, rows it now expects): each runs once on a file that
//    existed before it, in number order, after the tables have their columns, and is recorded in
//    the file's table SchemaSteps; a file made by this build takes them as done.
#pragma once

#include "SchemaText.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace db {

// Brings the file up to the schema of its kind and runs the data steps it has not had, all in
// one transaction: a step that fails rolls the whole upgrade back (db::DbError naming the step),
// the file left as it was. With created set, the
// kind's starting rows are inserted too. A file already up to date is left alone, without taking
// its write lock, so that opening it never competes with another PC's save; an upgrade waits for
// that save, or another PC's upgrade of the same file, to end (kUpgradeWaitMs) rather than failing
// at once, and then looks at the file again: one the other upgraded meanwhile is left alone, one
// a newer version wrote meanwhile is refused (newerFileError). beforeUpgrade runs under the write
// lock just before an existing file is changed (the copy kept of it); what it throws ends the
// upgrade, nothing written.
void applySchema(const QSqlDatabase& cn, const QString& kind, bool created,
                 const std::function<void()>& beforeUpgrade = {});

// True when every table, column and index of the kind's schema is in the file and, where the
// kind's scripts bring shipped rows up to date, the file's stamp says these scripts have run.
bool schemaUpToDate(const QSqlDatabase& cn, const QString& kind);

// The stamp of the kind's scripts that an upgrade leaves in the file (PRAGMA user_version).
int schemaStamp(const QString& kind);

// The stamp of every script of the kind, starting rows included: what a fresh file of the kind
// is made from. A shipped template's stamp is kept beside it, so that start-up can tell a
// template that is still current without opening or rewriting it.
int freshFileStamp(const QString& kind);

// The program's mark in a file's header (PRAGMA application_id): "ZT" in the high half, in the low
// half the schema revision of the build that last brought the file up to date (schema/revisions.txt).
// Files marked before revisions were kept carry 1, the first revision of every kind.
inline constexpr int kApplicationMark = 0x5A540000;
// This build's revision of the kind; 1 for a kind without scripts.
int schemaRevision(const QString& kind);
// The revision a file's mark names; 0 for a file without the program's mark.
int fileRevision(const QSqlDatabase& cn);
// True for a file a newer version of the program wrote: its revision is later than this build's for
// the kind, or it has had data steps beyond this build's last. Such a file is neither upgraded nor
// written: an upgrade would stamp it as older and might put back what the newer version changed.
bool madeByNewerVersion(const QSqlDatabase& cn, const QString& kind);
// The stamp revisions.txt records with this build's revision of the kind: the schema test holds it
// to freshFileStamp, so that no script changes without a new revision.
qint64 recordedRevisionStamp(const QString& kind);

// How long an upgrade waits for a file that another connection is writing.
inline constexpr int kUpgradeWaitMs = 30000;

// The scripts of a kind, in order (resource paths).
QStringList schemaScripts(const QString& kind);

// The data steps of a kind in number order (resource paths), the number of the last one, and the
// last one the file has had (0 for none).
QStringList stepScripts(const QString& kind);
int lastStep(const QString& kind);
int stepsDone(const QSqlDatabase& cn);

// Runs the kind's data steps again, inside the caller's transaction: they are written to add or
// set nothing a second time that is already right, so a repair uses them to put back a standard
// row a user removed. Returns the number of rows they changed.
int runStepsAgain(const QSqlDatabase& cn, const QString& kind);

} // namespace db
