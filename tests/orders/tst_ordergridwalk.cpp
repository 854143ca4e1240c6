// The keyboard walk of the order and challan family's item grid: where Enter takes the cursor on
// each form, where an accepted value sends it, and which first keys start a number.
#include "OrderGrid.h"
#include "OrderGridWalk.h"
#include "TestMain.h"

#include <QTest>

using namespace Orders;
using OrderGridWalk::Cell;

Q_DECLARE_METATYPE(OrderGridWalk::Cell)

namespace {

// One line with a product (row 0) and the blank entry row (row 1).
void orderWalkLine(Documents::GridRows& rows, const Variant& v)
{
    QStringList cells(v.columnCount);
    cells[v.at.productId] = QStringLiteral("11");
    rows.appendLine(cells);
}

} // namespace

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
        const Cell leaves{1, 2, true};
        QTest::newRow("frmDC: product name of the entry row leaves the grid")
            << int(kChallan) << false << Cell{1, 2} << leaves;
        QTest::newRow("frmDC: product name of a line goes to the stock")
            << int(kChallan) << false << Cell{0, 2} << Cell{0, 3};
        QTest::newRow("frmDC: the stock passes the hidden extra quantity")
            << int(kChallan) << false << Cell{0, 3} << Cell{0, 5};
        QTest::newRow("frmDC: the total goes to the next line")
            << int(kChallan) << false << Cell{0, 14} << Cell{1, 1};
        QTest::newRow("frmDC: an accepted quantity passes the unit")
            << int(kChallan) << true << Cell{0, 5} << Cell{0, 7};
        QTest::newRow("frmDC: an accepted amount goes to the next line")
            << int(kChallan) << true << Cell{0, 8} << Cell{1, 1};
        QTest::newRow("frmDC171: product name of the entry row leaves the grid")
            << int(kChallan171) << false << Cell{1, 2} << leaves;
        QTest::newRow("frmDC171: the total goes to the next line")
            << int(kChallan171) << false << Cell{0, 8} << Cell{1, 1};
        QTest::newRow("frmQuatation: the total goes to the next line")
            << int(kQuotation) << false << Cell{0, 12} << Cell{1, 1};
        QTest::newRow("frmGRN: product name of the entry row moves right")
            << int(kGoodsReceived) << false << Cell{1, 2} << Cell{1, 3};
        QTest::newRow("frmGRN: the amount, its last column, goes to the next line")
            << int(kGoodsReceived) << false << Cell{0, 7} << Cell{1, 1};
        QTest::newRow("frmGRN: an accepted amount goes to the code of the same line")
            << int(kGoodsReceived) << true << Cell{0, 7} << Cell{0, 1};
        QTest::newRow("FrmSO: the total goes to the code of the same line")
            << int(kSalesOrder) << false << Cell{0, 9} << Cell{0, 1};
        QTest::newRow("FrmSO: product name of the entry row moves right")
            << int(kSalesOrder) << false << Cell{1, 2} << Cell{1, 3};
        QTest::newRow("FrmPO: an accepted quantity goes to the unit")
            << int(kPurchaseOrder) << true << Cell{0, 3} << Cell{0, 4};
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
        const Cell got =
            accepted ? OrderGridWalk::afterEntry(v, rows, from) : OrderGridWalk::onEnter(v, rows, from);
        QCOMPARE(QList<int>({got.row, got.column, int(got.leavesGrid)}),
                 QList<int>({to.row, to.column, int(to.leavesGrid)}));
    }

    void firstKey_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("starting");
        QTest::newRow("frmDC") << int(kChallan) << "a-+./5"
                               << "-+./5";
        QTest::newRow("frmQuatation") << int(kQuotation) << "a-+./5"
                                      << "./5";
    }
    void firstKey()
    {
        QFETCH(int, docId);
        QFETCH(QString, keys);
        QFETCH(QString, starting);
        QString got;
        for (QChar k : keys) {
            if (OrderGridWalk::startsNumber(*variant(docId), k))
                got += k;
        }
        QCOMPARE(got, starting);
    }
};

ZENTAVO_TEST_MAIN(TstOrderGridWalk)
#include "tst_ordergridwalk.moc"
