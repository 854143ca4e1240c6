// The carry of balances and stock into the next year, at generation and by the later update; the
// next year's trial balance opens with what was carried.
#include "CarryForward.h"
#include "Globals.h"
#include "LibActBal01.h"
#include "LibRG.h"
#include "PrdDrill.h"
#include "TestData.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "YearEndFixture.h"
#include "YearMasterSteps.h"
#include "db/DataFiles.h"
#include "db/Query.h"

#include <QFile>
#include <QTest>

using CarryForward::Mode;
using CarryForward::RateBy;

namespace {

// Opening balances of the open year: debtor 1,250.50 Dr, creditor 800 Cr, rent 300 Dr, bank
// 5,000 Dr, capital 100,000 Cr.
void balances(YearEndFixture& f)
{
    TestData::Year(f.open.year)
        .openingBalance(100, 1250.5)
        .openingBalance(101, -800)
        .openingBalance(102, 300)
        .openingBalance(103, 5000)
        .openingBalance(104, -100000);
}

// Stock at the year's end: Rice 12 (opening, rate 45), Wheat none, Sugar -3 (sold), Dal 10 (bought
// at 100 less 50 discount, 4 % tax).
void stock(YearEndFixture& f)
{
    TestData::Year y(f.open.year);
    y.row(
        "OpStk", "OpStkId", 0,
        {{"NewId", 1}, {"OldId", 2}, {"DocId", 85}, {"PrdId", 10}, {"Qty", 12}, {"UnitId", 1}, {"Rate", 45}});
    y.stockVoucher(1, 2, "S", 1, "2008-06-01", 100, {TestData::Line(12, 3)});
    y.stockVoucher(2, 1, "P", 1, "2008-07-01", 101, {TestData::Line(13, 10)});
    y.document(TestData::Doc(1, "P", 1)
                   .date("2008-07-01")
                   .party(101)
                   .set("STaxRate", 4)
                   .line(TestData::Line(13, 10).rate(100).set("Disc1Val", 50)));
}

// The balances carried at the generation, after which the debtor pays in full in the open year.
YearEnd::NextYear generatedThenPaid(YearEndFixture& f)
{
    balances(f);
    const YearEnd::NextYear next = f.makeNext();
    CarryForward::carryAccountBalances(f.open, next, Mode::Generate);
    TestData::Year(f.open.year).openingBalance(100, -1250.5);
    return next;
}

// The main groups of the next year's products drill-down (Reports > Stock Info): name, opening,
// receipts, issues, closing.
QString stockInfo(const YearEndFixture& f, const YearEnd::NextYear& next)
{
    PrdDrill::Scope s;
    s.year = next.cn;
    s.masters = f.open.masters;
    s.companyId = 1;
    s.yearId = next.yearId;
    s.from = next.from;
    s.to = next.to;
    g().dtYearFrom = next.from;
    QStringList rows;
    for (const PrdDrill::Row& r : PrdDrill::mainGroups(s))
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(r.text)
                    .arg(r.opening)
                    .arg(r.receipts)
                    .arg(r.issues)
                    .arg(r.closing);
    g().dtYearFrom = f.open.from;
    return rows.join(u';');
}

// The next year's file as a build before its last data step leaves it, met by this build: copied
// under a new name (this process has not opened that one yet) and opened, so it is upgraded.
QSqlDatabase reopenedAsOlder(const YearEndFixture& f, YearEnd::NextYear& next)
{
    db::exec(next.cn, "DELETE FROM SchemaSteps WHERE Step >= (SELECT Step FROM SchemaSteps WHERE Name LIKE "
                      "'%-opening-stock-groups')");
    const QString older = f.folder + "/older.sdb";
    next.cn = QSqlDatabase();
    db::close(next.path);
    QFile::remove(older);
    QFile::copy(next.path, older);
    next.cn = db::openDataFile(older, db::FileKind::Year);
    next.path = older;
    return next.cn;
}

QString carriedBalances(const YearEnd::NextYear& next)
{
    return TestData::rowsText(
        next.cn, "select ActId, printf('%.2f', OpAmt), DocPref, DocNo, DocDate, ActGrpId from OpBal "
                 "order by ActId, OpBalId");
}

} // namespace

class TstCarryForward : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void balancesCarried();
    void stockCarried_data();
    void stockCarried();
    void carriedStockInStockInfo_data();
    void carriedStockInStockInfo();
    void updateBalances();
    void updateStock();
    void updateRefusedWithoutCapital();
    void handMadeRowsStay();
    void earlyCloseDatesCarriedRows();
};

void TstCarryForward::balancesCarried()
{
    TestDb t;
    YearEndFixture f(t);
    balances(f);
    const YearEnd::NextYear next = f.makeNext();
    CarryForward::carryAccountBalances(f.open, next, Mode::Generate);
    const QString first = "100|1250.50|Auto|1|2009-04-01|4;101|-800.00|Auto|2|2009-04-01|5;"
                          "103|5000.00|Auto|3|2009-04-01|3;104|-100000.00|Auto|4|2009-04-01|1";
    QCOMPARE(carriedBalances(next), first);
    // The next year's trial balance opens with them.
    const QHash<qint64, double> trial = TrialBuild::closingBalances(next.cn, next.from, 1, next.yearId);
    QCOMPARE(trial.value(100), 1250.5);
    QCOMPARE(trial.value(101), -800.0);
    QCOMPARE(trial.value(102), 0.0);
    QCOMPARE(trial.value(103), 5000.0);
    QCOMPARE(trial.value(104), -100000.0);
    // So do its ledgers.
    QCOMPARE(LibActBal01::GetAccountBalance(100, next.from, "OP", next.cn, 1, next.yearId), 1250.5);
    // A second carry rewrites the same rows.
    TestData::Year(f.open.year).openingBalance(100, 100);
    CarryForward::carryAccountBalances(f.open, next, Mode::Generate);
    QCOMPARE(carriedBalances(next), QString(first).replace("1250.50", "1350.50"));
}

void TstCarryForward::stockCarried_data()
{
    QTest::addColumn<int>("rateBy");
    QTest::addColumn<double>("lessOtherRate"); // the purchase's LessOthRate
    QTest::addColumn<QString>("rows");
    QTest::newRow("last purchase") << int(RateBy::LastPurchase) << 0.0 << "10|12|1|45|1;13|10|1|100|1";
    QTest::newRow("last sale") << int(RateBy::LastSale) << 0.0 << "10|12|1|0|1;13|10|1|0|1";
    QTest::newRow("revised purchase") << int(RateBy::RevisedPurchase) << 0.0 << "10|12|1|45|1;13|10|1|98.8|1";
    // 950 + 38 tax - 19 less other = 969 for 10.
    QTest::newRow("revised purchase deducts less other")
        << int(RateBy::RevisedPurchase) << 2.0 << "10|12|1|45|1;13|10|1|96.9|1";
}

void TstCarryForward::stockCarried()
{
    QFETCH(int, rateBy);
    QFETCH(double, lessOtherRate);
    QFETCH(QString, rows);
    TestDb t;
    YearEndFixture f(t);
    stock(f);
    db::exec(f.open.year, "update SP set LessOthRate = ?", {lessOtherRate});
    const YearEnd::NextYear next = f.makeNext();
    CarryForward::carryProductStock(f.open, next, Mode::Generate, RateBy(rateBy));
    const QString sql =
        "select PrdId, Qty, UnitId, round(Rate, 6), RefId from OpStk where DocId = 85 and NewId = 1 "
        "and OldId = 8 order by PrdId";
    QCOMPARE(TestData::rowsText(next.cn, sql), rows);
    CarryForward::carryProductStock(f.open, next, Mode::Generate, RateBy(rateBy));
    QCOMPARE(TestData::rowsText(next.cn, sql), rows);
    // The next year's stock opens with it.
    g().dtYearFrom = next.from;
    QCOMPARE(LibRG::GetProductStock(next.from, next.from, 10, next.cn, "OP", 1, next.yearId), 12.0);
    QCOMPARE(LibRG::GetProductStock(next.from, next.to, 12, next.cn, "CL", 1, next.yearId), 0.0);
    g().dtYearFrom = f.open.from;
}

void TstCarryForward::carriedStockInStockInfo_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("olderBuild"); // carried without the groups, as older builds did
    QTest::addColumn<int>("stamped");     // rows the year's data step gives their groups at opening
    QTest::addColumn<QString>("groups");
    // Rice 12 and Dal 10 are Grains (main group Staples); Sugar (-3, carried by the update only) and
    // Wheat have no group.
    QTest::newRow("generation") << int(Mode::Generate) << false << 0 << "Staples|22|0|0|22";
    QTest::newRow("update") << int(Mode::Update) << false << 0 << "Staples|22|0|0|22";
    QTest::newRow("generation by an older build") << int(Mode::Generate) << true << 2 << "Staples|22|0|0|22";
    QTest::newRow("update by an older build") << int(Mode::Update) << true << 2 << "Staples|22|0|0|22";
}

void TstCarryForward::carriedStockInStockInfo()
{
    QFETCH(int, mode);
    QFETCH(bool, olderBuild);
    QFETCH(int, stamped);
    QFETCH(QString, groups);
    TestDb t;
    YearEndFixture f(t);
    stock(f);
    TestData::Masters(f.open.masters)
        .row("PrdGrpMn", "PrdGrpMnId", 2, {{"NewId", 1}, {"PrdGrpMnName", "Staples"}})
        .productGroup(5, "Grains", 2);
    db::exec(f.open.masters, "update PrdMst set PrdGrpId = 5 where PrdId in (10, 13)");
    YearEnd::NextYear next = f.makeNext();
    CarryForward::carryProductStock(f.open, next, Mode(mode), RateBy::LastPurchase);
    const QString rows = "select PrdId, Qty, PrdGrpId, PrdGrpMnId from OpStk order by PrdId";
    const QString carried = TestData::rowsText(next.cn, rows);
    if (olderBuild)
        db::exec(next.cn, "update OpStk set PrdGrpId = 0, PrdGrpMnId = 0");
    else
        QCOMPARE(stockInfo(f, next), groups);

    // Opened by this build, with its masters, as the program opens a year.
    const QSqlDatabase opened = reopenedAsOlder(f, next);
    QCOMPARE(YearMasterSteps::runDue(opened, f.open.masters, 1), stamped);
    QCOMPARE(TestData::rowsText(opened, rows), carried);
    QCOMPARE(stockInfo(f, next), groups);
    QCOMPARE(db::scalar(opened, "select count(*) from MasterStepDue").toInt(), 0);
    QCOMPARE(YearMasterSteps::runDue(opened, f.open.masters, 1), 0);
}

void TstCarryForward::updateBalances()
{
    TestDb t;
    YearEndFixture f(t);
    const YearEnd::NextYear next = generatedThenPaid(f);
    // The balance sheet shares a profit of 20,000 half to the capital.
    f.storeCapital(104, 110000);
    const YearEnd::StepReport r = CarryForward::carryAccountBalances(f.open, next, Mode::Update);
    QVERIFY(!r.failed);
    const QString after = "101|-800.00|Auto|2|2009-04-01|5;103|5000.00|Auto|3|2009-04-01|3;"
                          "104|-110000.00|Auto|4|2009-04-01|1";
    QCOMPARE(carriedBalances(next), after);
    CarryForward::carryAccountBalances(f.open, next, Mode::Update);
    QCOMPARE(carriedBalances(next), after);
}

void TstCarryForward::updateStock()
{
    TestDb t;
    YearEndFixture f(t);
    stock(f);
    const YearEnd::NextYear next = f.makeNext();
    CarryForward::carryProductStock(f.open, next, Mode::Generate, RateBy::LastPurchase);
    // Rice is sold out after the generation; Sugar's -3 is carried by the update.
    TestData::Year(f.open.year).stockVoucher(3, 2, "S", 2, "2009-03-01", 100, {TestData::Line(10, 12)});
    CarryForward::carryProductStock(f.open, next, Mode::Update, RateBy::LastPurchase);
    QCOMPARE(TestData::rowsText(next.cn, "select PrdId, Qty, Rate from OpStk order by PrdId"),
             QString("12|-3|0;13|10|100"));
}

void TstCarryForward::updateRefusedWithoutCapital()
{
    TestDb t;
    YearEndFixture f(t);
    const YearEnd::NextYear next = generatedThenPaid(f);
    const YearEnd::StepReport r = CarryForward::carryAccountBalances(f.open, next, Mode::Update);
    QVERIFY(r.failed);
    QCOMPARE(r.lines.value(0),
             QString("The balance sheet of this year has not stored the capital of Owner's Capital "
                     "after the profit share.\nPlease run the balance sheet first, then update "
                     "the balances again."));
    // Nothing written: the capital's and the debtor's rows stay.
    QCOMPARE(db::scalar(next.cn, "select count(*) from OpBal").toInt(), 4);
    QCOMPARE(db::scalar(next.cn, "select OpAmt from OpBal where ActId = 104").toDouble(), -100000.0);
}

void TstCarryForward::handMadeRowsStay()
{
    TestDb t;
    YearEndFixture f(t);
    balances(f);
    const YearEnd::NextYear next = f.makeNext();
    TestData::Year(next.cn, 1, next.yearId).openingBalance(100, 40);
    const YearEnd::StepReport r = CarryForward::carryAccountBalances(f.open, next, Mode::Generate);
    QCOMPARE(r.lines,
             QStringList({"Account Balance Updated: 4 carried, 0 no longer due removed.",
                          "Ravi Traders: an opening balance typed in the next year stands beside the "
                          "carried one."}));
    QCOMPARE(TestData::rowsText(next.cn,
                                "select OpAmt, coalesce(DocPref, '') from OpBal where ActId = 100 order by "
                                "OpBalId"),
             QString("40|;1250.5|Auto"));
}

void TstCarryForward::earlyCloseDatesCarriedRows()
{
    TestDb t;
    YearEndFixture f(t);
    balances(f);
    f.open.to = QDate(2008, 9, 30);
    db::exec(f.open.sys, "update OldMst set OldToDt = ? where OldId = 2", {"2008-09-30"});
    const YearEnd::NextYear next = f.makeNext(QDate(2008, 10, 1), QDate(2009, 9, 30));
    CarryForward::carryAccountBalances(f.open, next, Mode::Generate);
    QCOMPARE(TestData::rowsText(next.cn, "select distinct DocDate from OpBal"), QString("2008-10-01"));
}

ZENTAVO_TEST_MAIN(TstCarryForward)
#include "tst_carryforward.moc"
