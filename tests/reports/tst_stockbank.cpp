// The bank stock statement: quantities by the fixed classes, the rate raised or lowered by the
// typed percentage, the closing-stock choice and the template.
#include "StockFixture.h"
#include "StockMovement.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "rptBnkStkSt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Each call returns a fresh set of options, so a test can add a rate or a closing-stock choice to
// its own copy without touching another run. Neither withValue nor closing is set here; the tests
// that need them set them.
StockMovement::Options stockBankMay()
{
    StockMovement::Options o;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.groups = {21, 22, 23};
    o.selectionWindow = true;
    o.bankStatement = true;
    return o;
}

// The session is declared before the read and so outlives it, and the rows come back as a list
// that stays usable after the session ends.
QList<StockMovement::Row> stockBankRun(const StockFixture& fx, const StockMovement::Options& o)
{
    StockMovement::Session s;
    return StockMovement::readRows(fx.files.work, StockMovement::build(s, o, fx.files));
}

} // namespace

class TstStockBank : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ratePercent_data();
    void ratePercent();
    void quantitiesAndChoice();
    void windowOptions();
};

// The expected rate is 50 raised or lowered by the percentage: -10 gives 50 - 5 = 45, and "12,5"
// gives 50 * 1.12 = 56, where 12.5 would have given 56.25. An empty box must leave the 50 as it
// is.
void TstStockBank::ratePercent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("rate");
    QTest::newRow("plus 10 %") << "10" << 55.0;
    QTest::newRow("minus 10 %") << "-10" << 45.0;
    // The number stops at the comma.
    QTest::newRow("12,5 counts 12") << "12,5" << 56.0;
    QTest::newRow("empty box") << "" << 50.0;
    QTest::newRow("zero") << "0" << 50.0;
}

void TstStockBank::ratePercent()
{
    QFETCH(QString, typed);
    QFETCH(double, rate);
    TestDb t;
    StockFixture fx(t);
    // Bolt's last purchase: 5 at 50.
    TestData::Year(fx.files.year)
        .document(TestData::Doc(8, {}, 0)
                      .set("DocPref", QVariant())
                      .id(4)
                      .date("2023-05-15")
                      .line(TestData::Line(4, 5).id(5).rate(50)));
    StockMovement::Options o = stockBankMay();
    o.withValue = true;
    o.ratePercent = StockMovement::percentOf(typed);
    const QList<StockMovement::Row> rows = stockBankRun(fx, o);
    QCOMPARE(rows[0].prdName, QString("BOLT"));
    QCOMPARE(rows[0].rate, rate);
    // QCOMPARE allows doubles a tiny difference, so the rate is also compared as text with two
    // decimals.
    QCOMPARE(QString::number(rows[0].rate, 'f', 2), QString::number(rate, 'f', 2));
}

void TstStockBank::quantitiesAndChoice()
{
    TestDb t;
    StockFixture fx(t);
    const QList<StockMovement::Row> rows = stockBankRun(fx, stockBankMay());
    QCOMPARE(rows.size(), 4);
    // Each row must balance. Without withValue the rate stays at 0, even for products that have a
    // purchase rate.
    for (const StockMovement::Row& r : rows) {
        QCOMPARE(r.opQty + r.rctQty - r.isuQty, r.clStk);
        QCOMPARE(r.rate, 0.0);
        QCOMPARE(r.phyStk, 0.0);
    }
    // The receipts are the purchase of 20 and the excess of 2, the issues the sale of 30 and the
    // shortage of 5.
    QCOMPARE(rows[2].rctQty, 22.0);
    QCOMPARE(rows[2].isuQty, 35.0);
    StockMovement::Options zero = stockBankMay();
    zero.closing = StockMovement::Closing::ZeroStock;
    const QList<StockMovement::Row> atZero = stockBankRun(fx, zero);
    QCOMPARE(atZero.size(), 2);
    QCOMPARE(atZero[1].prdName, QString("COPPER WIRE")); // -4 counts as zero
    StockMovement::Options value = stockBankMay();
    QCOMPARE(StockMovement::templateName(value), QString("rptBnkStkSt.rpt"));
    value.withValue = true;
    QCOMPARE(StockMovement::templateName(value), QString("rptBnkStVal.rpt"));
}

void TstStockBank::windowOptions()
{
    TestDb t;
    StockFixture fx(t);
    rptBnkStkSt form;
    auto* rate = form.findChild<QLineEdit*>("txtRate");
    QVERIFY(!rate->isEnabled());
    form.findChild<QCheckBox*>("chRate")->setChecked(true);
    QVERIFY(rate->isEnabled());
    rate->setText("12,5");
    // The test sets neither flag itself: bankStatement comes from the window, withValue goes with
    // the ticked box.
    const StockMovement::Options o = form.options();
    QVERIFY(o.bankStatement && o.withValue);
    QCOMPARE(o.ratePercent, 12.0);
}

ZENTAVO_TEST_MAIN(TstStockBank)
#include "tst_stockbank.moc"
