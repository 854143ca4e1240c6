// The product tree's tick rules and advanced choice, the tree-selected stock ledger and its
// screen, and a screen of more rows than a 16-bit count holds.
#include "LVWStockList.h"
#include "StockFixture.h"
#include "StockLedgerTree.h"
#include "StockScreen.h"
#include "StockTree.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QTest>
#include <QTreeWidget>

using StockTreeSelection = StockTree::Selection;

namespace {

// Position of the node with this key in s.nodes(), or -1 when the tree has none. The tests pass
// the result straight to userTick, so a key must exist in the shape loaded: the "P" keys are there
// only when the third argument of load is true.
int stockTreeIndex(const StockTreeSelection& s, const QString& key)
{
    for (int i = 0; i < s.nodes().size(); ++i)
        if (s.nodes()[i].key() == key)
            return i;
    return -1;
}

// Keys of the ticked nodes in tree order, not in the order they were ticked, so a node ticked last
// can come first in an expected list.
QStringList stockTreeTicked(const StockTreeSelection& s)
{
    QStringList out;
    for (const StockTree::Node& n : s.nodes())
        if (n.ticked)
            out << n.key();
    return out;
}

// One string per screen row from its first nine columns; later columns are not compared. A cell
// holding a blank and an empty cell give different strings, so the expected rows tell "| |" from
// "||".
QStringList stockTreeItems(const QList<StockScreen::Item>& items)
{
    QStringList out;
    for (const StockScreen::Item& it : items)
        out << it.texts.mid(0, 9).join(u'|');
    return out;
}

} // namespace

// Each test that needs data makes its own TestDb and StockFixture, so ticks and ledger runs do not
// carry over from one test to the next.
class TstStockTree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nodesInTreeOrder();
    void twoLevelRule();
    void threeLevelRule();
    void advancedChoice();
    void treeLedger();
    void ledgerScreen();
    void screenPastSixteenBits();
};

void TstStockTree::nodesInTreeOrder()
{
    TestDb t;
    StockFixture fx(t);
    QStringList keys;
    const StockTreeSelection s = StockTreeSelection::load(fx.files.masters, 1, true);
    // A key is a level letter and the record's id: "S21" is the sub group that tickedSubGroups
    // gives as 21.
    for (const StockTree::Node& n : s.nodes())
        keys << n.key() + u' ' + n.text;
    // By name at every level; the sub group of a missing main group is left out, with its product.
    QCOMPARE(keys, (QStringList{"M12 Hardware", "S23 Fasteners", "P4 Bolt", "M11 Metals", "S21 Ferrous",
                                "P3 Iron Sheet", "P1 Steel Rod", "S22 Non Ferrous", "P2 Copper Wire"}));
    // Without products the nine nodes above lose their four "P" nodes: two main groups and three
    // sub groups are left.
    QCOMPARE(StockTreeSelection::load(fx.files.masters, 1, false).nodes().size(), 5);
    QCOMPARE(StockTreeSelection::load(fx.files.masters, 7, true).nodes().size(), 0);
}

void TstStockTree::twoLevelRule()
{
    TestDb t;
    StockFixture fx(t);
    StockTreeSelection s = StockTreeSelection::load(fx.files.masters, 1, false);
    // A tick goes down to the sub groups. Clearing one of them later leaves the main group ticked,
    // so a ticked main group does not mean that all below it is chosen; the run goes by the sub
    // groups.
    s.userTick(stockTreeIndex(s, "M11"), true);
    QCOMPARE(stockTreeTicked(s), (QStringList{"M11", "S21", "S22"}));
    s.userTick(stockTreeIndex(s, "S22"), false);
    QCOMPARE(stockTreeTicked(s), (QStringList{"M11", "S21"}));
    QCOMPARE(s.tickedSubGroups(), (QList<qint64>{21}));
    // These ids come in ascending order, not in the tree's name order, where Iron Sheet (3) stands
    // before Steel Rod (1).
    QCOMPARE(StockTree::productsOfGroups(fx.files.masters, 1, s.tickedSubGroups()), (QList<qint64>{1, 3}));
    // A sub group alone does not tick its main group, and its products are in the run.
    s.userTick(stockTreeIndex(s, "S23"), true);
    QCOMPARE(stockTreeTicked(s), (QStringList{"S23", "M11", "S21"}));
    QCOMPARE(StockTree::productsOfGroups(fx.files.masters, 1, s.tickedSubGroups()), (QList<qint64>{1, 3, 4}));
    s.selectAll(false);
    // An empty list of groups means no products; it is not read as "no filter".
    QCOMPARE(StockTree::productsOfGroups(fx.files.masters, 1, s.tickedSubGroups()), QList<qint64>{});
}

void TstStockTree::threeLevelRule()
{
    TestDb t;
    StockFixture fx(t);
    StockTreeSelection s = StockTreeSelection::load(fx.files.masters, 1, true);
    // The tick reaches the products below but not the main group above: M11 stays clear.
    s.userTick(stockTreeIndex(s, "S21"), true);
    QCOMPARE(stockTreeTicked(s), (QStringList{"S21", "P3", "P1"}));
    s.userTick(stockTreeIndex(s, "P3"), false);
    QCOMPARE(stockTreeTicked(s), (QStringList{"S21", "P1"}));
    QCOMPARE(s.tickedProducts(), (QList<qint64>{1}));
    // Every product of a sub group ticked by hand does not tick the sub group.
    s.userTick(stockTreeIndex(s, "P2"), true);
    QVERIFY(!s.nodes()[stockTreeIndex(s, "S22")].ticked);
    // The tick goes down two levels, to S23 and P4, and the earlier ticks under M11 are kept.
    s.userTick(stockTreeIndex(s, "M12"), true);
    QCOMPARE(stockTreeTicked(s), (QStringList{"M12", "S23", "P4", "S21", "P1", "P2"}));
    // Tree order: main group, sub group, then product name.
    QCOMPARE(s.tickedProducts(), (QList<qint64>{4, 1, 2}));
}

void TstStockTree::advancedChoice()
{
    TestDb t;
    StockFixture fx(t);
    StockTreeSelection s = StockTreeSelection::load(fx.files.masters, 1, true);
    s.userTick(stockTreeIndex(s, "M11"), true);
    // An empty pick does not put the advanced list in force, so the ticks made above still count.
    s.advancedPicked({});
    QVERIFY(!s.advancedInForce());
    s.selectAll(true);
    s.advancedPicked({2, 1});
    // The first list clears "Select All" and every node; the run follows the list.
    QVERIFY(!s.selectAllTicked());
    QCOMPARE(stockTreeTicked(s), QStringList{});
    QVERIFY(s.advancedInForce());
    // A second pick is added to the first. The list keeps the repeated 2, while advancedProducts
    // gives each id once, at its first place: 2, 1, 9, 2 becomes 2, 1, 9. existingProducts then
    // drops 9, which the masters do not have, and keeps the order of the rest.
    s.advancedPicked({9, 2});
    QCOMPARE(s.advancedList(), (QList<qint64>{2, 1, 9, 2}));
    QCOMPARE(s.advancedProducts(), (QList<qint64>{2, 1, 9}));
    QCOMPARE(StockTree::existingProducts(fx.files.masters, 1, s.advancedProducts()), (QList<qint64>{2, 1}));
    // "Select All" ticks the tree but the list stays in force.
    s.selectAll(true);
    QVERIFY(s.advancedInForce());
    // Clearing a node changes nothing; a later tick empties the list.
    s.userTick(stockTreeIndex(s, "P4"), false);
    QVERIFY(s.advancedInForce());
    // Clears what "Select All" ticked, so that P1 is the only product ticked at the end.
    s.selectAll(false);
    s.userTick(stockTreeIndex(s, "P1"), true);
    QVERIFY(!s.advancedInForce());
    QCOMPARE(s.advancedList(), QList<qint64>{});
    QCOMPARE(s.tickedProducts(), (QList<qint64>{1}));
}

void TstStockTree::treeLedger()
{
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    StockLedger::TreeOptions o;
    o.period = StockFixture::may();
    o.products = {3, 1};
    // buildTree writes the run to the work file and returns its id, by which readLines finds the
    // lines again.
    const QList<StockLedger::Line> lines =
        StockLedger::readLines(fx.files.work, StockLedger::buildTree(s, o, fx.files));
    // Iron Sheet has no opening and no line: no row.
    QCOMPARE(lines.size(), 6);
    for (const StockLedger::Line& l : lines) {
        // The ledger carries product and group names in capitals, though the masters hold "Steel
        // Rod"; the opening of 40 is repeated on every line of the product.
        QCOMPARE(l.prdName, QString("STEEL ROD"));
        QCOMPARE(l.prdSubGrp, QString("FERROUS"));
        QCOMPARE(l.prdMnGrp, QString("METALS"));
        QCOMPARE(l.unit, QString("Kg"));
        QCOMPARE(l.opQty, 40.0);
    }
    // The opening comes first as a line of its own, with -1 in place of a transaction id.
    QCOMPARE(lines[0].trnId, qint64(-1));
    QCOMPARE(lines[0].docId, 85);
    QCOMPARE(lines[0].docUnitId, qint64(1));
    QCOMPARE(lines[0].rate, 40.0);
    QCOMPARE(lines[2].trnId, qint64(2));
    QCOMPARE(lines[2].rate, 55.0);
    QCOMPARE(lines[5].partyName, QString("Opening Stock"));
    // With this option off, the opening stock voucher, still the sixth line, has no party name.
    o.openingStockParty = false;
    QCOMPARE(StockLedger::readLines(fx.files.work, StockLedger::buildTree(s, o, fx.files))[5].partyName,
             QString());
}

void TstStockTree::ledgerScreen()
{
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    StockLedger::TreeOptions o;
    o.period = StockFixture::may();
    // The order of the ids does not matter: the screen goes by group, so Steel Rod (1) comes
    // before Copper Wire (2).
    o.products = {2, 1};
    const QList<StockScreen::Item> items = StockScreen::ledgerItems(
        StockLedger::readLinesByGroup(fx.files.work, StockLedger::buildTree(s, o, fx.files)));
    // The last column runs on from the opening: 40 + 20 - 30 + 2 - 5 = 27. Totals leave the
    // opening out: receipts are 20 + 2 = 22 and issues 30 + 5 = 35. Copper Wire has no opening
    // row, starts from nothing and goes to -4. An empty row parts two sub groups, but none stands
    // before the main group's total, where issues are 35 + 4 = 39.
    QCOMPARE(stockTreeItems(items), (QStringList{
                                        " | | |METALS| | | | | ",
                                        " | | |FERROUS| | | | | ",
                                        " | | |STEEL ROD| | | | | ",
                                        "01/05/2023||OPST|Opening Stock|40.00|40.00| | |40.00",
                                        "03/05/2023|P/ 11|PURC|Mehta Steel|20.00|42.00| | |60.00",
                                        "10/05/2023|S/ 5|SALE|Kumar Stores| | |30.00|55.00|30.00",
                                        "10/05/2023|EX/ 1|EXSTK|Excess of Stock|2.00| | | |32.00",
                                        "20/05/2023|SH/ 1|SHSTK|Shortage of Stock| | |5.00| |27.00",
                                        "25/05/2023|OS/ 1|OPSTK|Opening Stock| | | | | ",
                                        " | | |Product Total|22.00| |35.00| | ",
                                        " | | |Sub Group Total|22.00| |35.00| | ",
                                        " | | | | | | | | ",
                                        " | | |NON FERROUS| | | | | ",
                                        " | | |COPPER WIRE| | | | | ",
                                        "10/05/2023|S/ 5|SALE|Kumar Stores| | |4.00|100.00|-4.00",
                                        " | | |Product Total|0.00| |4.00| | ",
                                        " | | |Sub Group Total|0.00| |4.00| | ",
                                        " | | |Main Group Total|22.00| |39.00| | ",
                                    }));
    QCOMPARE(items[0].tone, StockScreen::Tone::Plain);
    QVERIFY(items[0].bold);
    QCOMPARE(items[1].tone, StockScreen::Tone::Magenta);
    QCOMPARE(items[2].tone, StockScreen::Tone::Blue);
    QVERIFY(!items[2].bold);
    // No lines give an empty screen, without headings or zero totals.
    QCOMPARE(StockScreen::ledgerItems({}).size(), 0);
    QCOMPARE(StockScreen::ledgerHeading(QDate(2023, 5, 1), QDate(2023, 5, 31)),
             QString(" Stock Ledger  From : 01/05/2023 To : 31/05/2023  "));
}

void TstStockTree::screenPastSixteenBits()
{
    QList<StockLedger::Line> lines;
    // 40000 is past 32767, the largest signed 16-bit number. All lines share one product and its
    // groups, so there is a single set of three headings and three totals around them.
    for (int i = 0; i < 40000; ++i) {
        StockLedger::Line l;
        l.prdId = 1;
        l.prdName = "STEEL ROD";
        l.prdSubGrp = "FERROUS";
        l.prdMnGrp = "METALS";
        l.docDate = QDate(2023, 5, 1);
        l.docType = "PURC";
        l.rctQty = 1.0;
        l.isuQty = 0.0;
        l.clStk = double(i + 1);
        lines << l;
    }
    const QList<StockScreen::Item> items = StockScreen::ledgerItems(lines);
    QCOMPARE(items.size(), 3 + 40000 + 3);
    // The last line stands at 3 + 39999 = 40002, after the headings, and shows the running stock.
    // The main group's total in the last row sums 40000 receipts of 1.
    QCOMPARE(items[40002].texts[8], QString("40000.00"));
    QCOMPARE(items.last().texts[4], QString("40000.00"));
    // The same rows must also pass through the list window whole, down to the last at index 40005.
    LVWStockList screen("LVWStkLdg", "Ledger", "", StockScreen::ledgerColumns(), items);
    auto* list = screen.findChild<QTreeWidget*>("lvwList");
    QCOMPARE(list->topLevelItemCount(), 40006);
    QCOMPARE(list->topLevelItem(40005)->text(3), QString("Main Group Total"));
}

ZENTAVO_TEST_MAIN(TstStockTree)
#include "tst_stocktree.moc"
