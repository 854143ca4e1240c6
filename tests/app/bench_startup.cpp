// Benchmark: the time from launching the program to its first window on screen, beside the same
// time of a bare Qt main window (bench_bare_window), on warm files. Each is launched once untimed
// (the program makes its data files on its first start), then ZENTAVO_BENCH_RUNS times in turn
// (1 inside the test run); the medians are printed. Both run on the test's platform (offscreen)
// unless ZENTAVO_BENCH_PLATFORM names another; by hand, on a real screen:
//   ZENTAVO_BENCH_PLATFORM=xcb ZENTAVO_BENCH_RUNS=20 ctest --test-dir build-test -R bench_startup -V
// It never fails on a time, only when a program does not show a window.
#include "BenchClock.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Milliseconds from launch to the line "first window shown"; -1 when none came within 20 s.
double startupTimeToWindow(const QString& program, const QString& dataFolder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZENTAVO_REPORT_FIRST_WINDOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder);
    if (qEnvironmentVariableIsSet("ZENTAVO_BENCH_PLATFORM"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariable("ZENTAVO_BENCH_PLATFORM"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    double ms = -1;
    while (clock.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
        if (process.waitForReadyRead(100) || process.canReadLine()) {
            if (process.readAll().contains("first window shown")) {
                ms = double(clock.nsecsElapsed()) / 1e6;
                break;
            }
        }
    }
    process.kill();
    process.waitForFinished(5000);
    return ms;
}

double startupMedian(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstWindow()
    {
        const QString program = qEnvironmentVariable("ZENTAVO_PROGRAM");
        const QString bare = qEnvironmentVariable("ZENTAVO_BARE_WINDOW");
        if (program.isEmpty() || bare.isEmpty())
            QSKIP("ZENTAVO_PROGRAM and ZENTAVO_BARE_WINDOW name the programs (set by ctest)");
        QTemporaryDir data;
        QVERIFY(data.isValid());
        // The first start makes the data files and warms the system's caches: not timed.
        QVERIFY(startupTimeToWindow(program, data.path()) > 0);
        QVERIFY(startupTimeToWindow(bare, data.path()) > 0);
        QList<double> programTimes;
        QList<double> bareTimes;
        for (int i = 0; i < BenchClock::runs(); ++i) {
            programTimes << startupTimeToWindow(program, data.path());
            bareTimes << startupTimeToWindow(bare, data.path());
            QVERIFY(programTimes.last() > 0);
            QVERIFY(bareTimes.last() > 0);
        }
        const double p = startupMedian(programTimes);
        const double b = startupMedian(bareTimes);
        // Each start beside the bare window's launched just after it: steadier on a busy machine
        // than the ratio of the two medians, whose each swings with the load of its own moments.
        QList<double> paired;
        for (int i = 0; i < programTimes.size(); ++i)
            paired << programTimes.at(i) / bareTimes.at(i);
        qInfo().noquote() << QStringLiteral(
                                 "start-up to first window (%1 runs): program %2 ms, bare Qt window %3 ms, "
                                 "ratio %4; median of the paired ratios %5")
                                 .arg(BenchClock::runs())
                                 .arg(p, 0, 'f', 1)
                                 .arg(b, 0, 'f', 1)
                                 .arg(p / b, 0, 'f', 2)
                                 .arg(startupMedian(paired), 0, 'f', 2);
    }
};

ZENTAVO_TEST_MAIN(BenchStartup)
#include "bench_startup.moc"
