// The keyboard walk of the order and challan family's item grid, as each form's profile lays it out
// on the one entry window: where Enter takes the cursor on each form and where an accepted value
// sends it. The cursor
// stops only on cells that take typing (a read-only stock or total is passed over).
#include "GridRows.h"
#include "GridWalk.h"
#include "OrderGrid.h"
#include "OrderProfileOf.h"
#include "TestMain.h"
#include "VariantGridRules.h"

#include <QTest>

using namespace Orders;

namespace {

// Serves as start, expected and actual position. The defaults let a case write Cell{0, 5} for a
// plain move, with leavesGrid left false.
struct Cell
{
    int row = 0;
    int column = 0;
    bool leavesGrid = false; // Enter leaves the grid for the next control
};

// One line with a product (row 0) and the blank entry row (row 1).
void orderWalkLine(Documents::GridRows& rows, const Variant& v)
{
    QStringList cells(v.columnCount);
    cells[v.at.productId] = QStringLiteral("11");
    rows.appendLine(cells);
}

} // namespace

// Lets QTest carry a Cell in its data table. It has to stand at global scope, after the complete
// type and before the first addColumn<Cell>.
Q_DECLARE_METATYPE(Cell)

class TstOrderGridWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<bool>("accepted"); // false: Enter without an editor
        QTest::addColumn<Cell>("from");
        QTest::addColumn<Cell>("to");
        // walk() reports the starting cell when Enter leaves the grid, so this value fits only
        // cases that start at row 1, column 2.
        const Cell leaves{1, 2, true};
        QTest::newRow("frmDC: product name of the entry row leaves the grid")
            << int(kChallan) << false << Cell{1, 2} << leaves;
        // Column 3 is the read-only stock and column 4 has width 0 without settings, so the next
        // stop is the quantity in column 5.
        QTest::newRow("frmDC: product name of a line passes the stock and the hidden extra quantity")
            << int(kChallan) << false << Cell{0, 2} << Cell{0, 5};
        // Column 14 is the last visible one. The next line starts at column 1 because the serial
        // number in column 0 takes no typing.
        QTest::newRow("frmDC: the total goes to the next line")
            << int(kChallan) << false << Cell{0, 14} << Cell{1, 1};
        // The unit in column 6 has a list editor and could take the cursor, so passing it is this
        // form's own jump and not the read-only rule.
        QTest::newRow("frmDC: an accepted quantity passes the unit")
            << int(kChallan) << true << Cell{0, 5} << Cell{0, 7};
        QTest::newRow("frmDC: an accepted amount goes to the next line")
            << int(kChallan) << true << Cell{0, 8} << Cell{1, 1};
        // Same cell as the case above but without an accepted value: Enter then only steps right.
        // The two paths must not be merged.
        QTest::newRow("frmDC: an amount passed goes on to the discount")
            << int(kChallan) << false << Cell{0, 8} << Cell{0, 9};
        QTest::newRow("frmDC171: product name of the entry row leaves the grid")
            << int(kChallan171) << false << Cell{1, 2} << leaves;
        QTest::newRow("frmDC171: the discount value, before the read-only total, goes to the next line")
            << int(kChallan171) << false << Cell{0, 7} << Cell{1, 1};
        QTest::newRow("frmQuatation: the tax value, before the read-only total, goes to the next line")
            << int(kQuotation) << false << Cell{0, 11} << Cell{1, 1};
        // Unlike on the challans, the blank row's product name does not end the entry here; the
        // cursor just steps over the read-only stock.
        QTest::newRow("frmGRN: product name of the entry row passes the stock")
            << int(kGoodsReceived) << false << Cell{1, 2} << Cell{1, 4};
        QTest::newRow("frmGRN: the amount, its last column, goes to the next line")
            << int(kGoodsReceived) << false << Cell{0, 7} << Cell{1, 1};
        // The accepted value stays on its line, while plain Enter on the same cell goes down, as
        // the case above shows.
        QTest::newRow("frmGRN: an accepted amount goes to the code of the same line")
            << int(kGoodsReceived) << true << Cell{0, 7} << Cell{0, 1};
        QTest::newRow("FrmSO: the discount value, before the total, goes to the code of the same line")
            << int(kSalesOrder) << false << Cell{0, 8} << Cell{0, 1};
        QTest::newRow("FrmSO: product name of the entry row moves right")
            << int(kSalesOrder) << false << Cell{1, 2} << Cell{1, 3};
        QTest::newRow("FrmPO: an accepted quantity goes to the unit")
            << int(kPurchaseOrder) << true << Cell{0, 3} << Cell{0, 4};
        QTest::newRow("FrmPO: the line's end goes back to its code on the entry row too")
            << int(kPurchaseOrder) << false << Cell{1, 8} << Cell{1, 1};
        QTest::newRow("frmGRN: an accepted product code goes to the quantity, past name and stock")
            << int(kGoodsReceived) << true << Cell{0, 1} << Cell{0, 4};
        QTest::newRow("frmGRN: an accepted product name goes to the quantity")
            << int(kGoodsReceived) << true << Cell{0, 2} << Cell{0, 4};
        QTest::newRow("frmDC: an accepted product code goes to the quantity")
            << int(kChallan) << true << Cell{0, 1} << Cell{0, 5};
        QTest::newRow("frmQuatation: an accepted product code goes to the quantity")
            << int(kQuotation) << true << Cell{0, 1} << Cell{0, 3};
        // The grid has two rows, so there is no row 2 to move to. The cursor stays on row 1 and
        // returns to the code column.
        QTest::newRow("frmDC: the last row stays the last")
            << int(kChallan) << true << Cell{1, 8} << Cell{1, 1};
    }
    void walk()
    {
        QFETCH(int, docId);
        QFETCH(bool, accepted);
        QFETCH(Cell, from);
        QFETCH(Cell, to);
        const Variant& v = *variant(docId);
        Documents::GridRows rows(OrderGrid::columns(docId));
        orderWalkLine(rows, v);
        const Entry::GridWalk walk = Entry::gridWalk(orderProfileOf(docId));
        Cell got;
        // Must be asked before nextCell, which returns a cell and has no way to say that the grid
        // is left. It is asked only for plain Enter, not after an accepted value.
        if (!accepted && Entry::endsEntry(walk, rows, {from.row, from.column})) {
            got = {from.row, from.column, true};
        } else {
            const Entry::GridCell c =
                accepted
                    ? Entry::cellAfterEntry(rows.columns(), walk, {from.row, from.column}, rows.rowCount())
                    : Entry::nextCell(rows.columns(), walk, {from.row, from.column}, rows.rowCount());
            got = {c.row, c.col};
        }
        // Cell has no equality operator, so the fields are compared as a list. In a failure, index
        // 0 is the row, 1 the column and 2 the leaving flag.
        QCOMPARE(QList<int>({got.row, got.column, int(got.leavesGrid)}),
                 QList<int>({to.row, to.column, int(to.leavesGrid)}));
    }
};

ZENTAVO_TEST_MAIN(TstOrderGridWalk)
#include "tst_ordergridwalk.moc"
