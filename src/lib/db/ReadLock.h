// A file's shared lock held across a save of another file: what the save read from it stays true
// until the save has committed. A report build holds one over its reads of the year, which then
// read one state of it (ReadLock(file)).
//
//     db::Transaction tx(g().cnYear);
//     db::ReadLock masters(g().cnMaster, g().cnYear);
//     ... read the masters, write the year ...
//     tx.commit();          // the masters' lock ends when `masters` goes out of scope
//
// The lock is SQLite's SHARED lock, taken by the first read: other PCs still read the file and may
// start writing it, but their commit waits (within the busy timeout) until the lock ends. A PC in
// the middle of its own commit makes the first read fail as a collision. Nothing may be written on
// the file's connection while the lock is held: the lock ends by rolling back.
//
// Nothing is held when the file's connection is already in a transaction (its owner holds the
// file) or when the file is the saving file itself (its write lock covers it; a second lock from
// this process would stop its own commit).
#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace db {

class ReadLock
{
public:
    ReadLock(const QSqlDatabase& file, const QSqlDatabase& saving);
    // A build's reads of one file in one state: its statements read the file as it was at the
    // first of them, and take the shared lock once (outside a transaction each statement takes
    // and drops it). Nothing is held when the connection is already in a transaction.
    explicit ReadLock(const QSqlDatabase& file);
    ~ReadLock();
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

    bool holds() const { return m_holds; }

private:
    QSqlDatabase m_cn;
    sqlite3* m_handle = nullptr; // the lock of one file's reads, begun and ended on it directly
    bool m_holds = false;
};

} // namespace db
