// A carry killed in the middle (kill -9) leaves the next year as before the step or as after it.
#include "CarryBills.h"
#include "CarryForward.h"
#include "Globals.h"
#include "ProcessRounds.h"
#include "SaverChild.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// Each parent test fills a year, makes the next one, then repeatedly has a child slot carry into
// that next year and kills it at work. The child gets the parent's folder through the variable
// named here and opens the same database files there. It carries and empties the target table in
// turn, so a kill can land in either step. The parent then counts the rows in the next year: none
// or the full number passes, a count in between is half a carry.
constexpr char kCarryFolderVariable[] = "ZENTAVO_CARRY_DIR";
constexpr int kDebtors = 100;
constexpr int kBills = 60;

} // namespace

class TstCarryProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedCarryLeavesAllOrNothing();
    void killedBillsCarryLeavesAllOrNothing();
    void carryingChild();
    void billsChild();
};

void TstCarryProcess::killedCarryLeavesAllOrNothing()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Masters m(f.open.masters);
    TestData::Year y(f.open.year);
    // 100 debtors with an opening balance of 10 each make the 1000 that a whole carry must add up
    // to.
    for (int i = 0; i < kDebtors; ++i) {
        m.account(1000 + i, QStringLiteral("Debtor %1").arg(i), 4);
        y.openingBalance(1000 + i, 10);
    }
    f.makeNext();
    // The parent lets go of its connections before a child, a separate process, works on the same
    // files.
    db::closeAll();
    int whole = 0;
    // The rounds share one folder, so what one killed child leaves behind is where the next child
    // starts.
    for (int kill = 0; kill < ProcessRounds::rounds(12); ++kill) {
        QProcess* child =
            SaverChild::start("tst_carryprocess", "carryingChild", kCarryFolderVariable, f.folder, this);
        QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start carrying or did not end");
        delete child;
        const QSqlDatabase next = db::open(f.folder + "/T1_8.sdb");
        const int rows = db::scalar(next, "select count(*) from OpBal").toInt();
        QVERIFY2(rows == 0 || rows == kDebtors, qPrintable(QString::number(rows)));
        if (rows == kDebtors) {
            // The right number of rows could still hold wrong amounts, so the sum is checked too.
            QCOMPARE(db::scalar(next, "select sum(OpAmt) from OpBal").toDouble(), 1000.0);
            ++whole;
        }
        db::closeAll();
    }
    // Only logged: where a kill lands is a matter of timing, so a run that saw no whole carry
    // still passes.
    qInfo() << "whole carries seen:" << whole;
}

void TstCarryProcess::killedBillsCarryLeavesAllOrNothing()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    for (int i = 1; i <= kBills; ++i) {
        // Each document gets a bill-wise item with the same kind, prefix, number and date.
        y.document(TestData::Doc(2, "S", i).date("2008-05-10").party(100));
        y.billWiseItem(100, 2, "S", i, "2008-05-10", 1000);
    }
    f.makeNext();
    db::closeAll();
    for (int kill = 0; kill < ProcessRounds::rounds(8); ++kill) {
        QProcess* child =
            SaverChild::start("tst_carryprocess", "billsChild", kCarryFolderVariable, f.folder, this);
        QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start carrying or did not end");
        delete child;
        const QSqlDatabase next = db::open(f.folder + "/T1_8.sdb");
        const int rows = db::scalar(next, "select count(*) from AgA1").toInt();
        // With 60 bills, 0 or 60 rows pass and 37, say, would fail.
        QVERIFY2(rows == 0 || rows == kBills, qPrintable(QString::number(rows)));
        db::closeAll();
    }
}

// The open year of the parent's folder, as the children work on it.
static YearEnd::OpenYear carryProcessYear(const QString& folder)
{
    YearEnd::OpenYear open;
    open.companyId = 1;
    open.yearId = 2;
    open.from = QDate(2008, 4, 1);
    open.to = QDate(2009, 3, 31);
    open.dataFolder = folder;
    open.sys = db::open(folder + "/VMSYSDB.MDB");
    open.masters = db::open(folder + "/M1.sdb");
    open.settings = db::open(folder + "/X1.sdb");
    open.year = db::open(folder + "/T1_2.sdb");
    // Globals set in the parent do not reach another process, so the child sets the year's dates
    // itself.
    g().dtYearFrom = open.from;
    g().dtYearTo = open.to;
    return open;
}

void TstCarryProcess::carryingChild()
{
    const QString folder = SaverChild::folder(kCarryFolderVariable);
    // In an ordinary run of all slots there is no folder, and the skip keeps the test out of the
    // endless loop below.
    if (folder.isEmpty())
        QSKIP("the child of killedCarryLeavesAllOrNothing");
    db::setBusyTimeoutMs(5000);
    const YearEnd::OpenYear open = carryProcessYear(folder);
    const YearEnd::NextYear next = YearEnd::findNextYear(open);
    QVERIFY(next.found());
    // The loop has no exit of its own; it ends when the parent kills the process.
    for (int n = 0;; ++n) {
        CarryForward::carryAccountBalances(open, next, CarryForward::Mode::Generate);
        // Said once, after the first carry has returned and before the first delete.
        if (n == 0)
            SaverChild::say("saving");
        // Emptying the table in one transaction keeps the delete from leaving a partial count that
        // would look like a broken carry.
        db::Transaction tx(next.cn);
        db::exec(next.cn, "delete from OpBal");
        tx.commit();
    }
}

void TstCarryProcess::billsChild()
{
    const QString folder = SaverChild::folder(kCarryFolderVariable);
    if (folder.isEmpty())
        QSKIP("the child of killedBillsCarryLeavesAllOrNothing");
    db::setBusyTimeoutMs(5000);
    const YearEnd::OpenYear open = carryProcessYear(folder);
    const YearEnd::NextYear next = YearEnd::findNextYear(open);
    QVERIFY(next.found());
    // Same endless cycle as in carryingChild, here with the unadjusted bills and the table AgA1.
    for (int n = 0;; ++n) {
        CarryBills::updateUnadjustedBills(open, next);
        if (n == 0)
            SaverChild::say("saving");
        db::Transaction tx(next.cn);
        db::exec(next.cn, "delete from AgA1");
        tx.commit();
    }
}

ZENTAVO_TEST_MAIN(TstCarryProcess)
#include "tst_carryprocess.moc"
