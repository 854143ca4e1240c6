// Whether what was read from a file may have changed since: a stamp of the file as one connection
// sees it, and a cache of reads kept while the stamp holds. For the masters and the catalogue a
// report reads again at every build (products with their groups, the kinds' directions): the
// reads are kept while nothing in the file changed, so a report run again costs its scan alone.
#pragma once

#include <QList>
#include <QMutex>
#include <QSqlDatabase>

#include <functional>
#include <utility>

namespace db {

// Changes whenever the file's rows or schema change: a commit by any connection, in this process
// or on another PC (SQLite's data version of the file), a row changed by this connection inside
// a transaction not yet committed (its count of changed rows), or the connection opened again (a
// mark of its own in its temporary schema). Stamps of two files or connections never compare
// equal. Inside a transaction (a save, a read lock) no stamp is taken: a rollback would bring back
// what was read under a stamp that still holds. Throws DbError when the connection is not an open
// SQLite file.
struct FileStamp
{
    const void* handle = nullptr; // the connection's SQLite handle
    qint64 opening = 0;           // which opening of the connection (a handle's address comes back)
    qint64 otherCommits = 0;      // PRAGMA data_version: moves on at other connections' commits
    qint64 dataVersion = 0;       // the file's data version: moves on at any commit, this connection's too
    qint64 changes = 0;           // rows this connection changed, committed or not
    qint64 generation = 0;        // forgetKeptReads() calls so far
    // Whether what is read now may be kept: not inside a transaction, nor when the connection's
    // mark could not be set (the other fields are then not read).
    bool keepable = false;

    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QSqlDatabase& cn);
// Makes every stamp taken before differ from every stamp taken after, so no kept read is given
// again: the program's next build reads everything as at its first (a benchmark's cold run).
void forgetKeptReads();

// The last few reads of one kind from a file, each by its key, given again while the file's stamp
// holds. A read that throws keeps nothing; a read inside a transaction is neither given from nor
// kept. Safe to share between threads (the read itself runs
// outside the lock, so two threads may both read).
template <typename Key, typename Value> class StampedCache
{
public:
    explicit StampedCache(qsizetype capacity = 4) : m_capacity(capacity) {}

    Value get(const QSqlDatabase& cn, const Key& key, const std::function<Value()>& read)
    {
        return get(fileStamp(cn), key, read);
    }
    // The same under a stamp the caller took of the file (one stamp for the reads of one build
    // from the file: what is read after the stamp is kept under it, and a later change of the
    // file moves the next stamp on).
    Value get(const FileStamp& stamp, const Key& key, const std::function<Value()>& read)
    {
        if (!stamp.keepable)
            return read();
        {
            const QMutexLocker locked(&m_lock);
            for (qsizetype i = 0; i < m_entries.size(); ++i) {
                if (m_entries[i].stamp == stamp && m_entries[i].key == key) {
                    m_entries.move(i, 0); // the most recent first
                    return m_entries.first().value;
                }
            }
        }
        Value value = read();
        const QMutexLocker locked(&m_lock);
        // Entries of an older stamp of the same connection can never be given again.
        m_entries.removeIf(
            [&stamp](const Entry& e) { return e.stamp.handle == stamp.handle && !(e.stamp == stamp); });
        m_entries.prepend(Entry{stamp, key, value});
        while (m_entries.size() > m_capacity)
            m_entries.removeLast();
        return value;
    }

    void clear()
    {
        const QMutexLocker locked(&m_lock);
        m_entries.clear();
    }

private:
    struct Entry
    {
        FileStamp stamp;
        Key key;
        Value value;
    };
    QMutex m_lock;
    qsizetype m_capacity;
    QList<Entry> m_entries;
};

} // namespace db
