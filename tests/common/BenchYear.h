// What every benchmark year shares: its size and the folder that keeps a year once built.
//
// Size: ZENTAVO_BENCH_DOCS documents, kSmallDocuments inside the CI test run (enough to check
// every figure, quick to write); by hand, 100,000 is a shop's busy year. With ZENTAVO_BENCH_CACHE
// set to a folder, a year of a kind and size is written there once and copied afresh into each
// benchmark's folder (a year of 100,000 documents takes a while to write).
#pragma once

#include "TestDb.h"

#include <QStringList>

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

} // namespace BenchYear
