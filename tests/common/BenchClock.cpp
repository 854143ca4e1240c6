#include "BenchClock.h"

#include "db/Connection.h"
#include "db/FileStamp.h"
#include "db/Query.h"
#include "db/Statistics.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace BenchClock {

namespace {

// The files' pages leave the system's cache (Linux: posix_fadvise, no rights needed, no other
// file touched) and each connection empties its own page cache, so the next run reads the disk.
void benchDropCaches(const QList<QSqlDatabase>& files)
{
    db::forgetKeptReads();
    for (const QSqlDatabase& cn : files) {
        db::exec(cn, QStringLiteral("PRAGMA shrink_memory"));
#ifdef Q_OS_UNIX
        const QByteArray path = QFile::encodeName(db::filePath(cn));
        const int fd = ::open(path.constData(), O_RDONLY);
        // A file left in the cache would time a warm run as a cold one: say so and stop.
        if (fd < 0)
            qFatal("The file %s cannot be dropped from the system's cache.", path.constData());
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
#endif
    }
}

qint64 benchMedian(QList<qint64> us)
{
    std::sort(us.begin(), us.end());
    return us.at(us.size() / 2);
}

} // namespace

int runs()
{
    const int n = qEnvironmentVariableIntValue("ZENTAVO_BENCH_RUNS");
    return n > 0 ? n : 1;
}

QList<Median> timeInTurn(const QList<std::function<void()>>& sides, const QList<QSqlDatabase>& files)
{
    // The sides take turns run by run, so a minute in which the machine is slower falls on all of
    // them alike instead of on whichever side was timing then.
    QList<QList<qint64>> warm(sides.size()), cold(sides.size());
    for (const auto& fn : sides)
        fn(); // fills the caches
    for (int i = 0; i < runs(); ++i) {
        for (int s = 0; s < sides.size(); ++s) {
            QElapsedTimer t;
            t.start();
            sides.at(s)();
            warm[s] << t.nsecsElapsed() / 1000;
        }
    }
    for (int i = 0; i < runs(); ++i) {
        for (int s = 0; s < sides.size(); ++s) {
            benchDropCaches(files);
            QElapsedTimer t;
            t.start();
            sides.at(s)();
            cold[s] << t.nsecsElapsed() / 1000;
        }
    }
    QList<Median> medians;
    for (int s = 0; s < sides.size(); ++s)
        medians << Median{benchMedian(warm.at(s)), benchMedian(cold.at(s))};
    return medians;
}

Median time(const std::function<void()>& fn, const QList<QSqlDatabase>& files)
{
    return timeInTurn({fn}, files).constFirst();
}

QString report(const QString& what, const QString& state, const Median& program, const Median& plain)
{
    const auto ratio = [](qint64 a, qint64 b) { return b > 0 ? double(a) / double(b) : 0.0; };
    const auto ms = [](qint64 us) { return QString::number(double(us) / 1000.0, 'f', 2); };
    const QString line =
        QStringLiteral("%1 [%2]: program %3 ms, plain %4 ms, ratio %5; cold: program %6 ms, plain %7 ms, "
                       "ratio %8")
            .arg(what, state)
            .arg(ms(program.warm))
            .arg(ms(plain.warm))
            .arg(ratio(program.warm, plain.warm), 0, 'f', 2)
            .arg(ms(program.cold))
            .arg(ms(plain.cold))
            .arg(ratio(program.cold, plain.cold), 0, 'f', 2);
    return line;
}

QString compare(const QString& what, const QString& state, const std::function<void()>& program,
                const QList<Plain>& plains, const QList<QSqlDatabase>& files)
{
    QList<std::function<void()>> sides{program};
    for (const Plain& plain : plains)
        sides << plain.run;
    const QList<Median> medians = timeInTurn(sides, files);
    const Median& p = medians.constFirst();
    Median best{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    QString warmName, coldName;
    for (int i = 0; i < plains.size(); ++i) {
        const Median& q = medians.at(i + 1);
        if (q.warm < best.warm) {
            best.warm = q.warm;
            warmName = plains.at(i).name;
        }
        if (q.cold < best.cold) {
            best.cold = q.cold;
            coldName = plains.at(i).name;
        }
    }
    const QString line =
        report(what, state, p, best) + QStringLiteral(" (plain: %1; cold: %2)").arg(warmName, coldName);
    qInfo("%s", qPrintable(line));
    return line;
}

void inBothStates(const QSqlDatabase& year, const QSqlDatabase& masters,
                  const std::function<void(const QString& state)>& fn)
{
    // Whatever an earlier benchmark of the program gathered goes first.
    for (const QSqlDatabase& cn : {year, masters}) {
        if (db::exists(cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'sqlite_stat1'"))) {
            db::exec(cn, QStringLiteral("DELETE FROM sqlite_stat1"));
            db::exec(cn, QStringLiteral("ANALYZE sqlite_master")); // the planner forgets them
        }
    }
    // By hand, ZENTAVO_BENCH_STATISTICS=none or =kept measures that state alone, so that a comparison
    // of two builds that needs many rounds spends them on the state it compares.
    const QString only = qEnvironmentVariable("ZENTAVO_BENCH_STATISTICS");
    if (only != QLatin1String("kept"))
        fn(QStringLiteral("no statistics"));
    if (only == QLatin1String("none"))
        return;
    db::keepStatistics(year);
    db::keepStatistics(masters);
    fn(QStringLiteral("statistics kept"));
}

} // namespace BenchClock
