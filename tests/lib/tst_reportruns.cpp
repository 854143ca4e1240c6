// Run ids of the reports' work tables: never given twice, and each run deletes only its own rows.
#include "ReportRuns.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlDatabase>
#include <QTest>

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

} // namespace

class TstReportRuns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void idsAreNeverGivenTwice();
    void runDeletesOnlyItsOwnRows();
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

ZENTAVO_TEST_GUILESS_MAIN(TstReportRuns)
#include "tst_reportruns.moc"
