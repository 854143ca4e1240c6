/*
 * Sizes the benchmark years, keeps finished ones between runs and measures how the cost of a save
 * changes as a year fills. A Cache looks for its files when constructed and copies them into the
 * test's folder; after a miss the caller writes the year and then calls keep(), which stores it
 * under the same key and size. fill() runs the saves in order with plain writes after the two
 * timed blocks, and FillTimes turns the nanoseconds into a line of text.
 */
#include "BenchYear.h"

#include "TestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace BenchYear {

int documents()
{
    // An unset or unreadable variable reads as 0, so it falls back to the small size just as zero
    // or a negative number does.
    const int docs = qEnvironmentVariableIntValue("ZENTAVO_BENCH_DOCS");
    return docs > 0 ? docs : kSmallDocuments;
}

Cache::Cache(TestDb& t, const QString& key, int docs, const QStringList& names) : m_t(t), m_names(names)
{
    const QString root = qEnvironmentVariable("ZENTAVO_BENCH_CACHE");
    if (root.isEmpty())
        return;
    m_folder = QDir(root).filePath(QStringLiteral("%1-%2").arg(key).arg(docs));
    m_hit = true;
    // One missing file makes the whole year a miss, so files of a stored year are never mixed with
    // newly written ones.
    for (const QString& n : m_names)
        m_hit = m_hit && QFile::exists(QDir(m_folder).filePath(n));
    if (!m_hit)
        return;
    for (const QString& n : m_names)
        QFile::copy(QDir(m_folder).filePath(n), m_t.path(n));
}

void Cache::keep() const
{
    // Written beside the folder and renamed into place whole: a benchmark started meanwhile in
    // another process finds the year complete or not at all.
    if (m_folder.isEmpty())
        return;
    // The process id keeps two benchmarks that store the same year at once from writing into one
    // folder.
    const QString part = m_folder + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid());
    if (QFileInfo::exists(m_folder)) { // an incomplete year goes aside first
        QDir().rename(m_folder, part + QStringLiteral("-old"));
        QDir(part + QStringLiteral("-old")).removeRecursively();
    }
    if (!QDir().mkpath(part))
        return;
    for (const QString& n : m_names)
        QFile::copy(m_t.path(n), QDir(part).filePath(n));
    if (!QDir().rename(part, m_folder))
        QDir(part).removeRecursively();
}

int fillDocuments()
{
    return qEnvironmentVariableIsSet("ZENTAVO_BENCH_DOCS") ? documents() : kSmallFill;
}

void fillMasters(const QSqlDatabase& masters, const QString& name, qint64 firstParty, int parties,
                 qint64 group, qint64 firstProduct, int products)
{
    TestData::Masters m(masters);
    for (int a = 0; a < parties; ++a)
        m.account(firstParty + a, QStringLiteral("%1 %2").arg(name).arg(firstParty + a), group);
    for (int p = 0; p < products; ++p)
        m.product(firstProduct + p, QStringLiteral("Item %1").arg(firstProduct + p));
}

FillTimes fill(int docs, const std::function<void(int)>& save, const std::function<void(int)>& plain)
{
    FillTimes t;
    t.docs = docs;
    // A tenth of the year, within 1 to 1000: 200 documents give blocks of 20, so saves 1 to 20 and
    // 181 to 200 are timed and 21 to 180 only fill the year.
    t.block = std::clamp(docs / 10, 1, 1000);
    auto timed = [](int from, int to, const std::function<void(int)>& fn) {
        QElapsedTimer timer;
        timer.start();
        for (int i = from; i <= to; ++i)
            fn(i);
        return timer.nsecsElapsed();
    };
    t.first = timed(1, t.block, save);
    t.plainFirst = timed(1, t.block, plain);
    timed(t.block + 1, docs - t.block, save);
    t.last = timed(docs - t.block + 1, docs, save);
    t.plainLast = timed(docs - t.block + 1, docs, plain);
    return t;
}

QString FillTimes::report(const QString& what) const
{
    const auto each = [this](qint64 ns) { return QString::number(ns / 1e6 / block, 'f', 3); };
    const auto ratio = [](qint64 a, qint64 b) {
        return QString::number(b > 0 ? double(a) / double(b) : 0.0, 'f', 2);
    };
    // Each arg() call fills the lowest place numbers left: both %2 take the block, the seven
    // strings take %3 to %9, and the last ratio needs its own call for %10.
    return QStringLiteral("%1: the first %2 %3 ms each (plain %4 ms), the last %2 %5 ms each (plain %6 ms); "
                          "last/first: program %7, plain %8; program/plain: first %9, last %10")
        .arg(what)
        .arg(block)
        .arg(each(first), each(plainFirst), each(last), each(plainLast), ratio(last, first),
             ratio(plainLast, plainFirst), ratio(first, plainFirst))
        .arg(ratio(last, plainLast));
}

} // namespace BenchYear
