// Timing the program (a report build, a save) beside the plain SQLite query that gives the same
// figures or writes the same rows.
//
// Each side is run `runs()` times warm (after one run to fill the caches) and `runs()` times
// cold, the sides of one comparison in turn (the files' pages dropped from the system's cache, the
// connections' own caches emptied and the program's kept reads forgotten before each run); the medians are
// printed with their ratio. runs() is ZENTAVO_BENCH_RUNS, 1 inside the CI test run. A benchmark prints; it
// never fails on a time.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace BenchClock {

int runs();

struct Median
{
    qint64 warm = 0; // µs: a build of a few ms must show more than whole milliseconds
    qint64 cold = 0; // µs
};

// The medians of each side, warm and cold, the sides timed in turn run by run; `files` are the
// connections whose pages are dropped.
QList<Median> timeInTurn(const QList<std::function<void()>>& sides, const QList<QSqlDatabase>& files);

// The medians of fn, warm and cold; `files` are the connections whose pages are dropped.
Median time(const std::function<void()>& fn, const QList<QSqlDatabase>& files);

// The line "<what> [<state>]: program W ms, plain P ms, ratio R; cold: ..." of the two medians,
// the times in ms to two decimals.
QString report(const QString& what, const QString& state, const Median& program, const Median& plain);

// A plain query for the same figures, named for the report line.
struct Plain
{
    QString name;
    std::function<void()> run;
};

// Times the program and each plain query and reports the program against the fastest plain
// query, warm and cold each (the fastest may differ); the files are dropped for every side.
QString compare(const QString& what, const QString& state, const std::function<void()>& program,
                const QList<Plain>& plains, const QList<QSqlDatabase>& files);

// The two states of the year every benchmark measures: "no statistics" as a shop's file is, and
// after the program's own statistics step. Runs fn(state) for each, the step in between.
// ZENTAVO_BENCH_STATISTICS (by hand) runs one of them alone: "none" the first, "kept" the second.
void inBothStates(const QSqlDatabase& year, const QSqlDatabase& masters,
                  const std::function<void(const QString& state)>& fn);

} // namespace BenchClock
