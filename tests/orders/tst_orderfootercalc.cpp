// The footers of the order and challan family as each form's profile works them out on the one entry
// window: boxes typed one after the other (the value typed last keeps its figure and gives its rate,
// every other charge follows its rate), grid edits that make every value follow its rate again, the
// rounding of the challan's and the purchase order's net, and the rates that are not derived over a
// base of 0. Steps are written "box=value" ("lines=2000": the lines' gross changes through the grid).
#include "MdlMisc.h"
#include "OrderProfileOf.h"
#include "TestMain.h"

#include <QTest>

using namespace Orders;
using Entry::ChargeKind;
using Entry::ProfileFooter;

namespace {

// The boxes by the charge they belong to: d discount, t sales tax, a add other, l less other (or the
// purchase order's second discount); each an "r"ate and a "v"alue.
QChar orderFooterLetter(ChargeKind kind)
{
    switch (kind) {
    case ChargeKind::Discount:
        return u'd';
    case ChargeKind::Tax:
        return u't';
    case ChargeKind::AddOther:
        return u'a';
    default:
        return u'l';
    }
}

// The box's code on the profile's footer (a rate 2 x charge, its value 2 x charge + 1); -1 none.
int orderFooterCode(const Entry::Profile& p, const QString& name)
{
    for (int i = 0; i < p.footer.size(); ++i) {
        if (name.at(0) == orderFooterLetter(p.footer[i].kind))
            return 2 * i + (name.at(1) == u'v' ? 1 : 0);
    }
    return -1;
}

QString orderFooterText(const Entry::Profile& p, const ProfileFooter& f)
{
    QStringList out{QStringLiteral("gross=") + QString::number(f.gross, 'f', 2)};
    for (const char* name : {"dr", "dv", "tr", "tv", "ar", "av", "lr", "lv"}) {
        const int code = orderFooterCode(p, QLatin1String(name));
        const double v =
            code < 0 ? 0.0 : (code % 2 == 0 ? f.rates.value(code / 2) : f.values.value(code / 2));
        out << QLatin1String(name) + u'=' + QString::number(v, 'f', 2);
    }
    out << QStringLiteral("before=") + QString::number(f.net - f.round, 'f', 2)
        << QStringLiteral("round=") + QString::number(f.round, 'f', 2)
        << QStringLiteral("net=") + QString::number(f.net, 'f', 2);
    return out.join(u' ');
}

// Two lines making the gross; the note adds amounts, the others totals.
QList<Documents::ItemLine> orderFooterLines(const Variant& v, double gross)
{
    Documents::ItemLine a, b;
    a.amount = a.totAmount = gross - 0.5;
    b.amount = b.totAmount = 0.5;
    // The note's grid has no total column: its lines read back without one.
    if (v.at.total < 0)
        a.totAmount = b.totAmount = 0.0;
    return {a, b};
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
               "before=927.00 round=0.00 net=927.00";
        QTest::newRow("sales order: a typed tax value derives its rate over the gross after discount")
            << int(kSalesOrder) << ""
            << "lines=1000 dr=10 tv=45"
            << "gross=1000.00 dr=10.00 dv=100.00 tr=5.00 tv=45.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 "
               "before=945.00 round=0.00 net=945.00";
        // Mended: with the discount taking the whole gross, no rate is derived from a typed value.
        QTest::newRow("sales order: tax value over a discount equal to the gross")
            << int(kSalesOrder) << ""
            << "lines=1000 tr=4 dr=100 tv=5"
            << "gross=1000.00 dr=100.00 dv=1000.00 tr=4.00 tv=5.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 "
               "before=5.00 round=0.00 net=5.00";
        QTest::newRow("sales order: discount value on an empty grid changes nothing")
            << int(kSalesOrder) << ""
            << "dr=10 dv=50"
            << "gross=0.00 dr=10.00 dv=50.00 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 "
               "before=-50.00 round=0.00 net=-50.00";
        QTest::newRow("sales order: a grid edit makes every value follow its rate")
            << int(kSalesOrder) << ""
            << "lines=1000 dv=100 av=50 lines=2000"
            << "gross=2000.00 dr=10.00 dv=200.00 tr=0.00 tv=0.00 ar=5.56 av=100.08 lr=0.00 lv=0.00 "
               "before=1900.08 round=0.00 net=1900.08";

        const QString po = QStringLiteral("lines=1000 dr=10 lr=5 tr=4");
        const QString poFigures = QStringLiteral(
            "gross=1000.00 dr=10.00 dv=100.00 tr=4.00 tv=34.20 ar=0.00 av=0.00 lr=5.00 lv=45.00 "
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
               "before=897.75 round=0.00 net=897.75";
        QTest::newRow("purchase order: discount 2 value derives its rate and the tax follows")
            << int(kPurchaseOrder) << "" << po + " lv=90"
            << "gross=1000.00 dr=10.00 dv=100.00 tr=4.00 tv=32.40 ar=0.00 av=0.00 lr=10.00 lv=90.00 "
               "before=842.40 round=0.00 net=842.40";
        // Over nothing left the value typed derives no rate; the tax follows its rate on what is left
        // (a net below nothing, which no save takes).
        QTest::newRow("purchase order: discount 2 value over nothing left derives no rate")
            << int(kPurchaseOrder) << ""
            << "lines=1000 tr=4 dr=100 lv=90"
            << "gross=1000.00 dr=100.00 dv=1000.00 tr=4.00 tv=-3.60 ar=0.00 av=0.00 lr=0.00 lv=90.00 "
               "before=-93.60 round=0.00 net=-93.60";

        QTest::newRow("challan: discount value 34.56 on 1234.56")
            << int(kChallan) << ""
            << "lines=1234.56 dv=34.56"
            << "gross=1234.56 dr=2.80 dv=34.56 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 "
               "before=1200.00 round=0.00 net=1200.00";
        QTest::newRow("challan: then a grid edit to 2000.00")
            << int(kChallan) << ""
            << "lines=1234.56 dv=34.56 lines=2000"
            << "gross=2000.00 dr=2.80 dv=56.00 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 "
               "before=1944.00 round=0.00 net=1944.00";
        QTest::newRow("challan: rounded up to 0.50")
            << int(kChallan) << "5/1"
            << "lines=1234.56 dr=1"
            << "gross=1234.56 dr=1.00 dv=12.35 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 "
               "before=1222.21 round=0.29 net=1222.50";
        for (int form : {int(kGoodsReceived), int(kChallan171), int(kQuotation)}) {
            QTest::newRow(QByteArray(variant(form)->formName).append(": the net only").constData())
                << form << "6/1"
                << "lines=1234.56"
                << "gross=1234.56 dr=0.00 dv=0.00 tr=0.00 tv=0.00 ar=0.00 av=0.00 lr=0.00 lv=0.00 "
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
        const Entry::Profile p = orderProfileOf(docId);
        std::function<double(double)> roundNet;
        if (!rounding.isEmpty()) {
            const QString unit = rounding.section(u'/', 0, 0);
            const int style = rounding.section(u'/', 1).toInt();
            roundNet = [unit, style](double net) { return MdlMisc::RoundAmountBy(net, unit, style); };
        }
        QList<Documents::ItemLine> lines;
        ProfileFooter f;
        Entry::calcFooter(p, lines, f, roundNet);
        for (const QString& step : steps.split(u' ')) {
            const QString name = step.section(u'=', 0, 0);
            const QString value = step.section(u'=', 1);
            if (name == QLatin1String("lines")) {
                lines = orderFooterLines(v, value.toDouble());
                Entry::chargesFollowRates(f);
            } else {
                const int code = orderFooterCode(p, name);
                QVERIFY2(code >= 0, qPrintable(name));
                Entry::typeCharge(f, code, value);
            }
            Entry::calcFooter(p, lines, f, roundNet);
        }
        QCOMPARE(orderFooterText(p, f), footer);
    }

    // The challan's discount value typed key by key over a gross of 1234.56: the rate follows each
    // key, and a grid edit then makes the value follow the rate again.
    void boxesTyped()
    {
        const Entry::Profile dc = orderProfileOf(kChallan);
        Documents::ItemLine line;
        line.amount = line.totAmount = 1234.56;
        QList<Documents::ItemLine> lines{line};
        ProfileFooter f;
        Entry::calcFooter(dc, lines, f);
        const int discValue = orderFooterCode(dc, QStringLiteral("dv"));
        QStringList rates;
        for (const char* text : {"3", "34", "34.", "34.5", "34.56"}) {
            Entry::typeCharge(f, discValue, QString::fromLatin1(text));
            Entry::calcFooter(dc, lines, f);
            rates << QString::number(f.rates.value(0), 'f', 2);
        }
        QCOMPARE(rates.join(u' '), QStringLiteral("0.24 2.75 2.75 2.79 2.80"));
        QCOMPARE(f.net, 1200.0);
        lines.first().amount = lines.first().totAmount = 2000.0;
        Entry::chargesFollowRates(f);
        Entry::calcFooter(dc, lines, f);
        QCOMPARE(f.values.value(0), 56.0);
        QCOMPARE(f.net, 1944.0);
    }

    // A discount rate typed while the grid is empty: "1/2" reads as 1 and the value it gives is 0.00.
    void boxesOnAnEmptyGrid()
    {
        const Entry::Profile so = orderProfileOf(kSalesOrder);
        ProfileFooter f;
        Entry::calcFooter(so, {}, f);
        f.values[0] = 7;
        Entry::typeCharge(f, orderFooterCode(so, QStringLiteral("dr")), QStringLiteral("1/2"));
        Entry::calcFooter(so, {}, f);
        QCOMPARE(f.rates.value(0), 1.0);
        QCOMPARE(f.values.value(0), 0.0);
    }
};

ZENTAVO_TEST_MAIN(TstOrderFooterCalc)
#include "tst_orderfootercalc.moc"
