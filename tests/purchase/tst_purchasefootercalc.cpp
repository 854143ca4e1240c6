// The purchase footer: the charge pairs by the box typed last, the tax base with or without the
// add-other value, transport, the second discount, the company's rounding of the net, the
// ginning-mill system's fixed charges, and the boxes as the operator types into them. A row's
// script sets figures and recalculates with the box typed last: "figures@box;figures@box" (-1 a
// grid edit).
#include "FooterCalc.h"
#include "MdlMisc.h"
#include "PurchaseFooterCalc.h"
#include "TestMain.h"

#include <QTest>

using Purchase::PurchaseFooter;
using Purchase::PurchaseLine;

namespace {

// Ties a short name to a member of PurchaseFooter, so that the text of a test row can set or read
// a figure without a branch for each one.
struct PurchaseFooterFigure
{
    const char* name;
    double PurchaseFooter::*figure;
};

// Used in both directions: a script step writes through this table and the expected text is
// checked through it. A figure has to be listed here before a row can name it.
const PurchaseFooterFigure kPurchaseFooterFigures[] = {
    {"dr", &PurchaseFooter::discRate},         {"dv", &PurchaseFooter::discValue},
    {"aor", &PurchaseFooter::addOtherRate},    {"ao", &PurchaseFooter::addOtherValue},
    {"tr", &PurchaseFooter::taxRate},          {"tv", &PurchaseFooter::taxValue},
    {"tb", &PurchaseFooter::taxableTotal},     {"pr", &PurchaseFooter::transportRate},
    {"pv", &PurchaseFooter::transportValue},   {"lor", &PurchaseFooter::lessOtherRate},
    {"lo", &PurchaseFooter::lessOtherValue},   {"d2r", &PurchaseFooter::disc2Rate},
    {"d2v", &PurchaseFooter::disc2Value},      {"d2b", &PurchaseFooter::disc2Base},
    {"net0", &PurchaseFooter::netBeforeRound}, {"net", &PurchaseFooter::net},
    {"round", &PurchaseFooter::roundOff},
};

double PurchaseFooter::*purchaseFooterFigure(const QString& name)
{
    for (const PurchaseFooterFigure& f : kPurchaseFooterFigures) {
        if (name == QLatin1String(f.name))
            return f.figure;
    }
    // qFatal ends the whole run, so a misspelt name in a row cannot pass as a figure that was
    // merely left at 0. The return after it only satisfies the compiler.
    qFatal("unknown figure %s", qPrintable(name));
    return nullptr;
}

QString purchaseFooterText(double v)
{
    // Adding 0.0 turns a negative zero into a plain zero, so its sign cannot reach the compared
    // text.
    return QString::number(v + 0.0, 'f', 2);
}

// One line of the given total, taxable sub-total, amount and quantity.
PurchaseLine purchaseFooterLine(double total, double subTot, double amount, double qty)
{
    // Fields not set here keep the defaults of PurchaseLine, so a footer result can depend on
    // these four figures only.
    PurchaseLine l;
    l.totAmount = total;
    l.subTot = subTot;
    l.amount = amount;
    l.qty = qty;
    return l;
}

Documents::NetRounding purchaseFooterRounding(const QString& unitCode, int style)
{
    // An empty unit code gives an empty function, the same as the {} that boxesTyped passes for no
    // rounding.
    if (unitCode.isEmpty())
        return {};
    // The unit code is captured by value because the lambda is used after this call has returned,
    // when the referenced string may be gone.
    return [unitCode, style](double net) { return MdlMisc::RoundAmountBy(net, unitCode, style); };
}

} // namespace

class TstPurchaseFooterCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculateNet_data()
    {
        QTest::addColumn<QString>("line"); // total, sub-total, amount, quantity
        QTest::addColumn<QString>(
            "options"); // add-other in tax base, ginning mill; rounding unit code, style
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");

        // The chain on this line: 10 % of 1000 is 100, leaving 900; add-other 2 % of 900 is 18;
        // tax 4 % of 918 is 36.72; less-other 1 % of 918 is 9.18. The net is 900 + 18 + 36.72 -
        // 9.18 = 945.54.
        const QString thousand = QStringLiteral("1000 1000 1000 10");
        const QString aoInTax = QStringLiteral("1 0 - 0");
        const QString chain = QStringLiteral("dr=10 aor=2 tr=4 lor=1@-1");
        QTest::newRow("charges from a grid edit")
            << thousand << aoInTax << chain << "dv=100.00 ao=18.00 tb=900.00 tv=36.72 lo=9.18 net0=945.54";
        // The second step sets no figure and only recalculates, so equal results show that a
        // repeated calculation does not build on its own output.
        QTest::newRow("another grid edit keeps them")
            << thousand << aoInTax << chain + ";@-1"
            << "dv=100.00 ao=18.00 tb=900.00 tv=36.72 lo=9.18 net0=945.54";
        // Transport is 1 % of 954.72, the amount after tax, so 9.55. With box 8 leading,
        // less-other is taken after transport: 1 % of 964.27 is 9.64.
        QTest::newRow("transport rate 1 then") << thousand << aoInTax << chain + ";pr=1@8"
                                               << "pv=9.55 lo=9.64 net0=954.63";
        // The grid edit takes less-other back to 1 % of 918, while transport stays at 9.55: 954.72
        // + 9.55 - 9.18 = 955.09.
        QTest::newRow("a grid edit keeps the transport value") << thousand << aoInTax << chain + ";pr=1@8;@-1"
                                                               << "pv=9.55 lo=9.18 net0=955.09";
        // The second discount is worked on the net after all the other charges: 1 % of 945.54 is
        // 9.46.
        QTest::newRow("second discount 1 %") << thousand << aoInTax << chain + ";d2r=1@-1"
                                             << "d2b=945.54 d2v=9.46 net0=936.08";
        // A typed value works its rate back over the same base the rate uses: 45 / 918 is 4.90 %.
        QTest::newRow("tax value 45 typed") << thousand << aoInTax << chain + ";tv=45@3"
                                            << "tr=4.90 tv=45.00";
        // The add-other 18 leaves the tax base but stays in the net: 4 % of 900 is 36, and 900 +
        // 18 + 36 - 9.18 = 944.82.
        QTest::newRow("tax without the add-other value")
            << thousand << "0 0 - 0" << chain << "tb=900.00 tv=36.00 net0=944.82";
        QTest::newRow("tax value 45 without the add-other value")
            << thousand << "0 0 - 0" << chain + ";tv=45@3"
            << "tr=5.00";
        QTest::newRow("discount value 50") << thousand << aoInTax << "dv=50@1"
                                           << "dr=5.00 tb=950.00 net0=950.00";
        // With a total of 0 there is nothing to divide by, so the typed value is kept and the rate
        // is left as it was.
        QTest::newRow("discount value on a total of 0 keeps its rate")
            << "0 0 0 0" << aoInTax << "dr=3 dv=50@1"
            << "dr=3.00 dv=50.00";
        // 45 / 900 gives the rate 5 %, and the tax follows the new value: 4 % of 945 is 37.80.
        QTest::newRow("add-other value 45 in the tax base") << thousand << aoInTax << chain + ";ao=45@5"
                                                            << "aor=5.00 tv=37.80";
        // The rate is worked back over 900, the amount before add-other: 20 / 900 is 2.22 %. Over
        // 918 it would be 2.18 %.
        QTest::newRow("less-other value 20") << thousand << aoInTax << chain + ";lo=20@7"
                                             << "lor=2.22 lo=20.00";
        // The discount is 10 % of the total 1000, but the taxable sub-total is only 50. 50 - 100
        // would be negative, so the base stops at 0.
        QTest::newRow("tax base never below 0") << "1000 50 1000 10" << aoInTax << "dr=10@0"
                                                << "tb=0.00";
        QTest::newRow("transport value with no lines") << "0 0 0 0" << aoInTax << "pr=2 pv=50@9"
                                                       << "pr=2.00 net0=50.00";
        // The sub-total is 0 here, so the net of 1234.56 comes from the line's total alone. The
        // round-off is the rounded net less the net before it.
        QTest::newRow("rounding 1.00 to the nearest, up") << "1234.56 0 0 1"
                                                          << "0 0 6 2"
                                                          << "@-1"
                                                          << "net=1235.00 round=0.44";
        QTest::newRow("rounding 1.00 to the nearest, down") << "1234.26 0 0 1"
                                                            << "0 0 6 2"
                                                            << "@-1"
                                                            << "net=1234.00 round=-0.26";
        // Unit code 1 with style 1 goes up to the next 0.05, so 1234.56 becomes 1234.60, although
        // 1234.55 is nearer.
        QTest::newRow("rounding 0.05 up") << "1234.56 0 0 1"
                                          << "0 0 1 1"
                                          << "@-1"
                                          << "net=1234.60 round=0.04";
        // The three rates of 5 have no effect: the next row sets none of them and meets the same
        // charges. There 5000 - 110 is the base 4890, the tax is 195.60, and 4890 + 195.60 - 10.50
        // - 5.00 = 5070.10.
        QTest::newRow("ginning mill") << "5000 5000 5000 10"
                                      << "0 1 - 0"
                                      << "dr=5 lor=5 d2r=5@-1"
                                      << "dv=110.00 lo=10.50 d2v=5.00";
        // Mended: the ginning mill's net adds the tax, as every other net does.
        QTest::newRow("ginning mill net adds the tax") << "5000 5000 5000 10"
                                                       << "0 1 - 0"
                                                       << "tr=4@-1"
                                                       << "tb=4890.00 tv=195.60 net0=5070.10";
    }

    // Plays the script on a single footer and compares only the figures that the expected text
    // names, so a row can stay silent about the rest.
    void calculateNet()
    {
        QFETCH(QString, line);
        QFETCH(QString, options);
        QFETCH(QString, script);
        QFETCH(QString, expected);

        const QStringList l = line.split(u' ');
        // at() needs all four numbers in the row; a shorter text stops the run instead of reading
        // as 0.
        const QList<PurchaseLine> lines{purchaseFooterLine(l.at(0).toDouble(), l.at(1).toDouble(),
                                                           l.at(2).toDouble(), l.at(3).toDouble())};
        const QStringList o = options.split(u' ');
        const PurchaseFooterCalc::Options opts{o.at(0) == u'1', o.at(1) == u'1'};
        const Documents::NetRounding rounding =
            purchaseFooterRounding(o.at(2) == u'-' ? QString() : o.at(2), o.at(3).toInt());

        // Declared outside the loop because each step must start from the figures the step before
        // it left, including values worked out by the calculation.
        PurchaseFooter f;
        for (const QString& step : script.split(u';')) {
            // Empty parts are skipped so that a step such as "@-1" sets nothing and goes straight
            // to the calculation.
            for (const QString& pair : step.section(u'@', 0, 0).split(u' ', Qt::SkipEmptyParts))
                f.*purchaseFooterFigure(pair.section(u'=', 0, 0)) = pair.section(u'=', 1).toDouble();
            // Must be set before the calculation, which decides from it whether a rate or a value
            // leads. A step without "@" would read as box 0.
            f.intFooterEdited = step.section(u'@', 1).toInt();
            PurchaseFooterCalc::CalculateNet(lines, f, opts, rounding);
        }
        QStringList got, want;
        for (const QString& pair : expected.split(u' ', Qt::SkipEmptyParts)) {
            want << pair;
            // Rebuilt in the form of the expected text, so one comparison of the joined strings
            // shows every named figure when a row fails.
            got << pair.section(u'=', 0, 0) + u'=' +
                       purchaseFooterText(f.*purchaseFooterFigure(pair.section(u'=', 0, 0)));
        }
        QCOMPARE(got.join(u' '), want.join(u' '));
        QCOMPARE(PurchaseFooterCalc::chargeBoxesEnabled(opts), !opts.ginningMill);
    }

    // The boxes as typed: the box typed last leads, a value already taken starts nothing, the
    // discount box waits for a total, leaving a box runs the calculation, and every line's landing
    // cost and profit follow a footer rate.
    void boxesTyped()
    {
        const PurchaseFooterCalc::Options opts{true, false};
        QList<PurchaseLine> none;
        PurchaseFooter f;
        f.intFooterEdited = Documents::FooterEdited::DiscRate;
        // Without lines there is no total, so the change is turned down although the discount box
        // leads.
        QVERIFY(!PurchaseFooterCalc::boxChanged(none, f, Documents::DiscRate, QStringLiteral("5"), opts, {}));
        // Leaving the box still formats the text and remembers 5, but the discount value stays 0
        // because there is nothing to take it from.
        QCOMPARE(PurchaseFooterCalc::boxLeft(none, f, Documents::DiscRate, QStringLiteral("5"), opts, {}),
                 QStringLiteral("5.00"));
        QCOMPARE(f.discValue, 0.0);
        QCOMPARE(f.remembered.at(Documents::DiscRate), 5.0);

        // Each line comes to 240.58. 250 less 10 %, 4 % and 2 % is 211.68; excise 16.93 with its
        // cesses 0.34 and 0.17 makes 229.12; the line tax of 5 % adds 11.46. Two lines give the
        // gross 481.16.
        QList<PurchaseLine> lines;
        for (int i = 0; i < 2; ++i) {
            PurchaseLine l;
            l.qty = 10;
            l.rate = 25;
            l.discRate = 10;
            l.disc2Rate = 4;
            l.disc3Rate = 2;
            l.exciseRate = 8;
            l.ecRate = 2;
            l.heCessRate = 1;
            l.taxRate = 5;
            l.salesRate = 30;
            Documents::LineCalcOptions lo;
            lo.discOption = 1;
            lo.taxPlace = 2;
            lo.exumRateOption = 2;
            PurchaseLineCalc::CalculateRowValues(l, 10, lo, {});
            lines << l;
        }
        PurchaseFooter g;
        g.intFooterEdited = Documents::None;
        PurchaseFooterCalc::CalculateNet(lines, g, opts, {});
        QCOMPARE(Documents::FooterCalc::moneyText(g.totalProfit), QStringLiteral("146.40"));
        QCOMPARE(Documents::FooterCalc::moneyText(g.totals.gross), QStringLiteral("481.16"));
        // A grid key leaves the boxes led by none: typing into the tax rate box makes it lead.
        QVERIFY(!PurchaseFooterCalc::boxChanged(lines, g, Documents::TaxRate, QStringLiteral("4"), opts, {}));
        // The same text was refused just above while no box led. It is accepted now, so the
        // refused call must not have remembered it as taken.
        g.intFooterEdited = Documents::TaxRate;
        QVERIFY(PurchaseFooterCalc::boxChanged(lines, g, Documents::TaxRate, QStringLiteral("4"), opts, {}));
        // The footer tax is 4 % of the two sub-totals before line tax, 458.24, which gives 18.33.
        QCOMPARE(Documents::FooterCalc::moneyText(g.taxValue), QStringLiteral("18.33"));
        // The footer tax is spread into the landing cost, which lowers the profit: (30 - 23.59) *
        // 10 is 64.10 a line, 128.20 for both.
        QCOMPARE(Documents::FooterCalc::moneyText(lines.at(0).landingCost), QStringLiteral("23.59"));
        QCOMPARE(Documents::FooterCalc::moneyText(g.totalProfit), QStringLiteral("128.20"));
        // The same text again starts nothing.
        QVERIFY(!PurchaseFooterCalc::boxChanged(lines, g, Documents::TaxRate, QStringLiteral("4"), opts, {}));

        // The second discount typed as a value works its rate back over its base.
        g.disc2Focus = true;
        // The base is gross plus footer tax, 481.16 + 18.33 = 499.49, and 10 over it is 2.00 %.
        QVERIFY(PurchaseFooterCalc::disc2ValueChanged(lines, g, QStringLiteral("10"), opts, {}));
        QCOMPARE(Documents::FooterCalc::moneyText(g.disc2Base), QStringLiteral("499.49"));
        QCOMPARE(Documents::FooterCalc::moneyText(g.disc2Rate), QStringLiteral("2.00"));
        QCOMPARE(Documents::FooterCalc::moneyText(g.netBeforeRound), QStringLiteral("489.49"));
        // A rate of 0 has to clear the value typed before, or the net would stay at 489.49.
        QVERIFY(PurchaseFooterCalc::disc2RateChanged(lines, g, QStringLiteral("0"), opts, {}));
        QCOMPARE(g.disc2Value, 0.0);
        QCOMPARE(Documents::FooterCalc::moneyText(g.netBeforeRound), QStringLiteral("499.49"));
    }

    // A saved footer is shown with the figures it was booked with: a discount typed as a value
    // (33.33 on 999.00, its rate 3.34) is not worked again from its rounded rate (which would give
    // 33.37), and the net is the stored charges with the stored round-off.
    void savedFigures()
    {
        // The base is 999 - 33.33 = 965.67. Adding 18 and 38.63 and taking off 9.18 gives 1013.12;
        // less 10.13 it is 1002.99, and the stored round-off makes 1002.98.
        const QList<PurchaseLine> lines{purchaseFooterLine(999, 999, 999, 10)};
        PurchaseFooter f;
        f.discRate = 3.34;
        f.discValue = 33.33;
        f.addOtherValue = 18;
        f.taxRate = 4;
        f.taxValue = 38.63;
        f.lessOtherValue = 9.18;
        f.disc2Rate = 1;
        f.disc2Value = 10.13;
        f.roundOff = -0.01;
        PurchaseFooterCalc::savedFigures(lines, f);
        QStringList got;
        for (double v : {f.discValue, f.taxableTotal, f.disc2Base, f.netBeforeRound, f.net, f.totals.gross})
            got << purchaseFooterText(v);
        QCOMPARE(got.join(u' '), QStringLiteral("33.33 965.67 1013.12 1002.99 1002.98 999.00"));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseFooterCalc)
#include "tst_purchasefootercalc.moc"
