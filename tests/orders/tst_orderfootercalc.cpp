// The footers of the order and challan family: boxes typed one after the other (each becomes the
// box typed last, and the footer is recomputed), grid edits that make every value follow its rate
// again, the rounding of the challan's and the purchase order's net, and the rates that are not
// derived over a base of 0. Steps are written "box=value" ("lines=2000": the lines' gross changes
// through the grid).
#include "MdlMisc.h"
#include "OrderFooterCalc.h"
#include "TestMain.h"

#include <QTest>

using namespace Orders;
using Documents::ItemFooter;

namespace {

struct OrderFooterBox
{
    const char* name;
    double ItemFooter::*figure;
    int edited;
};

const OrderFooterBox kOrderFooterBoxes[] = {
    {"dr", &ItemFooter::discRate, Documents::DiscRate},
    {"dv", &ItemFooter::discValue, Documents::DiscValue},
    {"tr", &ItemFooter::taxRate, Documents::TaxRate},
    {"tv", &ItemFooter::taxValue, Documents::TaxValue},
    {"ar", &ItemFooter::addOtherRate, Documents::AddOtherRate},
    {"av", &ItemFooter::addOtherValue, Documents::AddOtherValue},
    {"lr", &ItemFooter::lessOtherRate, Documents::LessOtherRate},
    {"lv", &ItemFooter::lessOtherValue, Documents::LessOtherValue},
};

QString orderFooterText(const ItemFooter& f)
{
    QStringList out{QStringLiteral("gross=") + QString::number(f.totals.gross, 'f', 2)};
    for (const OrderFooterBox& b : kOrderFooterBoxes)
        out << QLatin1String(b.name) + u'=' + QString::number(f.*b.figure, 'f', 2);
    out << QStringLiteral("sub=") + QString::number(f.taxableTotal, 'f', 2)
        << QStringLiteral("before=") + QString::number(f.netBeforeRound, 'f', 2)
        << QStringLiteral("round=") + QString::number(f.roundOff, 'f', 2)
        << QStringLiteral("net=") + QString::number(f.net, 'f', 2);
    return out.join(u' ');
}

} // namespace

class TstOrderFooterCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void footer_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("rounding"); // unit code and style of the company, "" none
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("footer");

        QTest::newRow("sales order: discount, tax, add other, less other")
            << int(kSalesOrder) << ""
            << "lines=1000 dr=10 tr=4 ar=1 lr=2"
            << "gross=1000.00 dr=10.00 dv=100.00 tr=4.00 tv=36.00 ar=1.00 av=9.00 lr=2.00 lv=18.00 "
               "sub=900.00 "
               "before=927.00 round=0.00 net=927.00";
        QTest::newRow("sales order: a typed tax value derives its rate over the gross after discount")
            << int(kSalesOrder) << ""
            << "lines=1000 dr=10 tv=45"
            << "gross=1000.00 dr=10.00 dv=100.00 tr=5.00 tv=45.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 sub=900.00 "
               "before=945.00 round=0.00 net=945.00";
        // Mended: with the discount taking the whole gross, no rate is derived from a typed value.
        QTest::newRow("sales order: tax value over a discount equal to the gross")
            << int(kSalesOrder) << ""
            << "lines=1000 tr=4 dr=100 tv=5"
            << "gross=1000.00 dr=100.00 dv=1000.00 tr=4.00 tv=5.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 sub=0.00 "
               "before=5.00 round=0.00 net=5.00";
        QTest::newRow("sales order: discount value on an empty grid changes nothing")
            << int(kSalesOrder) << ""
            << "dr=10 dv=50"
            << "gross=0.00 dr=10.00 dv=50.00 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 sub=0.00 "
               "before=-50.00 round=0.00 net=-50.00";
        QTest::newRow("sales order: a grid edit makes every value follow its rate")
            << int(kSalesOrder) << ""
            << "lines=1000 dv=100 av=50 lines=2000"
            << "gross=2000.00 dr=10.00 dv=200.00 tr=0.00 tv=0.00 ar=5.56 av=100.08 lr=0.00 lv=0.00 "
               "sub=1800.00 "
               "before=1900.08 round=0.00 net=1900.08";

        const QString po = QStringLiteral("lines=1000 dr=10 lr=5 tr=4");
        const QString poFigures = QStringLiteral(
            "gross=1000.00 dr=10.00 dv=100.00 tr=4.00 tv=34.20 ar=0.00 av=0.00 lr=5.00 lv=45.00 sub=855.00 "
            "before=889.20");
        QTest::newRow("purchase order: not rounded")
            << int(kPurchaseOrder) << "" << po << poFigures + " round=0.00 net=889.20";
        QTest::newRow("purchase order: rounded up to 1.00")
            << int(kPurchaseOrder) << "6/1" << po << poFigures + " round=0.80 net=890.00";
        QTest::newRow("purchase order: rounded to the nearer 1.00")
            << int(kPurchaseOrder) << "6/2" << po << poFigures + " round=-0.20 net=889.00";
        QTest::newRow("purchase order: a typed tax value keeps both discounts")
            << int(kPurchaseOrder) << "" << po + " tv=42.75"
            << "gross=1000.00 dr=10.00 dv=100.00 tr=5.00 tv=42.75 ar=0.00 av=0.00 lr=5.00 lv=45.00 "
               "sub=855.00 "
               "before=897.75 round=0.00 net=897.75";
        QTest::newRow("purchase order: discount 2 value derives its rate and the tax follows")
            << int(kPurchaseOrder) << "" << po + " lv=90"
            << "gross=1000.00 dr=10.00 dv=100.00 tr=4.00 tv=32.40 ar=0.00 av=0.00 lr=10.00 lv=90.00 "
               "sub=810.00 "
               "before=842.40 round=0.00 net=842.40";
        QTest::newRow("purchase order: discount 2 value over nothing left changes nothing")
            << int(kPurchaseOrder) << ""
            << "lines=1000 tr=4 dr=100 lv=90"
            << "gross=1000.00 dr=100.00 dv=1000.00 tr=4.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=90.00 sub=0.00 "
               "before=-90.00 round=0.00 net=-90.00";

        QTest::newRow("challan: discount value 34.56 on 1234.56")
            << int(kChallan) << ""
            << "lines=1234.56 dv=34.56"
            << "gross=1234.56 dr=2.80 dv=34.56 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 sub=0.00 "
               "before=1200.00 round=0.00 net=1200.00";
        QTest::newRow("challan: then a grid edit to 2000.00")
            << int(kChallan) << ""
            << "lines=1234.56 dv=34.56 lines=2000"
            << "gross=2000.00 dr=2.80 dv=56.00 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 sub=0.00 "
               "before=1944.00 round=0.00 net=1944.00";
        QTest::newRow("challan: rounded up to 0.50")
            << int(kChallan) << "5/1"
            << "lines=1234.56 dr=1"
            << "gross=1234.56 dr=1.00 dv=12.35 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 sub=0.00 "
               "before=1222.21 round=0.29 net=1222.50";
        for (int form : {int(kGoodsReceived), int(kChallan171), int(kQuotation)}) {
            QTest::newRow(QByteArray(variant(form)->formName).append(": the net only").constData())
                << form << "6/1"
                << "lines=1234.56"
                << "gross=1234.56 dr=0.00 dv=0.00 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 sub=0.00 "
                   "before=1234.56 round=0.00 net=1234.56";
        }
    }
    void footer()
    {
        QFETCH(int, docId);
        QFETCH(QString, rounding);
        QFETCH(QString, steps);
        QFETCH(QString, footer);
        const Variant& v = *variant(docId);
        Documents::NetRounding roundNet;
        if (!rounding.isEmpty()) {
            const QString unit = rounding.section(u'/', 0, 0);
            const int style = rounding.section(u'/', 1).toInt();
            roundNet = [unit, style](double net) { return MdlMisc::RoundAmountBy(net, unit, style); };
        }
        QList<Documents::ItemLine> lines;
        ItemFooter f;
        for (const QString& step : steps.split(u' ')) {
            const QString name = step.section(u'=', 0, 0);
            const double value = step.section(u'=', 1).toDouble();
            if (name == QLatin1String("lines")) {
                // Two lines, so the gross is a sum; the note adds amounts, the others totals.
                Documents::ItemLine a, b;
                a.amount = a.totAmount = value - 0.5;
                b.amount = b.totAmount = 0.5;
                // The note's grid has no total column: its lines read back without one.
                if (v.at.total < 0)
                    a.totAmount = b.totAmount = 0.0;
                lines = {a, b};
                f.intFooterEdited = Documents::None;
            }
            for (const OrderFooterBox& b : kOrderFooterBoxes) {
                if (name == QLatin1String(b.name)) {
                    f.*b.figure = value;
                    f.intFooterEdited = b.edited;
                }
            }
            OrderFooterCalc::calcFooter(v, lines, f, roundNet);
        }
        QCOMPARE(orderFooterText(f), footer);
    }

    // The challan's discount value typed key by key over a gross of 1234.56: the rate follows each
    // key, the box is rewritten with two decimals when left, and a grid edit then makes the value
    // follow the rate again.
    void boxesTyped()
    {
        const Variant& dc = *variant(kChallan);
        Documents::ItemLine line;
        line.amount = line.totAmount = 1234.56;
        QList<Documents::ItemLine> lines{line};
        ItemFooter f;
        OrderFooterCalc::Boxes boxes;
        OrderFooterCalc::calcFooter(dc, lines, f, {});
        OrderFooterCalc::typed(f, Documents::DiscValue);
        QStringList rates;
        for (const char* text : {"3", "34", "34.", "34.5", "34.56"}) {
            QVERIFY(OrderFooterCalc::textChanged(dc, lines, f, boxes, Documents::DiscValue,
                                                 QString::fromLatin1(text),
                                                 {}) == (QLatin1String(text) != "34."));
            rates << QString::number(f.discRate, 'f', 2);
        }
        QCOMPARE(rates.join(u' '), QStringLiteral("0.24 2.75 2.75 2.79 2.80"));
        QCOMPARE(
            OrderFooterCalc::boxLeft(dc, lines, f, boxes, Documents::DiscValue, QStringLiteral("34.56"), {}),
            QStringLiteral("34.56"));
        QCOMPARE(f.net, 1200.0);
        lines.first().amount = lines.first().totAmount = 2000.0;
        f.intFooterEdited = Documents::None;
        OrderFooterCalc::calcFooter(dc, lines, f, {});
        QCOMPARE(f.discValue, 56.0);
        QCOMPARE(f.net, 1944.0);
    }

    // A discount rate typed while the grid is empty changes nothing while it is typed; leaving the
    // box recomputes (a value of 0.00) and rewrites the rate with two decimals. "1/2" reads as 1.
    void boxesOnAnEmptyGrid()
    {
        const Variant& so = *variant(kSalesOrder);
        ItemFooter f;
        f.discValue = 7;
        OrderFooterCalc::Boxes boxes;
        OrderFooterCalc::typed(f, Documents::DiscRate);
        QVERIFY(
            !OrderFooterCalc::textChanged(so, {}, f, boxes, Documents::DiscRate, QStringLiteral("1/2"), {}));
        QCOMPARE(f.discRate, 1.0);
        QCOMPARE(f.discValue, 7.0);
        QCOMPARE(OrderFooterCalc::boxLeft(so, {}, f, boxes, Documents::DiscRate, QStringLiteral("1/2"), {}),
                 QStringLiteral("1.00"));
        QCOMPARE(f.discValue, 0.0);
        // Another box's text written by the calculation starts nothing.
        QVERIFY(!OrderFooterCalc::textChanged(so, {}, f, boxes, Documents::TaxRate, QStringLiteral("4"), {}));
    }

    // A box recomputes the footer while it is typed into only over a gross; the purchase order's
    // sales tax pair only over its sub-total.
    void typingGuard()
    {
        ItemFooter f;
        f.totals.gross = 1000;
        f.taxableTotal = 0;
        QCOMPARE(OrderFooterCalc::typingGuard(*variant(kPurchaseOrder), f, Documents::TaxValue), 0.0);
        QCOMPARE(OrderFooterCalc::typingGuard(*variant(kPurchaseOrder), f, Documents::DiscRate), 1000.0);
        QCOMPARE(OrderFooterCalc::typingGuard(*variant(kSalesOrder), f, Documents::TaxValue), 1000.0);
    }
};

ZENTAVO_TEST_MAIN(TstOrderFooterCalc)
#include "tst_orderfootercalc.moc"
