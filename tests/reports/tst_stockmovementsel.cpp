// The stock movement of the selection window: the fixed receipt and issue classes, products
// picked in a list, the counted stock, the revised purchase rate without compounding, and the
// columns of its detail screen.
#include "MsgRecorder.h"
#include "StockFixture.h"
#include "StockMovement.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "rptStkMntTree.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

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

// Runs the selection window for May over the metals and returns its screen's list: which of
// "Sales Qty", "Sales Value", "Excess Qty" and "Short Qty" show, and the steel rod's excess and
// shortage cells.
QStringList stockMntSelScreen(rptStkMntTreeSel& form)
{
    form.findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
    form.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    form.findChild<QTreeWidget*>("TvwPrd")->topLevelItem(1)->setCheckState(0, Qt::Checked); // Metals
    delete form.lastScreen();
    form.findChild<QPushButton*>("cmdOk")->click();
    QWidget* screen = form.lastScreen();
    if (!screen || screen->objectName() != QLatin1String("LVWStkMnt"))
        return {"no detail screen"};
    auto* list = screen->findChild<QTreeWidget*>("lvwList");
    QStringList out;
    for (int c : {9, 10, 12, 13})
        out << (list->isColumnHidden(c) ? "hidden" : list->headerItem()->text(c));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == QLatin1String("    STEEL ROD"))
            out << list->topLevelItem(i)->text(12) + u'/' + list->topLevelItem(i)->text(13);
    return out;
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
    void screenFollowsTheMovementWindow();
};

void TstStockMovementSel::fixedClassesAndCountedStock()
{
    TestDb t;
    StockFixture fx(t);
    TestData::Year(fx.files.year).countedStock(1, "2023-05-31", 25).countedStock(1, "2023-05-30", 99);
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
    TestData::Year(fx.files.year).countedStock(4, "2023-05-31", 7);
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
    TestData::Year(fx.files.year)
        .document(TestData::Doc(8, {}, 0)
                      .set("DocPref", QVariant())
                      .id(3)
                      .date("2023-05-20")
                      .set("DiscRate", 0)
                      .set("STaxRate", 0)
                      .line(TestData::Line(1, 0).rate(0)));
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
    QCOMPARE(physical->text(), QString("Physical stock"));
    QVERIFY(physical->isEnabled());
    physical->setChecked(true);
    // Greyed, and still read by the build.
    QVERIFY(!form.findChild<QRadioButton*>("optStk0")->isEnabled());
    const StockMovement::Options o = form.options();
    QVERIFY(o.selectionWindow && o.physicalStock);
    QCOMPARE(StockMovement::templateName(o), QString("rptPhysStkNew.rpt"));
}

// The selection window's detail screen never shows the sales columns, and shows the excess and
// shortage columns, with the period's figures, while the movement window is open with its box
// ticked.
void TstStockMovementSel::screenFollowsTheMovementWindow()
{
    TestDb t;
    StockFixture fx(t);
    MsgRecorder boxes;
    rptStkMntTreeSel selection;
    QCOMPARE(stockMntSelScreen(selection), (QStringList{"hidden", "hidden", "hidden", "hidden", "0/0"}));
    QPointer<rptStkMntTree> movement = new rptStkMntTree;
    movement->findChild<QCheckBox*>("ChkSalQty")->setChecked(true);
    movement->findChild<QCheckBox*>("chkExSh")->setChecked(true);
    QCOMPARE(stockMntSelScreen(selection),
             (QStringList{"hidden", "hidden", "Excess Qty", "Short Qty", "2/5"}));
    // The template is the selection window's own.
    QCOMPARE(StockMovement::templateName(selection.options()), QString("rptStkMnt.rpt"));
    movement->findChild<QCheckBox*>("chkExSh")->setChecked(false);
    QCOMPARE(stockMntSelScreen(selection), (QStringList{"hidden", "hidden", "hidden", "hidden", "0/0"}));
    movement->findChild<QCheckBox*>("chkExSh")->setChecked(true);
    movement->close();
    QTRY_VERIFY(!movement);
    QCOMPARE(stockMntSelScreen(selection), (QStringList{"hidden", "hidden", "hidden", "hidden", "0/0"}));
    QCOMPARE(boxes.count(), 0);
    delete selection.lastScreen();
}

ZENTAVO_TEST_MAIN(TstStockMovementSel)
#include "tst_stockmovementsel.moc"
