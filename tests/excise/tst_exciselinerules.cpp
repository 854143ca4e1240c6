// The line rules of the excise purchase: the figures each typed column gives, for a supplier who
// made the goods and for one who did not (whose excise and cess rates, typed after the quantity,
// still work the duty and cess out), the refusals and a base of 0 under a derived figure.
#include "ExciseLineRules.h"
#include "TestMain.h"

#include <QTest>

namespace {

using Documents::ItemLine;
using Field = Documents::LineCalc::Field;

// Rate 50, excise rate 8, cess rate 2, quantity 1: amount 50 and its duty.
ItemLine exciseLineStart()
{
    // The duty and cess values are left at their defaults; only their rates are set. What a test
    // sees for them is therefore worked out by the rules: at quantity 1, a duty of 4.0000 and a
    // cess of 0.0800.
    ItemLine l;
    l.qty = 1;
    l.rate = 50;
    l.amount = 50;
    l.totAmount = 50;
    l.exciseRate = 8;
    l.ecRate = 2;
    return l;
}

// Writes the line's figures in one fixed order, which the expected strings below repeat. Duty per
// unit, duty and cess get four places, because a cess such as -0.0080 would read -0.01 at two.
QString exciseLineText(const ItemLine& l)
{
    const auto f = [](double v, int places) { return QString::number(v, 'f', places); };
    return QStringList{f(l.qty, 2),        f(l.rate, 2),      f(l.amount, 2),    f(l.discRate, 2),
                       f(l.discValue, 2),  f(l.disc2Rate, 2), f(l.disc2Val, 2),  f(l.totAmount, 2),
                       f(l.exciseRate, 2), f(l.exPerUnit, 4), f(l.exciseVal, 4), f(l.ecRate, 2),
                       f(l.ecVal, 4)}
        .join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(Field)

class TstExciseLineRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each step types one figure into the line the steps before left.
    void steps_data()
    {
        QTest::addColumn<bool>("manufacturer");
        // fields and typed run in parallel: typed[i] goes into fields[i], so a row needs as many
        // of one as of the other. The fields travel as int and are cast back in steps().
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QList<double>>("typed");
        // qty rate amount d1% d1 d2% d2 total ex% ex/unit ex-total cess% cess
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("cell");
        // 10 x 50 = 500, the duty is 8% of 500 = 40 or 4 a unit, and the cess is 2% of that duty =
        // 0.8.
        QTest::newRow("quantity 10") << false << QList<int>{int(Field::Qty)} << QList<double>{10}
                                     << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 4.0000 40.0000 "
                                        "2.00 0.8000"
                                     << "10";
        QTest::newRow("quantity back to 1")
            << false << QList<int>{int(Field::Qty), int(Field::Qty)} << QList<double>{10, 1}
            << "1.00 50.00 50.00 0.00 0.00 0.00 0.00 50.00 8.00 4.0000 4.0000 2.00 0.0800"
            << "1";
        // The rate of 0 first clears the duty, so the 8% at the end can only come from the typed
        // total: 40 / 500, with 4 a unit and the cess worked out anew.
        QTest::newRow("a manufacturer's duty total")
            << true << QList<int>{int(Field::Qty), int(Field::ExciseRate), int(Field::ExciseVal)}
            << QList<double>{10, 0, 40}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 4.0000 40.0000 2.00 0.8000"
            << "40.00";
        QTest::newRow("another supplier's duty per unit gives the line's duty")
            << false << QList<int>{int(Field::Qty), int(Field::ExPerUnit)} << QList<double>{10, 4}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 4.0000 40.0000 2.00 0.8000"
            << "4.00";
        // 10 x 10 gives 100, while the rate stays at 8 and the cess at the 0.8 worked out from the
        // earlier duty of 40. The row before cannot show this, since 4 a unit agrees with 8%.
        QTest::newRow("another supplier's 10 a unit on 10 units")
            << false << QList<int>{int(Field::Qty), int(Field::ExPerUnit)} << QList<double>{10, 10}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 10.0000 100.0000 2.00 0.8000"
            << "10.00";
        // Same typing as the row before, but for a manufacturer the rate follows too: 100 / 500 =
        // 20%. The cess still stays at 0.8.
        QTest::newRow("a manufacturer's 10 a unit on 10 units")
            << true << QList<int>{int(Field::Qty), int(Field::ExPerUnit)} << QList<double>{10, 10}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 20.00 10.0000 100.0000 2.00 0.8000"
            << "10.00";
        // The duty per unit first makes the total 100; the 95.5 replaces it and is not worked back
        // into the 10 a unit or the rate.
        QTest::newRow("another supplier's duty total typed over the per unit stands")
            << false << QList<int>{int(Field::Qty), int(Field::ExPerUnit), int(Field::ExciseVal)}
            << QList<double>{10, 10, 95.5}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 10.0000 95.5000 2.00 0.8000"
            << "95.50";
        QTest::newRow("another supplier's duty total changes only itself")
            << false << QList<int>{int(Field::Qty), int(Field::ExPerUnit), int(Field::ExciseVal)}
            << QList<double>{10, 4, 40}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 4.0000 40.0000 2.00 0.8000"
            << "40.00";
        QTest::newRow("another supplier's excise rate typed after the quantity")
            << false << QList<int>{int(Field::Qty), int(Field::ExciseRate)} << QList<double>{10, 10}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 10.00 5.0000 50.0000 2.00 1.0000"
            << "10.00";
        // The discount of 50 leaves 450, so 10% is 45, or 4.5 a unit. The manufacturer row with
        // the same typing works from 500 and gets 50.
        QTest::newRow("another supplier's excise rate on the total after discounts")
            << false << QList<int>{int(Field::Qty), int(Field::DiscRate), int(Field::ExciseRate)}
            << QList<double>{10, 10, 10}
            << "10.00 50.00 500.00 10.00 50.00 0.00 0.00 450.00 10.00 4.5000 45.0000 2.00 0.9000"
            << "10.00";
        // 3% of the typed 48 is 1.44; 3% of the 40 worked out from the rate would be 1.2.
        QTest::newRow("another supplier's cess rate on the duty keyed")
            << false << QList<int>{int(Field::Qty), int(Field::ExciseVal), int(Field::EcRate)}
            << QList<double>{10, 48, 3}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 4.0000 48.0000 3.00 1.4400"
            << "3.00";
        QTest::newRow("a manufacturer's excise rate on the amount before discounts")
            << true << QList<int>{int(Field::Qty), int(Field::DiscRate), int(Field::ExciseRate)}
            << QList<double>{10, 10, 10}
            << "10.00 50.00 500.00 10.00 50.00 0.00 0.00 450.00 10.00 5.0000 50.0000 2.00 1.0000"
            << "10.00";
        // The second 10% is taken on the 450 the first leaves: 45, not 50. The duty is then 8% of
        // 405.
        QTest::newRow("both discounts")
            << false << QList<int>{int(Field::Qty), int(Field::DiscRate), int(Field::Disc2Rate)}
            << QList<double>{10, 10, 10}
            << "10.00 50.00 500.00 10.00 50.00 10.00 45.00 405.00 8.00 3.2400 32.4000 2.00 0.6480"
            << "10.00";
        QTest::newRow("a discount value gives its rate")
            << false << QList<int>{int(Field::Qty), int(Field::DiscValue)} << QList<double>{10, 25}
            << "10.00 50.00 500.00 5.00 25.00 0.00 0.00 475.00 8.00 3.8000 38.0000 2.00 0.7600"
            << "25.00";
        QTest::newRow("an amount gives the rate")
            << false << QList<int>{int(Field::Qty), int(Field::Amount)} << QList<double>{4, 300}
            << "4.00 75.00 300.00 0.00 0.00 0.00 0.00 300.00 8.00 6.0000 24.0000 2.00 0.4800"
            << "300.00";
        QTest::newRow("a manufacturer's cess value gives its rate")
            << true << QList<int>{int(Field::Qty), int(Field::EcVal)} << QList<double>{10, 2}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 8.00 4.0000 40.0000 5.00 2.0000"
            << "2.00";
        // A typed 0 is a valid rate, unlike a quantity or amount of 0, which refused() expects to
        // be turned down. Duty and cess fall to 0 with it.
        QTest::newRow("an excise rate of 0 is taken")
            << true << QList<int>{int(Field::Qty), int(Field::ExciseRate)} << QList<double>{10, 0}
            << "10.00 50.00 500.00 0.00 0.00 0.00 0.00 500.00 0.00 0.0000 0.0000 2.00 0.0000"
            << "0.00";
    }

    void steps()
    {
        QFETCH(bool, manufacturer);
        QFETCH(QList<int>, fields);
        QFETCH(QList<double>, typed);
        QFETCH(QString, line);
        QFETCH(QString, cell);
        ItemLine l = exciseLineStart();
        Documents::LineCalc::Outcome out;
        for (int i = 0; i < fields.size(); ++i) {
            // Each outcome's line goes into the next call, so later fields see the figures the
            // earlier ones derived. A refused step ends the test before its line is taken over.
            out = ExciseLine::enter(Field(fields[i]), l, typed[i], manufacturer, 2);
            QVERIFY(out.accepted);
            QVERIFY(out.refusal.ok());
            l = out.line;
        }
        QCOMPARE(exciseLineText(l), line);
        QCOMPARE(out.cellText, cell);
    }

    void refused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("typed");
        QTest::newRow("quantity 0") << int(Field::Qty) << 0.0;
        QTest::newRow("negative rate") << int(Field::Rate) << -1.0;
        QTest::newRow("amount 0") << int(Field::Amount) << 0.0;
        QTest::newRow("negative excise rate") << int(Field::ExciseRate) << -0.5;
        QTest::newRow("negative cess value") << int(Field::EcVal) << -1.0;
    }

    void refused()
    {
        QFETCH(int, field);
        QFETCH(double, typed);
        const ItemLine l = exciseLineStart();
        const Documents::LineCalc::Outcome out = ExciseLine::enter(Field(field), l, typed, true, 2);
        QVERIFY(!out.accepted);
        // A refused value may not leave a half-worked line: the outcome has to carry the figures
        // that went in.
        QCOMPARE(exciseLineText(out.line), exciseLineText(l));
    }

    // A base of 0 keeps the derived figure, notes the rule and still takes the typed one.
    void zeroBase_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("note");
        // The first discount takes the whole 50, so 5 / 0 gives no rate and the 7 stays. The 5
        // still comes off: total -5, duty 8% of -5 = -0.4, cess 2% of that = -0.008. The duty
        // follows the total here although the supplier is the manufacturer.
        QTest::newRow("second discount value on nothing left")
            << int(Field::Disc2Val)
            << "1.00 50.00 50.00 100.00 50.00 7.00 5.00 -5.00 8.00 -0.4000 -0.4000 2.00 -0.0080"
            << "(ValidCol_9) Division by zero 11";
        // The start line has no duty, so 5 / 0 gives no cess rate: the 2 stays and the 5 is kept
        // as the value.
        QTest::newRow("a manufacturer's cess value without duty")
            << int(Field::EcVal)
            << "1.00 50.00 50.00 100.00 50.00 7.00 0.00 0.00 8.00 0.0000 0.0000 2.00 5.0000"
            << "(ValidCol_15) Division by zero 11";
    }

    void zeroBase()
    {
        QFETCH(int, field);
        QFETCH(QString, line);
        QFETCH(QString, note);
        ItemLine l = exciseLineStart();
        // Sets by hand the state in which the first discount takes the whole amount of 50. The 7
        // agrees with no other figure, so a rate that was worked out again would show.
        l.discRate = 100;
        l.discValue = 50;
        l.disc2Rate = 7;
        l.totAmount = 0;
        const Documents::LineCalc::Outcome out = ExciseLine::enter(Field(field), l, 5, true, 2);
        // An accepted figure and a text in refusal go together here: the text is a note, so
        // accepted is what tells whether the figure was taken.
        QVERIFY(out.accepted);
        QCOMPARE(exciseLineText(out.line), line);
        QCOMPARE(out.refusal.text, note);
    }

    void guards_data()
    {
        QTest::addColumn<bool>("product");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refusal");
        using C = ExciseLine::Column;
        QTest::newRow("code without a product") << false << 0.0 << 0.0 << 0.0 << int(C::Code) << "";
        // Quantity, amount and total are 0 too, so this row also fixes the order: the missing
        // product is reported first.
        QTest::newRow("quantity without a product")
            << false << 0.0 << 0.0 << 0.0 << int(C::Qty) << "Please select the product first.";
        QTest::newRow("unit with quantity 0")
            << true << 0.0 << 0.0 << 0.0 << int(C::Unit) << "Quantity can not be zero.";
        // Only a quantity of exactly 0 is stopped; -2 lets the user go on to the rate.
        QTest::newRow("a negative quantity passes") << true << -2.0 << 5.0 << 5.0 << int(C::Rate) << "";
        QTest::newRow("discount with amount 0") << true << 1.0 << 0.0 << 0.0 << int(C::Disc1Rate)
                                                << "Amount can not be less than or equal to zero.";
        QTest::newRow("duty with total 0") << true << 1.0 << 5.0 << 0.0 << int(C::ExRate)
                                           << "Total Amount can not be less than or equal to zero.";
        QTest::newRow("page with total 0") << true << 1.0 << 5.0 << 0.0 << int(C::Page)
                                           << "Total Amount can not be less than or equal to zero.";
        // The same figures stop the page column, but a total of 0 does not block the total column
        // itself.
        QTest::newRow("the total column itself") << true << 1.0 << 5.0 << 0.0 << int(C::Total) << "";
    }

    void guards()
    {
        QFETCH(bool, product);
        QFETCH(double, qty);
        QFETCH(double, amount);
        QFETCH(double, total);
        QFETCH(int, column);
        QFETCH(QString, refusal);
        ItemLine l;
        l.qty = qty;
        l.amount = amount;
        l.totAmount = total;
        QCOMPARE(ExciseLine::canType(l, product, ExciseLine::Column(column)).text, refusal);
    }
};

ZENTAVO_TEST_MAIN(TstExciseLineRules)
#include "tst_exciselinerules.moc"
