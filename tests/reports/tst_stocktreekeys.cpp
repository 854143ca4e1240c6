// The product trees of the stock report windows from the keyboard: Enter and Tab walk through the
// tree and "Select All", Space ticks the node under the cursor by the window's tick rule, the
// arrows move and open nodes; and a stock position run from the keys alone.
#include "Globals.h"
#include "LVWStockList.h"
#include "MsgRecorder.h"
#include "RptPrdWsePrft.h"
#include "RptStkLdgTreeSel.h"
#include "RptStkPosTree.h"
#include "StockFixture.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "rptBnkStkSt.h"
#include "rptStkMntDtPrd.h"
#include "rptStkMntTree.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

QWidget* stockTreeKeysWindow(const QString& name)
{
    if (name == QLatin1String("RptStkPosTree"))
        return new RptStkPosTree;
    if (name == QLatin1String("RptStkLdgrTree"))
        return new RptStkLdgrTree;
    if (name == QLatin1String("RptStkLdgrTreePrd"))
        return new RptStkLdgrTreePrd;
    if (name == QLatin1String("RptStkLdgTreeSel"))
        return new RptStkLdgTreeSel;
    if (name == QLatin1String("rptStkMntTree"))
        return new rptStkMntTree;
    if (name == QLatin1String("rptStkMntTreeSel"))
        return new rptStkMntTreeSel;
    if (name == QLatin1String("RptPrdWsePrft"))
        return new RptPrdWsePrft;
    if (name == QLatin1String("rptBnkStkSt"))
        return new rptBnkStkSt;
    return new rptStkMntDtPrd;
}

// The window shown and active; nullptr when it does not become active.
QWidget* stockTreeKeysShown(const QString& name)
{
    QWidget* form = stockTreeKeysWindow(name);
    form->show();
    form->activateWindow();
    if (QTest::qWaitForWindowActive(form))
        return form;
    delete form;
    return nullptr;
}

// The first column of every ticked row, in tree order.
QStringList stockTreeKeysTicked(QTreeWidget* tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            out << (*it)->text(0);
    return out;
}

int stockTreeKeysRows(QTreeWidget* tree)
{
    int rows = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++rows;
    return rows;
}

QString stockTreeKeysFocus()
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("(none)");
}

// The controls the focus reaches from `from`, one press of `key` each, back to back.
QStringList stockTreeKeysWalk(QWidget* form, const QString& from, Qt::Key key, int presses)
{
    form->findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
    QStringList reached{stockTreeKeysFocus()};
    for (int i = 0; i < presses; ++i) {
        TypedKeys::press(key);
        reached << stockTreeKeysFocus();
    }
    return reached;
}

// The rows of a list screen, their columns joined.
QStringList stockTreeKeysScreen(const QWidget* screen)
{
    QStringList out;
    auto* list = screen->findChild<QTreeWidget*>(QStringLiteral("lvwList"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

} // namespace

class TstStockTreeKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void positionFromTheKeyboard_data();
    void positionFromTheKeyboard();
    void treeInTheWalk_data();
    void treeInTheWalk();
    void firstVisitShowsFirstRow_data();
    void firstVisitShowsFirstRow();
};

// The report run from the window's opening to its screen with nothing but keys: from "Show All
// Selected" Enter goes to Product Source, then to the tree (on Hardware), where the arrows move and
// open nodes and Space ticks; Enter then passes "Select All", the date (the year's last day) and
// Screen to Ok, and presses it.
void TstStockTreeKeys::positionFromTheKeyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("screen");
    QTest::newRow("two sub groups, one product each")
        << "\r\r{Right}{Down} {Down}{Right}{Down}{Down} \r\r\r\r\r" << QStringList{"Fasteners", "Non Ferrous"}
        << QStringList{
               "HARDWARE| | | | | | | | | ",
               "  FASTENERS| | | | | | | | | ",
               "    BOLT|BT4||Kg|500.00|10.00| |200.00|300.00|4",
               "  Sub group Total| | | |500.00| |0.00| |300.00| ",
               "Main group Total| | | |500.00| |0.00| |300.00| ",
               " | | | | | | | | | ",
               "METALS| | | | | | | | | ",
               "  NON FERROUS| | | | | | | | | ",
               "    COPPER WIRE|CW2||Mtr|-4.00| |4.00| | |2",
               "  Sub group Total| | | |-4.00| |4.00| |0.00| ",
               "Main group Total| | | |-4.00| |4.00| |0.00| ",
               "Grand Total| | | |496.00| |4.00| |300.00| ",
           };
    // A main group ticked and then cleared by Space: its sub groups cleared with it, no rows.
    QTest::newRow("nothing ticked") << "\r\r  \r\r\r\r\r" << QStringList{}
                                    << QStringList{"Grand Total| | | |0.00| |0.00| |0.00| "};
}

void TstStockTreeKeys::positionFromTheKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, screen);
    TestDb t;
    StockFixture fx(t);
    MsgRecorder boxes;
    QPointer<RptStkPosTree> form = new RptStkPosTree;
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(stockTreeKeysFocus(), QString("optStk2"));
    TypedKeys::typeThroughQuestions(keys);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(stockTreeKeysTicked(form->productTree()->tree()), ticked);
    QPointer<QWidget> shown = form->lastScreen();
    QVERIFY(shown);
    QCOMPARE(stockTreeKeysScreen(shown), screen);
    delete shown;
    delete form;
}

void TstStockTreeKeys::treeInTheWalk_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opensOn");
    // From the control before the tree to the one after "Select All" (or to a button, where Enter
    // would press it).
    QTest::addColumn<QStringList>("walk");
    // Ticked by Space on the first node, Down, Right (opens the node), Down and Space again.
    QTest::addColumn<QStringList>("ticked");
    const QStringList twoLevels{"Hardware", "Fasteners", "Ferrous"};
    const QStringList threeLevels{"Hardware", "Fasteners", "Bolt", "Ferrous", "Iron Sheet", "Steel Rod"};
    const QStringList ledger{"TvwPrd", "chSel", "dtpStartDate"};
    const QStringList movement{"optScreen", "TvwPrd", "chSel", "cmdOk"};
    QTest::newRow("position") << "RptStkPosTree"
                              << "optStk2" << QStringList{"cmbSource", "TvwPrd", "chSel", "dtpDate"}
                              << twoLevels;
    QTest::newRow("ledger, sub groups") << "RptStkLdgrTree"
                                        << "TvwPrd" << ledger << twoLevels;
    QTest::newRow("ledger, products") << "RptStkLdgrTreePrd"
                                      << "TvwPrd" << ledger << threeLevels;
    QTest::newRow("ledger, advanced") << "RptStkLdgTreeSel"
                                      << "TvwPrd" << QStringList{"TvwPrd", "chSel", "CmdAdv"} << threeLevels;
    QTest::newRow("movement") << "rptStkMntTree"
                              << "dtpStartDate" << movement << twoLevels;
    QTest::newRow("movement, advanced")
        << "rptStkMntTreeSel"
        << "dtpStartDate" << QStringList{"optScreen", "TvwPrd", "chSel", "CmdAdv"} << twoLevels;
    QTest::newRow("profit") << "RptPrdWsePrft"
                            << "dtpStartDate" << movement << twoLevels;
    QTest::newRow("bank statement") << "rptBnkStkSt"
                                    << "dtpStartDate" << movement << twoLevels;
    // A flat list of products by name: Bolt, Copper Wire, Iron Sheet, ...; Right opens nothing.
    QTest::newRow("date-wise list") << "rptStkMntDtPrd"
                                    << "lvwProducts"
                                    << QStringList{"lvwProducts", "chkSelAll", "dtpStartDate"}
                                    << QStringList{"BT4", "IS3"};
}

void TstStockTreeKeys::treeInTheWalk()
{
    QFETCH(QString, window);
    QFETCH(QString, opensOn);
    QFETCH(QStringList, walk);
    QFETCH(QStringList, ticked);
    TestDb t;
    StockFixture fx(t);
    g().cnSet = t.make("X1.sdb", db::FileKind::Settings);
    MsgRecorder boxes;
    QPointer<QWidget> form = stockTreeKeysShown(window);
    QVERIFY(form);
    QCOMPARE(form->objectName(), window);
    QCOMPARE(stockTreeKeysFocus(), opensOn);
    const int presses = int(walk.size()) - 1;
    QCOMPARE(stockTreeKeysWalk(form, walk.first(), Qt::Key_Tab, presses), walk);
    QCOMPARE(stockTreeKeysWalk(form, walk.first(), Qt::Key_Return, presses), walk);

    // In the tree, the row under the cursor shows selected while the tree has the focus.
    QTreeWidget* tree = nullptr;
    for (const QString& name : walk)
        if (!tree)
            tree = form->findChild<QTreeWidget*>(name);
    QVERIFY(tree);
    stockTreeKeysWalk(form, walk.first(), Qt::Key_Tab, int(walk.indexOf(tree->objectName())));
    QCOMPARE(QApplication::focusWidget(), tree);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->topLevelItem(0)});
    TypedKeys::typeThroughQuestions(" {Down}{Right}{Down} ");
    QCOMPARE(stockTreeKeysTicked(tree), ticked);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->currentItem()});

    // "Select All" next: Space ticks every row, and again clears them all.
    TypedKeys::press(Qt::Key_Tab);
    QVERIFY(qobject_cast<QCheckBox*>(QApplication::focusWidget()));
    QVERIFY(tree->selectedItems().isEmpty());
    TypedKeys::typeThroughQuestions(" ");
    QCOMPARE(stockTreeKeysTicked(tree).size(), stockTreeKeysRows(tree));
    TypedKeys::typeThroughQuestions(" ");
    QCOMPARE(stockTreeKeysTicked(tree), QStringList{});
    QCOMPARE(boxes.count(), 0);
    delete form;
}

void TstStockTreeKeys::firstVisitShowsFirstRow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("tree");
    // The control whose Tab reaches the tree; "" when the window opens on the tree itself.
    QTest::addColumn<QString>("before");
    QTest::newRow("position") << "RptStkPosTree"
                              << "TvwPrd"
                              << "cmbSource";
    QTest::newRow("ledger, sub groups") << "RptStkLdgrTree"
                                        << "TvwPrd"
                                        << "";
    QTest::newRow("ledger, products") << "RptStkLdgrTreePrd"
                                      << "TvwPrd"
                                      << "";
    QTest::newRow("ledger, advanced") << "RptStkLdgTreeSel"
                                      << "TvwPrd"
                                      << "";
    QTest::newRow("movement") << "rptStkMntTree"
                              << "TvwPrd"
                              << "optScreen";
    QTest::newRow("movement, advanced") << "rptStkMntTreeSel"
                                        << "TvwPrd"
                                        << "optScreen";
    QTest::newRow("profit") << "RptPrdWsePrft"
                            << "TvwPrd"
                            << "optScreen";
    QTest::newRow("bank statement") << "rptBnkStkSt"
                                    << "TvwPrd"
                                    << "optScreen";
    QTest::newRow("date-wise list") << "rptStkMntDtPrd"
                                    << "lvwProducts"
                                    << "";
}

// The first time the focus comes to the tree (by Tab, or as the window opens on it) the cursor is
// on its first row, and that row shows selected: Space would tick it.
void TstStockTreeKeys::firstVisitShowsFirstRow()
{
    QFETCH(QString, window);
    QFETCH(QString, tree);
    QFETCH(QString, before);
    TestDb t;
    StockFixture fx(t);
    g().cnSet = t.make("X1.sdb", db::FileKind::Settings);
    MsgRecorder boxes;
    QPointer<QWidget> form = stockTreeKeysShown(window);
    QVERIFY(form);
    auto* view = form->findChild<QTreeWidget*>(tree);
    QVERIFY(view);
    if (!before.isEmpty()) {
        QVERIFY(QApplication::focusWidget() != view);
        QCOMPARE(view->currentItem(), nullptr);
        QCOMPARE(stockTreeKeysWalk(form, before, Qt::Key_Tab, 1), (QStringList{before, tree}));
    }
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(view->currentItem(), view->topLevelItem(0));
    QCOMPARE(view->selectedItems(), QList<QTreeWidgetItem*>{view->topLevelItem(0)});
    TypedKeys::typeThroughQuestions(" ");
    QCOMPARE(view->topLevelItem(0)->checkState(0), Qt::Checked);
    QCOMPARE(boxes.count(), 0);
    delete form;
}

ZENTAVO_TEST_MAIN(TstStockTreeKeys)
#include "tst_stocktreekeys.moc"
