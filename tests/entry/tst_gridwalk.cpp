// Where Enter sends the cursor in an item grid: the next column shown and open for typing, the next
// line after the line's last, the column an entry jumps to, and when Enter leaves the grid. The
// grid: 0 serial, 1 code, 2 name, 3 read-only, 4 hidden, 5 quantity, 6 rate, 7 amount, 8 remarks
// (past the walk's last column in some rows), 9 the hidden product key.
#include "GridLayout.h"
#include "GridRows.h"
#include "GridWalk.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Builds the column layout on which the cursor rules are checked without any widget. The walk rows
// start from a cell and compare where Entry::nextCell or Entry::cellAfterEntry lands, the second
// one following the jumps set up in the test. The endsEntry rows use real grid rows instead,
// because that answer depends on a line's product key as well as on the column.
QList<Documents::GridColumn> gridWalkColumns()
{
    namespace L = Documents::GridLayout;
    QList<Documents::GridColumn> c;
    c << L::column(0, QStringLiteral("Sr."), L::Entry::ReadOnly, false);
    c << L::column(1, QStringLiteral("Code"), L::Entry::Text, false);
    c << L::column(2, QStringLiteral("Name"), L::Entry::List, false, "cmbPrd");
    c << L::column(3, QStringLiteral("Stock"), L::Entry::ReadOnly, true);
    c << L::column(4, QStringLiteral("Packs"), L::Entry::Number, true);
    c << L::column(5, QStringLiteral("Qty"), L::Entry::Number, true);
    c << L::column(6, QStringLiteral("Rate"), L::Entry::Number, true);
    c << L::column(7, QStringLiteral("Amount"), L::Entry::Number, true);
    c << L::column(8, QStringLiteral("Remarks"), L::Entry::Text, false);
    c << L::column(9, QStringLiteral("Key"), L::Entry::ReadOnly, false);
    L::hideIf(c, true, {4, 9});
    return c;
}

} // namespace

class TstGridWalk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void walk_data();
    void walk();
    void endsEntry_data();
    void endsEntry();
};

void TstGridWalk::walk_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // A value of -1 sets no early end, so the walk runs to the last column that can be entered.
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<bool>("entry"); // an entry taken (its jump counts) or a cell passed
    QTest::addColumn<bool>("staysOnLine");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    // Three rows: two lines and the blank last row.
    QTest::newRow("code to name") << 0 << 1 << -1 << false << false << 0 << 2;
    // From column 2 the walk skips 3 (read-only) and 4 (hidden) and lands on 5.
    QTest::newRow("read-only and hidden columns are passed over") << 0 << 2 << -1 << false << false << 0 << 5;
    QTest::newRow("last column shown: the next line's code") << 0 << 8 << -1 << false << false << 1 << 1;
    // Column 8 is open for typing, but with the walk ending at 7 it is never reached: (1, 7) goes
    // to (2, 1).
    QTest::newRow("the walk's last column ends the line") << 1 << 7 << 7 << false << false << 2 << 1;
    // Row 2 is the last of three, so there is no row 3 to move to and only the column goes back to
    // 1.
    QTest::newRow("the blank last row keeps the cursor") << 2 << 8 << -1 << false << false << 2 << 1;
    // The jump 5 to 7 skips the rate in column 6, which the next row reaches from the same cell
    // because passing a cell ignores jumps.
    QTest::newRow("quantity taken jumps to the amount") << 0 << 5 << -1 << true << false << 0 << 7;
    QTest::newRow("quantity passed only moves one cell") << 0 << 5 << -1 << false << false << 0 << 6;
    QTest::newRow("rate taken goes back to the line's code") << 1 << 6 << -1 << true << false << 1 << 1;
    // The jump from 3 names column 4, which is hidden, so the cursor goes on to 5. A jump target
    // is a starting point for the search, not a guaranteed landing.
    QTest::newRow("a jump to a hidden column goes on to the next shown")
        << 0 << 3 << -1 << true << false << 0 << 5;
    QTest::newRow("name taken jumps to the next line's code") << 0 << 2 << -1 << true << false << 1 << 1;
    QTest::newRow("name taken on the blank last row keeps its row")
        << 2 << 2 << -1 << true << false << 2 << 1;
    // Without staysOnLine this cell would lead to (2, 1); with it the row is kept and only the
    // column returns to the first.
    QTest::newRow("a line kept on its own: last column back to its code")
        << 1 << 8 << -1 << false << true << 1 << 1;
    QTest::newRow("a line kept on its own: the walk's last column too")
        << 0 << 7 << 7 << false << true << 0 << 1;
    // The kNextLine jump is an explicit order to change rows, so it outranks staysOnLine.
    QTest::newRow("a line kept on its own: a jump to the next line still leaves it")
        << 0 << 2 << -1 << true << true << 1 << 1;
}

void TstGridWalk::walk()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, lastColumn);
    QFETCH(bool, entry);
    QFETCH(bool, staysOnLine);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    Entry::GridWalk walk;
    walk.firstColumn = 1;
    walk.lastColumn = lastColumn;
    walk.staysOnLine = staysOnLine;
    // Each pair is a column and its target: an entry in 5 goes to 7, one in 6 goes back to 1.
    // Columns without a pair, such as 8, have no jump.
    walk.jumps = {{5, 7}, {6, 1}, {3, 4}, {2, Entry::GridWalk::kNextLine}};
    const QList<Documents::GridColumn> columns = gridWalkColumns();
    // The final 3 is the row count, which makes row 2 the blank last one.
    const Entry::GridCell to = entry ? Entry::cellAfterEntry(columns, walk, {row, col}, 3)
                                     : Entry::nextCell(columns, walk, {row, col}, 3);
    QCOMPARE(to.row, toRow);
    QCOMPARE(to.col, toCol);
}

void TstGridWalk::endsEntry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("ends");
    QTest::newRow("name of the blank row") << 1 << 2 << true;
    QTest::newRow("name of a line with its product") << 0 << 2 << false;
    // An empty key is not enough to end the entry; the cursor must also be in the end column, 2.
    QTest::newRow("code of the blank row") << 1 << 1 << false;
}

void TstGridWalk::endsEntry()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, ends);
    Documents::GridRows rows(gridWalkColumns());
    // Ten cells, one for each of columns 0 to 9. The "7" falls in column 9, the key column, so row
    // 0 counts as having its product, while row 1 is the blank row after it.
    rows.appendLine({QString(), QStringLiteral("R1"), QStringLiteral("Rice"), QString(), QString(), QString(),
                     QString(), QString(), QString(), QStringLiteral("7")});
    Entry::GridWalk walk;
    walk.endColumn = 2;
    walk.keyColumn = 9;
    QCOMPARE(Entry::endsEntry(walk, rows, {row, col}), ends);
    // With no end column set, even the blank row's name cell, which ended the entry a moment
    // before, no longer does.
    walk.endColumn = -1;
    QVERIFY(!Entry::endsEntry(walk, rows, {row, col}));
}

ZENTAVO_TEST_GUILESS_MAIN(TstGridWalk)
#include "tst_gridwalk.moc"
