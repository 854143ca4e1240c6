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
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

class Transaction
{
public:
    explicit Transaction(const QSqlDatabase& cn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isNested() const { return m_level > 1; }

    // Depth of open guards on a connection (0 when none).
    static int depth(const QSqlDatabase& cn);

private:
    void run(const QString& sql);

    QSqlDatabase m_cn;
    int m_level = 0;
    bool m_done = false;
};

} // namespace db
