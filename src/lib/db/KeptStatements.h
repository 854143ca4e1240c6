// Statements kept prepared for a connection: a save runs the same few dozen statements for every
// document, and parsing each text anew on every call was a fifth of its time.
//
// A statement run inside a transaction on a data file's connection is kept by its text, and the
// next run of the same text on that connection binds new values to it instead of preparing it
// again. It is reset after each use, so a kept statement holds no read and no lock open on a file
// that several PCs share; SQLite prepares it again by itself when the file's schema changes. The
// statements of a connection are let go before it closes or reopens (db::close, db::closeAll, a
// work file made again), and a connection keeps at most a few hundred, the least recently used
// going first. A statement that is already running (a run inside another of the same text) or
// failed is not reused: the run prepares a fresh one; nor is a text that selects "*", whose
// columns a changed schema may change, except "select * from T ...", of one table: it is kept with
// the table's columns named as they were then, and named again once the schema has changed.
//
//     {
//         db::KeptStatement s(cn, "update SP set LinkId = ? where SPId = ?");
//         s.run({link, id});
//     } // reset and kept for the next save
#pragma once

#include "Query.h"

#include <memory>

namespace db {

class KeptStatement
{
public:
    // The connection's kept statement of that text (prepared on its first use), or a fresh one
    // when none is free or the connection keeps none; throws DbError when the text is bad.
    KeptStatement(const QSqlDatabase& cn, const QString& sql);
    // Resets the statement and gives it back to the connection.
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    // Binds the values to the placeholders in order and runs; the query stands before its first
    // row. Throws DbError (CollisionError when another connection holds the file).
    QSqlQuery& run(const Params& params);

    struct Kept;

private:
    QSqlDatabase m_cn;
    QString m_sql;
    std::shared_ptr<Kept> m_kept;   // the connection's, while this run holds it
    std::unique_ptr<QSqlQuery> m_q; // a fresh statement when none was kept for this run
    QSqlQuery* m_query = nullptr;
};

// Lets go of the statements kept for the connection of that name (before it closes or reopens).
void forgetKeptStatements(const QString& connectionName);

// How many statements the connection keeps (for tests).
int keptStatementCount(const QSqlDatabase& cn);

} // namespace db
