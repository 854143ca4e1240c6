// Running SQL: bound parameters only, every result checked.
//
// Values never go into the SQL text; they are bound to its "?" placeholders in order. Table and
// column names come from the code only. Any failure throws DbError (CollisionError when another
// connection holds the file).
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

namespace db {

using Params = QVariantList;

// Prepares, binds and runs one statement; the query is forward-only, ready to be read.
QSqlQuery exec(const QSqlDatabase& cn, const QString& sql, const Params& params = {});

// Runs one statement once per row of values (a batch insert, for example).
void execBatch(const QSqlDatabase& cn, const QString& sql, const QList<Params>& rows);

// Runs one statement that writes (insert, update, delete) and returns the rows it changed.
int write(const QSqlDatabase& cn, const QString& sql, const Params& params = {});

// The first column of the first row; an invalid QVariant when the query yields no row.
QVariant scalar(const QSqlDatabase& cn, const QString& sql, const Params& params = {});

// True when the query yields at least one row.
bool exists(const QSqlDatabase& cn, const QString& sql, const Params& params = {});

// "?, ?, ?": n placeholders for n bound values, joined by the separator ("," for "?,?,?"); empty
// for n <= 0.
QString marks(qsizetype n, QStringView separator = u", ");

// "INSERT INTO table (a, b) VALUES (?, ?)": one placeholder per column, every value bound. The
// columns come from the code only; the separator joins both lists.
QString insertStatement(const QString& table, const QStringList& columns, QStringView separator = u", ");
// The same for columns already written as a list ("a, b, c"): one placeholder per name.
QString insertStatement(const QString& table, const QString& columns);

// execBatch, write, scalar and exists run on a statement the connection keeps prepared
// (KeptStatements.h); exec prepares its own, as its caller holds the rows.

// Throws CollisionError or DbError for a failed query.
[[noreturn]] void raise(const QSqlError& error, const QString& statement);
// As raise, naming the files of the connection (its own, and those attached to its open save).
[[noreturn]] void raise(const QSqlDatabase& cn, const QSqlError& error, const QString& statement);

} // namespace db
