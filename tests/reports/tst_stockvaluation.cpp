// The stock valuation and the fast, slow and non-moving items: quantities, rates with their
// fallbacks, the printed order, the checks and the template.
#include "Globals.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "StockFixture.h"
#include "StockValuation.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"

#include <QTest>

using StockValuationKind = StockValuation::Kind;

namespace {

// Options for May 2023 with no group chosen and the rate basis left at its default; a test changes
// only the fields it is about.
StockValuation::Options stockValuationMay(StockValuationKind kind)
{
    StockValuation::Options o;
    o.kind = kind;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    return o;
}

// Builds a run and gives its rows as "product|balance|rate|movement", in the order read. The rows
// are turned into text while the session that built them is still alive.
QStringList stockValuationRun(const StockFixture& fx, const StockValuation::Options& o)
{
    StockValuation::Session s;
    QStringList out;
    for (const StockValuation::Row& r :
         StockValuation::readRows(fx.files.work, StockValuation::build(s, o, fx.files)))
        out << QStringLiteral("%1|%2|%3|%4").arg(r.prdId).arg(r.balQty).arg(r.rate).arg(r.totQty);
    return out;
}

} // namespace

class TstStockValuation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valuation_data();
    void valuation();
    void movingItems_data();
    void movingItems();
    void checks();
    void templatePrintsTheRun();
};

void TstStockValuation::valuation_data()
{
    QTest::addColumn<int>("basis");
    // The movement is 0 in all these rows, even for Steel Rod, which did move in May: only the
    // moving item kinds fill it.
    QTest::addColumn<QStringList>("rows"); // product|balance|rate|movement, by product name
    using B = StockMovement::RateBasis;
    // Bolt, Copper Wire, Iron Sheet, Lost Item, Steel Rod. Products without a rate source get 0.
    QTest::newRow("last purchase rate")
        << int(B::LastPurchase) << QStringList{"4|500|2|0", "2|-4|0|0", "3|0|0|0", "5|0|0|0", "1|27|100|0"};
    // Copper Wire has a master rate of 80 but gets 0 in the row above, so a missing last purchase
    // is not filled from the master. Its negative stock of -4 is listed as it is, and products
    // with no stock stay in the list.
    QTest::newRow("as per master purchase rate")
        << int(B::MasterPurchase) << QStringList{"4|500|2|0", "2|-4|80|0", "3|0|0|0", "5|0|0|0", "1|27|40|0"};
    // Bolt gets 0 here although it has a purchase rate of 2: a missing sale is not filled from the
    // purchases.
    QTest::newRow("last sales rate") << int(B::LastSales)
                                     << QStringList{"4|500|0|0", "2|-4|100|0", "3|0|0|0", "5|0|0|0",
                                                    "1|27|55|0"};
}

void TstStockValuation::valuation()
{
    QFETCH(int, basis);
    QFETCH(QStringList, rows);
    TestDb t;
    StockFixture fx(t);
    StockValuation::Options o = stockValuationMay(StockValuationKind::Valuation);
    o.basis = StockMovement::RateBasis(basis);
    QCOMPARE(stockValuationRun(fx, o), rows);
    // One group: its products only.
    o.selected = true;
    // 21 is the sub group Ferrous, which holds Iron Sheet and Steel Rod.
    o.groupId = 21;
    QCOMPARE(stockValuationRun(fx, o).size(), 2);
}

void TstStockValuation::movingItems_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("rows");
    // Steel Rod moved 22 in and 35 out, Copper Wire 4 out; the others never moved.
    QTest::newRow("fast") << int(StockValuationKind::Fast)
                          << QStringList{"1|27|100|57", "2|-4|0|4", "4|500|2|0", "3|0|0|0", "5|0|0|0"};
    // Movement is in plus out, so Steel Rod has 22 + 35 = 57. Slow sorts it upwards and fast
    // downwards, but products with equal movement go by name in both: Bolt, Iron Sheet, Lost Item.
    // The slow list is therefore not the fast one reversed.
    QTest::newRow("slow") << int(StockValuationKind::Slow)
                          << QStringList{"4|500|2|0", "3|0|0|0", "5|0|0|0", "2|-4|0|4", "1|27|100|57"};
    // The stock before the period, also when it is 0.
    QTest::newRow("non-moving") << int(StockValuationKind::NonMoving)
                                << QStringList{"4|500|2|0", "3|0|0|0", "5|0|0|0"};
}

void TstStockValuation::movingItems()
{
    QFETCH(int, kind);
    QFETCH(QStringList, rows);
    TestDb t;
    StockFixture fx(t);
    // The basis is not set here, and the rates expected are those of the last purchase.
    QCOMPARE(stockValuationRun(fx, stockValuationMay(StockValuationKind(kind))), rows);
}

void TstStockValuation::checks()
{
    StockValuation::Options o = stockValuationMay(StockValuationKind::Valuation);
    // The day is passed in, so the result does not depend on the clock. The period ends on 31 May,
    // one day after it, and is refused; an end on the day itself passes.
    const QDate today(2023, 5, 30);
    QCOMPARE(StockValuation::checkOptions(o, today).text,
             QString("As on Date is greater than currrent date"));
    o.to = today;
    QVERIFY(StockValuation::checkOptions(o, today).ok());
    StockValuation::Options fast = stockValuationMay(StockValuationKind::Fast);
    // A fast run limited to a group needs that group named. The slow run below passes without one,
    // and also passes with its end date after today, since it is not an "as on" report.
    fast.selected = true;
    QCOMPARE(StockValuation::checkOptions(fast, today).text,
             QString("Please select the product group name."));
    StockValuation::Options slow = stockValuationMay(StockValuationKind::Slow);
    slow.selected = true;
    QVERIFY(StockValuation::checkOptions(slow, today).ok());
    // One day after the end of the period, 31 May.
    slow.from = QDate(2023, 6, 1);
    QCOMPARE(StockValuation::checkOptions(slow, today).text,
             QString("From Date Should not be Greater than To Date"));
    QCOMPARE(StockValuation::heading(fast),
             QString("Fast Moving Items Report From 01/05/2023 To 31/05/2023"));
}

void TstStockValuation::templatePrintsTheRun()
{
    TestDb t;
    StockFixture fx(t);
    Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
    // Two sessions put two runs in the same table. The selection formula below binds the first
    // run's id, so the report has that run's 5 rows and not the valuation's as well.
    StockValuation::Session s, other;
    const qint64 run = StockValuation::build(s, stockValuationMay(StockValuationKind::Fast), fx.files);
    StockValuation::build(other, stockValuationMay(StockValuationKind::Valuation), fx.files);
    Printing::ReportRequest rq;
    rq.setReportFileName(QStringLiteral("RptStkVal.rpt"));
    rq.setSelectionFormula(QStringLiteral("{TempTbl1.RunId} = ?"), {run});
    rq.setFormula(6, QStringLiteral("RptHdng"),
                  StockValuation::heading(stockValuationMay(StockValuationKind::Fast)));
    // The template draws on two data files by number: 0 is the work file with the run, 1 the
    // masters.
    rq.setDataFile(0, t.path("DataWork.mdb"));
    rq.setDataFile(1, t.path("M1.sdb"));
    Printing::ReportDocument doc;
    try {
        doc = Printing::buildReport(rq);
    } catch (const Printing::ReportError& e) {
        // QFAIL leaves the test here, so the checks below do not run on an empty document.
        QFAIL(qPrintable(e.description()));
    }
    QCOMPARE(doc.rowCount, 5);
    QStringList all;
    for (const Printing::ReportPage& p : doc.pages)
        all << p.texts();
    // Steel Rod first: 27 at 100 is 2700; the total adds Bolt's 1000.
    QCOMPARE(all.indexOf("Steel Rod") < all.indexOf("Copper Wire"), true);
    QVERIFY(all.contains("2700.00"));
    // In full: 27 x 100 + 500 x 2 = 3700. Copper Wire's -4 is at rate 0 and takes nothing off.
    QVERIFY(all.contains("3700.00"));
}

ZENTAVO_TEST_GUILESS_MAIN(TstStockValuation)
#include "tst_stockvaluation.moc"
