// Figures no operator should be able to store, handed to the stock voucher's checks and save as the
// grid would hold them, and a prefix no box takes: each is refused with a message saying what is
// wrong, and nothing is written.
#include "StockFixture.h"
#include "StockVoucherStore.h"
#include "TestMain.h"

#include <QTest>

// Puts one bad value at a time into a shortage voucher that is otherwise good, saves it through
// StockVoucherStore::save and compares the exact refusal. The data rows name the cell to spoil, or
// -1 for the prefix. Each data row gets a new fixture, so the empty SF1 and SF2 at the end speak
// for that one save.
class TstStockVoucherProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void badFigures_data();
    void badFigures();
};

void TstStockVoucherProbe::badFigures_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    const int qty = StockVoucher::Col::Qty;
    const int rate = StockVoucher::Col::Rate;
    const QString zero = QStringLiteral("Quantity can not be zero.");
    // The message shows the number as read and not as typed: 1e308 comes back as 1e+308.
    const QString huge =
        QStringLiteral("A figure of line 1 (1e+308) is outside what this program can keep: amounts, "
                       "rates and quantities may be at most 999999999999.99. Please correct it; "
                       "nothing was saved.");
    // Ten thousand nines are beyond what a double can hold (about 1.8e308), so there is no figure
    // to repeat and the message says "too large" instead.
    QString endless = huge;
    endless.replace(QStringLiteral("1e+308"), QStringLiteral("too large"));
    // A quantity that is not a number, infinite or negative gets the same message as zero. 1e308
    // is finite and positive, so it passes that check and meets the limit instead.
    QTest::newRow("quantity nan") << qty << "nan" << zero;
    QTest::newRow("quantity inf") << qty << "inf" << zero;
    QTest::newRow("quantity 1e308") << qty << "1e308" << huge;
    QTest::newRow("quantity negative") << qty << "-5" << zero;
    QTest::newRow("quantity of 10,000 digits") << qty << QString(10000, u'9') << endless;
    QTest::newRow("rate 1e308") << rate << "1e308" << huge;
    QTest::newRow("rate of 10,000 digits") << rate << QString(10000, u'9') << endless;
    // The rate has separate messages for not a number and for negative, unlike the quantity.
    QTest::newRow("rate nan") << rate << "nan" << QStringLiteral("Rate is not a number.");
    QTest::newRow("rate inf") << rate << "inf" << QStringLiteral("Rate is not a number.");
    QTest::newRow("rate negative") << rate << "-10" << QStringLiteral("Rate can not be negative.");
    QTest::newRow("prefix of 10,000 characters")
        << -1 << QString(10000, u'S') << QStringLiteral("The prefix may be at most 20 characters.");
}

void TstStockVoucherProbe::badFigures()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    StockFixture f;
    QStringList cells(9);
    // A good line to start from: 2 Bolt at 10.00. Only the value under test may be wrong, or
    // another check could refuse first.
    cells[StockVoucher::Col::Code] = QStringLiteral("B1");
    cells[StockVoucher::Col::Name] = QStringLiteral("Bolt");
    cells[StockVoucher::Col::Qty] = QStringLiteral("2");
    cells[StockVoucher::Col::Rate] = QStringLiteral("10.00");
    cells[StockVoucher::Col::PrdId] = QStringLiteral("1");
    cells[StockVoucher::Col::UnitId] = QStringLiteral("901");
    StockVoucherStore::Voucher v;
    v.identity.prefix = QStringLiteral("S");
    v.identity.docNo = 1;
    v.identity.date = QDate(2023, 6, 15);
    // -1 can not be a cell's index, so it marks the row whose text belongs in the prefix.
    if (column < 0)
        v.identity.prefix = text;
    else
        cells[column] = text;
    v.lines << cells;
    Entry::Context c;
    c.companyId = 1;
    c.yearId = 2;
    // The voucher's date, 15 June 2023, lies inside this year, so the date gives no cause to
    // refuse.
    c.yearFrom = QDate(2023, 4, 1);
    c.yearTo = QDate(2024, 3, 31);
    const Entry::SaveResult r = StockVoucherStore::save(
        {f.year, f.m, QSqlDatabase()}, c, StockVoucher::documentKind(StockVoucher::variant(82), f.m), v);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(r.refusal.text, refusal);
    // Both tables are counted, since a heading without lines or lines without a heading would also
    // be something written.
    QCOMPARE(f.count(f.year, "SF1"), 0);
    QCOMPARE(f.count(f.year, "SF2"), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstStockVoucherProbe)
#include "tst_stockvoucherprobe.moc"
