// What a kind's schema scripts say, read from their text alone: their statements, the tables and
// columns they declare, the indexes they make, and the stamp of the scripts. Needs no database, so
// that the build reads the scripts once into the program's schema manifest (SchemaManifest.h) with
// the very code the program would read them with.
#pragma once

#include <QByteArray>
#include <QList>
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

// A name without the quotes around it ("Name", `Name` or [Name]).
QString unquote(QString name);

// One script of a kind: its file name ("10-accounts.sql") and its bytes, as written.
struct ScriptText
{
    QString fileName;
    QByteArray bytes;
};

// A declared table as SQLite's calls take it: its name and its columns' names in UTF-8.
struct DeclaredTable
{
    QByteArray name;
    QList<QByteArray> columns;
};

// What the structure check of a file looks for, from the kind's scripts in name order (the
// starting rows aside).
struct SchemaDeclared
{
    QList<DeclaredTable> tables;
    QStringList indexes;
    bool contentStatements = false; // statements an upgrade runs that leave no structure behind
};
SchemaDeclared declaredBy(const QList<ScriptText>& scripts);

// The number a step's file name starts with ("003-tax-kinds.sql" is step 3).
int stepNumber(const QString& fileName);

// The first 31 bits of a hash of the kind's scripts in name order: without the starting rows (the
// stamp an upgrade leaves), or with them and the names of the kind's steps (a fresh file's).
int scriptsStamp(const QList<ScriptText>& scripts, const QStringList& stepFileNames, bool withRows);

} // namespace db
