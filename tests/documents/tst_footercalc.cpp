// The footer calculation without a window: the charges chain with the figure typed last kept, the
// net and the company's rounding of it, the texts the footer shows, and the lorry receipt's
// charges.
#include "FooterCalc.h"
#include "LineFigures.h"
#include "MdlMisc.h"
#include "TestMain.h"

#include <QTest>

using namespace Documents;

namespace {

QList<ItemLine> footerCalcLines(const QStringList& lines)
{
    QList<ItemLine> out;
    for (const QString& l : lines)
        out << LineFigures::line(l);
    return out;
}

// The company's rounding with a unit code and a style (1 up, 2 to the nearer).
NetRounding footerCalcRounding(const QString& unit, int style)
{
    return [unit, style](double net) { return MdlMisc::RoundAmountBy(net, unit, style); };
}

} // namespace

class TstFooterCalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void charges_data();
    void charges();
    void netRounding_data();
    void netRounding();
    void roundedTaxShowsWholeRupees_data();
    void roundedTaxShowsWholeRupees();
    void typedDiscountFollowsTheGross();
    void footerTexts();
    void lorryReceipt_data();
    void lorryReceipt();
};

void TstFooterCalc::charges_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("edited");
    QTest::addColumn<QList<double>>("typed");    // discount rate, value; tax rate, value; add-other rate,
                                                 // value; less-other rate, value; transport rate, value
    QTest::addColumn<QList<double>>("expected"); // the same ten, then taxable total and net

    const QStringList rows{QStringLiteral("tot=1000 sub=1000"), QStringLiteral("tot=500 sub=500")};
    QTest::newRow("worked example") << rows << int(FooterEdited::None)
                                    << QList<double>{10, 0, 4, 0, 2, 0, 0, 0, 0, 0}
                                    << QList<double>{10, 150, 4, 54, 2, 27, 0, 0, 0, 0, 1350, 1431};
    QTest::newRow("discount value typed")
        << rows << int(FooterEdited::DiscValue) << QList<double>{0, 150, 4, 0, 2, 0, 0, 0, 0, 0}
        << QList<double>{10, 150, 4, 54, 2, 27, 0, 0, 0, 0, 1350, 1431};
    QTest::newRow("tax value typed keeps its rate partner")
        << rows << int(FooterEdited::TaxValue) << QList<double>{10, 150, 4, 67.5, 2, 27, 0, 0, 0, 0}
        << QList<double>{10, 150, 5, 67.5, 2, 27, 0, 0, 0, 0, 1350, 1444.5};
    QTest::newRow("add-other value typed")
        << rows << int(FooterEdited::AddOtherValue) << QList<double>{10, 150, 4, 54, 0, 40.5, 0, 0, 0, 0}
        << QList<double>{10, 150, 4, 54, 3, 40.5, 0, 0, 0, 0, 1350, 1444.5};
    QTest::newRow("transport value typed renews less-other")
        << QStringList{QStringLiteral("tot=1000 sub=1000")} << int(FooterEdited::TransportValue)
        << QList<double>{0, 0, 0, 0, 0, 0, 10, 0, 0, 50}
        << QList<double>{0, 0, 0, 0, 0, 0, 10, 105, 5, 50, 1000, 945};
    QTest::newRow("less-other value typed")
        << QStringList{QStringLiteral("tot=1000 sub=1000")} << int(FooterEdited::LessOtherValue)
        << QList<double>{0, 0, 0, 0, 0, 0, 0, 25, 0, 0}
        << QList<double>{0, 0, 0, 0, 0, 0, 2.5, 25, 0, 0, 1000, 975};
    QTest::newRow("discount above the sub-totals")
        << rows << int(FooterEdited::DiscValue) << QList<double>{0, 1600, 4, 0, 0, 0, 0, 0, 0, 0}
        << QList<double>{106.67, 1600, 4, 0, 0, 0, 0, 0, 0, 0, 0, -100};
    QTest::newRow("empty grid, typed discount value")
        << QStringList{} << int(FooterEdited::DiscValue) << QList<double>{0, 50, 0, 0, 0, 0, 0, 0, 0, 0}
        << QList<double>{0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, -50};
    QTest::newRow("add-other over a base of 0 gives rate 0")
        << QStringList{QStringLiteral("tot=100 sub=100")} << int(FooterEdited::AddOtherValue)
        << QList<double>{0, 100, 0, 0, 7, 5, 0, 0, 0, 0}
        << QList<double>{0, 100, 0, 0, 0, 5, 0, 0, 0, 0, 0, 5};
    // The transport charge is taken on the gross with the footer's tax: 10 % of 1100.
    QTest::newRow("transport on the gross with its tax")
        << QStringList{QStringLiteral("tot=1000 sub=1000")} << int(FooterEdited::None)
        << QList<double>{0, 0, 10, 0, 0, 0, 0, 0, 10, 0}
        << QList<double>{0, 0, 10, 100, 0, 0, 0, 0, 10, 110, 1000, 1210};
    QTest::newRow("transport over a base of 0 gives rate 0")
        << QStringList{} << int(FooterEdited::TransportValue) << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 9, 50}
        << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 50};
}

void TstFooterCalc::charges()
{
    QFETCH(QStringList, lines);
    QFETCH(int, edited);
    QFETCH(QList<double>, typed);
    QFETCH(QList<double>, expected);

    ItemFooter f;
    f.intFooterEdited = edited;
    double* fields[] = {&f.discRate,      &f.discValue,     &f.taxRate,       &f.taxValue,
                        &f.addOtherRate,  &f.addOtherValue, &f.lessOtherRate, &f.lessOtherValue,
                        &f.transportRate, &f.transportValue};
    for (int i = 0; i < 10; ++i)
        *fields[i] = typed.at(i);
    FooterCalc::CalcFooterAndNet(footerCalcLines(lines), f, LineFigures::options(QStringLiteral("place=1")),
                                 {});
    QList<double> got;
    for (double* v : fields)
        got << *v;
    got << f.taxableTotal << f.net;
    QCOMPARE(got, expected);
}

void TstFooterCalc::netRounding_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("netText");
    QTest::addColumn<QString>("roundText");

    QTest::newRow("1430.10 up to the rupee")
        << QStringLiteral("6") << 1 << 1430.10 << QStringLiteral("1431.00") << QStringLiteral("0.90");
    QTest::newRow("1430.10 to the nearer rupee")
        << QStringLiteral("6") << 2 << 1430.10 << QStringLiteral("1430.00") << QStringLiteral("-0.10");
    QTest::newRow("1430.50 to the nearer rupee")
        << QStringLiteral("6") << 2 << 1430.50 << QStringLiteral("1431.00") << QStringLiteral("0.50");
    QTest::newRow("1431.00 already whole")
        << QStringLiteral("6") << 1 << 1431.0 << QStringLiteral("1431.00") << QStringLiteral("0.00");
    QTest::newRow("1430.12 up to 5 paise")
        << QStringLiteral("1") << 1 << 1430.12 << QStringLiteral("1430.15") << QStringLiteral("0.03");
    QTest::newRow("no rounding unit")
        << QStringLiteral("0") << 1 << 1430.10 << QStringLiteral("1430.10") << QStringLiteral("0.00");
}

void TstFooterCalc::netRounding()
{
    QFETCH(QString, unit);
    QFETCH(int, style);
    QFETCH(double, net);
    QFETCH(QString, netText);
    QFETCH(QString, roundText);

    ItemFooter f;
    f.advance = net; // the only figure of an empty document
    FooterCalc::CalcFooterAndNet({}, f, {}, footerCalcRounding(unit, style));
    QCOMPARE(FooterCalc::moneyText(f.net), netText);
    QCOMPARE(FooterCalc::moneyText(f.roundOff), roundText);
}

void TstFooterCalc::roundedTaxShowsWholeRupees_data()
{
    QTest::addColumn<double>("subTotal");
    QTest::addColumn<QString>("taxText");
    QTest::addColumn<QString>("netText");

    QTest::newRow("54.50 shows 54") << 1362.5 << QStringLiteral("54") << QStringLiteral("1416.50");
    QTest::newRow("55.50 shows 56") << 1387.5 << QStringLiteral("56") << QStringLiteral("1443.50");
}

void TstFooterCalc::roundedTaxShowsWholeRupees()
{
    QFETCH(double, subTotal);
    QFETCH(QString, taxText);
    QFETCH(QString, netText);

    const LineCalcOptions o = LineFigures::options(QStringLiteral("place=1 round=1"));
    ItemFooter f;
    f.taxRate = 4;
    ItemLine line;
    line.subTot = subTotal;
    line.totAmount = subTotal;
    FooterCalc::CalcFooterAndNet({line}, f, o, {});
    QCOMPARE(FooterCalc::taxValueText(f.taxValue, o), taxText);
    QCOMPARE(FooterCalc::moneyText(f.net), netText);
}

void TstFooterCalc::typedDiscountFollowsTheGross()
{
    QList<ItemLine> lines = footerCalcLines({QStringLiteral("tot=1500 sub=1500")});
    ItemFooter f;
    f.intFooterEdited = FooterEdited::DiscValue;
    f.discValue = 150;
    FooterCalc::CalcFooterAndNet(lines, f, {}, {});
    QCOMPARE(FooterCalc::moneyText(f.discRate), QStringLiteral("10.00"));

    // A grid edit sets the footer back to following the rates.
    lines << LineFigures::line(QStringLiteral("tot=500 sub=500"));
    f.intFooterEdited = FooterEdited::None;
    FooterCalc::CalcFooterAndNet(lines, f, {}, {});
    QCOMPARE(FooterCalc::moneyText(f.discValue), QStringLiteral("200.00"));
    QCOMPARE(FooterCalc::moneyText(f.discRate), QStringLiteral("10.00"));
}

void TstFooterCalc::footerTexts()
{
    const QList<ItemLine> lines = footerCalcLines(
        {QStringLiteral("qty1=5 qty=10 free=1 D1=10 D2=5 T=7.5 tot=1000 sub=1000 amount=1015 X=3 C=0.06"),
         QStringLiteral("qty1=7 qty=20 free=2 ltr=4.5 T=2.5 tot=431 sub=431 amount=431")});
    ItemFooter f;
    f.returnAmount = 200;
    FooterCalc::CalcFooterAndNet(lines, f, {}, footerCalcRounding(QStringLiteral("6"), 1));
    QCOMPARE(FooterCalc::quantityTotalText(f.totals), QStringLiteral("12/30.00"));
    QCOMPARE(FooterCalc::moneyText(f.totals.gross), QStringLiteral("1431.00"));
    QCOMPARE(FooterCalc::moneyText(f.totals.amtTotal), QStringLiteral("1446.00"));
    QCOMPARE(FooterCalc::moneyText(f.totals.lineDiscTotal), QStringLiteral("15.00"));
    QCOMPARE(FooterCalc::moneyText(f.totals.lineTaxTotal), QStringLiteral("10.00"));
    QCOMPARE(FooterCalc::moneyText(f.totals.freeQtyTotal), QStringLiteral("3.00"));
    QCOMPARE(FooterCalc::moneyText(f.totals.ltrTotal), QStringLiteral("4.50"));
    QCOMPARE(f.totals.exciseTotal, 3.0);
    QCOMPARE(f.totals.ecTotal, 0.06);
    QCOMPARE(FooterCalc::plainText(f.returnAmount), QStringLiteral("200"));
    QCOMPARE(FooterCalc::plainText(f.difference), QStringLiteral("1231"));
    QCOMPARE(FooterCalc::differenceCaption(f.difference), QStringLiteral("Payable"));
    QCOMPARE(FooterCalc::taxableTotalText(0.0), QStringLiteral("0"));

    ItemLineTotals noPacks;
    noPacks.qtyTotal = 30;
    QCOMPARE(FooterCalc::quantityTotalText(noPacks), QStringLiteral("30.00"));
}

void TstFooterCalc::lorryReceipt_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("hamali");
    QTest::addColumn<double>("stRate");
    QTest::addColumn<QString>("subTotal");
    QTest::addColumn<QString>("stValue");
    QTest::addColumn<QString>("net");

    QTest::newRow("freight 1000 with charges at 5 %")
        << QStringList{QStringLiteral("tot=1000")} << 50.0 << 5.0 << QStringLiteral("1100.00")
        << QStringLiteral("55.00") << QStringLiteral("1155.00");
    QTest::newRow("at 4.5 % the net stays unrounded")
        << QStringList{QStringLiteral("tot=1000")} << 50.0 << 4.5 << QStringLiteral("1100.00")
        << QStringLiteral("49.50") << QStringLiteral("1149.50");
    QTest::newRow("empty grid, hamali alone") << QStringList{} << 50.0 << 0.0 << QStringLiteral("50.00")
                                              << QStringLiteral("0.00") << QStringLiteral("50.00");
}

void TstFooterCalc::lorryReceipt()
{
    QFETCH(QStringList, lines);
    QFETCH(double, hamali);
    QFETCH(double, stRate);
    QFETCH(QString, subTotal);
    QFETCH(QString, stValue);
    QFETCH(QString, net);

    ItemFooter f;
    f.lorry.hamali = hamali;
    f.lorry.stRate = stRate;
    if (!lines.isEmpty()) {
        f.lorry.doorDelivery = 30;
        f.lorry.valueSurcharge = 20;
    }
    f.roundOff = 0.5; // whatever it held before
    FooterCalc::CalNetLR(footerCalcLines(lines), f);
    QCOMPARE(FooterCalc::moneyText(f.lorry.subTotal), subTotal);
    QCOMPARE(FooterCalc::moneyText(f.lorry.stValue), stValue);
    QCOMPARE(FooterCalc::moneyText(f.net), net);
    // The net is not rounded, so no rounding is kept to be saved or posted.
    QCOMPARE(f.roundOff, 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstFooterCalc)
#include "tst_footercalc.moc"
