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
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace db {

// Splits a script into statements at semicolons that end a line; "--" comment lines are dropped.
QStringList splitStatements(const QString& script);

// Column definitions of a CREATE TABLE statement, as written ("Qty REAL DEFAULT 0").
struct TableDecl
{
    QString name;
    QStringList columns;
    QStringList columnNames;
};
bool parseCreateTable(const QString& statement, TableDecl* decl);

// Brings the file up to the schema of its kind, in one transaction. With created set, the
// kind's starting rows are inserted too. A file already up to date is left alone, without taking
// its write lock, so that opening it never competes with another PC's save; an upgrade waits for
// that save to end (upgradeWaitMs) rather than failing at once.
void applySchema(const QSqlDatabase& cn, const QString& kind, bool created);

// True when every table, column and index of the kind's schema is in the file and, where the
// kind's scripts bring shipped rows up to date, the file's stamp says these scripts have run.
bool schemaUpToDate(const QSqlDatabase& cn, const QString& kind);

// The stamp of the kind's scripts that an upgrade leaves in the file (PRAGMA user_version).
int schemaStamp(const QString& kind);

// The program's mark in a file's header (PRAGMA application_id): "ZT" in the high half, the
// generation of the file format in the low half. A build that makes files an older build cannot
// read raises kFormatGeneration; a file of a later generation is refused at open.
inline constexpr int kApplicationMark = 0x5A540000;
inline constexpr int kFormatGeneration = 1;
// The format generation a file's mark names; 0 for a file without the program's mark.
int formatGeneration(const QSqlDatabase& cn);

// How long an upgrade waits for a file that another connection is writing.
inline constexpr int kUpgradeWaitMs = 30000;

// The scripts of a kind, in order (resource paths).
QStringList schemaScripts(const QString& kind);

} // namespace db
