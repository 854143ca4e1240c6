// The one transaction guard: a save is one unit that commits only when told to.
//
//     db::Transaction tx(g().cnYear);
//     ... statements ...
//     tx.commit();
//
// The outermost guard on a connection starts "BEGIN IMMEDIATE", so the save takes the file's
// write lock before it reads its keys; a file another PC holds fails at once with CollisionError
// and nothing written. A guard made while another is open on the same connection becomes a
// savepoint. A guard that goes out of scope without commit() rolls its work back.
//
// A save that writes more than one file names the other files when it starts:
//
//     db::Transaction tx(g().cnYear, {g().cnMaster});
//     db::exec(g().cnYear, "UPDATE " + tx.table(g().cnMaster, "PrdMst") + " SET ...");
//
// The other files are attached to the saving connection for the transaction, so SQLite commits
// all of them or none (rollback-journal mode keeps a super-journal for that), and the write lock
// of every file is taken at the start. Statements for an attached file run on the saving
// connection, with the table named through table(). While the guard is open no other transaction
// of this process may start on an attached file's own connection.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace db {

class Transaction
{
public:
    explicit Transaction(const QSqlDatabase& cn, const QList<QSqlDatabase>& otherFiles = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isNested() const { return m_level > 1; }

    // The schema a file is reached under on this transaction's connection: "main" for the
    // connection's own file, the attachment's name for another file of the save.
    QString schema(const QSqlDatabase& file) const;
    // "schema"."table", for a statement on the saving connection.
    QString table(const QSqlDatabase& file, const QString& table) const;
    // True when the file's table exists (a year file of an older build may lack one).
    bool hasTable(const QSqlDatabase& file, const QString& table) const;

    // The files a statement on the connection may touch: its own file and the files attached to
    // its open save, as plain paths.
    static QStringList filesOf(const QSqlDatabase& cn);

    // Depth of open guards on a connection (0 when none).
    static int depth(const QSqlDatabase& cn);

private:
    void run(const QString& sql);
    // Throws the moved-file error when a file of the transaction was deleted or replaced under it.
    void refuseMovedFiles() const;
    void attachAll(const QList<QSqlDatabase>& otherFiles);
    void finish();

    QSqlDatabase m_cn;
    int m_level = 0;
    bool m_done = false;
};

} // namespace db
