// Numbers as texts, fixed-width fields, numbers spelled digit by digit, and the rounding rules
// under all of them.
#include "LibFun01Format.h"
#include "LibFun03.h"
#include "MsgRecorder.h"
#include "Rounding.h"
#include "TestMain.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Checks the rounding functions first, then the text functions whose results depend on the same
// rules. Most tests come in pairs, where the _data function supplies rows and the function of the
// same name runs once for each row. Fixed rows pin chosen edge cases, while
// roundingAsTheDecimalShown compares both rounding functions with a separate reference calculation
// over whole ranges of amounts. Text results are compared as complete strings, so padding, sign
// and suffix count too.
class TstFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void halfAwayFromZero_data();
    void halfAwayFromZero();
    void halfEven_data();
    void halfEven();
    void roundingAsTheDecimalShown_data();
    void roundingAsTheDecimalShown();
    void samePaisa();
    void formatNumber_data();
    void formatNumber();
    void formatDrCr_data();
    void formatDrCr();
    void blanksAndRepeat();
    void padText_data();
    void padText();
    void numberInWords_data();
    void numberInWords();
};

void TstFormat::halfAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("65.625 up") << 65.625 << 2 << 65.63;
    // The double nearest 1.005 lies slightly below it. Scaled by 100 and written with fifteen
    // digits it reads 100.5, which rounds to 101 and so gives 1.01; rounding the stored value
    // directly would give 1.00.
    QTest::newRow("1.005 as typed, not as stored") << 1.005 << 2 << 1.01;
    QTest::newRow("2.675 as typed") << 2.675 << 2 << 2.68;
    QTest::newRow("negative half away") << -65.625 << 2 << -65.63;
    QTest::newRow("below half") << 1.0049 << 2 << 1.0;
    QTest::newRow("whole 2.5") << 2.5 << 0 << 3.0;
    QTest::newRow("whole -2.5") << -2.5 << 0 << -3.0;
    QTest::newRow("sum with noise") << (0.1 + 0.2) << 1 << 0.3;
    // Negative decimals round to the left of the point: 125 is scaled to 12.5, goes to 13 and
    // comes back as 130.
    QTest::newRow("tens") << 125.0 << -1 << 130.0;
    QTest::newRow("large amount") << 12345678.125 << 2 << 12345678.13;
    QTest::newRow("0.125 up") << 0.125 << 2 << 0.13;
    QTest::newRow("-2.675 as typed") << -2.675 << 2 << -2.68;
    QTest::newRow("-1.005 as typed") << -1.005 << 2 << -1.01;
    QTest::newRow("-0.125 away") << -0.125 << 2 << -0.13;
    QTest::newRow("0.285 as typed") << 0.285 << 2 << 0.29;
    QTest::newRow("8.325 as typed") << 8.325 << 2 << 8.33;
    QTest::newRow("5.015 as typed") << 5.015 << 2 << 5.02;
    QTest::newRow("largest amount") << 999999999999.99 << 2 << 999999999999.99;
    QTest::newRow("largest amount negative") << -999999999999.99 << 2 << -999999999999.99;
    // Scaled by 100 this is 99999999999999.5, exactly fifteen digits, so the half is still visible
    // and carries into a thirteenth whole digit.
    QTest::newRow("half a paisa at the top") << 999999999999.995 << 2 << 1000000000000.0;
    // Scaled, this is 100.499999999999, which fits in fifteen digits and so stays below the half.
    // Compare the next row, where fifteen digits are too few and the value shows as 0.5.
    QTest::newRow("fourteen nines stay below") << 1.00499999999999 << 2 << 1.0;
    QTest::newRow("just below a half shows a half") << 0.49999999999999994 << 0 << 1.0;
    // Fifteen digits are used up by the whole part, so the half is gone before the rounding step;
    // halfEven therefore expects the same result for this value.
    QTest::newRow("fifteen whole digits") << 123456789012345.5 << 0 << 123456789012346.0;
    // Scaled to 123.45, which is below a half at the tens, so the .5 in the units has no effect.
    QTest::newRow("tens of a half") << 1234.5 << -1 << 1230.0;
    QTest::newRow("nearly nothing") << 1e-300 << 2 << 0.0;
    // Whole parts at powers of ten, where the decimal form's places change, and the two ends of the
    // rule that reads the fifteen digits.
    QTest::newRow("a paisa and a half") << 0.014999999999999993 << 2 << 0.02;
    // Sixteen digits long, so at fifteen it shows as 100.5 and goes up to 101.
    QTest::newRow("a hundred and a half") << 100.4999999999998 << 0 << 101.0;
    QTest::newRow("a hundred and a half, negative") << -100.49999999999986 << 0 << -101.0;
    QTest::newRow("a lakh crore, fifteen digits scaled") << 1000000000000.0035 << 2 << 1000000000000.0;
    QTest::newRow("ten lakh crore, sixteen digits scaled") << 10000000000000.006 << 2 << 10000000000000.0;
    // Scaled by 10000 the value has sixteen whole digits, and fifteen significant digits turn
    // 9999999999999946 into 9999999999999950. The result is therefore coarser than the four places
    // asked for.
    QTest::newRow("four places past fifteen digits") << 999999999999.99463 << 4 << 999999999999.995;
}

// Seventeen significant digits tell any two different doubles apart, so equal texts here mean
// equal values.
void TstFormat::halfAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // To the last bit: a fuzzy comparison would take 999999999999.99 for 1000000000000.
    QCOMPARE(QString::number(Rounding::halfAwayFromZero(value, decimals), 'g', 17),
             QString::number(expected, 'g', 17));
}

// Differs from halfAwayFromZero where the shown decimal is exactly a half and the digit before it
// is even: 65.625 scales to 6562.5 and goes to 6562, while 0.135 scales to 13.5 and goes to 14
// under both rules.
void TstFormat::halfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5 down to 2") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5 up to 4") << 3.5 << 0 << 4.0;
    QTest::newRow("-2.5 to -2") << -2.5 << 0 << -2.0;
    QTest::newRow("-3.5 to -4") << -3.5 << 0 << -4.0;
    QTest::newRow("0.125 to 0.12") << 0.125 << 2 << 0.12;
    QTest::newRow("0.135 to 0.14 as typed") << 0.135 << 2 << 0.14;
    // Beyond the half by a hundredth, so the even rule does not apply and the nearest whole
    // number, 3, is taken.
    QTest::newRow("not a half") << 2.51 << 0 << 3.0;
    // Scaled to 10000.5, which goes to the even 10000 and so back to 1.
    QTest::newRow("four places") << 1.00005 << 4 << 1.0;
    QTest::newRow("65.625 to 65.62") << 65.625 << 2 << 65.62;
    QTest::newRow("2.675 to 2.68 as typed") << 2.675 << 2 << 2.68;
    QTest::newRow("1.005 to 1.00 as typed") << 1.005 << 2 << 1.0;
    QTest::newRow("-0.125 to -0.12") << -0.125 << 2 << -0.12;
    QTest::newRow("-65.625 to -65.62") << -65.625 << 2 << -65.62;
    QTest::newRow("8.325 to 8.32 as typed") << 8.325 << 2 << 8.32;
    QTest::newRow("just below a half shows a half") << 0.49999999999999994 << 0 << 0.0;
    QTest::newRow("largest amount") << 999999999999.99 << 2 << 999999999999.99;
    QTest::newRow("fifteen whole digits") << 123456789012345.5 << 0 << 123456789012346.0;
}

void TstFormat::halfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(QString::number(Rounding::halfEven(value, decimals), 'g', 17),
             QString::number(expected, 'g', 17));
}

namespace {

// The rule as its words give it: the value scaled to the places, written with 15 significant
// digits, that decimal rounded (halves away from zero, or to even).
double roundedAsShown(double value, int decimals, bool halvesToEven)
{
    // The rows below pass 0, 1 or 2 places, giving a scale of 1, 10 or 100.
    const double scale = std::pow(10.0, decimals);
    char text[40];
    // Writing the scaled value as text and reading it back drops the noise past the fifteenth
    // digit: 2.675 * 100 becomes exactly 267.5. The longest such text, with sign, point and
    // exponent, fits well within the 40 characters.
    std::snprintf(text, sizeof text, "%.15g", value * scale);
    const double shown = std::strtod(text, nullptr);
    // nearbyint() follows the current rounding mode, which by default takes halves to even;
    // round() takes them away from zero whatever the mode. Adding 0.0 turns a negative zero into a
    // plain one.
    return (halvesToEven ? std::nearbyint(shown) : std::round(shown)) / scale + 0.0;
}

} // namespace

void TstFormat::roundingAsTheDecimalShown_data()
{
    QTest::addColumn<int>("decimals");
    // Whole thousandths keep the loop free of accumulated error; -60000 stands for -60.000.
    QTest::addColumn<qint64>("from"); // thousandths
    QTest::addColumn<qint64>("to");
    QTest::addColumn<qint64>("step");
    QTest::newRow("amounts to the paisa") << 2 << qint64(-60000) << qint64(60000) << qint64(1);
    QTest::newRow("amounts to one place") << 1 << qint64(-10000) << qint64(10000) << qint64(1);
    QTest::newRow("whole amounts") << 0 << qint64(-10000) << qint64(10000) << qint64(1);
    // A step of 29 shares no factor with 10, so the last digit of k still runs through all ten
    // values and halves keep turning up. The range lies on both sides of 10,000,000, where the
    // number of whole digits changes.
    QTest::newRow("a crore to the paisa") << 2 << qint64(9999000000) << qint64(10001000000) << qint64(29);
    QTest::newRow("a lakh crore to the paisa")
        << 2 << qint64(999999000000000) << qint64(1000001000000000) << qint64(39989);
}

// Every amount of three places in the range, and the doubles either side of it, rounds as the
// decimal it shows.
void TstFormat::roundingAsTheDecimalShown()
{
    QFETCH(int, decimals);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(qint64, step);
    int checked = 0;
    for (qint64 k = from; k <= to; k += step) {
        // k stays below 2^53 and so converts exactly, and one division then gives the double
        // nearest the three-place decimal, the same one a typed amount would give.
        const double typed = double(k) / 1000.0;
        // The neighbouring doubles differ from the typed amount in the last bit, which is where a
        // rule working on the stored value instead of the shown one would go wrong.
        for (const double value : {typed, std::nextafter(typed, -1e300), std::nextafter(typed, 1e300)}) {
            const double away = Rounding::halfAwayFromZero(value, decimals);
            const double even = Rounding::halfEven(value, decimals);
            // Compared exactly, without tolerance. The first mismatch ends the test and prints the
            // value with enough digits to reproduce it.
            if (away != roundedAsShown(value, decimals, false) ||
                even != roundedAsShown(value, decimals, true))
                QFAIL(qPrintable(QString::number(value, 'g', 17)));
            ++checked;
        }
    }
    // Guards against a loop that ran too few times or not at all. For the first row this is 3 *
    // (120000 / 1 + 1) = 360003.
    QCOMPARE(checked, int(3 * ((to - from) / step + 1)));
}

// Two amounts match when they agree to the paisa: 10.004 matches 10.0, and -0.001 matches zero,
// but opposite signs of a real amount do not match.
void TstFormat::samePaisa()
{
    QVERIFY(Rounding::samePaisa(0.1 + 0.2, 0.3));
    QVERIFY(Rounding::samePaisa(10.004, 10.0));
    QVERIFY(!Rounding::samePaisa(10.0, 10.01));
    QVERIFY(Rounding::samePaisa(-0.001, 0.0));
    QVERIFY(!Rounding::samePaisa(-5.0, 5.0));
    // An ordinary comparison takes -0.0 and 0.0 as equal, so the sign bit is tested directly. A
    // negative zero could otherwise be printed with a minus sign.
    QVERIFY(std::signbit(Rounding::halfAwayFromZero(-0.001, 2)) == false);
}

void TstFormat::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 1234.5 << 2 << "1234.50";
    QTest::newRow("three decimals") << 1234.5 << 3 << "1234.500";
    // A count of 0 gives two places here, unlike in the Rounding functions, where 0 means whole
    // numbers.
    QTest::newRow("0 means two") << 1234.5 << 0 << "1234.50";
    QTest::newRow("negative count means two") << 7.0 << -3 << "7.00";
    QTest::newRow("negative below one") << -0.5 << 2 << "-0.50";
    QTest::newRow("no separators") << 1234567.891 << 2 << "1234567.89";
    QTest::newRow("half away from zero") << 65.625 << 2 << "65.63";
    QTest::newRow("typed 1.005") << 1.005 << 2 << "1.01";
    QTest::newRow("negative half") << -65.625 << 2 << "-65.63";
    QTest::newRow("tiny negative is not -0.00") << -0.001 << 2 << "0.00";
    QTest::newRow("zero") << 0.0 << 2 << "0.00";
    // Scaled to 2000.5, which goes up to 2001 and gives 2.001.
    QTest::newRow("quantity three places") << 2.0005 << 3 << "2.001";
}

void TstFormat::formatNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(LibFun01::FormatNumber(value, decimals), expected);
}

// The side follows the rounded amount, not the raw sign: -0.004 rounds to zero and is Dr, while
// -0.005 rounds to a full paisa and is Cr. The amount itself is shown without a minus.
void TstFormat::formatDrCr_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("credit") << -250.0 << "250.00 Cr";
    QTest::newRow("zero is debit") << 0.0 << "0.00 Dr";
    QTest::newRow("debit") << 1234.565 << "1234.57 Dr";
    QTest::newRow("credit rounds half away") << -65.625 << "65.63 Cr";
    QTest::newRow("noise below half a paisa") << -0.004 << "0.00 Dr";
    QTest::newRow("half a paisa credit") << -0.005 << "0.01 Cr";
}

void TstFormat::formatDrCr()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(LibFun03::FormatDrCr(amount), expected);
}

// Counts of zero or less give an empty text. QCOMPARE takes a null and an empty QString as equal,
// so these checks do not tell the two apart.
void TstFormat::blanksAndRepeat()
{
    QCOMPARE(LibFun01::Blanks(3), QString("   "));
    QCOMPARE(LibFun01::Blanks(0), QString());
    QCOMPARE(LibFun01::Blanks(-2), QString());
    QCOMPARE(LibFun01::RepeatText("-", 80), QString(80, u'-'));
    QCOMPARE(LibFun01::RepeatText("ab", 3), QString("ababab"));
    QCOMPARE(LibFun01::RepeatText("ab", 0), QString());
    QCOMPARE(LibFun01::RepeatText("ab", -1), QString());
}

void TstFormat::padText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut, left") << "Sharma" << 4 << "L"
                               << "Shar";
    QTest::newRow("cut, right") << "Sharma" << 4 << "R"
                                << "Shar";
    // Cutting does not depend on the alignment, so even an unknown letter gives the first four
    // characters.
    QTest::newRow("cut, any alignment") << "Sharma" << 4 << "X"
                                        << "Shar";
    QTest::newRow("exact width") << "Shar" << 4 << "R"
                                 << "Shar";
    QTest::newRow("left pads after") << "ab" << 4 << "L"
                                     << "ab  ";
    QTest::newRow("lower-case r") << "ab" << 4 << "r"
                                  << "  ab";
    QTest::newRow("lower-case l") << "ab" << 4 << "l"
                                  << "ab  ";
    // Once padding is needed, an alignment other than L or R in either case gives an empty text,
    // not the unpadded one.
    QTest::newRow("other alignment") << "ab" << 4 << "C"
                                     << "";
    QTest::newRow("empty alignment") << "ab" << 4 << ""
                                     << "";
    QTest::newRow("width 0") << "ab" << 0 << "L"
                             << "";
}

void TstFormat::padText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, alignment);
    QFETCH(QString, expected);
    QCOMPARE(LibFun01::PadText(text, width, alignment), expected);
}

void TstFormat::numberInWords_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1205.5") << 1205.5 << "** One Two Zero Five Point Five **";
    QTest::newRow("single digit") << 7.0 << "** Seven **";
    QTest::newRow("minus adds nothing") << -30.0 << "** Three Zero **";
    QTest::newRow("no trailing zeros") << 12.50 << "** One Two Point Five **";
    QTest::newRow("zero") << 0.0 << "** Zero **";
    // The sum is stored as 0.30000000000000004; spelling its stored digits would give a long run
    // of zeros.
    QTest::newRow("sum read as shown") << (0.1 + 0.2) << "** Zero Point Three **";
}

void TstFormat::numberInWords()
{
    QFETCH(double, number);
    QFETCH(QString, expected);
    // Made before the call so that it can record a message box raised during it; none is expected
    // for these numbers.
    MsgRecorder boxes;
    QCOMPARE(LibFun01::NumberInWords(number), expected);
    QCOMPARE(boxes.count(), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstFormat)
#include "tst_format.moc"
