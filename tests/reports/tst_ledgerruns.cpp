// Two processes building ledgers on one work file at the same time keep their own runs: each sees
// only its own rows (kept on its own connection, never in the file's shared table), and a process
// that ends drops only its own rows and run.
#include "LedgerBuild.h"
#include "LedgerFixture.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

constexpr const char* kLedgerRunsFolder = "ZENTAVO_LEDGER_RUNS_FOLDER";

int ledgerRunsCount(const QSqlDatabase& work, qint64 runId)
{
    return db::scalar(work, "SELECT COUNT(*) FROM ActLedg WHERE RunId = ?", {runId}).toInt();
}

// The child's line that starts with `lead` (its test log comes first), without its end; empty when
// the child ends or says nothing for long.
QByteArray ledgerRunsLine(QProcess& child, const QByteArray& lead)
{
    for (;;) {
        while (!child.canReadLine()) {
            if (!child.waitForReadyRead(30000))
                return {};
        }
        const QByteArray line = child.readLine().trimmed();
        if (line.startsWith(lead))
            return line;
    }
}

// Asks a child and returns its answer (a line starting "rows").
QByteArray ledgerRunsAsk(QProcess& child, const QByteArray& question)
{
    child.write(question + "\n");
    return ledgerRunsLine(child, "rows ");
}

} // namespace

class TstLedgerRuns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void twoProcessesKeepTheirRuns();
    void builderChild();
};

void TstLedgerRuns::twoProcessesKeepTheirRuns()
{
    TestDb t;
    LedgerFixture fx(t);
    const QString folder = QFileInfo(t.path("DataWork.mdb")).absolutePath();
    QProcess children[2];
    for (QProcess& child : children) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kLedgerRunsFolder, folder);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"tst_ledgerruns", "builderChild"});
        QVERIFY(child.waitForStarted());
    }
    // Both build twenty times over, at the same time; each says its run id when done.
    qint64 runs[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const QByteArray said = ledgerRunsLine(children[i], "built ");
        if (said.isEmpty()) {
            for (QProcess& child : children)
                child.kill();
            QFAIL("a child did not build");
        }
        runs[i] = said.mid(6).toLongLong();
    }
    QVERIFY(runs[0] != runs[1]);
    // Each saw its own seven rows and none of the other's; the file's shared table got none.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(ledgerRunsAsk(children[i], "count"), QByteArray("rows 7 of 7"));
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    QVERIFY(db::exists(fx.files.work, "SELECT 1 FROM WorkRun WHERE RunId = ?", {runs[0]}));

    // The first one ends: its run goes, the other's rows stay.
    children[0].write("close\n");
    QVERIFY(children[0].waitForFinished(30000));
    QCOMPARE(children[0].exitCode(), 0);
    QCOMPARE(ledgerRunsAsk(children[1], "count"), QByteArray("rows 7 of 7"));
    QVERIFY(!db::exists(fx.files.work, "SELECT 1 FROM WorkRun WHERE RunId = ?", {runs[0]}));
    QVERIFY(db::exists(fx.files.work, "SELECT 1 FROM WorkRun WHERE RunId = ?", {runs[1]}));
    children[1].write("close\n");
    QVERIFY(children[1].waitForFinished(30000));
    QCOMPARE(children[1].exitCode(), 0);
    QVERIFY(!db::exists(fx.files.work, "SELECT 1 FROM WorkRun WHERE RunId = ?", {runs[1]}));
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
}

// The child of twoProcessesKeepTheirRuns: builds the party's ledger again and again under its own
// window's session, says its run id, and ends the session when told to close.
void TstLedgerRuns::builderChild()
{
    const QString folder = qEnvironmentVariable(kLedgerRunsFolder);
    if (folder.isEmpty())
        QSKIP("the child of twoProcessesKeepTheirRuns");
    // The other process holds the work file while it writes; wait for it rather than fail.
    db::setBusyTimeoutMs(10000);
    LedgerBuild::Files files;
    files.masters = db::open(folder + "/M1.sdb");
    files.year = db::open(folder + "/T1_2.sdb");
    files.work = db::open(folder + "/DataWork.mdb");
    {
        LedgerBuild::Session session;
        qint64 run = 0;
        for (int i = 0; i < 20; ++i)
            run = LedgerBuild::build(session, LedgerFixture::partyYear(), files);
        fprintf(stdout, "built %lld\n", static_cast<long long>(run));
        fflush(stdout);
        QFile in;
        QVERIFY(in.open(stdin, QIODevice::ReadOnly));
        // "count": the rows of its run, and all the rows it can see of the table.
        for (QByteArray asked = in.readLine().trimmed(); asked == "count"; asked = in.readLine().trimmed()) {
            fprintf(stdout, "rows %d of %d\n", ledgerRunsCount(files.work, run),
                    db::scalar(files.work, "SELECT COUNT(*) FROM ActLedg").toInt());
            fflush(stdout);
        }
    }
    // Told to close (or the parent went): the session ends with the block above.
    QVERIFY(!db::exists(files.work, "SELECT 1 FROM temp.sqlite_master WHERE name = 'ActLedg'"));
}

ZENTAVO_TEST_GUILESS_MAIN(TstLedgerRuns)
#include "tst_ledgerruns.moc"
