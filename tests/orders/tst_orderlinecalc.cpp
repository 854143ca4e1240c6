// The line figures of the order and challan family, over the six forms: what a typed quantity,
// rate, amount, discount or tax does to a row, which forms refuse which figures, and the rates
// that would be derived over a base of 0, which are refused with the row left as it was. Lines are
// written as "name=value" figures; the result shows every figure of the line.
#include "OrderLineCalc.h"
#include "TestMain.h"

#include <QTest>

using namespace Orders;
using Documents::ItemLine;
using Documents::LineCalc::Field;

// Makes Field known to Qt's meta-type system, because addColumn<Field> and QFETCH(Field, field)
// pass the value through it. The macro specialises a Qt template, so it has to stand at global
// scope and not in the unnamed namespace.
Q_DECLARE_METATYPE(Documents::LineCalc::Field)

namespace {

struct OrderLineFigure
{
    const char* name;
    double ItemLine::*figure;
};

// One table serves both directions, reading in orderLineOf and printing in orderLineText. Its
// order is the order of the printed text, which the test compares literally: a new or moved entry
// means the same change in the expected "after" strings.
const OrderLineFigure kOrderLineFigures[] = {
    {"qty", &ItemLine::qty},     {"rate", &ItemLine::rate},     {"amount", &ItemLine::amount},
    {"dr", &ItemLine::discRate}, {"dv", &ItemLine::discValue},  {"tr", &ItemLine::taxRate},
    {"tv", &ItemLine::taxVal},   {"tot", &ItemLine::totAmount}, {"qty1", &ItemLine::qty1},
};

// Figures left out keep the value of a fresh ItemLine, so "qty=4" is a line with nothing else
// typed. A name missing from the table is skipped without an error, and text that is no number
// reads as 0.
ItemLine orderLineOf(const QString& figures)
{
    ItemLine l;
    for (const QString& pair : figures.split(u' ', Qt::SkipEmptyParts)) {
        const QString name = pair.section(u'=', 0, 0);
        for (const OrderLineFigure& f : kOrderLineFigures) {
            // The whole name is compared, so "qty1=2" does not also land in qty.
            if (name == QLatin1String(f.name))
                l.*f.figure = pair.section(u'=', 1).toDouble();
        }
    }
    return l;
}

// Twelve significant digits hide the noise of binary fractions, so a product of 49.379999999999995
// reads 49.38, while a missing rounding to paise would still show.
QString orderLineText(const ItemLine& l)
{
    QStringList out;
    for (const OrderLineFigure& f : kOrderLineFigures)
        out << QLatin1String(f.name) + u'=' + QString::number(l.*f.figure, 'g', 12);
    return out.join(u' ');
}

QTestData& orderLineRow(const QByteArray& name)
{
    return QTest::newRow(name.constData());
}

const QString kHundred = QStringLiteral("qty=1 rate=100 amount=100 tr=4 tv=4 tot=104");

} // namespace

// Runs as one data-driven test: enter_data describes a line before and after as text, and enter
// parses the first, hands it with the typed figure to OrderLineCalc::enter for the form's variant
// and compares the printed result. An empty "after" stands for a refusal.
class TstOrderLineCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enter_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("before");
        QTest::addColumn<Field>("field");
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("rateDecimals");
        QTest::addColumn<QString>("after"); // "" refused: the line as it was

        const int q = kQuotation, dc = kChallan;
        // The quotation's worked rows, and the same on the challan of kind 10.
        for (int form : {q, dc}) {
            const QByteArray f = form == q ? "quotation: " : "frmDC: ";
            // The rate is shown rounded to 12.35, but the amount comes from the typed rate: 4 x
            // 12.346 = 49.384, kept as 49.38. From the rounded rate it would be 49.40.
            orderLineRow(f + "rate 12.346 on qty 4")
                << form << "qty=4" << Field::Rate << 12.346 << 2
                << "qty=4 rate=12.35 amount=49.38 dr=0 dv=0 tr=0 tv=0 tot=49.38 qty1=0";
            orderLineRow(f + "disc 10 % then tax 4 %")
                << form << kHundred << Field::DiscRate << 10.0 << 2
                << "qty=1 rate=100 amount=100 dr=10 dv=10 tr=4 tv=3.6 tot=93.6 qty1=0";
            orderLineRow(f + "disc value 20")
                << form << kHundred << Field::DiscValue << 20.0 << 2
                << "qty=1 rate=100 amount=100 dr=20 dv=20 tr=4 tv=3.2 tot=83.2 qty1=0";
            // The tax rate is derived over the amount less the discount: 5 / (100 - 10) = 5.56 %,
            // and the total is 90 + 5 = 95.
            orderLineRow(f + "tax value 5 over 90")
                << form << "qty=1 rate=100 amount=100 dr=10 dv=10 tr=4 tv=3.6 tot=93.6" << Field::TaxVal
                << 5.0 << 2 << "qty=1 rate=100 amount=100 dr=10 dv=10 tr=5.56 tv=5 tot=95 qty1=0";
            orderLineRow(f + "tax rate 0 clears the tax")
                << form << kHundred << Field::TaxRate << 0.0 << 2
                << "qty=1 rate=100 amount=100 dr=0 dv=0 tr=0 tv=0 tot=100 qty1=0";
            orderLineRow(f + "negative discount refused")
                << form << kHundred << Field::DiscRate << -5.0 << 2 << "";
            orderLineRow(f + "negative tax value refused")
                << form << kHundred << Field::TaxVal << -1.0 << 2 << "";
            // Mended: a rate over a base of 0 would divide by zero.
            orderLineRow(f + "disc value on a line without amount refused")
                << form << "qty=1" << Field::DiscValue << 5.0 << 2 << "";
            // The amount is 100 here, yet the base of the tax rate is 100 - 100 = 0, so a check of
            // the amount alone would not be enough.
            orderLineRow(f + "tax value when the discount takes the amount refused")
                << form << "qty=1 rate=100 amount=100 dr=100 dv=100" << Field::TaxVal << 5.0 << 2 << "";
        }
        QTest::newRow("frmDC: rate with 3 decimals")
            << dc << "qty=4" << Field::Rate << 12.346 << 3
            << "qty=4 rate=12.346 amount=49.38 dr=0 dv=0 tr=0 tv=0 tot=49.38 qty1=0";
        QTest::newRow("quotation: 3 rate decimals are the challan's only")
            << q << "qty=4" << Field::Rate << 12.346 << 3
            << "qty=4 rate=12.35 amount=49.38 dr=0 dv=0 tr=0 tv=0 tot=49.38 qty1=0";
        // The quotation takes the typed amount for the discount; the challan the amount as shown.
        QTest::newRow("quotation: amount 100.006 with disc 50 %")
            << q << "qty=2 dr=50" << Field::Amount << 100.006 << 2
            << "qty=2 rate=50 amount=100.01 dr=50 dv=50 tr=0 tv=0 tot=50.01 qty1=0";
        // 50 % of the shown 100.01 is 50.005, kept as 50.01, which leaves 50. On the quotation 50
        // % of the typed 100.006 is 50.003, kept as 50, which leaves 50.01. The rate is 50 on
        // both, from 100.006 / 2.
        QTest::newRow("frmDC: amount 100.006 with disc 50 %")
            << dc << "qty=2 dr=50" << Field::Amount << 100.006 << 2
            << "qty=2 rate=50 amount=100.01 dr=50 dv=50.01 tr=0 tv=0 tot=50 qty1=0";

        // Quantity, rate and amount on every form.
        for (const Variant& v : variants()) {
            const QByteArray f = QByteArray(v.formName) + ": ";
            // A negative column index means that the form has no such column.
            const bool disc = v.at.discRate >= 0;
            orderLineRow(f + "qty 0 refused")
                << v.docId << "qty=2 rate=5 amount=10 tot=10" << Field::Qty << 0.0 << 2 << "";
            orderLineRow(f + "qty 3 keeps the discount rate")
                << v.docId
                << (disc ? "qty=2 rate=5 amount=10 dr=10 dv=1 tot=9" : "qty=2 rate=5 amount=10 tot=10")
                << Field::Qty << 3.0 << 2
                << (disc ? "qty=3 rate=5 amount=15 dr=10 dv=1.5 tr=0 tv=0 tot=13.5 qty1=0"
                         : "qty=3 rate=5 amount=15 dr=0 dv=0 tr=0 tv=0 tot=15 qty1=0");
            orderLineRow(f + "rate 0")
                << v.docId << "qty=2 rate=5 amount=10 tot=10" << Field::Rate << 0.0 << 2
                << (v.zeroRateTaken ? "qty=2 rate=0 amount=0 dr=0 dv=0 tr=0 tv=0 tot=0 qty1=0" : "");
            // 10 / 3 gives the rate 3.33, and the amount stays as typed instead of becoming 3 x
            // 3.33 = 9.99.
            orderLineRow(f + "amount 10 over qty 3")
                << v.docId << "qty=3 rate=5 amount=15 tot=15" << Field::Amount << 10.0 << 2
                << "qty=3 rate=3.33 amount=10 dr=0 dv=0 tr=0 tv=0 tot=10 qty1=0";
            orderLineRow(f + "amount without a quantity refused")
                << v.docId << "" << Field::Amount << 10.0 << 2 << "";
            if (!disc) {
                orderLineRow(f + "no discount column")
                    << v.docId << "qty=1" << Field::DiscRate << 5.0 << 2 << "";
            } else if (!v.negativeDiscountRefused) {
                // A negative discount acts as a surcharge: 100 + 5 = 105.
                orderLineRow(f + "negative discount taken")
                    << v.docId << "qty=1 rate=100 amount=100 tot=100" << Field::DiscRate << -5.0 << 2
                    << "qty=1 rate=100 amount=100 dr=-5 dv=-5 tr=0 tv=0 tot=105 qty1=0";
            }
        }
        QTest::newRow("FrmSO: no tax column")
            << int(kSalesOrder) << kHundred << Field::TaxRate << 5.0 << 2 << "";
        QTest::newRow("frmDC: extra quantity 2") << dc << "" << Field::Qty1 << 2.0 << 2
                                                 << "qty=0 rate=0 amount=0 dr=0 dv=0 tr=0 tv=0 tot=0 qty1=2";
        QTest::newRow("frmDC: extra quantity 0 refused") << dc << "" << Field::Qty1 << 0.0 << 2 << "";
    }
    void enter()
    {
        QFETCH(int, docId);
        QFETCH(QString, before);
        QFETCH(Field, field);
        QFETCH(double, typed);
        QFETCH(int, rateDecimals);
        QFETCH(QString, after);
        const ItemLine line = orderLineOf(before);
        const Documents::LineCalc::Outcome out =
            OrderLineCalc::enter(*variant(docId), field, line, typed, rateDecimals);
        QCOMPARE(out.accepted, !after.isEmpty());
        // A refused line is compared with its own starting figures, so a partly changed line fails
        // even when the refusal itself is right.
        QCOMPARE(orderLineText(out.line), after.isEmpty() ? orderLineText(line) : after);
        if (!out.accepted) {
            QVERIFY(out.refusal.quiet);
            QVERIFY(out.refusal.text.isEmpty());
        }
    }
};

ZENTAVO_TEST_MAIN(TstOrderLineCalc)
#include "tst_orderlinecalc.moc"
