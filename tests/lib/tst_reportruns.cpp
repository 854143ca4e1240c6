// Run ids of the reports' work tables: never given twice, and each run deletes only its own rows.
#include "ReportRuns.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <vector>

namespace {

int rowsOf(const QSqlDatabase& work, qint64 runId)
{
    return db::scalar(work, "SELECT COUNT(*) FROM TmpPurRate WHERE RunId = ?", {runId}).toInt();
}

void addRow(const QSqlDatabase& work, qint64 key, qint64 runId)
{
    db::exec(work, "INSERT INTO TmpPurRate (TmpPurRateId, Product, RunId) VALUES (?, 'Soap', ?)",
             {key, runId});
}

// What the previous build of a window did with its rows.
enum class ReportRunsPrevious { HeldNeverAsked, HeldThenAsked, WrittenAtOnce, FailedBeforeHolding };

} // namespace

Q_DECLARE_METATYPE(ReportRunsPrevious)
Q_DECLARE_METATYPE(ReportRuns::LocalIndexes)

class TstReportRuns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void idsAreNeverGivenTwice();
    void runDeletesOnlyItsOwnRows();
    void restartKeepsAnIdNothingWasWrittenUnder_data();
    void restartKeepsAnIdNothingWasWrittenUnder();
    void localIndexesWhenShared_data();
    void localIndexesWhenShared();
};

void TstReportRuns::idsAreNeverGivenTwice()
{
    TestDb t;
    QSqlDatabase work = t.make("DataWork.mdb", db::FileKind::Work);
    const qint64 first = ReportRuns::newRunId(work);
    const qint64 second = ReportRuns::newRunId(work);
    QVERIFY(first > 0);
    QVERIFY(second != first);
    // A run that ended gives its id back to no one: a later run gets a new one.
    db::exec(work, "DELETE FROM WorkRun");
    const qint64 third = ReportRuns::newRunId(work);
    QVERIFY(third > second);
}

void TstReportRuns::runDeletesOnlyItsOwnRows()
{
    TestDb t;
    QSqlDatabase work = t.make("DataWork.mdb", db::FileKind::Work);
    const qint64 otherPc = ReportRuns::newRunId(work);
    addRow(work, 1, otherPc);
    {
        ReportRuns::Run window({"TmpPurRate"});
        const qint64 mine = window.id(work);
        QCOMPARE(window.id(work), mine); // one id for the window's life
        QVERIFY(mine != otherPc);
        addRow(work, 2, mine);
        addRow(work, 3, mine);
        ReportRuns::deleteRows(work, "TmpPurRate", mine);
        QCOMPARE(rowsOf(work, mine), 0);
        QCOMPARE(rowsOf(work, otherPc), 1);
        addRow(work, 4, mine);
    } // the window closes
    QCOMPARE(db::scalar(work, "SELECT COUNT(*) FROM TmpPurRate").toInt(), 1);
    QCOMPARE(rowsOf(work, otherPc), 1);
    QCOMPARE(db::scalar(work, "SELECT COUNT(*) FROM WorkRun WHERE RunId = ?", {otherPc}).toInt(), 1);
}

void TstReportRuns::restartKeepsAnIdNothingWasWrittenUnder_data()
{
    QTest::addColumn<ReportRunsPrevious>("previous");
    QTest::addColumn<bool>("keptId");
    QTest::newRow("held, never asked") << ReportRunsPrevious::HeldNeverAsked << true;
    QTest::newRow("held, then a template asked") << ReportRunsPrevious::HeldThenAsked << false;
    QTest::newRow("written at once") << ReportRunsPrevious::WrittenAtOnce << false;
    QTest::newRow("failed before holding") << ReportRunsPrevious::FailedBeforeHolding << false;
}

void TstReportRuns::restartKeepsAnIdNothingWasWrittenUnder()
{
    QFETCH(ReportRunsPrevious, previous);
    QFETCH(bool, keptId);
    TestDb t;
    QSqlDatabase work = t.make("DataWork.mdb", db::FileKind::Work);
    const auto writeTwo = [](const QSqlDatabase& w, qint64 id) {
        addRow(w, id * 10 + 1, id);
        addRow(w, id * 10 + 2, id);
    };
    ReportRuns::Session window({"TmpPurRate"});
    const qint64 first = window.restart(work);
    switch (previous) {
    case ReportRunsPrevious::HeldNeverAsked:
        window.hold(first, writeTwo);
        break;
    case ReportRunsPrevious::HeldThenAsked:
        window.hold(first, writeTwo);
        QCOMPARE(window.tableRunId(), first);
        QCOMPARE(rowsOf(work, first), 2);
        break;
    case ReportRunsPrevious::WrittenAtOnce:
        writeTwo(work, first);
        window.setRunId(first);
        break;
    case ReportRunsPrevious::FailedBeforeHolding:
        break;
    }
    const int changesBefore = db::scalar(work, "SELECT total_changes()").toInt();
    const qint64 second = window.restart(work);
    QCOMPARE(window.runId(), 0);
    QCOMPARE(window.holdsRows(), false);
    QCOMPARE(second == first, keptId);
    // Kept: the shared file is not written at all. Renewed: the old run and its rows are gone.
    if (keptId)
        QCOMPARE(db::scalar(work, "SELECT total_changes()").toInt(), changesBefore);
    QCOMPARE(rowsOf(work, first), 0);
    QCOMPARE(db::scalar(work, "SELECT COUNT(*) FROM WorkRun WHERE RunId = ?", {first}).toInt(),
             keptId ? 1 : 0);
    QCOMPARE(db::scalar(work, "SELECT COUNT(*) FROM WorkRun WHERE RunId = ?", {second}).toInt(), 1);
    // The kept id serves the next build as a new one would: held rows are written under it once.
    window.hold(second, writeTwo);
    QCOMPARE(window.tableRunId(), second);
    QCOMPARE(rowsOf(work, second), 2);
    QCOMPARE(window.tableRunId(), second);
    QCOMPARE(rowsOf(work, second), 2);
}

void TstReportRuns::localIndexesWhenShared_data()
{
    QTest::addColumn<ReportRuns::LocalIndexes>("when");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("always, one run") << ReportRuns::LocalIndexes::Always << 1 << true;
    QTest::newRow("when shared, one run") << ReportRuns::LocalIndexes::WhenShared << 1 << false;
    QTest::newRow("when shared, two runs") << ReportRuns::LocalIndexes::WhenShared << 2 << true;
    QTest::newRow("when shared, three runs") << ReportRuns::LocalIndexes::WhenShared << 3 << true;
}

void TstReportRuns::localIndexesWhenShared()
{
    QFETCH(ReportRuns::LocalIndexes, when);
    QFETCH(int, runs);
    QFETCH(bool, indexed);
    TestDb t;
    QSqlDatabase work = t.make("DataWork.mdb", db::FileKind::Work);
    const auto localIndex = [&] {
        return db::scalar(work, "SELECT COUNT(*) FROM temp.sqlite_master WHERE type = 'index' AND name = "
                                "'JVTempRegRun' AND tbl_name = 'JVTempReg'")
            .toInt();
    };
    // Windows of this process, each with its run; they end (and drop their rows) with the test.
    std::vector<std::unique_ptr<ReportRuns::Run>> windows;
    QList<qint64> ids;
    for (int n = 0; n < runs; ++n) {
        windows.push_back(std::make_unique<ReportRuns::Run>(QStringList{"JVTempReg"}));
        const qint64 id = windows.back()->id(work);
        ids << id;
        db::exec(work, "BEGIN");
        ReportRuns::keepRowsLocal(work, "JVTempReg", id);
        // A second run's rows go into a table already indexed over the first run's.
        QCOMPARE(localIndex(), n > 0 ? 1 : 0);
        for (int sr = 3; sr >= 1; --sr)
            db::exec(work, "INSERT INTO JVTempReg (RunId, SrNo, DocNo) VALUES (?, ?, ?)",
                     {id, sr, QStringLiteral("R%1-%2").arg(n).arg(sr)});
        ReportRuns::indexLocalRows(work, "JVTempReg", when);
        db::exec(work, "COMMIT");
    }
    QCOMPARE(localIndex(), indexed ? 1 : 0);
    // The shared table got nothing; every run reads its own rows, in SrNo order by the index or
    // in the order written without it.
    QCOMPARE(db::scalar(work, "SELECT COUNT(*) FROM main.JVTempReg").toInt(), 0);
    for (int n = 0; n < runs; ++n) {
        QSqlQuery q = db::exec(work,
                               "SELECT group_concat(DocNo, ' ') FROM (SELECT DocNo FROM JVTempReg "
                               "WHERE RunId = ? ORDER BY SrNo)",
                               {ids.at(n)});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("R%1-1 R%1-2 R%1-3").arg(n));
    }
    // Each window's close takes its own rows; the last one's takes the table.
    for (int n = 0; n < runs; ++n) {
        windows.at(n)->end();
        QCOMPARE(db::scalar(work, "SELECT COUNT(*) FROM JVTempReg").toInt(), 3 * (runs - n - 1));
    }
    QCOMPARE(db::scalar(work, "SELECT COUNT(*) FROM temp.sqlite_master WHERE name = 'JVTempReg'").toInt(), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstReportRuns)
#include "tst_reportruns.moc"
