// The stock position: balances against the levels, the stock conditions, the supplier's
// products, the screen's rows and totals, and the window's run.
#include "Globals.h"
#include "HeldRowsCheck.h"
#include "LVWStockList.h"
#include "MsgRecorder.h"
#include "RptStkPosTree.h"
#include "StockFixture.h"
#include "StockPosition.h"
#include "StockProductTree.h"
#include "StockScreen.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Builds a run, reads it back from the work file and turns each row into one line of nine fields.
// The texts are used as they are and the numbers in their shortest form, so 27 shows as 27 and not
// 27.00.
QStringList stockPositionRows(const StockFixture& fx, const StockPosition::Options& o)
{
    StockPosition::Session s;
    QStringList out;
    for (const StockPosition::Row& r :
         StockPosition::readRows(fx.files.work, StockPosition::build(s, o, fx.files)))
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.prdMnGrp, r.prdSubGrp, r.prdName)
                   .arg(r.balStk)
                   .arg(r.minLevel)
                   .arg(r.maxLevel)
                   .arg(r.dificit)
                   .arg(r.overStk)
                   .arg(r.unit);
    return out;
}

// Every column of a row; a null text shows as ~ (NULL in the table), an empty one as nothing.
QString stockPositionAllFields(const StockPosition::Row& r)
{
    // QCOMPARE treats a null and an empty QString as equal, so the difference has to be made
    // visible in the text itself.
    const auto t = [](const QString& s) { return s.isNull() ? QStringLiteral("~") : s; };
    // Each arg() call fills the lowest place markers still open, so the order of the calls must
    // follow the order of the numbers.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12")
        .arg(r.prdId)
        .arg(t(r.prdCode), t(r.prdName), t(r.prdSubGrp), t(r.prdMnGrp))
        .arg(r.balStk)
        .arg(r.minLevel)
        .arg(r.maxLevel)
        .arg(r.dificit)
        .arg(r.overStk)
        .arg(t(r.unit), t(r.location));
}

} // namespace

// Stock position rows can be had in two ways: written to the table StkPos by build() and read back
// by readRows(), or held in memory by rows(). Most tests use the first way, windowRun shows the
// window working from memory, and heldRowsAreWhatTheTableGets compares the two. levelEdges calls
// the condition itself and needs no database.
class TstStockPosition : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allSelected();
    void conditions_data();
    void conditions();
    void levelEdges_data();
    void levelEdges();
    void screen();
    void windowRun();
    void heldRowsAreWhatTheTableGets_data();
    void heldRowsAreWhatTheTableGets();
};

// Checks balances, deficits and excesses for all groups, then for one supplier, then with no
// group.
void TstStockPosition::allSelected()
{
    TestDb t;
    StockFixture fx(t);
    // Bolt has 500 against a maximum of 200, so 300 is over. Steel rod has 27 against a minimum of
    // 30, so 3 are missing. Copper wire stands at -4 with a minimum of 0 and lacks 4.
    QCOMPARE(
        stockPositionRows(fx, StockFixture::positionMay()),
        (QStringList{"HARDWARE|FASTENERS|BOLT|500|10|200|0|300|Kg", "METALS|FERROUS|IRON SHEET|0|0|0|0|0|Kg",
                     "METALS|FERROUS|STEEL ROD|27|30|100|3|0|Kg",
                     "METALS|NON FERROUS|COPPER WIRE|-4|0|0|4|0|Mtr"}));
    StockPosition::Options o = StockFixture::positionMay();
    // The supplier narrows the ticked groups further: of the four products only the rod is left.
    o.supplierId = 501;
    QCOMPARE(stockPositionRows(fx, o), (QStringList{"METALS|FERROUS|STEEL ROD|27|30|100|3|0|Kg"}));
    // Without groups nothing is listed, even though the supplier is still set.
    o.groups.clear();
    QCOMPARE(stockPositionRows(fx, o), QStringList{});
}

// The balances behind these rows are bolt 500, steel rod 27, iron sheet 0 and copper wire -4. The
// compare numbers mean 0 equal, 1 less and 2 greater.
void TstStockPosition::conditions_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("compare");
    QTest::addColumn<double>("qty");
    QTest::addColumn<QStringList>("products");
    using C = StockPosition::Condition;
    // Copper wire at -4 is listed as well, so this condition takes balances of 0 and below.
    QTest::newRow("zero stock") << int(C::ZeroStock) << 0 << 0.0 << QStringList{"IRON SHEET", "COPPER WIRE"};
    // The counterpart takes only balances above 0, so the negative copper wire is not here.
    QTest::newRow("non-zero stock") << int(C::NonZeroStock) << 0 << 0.0 << QStringList{"BOLT", "STEEL ROD"};
    // An empty box counts as 0. Less than 0 leaves out iron sheet, whose balance is exactly 0.
    QTest::newRow("less than an empty box")
        << int(C::FilterQuantity) << 1 << 0.0 << QStringList{"COPPER WIRE"};
    QTest::newRow("equal to 27") << int(C::FilterQuantity) << 0 << 27.0 << QStringList{"STEEL ROD"};
    QTest::newRow("greater than 100") << int(C::FilterQuantity) << 2 << 100.0 << QStringList{"BOLT"};
    // The rod's 27 is under its minimum of 30. Bolt is far above its 10, and the other two have no
    // minimum level.
    QTest::newRow("minimum stock only") << int(C::MinimumOnly) << 0 << 0.0 << QStringList{"STEEL ROD"};
    // Bolt's 500 is over 200. Iron sheet qualifies with 0 against a maximum of 0, while copper
    // wire at -4 is below that.
    QTest::newRow("excess stock only") << int(C::ExcessOnly) << 0 << 0.0 << QStringList{"BOLT", "IRON SHEET"};
}

void TstStockPosition::conditions()
{
    QFETCH(int, condition);
    QFETCH(int, compare);
    QFETCH(double, qty);
    QFETCH(QStringList, products);
    TestDb t;
    StockFixture fx(t);
    StockPosition::Options o = StockFixture::positionMay();
    // The data columns hold plain integers, which are cast back to the enums here.
    o.condition = StockPosition::Condition(condition);
    o.compare = StockPosition::Compare(compare);
    o.quantity = qty;
    QStringList names;
    // The product name is the third field of the line, index 2. The order of the names is compared
    // along with the names.
    for (const QString& row : stockPositionRows(fx, o))
        names << row.section(u'|', 2, 2);
    QCOMPARE(names, products);
}

void TstStockPosition::levelEdges_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("minLevel");
    QTest::addColumn<double>("maxLevel");
    QTest::addColumn<bool>("listed");
    using C = StockPosition::Condition;
    // The limit itself counts: 30 against a minimum of 30 is listed.
    QTest::newRow("exactly at the minimum") << int(C::MinimumOnly) << 30.0 << 30.0 << 100.0 << true;
    // A minimum of 0 means that there is no level, so even a balance of -5 is not reported as low.
    QTest::newRow("no minimum level") << int(C::MinimumOnly) << -5.0 << 0.0 << 100.0 << false;
    // The maximum has no such exception: 0 is compared as a level, and a balance of 0 reaches it.
    QTest::newRow("no maximum, balance 0") << int(C::ExcessOnly) << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("below the maximum") << int(C::ExcessOnly) << 99.0 << 0.0 << 100.0 << false;
}

void TstStockPosition::levelEdges()
{
    QFETCH(int, condition);
    QFETCH(double, balance);
    QFETCH(double, minLevel);
    QFETCH(double, maxLevel);
    QFETCH(bool, listed);
    StockPosition::Options o;
    o.condition = StockPosition::Condition(condition);
    // The condition is called directly with numbers, so edges can be tested that the fixture's
    // products do not have.
    QCOMPARE(StockPosition::passes(o, balance, minLevel, maxLevel), listed);
}

// Checks the texts, colours and totals of the position screen, and what it shows for an empty run.
void TstStockPosition::screen()
{
    TestDb t;
    StockFixture fx(t);
    StockPosition::Session s;
    const QList<StockScreen::Item> items = StockScreen::positionItems(StockPosition::readRows(
        fx.files.work, StockPosition::build(s, StockFixture::positionMay(), fx.files)));
    QStringList shown;
    for (const StockScreen::Item& it : items)
        shown << it.texts.join(u'|');
    // Zero cells of a product stay blank, so iron sheet shows no figures at all, while totals
    // print 0.00. The levels are not added up; balance, deficit and excess are. The grand total
    // has 500 + 23 = 523 in stock, 3 + 4 = 7 missing and 300 over.
    QCOMPARE(shown, (QStringList{
                        "HARDWARE| | | | | | | | | ",
                        "  FASTENERS| | | | | | | | | ",
                        "    BOLT|BT4||Kg|500.00|10.00| |200.00|300.00|4",
                        "  Sub group Total| | | |500.00| |0.00| |300.00| ",
                        "Main group Total| | | |500.00| |0.00| |300.00| ",
                        " | | | | | | | | | ",
                        "METALS| | | | | | | | | ",
                        "  FERROUS| | | | | | | | | ",
                        "    IRON SHEET|IS3||Kg| | | | | |3",
                        "    STEEL ROD|SR1|Rack A|Kg|27.00|30.00|3.00|100.00| |1",
                        "  Sub group Total| | | |27.00| |3.00| |0.00| ",
                        " | | | | | | | | | ",
                        "  NON FERROUS| | | | | | | | | ",
                        "    COPPER WIRE|CW2||Mtr|-4.00| |4.00| | |2",
                        "  Sub group Total| | | |-4.00| |4.00| |0.00| ",
                        "Main group Total| | | |23.00| |7.00| |0.00| ",
                        "Grand Total| | | |523.00| |7.00| |300.00| ",
                    }));
    // The colour tells the levels apart: main group headings are blue and sub group headings
    // magenta. The grand total stands out by bold type only.
    QCOMPARE(items[0].tone, StockScreen::Tone::Blue);
    QCOMPARE(items[1].tone, StockScreen::Tone::Magenta);
    QVERIFY(items.last().bold);
    QCOMPARE(items.last().tone, StockScreen::Tone::Plain);
    const QList<StockScreen::Item> none = StockScreen::positionItems({});
    // An empty run still ends in its grand total row, with zeros.
    QCOMPARE(none.size(), 1);
    QCOMPARE(none[0].texts.join(u'|'), QString("Grand Total| | | |0.00| |0.00| |0.00| "));
}

// Runs the window from ticking the tree to closing, and watches when rows reach the table.
void TstStockPosition::windowRun()
{
    TestDb t;
    StockFixture fx(t);
    MsgRecorder boxes;
    // On the heap because the window deletes itself after closing; the QPointer shows when it is
    // gone.
    QPointer<RptStkPosTree> form = new RptStkPosTree;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The two-level tree: ticking a main group ticks its sub groups, not the other way round.
    auto* tree = form->findChild<QTreeWidget*>("TvwPrd");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* metals = tree->topLevelItem(1);
    QCOMPARE(metals->text(0), QString("Metals"));
    metals->setCheckState(0, Qt::Checked);
    QCOMPARE(metals->child(0)->checkState(0), Qt::Checked);
    QCOMPARE(metals->child(1)->checkState(0), Qt::Checked);
    // Metals stays ticked with one of its sub groups off, so a main group's tick does not prove
    // that all below it is wanted.
    metals->child(1)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(metals->checkState(0), Qt::Checked);
    // The selection is therefore read from the sub groups, and only 21 is left.
    QCOMPARE(form->productTree()->selection().tickedSubGroups(), (QList<qint64>{21}));
    form->findChild<QDateEdit*>("dtpDate")->setDate(QDate(2023, 5, 31));
    form->findChild<QRadioButton*>("optStk4")->setChecked(true);
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    auto* list = screen->findChild<QTreeWidget*>("lvwList");
    // Six rows for one product: two headings, steel rod, and the totals of the sub group, the main
    // group and the whole. Iron sheet is in the same sub group, but the option chosen leaves it
    // out.
    QCOMPARE(list->topLevelItemCount(), 6);
    QCOMPARE(list->topLevelItem(2)->text(0), QString("    STEEL ROD"));
    // Cell 6 is the deficit, 30 - 27 = 3.
    QCOMPARE(list->topLevelItem(2)->text(6), QString("3.00"));
    // After a run cmdOk is greyed, unlike in the movement window, where a second run can follow.
    QVERIFY(!form->findChild<QPushButton*>("cmdOk")->isEnabled());
    // The screen shows the rows from memory; they reach the table when the run id is asked for.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM StkPos").toInt(), 0);
    // Asking for the id is what writes the rows, so the count of 0 has to be taken before this
    // line.
    QVERIFY(form->lngStkPosId() > 0);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM StkPos").toInt(), 1);
    form->close();
    QTRY_VERIFY(!form);
    // Closing removes the rows that were written for the run.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM StkPos").toInt(), 0);
    delete screen;
}

// The master data is changed in these rows to make sorting hard: names that look alike, letters
// beyond ASCII, and groups without a name.
void TstStockPosition::heldRowsAreWhatTheTableGets_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QStringList>("changes"); // to the masters before the build
    // The order goes by the name as shown. Product 3 stored with the capital letter would sort
    // before product 1 with the small one, but in capitals both read the same, so the lower id
    // comes first: 1, then 3.
    QTest::addColumn<QStringList>("shown");   // id and name of each held row, in its order
    using C = StockPosition::Condition;
    // The ids run 4, 3, 1, 2 because the rows are sorted by main group, sub group and name, not by
    // id.
    QTest::newRow("all, as saved") << int(C::All) << QStringList{}
                                   << QStringList{"4 BOLT", "3 IRON SHEET", "1 STEEL ROD", "2 COPPER WIRE"};
    // Names differ as stored (the masters tell capitals apart beyond ASCII), alike as shown.
    QTest::newRow("names alike keep the products' order")
        << int(C::All)
        << QStringList{"UPDATE PrdMst SET PrdName = '\u00c9clair' WHERE PrdId = 3",
                       "UPDATE PrdMst SET PrdName = '\u00e9clair' WHERE PrdId = 1"}
        << QStringList{"4 BOLT", "1 \u00c9CLAIR", "3 \u00c9CLAIR", "2 COPPER WIRE"};
    // Stored bytes decide: 'Z' before an accented capital; a group without a name (NULL) comes
    // before one of blanks, which shows as ''.
    QTest::newRow("names beyond ASCII, groups without names")
        << int(C::All)
        << QStringList{"UPDATE PrdMst SET PrdName = '\u00e9clair' WHERE PrdId = 1",
                       "UPDATE PrdMst SET PrdName = ' zinc ', PrdCode = '' WHERE PrdId = 3",
                       "UPDATE PrdGrpMst SET PrdGrpName = NULL WHERE PrdGrpId = 21",
                       "UPDATE PrdGrpMst SET PrdGrpName = '  ' WHERE PrdGrpId = 22"}
        << QStringList{"4 BOLT", "3 ZINC", "1 \u00c9CLAIR", "2 COPPER WIRE"};
    QTest::newRow("minimum stock only") << int(C::MinimumOnly) << QStringList{} << QStringList{"1 STEEL ROD"};
    // An empty result must also agree both ways, in memory and from the table.
    QTest::newRow("nothing passes") << int(C::FilterQuantity) << QStringList{} << QStringList{};
}

void TstStockPosition::heldRowsAreWhatTheTableGets()
{
    QFETCH(int, condition);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, shown);
    TestDb t;
    StockFixture fx(t);
    // The changes must be in the masters before any rows are made, since both ways read the names
    // from there.
    for (const QString& sql : changes)
        db::exec(fx.files.masters, sql);
    StockPosition::Options o = StockFixture::positionMay();
    o.condition = StockPosition::Condition(condition);
    o.quantity = 12345; // "Filter Quantity", equal to: no product has it
    // The helper is handed the three steps as functions: rows held in memory, rows read back for a
    // run id, and the build that stores a run. Each row is compared as text with all its columns,
    // where ~ keeps a NULL apart from an empty text, such as the product code that one data row
    // sets to ''.
    HeldRowsCheck::check<StockPosition::Session>(
        fx.files.work, QStringLiteral("StkPos"), shown,
        [&](StockPosition::Session& s) { return StockPosition::rows(s, o, fx.files); },
        [&](qint64 run) { return StockPosition::readRows(fx.files.work, run); },
        [&](StockPosition::Session& s) { return StockPosition::build(s, o, fx.files); },
        stockPositionAllFields);
}

ZENTAVO_TEST_MAIN(TstStockPosition)
#include "tst_stockposition.moc"
