// The one rule of number boxes: plain finite numbers within the column's range, typed into a box
// or a builder's number box.
#include "FormLayout.h"
#include "NumberInput.h"
#include "TestMain.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QTest>
#include <QValidator>
#include <QWidget>

#include <cmath>
#include <optional>

// Holds number text to a range in two ways: whole texts go through parse, which gives a number or
// nothing, and single keys go into a line box, which drops those that do not fit. A last test
// types into a box made by the form builder, to show that it follows the same rule. Range is
// declared as a metatype because the data tables carry it in a column and QFETCH reads it back.
Q_DECLARE_METATYPE(NumberInput::Range)

class TstNumberInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void typing_data();
    void typing();
    void builderMakesANumberBox();
};

void TstNumberInput::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberInput::Range>("range");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");
    const NumberInput::Range amount = NumberInput::kAmount;
    const NumberInput::Range count = NumberInput::kCount;
    QTest::newRow("amount") << "1234.5" << amount << true << 1234.5;
    QTest::newRow("empty is 0") << "" << amount << true << 0.0;
    QTest::newRow("largest amount") << "999999999999.99" << amount << true << 999999999999.99;
    QTest::newRow("exponent") << "1e400" << amount << false << 0.0;
    // 1000 would fit the range, so this row shows that the exponent form itself is refused, not
    // just a value too large.
    QTest::newRow("small exponent") << "1e3" << amount << false << 0.0;
    // As a double this would overflow to infinity, which lies past 1.8e308.
    QTest::newRow("400 digits") << QString(400, u'9') << amount << false << 0.0;
    QTest::newRow("negative amount") << "-5" << amount << false << 0.0;
    QTest::newRow("negative where signed") << "-5" << NumberInput::kSignedAmount << true << -5.0;
    QTest::newRow("three decimals") << "1.005" << amount << false << 0.0;
    QTest::newRow("infinity word") << "inf" << amount << false << 0.0;
    QTest::newRow("not a number") << "nan" << amount << false << 0.0;
    QTest::newRow("blanks") << " 5" << amount << false << 0.0;
    QTest::newRow("only a point") << "." << amount << false << 0.0;
    QTest::newRow("credit days") << "30" << count << true << 30.0;
    QTest::newRow("credit days past an int") << "99999999999" << count << false << 0.0;
    QTest::newRow("largest int") << "2147483647" << count << true << 2147483647.0;
    QTest::newRow("count with a point") << "3.5" << count << false << 0.0;
    // Empty text reads as 0, and 0 is below the lowest value of 1, so an empty box is refused here
    // though it is taken for an amount.
    QTest::newRow("copies below range") << "" << NumberInput::Range{1, 9, 0} << false << 0.0;
    QTest::newRow("minus zero is zero") << "-0" << NumberInput::kSignedAmount << true << 0.0;
}

void TstNumberInput::parse()
{
    QFETCH(QString, text);
    QFETCH(NumberInput::Range, range);
    QFETCH(bool, taken);
    QFETCH(double, value);
    const std::optional<double> got = NumberInput::parse(text, range);
    QCOMPARE(got.has_value(), taken);
    // Refused rows carry 0.0 only to fill the column; there is no number to read then, and reading
    // an empty optional is undefined.
    if (taken) {
        QCOMPARE(*got, value);
        // QCOMPARE holds -0.0 and 0.0 equal, so the sign needs a check of its own.
        if (value == 0)
            QVERIFY(!std::signbit(*got)); // never -0
    }
}

// Keys typed one by one: what the box holds afterwards.
void TstNumberInput::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<NumberInput::Range>("range");
    QTest::addColumn<QString>("shown");
    QTest::newRow("exponent refused") << "1e400" << NumberInput::kAmount << "1400";
    // Nine nines fit; a tenth would make 9999999999, past 2147483647, so it and the one after it
    // are dropped.
    QTest::newRow("digits past the range stop") << "99999999999" << NumberInput::kCount << "999999999";
    // The x is dropped, 1 is kept, and 5 would make 15, past 9.
    QTest::newRow("letters before copies") << "x15" << NumberInput::Range{0, 9, 0} << "1";
    QTest::newRow("letters for decimals") << "abc" << NumberInput::Range{0, 9, 0} << "";
    QTest::newRow("minus refused for an amount") << "-5" << NumberInput::kAmount << "5";
    QTest::newRow("minus kept for a signed amount") << "-5.25" << NumberInput::kSignedAmount << "-5.25";
    QTest::newRow("third decimal refused") << "10.005" << NumberInput::kAmount << "10.00";
    // Only the second point is dropped; the 3 behind it still lands, as the second decimal.
    QTest::newRow("second point refused") << "1.2.3" << NumberInput::kRate << "1.23";
}

void TstNumberInput::typing()
{
    QFETCH(QString, keys);
    QFETCH(NumberInput::Range, range);
    QFETCH(QString, shown);
    QLineEdit box;
    NumberInput::apply(&box, range);
    // Each key is tried against the text the earlier ones left, so a refused key does not stop
    // those after it.
    QTest::keyClicks(&box, keys);
    QCOMPARE(box.text(), shown);
}

void TstNumberInput::builderMakesANumberBox()
{
    QWidget w;
    auto* grid = new QGridLayout(&w);
    QLineEdit* box = FormLayout::addNumberEdit(&w, grid, 0, "txtCrDays", "Credit days", NumberInput::kCount);
    QCOMPARE(box->objectName(), QString("txtCrDays"));
    // A box without a validator also reports acceptable input, so it is the dropped x that shows
    // the range was applied.
    QTest::keyClicks(box, "3x0");
    QCOMPARE(box->text(), QString("30"));
    QVERIFY(box->hasAcceptableInput());
}

ZENTAVO_TEST_MAIN(TstNumberInput)
#include "tst_numberinput.moc"
