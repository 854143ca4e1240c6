// The stock movement of the selection window: the fixed receipt and issue classes, products
// picked in a list, the counted stock and the revised purchase rate without compounding.
#include "StockFixture.h"
#include "StockMovement.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "rptStkMntTree.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

namespace {

StockMovement::Options stockMntSelMay()
{
    StockMovement::Options o;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.groups = {21, 22, 23};
    o.selectionWindow = true;
    return o;
}

QList<StockMovement::Row> stockMntSelRun(const StockFixture& fx, const StockMovement::Options& o)
{
    StockMovement::Session s;
    return StockMovement::readRows(fx.files.work, StockMovement::build(s, o, fx.files));
}

} // namespace

class TstStockMovementSel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedClassesAndCountedStock();
    void pickedProductsOnce();
    void revisedRateNotCompounded();
    void physicalStockTemplate();
};

void TstStockMovementSel::fixedClassesAndCountedStock()
{
    TestDb t;
    StockFixture fx(t);
    db::exec(fx.files.year,
             "insert into PhysStk (PhysStkId, NewId, OldId, DocId, DocDate, PrdId, Qty) values "
             "(1, 1, 2, 198, '2023-05-31', 1, 25), (2, 1, 2, 198, '2023-05-30', 1, 99)");
    const QList<StockMovement::Row> rows = stockMntSelRun(fx, stockMntSelMay());
    QCOMPARE(rows.size(), 4);
    const StockMovement::Row& rod = rows[2];
    QCOMPARE(rod.prdName, QString("STEEL ROD"));
    QCOMPARE(rod.rctQty, 22.0);
    QCOMPARE(rod.isuQty, 35.0);
    QCOMPARE(rod.clStk, 27.0);
    QCOMPARE(rod.opQty, 40.0);
    // Only the count dated on the end date.
    QCOMPARE(rod.phyStk, 25.0);
}

void TstStockMovementSel::pickedProductsOnce()
{
    TestDb t;
    StockFixture fx(t);
    StockMovement::Options o = stockMntSelMay();
    o.groups.clear();
    o.pickedInForce = true;
    o.picked = {4, 2, 4, 77};
    const QList<StockMovement::Row> rows = stockMntSelRun(fx, o);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].prdName, QString("BOLT"));
    QCOMPARE(rows[1].prdName, QString("COPPER WIRE"));
    // No counted stock on the list path.
    db::exec(fx.files.year,
             "insert into PhysStk (PhysStkId, NewId, OldId, DocId, DocDate, PrdId, Qty) values "
             "(1, 1, 2, 198, '2023-05-31', 4, 7)");
    QCOMPARE(stockMntSelRun(fx, o)[0].phyStk, 0.0);
    // With a supplier, the picked products not of that supplier are left out.
    o.supplierId = 501;
    o.picked = {1, 2};
    const QList<StockMovement::Row> bySupplier = stockMntSelRun(fx, o);
    QCOMPARE(bySupplier.size(), 1);
    QCOMPARE(bySupplier[0].prdName, QString("STEEL ROD"));
}

void TstStockMovementSel::revisedRateNotCompounded()
{
    TestDb t;
    StockFixture fx(t);
    // Quantity 10 at 100, bill discount 10 %, tax 5 %: (1000 - 100 + 50) / 10.
    QCOMPARE(StockMovement::revisedPurchaseRate(fx.files.year, QDate(2023, 5, 31), 1, 1, 2), 95.0);
    // A later purchase line of quantity 0 has no unit rate: the line before it decides.
    db::exec(fx.files.year, "insert into SP (SPId, NewId, OldId, DocId, DocDate, DiscRate, STaxRate) values "
                            "(3, 1, 2, 8, '2023-05-20', 0, 0)");
    db::exec(fx.files.year,
             "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate) values (4, 3, 1, 1, 0, 0)");
    QCOMPARE(StockMovement::revisedPurchaseRate(fx.files.year, QDate(2023, 5, 31), 1, 1, 2), 95.0);
    StockMovement::Options o = stockMntSelMay();
    o.withValue = true;
    o.basis = StockMovement::RateBasis::RevisedPurchase;
    QList<double> rates;
    for (const StockMovement::Row& r : stockMntSelRun(fx, o))
        rates << r.rate;
    // Bolt falls back to its opening stock rate.
    QCOMPARE(rates, (QList<double>{2, 0, 95, 0}));
    QCOMPARE(StockMovement::revisedPurchaseRate(fx.files.year, QDate(2023, 5, 2), 1, 1, 2), 0.0);
}

void TstStockMovementSel::physicalStockTemplate()
{
    TestDb t;
    StockFixture fx(t);
    rptStkMntTreeSel form;
    QVERIFY(!form.findChild<QCheckBox*>("chkChap")->isVisibleTo(&form));
    auto* physical = form.findChild<QCheckBox*>("chkPhyStk");
    QVERIFY(physical->isEnabled());
    physical->setChecked(true);
    // Greyed, and still read by the build.
    QVERIFY(!form.findChild<QRadioButton*>("optStk0")->isEnabled());
    const StockMovement::Options o = form.options();
    QVERIFY(o.selectionWindow && o.physicalStock);
    QCOMPARE(StockMovement::templateName(o), QString("rptPhysStkNew.rpt"));
}

ZENTAVO_TEST_MAIN(TstStockMovementSel)
#include "tst_stockmovementsel.moc"
