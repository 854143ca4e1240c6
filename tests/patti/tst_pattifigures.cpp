// The figures of a patti: a line's amount and rate with and without a rate factor, and the total,
// commission, deductions and net of a patti from its lines and boxes.
#include "PattiFigures.h"
#include "TestMain.h"

#include <QTest>

using PattiFigures::Deductions;

// Qt Test pairs a slot with the _data slot of the same name and runs it once per row, so the
// column names there must match the QFETCH names.
class TstPattiFigures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void line_data();
    void line();
    void figuresOf_data();
    void figuresOf();
};

void TstPattiFigures::line_data()
{
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("typedAmount");
    QTest::addColumn<double>("rateOfTyped");
    QTest::addColumn<double>("storedRate");
    // 250 x 1200 / 100 = 3000; backwards, 2500 / 250 x 100 = 1000. The stored rate is for a single
    // unit, 1200 / 100 = 12.
    QTest::newRow("factor 100") << 250.0 << 1200.0 << 100.0 << 3000.00 << 2500.0 << 1000.00 << 12.0;
    // Factor 0 means no division: 2.5 x 40 = 100, 90 / 2.5 = 36, and the stored rate equals the
    // shown one.
    QTest::newRow("no factor") << 2.5 << 40.0 << 0.0 << 100.00 << 90.0 << 36.00 << 40.0;
    // 3 x 0.335 = 1.005 must give 1.01, although 1.005 has no exact double. The stored rate keeps
    // its third decimal.
    QTest::newRow("halves away from zero") << 3.0 << 0.335 << 0.0 << 1.01 << 10.0 << 3.33 << 0.335;
}

void TstPattiFigures::line()
{
    QFETCH(double, qty);
    QFETCH(double, rate);
    QFETCH(double, factor);
    QFETCH(double, amount);
    QFETCH(double, typedAmount);
    QFETCH(double, rateOfTyped);
    QFETCH(double, storedRate);
    QCOMPARE(PattiFigures::lineAmount(qty, rate, factor), amount);
    QCOMPARE(PattiFigures::rateFromAmount(typedAmount, qty, factor), rateOfTyped);
    QCOMPARE(PattiFigures::storedRate(rate, factor), storedRate);
    // shownRate has to undo storedRate, with and without a factor.
    QCOMPARE(PattiFigures::shownRate(storedRate, factor), rate);
    // A quantity of 0 gives rate 0 instead of a division by zero.
    QCOMPARE(PattiFigures::rateFromAmount(typedAmount, 0, factor), 0.0);
}

void TstPattiFigures::figuresOf_data()
{
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QStringList>("boxes"); // commission amount, hamali ... advance, as typed
    QTest::addColumn<QString>("expected");  // total|percent|commission|deductions|net
    const QList<double> two{3000.00, 1000.00};
    QTest::newRow("percent, hamali, advance")
        << two << 2.5 << QStringList{"", "40", "", "", "", "", "", "500"}
        << "4000.00|2.5|100.00|640.00|3360.00";
    // With percent 0 the typed amount leads: 100 / 3000 x 100 = 3.333...
    QTest::newRow("amount typed: percent worked out, not rounded")
        << QList<double>{3000.00} << 0.0 << QStringList{"100"}
        << "3000.00|3.33333333333333|100.00|100.00|2900.00";
    // The percent as worked out gives back the amount typed, so a patti read again keeps it.
    QTest::newRow("unrounded percent read again")
        << QList<double>{3000.00} << 100.0 / 3000.0 * 100 << QStringList{"100.00"}
        << "3000.00|3.33333333333333|100.00|100.00|2900.00";
    QTest::newRow("percent 0 keeps the amount")
        << two << 0.0 << QStringList{"100.00"} << "4000.00|2.5|100.00|100.00|3900.00";
    // A negative box is summed with its sign, so the net rises to 4000 + 20.
    QTest::newRow("negative hamali lowers the deductions")
        << two << 0.0 << QStringList{"", "-20"} << "4000.00|0|0.00|-20.00|4020.00";
    // Leading digits count and the rest is dropped: "12x" reads 12, "abc" reads 0.
    QTest::newRow("letters read 0") << two << 0.0 << QStringList{"", "abc", "12x"}
                                    << "4000.00|0|0.00|12.00|3988.00";
    // No percent can be worked out from a total of 0, so it stays 0 while the amount is still
    // deducted.
    QTest::newRow("amount on a total of 0 keeps the percent")
        << QList<double>{} << 0.0 << QStringList{"50"} << "0.00|0|50.00|50.00|-50.00";
    // 1 % of 4000 is 40, and the boxes 1 to 7 add 28, which makes 68.
    QTest::newRow("every deduction") << two << 1.0 << QStringList{"", "1", "2", "3", "4", "5", "6", "7"}
                                     << "4000.00|1|40.00|68.00|3932.00";
}

void TstPattiFigures::figuresOf()
{
    QFETCH(QList<double>, amounts);
    QFETCH(double, percent);
    QFETCH(QStringList, boxes);
    QFETCH(QString, expected);
    // Starts at zero, because rows may give fewer boxes than there are deductions.
    Deductions d{};
    for (int i = 0; i < boxes.size(); ++i)
        d[i] = PattiFigures::figure(boxes[i]);
    const PattiFigures::Figures f = PattiFigures::calculate(amounts, percent, d);
    // Fifteen digits show whether the percent was rounded on the way; the amounts are compared at
    // two decimals.
    const QString got = PattiFigures::text(f.total) + '|' + QString::number(f.commissionPercent, 'g', 15) +
                        '|' + PattiFigures::text(f.deductions[PattiFigures::Commission]) + '|' +
                        PattiFigures::text(f.totalDeductions) + '|' + PattiFigures::text(f.net);
    QCOMPARE(got, expected);
}

ZENTAVO_TEST_MAIN(TstPattiFigures)
#include "tst_pattifigures.moc"
