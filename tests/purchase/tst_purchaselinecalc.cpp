// The figures of a purchase line after a change in one column: the three discounts, excise and its
// cesses, tax on the line or in the footer, the exempted rate, the extra charge, the amount typed
// (rate worked back), the landing cost with the footer's rates and the profit. A row's script runs
// edits and recalculations in turn: "figures@column;figures@column"; the expected figures are
// compared as the cells show them.
#include "PurchaseGrid.h"
#include "PurchaseLineCalc.h"
#include "TestMain.h"

#include <QTest>

using Purchase::PurchaseLine;

namespace {

// Ties the short name used in the test rows to a PurchaseLine field. The field is held as a
// pointer to member, so one table serves both to set a figure before a step and to read it back
// afterwards.
struct PurchaseLineFigure
{
    const char* name;
    double PurchaseLine::*figure;
};

// A figure can be set or expected in a row once it has an entry here. Names must stay free of
// spaces, '=', ';' and '@', since those characters separate the parts of a script.
const PurchaseLineFigure kPurchaseLineFigures[] = {
    {"qty", &PurchaseLine::qty},       {"rate", &PurchaseLine::rate},
    {"amount", &PurchaseLine::amount}, {"dr", &PurchaseLine::discRate},
    {"dv", &PurchaseLine::discValue},  {"d2r", &PurchaseLine::disc2Rate},
    {"d2v", &PurchaseLine::disc2Val},  {"d3r", &PurchaseLine::disc3Rate},
    {"d3v", &PurchaseLine::disc3Val},  {"exum", &PurchaseLine::exumRate},
    {"sub", &PurchaseLine::subTot},    {"exr", &PurchaseLine::exciseRate},
    {"exv", &PurchaseLine::exciseVal}, {"ecr", &PurchaseLine::ecRate},
    {"ecv", &PurchaseLine::ecVal},     {"her", &PurchaseLine::heCessRate},
    {"hev", &PurchaseLine::heCessVal}, {"tr", &PurchaseLine::taxRate},
    {"tv", &PurchaseLine::taxVal},     {"extra", &PurchaseLine::extraVal},
    {"tot", &PurchaseLine::totAmount}, {"lc", &PurchaseLine::landingCost},
    {"sr", &PurchaseLine::salesRate},  {"mrp", &PurchaseLine::mrp},
    {"profit", &PurchaseLine::profit},
};

// Walks the table for the name. An unknown name ends the test program through qFatal, so a
// misspelt figure cannot slip through unchecked and the null return is never dereferenced.
double PurchaseLine::*purchaseLineFigure(const QString& name)
{
    for (const PurchaseLineFigure& f : kPurchaseLineFigures) {
        if (name == QLatin1String(f.name))
            return f.figure;
    }
    qFatal("unknown figure %s", qPrintable(name));
    return nullptr;
}

// Writes "name=value" pairs into the line. Figures not named keep what the step before left in
// them, which is how a later step types over a line already worked out. Empty text, as in the step
// "@20", sets nothing; a value that is not a number reads as 0.
void purchaseLineSet(PurchaseLine& l, const QString& figures)
{
    for (const QString& pair : figures.split(u' ', Qt::SkipEmptyParts))
        l.*purchaseLineFigure(pair.section(u'=', 0, 0)) = pair.section(u'=', 1).toDouble();
}

// A figure as its cell shows it: two decimals, or more when the figure has more.
QString purchaseLineText(double v)
{
    // Adding 0.0 turns a negative zero into a plain one, so a figure of 0 cannot show as "-0.00".
    const QString two = QString::number(v + 0.0, 'f', 2);
    // The two-decimal text is kept only if it reads back as exactly the same number. 229.12 does;
    // 94.668 gives "94.67", which does not, so it is printed with up to 12 significant digits as
    // "94.668". A figure off by its last bit from 250 would print as "250" and fail against
    // "250.00", so results must be properly rounded.
    return two.toDouble() == v ? two : QString::number(v, 'g', 12);
}

// The test's example line: qty 10, rate 25, three discounts, excise with both cesses, tax 5 %.
const QString kExample = QStringLiteral("qty=10 rate=25 dr=10 d2r=4 d3r=2 exr=8 ecr=2 her=1 tr=5 sr=30");

// Runs the row's script: each step sets figures, then the line calculation of its column (or, for
// `entered`, the entry of that column), and compares the expected figures as their cells show them.
void purchaseLineScript(bool entered)
{
    QFETCH(QString, options);
    QFETCH(QString, footer);
    QFETCH(QString, script);
    QFETCH(QString, expected);

    // The four numbers are taken by position and all must be there, as at() does not accept an
    // index past the end.
    const QStringList o = options.split(u' ');
    Documents::LineCalcOptions opts;
    opts.discOption = o.at(0).toInt();
    opts.taxPlace = o.at(1).toInt();
    opts.exumRateOption = o.at(2).toInt();
    opts.rateDecimals = o.at(3).toInt();
    const QStringList fr = footer.split(u' ');
    const PurchaseLineCalc::FooterRates rates{fr.at(0).toDouble(), fr.at(1).toDouble(), fr.at(2).toDouble(),
                                              fr.at(3).toDouble()};

    // One line goes through all the steps, so each step starts from the results of the one before.
    PurchaseLine line;
    const QStringList steps = script.split(u';');
    // In a script of one step that step is also the last, so with `entered` it goes straight to
    // columnEntered on a line that was never worked out.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString& step = steps.at(i);
        purchaseLineSet(line, step.section(u'@', 0, 0));
        const int column = step.section(u'@', 1).toInt();
        // The first step lays the line out; the last is the one under test.
        if (entered && i == steps.size() - 1)
            PurchaseLineCalc::columnEntered(line, column, opts, rates);
        else
            PurchaseLineCalc::CalculateRowValues(line, column, opts, rates);
    }
    // The expected pairs are compared as written, so a row must give its decimals just as
    // purchaseLineText prints them. Joining them into one string shows every named figure when a
    // row fails. Figures not named are not checked.
    QStringList got, want;
    for (const QString& pair : expected.split(u' ', Qt::SkipEmptyParts)) {
        const QString name = pair.section(u'=', 0, 0);
        want << pair;
        got << name + u'=' + purchaseLineText(line.*purchaseLineFigure(name));
    }
    QCOMPARE(got.join(u' '), want.join(u' '));
}

} // namespace

// Both data-driven slots use purchaseLineScript and differ only in the call made for the last
// step: recalculate tests the line calculation alone, entered the handling of a typed cell around
// it.
class TstPurchaseLineCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recalculate_data()
    {
        QTest::addColumn<QString>("options"); // disc option, tax place, exempted-rate option, rate decimals
        QTest::addColumn<QString>("footer");  // footer discount, tax, add-other, less-other rates
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");

        // Discount option 1 takes the first discount as a percentage of the value, 3 as an amount
        // per unit and 4 clears it. Tax place 2 taxes the line and 1 leaves the tax to the footer.
        // Exempted-rate option 1 uses the exempted rate and 2 ignores it.
        const QString products = QStringLiteral("1 2 2 0");
        const QString none = QStringLiteral("0 0 0 0");
        const QString example = kExample + QStringLiteral("@10");
        // Each discount is taken on what the one before left: 250 - 25 = 225, less 4 % = 216, less
        // 2 % = 211.68. Excise is 8 % of that, 16.93, and both cesses are percentages of the
        // excise. Landing cost leaves out the third discount and the duties: 216 plus 5 % tax is
        // 226.80, over 10 units 22.68. Profit is (30 - 22.68) * 10.
        QTest::newRow("tax in products, column 10")
            << products << none << example
            << "amount=250.00 dv=25.00 d2v=9.00 d3v=4.32 exv=16.93 ecv=0.34 hev=0.17 sub=229.12 tv=11.46 "
               "tot=240.58 lc=22.68 profit=73.20";
        // The exempted rate is per unit: 3 * 10 = 30 comes off the taxable 229.12 and is added
        // again after tax, 199.12 + 9.96 + 30 = 239.08.
        QTest::newRow("exempted rate 3") << "1 2 1 0" << none << kExample + " exum=3@10"
                                         << "sub=199.12 tv=9.96 tot=239.08";
        // 30 * 10 = 300 is more than the 229.12 there is, so the exempted part stops at 229.12;
        // the sub-total ends at 0, not below it, and the total keeps the full value.
        QTest::newRow("exempted rate 30 takes the whole sub-total")
            << "1 2 1 0" << none << kExample + " exum=30@10"
            << "sub=0.00 tv=0.00 tot=229.12";
        QTest::newRow("exempted rate ignored by option 2") << products << none << kExample + " exum=30@10"
                                                           << "sub=229.12 tv=11.46";
        // With tax in the products the extra charge joins after the tax and is not taxed, 229.12 +
        // 11.46 + 12.50; with tax in the footer, as in the next row, it goes into the sub-total.
        QTest::newRow("extra charge, tax in products") << products << none << kExample + " extra=12.5@10"
                                                       << "sub=229.12 tv=11.46 tot=253.08";
        QTest::newRow("extra charge, tax in footer") << "1 1 2 0" << none << kExample + " extra=12.5@10"
                                                     << "sub=241.62 tv=0.00 tot=241.62";
        // The sales rate of 40 and landing cost of 1 are planted beside the entry: had column 30
        // renewed landing cost or profit, neither 1.00 nor 73.20 would be left.
        QTest::newRow("extra charge typed: tax and total, not landing or profit")
            << products << none << example + ";extra=12.5 sr=40 lc=1@30"
            << "tot=253.08 lc=1.00 profit=73.20";
        // Excise is worked out before the second and third discounts are renewed: 250 - 50 - 9 -
        // 4.32 = 186.68, 8 % of it 14.93. Only then do those discounts become 8.00 and 3.84.
        // Changing this order changes the duty.
        QTest::newRow("disc % 10 to 20: duty on the discounts as they stood")
            << products << none << example + ";dr=20@12"
            << "dv=50.00 exv=14.93 ecv=0.30 hev=0.15 d2v=8.00 d3v=3.84 sub=203.54 tv=10.18 tot=213.72";
        // The second pass finds the renewed discounts in place: 250 - 50 - 8 - 3.84 = 188.16, and
        // 8 % of that is 15.05.
        QTest::newRow("then column 20 renews the duty") << products << none << example + ";dr=20@12;@20"
                                                        << "exv=15.05";
        // 18 over the 225 left by the first discount is 8 %. The third discount stays at 4.32,
        // although 2 % of the new 207 would be 4.14.
        QTest::newRow("disc2 value typed: rate worked back, disc3 kept")
            << products << none << example + ";d2v=18@15"
            << "d2r=8.00 d3v=4.32";
        QTest::newRow("edu cess value typed: rate worked back") << products << none << example + ";ecv=0.5@23"
                                                                << "ecr=2.95 hev=0.17";
        // The footer rates move the cost from 22.68 to 23.23, and the profit follows: (30 - 23.23)
        // * 10 = 67.70.
        QTest::newRow("footer rates in the landing cost")
            << products << "2 4 1 0.5" << example << "lc=23.23 profit=67.70";
        QTest::newRow("rec qty 0")
            << products << none << example + ";qty=0@6"
            << "amount=0.00 dv=0.00 d2v=0.00 d3v=0.00 exv=0.00 ecv=0.00 hev=0.00 sub=0.00 tv=0.00 tot=0.00 "
               "lc=0.00 profit=0.00";
        // 0.5 per unit on 10 units gives 5.00. The amount stays 0 because column 12 does not work
        // out quantity times rate.
        QTest::newRow("discount on quantity") << "3 2 2 0" << none << "qty=10 rate=25 dr=0.5@12"
                                              << "dv=5.00 amount=0.00";
        QTest::newRow("discount value on quantity: rate worked back")
            << "3 2 2 0" << none << "qty=10 rate=25@10;dv=6@13"
            << "dr=0.60";
        // A rate worked back from a value needs something to divide by. With a quantity of 0, or
        // an amount of 0 in the next row, the typed rate stands instead of becoming infinite.
        QTest::newRow("discount value on quantity 0 keeps the rate")
            << "3 2 2 0" << none << "qty=0 dr=0.5 dv=6@13"
            << "dr=0.50";
        QTest::newRow("discount value on amount 0 keeps the rate") << products << none << "dr=7 dv=6@13"
                                                                   << "dr=7.00";
        QTest::newRow("no discount in products") << "4 2 2 0" << none << "qty=10 rate=25 dr=10 dv=3 tr=5@10"
                                                 << "dv=0.00 tot=262.50";
        QTest::newRow("other discount option leaves the value")
            << "0 2 2 0" << none << "qty=10 rate=25 dr=10 dv=3@10"
            << "dv=3.00 dr=10.00";
        // 100 / 3 is rounded to 33.33, and the sub-total comes from quantity times that rate,
        // 99.99. The total starts from the typed amount and so stays 100.00. Rate decimals of 0
        // stand for two decimals here.
        QTest::newRow("amount 100 on qty 3") << products << none << "qty=3 amount=100@11"
                                             << "rate=33.33 sub=99.99 amount=100.00 tot=100.00";
        QTest::newRow("amount 100 on qty 3, rate decimals 3") << "1 2 2 3" << none << "qty=3 amount=100@11"
                                                              << "rate=33.333 sub=100.00 tot=100.00";
        // Mended: the rate over a quantity of 0 is never divided.
        QTest::newRow("amount on qty 0: rate 0") << products << none << "qty=0 rate=7 amount=100@11"
                                                 << "rate=0.00 sub=0.00 tv=0.00 tot=100.00";
        QTest::newRow("exempted 1.333, tax in products: sub-total not rounded again")
            << "1 2 1 0" << none << "qty=4 rate=25 tr=5 exum=1.333@10"
            << "sub=94.668 tv=4.73";
        QTest::newRow("exempted 1.333, tax in footer")
            << "1 1 1 0" << none << "qty=4 rate=25 tr=5 exum=1.333@10"
            << "sub=94.67 tv=0.00";
        QTest::newRow("discounts beyond the value: negative sub-total and tax")
            << "0 2 2 0" << none << "qty=1 rate=10 dv=15 tr=5@10"
            << "sub=-5.00 tv=-0.25 tot=-5.25";
        // The planted 1, 2 and 3 do not fit the line, so any recalculation would overwrite them.
        QTest::newRow("mrp changes nothing") << products << none << example + ";mrp=99 sub=1 tv=2 tot=3@34"
                                             << "sub=1.00 tv=2.00 tot=3.00";
        QTest::newRow("sales rate changes only the profit") << products << none << example + ";sr=40 tot=3@33"
                                                            << "tot=3.00 profit=173.20";
        // In the line calculation column 27 renews only the landing cost, 21.60 plus 12 % = 24.19.
        // The tax value is renewed by columnEntered, as the same entry shows in entered_data.
        QTest::newRow("tax rate typed with tax in products keeps the tax value")
            << products << none << example + ";tr=12@27"
            << "tv=11.46 tot=240.58 lc=24.19";
        // With tax place 0 the stored tax value is still added, 250 + 3 = 253, while the sub-total
        // of 7 plays no part. A quantity of 0 clears that tax too, as the next row shows.
        QTest::newRow("tax place 0 keeps sub-total and tax")
            << "1 0 2 0" << none << "qty=10 rate=25 sub=7 tv=3@10"
            << "sub=7.00 tv=3.00 tot=253.00";
        QTest::newRow("tax place 0, qty 0 clears the tax")
            << "1 0 2 0" << none << "qty=0 rate=25 sub=7 tv=3@10"
            << "sub=7.00 tv=0.00 tot=0.00";
    }

    void recalculate() { purchaseLineScript(false); }

    // An entry taken at the keyboard: the column's own steps before (or instead of) the line
    // calculation. Same columns as above; figures as the cells show them.
    void entered_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");

        const QString products = QStringLiteral("1 2 2 0");
        const QString none = QStringLiteral("0 0 0 0");
        const QString example = kExample + QStringLiteral("@10");
        // Excise keeps the 16.93 worked out on the old 4.32, while the third discount becomes 5 %
        // of 216 = 10.80. Landing cost does not include this discount and is unchanged.
        QTest::newRow("disc3 % 2 to 5: duty on the third discount as it stood")
            << products << none << example + ";d3r=5@16"
            << "exv=16.93 d3v=10.80 sub=222.64 tv=11.13 tot=233.77 lc=22.68 profit=73.20";
        // A typed value is already in place when the duty is worked out, unlike a typed rate: 216
        // - 10.80 = 205.20, and 8 % of it is 16.42.
        QTest::newRow("disc3 value typed: duty on it, rate worked back")
            << products << none << example + ";d3v=10.8@17"
            << "exv=16.42 ecv=0.33 hev=0.16 d3r=5.00 sub=222.11 tv=11.11 tot=233.22";
        QTest::newRow("disc3 value over a base of 0 keeps the rate") << products << none << "d3r=2 d3v=5@17"
                                                                     << "d3r=2.00 tot=-5.00";
        QTest::newRow("HE cess % typed") << products << none << example + ";her=3@24"
                                         << "hev=0.51 sub=229.46 tv=11.47 tot=240.93";
        QTest::newRow("HE cess value on excise 0 keeps the rate")
            << products << none << "qty=10 rate=25 her=1@10;hev=2@25"
            << "her=1.00 sub=252.00 tot=252.00";
        QTest::newRow("exempted rate typed: tax and total only")
            << "1 2 1 0" << none << example + ";exum=3 sr=40@18"
            << "sub=199.12 tv=9.96 tot=239.08 profit=73.20";
        // 21.17 over 211.68 is shown as 10.00 %. The typed value is kept rather than worked out
        // again from the rate, and both cesses follow it.
        QTest::newRow("excise value typed: rate worked back") << products << none << example + ";exv=21.17@21"
                                                              << "exr=10.00 exv=21.17 ecv=0.42 hev=0.21";
        QTest::newRow("tax rate typed with tax in products: tax value renewed")
            << products << none << example + ";tr=12@27"
            << "tv=27.49 tot=256.61";
        QTest::newRow("tax value, exempted rate not used: rate over amount after discounts and duties")
            << products << none << example + ";tv=22.5@28"
            << "tr=9.82 tv=22.50 tot=251.62";
        // The exempted 3 * 10 = 30 is not taxed, so the rate is 11 over 220, which is 5 %. The
        // total adds the 30 back: 220 + 11 + 30.
        QTest::newRow("tax value, exempted 3: rate over amount less the exempted part")
            << "1 2 1 0" << none << "qty=10 rate=25 tr=5 exum=3@10;tv=11@28"
            << "tr=5.00 tv=11.00 tot=261.00";
        // The exempted 300 covers the whole 250, leaving no taxable value, so the typed 5 is
        // dropped and the rate becomes 0.
        QTest::newRow("tax value the exempted part covers ends as 0")
            << "1 2 1 0" << none << "qty=10 rate=25 tr=5 exum=30@10;tv=5@28"
            << "tr=0.00 tv=0.00 tot=250.00";
        // The amount of 1 is planted: running the line would replace it with 250.
        QTest::newRow("free quantity changes no figure") << products << none << "qty=10 rate=25 amount=1@7"
                                                         << "amount=1.00 tot=0.00";
        QTest::newRow("rate typed runs the line") << products << none << "qty=10 rate=25 tr=5@10"
                                                  << "amount=250.00 tv=12.50 tot=262.50";
    }
    void entered() { purchaseLineScript(true); }

    // Rate decimals of 0 fall back to two, while other settings are used as they are, even a
    // single decimal. The sub-total keeps a third decimal when it has one.
    void cellTexts()
    {
        QCOMPARE(PurchaseLineCalc::rateText(10, 3), QStringLiteral("10.000"));
        QCOMPARE(PurchaseLineCalc::rateText(33.333, 0), QStringLiteral("33.33"));
        QCOMPARE(PurchaseLineCalc::rateText(2.5, 1), QStringLiteral("2.5"));
        QCOMPARE(PurchaseLineCalc::subTotalText(94.668), QStringLiteral("94.668"));
        QCOMPARE(PurchaseLineCalc::subTotalText(229.12), QStringLiteral("229.12"));
        QCOMPARE(PurchaseLineCalc::subTotalText(0), QStringLiteral("0.00"));
        QCOMPARE(PurchaseLineCalc::rateFromAmount(100, 0, 2), 0.0);
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseLineCalc)
#include "tst_purchaselinecalc.moc"
