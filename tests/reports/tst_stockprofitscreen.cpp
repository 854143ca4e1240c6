// The product-wise profit screen: running profit of all transactions, each sale's own profit,
// the totals and the coloured " Total Profit"; and the window's run.
#include "Globals.h"
#include "MsgRecorder.h"
#include "RptPrdWsePrft.h"
#include "StockFixture.h"
#include "StockProfitScreen.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Follows profit rows from the database to the screen: the fixture's data goes through
// StockProfit's build and readRows, StockScreen::profitItems turns the rows into headed and
// totalled items, and the tests compare their texts, tones and columns. Two tests do this without
// a window. The last one drives the form over the same dates and expects the total that the
// as-per-sales test works out, so a change to that formula has to be carried into both. Each test
// builds its own database and fixture.
QList<StockScreen::Item> stockProfitScreenItems(const StockFixture& fx, StockProfit::Mode mode)
{
    StockProfit::Options o;
    o.mode = mode;
    o.cost = StockProfit::Cost::LastPurchase;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.groups = {21, 22};
    StockProfit::Session s;
    return StockScreen::profitItems(StockProfit::readRows(fx.files.work, StockProfit::build(s, o, fx.files)),
                                    mode);
}

// Only the first ten cells of an item are joined, so later ones never enter a comparison. Blank
// cells of headings hold one space while the opening row's document number is an empty text, hence
// both "| |" and "||" in the expected lists.
QStringList stockProfitScreenTexts(const QList<StockScreen::Item>& items)
{
    QStringList out;
    for (const StockScreen::Item& it : items)
        out << it.texts.mid(0, 10).join(u'|');
    return out;
}

} // namespace

class TstStockProfitScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allTransactions();
    void asPerSales();
    void windowRun();
};

void TstStockProfitScreen::allTransactions()
{
    TestDb t;
    StockFixture fx(t);
    const QList<StockScreen::Item> items = stockProfitScreenItems(fx, StockProfit::Mode::AllTransactions);
    // The last cell accumulates within one product: -1600 for the opening stock, then -1600 - 840
    // = -2440, then -2440 + 1650 = -790. Copper Wire starts afresh at 400, and the main group
    // total joins the two: -790 + 400 = -390. The cell before it is the quantity balance, 40, 60,
    // 30, which goes to -4 for a sale with no receipt before it.
    QCOMPARE(stockProfitScreenTexts(items),
             (QStringList{
                 " | | |METALS| | | | | | ",
                 " | | |FERROUS| | | | | | ",
                 " | | |STEEL ROD| | | | | | ",
                 // The opening quantity shows, but the receipt sums leave it out.
                 "01-05-2023||OPST|Opening Stock|40.00|40.00| | |40.00|-1600.00",
                 "03-05-2023|P/ 11|PURC|Mehta Steel|20.00|42.00| | |60.00|-2440.00",
                 "10-05-2023|S/ 5|SALE|Kumar Stores| | |30.00|55.00|30.00|-790.00",
                 " | | |Product Total|20.00| |30.00| | |-790.00",
                 " | | |Sub Group Total|20.00| |30.00| | |-790.00",
                 " | | | | | | | | | ",
                 " | | |NON FERROUS| | | | | | ",
                 " | | |COPPER WIRE| | | | | | ",
                 "10-05-2023|S/ 5|SALE|Kumar Stores| | |4.00|100.00|-4.00|400.00",
                 " | | |Product Total|0.00| |4.00| | |400.00",
                 " | | |Sub Group Total|0.00| |4.00| | |400.00",
                 " | | |Main Group Total|20.00| |34.00| | |-390.00",
                 " | | | | | | | | | ",
                 " | | | Total Profit| | | | | |-390.00",
             }));
    // A negative total is red, and toneColumn points the colour at the profit cell, index 9.
    QCOMPARE(items.last().cellTone, StockScreen::Tone::Red);
    QCOMPARE(items.last().toneColumn, 9);
    // No rows: a blank row and a total of 0.00 in dark green.
    const QList<StockScreen::Item> none = StockScreen::profitItems({}, StockProfit::Mode::AllTransactions);
    QCOMPARE(none.size(), 2);
    QCOMPARE(none.last().texts[9], QString("0.00"));
    QCOMPARE(none.last().cellTone, StockScreen::Tone::DarkGreen);
}

void TstStockProfitScreen::asPerSales()
{
    TestDb t;
    StockFixture fx(t);
    const QList<StockScreen::Item> items = stockProfitScreenItems(fx, StockProfit::Mode::AsPerSales);
    // Items 0 to 2 are the main group, sub group and product headings, so item 3 is the first
    // sale. In this mode the row's profit field carries the unit cost, shown here as 100.00, and
    // the sale's own profit is 30 * (55 - 100) = -1350.
    QCOMPARE(items[3].texts.mid(0, 10).join(u'|'),
             QString("10-05-2023|S/ 5|SALE|Kumar Stores|30.00|100.00|30.00|55.00|0.00|-1350.00"));
    // Copper Wire has no cost, so it earns 4 * (100 - 0) = 400, and -1350 + 400 = -950.
    QCOMPARE(items.last().texts[9], QString("-950.00"));
    const QList<StockScreen::Column> columns = StockScreen::profitColumns(StockProfit::Mode::AsPerSales);
    // The receipt quantity and balance columns get no width but keep their places, so the profit
    // stays at index 9 in both modes.
    QCOMPARE(columns[4].twips, 0);
    QCOMPARE(columns[5].header, QString("Pur Rate"));
    QCOMPARE(columns[8].twips, 0);
}

void TstStockProfitScreen::windowRun()
{
    TestDb t;
    StockFixture fx(t);
    MsgRecorder boxes;
    // A QPointer becomes null when its object is deleted, which the check after close() relies on.
    QPointer<RptPrdWsePrft> form = new RptPrdWsePrft;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
    form->findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    // This one item has to take in both Steel Rod and Copper Wire, or the total would not come to
    // -950.
    form->findChild<QTreeWidget*>("TvwPrd")->topLevelItem(1)->setCheckState(0, Qt::Checked);
    form->findChild<QRadioButton*>("OptPurRate")->setChecked(true);
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    auto* list = screen->findChild<QTreeWidget*>("lvwList");
    QTreeWidgetItem* total = list->topLevelItem(list->topLevelItemCount() - 1);
    QCOMPARE(total->text(9), QString("-950.00"));
    QCOMPARE(total->foreground(9).color(), QColor(Qt::red));
    QVERIFY(!form->findChild<QPushButton*>("cmdOk")->isEnabled());
    form->close();
    // The form may be deleted only once events are processed, so this polls instead of looking
    // once. The count after it sees what the closed form left in PrdPrft, which must be nothing.
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM PrdPrft").toInt(), 0);
    // If the result window is already gone, the QPointer is null and delete does nothing.
    delete screen;
}

ZENTAVO_TEST_MAIN(TstStockProfitScreen)
#include "tst_stockprofitscreen.moc"
