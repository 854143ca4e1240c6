// The one grid delegate over a real view of GridRows: the editor of each kind, Enter refused by a
// column's range with the editor kept open, the window told of an edit only after the editor has
// closed, so that it may rebuild its rows at once, keys typed meanwhile kept for the cell the window
// moves to, and the current cell of an entry grid.
#include "GridDelegate.h"
#include "GridRows.h"
#include "MsgRecorder.h"
#include "TestMain.h"
#include "TypeAhead.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Documents;

namespace {

enum : int { kDlgSr = 0, kDlgName, kDlgBillNo, kDlgShare, kDlgKind, kDlgKey };

QList<GridColumn> delegateColumns()
{
    QList<GridColumn> columns(6);
    columns[kDlgSr].rule = CellRule::Serial;
    columns[kDlgName].editable = true;
    columns[kDlgName].editor = EditorKind::Text;
    columns[kDlgBillNo].editable = true;
    columns[kDlgBillNo].editor = EditorKind::Number;
    columns[kDlgBillNo].rule = CellRule::Whole;
    columns[kDlgBillNo].keepOnLeave = false;
    columns[kDlgShare].editable = true;
    columns[kDlgShare].editor = EditorKind::Amount;
    columns[kDlgShare].rule = CellRule::Fixed;
    columns[kDlgShare].maximum = 100;
    columns[kDlgShare].keepOnLeave = false;
    columns[kDlgKind].editable = true;
    columns[kDlgKind].editor = EditorKind::List;
    columns[kDlgKind].width = 30;
    columns[kDlgKind].entries = [] {
        return QStringList{QStringLiteral("Bill"), QStringLiteral("Delivery Challan (Variant)")};
    };
    columns[kDlgKey].width = 0;
    return columns;
}

struct DelegateGrid
{
    GridRows rows{delegateColumns()};
    QTableView view;
    GridDelegate* delegate = nullptr;
    DelegateGrid()
    {
        view.setModel(&rows);
        delegate = bindGrid(&view, rows.columns());
        view.resize(600, 200);
        view.show();
    }
    QWidget* open(int row, int col, char first)
    {
        // What the last Enter handed the window has run: keys typed before that wait for it.
        QCoreApplication::processEvents();
        view.setFocus();
        view.setCurrentIndex(rows.index(row, col));
        QTest::keyClick(&view, first);
        return QApplication::focusWidget();
    }
};

// A grid of columns wider together than the view, so that it scrolls sideways.
struct WideGrid
{
    GridRows rows{delegateColumns()};
    QTableView view;
    explicit WideGrid(int width)
    {
        view.setModel(&rows);
        bindGrid(&view, rows.columns());
        for (int col = 0; col < kDlgKey; ++col)
            view.setColumnWidth(col, 150);
        view.resize(width, 200);
    }
};

} // namespace

class TstGridDelegate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editorsFollowTheirColumns();
    void rangeRefusedOnEnterKeepsTheEditor();
    void windowHearsAfterTheEditorClosed();
    void blankAndEraseLeftEditTheCellsText();
    void boxOfTheCheckKeepsTheEditor();
    void currentCellIsInSight();
    void emptiedGridStartsAtItsFirstColumns();
    void windowAroundTheGridShowsEveryColumn();
    void entryGridShowsTheCurrentCell();
    void gridEnteredFromTheKeysStartsOnAnEntryCell_data();
    void gridEnteredFromTheKeysStartsOnAnEntryCell();
    void keysTypedAfterEnterGoWhereTheCursorMoves_data();
    void keysTypedAfterEnterGoWhereTheCursorMoves();
};

void TstGridDelegate::editorsFollowTheirColumns()
{
    DelegateGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.view));
    QVERIFY(grid.view.isColumnHidden(kDlgKey));
    // A number column takes digits only, and keeps the number as typed.
    auto* box = qobject_cast<QLineEdit*>(grid.open(0, kDlgBillNo, '1'));
    QVERIFY(box);
    QTest::keyClicks(box, "01.5-x");
    QCOMPARE(box->text(), QString("1015"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid.rows.text(0, kDlgBillNo), QString("1015"));
    QCOMPARE(grid.rows.lineCount(), 1);
    // Leaving a number box other than by Enter drops the edit.
    box = qobject_cast<QLineEdit*>(grid.open(0, kDlgBillNo, '7'));
    QVERIFY(box);
    grid.view.setCurrentIndex(grid.rows.index(0, kDlgName));
    QCOMPARE(grid.rows.text(0, kDlgBillNo), QString("1015"));
    // A text cell drops the single quote.
    box = qobject_cast<QLineEdit*>(grid.open(0, kDlgName, 'R'));
    QTest::keyClicks(box, "am's");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid.rows.text(0, kDlgName), QString("Rams"));
    // A list is as wide as its longest entry, over a narrow column.
    auto* combo = qobject_cast<QComboBox*>(grid.open(0, kDlgKind, 'B'));
    QVERIFY(combo);
    const int longest = combo->fontMetrics().horizontalAdvance(QStringLiteral("Delivery Challan (Variant)"));
    QVERIFY(combo->width() > longest);
    QVERIFY(combo->view()->minimumWidth() > longest);
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(grid.rows.text(0, kDlgKind), QString("Bill"));
}

void TstGridDelegate::rangeRefusedOnEnterKeepsTheEditor()
{
    DelegateGrid grid;
    MsgRecorder msgs;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.view));
    auto* box = qobject_cast<QLineEdit*>(grid.open(0, kDlgShare, '1'));
    QVERIFY(box);
    QTest::keyClicks(box, "50");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(msgs.last().text, QString("The value must lie between 0 and 100."));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(grid.rows.lineCount(), 0);
    box->setText("62.5");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid.rows.text(0, kDlgShare), QString("62.50"));
    // The window's own check speaks the same way.
    grid.delegate->setCheck([](int, int col, const QString& typed) {
        return col == kDlgShare && typed == QLatin1String("13")
                   ? Refusal::info("Not 13.", "Validation message")
                   : Refusal::none();
    });
    box = qobject_cast<QLineEdit*>(grid.open(0, kDlgShare, '1'));
    QTest::keyClick(box, '3');
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(msgs.last().text, QString("Not 13."));
    QCOMPARE(msgs.last().title, QString("Validation message"));
    QCOMPARE(grid.rows.text(0, kDlgShare), QString("62.50"));
}

void TstGridDelegate::windowHearsAfterTheEditorClosed()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("commitData|editor")));
    DelegateGrid grid;
    MsgRecorder msgs;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.view));
    QStringList heard;
    QObject::connect(grid.delegate, &GridDelegate::committed, &grid.view, [&](int row, int col) {
        heard << QStringLiteral("committed %1,%2").arg(row).arg(col);
        // What a window does with an edit: it asks, then rebuilds its rows.
        QVERIFY(!grid.view.indexWidget(grid.rows.index(row, col)));
        Msg::askYesNo(QStringLiteral("Add it?"), QString());
        grid.rows.clearLines();
    });
    QObject::connect(grid.delegate, &GridDelegate::entered, &grid.view,
                     [&](int row, int col) { heard << QStringLiteral("entered %1,%2").arg(row).arg(col); });
    auto* box = qobject_cast<QLineEdit*>(grid.open(0, kDlgName, 'X'));
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(heard.isEmpty()); // nothing while the view is still closing the editor
    QTRY_COMPARE(heard, QStringList({"committed 0,1", "entered 0,1"}));
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(grid.rows.rowCount(), 1);
    // The grid goes on taking entries.
    box = qobject_cast<QLineEdit*>(grid.open(0, kDlgName, 'Y'));
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(heard.size(), 4);
}

void TstGridDelegate::blankAndEraseLeftEditTheCellsText()
{
    DelegateGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.view));
    grid.rows.enter(0, kDlgName, "Ravi");
    grid.view.setFocus();
    grid.view.setCurrentIndex(grid.rows.index(0, kDlgName));
    // Erase-left opens the editor on the text less its last character.
    QTest::keyClick(&grid.view, Qt::Key_Backspace);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), QString("Rav"));
    QTest::keyClick(box, 'i');
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid.rows.text(0, kDlgName), QString("Ravi"));
    QCoreApplication::processEvents();
    // A blank opens it on the whole text, selected, so that typing replaces it.
    QTest::keyClick(&grid.view, Qt::Key_Space);
    box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QCOMPARE(box->selectedText(), QString("Ravi"));
    QTest::keyClicks(box, "Sita");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid.rows.text(0, kDlgName), QString("Sita"));
    QCoreApplication::processEvents();
    // On an empty cell erase-left does nothing; a quote never opens an editor.
    grid.view.setCurrentIndex(grid.rows.index(1, kDlgName));
    QTest::keyClick(&grid.view, Qt::Key_Backspace);
    QTest::keyClick(&grid.view, '\'');
    QCOMPARE(QApplication::focusWidget(), &grid.view);
    QCOMPARE(grid.rows.lineCount(), 1);
}

// A check that shows a box (a question, a refusal) takes the focus from the editor while the box is
// open; the editor stays alive over its cell and Enter then takes the entry.
void TstGridDelegate::boxOfTheCheckKeepsTheEditor()
{
    DelegateGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.view));
    QPointer<QWidget> editor;
    int asked = 0;
    grid.delegate->setCheck([&](int, int, const QString&) {
        // What a box of the check does: another window takes the focus, and a loop of its own runs
        // (deleting whatever was put off for deletion) until it is answered.
        ++asked;
        QWidget box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.activateWindow();
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        box.close();
        return asked == 1 ? Refusal::silent() : Refusal::none();
    });
    editor = grid.open(0, kDlgShare, '4');
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // Refused without a word: the editor is still open with what was typed.
    QVERIFY(editor);
    QCOMPARE(qobject_cast<QLineEdit*>(editor.data())->text(), QStringLiteral("4"));
    QCOMPARE(grid.rows.lineCount(), 0);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(asked, 2);
    QCOMPARE(grid.rows.text(0, kDlgShare), QStringLiteral("4.00"));
}

// An entry grid shows the cell under the cursor light cyan while it has the focus, every other
// cell white (no selection colour); without the focus the current cell is white too.
void TstGridDelegate::entryGridShowsTheCurrentCell()
{
    DelegateGrid grid;
    grid.delegate->setEntryKeys(true);
    grid.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&grid.view));
    grid.view.setFocus();
    grid.view.setCurrentIndex(grid.rows.index(0, kDlgName));
    const auto colourAt = [&grid](int col) {
        const QRect cell = grid.view.visualRect(grid.rows.index(0, col));
        return grid.view.viewport()->grab().toImage().pixelColor(cell.center());
    };
    QTRY_COMPARE(colourAt(kDlgName), QColor(192, 255, 255));
    QCOMPARE(colourAt(kDlgShare), QColor(Qt::white));
    grid.view.setCurrentIndex(grid.rows.index(0, kDlgShare));
    QCOMPARE(colourAt(kDlgName), QColor(Qt::white));
    QCOMPARE(colourAt(kDlgShare), QColor(192, 255, 255));
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.setFocus();
    QTRY_VERIFY(!grid.view.hasFocus());
    QCOMPARE(colourAt(kDlgShare), QColor(Qt::white));
}

// A grid entered from the keyboard starts on a cell that takes typing, so the first key typed is
// kept: the first shown entry column of the current line, or of line 1 without a current cell. A
// cell that takes typing is kept, and a click picks its own cell.
void TstGridDelegate::gridEnteredFromTheKeysStartsOnAnEntryCell_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("row"); // the current cell before the focus; -1 none
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("nameHidden"); // the window hides the first entry column
    QTest::addColumn<QString>("starts");  // "row,col" of the current cell after the focus
    QTest::newRow("Tab, no current cell") << int(Qt::TabFocusReason) << -1 << -1 << false << QString("0,1");
    QTest::newRow("Backtab, no current cell")
        << int(Qt::BacktabFocusReason) << -1 << -1 << false << QString("0,1");
    QTest::newRow("set by the window, no current cell")
        << int(Qt::OtherFocusReason) << -1 << -1 << false << QString("0,1");
    QTest::newRow("Tab, on the serial of line 2")
        << int(Qt::TabFocusReason) << 1 << int(kDlgSr) << false << QString("1,1");
    QTest::newRow("Tab, on an entry cell")
        << int(Qt::TabFocusReason) << 1 << int(kDlgShare) << false << QString("1,3");
    QTest::newRow("Tab, first entry column hidden")
        << int(Qt::TabFocusReason) << -1 << -1 << true << QString("0,2");
    QTest::newRow("click, on the serial")
        << int(Qt::MouseFocusReason) << 0 << int(kDlgSr) << false << QString("0,0");
}

void TstGridDelegate::gridEnteredFromTheKeysStartsOnAnEntryCell()
{
    QFETCH(int, reason);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, nameHidden);
    QFETCH(QString, starts);
    GridRows rows{delegateColumns()};
    rows.enter(0, kDlgName, QStringLiteral("Asha"));
    QCOMPARE(rows.rowCount(), 2);
    QTableView view;
    view.setModel(&rows);
    bindGrid(&view, rows.columns());
    view.setColumnHidden(kDlgName, nameHidden);
    if (row >= 0)
        view.setCurrentIndex(rows.index(row, col));
    QCOMPARE(view.currentIndex().isValid(), row >= 0);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::FocusReason(reason));
    QCoreApplication::sendEvent(&view, &focusIn);
    const QModelIndex at = view.currentIndex();
    QCOMPARE(QString::number(at.row()) + "," + QString::number(at.column()), starts);
}

// A current cell chosen while the grid was hidden, or left outside a grid made narrower, is
// scrolled into sight once the grid shows, gets a new size or takes the focus.
void TstGridDelegate::currentCellIsInSight()
{
    WideGrid grid(600);
    QTableView& view = grid.view;
    view.setCurrentIndex(grid.rows.index(0, kDlgKind));
    const auto inSight = [&] {
        return view.viewport()->rect().contains(view.visualRect(view.currentIndex()));
    };
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(inSight());
    view.horizontalScrollBar()->setValue(0);
    QVERIFY(!inSight());
    view.resize(500, 200);
    QTRY_VERIFY(inSight());
}

// The next document starts at the first columns, wherever the last one's typing had scrolled to.
void TstGridDelegate::emptiedGridStartsAtItsFirstColumns()
{
    WideGrid grid(400);
    QTableView& view = grid.view;
    GridRows& rows = grid.rows;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    rows.enter(0, kDlgName, QStringLiteral("Anand"));
    QTRY_VERIFY(view.horizontalScrollBar()->maximum() > 0);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    QVERIFY(view.horizontalScrollBar()->value() > 0);
    rows.clearLines();
    QCOMPARE(view.horizontalScrollBar()->value(), 0);
}

// A grid asking for its columns' width widens the window laid out around it: no sideways scrolling
// where the window was made narrower than its columns; a hidden column asks for nothing.
void TstGridDelegate::windowAroundTheGridShowsEveryColumn()
{
    GridRows rows{delegateColumns()};
    QWidget window;
    auto* view = new QTableView(&window);
    view->setModel(&rows);
    bindGrid(view, rows.columns());
    for (int col = 0; col < kDlgKey; ++col)
        view->setColumnWidth(col, 110);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    window.resize(300, 200);
    askWidthOfColumns(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(view->horizontalScrollBar()->maximum(), 0);
    QVERIFY(view->isColumnHidden(kDlgKey));
    QVERIFY(window.width() >= 5 * 110);
}

// The window moves the cursor on only once it hears of the entry, after the editor has closed;
// keys typed before that, each to the control with the focus at once, land in the cell moved to.
void TstGridDelegate::keysTypedAfterEnterGoWhereTheCursorMoves_data()
{
    QTest::addColumn<QString>("ahead");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("billNo");
    QTest::addColumn<QString>("editing");
    QTest::newRow("digits open the next cell's editor") << "42"
                                                        << "Ravi"
                                                        << ""
                                                        << "42";
    QTest::newRow("digits and Enter take the next cell") << "42\r"
                                                         << "Ravi"
                                                         << "42"
                                                         << "";
    QTest::newRow("nothing typed ahead") << ""
                                         << "Ravi"
                                         << ""
                                         << "";
}

void TstGridDelegate::keysTypedAfterEnterGoWhereTheCursorMoves()
{
    QFETCH(QString, ahead);
    QFETCH(QString, name);
    QFETCH(QString, billNo);
    QFETCH(QString, editing);
    DelegateGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.view));
    QObject::connect(grid.delegate, &GridDelegate::entered, &grid.view, [&](int row, int col) {
        if (col == kDlgName)
            grid.view.setCurrentIndex(grid.rows.index(row, kDlgBillNo));
    });
    auto* box = qobject_cast<QLineEdit*>(grid.open(0, kDlgName, 'R'));
    QVERIFY(box);
    QTest::keyClicks(box, "avi");
    QTest::keyClick(box, Qt::Key_Return);
    for (const QChar c : ahead) {
        QWidget* to = QApplication::focusWidget();
        if (c == QLatin1Char('\r'))
            QTest::keyClick(to, Qt::Key_Return);
        else
            QTest::keyClicks(to, QString(c));
    }
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(TypeAhead::heldKeys(&grid.view), 0);
    QCOMPARE(grid.rows.text(0, kDlgName), name);
    QCOMPARE(grid.rows.text(0, kDlgBillNo), billNo);
    auto* open = qobject_cast<QLineEdit*>(grid.view.indexWidget(grid.rows.index(0, kDlgBillNo)));
    QCOMPARE(open ? open->text() : QString(), editing);
    QVERIFY(!grid.view.indexWidget(grid.rows.index(0, kDlgName)));
}

ZENTAVO_TEST_MAIN(TstGridDelegate)
#include "tst_griddelegate.moc"
