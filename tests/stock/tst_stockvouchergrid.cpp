// The stock vouchers' grid rules without a window: the keys a line refuses, the figures an entry
// works out (Qty or Rate gives Amount, Amount gives Rate) and the check of a line left.
#include "StockVoucherGrid.h"
#include "TestMain.h"

#include <QTest>

#include <memory>

namespace {

using namespace StockVoucher;

// A grid with one line: product 1, the quantity and rate given.
std::unique_ptr<Documents::GridRows> stockGridRows(const QString& qty, const QString& rate,
                                                   const QString& amount)
{
    auto rows = std::make_unique<Documents::GridRows>(columns({}, {}));
    const int row = rows->appendLine();
    // The cells are set directly and afterEntry is not called, so a test can start from an amount
    // that does not fit the line, such as quantity 3, rate 10.00 and amount 100.00.
    rows->setText(row, PrdId, QStringLiteral("1"));
    rows->setText(row, Qty, qty);
    rows->setText(row, Rate, rate);
    rows->setText(row, Amount, amount);
    return rows;
}

} // namespace

// Calls the three rules gate, afterEntry and rowCheck directly on rows from stockGridRows. Row 0
// is the filled line and row 1 the blank row after it.
class TstStockVoucherGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gate_data();
    void gate();
    void afterEntry_data();
    void afterEntry();
    void rowCheck();
};

void TstStockVoucherGrid::gate_data()
{
    // The quantity goes into row 0 even when the cell asked about is in row 1.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    // The code cell has to stay open on the blank row, because the other cells wait for a product.
    QTest::newRow("code of the blank row") << 1 << "1" << int(Code) << "" << false;
    QTest::newRow("qty of the blank row")
        << 1 << "1" << int(Qty) << "Please select the product first." << true;
    QTest::newRow("unit with quantity 0") << 0 << "0" << int(Unit) << "Please enter Quantity." << true;
    QTest::newRow("rate with quantity") << 0 << "2" << int(Rate) << "" << false;
    // A refusal can have no text, so a caller must test the Refusal itself and not whether its
    // message is empty.
    QTest::newRow("hidden key column") << 0 << "2" << int(PrdId) << "" << true;
}

void TstStockVoucherGrid::gate()
{
    QFETCH(int, row);
    QFETCH(QString, qty);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    const auto rows = stockGridRows(qty, QStringLiteral("10.00"), QString());
    const Documents::Refusal r = StockVoucherGrid::gate(*rows, row, col);
    QCOMPARE(bool(r), refused);
    QCOMPARE(r.text, text);
}

void TstStockVoucherGrid::afterEntry_data()
{
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("rateAfter");
    QTest::addColumn<QString>("amountAfter");
    // 3 x 12.50 = 37.50 replaces the old amount of 12.50.
    QTest::newRow("quantity") << "3"
                              << "12.50"
                              << "12.50" << int(Qty) << "12.50"
                              << "37.50";
    // 2.5 x 0.25 = 0.625, which goes up to 0.63; rounding half to even would give 0.62.
    QTest::newRow("rate, half up") << "2.5"
                                   << "0.25"
                                   << "" << int(Rate) << "0.25"
                                   << "0.63";
    // An empty rate counts as 0 and stays empty, while the old amount of 20.00 becomes 0.00.
    QTest::newRow("rate emptied") << "2"
                                  << ""
                                  << "20.00" << int(Rate) << ""
                                  << "0.00";
    // 100.00 / 3 gives 33.33. The amount stays as typed and is not worked out again from the
    // rounded rate, which would make it 99.99.
    QTest::newRow("amount gives rate") << "3"
                                       << "10.00"
                                       << "100.00" << int(Amount) << "33.33"
                                       << "100.00";
    // With quantity 0 there is nothing to divide by, so both rate and amount keep what they had.
    QTest::newRow("amount without quantity") << "0"
                                             << "10.00"
                                             << "50.00" << int(Amount) << "10.00"
                                             << "50.00";
}

void TstStockVoucherGrid::afterEntry()
{
    QFETCH(QString, qty);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(int, col);
    QFETCH(QString, rateAfter);
    QFETCH(QString, amountAfter);
    const auto rows = stockGridRows(qty, rate, amount);
    // The column tells which cell was just entered and so which figure is worked out from the
    // others.
    StockVoucherGrid::afterEntry(*rows, 0, col);
    QCOMPARE(rows->text(0, Rate), rateAfter);
    QCOMPARE(rows->text(0, Amount), amountAfter);
}

void TstStockVoucherGrid::rowCheck()
{
    // A Refusal that tests false means the line is accepted; an empty rate does not hold back a
    // line with a quantity.
    QVERIFY(!StockVoucherGrid::rowCheck(*stockGridRows(QStringLiteral("1"), QString(), QString()), 0));
    const auto zero = stockGridRows(QStringLiteral("0"), QString(), QString());
    const Documents::Refusal r = StockVoucherGrid::rowCheck(*zero, 0);
    QCOMPARE(r.text, QStringLiteral("Quantity can not be zero."));
    QCOMPARE(r.title, QStringLiteral("Validation message"));
    // The refusal names the line at fault, here the first.
    QCOMPARE(r.row, 0);
    // The blank last row is never refused.
    QVERIFY(!StockVoucherGrid::rowCheck(*zero, 1));
}

ZENTAVO_TEST_MAIN(TstStockVoucherGrid)
#include "tst_stockvouchergrid.moc"
