// The item grid's row rules of the order and challan family on grid rows without a widget: a row
// whose product is emptied leaves and the rows below move up (the serials and totals follow), a
// product row may not be left without its quantity or amount (the profiles' line check alike), keys refused
// before an editor opens, the orders' duplicate product and the challan's balance stock.
#include "ItemColumns.h"
#include "OrderFooterCalc.h"
#include "OrderGrid.h"
#include "OrderGridRules.h"
#include "OrderProfiles.h"
#include "TestMain.h"

#include <QTest>

using namespace Orders;
using Documents::GridRows;
using Documents::Refusal;

namespace {

// A line of the variant's grid: product id, quantity, amount and total.
QStringList orderGridLine(const Variant& v, int productId, const QString& qty, const QString& amount)
{
    QStringList cells(v.columnCount);
    cells[v.at.productId] = QString::number(productId);
    cells[v.at.qty] = qty;
    cells[v.at.amount] = amount;
    if (v.at.total >= 0)
        cells[v.at.total] = amount;
    return cells;
}

QString orderGridRefusal(const Refusal& r)
{
    if (!r.refused())
        return QString();
    if (r.text.isEmpty())
        return QStringLiteral("silent");
    const char* icons[] = {"none", "info", "warning", "critical"};
    return QLatin1String(icons[int(r.icon)]) + u'|' + r.title + u'|' + r.text + u'|' + r.focus + u'|' +
           QString::number(r.row) + u'|' + QString::number(r.column);
}

} // namespace

class TstOrderGridRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Four lines; emptying the second's product moves the third and fourth up, the serials run 1 to
    // 4 (the entry row last) and the footer adds what is left. Emptying the entry row removes
    // nothing.
    void productEmptied_data()
    {
        QTest::addColumn<int>("docId");
        for (const Variant& v : variants())
            QTest::newRow(v.formName) << v.docId;
    }
    void productEmptied()
    {
        QFETCH(int, docId);
        const Variant& v = *variant(docId);
        const Entry::DocumentKind kind = documentKind(docId);
        GridRows rows(OrderGrid::columns(docId));
        for (int n = 1; n <= 4; ++n)
            rows.appendLine(orderGridLine(v, 10 + n, QStringLiteral("1"), QString::number(n * 100) + ".00"));
        QVERIFY(!OrderGridRules::productEmptied(rows, 4));
        QCOMPARE(rows.lineCount(), 4);
        QVERIFY(OrderGridRules::productEmptied(rows, 1));
        QCOMPARE(rows.lineCount(), 3);
        QStringList serials, products;
        for (int r = 0; r < rows.rowCount(); ++r) {
            serials << rows.text(r, 0);
            products << rows.text(r, v.at.productId);
        }
        QCOMPARE(serials.join(u' '), QStringLiteral("1 2 3 4"));
        QCOMPARE(products.join(u' '), QStringLiteral("11 13 14 "));
        QList<Documents::ItemLine> lines;
        for (int r = 0; r < rows.lineCount(); ++r)
            lines << Entry::lineOf(kind.columns, rows, r);
        Documents::ItemFooter f;
        OrderFooterCalc::calcFooter(v, lines, f, {});
        QCOMPARE(f.net, 800.0);
    }

    void leaveRow_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");
        for (const Variant& v : variants()) {
            const QString message = QStringLiteral("info|Validation message|") + QLatin1String(v.rowMessage) +
                                    QStringLiteral("|Fg|0|") + QString::number(v.checkedColumn);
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
        QCOMPARE(orderGridRefusal(OrderGridRules::leaveRow(v, rows, 0)), refusal);
        // The forms that are profiles of the one entry window refuse the same line, on the same
        // column, by the profile's line check.
        if (v.orderStore || docId == kGoodsReceived) {
            const Entry::Profile p = v.orderStore ? orderProfile(docId) : goodsReceivedProfile();
            const Refusal r = Entry::gridLineLeftRefusal(p, rows, 0);
            QCOMPARE(r.refused() ? r.text + u'|' + QString::number(r.column) : QString(),
                     refusal.isEmpty()
                         ? QString()
                         : QLatin1String(v.rowMessage) + u'|' + QString::number(v.checkedColumn));
        }
        rows.setText(0, v.at.productId, QString());
        QCOMPARE(orderGridRefusal(OrderGridRules::leaveRow(v, rows, 0)), QString());
        QCOMPARE(orderGridRefusal(OrderGridRules::leaveRow(v, rows, 1)), QString());
    }

    void typing_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refusal");
        const QString first =
            QStringLiteral("info|Validation message|Please select the product first.|Fg|0|");
        QTest::newRow("frmDC: the stock column is read-only") << int(kChallan) << 11 << "2"
                                                              << "" << 3 << "silent";
        QTest::newRow("frmDC: a code without product") << int(kChallan) << 0 << ""
                                                       << "" << 1 << "";
        QTest::newRow("frmDC: the rate without product") << int(kChallan) << 0 << ""
                                                         << "" << 7 << first + "7";
        QTest::newRow("frmDC: the rate at quantity 0")
            << int(kChallan) << 11 << ""
            << "" << 7 << "info|Validation message|Quantity can not be zero.|Fg|0|7";
        QTest::newRow("frmDC: the quantity at quantity 0") << int(kChallan) << 11 << ""
                                                           << "" << 5 << "";
        QTest::newRow("frmGRN: the rate at quantity 0")
            << int(kGoodsReceived) << 11 << "0"
            << "" << 6 << "info|Validation message|Quantity can not be zero.|Fg|0|6";
        QTest::newRow("frmDC171: the discount at quantity 0")
            << int(kChallan171) << 11 << ""
            << "" << 6 << "info|Validation message|Quantity can not be zero.|Fg|0|6";
        QTest::newRow("frmQuatation: no zero check") << int(kQuotation) << 11 << ""
                                                     << "" << 7 << "";
        QTest::newRow("FrmSO: the unit at quantity 0")
            << int(kSalesOrder) << 11 << ""
            << "" << 4 << "warning|Validation Message|Quantity can not be zero.|Fg|0|4";
        QTest::newRow("FrmSO: the rate at amount 0") << int(kSalesOrder) << 11 << "2"
                                                     << "" << 5 << "";
        QTest::newRow("FrmPO: the discount at amount 0")
            << int(kPurchaseOrder) << 11 << "2"
            << "" << 7 << "warning|Validation Message|Amount can not be zero.|Fg|0|7";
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
        if (product == 0)
            cells[v.at.productId].clear();
        rows.appendLine(cells);
        QCOMPARE(orderGridRefusal(OrderGridRules::typing(v, rows, 0, column)), refusal);
    }

    // The orders refuse a product a line already holds; the challan takes it and shows the stock
    // left after the other lines of that product.
    void sameProductTwice()
    {
        for (int docId : {int(kPurchaseOrder), int(kSalesOrder), int(kChallan)}) {
            const Variant& v = *variant(docId);
            GridRows rows(OrderGrid::columns(docId));
            rows.appendLine(orderGridLine(v, 11, QStringLiteral("3"), QStringLiteral("30.00")));
            rows.appendLine(orderGridLine(v, 12, QStringLiteral("4"), QStringLiteral("40.00")));
            const QString expected = v.duplicateRefused
                                         ? QStringLiteral("info|Messgae|This product already entered.||-1|-1")
                                         : QString();
            QCOMPARE(orderGridRefusal(OrderGridRules::duplicateProduct(v, rows, 2, 11)), expected);
            QCOMPARE(orderGridRefusal(OrderGridRules::duplicateProduct(v, rows, 0, 11)), QString());
        }
        const Variant& dc = *variant(kChallan);
        GridRows rows(OrderGrid::columns(kChallan));
        rows.appendLine(orderGridLine(dc, 11, QStringLiteral("3"), QStringLiteral("30.00")));
        rows.appendLine(orderGridLine(dc, 12, QStringLiteral("4"), QStringLiteral("40.00")));
        rows.appendLine(orderGridLine(dc, 11, QStringLiteral("2.5"), QStringLiteral("25.00")));
        QCOMPARE(OrderGridRules::balanceStock(dc, rows, 2, 11, 10.0), 7.0);
        QCOMPARE(OrderGridRules::balanceStock(dc, rows, 0, 11, 10.0), 7.5);
    }
};

ZENTAVO_TEST_MAIN(TstOrderGridRules)
#include "tst_ordergridrules.moc"
