// The customers' 8x6 tax invoices (codes "19" and "20") on the text bill engine: one golden file
// per page kind, typed from the layout, then the page lengths per kind, the item lines, the
// captions and the frame around the print (margins, the empty job, the job file, the printer).
#include "Globals.h"
#include "GoldenFile.h"
#include "MdlKelomir.h"
#include "MdlPimraSNR.h"
#include "MdlRetlQz.h"
#include "MsgRecorder.h"
#include "TaxInvoice8X6.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextBillFixture.h"
#include "TextBillPrint.h"
#include "db/Query.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using TextBillOutcome = TextBill::Outcome;

namespace {

// Each enumerator is a recipe that makeTaxInvoiceDoc turns into one saved document. Data rows
// carry it as an int and cast it back. A recipe whose document is not kind 7 also needs its case
// in taxInvoiceKind, since the margin row and the print call take the kind from there.
enum class TaxInvoiceDoc {
    Invoice,
    Quotation,
    Return,
    Challan2,
    LitreInvoice,
    SchemeInvoice,
    TwoTaxRates,
    LineTaxOneRate,
    LineTaxTwoRates,
    FooterTaxed,
    Inclusive
};

// Masters: a cash and a credit party (with its address), a counter customer with and without
// one, products and units. Figures of every line agree with Qty x Rate - discounts.
struct TaxInvoiceMasters
{
    // The ids are fixed so that documents can name their masters without a lookup. 945 and 946 are
    // left out because pimraPages and retailMemo add products of their own under them, and 999 has
    // to stay without an account for retailMemoWithoutItsCustomer.
    static constexpr qint64 kCash = 911, kCredit = 912, kBuyer = 913, kWalkIn = 914;
    static constexpr qint64 kKg = 931, kLtr = 932;
    static constexpr qint64 kSugar = 941, kOil = 942, kLong = 943, kGhee = 944, kBasmati = 947;

    // Constructing the struct writes the rows into g().cnMaster, so the tests create their
    // TextBillFixture first and build the masters once per test; a second instance would insert
    // the same ids again. Functions that run after the masters exist take them by reference for
    // that reason.
    TaxInvoiceMasters()
    {
        TestData::Masters m(g().cnMaster);
        // Only kBuyer gets an ActDet row, so a document with CNTId kBuyer has an address and tax
        // numbers to print, while one with kWalkIn covers the customer without them.
        m.group(901, QStringLiteral("Cash in Hand"), QStringLiteral("CASH"))
            .group(902, QStringLiteral("Sundry Debtors"), QStringLiteral("CUST"))
            .account(kCash, QStringLiteral("Counter Cash"), 901)
            .account(kCredit, QStringLiteral("Patil Oil Depot"), 902)
            .account(kBuyer, QStringLiteral("Deshmukh Kirana Stores"), 902)
            .account(kWalkIn, QStringLiteral("Walk-in Buyer"), 902)
            .row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kBuyer,
                 {{QStringLiteral("MAdd1"), QStringLiteral("14 Station Road")},
                  {QStringLiteral("MCity"), QStringLiteral("Nashik")},
                  {QStringLiteral("CSTNo"), QStringLiteral("27150000777C")},
                  {QStringLiteral("BSTNo"), QStringLiteral("27150000777V")}})
            .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), kKg,
                 {{QStringLiteral("UnitName"), QStringLiteral("Kilogram")},
                  {QStringLiteral("UnitSName"), "KG"}})
            .row(
                QStringLiteral("UnitMst"), QStringLiteral("UnitId"), kLtr,
                {{QStringLiteral("UnitName"), QStringLiteral("Litre")}, {QStringLiteral("UnitSName"), "LTR"}})
            .product(kSugar, QStringLiteral("Sugar M-30"))
            .product(kOil, QStringLiteral("Groundnut Oil 15 Ltr Tin"))
            .product(kLong,
                     QStringLiteral(
                         "Basmati Rice Extra Long Grain Aged Two Years Premium Export Quality 25kg JuteBag"))
            .product(kGhee, QStringLiteral("Cow Ghee"))
            .product(kBasmati, QStringLiteral("Basmati Rice"));
    }
};

// The discount is an amount taken off the whole line, not a percentage: 1 x 420 with disc 20
// stands for 400.00. Nothing is computed here, so a caller that wants a percentage on the print
// sets Disc1Rate itself and keeps it in step with the amount.
TestData::Line taxInvoiceLine(qint64 prd, double qty, qint64 unit, double rate, double disc = 0)
{
    return TestData::Line(prd, qty).unit(unit).rate(rate).set(QStringLiteral("Disc1Val"), disc);
}

// A bill taxed in its footer, as the bill forms and the sales window with tax in the footer save
// one: its line untaxed, 10 x 50.00 less a scheme of 10.00 = 490.00, and the footer's tax at the
// rate; no footer discount or charges.
qint64 makeFooterTaxedBill(const TaxInvoiceMasters& m, double rate, double tax)
{
    // The rate and the tax are stored as given, so the caller has to pass a pair that fits the
    // 490.00 of the line: 4 % with 19.60, 5 % with 24.50, 12.5 % with 61.25. Any other pair would
    // make the printed figures disagree with each other.
    TestData::Doc d(7, QStringLiteral("FT/"), 3);
    d.date(QStringLiteral("2010-04-07"))
        .party(m.kCash)
        .set(QStringLiteral("CNTId"), m.kBuyer)
        .set(QStringLiteral("DueDays"), QStringLiteral("0"))
        .set(QStringLiteral("STaxType"), QStringLiteral("1"))
        .set(QStringLiteral("STaxRate"), rate)
        .set(QStringLiteral("STaxVal"), tax);
    // Here 10 x 50.00 is 500.00, and the scheme of 10.00 is 2 % of it, which is why Disc1Rate is
    // 2.0. Disc2Rate and Disc2Val, the line's own tax fields, are left alone so that the footer is
    // the only place with tax.
    d.line(taxInvoiceLine(m.kOil, 10, m.kLtr, 50, 10).set(QStringLiteral("Disc1Rate"), 2.0));
    TestData::Year y(g().cnYear);
    y.document(d);
    return y.lastId();
}

// Lines of 1 KG of sugar at 100.00 as the bill forms save them: each line's tax kind in the first
// character of its PrdExt5, its rate and tax; the header's kind as given ("" for none).
struct KindLine
{
    // The first character picks the kind as the header's STaxType does: "1" VAT, "2" CST, "3" LST,
    // "4" RST. A line with a rate but a tax of 0 counts as untaxed, so its kind and rate have no
    // say in the bill's caption.
    QString kind;
    double rate = 0;
    double tax = 0;
};
using KindLines = QList<KindLine>;

qint64 makeLineKindsBill(const TaxInvoiceMasters& m, const QString& headerKind, const KindLines& lines)
{
    // The header's rate and tax are zero, so whatever tax the print shows can only come from the
    // lines. headerKind is the one header field the tests vary, to see whether it overrules the
    // kinds on the lines.
    TestData::Doc d(7, QStringLiteral("SB/"), 12);
    d.date(QStringLiteral("2010-04-08"))
        .party(m.kCredit)
        .set(QStringLiteral("CNTId"), m.kBuyer)
        .set(QStringLiteral("STaxType"), headerKind)
        .set(QStringLiteral("STaxRate"), 0.0)
        .set(QStringLiteral("STaxVal"), 0.0);
    // Disc2Rate and Disc2Val hold a line's tax rate and tax amount. With 100.00 on each line the
    // amount equals the rate, which keeps expected totals easy to check: two lines at 4 % give
    // 8.00, and one at 4 % with one at 2 % give 6.00.
    for (const KindLine& l : lines)
        d.line(taxInvoiceLine(m.kSugar, 1, m.kKg, 100)
                   .set(QStringLiteral("Disc2Rate"), l.rate)
                   .set(QStringLiteral("Disc2Val"), l.tax)
                   .set(QStringLiteral("PrdExt5"), l.kind));
    TestData::Year y(g().cnYear);
    y.document(d);
    return y.lastId();
}

// What the pattern's groups capture on the first line it matches, joined by blanks; "" when no
// line matches.
QString taxInvoiceFigures(const QStringList& lines, const QString& pattern)
{
    // Taking mid(1) drops the whole match and keeps the groups. For example "(VAT [0-9.]+ %) *:
    // +(\S+)" on a line with "VAT 4 % : 19.60" gives "VAT 4 % 19.60". An expected "" therefore
    // says that the line must be absent, and a pattern without groups would give "" even where it
    // matches.
    const QRegularExpression re(pattern);
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = re.match(line);
        if (m.hasMatch())
            return m.capturedTexts().mid(1).join(u' ');
    }
    return {};
}

// The print file of a text-format code.
QString taxInvoiceFile(const QString& code)
{
    // Several codes share a file: 19, 34 and the variants from 37 to 52 all end in the fallback
    // Tufa8X6.txt. A code with a file of its own needs a line here, or the tests would look for
    // its print under the wrong name.
    if (code == u"20")
        return QStringLiteral("Yrvl8X6.txt");
    if (code == u"16")
        return QStringLiteral("BillDisc8X6.txt");
    if (code == u"17")
        return QStringLiteral("RetlQz8X6.txt");
    if (code == u"1")
        return QStringLiteral("Pur.txt");
    if (code == u"14" || code == u"32")
        return QStringLiteral("Bill8X6.txt");
    return QStringLiteral("Tufa8X6.txt");
}

// Saves the document for the recipe and returns its id, which is what TextBill::print takes. Call
// it after the fixture exists. Two recipes change more than the year's data: LitreInvoice and
// Inclusive add company rows to g().cnSet, and Inclusive also moves g().intTaxPickUp, which
// cleanup puts back.
qint64 makeTaxInvoiceDoc(TaxInvoiceDoc which)
{
    TaxInvoiceMasters m;
    TestData::Year y(g().cnYear);
    switch (which) {
    case TaxInvoiceDoc::Invoice: {
        // Two pages of 11 item lines: a name on three lines and an exempt-rate line.
        TestData::Doc d(7, QStringLiteral("TI/"), 41);
        // The sale is on credit: the party is kCredit with 30 due days, while the buyer named on
        // the print comes from CNTId. Charges of 20.00 are added and the rounding is negative, so
        // the closing has a figure for each of its additions and for a deduction.
        d.date(QStringLiteral("2010-01-15"))
            .party(m.kCredit)
            .set(QStringLiteral("CNTId"), m.kBuyer)
            .set(QStringLiteral("DueDays"), QStringLiteral("30"))
            .set(QStringLiteral("DcNo"), QStringLiteral("DC-9"))
            .set(QStringLiteral("DcDate"), QStringLiteral("2010-01-14"))
            .set(QStringLiteral("DispThrough"), QStringLiteral("MH15AB1234"))
            .set(QStringLiteral("Destination"), QStringLiteral("Nashik"))
            .set(QStringLiteral("STaxType"), QStringLiteral("1"))
            .set(QStringLiteral("STaxRate"), 12.5)
            .set(QStringLiteral("STaxVal"), 125.0)
            .set(QStringLiteral("AddOthVal"), 20.0)
            .set(QStringLiteral("RoundUp"), -0.5);
        // The item lines add up to 13: three for the long name, one for its exempt rate, eight for
        // the sugar and one for the ghee. That is two more than the 11 a page holds, so the
        // invoice must continue on a second page.
        d.line(taxInvoiceLine(m.kLong, 2, m.kKg, 1500, 0).set(QStringLiteral("ExumRate"), 2.5));
        for (int i = 0; i < 8; ++i)
            d.line(taxInvoiceLine(m.kSugar, 10, m.kKg, 32.5));
        d.line(taxInvoiceLine(m.kGhee, 1, m.kKg, 420, 20));
        y.document(d);
        break;
    }
    case TaxInvoiceDoc::Quotation: {
        // The huge rate is there for the amount in words. 10 x 9877777.77 less 5.00 is
        // 98777772.70, the sugar adds 224.00, and the bill discount of 10.00 leaves 98777986.70,
        // whose words need two lines.
        TestData::Doc d(77, QStringLiteral("Q/"), 7);
        d.date(QStringLiteral("2010-02-01")).party(m.kCredit).set(QStringLiteral("DiscVal"), 10.0);
        d.line(taxInvoiceLine(m.kOil, 10, m.kLtr, 9877777.77, 5));
        d.line(taxInvoiceLine(m.kSugar, 7, m.kKg, 32));
        y.document(d);
        break;
    }
    case TaxInvoiceDoc::Return: {
        // Twelve one-line items take the return past its first page, so the golden file also
        // covers the heading of the continuation. STaxType "2" makes the tax caption "CST", which
        // prints without a rate.
        TestData::Doc d(11, QStringLiteral("SR/"), 3);
        d.date(QStringLiteral("2010-03-05"))
            .party(m.kCredit)
            .set(QStringLiteral("STaxType"), QStringLiteral("2"));
        for (int i = 0; i < 12; ++i)
            d.line(taxInvoiceLine(m.kSugar, 1, m.kKg, 32));
        y.document(d);
        break;
    }
    case TaxInvoiceDoc::Challan2: {
        // 23 one-line items are one more than the 22 that itemAreaPerKind shows fitting on a page
        // of kind 171, so this is the shortest challan of such items that breaks.
        TestData::Doc d(171, QStringLiteral("DC/"), 12);
        d.date(QStringLiteral("2010-03-06")).party(m.kCredit);
        for (int i = 0; i < 23; ++i)
            d.line(taxInvoiceLine(m.kSugar, 2, m.kKg, 32));
        y.document(d);
        break;
    }
    case TaxInvoiceDoc::LitreInvoice: {
        // The report heading and the caption "Hamali" belong to the company's settings, so they go
        // into g().cnSet and not into the document. Both rows carry DocId 7, the kind of the bill
        // saved below.
        TestData::Masters(g().cnSet)
            .row(QStringLiteral("RptHead"), QStringLiteral("RptHeadId"), 1,
                 {{QStringLiteral("NewId"), 1},
                  {QStringLiteral("DocId"), 7},
                  {QStringLiteral("Line1"), QStringLiteral("Authorised Dealer: Oils")},
                  {QStringLiteral("Line2"), QStringLiteral("Goods once sold not taken back")}})
            .row(QStringLiteral("CapSet"), QStringLiteral("CapSetId"), 1,
                 {{QStringLiteral("NewId"), 1},
                  {QStringLiteral("DocId"), 7},
                  {QStringLiteral("FldCap3"), "Hamali"}});
        TestData::Doc d(7, QStringLiteral("YT/"), 8);
        // The figures agree as 410.00 for the oil and 80.00 for the rice, 490.00 together, with 4
        // % of that as 19.60 in the footer. Charges of 15.00 and a discount of 5.00 then give
        // 519.60.
        d.date(QStringLiteral("2010-04-01"))
            .party(m.kCash)
            .set(QStringLiteral("CNTId"), m.kWalkIn)
            .set(QStringLiteral("STaxType"), QStringLiteral("1"))
            .set(QStringLiteral("STaxRate"), 4.0)
            .set(QStringLiteral("STaxVal"), 19.6)
            .set(QStringLiteral("AddOthVal"), 15.0)
            .set(QStringLiteral("DiscVal"), 5.0);
        d.line(taxInvoiceLine(m.kOil, 10, m.kLtr, 42, 10)
                   .set(QStringLiteral("Qty2"), 10.5)
                   .set(QStringLiteral("Disc1Rate"), 1.0));
        d.line(taxInvoiceLine(m.kLong, 2, m.kKg, 40));
        y.document(d);
        break;
    }
    case TaxInvoiceDoc::SchemeInvoice:
    case TaxInvoiceDoc::TwoTaxRates: {
        // One line at 4 % with scheme and cash discounts; then one at 12.5 %.
        TestData::Doc d(7, QStringLiteral("K/"), 5);
        d.date(QStringLiteral("2010-01-15"))
            .party(m.kCash)
            .set(QStringLiteral("CNTId"), m.kBuyer)
            .set(QStringLiteral("DueDays"), QStringLiteral("0"))
            .set(QStringLiteral("STaxType"), QStringLiteral("1"));
        // The discounts come off before the tax: 10 x 100.00 less the scheme of 50.00 is 950.00,
        // less 19.00 of cash discount is 931.00, and 4 % of 931.00 is the 37.24 in Disc2Val.
        // Changing one of these figures means recomputing the ones after it.
        d.line(taxInvoiceLine(m.kOil, 10, m.kLtr, 100, 50)
                   .set(QStringLiteral("Disc3Val"), 19.0)
                   .set(QStringLiteral("Disc2Rate"), 4.0)
                   .set(QStringLiteral("Disc2Val"), 37.24)
                   .set(QStringLiteral("Qty3"), 2.5)
                   .set(QStringLiteral("MrpRate"), 120.0));
        if (which == TaxInvoiceDoc::TwoTaxRates)
            d.line(taxInvoiceLine(m.kGhee, 2, m.kKg, 400)
                       .set(QStringLiteral("Disc2Rate"), 12.5)
                       .set(QStringLiteral("Disc2Val"), 100.0));
        y.document(d);
        break;
    }
    case TaxInvoiceDoc::LineTaxOneRate:
    case TaxInvoiceDoc::LineTaxTwoRates: {
        // As the sales window saves a bill with tax in products: the tax on the lines, none in the
        // footer. 712.50 + 28.50 (4 %) [+ 700.00 + 87.50 (12.5 %)] + 840.00 + 33.60 (4 %), rounded.
        const bool twoRates = which == TaxInvoiceDoc::LineTaxTwoRates;
        // The line is taken by value and handed back with its tax set, so the call can wrap the
        // building of a line in place. The amount is passed in rather than worked out from the
        // rate, as with the other helpers.
        const auto taxed = [](TestData::Line l, double rate, double tax) {
            return l.set(QStringLiteral("Disc2Rate"), rate).set(QStringLiteral("Disc2Val"), tax);
        };
        TestData::Doc d(7, QStringLiteral("YT/"), twoRates ? 21 : 22);
        // RoundUp closes the gap to a whole net. One rate gives 712.50 + 28.50 + 840.00 + 33.60 =
        // 1614.60, so 0.40 is added for 1615.00; two rates give 2402.10, so 0.10 is taken off for
        // 2402.00. The footer's rate and tax are stored as zero on purpose, to leave the lines as
        // the only source.
        d.date(QStringLiteral("2010-04-05"))
            .party(m.kCredit)
            .set(QStringLiteral("CNTId"), m.kBuyer)
            .set(QStringLiteral("DueDays"), QStringLiteral("15"))
            .set(QStringLiteral("STaxType"), QStringLiteral("1"))
            .set(QStringLiteral("STaxRate"), 0.0)
            .set(QStringLiteral("STaxVal"), 0.0)
            .set(QStringLiteral("RoundUp"), twoRates ? -0.1 : 0.4);
        d.line(taxed(taxInvoiceLine(m.kBasmati, 10, m.kKg, 75, 37.5).set(QStringLiteral("Disc1Rate"), 5.0), 4,
                     28.5));
        if (twoRates)
            d.line(
                taxed(taxInvoiceLine(m.kOil, 5, m.kLtr, 140).set(QStringLiteral("Qty2"), 75.0), 12.5, 87.5));
        d.line(taxed(taxInvoiceLine(m.kSugar, 20, m.kKg, 42), 4, 33.6));
        y.document(d);
        break;
    }
    // This recipe returns directly because makeFooterTaxedBill opens its own TestData::Year and
    // reads the id from it. The y of this function has saved no document in this case, so falling
    // through to its lastId would not give the bill's id.
    case TaxInvoiceDoc::FooterTaxed:
        return makeFooterTaxedBill(m, 4, 19.6);
    case TaxInvoiceDoc::Inclusive: {
        // The sales window with tax in the products and rates inclusive of tax: each line's tax is
        // the part of its amount the rate holds (1125.00 - 1125.00 / 1.125 = 125.00, 1040.00 -
        // 1040.00 / 1.04 = 40.00), the footer carries none, and the bill records that its rates
        // hold the tax. Its net is the amounts, 2165.00. The company captions its tax "Sales Tax".
        g().intTaxPickUp = 3;
        // The two captions reach only the layouts that print the company's wording: codes 1 and 16
        // show "Incl. Sales Tax", while the customers' layouts name the tax from the bill and show
        // "Incl. VAT". inclusiveBillAddsUp expects both forms.
        TestData::Masters(g().cnSet).row(QStringLiteral("CapSet"), QStringLiteral("CapSetId"), 1,
                                         {{QStringLiteral("NewId"), 1},
                                          {QStringLiteral("DocId"), 7},
                                          {QStringLiteral("FldCap2"), "Sales Tax"},
                                          {QStringLiteral("FldCap3"), "Add Other"}});
        // TaxIncl is the field that marks the rates as holding the tax. Without it the same lines
        // would count as taxed on top, and 165.00 would be added to the 2165.00 that already
        // contains it.
        TestData::Doc d(7, QStringLiteral("IN/"), 9);
        d.date(QStringLiteral("2010-04-06"))
            .party(m.kCredit)
            .set(QStringLiteral("CNTId"), m.kBuyer)
            .set(QStringLiteral("DueDays"), QStringLiteral("15"))
            .set(QStringLiteral("STaxType"), QStringLiteral("1"))
            .set(QStringLiteral("STaxRate"), 0.0)
            .set(QStringLiteral("STaxVal"), 0.0)
            .set(QStringLiteral("RoundUp"), 0.0)
            .set(QStringLiteral("TaxIncl"), 1);
        // InsVal is stored as zero and PrdExt5 as "1", the VAT kind. Both lines come to 1000.00
        // before tax, so the summary classes at 4 % and 12.5 % show the same gross and differ only
        // in the tax, 40.00 against 125.00.
        d.line(taxInvoiceLine(m.kGhee, 10, m.kKg, 112.5)
                   .set(QStringLiteral("Disc2Rate"), 12.5)
                   .set(QStringLiteral("Disc2Val"), 125.0)
                   .set(QStringLiteral("InsVal"), 0.0)
                   .set(QStringLiteral("PrdExt5"), QStringLiteral("1")));
        d.line(taxInvoiceLine(m.kSugar, 20, m.kKg, 52)
                   .set(QStringLiteral("Disc2Rate"), 4.0)
                   .set(QStringLiteral("Disc2Val"), 40.0)
                   .set(QStringLiteral("InsVal"), 0.0)
                   .set(QStringLiteral("PrdExt5"), QStringLiteral("1")));
        y.document(d);
        break;
    }
    }
    return y.lastId();
}

// The result must match the kind that makeTaxInvoiceDoc gives the document. The margin row is
// stored per kind and print is called with it, so a mismatch would test a kind that the saved
// document does not have.
int taxInvoiceKind(TaxInvoiceDoc which)
{
    switch (which) {
    case TaxInvoiceDoc::Quotation:
        return 77;
    case TaxInvoiceDoc::Return:
        return 11;
    case TaxInvoiceDoc::Challan2:
        return 171;
    default:
        return 7;
    }
}

// A document of `items` one-line items of the kind, the last one with a name of `lastNameLines`
// lines or an exempt-rate line.
qint64 makeTaxInvoiceRun(int kind, int items, int lastNameLines, bool lastExempt)
{
    // Used where only the number of printed lines matters: every item is 1 x 10.00 and takes one
    // line, apart from the last. The buyer is set on every kind, and no tax, discount or charge is
    // stored.
    TaxInvoiceMasters m;
    TestData::Doc d(kind, QStringLiteral("R/"), 1);
    d.date(QStringLiteral("2010-05-01")).party(m.kCredit).set(QStringLiteral("CNTId"), m.kBuyer);
    for (int i = 1; i <= items; ++i) {
        // lastNameLines is only compared with 1; any higher value picks the same long name, and
        // how many lines that takes is up to the layout. On the invoice it takes three, so 10
        // items make 9 + 3 = 12 lines and no longer fit the 11 of a page.
        TestData::Line l = taxInvoiceLine(i == items && lastNameLines > 1 ? m.kLong : m.kSugar, 1, m.kKg, 10);
        // The exempt rate costs the last item one more printed line. Eleven items with it fill 12
        // lines, so the page breaks as it would for a twelfth item.
        if (i == items && lastExempt)
            l.set(QStringLiteral("ExumRate"), 1.0);
        d.line(l);
    }
    TestData::Year y(g().cnYear);
    y.document(d);
    return y.lastId();
}

// Every box shown, as "title: text".
QStringList taxInvoiceBoxes(const MsgRecorder& msgs)
{
    // Comparing this whole list, rather than one text, also catches an extra box and a wrong
    // title.
    QStringList l;
    for (const Msg::Shown& s : msgs.shown())
        l << s.title + QStringLiteral(": ") + s.text;
    return l;
}

// A print that does not end in Printed, or that shows a box, comes back as an empty list. Callers
// have to test for that, by isEmpty or by the expected number of lines; otherwise an expected ""
// from taxInvoiceFigures would pass on a print that failed.
QStringList taxInvoicePrinted(TextBillFixture& f, const QString& code, int kind, qint64 spId)
{
    MsgRecorder msgs;
    if (TextBill::print(kind, spId, code) != TextBillOutcome::Printed || msgs.count() != 0)
        return {};
    return TextBillFixture::lines(f.printed(taxInvoiceFile(code)));
}

} // namespace

// Qt Test runs a slot once for each row of its _data function and calls cleanup after every row.
// The fixtures and masters are locals of the tests, so each row starts from its own data and rows
// can be added or reordered freely.
class TstTaxInvoice8X6 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void goldenPrints_data();
    void goldenPrints();
    void itemAreaPerKind_data();
    void itemAreaPerKind();
    void shortClosingPageNumber_data();
    void shortClosingPageNumber();
    void taxCaption_data();
    void taxCaption();
    void otherSwitchPrintsPlain_data();
    void otherSwitchPrintsPlain();
    void pimraPages_data();
    void pimraPages();
    void pimraReturnNettedIn();
    void retailMemo_data();
    void retailMemo();
    void retailMemoWithoutItsCustomer();
    void noMarginRowLeavesTheFile();
    void otherKindPrintsAnEmptyJob();
    void failedSpoolKeepsTheFile_data();
    void failedSpoolKeepsTheFile();
    void lineTaxedBills_data();
    void lineTaxedBills();
    void salesTaxOfBill_data();
    void salesTaxOfBill();
    void inclusiveBillAddsUp_data();
    void inclusiveBillAddsUp();
    void footerTaxOnTheVariants_data();
    void footerTaxOnTheVariants();
    void captionOfTheLinesKind_data();
    void captionOfTheLinesKind();
    void lineKindOnTheTaxLine_data();
    void lineKindOnTheTaxLine();
    void taxIncludedWhereTheRatesHoldIt_data();
    void taxIncludedWhereTheRatesHoldIt();
};

void TstTaxInvoice8X6::cleanup()
{
    // Some tests set g().intTaxPickUp, which lives in the global state and not in the fixture.
    // Resetting here, and not at the end of those tests, covers the rows that fail too, as a
    // failed check leaves the test function early.
    resetGlobals();
}

void TstTaxInvoice8X6::goldenPrints_data()
{
    // The golden names follow the layout and the case, not the print file, because several codes
    // write the same Tufa8X6.txt. The document kind is not a column; goldenPrints takes it from
    // the recipe.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("golden");
    QTest::newRow("invoice over two pages, long name, exempt rate") << int(TaxInvoiceDoc::Invoice) << "19"
                                                                    << "Tufa8X6-invoice.txt";
    QTest::newRow("quotation with bill and line discounts, words on two lines")
        << int(TaxInvoiceDoc::Quotation) << "19"
        << "Tufa8X6-quotation.txt";
    QTest::newRow("return continued under the document heading") << int(TaxInvoiceDoc::Return) << "19"
                                                                 << "Tufa8X6-return.txt";
    QTest::newRow("second challan breaks like the first") << int(TaxInvoiceDoc::Challan2) << "19"
                                                          << "Tufa8X6-challan171.txt";
    QTest::newRow("cash invoice with litres and the report heading")
        << int(TaxInvoiceDoc::LitreInvoice) << "20"
        << "Yrvl8X6-cash.txt";
    // The four scheme rows print the same saved figures through four variants, so a difference
    // between their golden files comes from the layout alone.
    QTest::newRow("scheme variant with the VAT summary, caption of the last rate")
        << int(TaxInvoiceDoc::SchemeInvoice) << "37"
        << "Kelomir-37.txt";
    QTest::newRow("MRP variant") << int(TaxInvoiceDoc::SchemeInvoice) << "47"
                                 << "Kelomir-47.txt";
    QTest::newRow("variant without title or declaration") << int(TaxInvoiceDoc::SchemeInvoice) << "38"
                                                          << "Kelomir-38.txt";
    QTest::newRow("compact variant on short stationery") << int(TaxInvoiceDoc::SchemeInvoice) << "40"
                                                         << "Kelomir-40.txt";
    // Rows of 490.00 and the footer's VAT 4 % of 19.60: the tax line and the 4 % class carry the
    // footer's tax, and the bill adds up to its net of 509.60.
    QTest::newRow("footer-taxed bill on the scheme variant") << int(TaxInvoiceDoc::FooterTaxed) << "37"
                                                             << "Kelomir-37-footertax.txt";
    QTest::newRow("footer-taxed bill on the compact variant") << int(TaxInvoiceDoc::FooterTaxed) << "40"
                                                              << "Kelomir-40-footertax.txt";
    // Rates inclusive of tax: 165.00 of tax held in amounts that make the net of 2165.00.
    QTest::newRow("inclusive bill, litre invoice") << int(TaxInvoiceDoc::Inclusive) << "20"
                                                   << "Yrvl8X6-inclusive.txt";
    QTest::newRow("inclusive bill, 8x6 bill with the discount column")
        << int(TaxInvoiceDoc::Inclusive) << "16"
        << "BillDisc8X6-inclusive.txt";
    QTest::newRow("inclusive bill, scheme variant") << int(TaxInvoiceDoc::Inclusive) << "37"
                                                    << "Kelomir-37-inclusive.txt";
    QTest::newRow("inclusive bill, compact variant") << int(TaxInvoiceDoc::Inclusive) << "40"
                                                     << "Kelomir-40-inclusive.txt";
}

void TstTaxInvoice8X6::goldenPrints()
{
    QFETCH(int, which);
    QFETCH(QString, code);
    QFETCH(QString, golden);
    TextBillFixture f;
    const int kind = taxInvoiceKind(TaxInvoiceDoc(which));
    // The margin row must exist before the print, since a kind without one is refused, as
    // noMarginRowLeavesTheFile shows. Zero margins keep the golden files to the layout's own
    // lines.
    f.margin(kind, 0, 0);
    const qint64 spId = makeTaxInvoiceDoc(TaxInvoiceDoc(which));
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(kind, spId, code), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    const QByteArray got = f.printed(taxInvoiceFile(code));
    ZENTAVO_COMPARE_GOLDEN(got, QStringLiteral("tests/printing/fixtures/taxinvoice/") + golden);
    // The printer got the same bytes, and only the layout's file stays in the folder.
    QCOMPARE(f.captured(), got);
    // The count of one also shows that no working file is left beside the print. It has to come
    // before the next check, because constFirst needs a list that is not empty.
    QCOMPARE(QDir(f.printFolder()).entryList(QDir::Files).size(), 1);
    QVERIFY(QFileInfo(QDir(f.printFolder()).entryInfoList(QDir::Files).constFirst()).permissions() &
            QFileDevice::ReadOther);
}

void TstTaxInvoice8X6::itemAreaPerKind_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("lastNameLines");
    QTest::addColumn<bool>("lastExempt");
    QTest::addColumn<int>("carriedAt"); // line of the C/F; 0: no page break
    QTest::addColumn<int>("lines");     // lines written
    // T = B = 0: heading 12 + 11 item lines + closing 13.
    QTest::newRow("invoice: 11 lines fill the page") << "19" << 7 << 11 << 1 << false << 0 << 36;
    // 72 lines are two pages of 36, so the last page is filled to full length even though it holds
    // a single item.
    QTest::newRow("invoice: a 12th item breaks") << "19" << 7 << 12 << 1 << false << 25 << 72;
    QTest::newRow("invoice: a continued name breaks first") << "19" << 7 << 10 << 3 << false << 25 << 72;
    QTest::newRow("invoice: an exempt rate breaks first") << "19" << 7 << 11 << 1 << true << 25 << 72;
    QTest::newRow("quotation: 21 lines") << "19" << 77 << 21 << 1 << false << 0 << 36;
    QTest::newRow("quotation: 22 break") << "19" << 77 << 22 << 1 << false << 31 << 72;
    QTest::newRow("goods received note: 21 lines") << "19" << 9 << 21 << 1 << false << 0 << 36;
    QTest::newRow("challan: 22 lines") << "19" << 10 << 22 << 1 << false << 0 << 36;
    QTest::newRow("challan: 23 break") << "19" << 10 << 23 << 1 << false << 30 << 72;
    QTest::newRow("second challan: 22 lines") << "19" << 171 << 22 << 1 << false << 0 << 35;
    // The litre invoice: heading 12 without a report line, 10 item lines, closing 13.
    QTest::newRow("litre invoice: 10 lines") << "20" << 7 << 10 << 1 << false << 0 << 35;
    QTest::newRow("litre invoice: 11 break") << "20" << 7 << 11 << 1 << false << 24 << 68;
    // The selectable invoice, plain: heading 9, 15 lines a page, one fewer filled on the last.
    QTest::newRow("plain: 14 lines end the page") << "34" << 7 << 14 << 1 << false << 0 << 36;
    QTest::newRow("plain: ending on the 15th breaks") << "34" << 7 << 15 << 1 << false << 26 << 73;
    QTest::newRow("scheme: 10 lines, the summary and 2 empty") << "37" << 7 << 10 << 1 << false << 0 << 35;
    // The compact invoice: heading 6, 13 lines a page, closing 5; a break carries the amounts.
    QTest::newRow("compact: 10 items and the summary") << "40" << 7 << 10 << 1 << false << 0 << 24;
    QTest::newRow("compact: ending on the summary breaks") << "40" << 7 << 11 << 1 << false << 20 << 48;
    QTest::newRow("compact: a 12th breaks in the summary") << "40" << 7 << 12 << 1 << false << 20 << 48;
    QTest::newRow("selectable quotation: ending on the 21st breaks")
        << "37" << 77 << 21 << 1 << false << 31 << 71;
}

void TstTaxInvoice8X6::itemAreaPerKind()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(int, items);
    QFETCH(int, lastNameLines);
    QFETCH(bool, lastExempt);
    QFETCH(int, carriedAt);
    QFETCH(int, lines);
    TextBillFixture f;
    f.margin(kind, 0, 0);
    const QStringList l =
        taxInvoicePrinted(f, code, kind, makeTaxInvoiceRun(kind, items, lastNameLines, lastExempt));
    // Finds the first C/F line, counted from 1, and stays 0 when there is none. A failed print
    // gives an empty list and also leaves 0, so in the rows without a break it is the check on the
    // number of lines that catches it.
    int carried = 0;
    for (int i = 0; i < l.size() && carried == 0; ++i)
        if (l.at(i).contains(QStringLiteral(" C/F ")))
            carried = i + 1;
    QCOMPARE(carried, carriedAt);
    QCOMPARE(l.size(), lines);
}

void TstTaxInvoice8X6::shortClosingPageNumber_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("lastLine");
    // The expected line is 48 blanks and the 9 characters of "Page No 2", which end in column 57,
    // between the control characters 15 and 18. The 8x6 bill's line has 45 blanks more and so ends
    // in column 102.
    const QString page2 =
        QString(QChar(15)) + QString(48, u' ') + QStringLiteral("Page No 2") + QString(QChar(18));
    const QString page2After45 =
        QString(QChar(15)) + QString(45 + 48, u' ') + QStringLiteral("Page No 2") + QString(QChar(18));
    // Quotations and notes break after 21 item lines, challans after 22.
    QTest::newRow("customer 8x6 quotation") << "19" << 77 << "Tufa8X6.txt" << page2;
    QTest::newRow("customer 8x6 goods received note") << "19" << 9 << "Tufa8X6.txt" << page2;
    QTest::newRow("customer 8x6 challan") << "19" << 10 << "Tufa8X6.txt" << page2;
    QTest::newRow("litre 8x6 quotation") << "20" << 77 << "Yrvl8X6.txt" << page2;
    QTest::newRow("litre 8x6 second challan") << "20" << 171 << "Yrvl8X6.txt" << page2;
    QTest::newRow("selectable invoice's challan") << "34" << 10 << "Tufa8X6.txt" << page2;
    QTest::newRow("selectable invoice's goods received note") << "38" << 9 << "Tufa8X6.txt" << page2;
    QTest::newRow("the 8x6 bill keeps its 45 blanks") << "14" << 77 << "Bill8X6.txt" << page2After45;
}

// The page number on the closing of a second page of a quotation, note or challan: the customers'
// layouts end it in column 57, the 8x6 bill after 45 blanks more.
void TstTaxInvoice8X6::shortClosingPageNumber()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QString, lastLine);
    TextBillFixture f;
    f.margin(kind, 0, 0);
    // 24 items are more than both limits, 21 for quotations and notes and 22 for challans, so each
    // row reaches a second page with the same call.
    const qint64 spId = makeTaxInvoiceRun(kind, 24, 1, false);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(kind, spId, code), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    const QStringList l = TextBillFixture::lines(f.printed(file));
    // A single page has 36 lines. Without this check a print that failed to break would be judged
    // by the last line of its first page, and the message would hide the real cause.
    QVERIFY(l.size() > 36);
    QCOMPARE(l.constLast(), lastLine);
}

void TstTaxInvoice8X6::taxCaption_data()
{
    // Only VAT prints its rate, without needless decimals: 12.5 gives "VAT 12.5 %" and 4.0 gives
    // "VAT 4 %". The last row has a rate but no kind, and its line is untaxed, so there is nothing
    // to name and the caption must be empty.
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("caption");
    QTest::newRow("VAT 12.5") << "1" << 12.5 << "VAT 12.5 %";
    QTest::newRow("VAT 4") << "1" << 4.0 << "VAT 4 %";
    QTest::newRow("CST") << "2" << 0.0 << "CST";
    QTest::newRow("LST") << "3" << 0.0 << "LST";
    QTest::newRow("RST") << "4" << 0.0 << "RST";
    QTest::newRow("none: no caption kept from an earlier print") << "" << 4.0 << "";
}

void TstTaxInvoice8X6::taxCaption()
{
    QFETCH(QString, type);
    QFETCH(double, rate);
    QFETCH(QString, caption);
    TextBillFixture f;
    TaxInvoiceMasters m;
    TestData::Year y(g().cnYear);
    y.document(TestData::Doc(7, QStringLiteral("T/"), 1)
                   .party(m.kCredit)
                   .set(QStringLiteral("STaxType"), type)
                   .set(QStringLiteral("STaxRate"), rate)
                   .line(taxInvoiceLine(m.kSugar, 1, m.kKg, 10)));
    // readDoc returns an optional, so it is checked before use. The caption is read from the
    // document alone; nothing is printed, and no margin row is needed.
    const std::optional<TextBill::Doc> d = TextBill::readDoc(y.lastId());
    QVERIFY(d);
    QCOMPARE(TaxInvoice8X6::taxCaption(*d), caption);
}

void TstTaxInvoice8X6::otherSwitchPrintsPlain_data()
{
    // Neither number selects a variant of its own, so both have to give the same bytes as the
    // plain invoice.
    QTest::addColumn<int>("variant");
    QTest::newRow("0") << 0;
    QTest::newRow("36") << 36;
}

void TstTaxInvoice8X6::otherSwitchPrintsPlain()
{
    QFETCH(int, variant);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 spId = makeTaxInvoiceDoc(TaxInvoiceDoc::SchemeInvoice);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, spId, QStringLiteral("34")), TextBillOutcome::Printed);
    // Both prints write Tufa8X6.txt, so the first result has to be read before PrintBill replaces
    // the file.
    const QByteArray plain = f.printed(QStringLiteral("Tufa8X6.txt"));
    QCOMPARE(MdlKelomir::PrintBill(7, spId, variant), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(f.printed(QStringLiteral("Tufa8X6.txt")), plain);
    // Two empty files would also compare as equal. Finding a text of the plain layout shows that
    // the comparison was made on a real print.
    QVERIFY(plain.contains("Narration: "));
}

void TstTaxInvoice8X6::pimraPages_data()
{
    // An empty golden name selects the counting rows, which build their document from items and
    // lastNameLines. In the row with a golden file these two only describe the document, which
    // pimraPages builds line by line.
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("lastNameLines");
    QTest::addColumn<int>("carriedAt");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("golden");
    // T = B = 2: 2 + heading 9 + 21 item lines + closing 2 + 2.
    QTest::newRow("21 one-line items fill the page") << 21 << 1 << 0 << 36 << "";
    QTest::newRow("a 22nd breaks") << 22 << 1 << 33 << 72 << "";
    QTest::newRow("a name of 100 on four lines, net 1234.50") << 3 << 4 << 0 << 36 << "PimraBill-names.txt";
}

void TstTaxInvoice8X6::pimraPages()
{
    QFETCH(int, items);
    QFETCH(int, lastNameLines);
    QFETCH(int, carriedAt);
    QFETCH(int, lines);
    QFETCH(QString, golden);
    TextBillFixture f;
    f.margin(7, 2, 2);
    qint64 spId = 0;
    if (golden.isEmpty()) {
        spId = makeTaxInvoiceRun(7, items, lastNameLines, false);
    } else {
        // 1000 + 210 - 20 + 44.5 = 1234.50; the last name is 100 characters long.
        TaxInvoiceMasters m;
        // The product is added after TaxInvoiceMasters, through a second Masters object on the
        // same database. Its length of exactly 100 characters is what makes the name take four
        // lines, so the text must not be shortened.
        TestData::Masters(g().cnMaster)
            .product(945, QStringLiteral("Basmati Rice Extra Long Grain Aged Two Years Premium Export "
                                         "Quality 25kg JuteBag Sealed Fresh Crop X"));
        TestData::Doc d(7, QStringLiteral("PB/"), 17);
        d.date(QStringLiteral("2010-06-30"))
            .party(m.kCredit)
            .set(QStringLiteral("CNTId"), m.kBuyer)
            .set(QStringLiteral("STaxVal"), 44.5);
        d.line(taxInvoiceLine(m.kSugar, 40, m.kKg, 25));
        d.line(taxInvoiceLine(m.kGhee, 1, m.kKg, 210, 20));
        // A line with no quantity and no rate prints its long name and adds nothing to the net.
        // The total of 1234.50 then depends only on the two lines before it and the footer's
        // 44.50.
        d.line(taxInvoiceLine(945, 0, m.kKg, 0));
        TestData::Year y(g().cnYear);
        y.document(d);
        spId = y.lastId();
    }
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, spId, QStringLiteral("18")), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    const QByteArray got = f.printed(QStringLiteral("PimraBill.txt"));
    const QStringList l = TextBillFixture::lines(got);
    // The same search as in itemAreaPerKind, but without the blanks around "C/F". It runs for the
    // golden row too, so the page length is checked there before the bytes are compared.
    int carried = 0;
    for (int i = 0; i < l.size() && carried == 0; ++i)
        if (l.at(i).contains(QStringLiteral("C/F")))
            carried = i + 1;
    QCOMPARE(carried, carriedAt);
    QCOMPARE(l.size(), lines);
    if (!golden.isEmpty())
        ZENTAVO_COMPARE_GOLDEN(got, QStringLiteral("tests/printing/fixtures/taxinvoice/") + golden);
}

void TstTaxInvoice8X6::pimraReturnNettedIn()
{
    // A bill of 22 lines leaves one line of its 23 for the return: an empty line, the page break,
    // then the return's heading. The return's lines (one with a discount) are netted off.
    TextBillFixture f;
    f.margin(7, 0, 0);
    TaxInvoiceMasters m;
    TestData::Year y(g().cnYear);
    TestData::Doc ret(11, QStringLiteral("SR/"), 4);
    ret.date(QStringLiteral("2010-07-01")).party(m.kCredit);
    ret.line(taxInvoiceLine(m.kSugar, 2, m.kKg, 10));
    ret.line(taxInvoiceLine(m.kGhee, 1, m.kKg, 420, 20));
    y.document(ret);
    // The id has to be taken now, because lastId belongs to the document saved last and the bill
    // is saved through the same Year. The bill refers to the return by it in LinkId, so the return
    // must be stored first.
    const qint64 returnId = y.lastId();
    TestData::Doc bill(7, QStringLiteral("PB/"), 18);
    bill.date(QStringLiteral("2010-07-01"))
        .party(m.kCredit)
        .set(QStringLiteral("CNTId"), m.kBuyer)
        .set(QStringLiteral("LinkId"), returnId)
        .set(QStringLiteral("DiscVal"), 5.0);
    // Only the first line has a discount, 2.00, so the lines come to 22 x 100.00 - 2.00 = 2198.00
    // and the bill discount leaves 2193.00. The return is worth 20.00 + 400.00 = 420.00, and
    // netting it off gives 1773.00.
    for (int i = 0; i < 22; ++i)
        bill.line(taxInvoiceLine(m.kSugar, 1, m.kKg, 100, i == 0 ? 2 : 0));
    y.document(bill);
    MsgRecorder msgs;
    QCOMPARE(MdlPimraSNR::PrintBill(7, y.lastId()), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    ZENTAVO_COMPARE_GOLDEN(f.printed(QStringLiteral("PimraBill.txt")),
                           QStringLiteral("tests/printing/fixtures/taxinvoice/PimraSNR-return.txt"));
}

void TstTaxInvoice8X6::retailMemo_data()
{
    // pageBreak decides more than the items: it also selects the margins, 0 and 0 for the long
    // memo and 1 and 1 for the short one, and only the short one has a discount and a tax in its
    // footer.
    QTest::addColumn<bool>("pageBreak");
    QTest::addColumn<QString>("golden");
    QTest::newRow("a memo with a name on three lines and a bill discount") << false << "RetlQz8X6-memo.txt";
    QTest::newRow("a memo over two pages, its quantity cut on the C/F line")
        << true << "RetlQz8X6-pagebreak.txt";
}

void TstTaxInvoice8X6::retailMemo()
{
    QFETCH(bool, pageBreak);
    QFETCH(QString, golden);
    TextBillFixture f;
    f.margin(7, pageBreak ? 0 : 1, pageBreak ? 0 : 1);
    TaxInvoiceMasters m;
    TestData::Masters(g().cnMaster)
        .product(946, QStringLiteral("Basmati Rice Extra Long Grain Aged Two Years Premium Export Quality "
                                     "25kg JuteBag Sealed Fresh Crop Harvest of Punjab 201"));
    // The customer's code is not among the shared masters, so it is written here. It has to follow
    // TaxInvoiceMasters, because an UPDATE run earlier would find no row for kWalkIn and change
    // nothing.
    db::exec(g().cnMaster, "UPDATE ActMst SET ActUsrCode1 = ? WHERE ActId = ?", {"C-0042", m.kWalkIn});
    TestData::Doc d(7, QStringLiteral("RM/"), 9);
    d.date(QStringLiteral("2010-08-14")).party(m.kCash).set(QStringLiteral("CNTId"), m.kWalkIn);
    if (pageBreak) {
        // 1000 + 17 x 13 + 13.5 = 1234.5 on the 19 lines of the first page.
        d.line(taxInvoiceLine(m.kSugar, 1000, m.kKg, 1));
        for (int i = 0; i < 17; ++i)
            d.line(taxInvoiceLine(m.kSugar, 13, m.kKg, 1));
        d.line(taxInvoiceLine(m.kSugar, 13.5, m.kKg, 2));
        d.line(taxInvoiceLine(m.kGhee, 1, m.kKg, 420));
    } else {
        // The lines give 65.00 + 1485.00 + 420.00 = 1970.00. Less the discount of 25.00 and with
        // the tax of 10.00 the memo comes to 1955.00.
        d.set(QStringLiteral("DiscVal"), 25.0).set(QStringLiteral("STaxVal"), 10.0);
        d.line(taxInvoiceLine(m.kSugar, 2, m.kKg, 32.5));
        d.line(taxInvoiceLine(946, 1, m.kKg, 1500, 15));
        d.line(taxInvoiceLine(m.kGhee, 1, m.kKg, 420));
    }
    TestData::Year y(g().cnYear);
    y.document(d);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, y.lastId(), QStringLiteral("17")), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    ZENTAVO_COMPARE_GOLDEN(f.printed(QStringLiteral("RetlQz8X6.txt")),
                           QStringLiteral("tests/printing/fixtures/taxinvoice/") + golden);
}

// A counter customer who cannot be read (no such account) leaves the customer's lines blank; the
// memo prints all the same, its stub in place.
void TstTaxInvoice8X6::retailMemoWithoutItsCustomer()
{
    TextBillFixture f;
    f.margin(7, 1, 1);
    TaxInvoiceMasters m;
    TestData::Doc d(7, QStringLiteral("RM/"), 9);
    // 999 has no account row, while the party kCash does exist. That limits the failure to the
    // counter customer's details and leaves the rest of the memo readable.
    d.date(QStringLiteral("2010-08-14")).party(m.kCash).set(QStringLiteral("CNTId"), 999);
    d.line(taxInvoiceLine(m.kSugar, 2, m.kKg, 32.5));
    TestData::Year y(g().cnYear);
    y.document(d);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, y.lastId(), QStringLiteral("17")), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    const QStringList lines = TextBillFixture::lines(f.printed(QStringLiteral("RetlQz8X6.txt")));
    // The customer's lines are not dropped but filled with blanks, 27 wide in the first three.
    // That keeps the date and the memo number on their own lines, which matters because the line
    // positions are part of the layout.
    QCOMPARE(lines.mid(0, 7),
             (QStringList{QStringLiteral("\x12"), QString(27, u' '), QString(27, u' '), QString(27, u' '),
                          QString(10, u' ') + QStringLiteral("14-08-2010"), QString(10, u' '),
                          QString(10, u' ') + QStringLiteral("RM/9")}));
    // The stub repeats the memo number on the twelfth line. Only the end of that line is compared,
    // so the check does not depend on what stands before the stub.
    QVERIFY(lines.at(11).endsWith(QStringLiteral("\x0e\x0f        RM/9")));
}

void TstTaxInvoice8X6::noMarginRowLeavesTheFile()
{
    TextBillFixture f;
    // No margin row is stored in this test, which is the condition under test. The document itself
    // is an ordinary one-item invoice, so the missing margin is the only reason left for the
    // refusal.
    const qint64 spId = makeTaxInvoiceRun(7, 1, 1, false);
    QFile old(QDir(f.printFolder()).filePath(QStringLiteral("Tufa8X6.txt")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier print\r\n");
    // Closing writes the text to disk before the print runs. The later comparison with the same
    // bytes shows that a refused print neither empties nor replaces what an earlier one left.
    old.close();
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, spId, QStringLiteral("19")), TextBillOutcome::Refused);
    QCOMPARE(taxInvoiceBoxes(msgs),
             QStringList{"Validation Message: Printing format margin is not defined."});
    QCOMPARE(f.printed(QStringLiteral("Tufa8X6.txt")), QByteArray("earlier print\r\n"));
    QCOMPARE(QDir(f.printFolder()).entryList(QDir::Files).size(), 1);
    QVERIFY(f.captured().isEmpty());
}

void TstTaxInvoice8X6::otherKindPrintsAnEmptyJob()
{
    TextBillFixture f;
    // Kind 8 has a margin row, so the refusal for missing margins does not apply. The print then
    // ends as Printed with an empty file, because this layout writes nothing for the kind.
    f.margin(8, 0, 0);
    const qint64 spId = makeTaxInvoiceRun(8, 2, 1, false);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(8, spId, QStringLiteral("20")), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    QVERIFY(f.printFileExists(QStringLiteral("Yrvl8X6.txt")));
    QVERIFY(f.printed(QStringLiteral("Yrvl8X6.txt")).isEmpty());
    // captured() alone could not tell an empty job from no job. The existence of the capture file
    // shows that the printer was given one.
    QVERIFY(QFile::exists(f.capturePath()));
    QVERIFY(f.captured().isEmpty());
}

void TstTaxInvoice8X6::failedSpoolKeepsTheFile_data()
{
    // Every row must end in one box and a file that stays. A path whose folder is missing is
    // reported as a network error; a name that leads to no printer gives the message for an
    // invalid name.
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder that is not there") << "/no/such/folder/lp0"
                                                << "Network Error.";
    QTest::newRow("a printer not installed goes to the port") << "NoSuchPrinter"
                                                              << "Invalid Printer Name.";
    QTest::newRow("lpt1 as stored, no default printer") << "lpt1"
                                                        << "Invalid Printer Name.";
}

void TstTaxInvoice8X6::failedSpoolKeepsTheFile()
{
    QFETCH(QString, printer);
    QFETCH(QString, message);
    // Points CUPS at a socket that does not exist, so the result does not depend on the printers
    // of the machine running the test. It is set before the fixture and the print.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    TextBillFixture f;
    f.margin(77, 0, 0);
    f.setPrinter(printer);
    const qint64 spId = makeTaxInvoiceRun(77, 1, 1, false);
    MsgRecorder msgs;
    // Written differs from Printed in that the file is complete but the job did not reach a
    // printer. The checks below confirm it: one box with the reason, and the full page of 36 lines
    // in the folder.
    QCOMPARE(TextBill::print(77, spId, QStringLiteral("19")), TextBillOutcome::Written);
    qunsetenv("CUPS_SERVER");
    QCOMPARE(taxInvoiceBoxes(msgs), QStringList{QStringLiteral("Message: ") + message});
    QCOMPARE(TextBillFixture::lines(f.printed(QStringLiteral("Tufa8X6.txt"))).size(), 36);
    QCOMPARE(QDir(f.printFolder()).entryList(QDir::Files).size(), 1);
}

void TstTaxInvoice8X6::lineTaxedBills_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    // At one rate: 1552.50 + 62.10 (VAT 4 %) + 0.40 = 1615.00. At two: 2252.50 + 149.60 (4 % and
    // 12.5 %, no rate printed) - 0.10 = 2402.00. Each layout prints the tax line as it prints a
    // bill taxed in its footer.
    const struct
    {
        // name labels the row, code selects the layout, file is what it writes, and golden is the
        // first part of the golden name. The last two differ where a file is shared: code 34
        // writes Tufa8X6.txt, but its golden files begin with Kelomir-34.
        const char* name;
        const char* code;
        const char* file;
        const char* golden;
    } layouts[] = {
        {"customer 8x6 tax invoice", "19", "Tufa8X6.txt", "Tufa8X6"},
        {"litre tax invoice", "20", "Yrvl8X6.txt", "Yrvl8X6"},
        {"selectable tax invoice, plain", "34", "Tufa8X6.txt", "Kelomir-34"},
        {"8x6 bill, tax in the footer line", "32", "Bill8X6.txt", "Bill8X6-32"},
        {"8x6 bill with the discount column", "16", "BillDisc8X6.txt", "BillDisc8X6"},
        {"retail memo", "17", "RetlQz8X6.txt", "RetlQz8X6"},
        {"full width invoice", "1", "Pur.txt", "Pur"},
    };
    // Each layout gives two rows, one for each recipe, so a new layout in the table needs both a
    // -linetax-onerate and a -linetax-tworates golden file.
    for (const auto& l : layouts) {
        QTest::addRow("%s, one rate", l.name) << int(TaxInvoiceDoc::LineTaxOneRate) << l.code << l.file
                                              << QStringLiteral("%1-linetax-onerate.txt").arg(l.golden);
        QTest::addRow("%s, two rates", l.name) << int(TaxInvoiceDoc::LineTaxTwoRates) << l.code << l.file
                                               << QStringLiteral("%1-linetax-tworates.txt").arg(l.golden);
    }
}

// A bill taxed on its lines, as the sales window saves one with tax in products: the tax line
// prints the lines' tax, so that the bill's figures add up to its net within its rounding.
void TstTaxInvoice8X6::lineTaxedBills()
{
    QFETCH(int, which);
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, golden);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 spId = makeTaxInvoiceDoc(TaxInvoiceDoc(which));
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, spId, code), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    ZENTAVO_COMPARE_GOLDEN(f.printed(file), QStringLiteral("tests/printing/fixtures/taxinvoice/") + golden);
}

using TaxedLines = QList<std::pair<double, double>>; // (tax rate, tax value) of each line

void TstTaxInvoice8X6::salesTaxOfBill_data()
{
    // The rate column is text so that "" can stand for no rate. The caption column repeats the
    // rule from the print's side: without a common rate VAT is named alone.
    QTest::addColumn<double>("footerRate");
    QTest::addColumn<double>("footerTax");
    QTest::addColumn<TaxedLines>("lines");
    QTest::addColumn<double>("tax");
    QTest::addColumn<QString>("rate"); // "" for none
    QTest::addColumn<QString>("caption");
    QTest::newRow("taxed in the footer") << 12.5 << 125.0 << TaxedLines{{0, 0}, {0, 0}} << 125.0 << "12.5"
                                         << "VAT 12.5 %";
    QTest::newRow("no tax anywhere: the footer's rate as stored")
        << 4.0 << 0.0 << TaxedLines{{0, 0}} << 0.0 << "4"
        << "VAT 4 %";
    // 28.50 and 33.60 make 62.10, and since both lines have 4 % the bill can name that rate. One
    // taxed line at 12.5 % in the next row is enough to take the rate away, while its tax still
    // counts: 149.60.
    QTest::newRow("lines at one rate") << 0.0 << 0.0 << TaxedLines{{4, 28.5}, {4, 33.6}} << 62.1 << "4"
                                       << "VAT 4 %";
    QTest::newRow("lines at two rates: no rate")
        << 0.0 << 0.0 << TaxedLines{{4, 28.5}, {12.5, 87.5}, {4, 33.6}} << 149.6 << ""
        << "VAT";
    // The first line has a rate of 12.5 but no tax. If it counted, the rates would differ and the
    // caption would lose its 4 %.
    QTest::newRow("an untaxed line's rate is not the bill's")
        << 0.0 << 0.0 << TaxedLines{{12.5, 0}, {4, 28.5}} << 28.5 << "4"
        << "VAT 4 %";
    // The taxes are added, 10.00 + 4.00 + 2.25 = 16.25, but the rates are not weighed against each
    // other: a footer with a rate of its own decides, here 5 %.
    QTest::newRow("footer and lines both taxed: the footer's rate")
        << 5.0 << 10.0 << TaxedLines{{12.5, 4}, {4, 2.25}} << 16.25 << "5"
        << "VAT 5 %";
    QTest::newRow("a return's lines taxed at one rate")
        << 0.0 << 0.0 << TaxedLines{{12.5, 12.5}} << 12.5 << "12.5"
        << "VAT 12.5 %";
}

// The tax a bill's tax line prints: the footer's and the lines' together, with the rate the
// footer carries, else the one its taxed lines share.
void TstTaxInvoice8X6::salesTaxOfBill()
{
    QFETCH(double, footerRate);
    QFETCH(double, footerTax);
    // The alias is needed because the type contains a comma. Written out inside QFETCH it would be
    // split into two macro arguments.
    QFETCH(TaxedLines, lines);
    QFETCH(double, tax);
    QFETCH(QString, rate);
    QFETCH(QString, caption);
    TextBillFixture f;
    TaxInvoiceMasters m;
    TestData::Doc doc(7, QStringLiteral("T/"), 1);
    doc.party(m.kCredit)
        .set(QStringLiteral("STaxType"), QStringLiteral("1"))
        .set(QStringLiteral("STaxRate"), footerRate)
        .set(QStringLiteral("STaxVal"), footerTax);
    for (const auto& [lineRate, lineTax] : lines)
        doc.line(taxInvoiceLine(m.kSugar, 1, m.kKg, 100)
                     .set(QStringLiteral("Disc2Rate"), lineRate)
                     .set(QStringLiteral("Disc2Val"), lineTax));
    TestData::Year y(g().cnYear);
    y.document(doc);
    const std::optional<TextBill::Doc> d = TextBill::readDoc(y.lastId());
    QVERIFY(d);
    const TextBill::SalesTax t = TextBill::salesTax(*d);
    // QCOMPARE compares doubles with a small relative tolerance, so sums such as 28.5 + 33.6 match
    // 62.1 even though they are not exact in binary.
    QCOMPARE(t.value, tax);
    // The rate is an optional, and its absence is turned into "" to fit the column. Reading it
    // without the test would be undefined for the row with two rates.
    QCOMPARE(t.rate ? TaxInvoice8X6::plainNumber(*t.rate) : QString(), rate);
    QCOMPARE(TaxInvoice8X6::taxCaption(*d), caption);
}

void TstTaxInvoice8X6::inclusiveBillAddsUp_data()
{
    // patterns and figures are read by the same index, so each row needs as many figures as
    // patterns, in the same order.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("patterns"); // each captures figures on the first line it matches
    QTest::addColumn<QStringList>("figures");  // what each pattern captures
    // 10 x 112.50 and 20 x 52.00, rates inclusive of 125.00 and 40.00 of VAT: the amounts make the
    // net of 2165.00 and the tax is marked as held in them. Each closing starts from its total
    // (or gross), and nothing more is added to reach the net.
    const QString incl = QStringLiteral("(Incl\\. VAT) *: +(\\S+)");
    const QString total = QStringLiteral(" Total      : +(\\S+)");
    const QString grand = QStringLiteral("Grand Total: +(\\S+)");
    // The summary's classes: gross and net less the class's tax, the tax beside them.
    const QStringList classes{QStringLiteral("VAT 4% +(\\S+) +(\\S+) +(\\S+) +(\\S+)"),
                              QStringLiteral("VAT 12\\.5% +(\\S+) +(\\S+) +(\\S+) +(\\S+)")};
    // Each class has gross, discount, net and tax. For the sugar the amount of 1040.00 less its
    // tax gives 1000.00, there is no discount, and the 40.00 stands beside it; the ghee gives
    // 1125.00 - 125.00 = 1000.00 in the same way.
    const QStringList classFigures{QStringLiteral("1000.00 0.00 1000.00 40.00"),
                                   QStringLiteral("1000.00 0.00 1000.00 125.00")};
    const QString inclFigures = QStringLiteral("Incl. VAT 165.00");
    QTest::newRow("1 full width") << "1"
                                  << QStringList{"Gross : +(\\S+)", "  (Incl\\. Sales Tax Value) +(\\S+)",
                                                 "  Net Amount +(\\S+)"}
                                  << QStringList{"2165.00", "Incl. Sales Tax Value 165.00", "2165.00"};
    QTest::newRow("16 discount column")
        << "16"
        << QStringList{" Total: +\\S+ +(\\S+)", "(Incl\\. Sales Tax) : +(\\S+)", "Net Amount : +(\\S+)"}
        << QStringList{"2165.00", "Incl. Sales Tax 165.00", "2165.00"};
    QTest::newRow("17 retail memo") << "17"
                                    << QStringList{"Only +(\\S+)$", "(Incl\\. STax :) +(\\S+)",
                                                   "^ {82} *(\\S+)$"}
                                    << QStringList{"2165.00", "Incl. STax : 165.00", "2165.00"};
    QTest::newRow("19 customer 8x6") << "19" << QStringList{total, incl, grand}
                                     << QStringList{"2165.00", inclFigures, "2165.00"};
    QTest::newRow("20 litres") << "20"
                               << QStringList{"Total        : +(\\S+)", incl, "Net Amount   : +(\\S+)"}
                               << QStringList{"2165.00", inclFigures, "2165.00"};
    QTest::newRow("32 8x6 bill") << "32" << QStringList{"(Incl\\. Tax :) (\\S+)", "Net Amount: +(\\S+)"}
                                 << QStringList{"Incl. Tax : 165.00", "2165.00"};
    QTest::newRow("34 plain") << "34" << QStringList{total, incl, grand}
                              << QStringList{"2165.00", inclFigures, "2165.00"};
    QTest::newRow("37 scheme and summary") << "37" << QStringList{total, incl, grand} + classes
                                           << QStringList{"2165.00", inclFigures, "2165.00"} + classFigures;
    // This variant has no tax line, so the tax is checked only in the summary classes, and the
    // total has to equal the grand total.
    QTest::newRow("38 without tax line")
        << "38" << QStringList{total, grand} + classes << QStringList{"2165.00", "2165.00"} + classFigures;
    QTest::newRow("39 scheme") << "39" << QStringList{total, incl, grand}
                               << QStringList{"2165.00", inclFigures, "2165.00"};
    // The compact layout has no tax line to mark as inclusive. Its item amounts are checked
    // instead: 1125.00 and 1040.00 must add up to the total of 2165.00, which shows that the tax
    // was not added on top.
    QTest::newRow("40 compact") << "40"
                                << QStringList{"^\\x0f +1 Cow Ghee .* (\\S+)$",
                                               "^\\x0f +2 Sugar M-30 .* (\\S+)$", "     Total .* (\\S+)$"} +
                                       classes
                                << QStringList{"1125.00", "1040.00", "2165.00"} + classFigures;
    QTest::newRow("41 every class") << "41" << QStringList{total, incl, grand} + classes
                                    << QStringList{"2165.00", inclFigures, "2165.00"} + classFigures;
    // The MRP and wide-name lines: Taxable plus Tax make the Net Amt, which holds the tax once.
    const QStringList mrpLines{"Cow Ghee .* (\\S+) +12\\.50 +(\\S+) +(\\S+)$",
                               "Sugar M-30 .* (\\S+) +4\\.00 +(\\S+) +(\\S+)$"};
    // Each entry is taxable amount, tax and net amount. 1000.00 + 125.00 = 1125.00 is the line's
    // own amount again, so a figure of 1250.00 would mean that the tax had been counted twice.
    const QStringList mrpFigures{"1000.00 125.00 1125.00", "1000.00 40.00 1040.00"};
    QTest::newRow("47 MRP") << "47" << QStringList{total, grand} + classes + mrpLines
                            << QStringList{"2165.00", "2165.00"} + classFigures + mrpFigures;
    QTest::newRow("52 wide name") << "52" << QStringList{total, grand} + classes + mrpLines
                                  << QStringList{"2165.00", "2165.00"} + classFigures + mrpFigures;
}

// A bill whose rates include the tax, on every layout with a tax line or a tax summary: the tax is
// shown as included in the amounts, never added to them again.
void TstTaxInvoice8X6::inclusiveBillAddsUp()
{
    QFETCH(QString, code);
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, figures);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 spId = makeTaxInvoiceDoc(TaxInvoiceDoc::Inclusive);
    const QStringList l = taxInvoicePrinted(f, code, 7, spId);
    // Must come before the loop, since an empty list stands for a failed print and would otherwise
    // show up only as a pattern that found nothing.
    QVERIFY(!l.isEmpty());
    // The message shows the pattern, what it found and the whole page, because a wrong figure and
    // a line that has moved look the same from the comparison alone.
    for (qsizetype i = 0; i < patterns.size(); ++i)
        QVERIFY2(taxInvoiceFigures(l, patterns.at(i)) == figures.at(i),
                 qPrintable(patterns.at(i) + QStringLiteral(" gives \"") +
                            taxInvoiceFigures(l, patterns.at(i)) + QStringLiteral("\" in\n") +
                            l.join(u'\n')));
}

void TstTaxInvoice8X6::footerTaxOnTheVariants_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("tax");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("figures");
    // Rows of 500.00 less 10.00 of scheme, the footer's tax at its rate: the tax line carries it
    // under the footer's rate, and the rows count in that rate's class with it as the class's tax.
    const QString taxLine = QStringLiteral("(VAT [0-9.]+ %) *: +(\\S+)");
    const QString grand = QStringLiteral("Grand Total: +(\\S+)");
    const QString vat4 = QStringLiteral("VAT 4% +(\\S+) +(\\S+) +(\\S+) +(\\S+)");
    const QString vat125 = QStringLiteral("VAT 12\\.5% +(\\S+) +(\\S+) +(\\S+) +(\\S+)");
    // "" and the four zeros mean different things. "" says the class has no line at all, while
    // zeros say the line is printed with nothing in it. Code 41 prints its empty VAT classes as
    // zeros but leaves out an empty Other line; code 40 leaves out the empty VAT line.
    const QString other = QStringLiteral("Other +(\\S+) +(\\S+) +(\\S+) +(\\S+)");
    const QString empty = QStringLiteral("0.00 0.00 0.00 0.00");
    QTest::newRow("39 VAT 4 %") << "39" << 4.0 << 19.6 << QStringList{taxLine, grand}
                                << QStringList{"VAT 4 % 19.60", "509.60"};
    QTest::newRow("41 VAT 4 %") << "41" << 4.0 << 19.6 << QStringList{taxLine, vat4, vat125, other}
                                << QStringList{"VAT 4 % 19.60", "500.00 10.00 490.00 19.60", empty, ""};
    QTest::newRow("41 VAT 5 %: the other class")
        << "41" << 5.0 << 24.5 << QStringList{taxLine, vat4, vat125, other}
        << QStringList{"VAT 5 % 24.50", empty, empty, "500.00 10.00 490.00 24.50"};
    // 5 % matches neither VAT class, and this variant has no Other line, so the tax shows only on
    // the tax line. It still counts in the total: 490.00 + 24.50 = 514.50.
    QTest::newRow("37 VAT 5 %: the tax line only")
        << "37" << 5.0 << 24.5 << QStringList{taxLine, vat4, vat125, other, grand}
        << QStringList{"VAT 5 % 24.50", empty, empty, "", "514.50"};
    // The opposite case: there is no tax line, so the 12.5 % class is the only place that shows
    // the 61.25. The grand total contains it all the same, 490.00 + 61.25 = 551.25.
    QTest::newRow("38 VAT 12.5 %: the class, no tax line")
        << "38" << 12.5 << 61.25 << QStringList{taxLine, vat4, vat125, grand}
        << QStringList{"", empty, "500.00 10.00 490.00 61.25", "551.25"};
    QTest::newRow("47 VAT 4 %") << "47" << 4.0 << 19.6 << QStringList{taxLine, vat4, vat125}
                                << QStringList{"", "500.00 10.00 490.00 19.60", empty};
    QTest::newRow("52 VAT 5 %") << "52" << 5.0 << 24.5 << QStringList{vat4, other}
                                << QStringList{empty, "500.00 10.00 490.00 24.50"};
    QTest::newRow("40 VAT 5 %") << "40" << 5.0 << 24.5 << QStringList{vat4, other}
                                << QStringList{"", "500.00 10.00 490.00 24.50"};
}

// A bill taxed in its footer on the variants that read the tax of the rows.
void TstTaxInvoice8X6::footerTaxOnTheVariants()
{
    QFETCH(QString, code);
    QFETCH(double, rate);
    QFETCH(double, tax);
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, figures);
    TextBillFixture f;
    f.margin(7, 0, 0);
    TaxInvoiceMasters m;
    // The bill is built as an argument, after the margin row and the masters are in place. The
    // expected figures all rest on its fixed 500.00 less 10.00, with only the rate and the tax
    // varying.
    const QStringList l = taxInvoicePrinted(f, code, 7, makeFooterTaxedBill(m, rate, tax));
    QVERIFY(!l.isEmpty());
    for (qsizetype i = 0; i < patterns.size(); ++i)
        QVERIFY2(taxInvoiceFigures(l, patterns.at(i)) == figures.at(i),
                 qPrintable(patterns.at(i) + QStringLiteral(" gives \"") +
                            taxInvoiceFigures(l, patterns.at(i)) + QStringLiteral("\" in\n") +
                            l.join(u'\n')));
}

void TstTaxInvoice8X6::captionOfTheLinesKind_data()
{
    QTest::addColumn<QString>("headerKind");
    QTest::addColumn<KindLines>("lines");
    QTest::addColumn<QString>("caption");
    QTest::newRow("VAT lines at one rate") << "" << KindLines{{"1", 4, 4}, {"1", 4, 4}} << "VAT 4 %";
    // The kind is shared but the rate is not, so VAT stays and the rate goes. In the row with "1"
    // and "2" the kinds themselves differ, and the neutral word "Tax" replaces both names.
    QTest::newRow("VAT lines at two rates") << "" << KindLines{{"1", 4, 4}, {"1", 12.5, 12.5}} << "VAT";
    QTest::newRow("CST lines") << "" << KindLines{{"2", 2, 2}, {"2", 2, 2}} << "CST";
    QTest::newRow("LST line") << "" << KindLines{{"3", 4, 4}} << "LST";
    QTest::newRow("RST line") << "" << KindLines{{"4", 4, 4}} << "RST";
    QTest::newRow("kinds differ") << "" << KindLines{{"1", 4, 4}, {"2", 2, 2}} << "Tax";
    QTest::newRow("an untaxed line's kind is not the bill's")
        << "" << KindLines{{"2", 0, 0}, {"1", 4, 4}} << "VAT 4 %";
    // The line names a kind and a rate but has no tax, so it does not count as taxed and the
    // caption stays empty.
    QTest::newRow("no taxed line") << "" << KindLines{{"1", 4, 0}} << "";
    // The header says "2" and the line says "1". The header wins, so the kinds on the lines are
    // only consulted when the header has none.
    QTest::newRow("the header's kind stands") << "2" << KindLines{{"1", 4, 4}} << "CST";
}

// The caption of a bill whose header keeps no tax kind (the bill forms): the kind its taxed lines
// share, read as the header's would be, and "Tax" when they differ.
void TstTaxInvoice8X6::captionOfTheLinesKind()
{
    QFETCH(QString, headerKind);
    QFETCH(KindLines, lines);
    QFETCH(QString, caption);
    TextBillFixture f;
    TaxInvoiceMasters m;
    const std::optional<TextBill::Doc> d = TextBill::readDoc(makeLineKindsBill(m, headerKind, lines));
    QVERIFY(d);
    QCOMPARE(TaxInvoice8X6::taxCaption(*d), caption);
}

void TstTaxInvoice8X6::lineKindOnTheTaxLine_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<KindLines>("lines");
    QTest::addColumn<QString>("figures");
    // Each line is 100.00, so the tax equals the rate: 4.00 + 4.00 makes the 8.00 of the first set
    // and 4.00 + 2.00 the 6.00 of the second.
    const KindLines vat{{"1", 4, 4}, {"1", 4, 4}};
    const KindLines mixed{{"1", 4, 4}, {"2", 2, 2}};
    // These are layouts that print a tax line and take its name from the bill. Codes 38 and 47 are
    // not among them because they have no tax line to name.
    for (const char* code : {"19", "20", "34", "37", "39", "41"}) {
        QTest::addRow("%s, VAT lines", code) << code << vat << "VAT 4 % 8.00";
        QTest::addRow("%s, kinds differ", code) << code << mixed << "Tax 6.00";
    }
}

// The tax line of a bill form's line-taxed bill names its tax on the layouts that name it from the
// bill.
void TstTaxInvoice8X6::lineKindOnTheTaxLine()
{
    QFETCH(QString, code);
    QFETCH(KindLines, lines);
    QFETCH(QString, figures);
    TextBillFixture f;
    f.margin(7, 0, 0);
    TaxInvoiceMasters m;
    const QStringList l = taxInvoicePrinted(f, code, 7, makeLineKindsBill(m, QString(), lines));
    QVERIFY(!l.isEmpty());
    // The pattern accepts only the two expected captions, directly after the control character
    // that starts this part of the line. A line with another caption gives "" and fails the
    // comparison.
    QCOMPARE(taxInvoiceFigures(l, QStringLiteral("\\x12 *(VAT 4 %|Tax) *: *(\\S+)")), figures);
}

void TstTaxInvoice8X6::taxIncludedWhereTheRatesHoldIt_data()
{
    // pickUp and record are varied separately to show which one decides. Rows with pickUp 3 and
    // record 0 must not say "Incl.", and the row with pickUp 1 and record 1 must.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pickUp"); // the company's setting now
    QTest::addColumn<int>("record"); // the document's TaxIncl
    QTest::addColumn<double>("footerTax");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("sales bill saved at rates with tax") << 7 << 3 << 1 << 0.0 << "Incl. VAT"
                                                        << "Incl. Tax";
    QTest::newRow("sales bill saved so, the setting since moved") << 7 << 1 << 1 << 0.0 << "Incl. VAT"
                                                                  << "Incl. Tax";
    QTest::newRow("sales return saved at rates with tax") << 11 << 3 << 1 << 0.0 << "Incl. VAT"
                                                          << "Incl. Tax";
    // The cash memo adds its lines' tax on top whatever the setting.
    QTest::newRow("cash memo at rates with tax") << 5 << 3 << 0 << 0.0 << "VAT 4 %"
                                                 << "Tax";
    QTest::newRow("sales bill saved at rates from the master, the setting since moved")
        << 7 << 3 << 0 << 0.0 << "VAT 4 %"
        << "Tax";
    // The footer's tax is never inclusive: it is added to the amounts.
    QTest::newRow("sales bill taxed in its footer") << 7 << 3 << 0 << 8.0 << "VAT 4 %"
                                                    << "Tax";
    QTest::newRow("purchase") << 8 << 3 << 0 << 0.0 << "VAT 4 %"
                              << "Tax";
    QTest::newRow("delivery challan") << 10 << 3 << 0 << 0.0 << "VAT 4 %"
                                      << "Tax";
}

// A document's rates include the tax exactly when it records so, whatever the company's setting is
// now; the footer's tax is always added.
void TstTaxInvoice8X6::taxIncludedWhereTheRatesHoldIt()
{
    QFETCH(int, kind);
    QFETCH(int, pickUp);
    QFETCH(int, record);
    QFETCH(double, footerTax);
    QFETCH(QString, caption);
    QFETCH(QString, fixed);
    TextBillFixture f;
    TaxInvoiceMasters m;
    // The setting is changed in the global state before the document is saved and read, so it is
    // in force at every point where it could have an influence; cleanup resets it after each row.
    g().intTaxPickUp = pickUp;
    TestData::Doc doc(kind, QStringLiteral("T/"), 1);
    // footerTax also decides where the tax goes. When it is not zero the header gets 4 % and the
    // amount, and the line gets none; otherwise the line carries it. The two places are not filled
    // together, so each row tests one source.
    doc.party(m.kCredit)
        .set(QStringLiteral("STaxType"), QStringLiteral("1"))
        .set(QStringLiteral("STaxRate"), footerTax != 0 ? 4.0 : 0.0)
        .set(QStringLiteral("STaxVal"), footerTax)
        .set(QStringLiteral("TaxIncl"), record);
    // 2 x 104.00 is 208.00, which holds 208.00 - 208.00 / 1.04 = 8.00 of tax at 4 %. The same 8.00
    // serves as the footer's tax in the row that is taxed there.
    doc.line(taxInvoiceLine(m.kSugar, 2, m.kKg, 104)
                 .set(QStringLiteral("Disc2Rate"), footerTax != 0 ? 0.0 : 4.0)
                 .set(QStringLiteral("Disc2Val"), footerTax != 0 ? 0.0 : 8.0));
    TestData::Year y(g().cnYear);
    y.document(doc);
    const std::optional<TextBill::Doc> d = TextBill::readDoc(y.lastId());
    QVERIFY(d);
    QCOMPARE(TaxInvoice8X6::taxCaption(*d), caption);
    // Layouts with a caption of their own pass it in. The result is that text with "Incl. " in
    // front when the amounts hold the tax, and the text as given when they do not.
    QCOMPARE(TextBill::fixedTaxCaption(*d, QStringLiteral("Tax")), fixed);
}

// The moc include has to stay at the end. The class is declared in a .cpp, and the generated code
// needs its full definition above it.
ZENTAVO_TEST_MAIN(TstTaxInvoice8X6)
#include "tst_taxinvoice8x6.moc"
