// The item grid's line rules of the order and challan family as each form's profile of the one entry
// window applies them, on grid rows without a widget: a product line may not be left without its
// quantity or amount, keys refused before an editor opens, the orders' duplicate product and the
// challan's balance stock. (A line whose product is emptied: tst_orderwindow lineRemoved.)
#include "GridRows.h"
#include "OrderGrid.h"
#include "OrderGridRules.h"
#include "OrderProfileOf.h"
#include "TestMain.h"
#include "VariantGridRules.h"

#include <QTest>

using namespace Orders;
using Documents::GridRows;
using Documents::Refusal;

namespace {

// A line of the variant's grid: product id, quantity, amount and total.
QStringList orderGridLine(const Variant& v, int productId, const QString& qty, const QString& amount)
{
    // Starts with one blank cell for each of the variant's columns, so a column not set below
    // reads as empty. Positions come from v.at because the same figure sits in a different column
    // on each form.
    QStringList cells(v.columnCount);
    cells[v.at.productId] = QString::number(productId);
    cells[v.at.qty] = qty;
    cells[v.at.amount] = amount;
    // A negative index means the grid has no total column, and writing there would be out of
    // range. The total simply repeats the amount, as on a line without discount or tax.
    if (v.at.total >= 0)
        cells[v.at.total] = amount;
    return cells;
}

// Flattens a refusal into one comparable string: empty when nothing is refused, "silent" when a
// key is refused without a message, otherwise "icon|title|text". The row and column of the refusal
// are left out, so leaveRow adds them itself.
QString orderGridRefusal(const Refusal& r)
{
    if (!r.refused())
        return QString();
    if (r.text.isEmpty())
        return QStringLiteral("silent");
    // Indexed by the icon's integer value, so the order must follow the enum behind r.icon. An
    // enumerator added there needs its word here too, or the lookup reads past the end.
    const char* icons[] = {"none", "info", "warning", "critical"};
    return QLatin1String(icons[int(r.icon)]) + u'|' + r.title + u'|' + r.text;
}

} // namespace

// Both grid rules are reached through orderProfileOf, so a rule attached to the wrong form fails
// here just as a wrong rule does. Only balanceStock is called directly.
class TstOrderGridRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds its cases from variants(), so a variant added there is tested without a new row here.
    void leaveRow_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");
        for (const Variant& v : variants()) {
            // The last two fields are the row and column the refusal must point at: row 0, where
            // the test puts its line, and the variant's own checked column.
            const QString message = QStringLiteral("info|Validation message|") + QLatin1String(v.rowMessage) +
                                    QStringLiteral("|0|") + QString::number(v.checkedColumn);
            // Splits the forms by the figure they insist on. With quantity 2 and no amount, a form
            // that checks the quantity lets the line go, while the others still refuse it.
            const bool onQty = v.checkedColumn == v.at.qty;
            const QByteArray f = QByteArray(v.formName) + ": ";
            QTest::newRow(QByteArray(f + "nothing typed").constData()) << v.docId << ""
                                                                       << "" << message;
            QTest::newRow(QByteArray(f + "quantity only").constData()) << v.docId << "2"
                                                                       << "" << (onQty ? QString() : message);
            QTest::newRow(QByteArray(f + "quantity and amount").constData()) << v.docId << "2"
                                                                             << "10.00"
                                                                             << "";
        }
    }
    void leaveRow()
    {
        QFETCH(int, docId);
        QFETCH(QString, qty);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        const Variant& v = *variant(docId);
        GridRows rows(OrderGrid::columns(docId));
        rows.appendLine(orderGridLine(v, 11, qty, amount));
        const Entry::Profile p = orderProfileOf(docId);
        // Captures the rows by reference, so the calls after the product is cleared see the
        // changed grid. The target cell is appended to the text, which makes a right message on a
        // wrong cell fail as well.
        const auto left = [&](int row) {
            const Refusal r = Entry::gridLineLeftRefusal(p, rows, row);
            return r.refused() ? orderGridRefusal(r) + u'|' + QString::number(r.row) + u'|' +
                                     QString::number(r.column)
                               : QString();
        };
        QCOMPARE(left(0), refusal);
        // Without a product the row no longer counts as a line to check, even where its quantity
        // and amount are still missing. The same row that was refused a moment ago must now be
        // free to leave.
        rows.setText(0, v.at.productId, QString());
        QCOMPARE(left(0), QString());
        // Row 1 is the blank row after the line. It has no product, so the user can leave it
        // without a message.
        QCOMPARE(left(1), QString());
    }

    // The columns are plain grid positions, so one rule appears under different numbers: the rate
    // is column 7 on frmDC but column 6 on frmGRN.
    void typing_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refusal");
        const QString first = QStringLiteral("info|Validation message|Please select the product first.");
        // Product and quantity are both present, so the refusal comes from the column alone, and
        // it brings no message.
        QTest::newRow("frmDC: the stock column is read-only") << int(kChallan) << 11 << "2"
                                                              << "" << 3 << "silent";
        // The code column has to stay open without a product, since that is where one is entered.
        QTest::newRow("frmDC: a code without product") << int(kChallan) << 0 << ""
                                                       << "" << 1 << "";
        // The quantity is blank here too, yet the product message is expected: the missing product
        // is tested before the zero quantity.
        QTest::newRow("frmDC: the rate without product") << int(kChallan) << 0 << ""
                                                         << "" << 7 << first;
        QTest::newRow("frmDC: the rate at quantity 0")
            << int(kChallan) << 11 << ""
            << "" << 7 << "info|Validation message|Quantity can not be zero.";
        // The quantity cell itself is exempt from the zero check; otherwise a blank quantity could
        // never be filled in.
        QTest::newRow("frmDC: the quantity at quantity 0") << int(kChallan) << 11 << ""
                                                           << "" << 5 << "";
        // A typed "0" counts as zero just like the blank cell in the frmDC case.
        QTest::newRow("frmGRN: the rate at quantity 0")
            << int(kGoodsReceived) << 11 << "0"
            << "" << 6 << "info|Validation message|Quantity can not be zero.";
        QTest::newRow("frmDC171: the discount at quantity 0")
            << int(kChallan171) << 11 << ""
            << "" << 6 << "info|Validation message|Quantity can not be zero.";
        QTest::newRow("frmQuatation: no zero check") << int(kQuotation) << 11 << ""
                                                     << "" << 7 << "";
        // The orders warn where the challans inform, and their title has a capital M. The
        // comparison is case-sensitive, so the two wordings must stay apart.
        QTest::newRow("FrmSO: the unit at quantity 0")
            << int(kSalesOrder) << 11 << ""
            << "" << 4 << "warning|Validation Message|Quantity can not be zero.";
        // The rate opens while the amount is still blank. The next case shows the amount check
        // taking hold at the discount, two columns further on.
        QTest::newRow("FrmSO: the rate at amount 0") << int(kSalesOrder) << 11 << "2"
                                                     << "" << 5 << "";
        QTest::newRow("FrmPO: the discount at amount 0")
            << int(kPurchaseOrder) << 11 << "2"
            << "" << 7 << "warning|Validation Message|Amount can not be zero.";
        QTest::newRow("FrmPO: the discount with an amount") << int(kPurchaseOrder) << 11 << "2"
                                                            << "10.00" << 7 << "";
        QTest::newRow("FrmPO: the total is read-only") << int(kPurchaseOrder) << 11 << "2"
                                                       << "10.00" << 9 << "silent";
    }
    void typing()
    {
        QFETCH(int, docId);
        QFETCH(int, product);
        QFETCH(QString, qty);
        QFETCH(QString, amount);
        QFETCH(int, column);
        QFETCH(QString, refusal);
        const Variant& v = *variant(docId);
        GridRows rows(OrderGrid::columns(docId));
        QStringList cells = orderGridLine(v, product, qty, amount);
        // The helper writes product 0 as the text "0". Clearing the cell gives the state of a row
        // where no product has been chosen.
        if (product == 0)
            cells[v.at.productId].clear();
        rows.appendLine(cells);
        QCOMPARE(orderGridRefusal(Entry::gridKeyRefusal(orderProfileOf(docId), rows, 0, column)), refusal);
    }

    // The orders refuse a product a line already holds; the challan takes it and shows the stock
    // left after the other lines of that product.
    void sameProductTwice()
    {
        for (int docId : {int(kPurchaseOrder), int(kSalesOrder), int(kChallan)}) {
            const Variant& v = *variant(docId);
            // Product 11 is on row 0 and product 12 on row 1, so row 2 below stands for a new line
            // after them.
            const QList<QStringList> lines{
                orderGridLine(v, 11, QStringLiteral("3"), QStringLiteral("30.00")),
                orderGridLine(v, 12, QStringLiteral("4"), QStringLiteral("40.00"))};
            const Entry::Profile p = orderProfileOf(docId);
            const auto accept = [&](int row) {
                // A profile may leave acceptProduct unset, which counts as accepting the product.
                return p.acceptProduct ? orderGridRefusal(p.acceptProduct(lines, row, 11, true)) : QString();
            };
            const QString expected =
                v.duplicateRefused ? QStringLiteral("info|Messgae|This product already entered.") : QString();
            QCOMPARE(accept(2), expected);
            // Row 0 already holds product 11, so entering it there again is no duplicate. The
            // check has to skip the row being edited.
            QCOMPARE(accept(0), QString());
        }
        const Variant& dc = *variant(kChallan);
        const QList<QStringList> lines{orderGridLine(dc, 11, QStringLiteral("3"), QStringLiteral("30.00")),
                                       orderGridLine(dc, 12, QStringLiteral("4"), QStringLiteral("40.00")),
                                       orderGridLine(dc, 11, QStringLiteral("2.5"), QStringLiteral("25.00"))};
        // Row 2 sees 10 less the 3 on row 0, which is 7; row 0 sees 10 less the 2.5 on row 2,
        // which is 7.5. A line's own quantity is not deducted, nor are the 4 of product 12.
        QCOMPARE(OrderGridRules::balanceStock(dc, lines, 2, 11, 10.0), 7.0);
        QCOMPARE(OrderGridRules::balanceStock(dc, lines, 0, 11, 10.0), 7.5);
    }
};

// A class with Q_OBJECT inside a .cpp needs the .moc include at the end of the file; without it
// the meta-object is missing at link time.
ZENTAVO_TEST_MAIN(TstOrderGridRules)
#include "tst_ordergridrules.moc"
