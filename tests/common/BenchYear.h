// What every benchmark year shares: its size and the folder that keeps a year once built.
//
// Size: ZENTAVO_BENCH_DOCS documents, kSmallDocuments inside the CI test run (enough to check
// every figure, quick to write); by hand, 100,000 is a shop's busy year. With ZENTAVO_BENCH_CACHE
// set to a folder, a year of a kind and size is written there once and copied afresh into each
// benchmark's folder (a year of 100,000 documents takes a while to write).
#pragma once

#include "TestDb.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace BenchYear {

inline constexpr int kSmallDocuments = 2000;

// ZENTAVO_BENCH_DOCS, or kSmallDocuments.
int documents();

// The files `names` of a year: copied into t's folder from the cache when it holds them for this
// key (the year's kind and the version of its content) and size. fromCache() tells whether they
// were; if not, the caller writes the year and calls keep().
class Cache
{
public:
    Cache(TestDb& t, const QString& key, int docs, const QStringList& names);
    bool fromCache() const { return m_hit; }
    // Stores the year just written in t's folder for the next run (when a cache folder is set),
    // whole: another process sees the year complete or not at all.
    void keep() const;

private:
    TestDb& m_t;
    QString m_folder;
    QStringList m_names;
    bool m_hit = false;
};

// A year filled from empty by the program's own saves, to show whether a save slows down as the
// year grows: save(i) for i from 1 to docs; the first and the last `block` saves are timed, and
// right after each of those blocks the plainest SQLite writes of the same documents' rows,
// plain(i), as many (they add their rows to the year). Size: ZENTAVO_BENCH_DOCS by hand,
// kSmallFill inside the test run; the block is a tenth of the year, at most 1,000 documents.
inline constexpr int kSmallFill = 200;
int fillDocuments();

struct FillTimes
{
    int docs = 0;
    int block = 0;
    qint64 first = 0, last = 0;           // ns for the block's saves
    qint64 plainFirst = 0, plainLast = 0; // ns for the block's plain writes
    // "<what>: the first N x ms each (plain p ms), the last N y ms each (plain q ms); last/first:
    // program r, plain s; program/plain: first u, last v" (the plain writes timed right after the
    // saves, so that the last pair stays comparable when the machine's speed drifts meanwhile)
    QString report(const QString& what) const;
};

// The masters of a filled year: accounts firstParty.. ("<name> <id>", in the group) and products
// firstProduct.. ("Item <id>").
void fillMasters(const QSqlDatabase& masters, const QString& name, qint64 firstParty, int parties,
                 qint64 group, qint64 firstProduct, int products);

FillTimes fill(int docs, const std::function<void(int)>& save, const std::function<void(int)>& plain);

} // namespace BenchYear
