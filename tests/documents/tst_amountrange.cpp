// The range of figures a save writes: finite and within ±999999999999.99; the accounts voucher
// refuses an amount past it before its paise arithmetic, writing nothing.
#include "AmountRange.h"
#include "TestDb.h"
#include "TestMain.h"
#include "VoucherWriter.h"
#include "db/Query.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <stdexcept>

// Tests the range check by itself, then the wording of its refusal, then the accounts voucher that
// has to apply it.
class TstAmountRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void figures_data();
    void figures();
    void linesAndMessage();
    void voucherPastTheRange();
};

// Both limits belong to the range, so the rows stand on each limit and 0.01 above the upper one.
// Infinity and NaN get rows of their own because a product of doubles can end in either.
void TstAmountRange::figures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("the largest amount") << 999999999999.99 << true;
    QTest::newRow("the largest negative") << -999999999999.99 << true;
    QTest::newRow("a paisa past it") << 1000000000000.0 << false;
    QTest::newRow("a product of two largest figures") << 9.99999999998e+23 << false;
    QTest::newRow("1e308 squared") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TstAmountRange::figures()
{
    QFETCH(double, value);
    QFETCH(bool, kept);
    QCOMPARE(AmountRange::inRange(value), kept);
    // refusal() has to agree with inRange() on the same value: a kept figure gives a refusal whose
    // ok() is true.
    QCOMPARE(AmountRange::refusal({{"the footer", value}}).ok(), kept);
}

void TstAmountRange::linesAndMessage()
{
    const QList<QStringList> lines{{"1", "", "Rice", "5", "10.00"},
                                   {"2", "", "Wheat", "999999999999", "9.99999999998e+23"}};
    // Columns count from 0, so {3, 4} takes the last two cells of each line: two lines give four
    // figures, and index 3 is the last cell of the second line.
    const QList<AmountRange::Figure> figures = AmountRange::lineFigures(lines, {3, 4});
    QCOMPARE(figures.size(), 4);
    QCOMPARE(figures.at(3).where, QStringLiteral("line 2"));
    const Documents::Refusal r = AmountRange::refusal(figures);
    QCOMPARE(r.text,
             QStringLiteral("A figure of line 2 (9.99999999998e+23) is outside what this program can keep: "
                            "amounts, rates and quantities may be at most 999999999999.99. Please correct "
                            "it; nothing was saved."));
    QCOMPARE(r.title, QStringLiteral("Validation message"));
    // Only the text before the first colon is compared. Infinity has no useful digits to show, so
    // the message says "too large" in their place.
    QCOMPARE(AmountRange::refusal({{"the footer", std::numeric_limits<double>::infinity()}})
                 .text.section(u':', 0, 0),
             QStringLiteral("A figure of the footer (too large) is outside what this program can keep"));
    // NaN is neither too large nor too small, so its message leaves out the limit.
    QCOMPARE(AmountRange::refusal({{"the footer", std::nan("")}}).text,
             QStringLiteral("A figure of the footer is not a number. Please correct it; nothing was saved."));
}

void TstAmountRange::voucherPastTheRange()
{
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    VoucherWriter::AccountsVoucher v;
    v.docNo = 1;
    v.date = QDate(2024, 5, 10);
    v.actId = 100;
    v.effect = VoucherWriter::kDebit;
    // The product overflows a double to infinity. The single credit line gets the same amount, so
    // the two sides do not differ in size and the exception expected is the one for the range,
    // std::out_of_range.
    v.amount = 1e308 * 1e308;
    v.lines << VoucherWriter::PostingLine{QString(), 2, 6, VoucherWriter::kCredit, 1e308 * 1e308, {}};
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, VoucherWriter::writeAccountsVoucher(year, 0, v, v.date));
    // Now a finite amount, again equal on both sides. In paise it would be about 1e26, far past
    // the 9.2e18 a 64-bit integer holds, so the check has to come before the conversion.
    v.amount = v.lines[0].amount = 9.99999999998e+23;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, VoucherWriter::writeAccountsVoucher(year, 0, v, v.date));
    // This test opens no transaction of its own, so the counts show that the refusal came before
    // the first row was written.
    QCOMPARE(db::scalar(year, "select count(*) from File1").toInt(), 0);
    QCOMPARE(db::scalar(year, "select count(*) from File2").toInt(), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstAmountRange)
#include "tst_amountrange.moc"
