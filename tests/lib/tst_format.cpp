// Numbers as texts, fixed-width fields, numbers spelled digit by digit, and the rounding rules
// under all of them.
#include "LibFun01Format.h"
#include "LibFun03.h"
#include "MsgRecorder.h"
#include "Rounding.h"
#include "TestMain.h"

class TstFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void halfAwayFromZero_data();
    void halfAwayFromZero();
    void halfEven_data();
    void halfEven();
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
    QTest::newRow("1.005 as typed, not as stored") << 1.005 << 2 << 1.01;
    QTest::newRow("2.675 as typed") << 2.675 << 2 << 2.68;
    QTest::newRow("negative half away") << -65.625 << 2 << -65.63;
    QTest::newRow("below half") << 1.0049 << 2 << 1.0;
    QTest::newRow("whole 2.5") << 2.5 << 0 << 3.0;
    QTest::newRow("whole -2.5") << -2.5 << 0 << -3.0;
    QTest::newRow("sum with noise") << (0.1 + 0.2) << 1 << 0.3;
    QTest::newRow("tens") << 125.0 << -1 << 130.0;
    QTest::newRow("large amount") << 12345678.125 << 2 << 12345678.13;
}

void TstFormat::halfAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(Rounding::halfAwayFromZero(value, decimals), expected);
}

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
    QTest::newRow("not a half") << 2.51 << 0 << 3.0;
    QTest::newRow("four places") << 1.00005 << 4 << 1.0;
}

void TstFormat::halfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(Rounding::halfEven(value, decimals), expected);
}

void TstFormat::samePaisa()
{
    QVERIFY(Rounding::samePaisa(0.1 + 0.2, 0.3));
    QVERIFY(Rounding::samePaisa(10.004, 10.0));
    QVERIFY(!Rounding::samePaisa(10.0, 10.01));
    QVERIFY(Rounding::samePaisa(-0.001, 0.0));
    QVERIFY(!Rounding::samePaisa(-5.0, 5.0));
    QVERIFY(std::signbit(Rounding::halfAwayFromZero(-0.001, 2)) == false);
}

void TstFormat::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 1234.5 << 2 << "1234.50";
    QTest::newRow("three decimals") << 1234.5 << 3 << "1234.500";
    QTest::newRow("0 means two") << 1234.5 << 0 << "1234.50";
    QTest::newRow("negative count means two") << 7.0 << -3 << "7.00";
    QTest::newRow("negative below one") << -0.5 << 2 << "-0.50";
    QTest::newRow("no separators") << 1234567.891 << 2 << "1234567.89";
    QTest::newRow("half away from zero") << 65.625 << 2 << "65.63";
    QTest::newRow("typed 1.005") << 1.005 << 2 << "1.01";
    QTest::newRow("negative half") << -65.625 << 2 << "-65.63";
    QTest::newRow("tiny negative is not -0.00") << -0.001 << 2 << "0.00";
    QTest::newRow("zero") << 0.0 << 2 << "0.00";
    QTest::newRow("quantity three places") << 2.0005 << 3 << "2.001";
}

void TstFormat::formatNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(LibFun01::FormatNumber(value, decimals), expected);
}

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
    QTest::newRow("sum read as shown") << (0.1 + 0.2) << "** Zero Point Three **";
}

void TstFormat::numberInWords()
{
    QFETCH(double, number);
    QFETCH(QString, expected);
    MsgRecorder boxes;
    QCOMPARE(LibFun01::NumberInWords(number), expected);
    QCOMPARE(boxes.count(), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstFormat)
#include "tst_format.moc"
