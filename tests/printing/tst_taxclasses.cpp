// The summary by tax class of the selectable tax invoices (codes 37, 38, 40, 41, 47 and 52): each
// class line states the value its tax was worked on. A bill taxed in its footer prints the one
// class of the footer's rate with its taxable net (its own discount in the class discount, a return
// netted into it off the gross at the return lines' net); a bill taxed on its lines prints each
// class of its lines. No class line holds a negative figure, each class's tax is its rate of the
// class's net, and the printed nets add up to the taxable net of the classes the code prints.
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextBillFixture.h"
#include "TextBillPrint.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

// Masters: a credit party, the two rices and a pulse, one unit.
struct TaxClassMasters
{
    static constexpr qint64 kParty = 951, kBasmati = 961, kSona = 962, kToor = 963, kKg = 971;

    TaxClassMasters()
    {
        TestData::Masters(g().cnMaster)
            .group(950, QStringLiteral("Sundry Debtors"), QStringLiteral("CUST"))
            .account(kParty, QStringLiteral("Gupta Stores"), 950)
            .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), kKg,
                 {{QStringLiteral("UnitName"), QStringLiteral("Kilogram")},
                  {QStringLiteral("UnitSName"), "KG"}})
            .product(kBasmati, QStringLiteral("Basmati Rice"))
            .product(kSona, QStringLiteral("Sona Masuri"))
            .product(kToor, QStringLiteral("Toor Dal"));
    }
};

enum class TaxClassBill {
    LineTaxed,            // 3 x 110.00 at 4 % on its line
    FooterDiscount,       // 3 x 110.00, 10 % off in the footer, VAT 4 % on what is left
    NettedSameClass,      // the pair as the netted two-in-one form saves it: untaxed lines, footer VAT
    NettedOtherClass,     // the same, its lines carrying their rates: the return's 12.5 %
    NettedReturnDisc,     // the pair with 10 % off the return's line
    NettedBillDiscount,   // the pair with 10 % off the bill in its footer
    NettedLineTaxOnNet,   // the pair taxed on its line, the tax worked on what the return left
    NettedLineTaxOwn,     // the pair taxed on its line, the tax worked on the line's own amount
    FooterBeforeDiscount, // a footer tax typed as its rate of the total before the bill's discount
    FooterTypedTax,       // a footer tax typed by value, its rate's of neither
    FooterSeveralRates,   // lines of 4 % and 12.5 % under one footer tax
    LinesSeveralRates,    // lines taxed at 4 %, 12.5 % and 0 %, with a footer discount after the tax
};

TestData::Line taxClassLine(qint64 product, double qty, double rate, double taxRate = 0, double tax = 0)
{
    return TestData::Line(product, qty)
        .unit(TaxClassMasters::kKg)
        .rate(rate)
        .set(QStringLiteral("Disc2Rate"), taxRate)
        .set(QStringLiteral("Disc2Val"), tax);
}

TestData::Doc taxClassBill(qint64 number, double taxRate, double tax, double round)
{
    TestData::Doc d(7, QStringLiteral("NP"), number);
    d.date(QStringLiteral("2024-05-10"))
        .party(TaxClassMasters::kParty)
        .set(QStringLiteral("CNTId"), TaxClassMasters::kParty)
        .set(QStringLiteral("DueDays"), QStringLiteral("0"))
        .set(QStringLiteral("STaxType"), QStringLiteral("1"))
        .set(QStringLiteral("STaxRate"), taxRate)
        .set(QStringLiteral("STaxVal"), tax)
        .set(QStringLiteral("RoundUp"), round);
    return d;
}

// The bill saved with its return netted into it, as the netted two-in-one form saves a pair: the
// return first, the bill carrying it, and the bill's voucher posting what is left of its net once
// the return is off (posted), the return posting none of its own.
qint64 taxClassPair(qint64 number, TestData::Doc bill, const TestData::Line& returned, double posted)
{
    TestData::Year y(g().cnYear);
    TestData::Doc ret(11, QString(), number);
    ret.date(QStringLiteral("2024-05-10")).party(TaxClassMasters::kParty).line(returned);
    y.document(ret);
    y.document(bill.set(QStringLiteral("LinkId"), y.lastId()));
    const qint64 billId = y.lastId();
    y.posting(TestData::Posting(7, QStringLiteral("NP"), number, QStringLiteral("2024-05-10"))
                  .account(TaxClassMasters::kParty, 950, QStringLiteral("1"), posted));
    y.row(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), 0,
          {{QStringLiteral("MdlId"), 2},
           {QStringLiteral("MdlFrTrnId"), billId},
           {QStringLiteral("EngnId"), 1},
           {QStringLiteral("EngnFrTrnId"), y.lastId()}});
    return billId;
}

qint64 taxClassWrite(TestData::Doc bill)
{
    TestData::Year y(g().cnYear);
    y.document(bill);
    return y.lastId();
}

qint64 makeTaxClassBill(TaxClassBill which)
{
    using M = TaxClassMasters;
    const TestData::Line sona = taxClassLine(M::kSona, 1, 42);
    switch (which) {
    case TaxClassBill::LineTaxed:
        return taxClassWrite(taxClassBill(1, 0, 0, -0.2).line(taxClassLine(M::kBasmati, 3, 110, 4, 13.2)));
    case TaxClassBill::FooterDiscount:
        return taxClassWrite(taxClassBill(2, 4, 11.88, 0.12)
                                 .set(QStringLiteral("DiscRate"), 10.0)
                                 .set(QStringLiteral("DiscVal"), 33.0)
                                 .line(taxClassLine(M::kBasmati, 3, 110)));
    case TaxClassBill::NettedSameClass:
        // 330.00 less the return's 42.00: VAT 4 % on 288.00 is 11.52, rounded to 300.00.
        return taxClassPair(3, taxClassBill(3, 4, 11.52, 0.48).line(taxClassLine(M::kBasmati, 3, 110)), sona,
                            300);
    case TaxClassBill::NettedOtherClass:
        return taxClassPair(4, taxClassBill(4, 4, 11.52, 0.48).line(taxClassLine(M::kBasmati, 3, 110, 4)),
                            taxClassLine(M::kSona, 1, 42, 12.5), 300);
    case TaxClassBill::NettedReturnDisc:
        // The return's 42.00 less 4.20 is 37.80: VAT 4 % on 292.20 is 11.69, rounded to 304.00.
        return taxClassPair(
            5, taxClassBill(5, 4, 11.69, 0.11).line(taxClassLine(M::kBasmati, 3, 110)),
            TestData::Line(sona).set(QStringLiteral("Disc1Rate"), 10.0).set(QStringLiteral("Disc1Val"), 4.2),
            304);
    case TaxClassBill::NettedBillDiscount:
        // 10 % off 288.00 is 28.80: VAT 4 % on 259.20 is 10.37, rounded to 270.00.
        return taxClassPair(6,
                            taxClassBill(6, 4, 10.37, 0.43)
                                .set(QStringLiteral("DiscRate"), 10.0)
                                .set(QStringLiteral("DiscVal"), 28.8)
                                .line(taxClassLine(M::kBasmati, 3, 110)),
                            sona, 270);
    case TaxClassBill::NettedLineTaxOnNet:
        return taxClassPair(4, taxClassBill(4, 0, 0, 0.48).line(taxClassLine(M::kBasmati, 3, 110, 4, 11.52)),
                            taxClassLine(M::kSona, 1, 42, 12.5), 300);
    case TaxClassBill::NettedLineTaxOwn:
        // 4 % of 330.00 is 13.20: 343.00 less the return's 42.00.
        return taxClassPair(4, taxClassBill(4, 0, 0, -0.2).line(taxClassLine(M::kBasmati, 3, 110, 4, 13.2)),
                            taxClassLine(M::kSona, 1, 42, 12.5), 301);
    case TaxClassBill::FooterBeforeDiscount:
    case TaxClassBill::FooterTypedTax:
        // 10 % off 330.00 is 33.00; the tax typed: 13.20 (4 % of 330.00) or 12.00.
        return taxClassWrite(taxClassBill(9, 4, which == TaxClassBill::FooterTypedTax ? 12 : 13.2,
                                          which == TaxClassBill::FooterTypedTax ? 0 : -0.2)
                                 .set(QStringLiteral("DiscRate"), 10.0)
                                 .set(QStringLiteral("DiscVal"), 33.0)
                                 .line(taxClassLine(M::kBasmati, 3, 110)));
    case TaxClassBill::FooterSeveralRates:
        // VAT 4 % of the footer on 330.00 and 120.00 together: 18.00.
        return taxClassWrite(taxClassBill(7, 4, 18, 0)
                                 .line(taxClassLine(M::kBasmati, 3, 110, 4))
                                 .line(taxClassLine(M::kSona, 2, 60, 12.5)));
    case TaxClassBill::LinesSeveralRates:
        // 330.00 less a scheme of 10.00, 4 % on 320.00: 12.80; 120.00 at 12.5 %: 15.00; 50.00
        // untaxed; then 10.00 off the bill's total after its tax, rounded to 508.00.
        return taxClassWrite(taxClassBill(8, 0, 0, 0.2)
                                 .set(QStringLiteral("DiscVal"), 10.0)
                                 .line(taxClassLine(M::kBasmati, 3, 110, 4, 12.8)
                                           .set(QStringLiteral("Disc1Rate"), 3.03)
                                           .set(QStringLiteral("Disc1Val"), 10.0))
                                 .line(taxClassLine(M::kSona, 2, 60, 12.5, 15))
                                 .line(taxClassLine(M::kToor, 1, 50)));
    }
    return 0;
}

// The class lines of a print, each as its caption and four figures joined by blanks.
QStringList taxClassLines(const QByteArray& print)
{
    static const QRegularExpression re(QStringLiteral(
        "^[\\x0e\\x0f\\x12]* {3}(VAT 4%|VAT 12\\.5%|VAT 0%|Other) +(\\S+) +(\\S+) +(\\S+) +(\\S+)"));
    QStringList out;
    for (const QString& line : TextBillFixture::lines(print)) {
        const QRegularExpressionMatch m = re.match(line);
        if (m.hasMatch())
            out << m.capturedTexts().mid(1).join(u' ');
    }
    return out;
}

// The rate of a class caption; none for the other class.
std::optional<double> taxClassRate(const QString& caption)
{
    if (caption == u"VAT 4%")
        return 4;
    if (caption == u"VAT 12.5%")
        return 12.5;
    if (caption == u"VAT 0%")
        return 0;
    return std::nullopt;
}

const char* const kTaxClassCodes[] = {"37", "38", "40", "41", "47", "52"};

} // namespace

class TstTaxClasses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void classesStateWhatWasTaxed_data();
    void classesStateWhatWasTaxed();
};

void TstTaxClasses::cleanup()
{
    resetGlobals();
}

void TstTaxClasses::classesStateWhatWasTaxed_data()
{
    QTest::addColumn<int>("bill");
    QTest::addColumn<QStringList>("narrow");  // the class lines of 37 and 38
    QTest::addColumn<QStringList>("wide");    // of 41, 47 and 52
    QTest::addColumn<QStringList>("compact"); // of 40
    QTest::addColumn<QString>("narrowNet");   // the taxable net of the classes 37 and 38 print
    QTest::addColumn<QString>("wideNet");     // of the classes 41, 47, 52 and 40 print
    // The class's tax is the tax as stored, typed by value: not its rate of the class's net.
    QTest::addColumn<bool>("storedTax");
    QTest::addColumn<QString>("golden");
    // A bill of one class: its line, the empty 12.5 % line beside it where the code always writes
    // it, the class's net as the taxable net.
    const auto oneClass = [](const char* name, TaxClassBill bill, const QString& line, const char* golden,
                             bool storedTax = false) {
        const QStringList both{line, QStringLiteral("VAT 12.5% 0.00 0.00 0.00 0.00")};
        const QString net = line.split(u' ').at(4);
        QTest::newRow(name) << int(bill) << both << both << QStringList{line} << net << net << storedTax
                            << QString::fromLatin1(golden);
    };
    const QString plain = QStringLiteral("VAT 4% 330.00 0.00 330.00 13.20");
    const QString netted = QStringLiteral("VAT 4% 288.00 0.00 288.00 11.52");
    oneClass("taxed on its line", TaxClassBill::LineTaxed, plain, "TaxClasses-linetax.txt");
    oneClass("taxed in the footer after its discount", TaxClassBill::FooterDiscount,
             QStringLiteral("VAT 4% 330.00 33.00 297.00 11.88"), "TaxClasses-footerdiscount.txt");
    oneClass("netted return of the bill's class", TaxClassBill::NettedSameClass, netted,
             "TaxClasses-netted.txt");
    oneClass("netted return of another class", TaxClassBill::NettedOtherClass, netted,
             "TaxClasses-netted-otherclass.txt");
    // Taxed on its line at 4 %, the return's line at 12.5 %: the figures tell whether the tax was
    // worked on what the return left (one class of the tax's rate) or on the line's own amount
    // (each class of its lines, the return in none).
    oneClass("netted return of another class, tax on the line worked on the netted value",
             TaxClassBill::NettedLineTaxOnNet, netted, "TaxClasses-netted-linetax.txt");
    oneClass("netted return of another class, tax on the line's own amount", TaxClassBill::NettedLineTaxOwn,
             plain, "TaxClasses-netted-linetax-own.txt");
    oneClass("netted return with its own discount", TaxClassBill::NettedReturnDisc,
             QStringLiteral("VAT 4% 292.20 0.00 292.20 11.69"), "TaxClasses-netted-returndiscount.txt");
    oneClass("netted pair with the bill's discount", TaxClassBill::NettedBillDiscount,
             QStringLiteral("VAT 4% 288.00 28.80 259.20 10.37"), "TaxClasses-netted-billdiscount.txt");
    // A tax typed in the footer: its figure tells whether it came before the bill's discount.
    oneClass("footer tax typed on the total before its discount", TaxClassBill::FooterBeforeDiscount, plain,
             "TaxClasses-footer-beforediscount.txt");
    oneClass("footer tax typed by value", TaxClassBill::FooterTypedTax,
             QStringLiteral("VAT 4% 330.00 33.00 297.00 12.00"), "TaxClasses-footer-typedtax.txt", true);
    oneClass("footer tax over lines of two rates", TaxClassBill::FooterSeveralRates,
             QStringLiteral("VAT 4% 450.00 0.00 450.00 18.00"), "TaxClasses-footer-tworates.txt");
    // 37 and 38 never print the 0 % class.
    const QStringList rates{QStringLiteral("VAT 4% 330.00 10.00 320.00 12.80"),
                            QStringLiteral("VAT 12.5% 120.00 0.00 120.00 15.00")};
    const QStringList all = rates + QStringList{QStringLiteral("VAT 0% 50.00 0.00 50.00 0.00")};
    QTest::newRow("taxed on lines of three rates, a discount after the tax")
        << int(TaxClassBill::LinesSeveralRates) << rates << all << all << "440.00"
        << "490.00" << false << "TaxClasses-linetax-threerates.txt";
}

// Each bill printed on the six codes, the prints stored one after the other in its golden file.
void TstTaxClasses::classesStateWhatWasTaxed()
{
    QFETCH(int, bill);
    QFETCH(QStringList, narrow);
    QFETCH(QStringList, wide);
    QFETCH(QStringList, compact);
    QFETCH(QString, narrowNet);
    QFETCH(QString, wideNet);
    QFETCH(bool, storedTax);
    QFETCH(QString, golden);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const TaxClassMasters masters;
    const qint64 spId = makeTaxClassBill(TaxClassBill(bill));
    QByteArray all;
    for (const char* code : kTaxClassCodes) {
        const QString c = QLatin1String(code);
        MsgRecorder msgs;
        QCOMPARE(TextBill::print(7, spId, c), TextBill::Outcome::Printed);
        QCOMPARE(msgs.count(), 0);
        const QByteArray print = f.printed(QStringLiteral("Tufa8X6.txt"));
        all += print;
        const QStringList classes = taxClassLines(print);
        const bool narrowCode = c == u"37" || c == u"38";
        QCOMPARE(classes, narrowCode ? narrow : c == u"40" ? compact : wide);
        double nets = 0;
        for (const QString& line : classes) {
            const QStringList parts = line.split(u' ');
            const QString caption = parts.mid(0, parts.size() - 4).join(u' ');
            const QStringList figures = parts.mid(parts.size() - 4);
            for (const QString& figure : figures)
                QVERIFY2(!figure.startsWith(u'-'), qPrintable(c + u' ' + line));
            const double net = figures.at(2).toDouble();
            nets += net;
            const std::optional<double> rate = taxClassRate(caption);
            if (rate && !storedTax)
                QCOMPARE(figures.at(3), QString::number(std::round(net * *rate) / 100, 'f', 2));
        }
        QCOMPARE(QString::number(nets, 'f', 2), narrowCode ? narrowNet : wideNet);
    }
    ZENTAVO_COMPARE_GOLDEN(all, QStringLiteral("tests/printing/fixtures/taxinvoice/") + golden);
}

ZENTAVO_TEST_MAIN(TstTaxClasses)
#include "tst_taxclasses.moc"
