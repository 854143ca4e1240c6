#include "MdlKelomir.h"

#include "Bill8X6Blocks.h"
#include "Globals.h"
#include "Rounding.h"
#include "TaxInvoice8X6.h"
#include "TextBillText.h"

#include <cmath>

namespace MdlKelomir {

namespace {

using namespace TextBill;

// What a variant prints: its column heads, item line, tax summary and closing.
struct KelomirVariant
{
    int code = 0;
    enum class Items { Plain, Scheme, Mrp, WideName, Compact } items = Items::Plain;
    bool summary = false;        // the 4 % and 12.5 % tax lines with the totals row
    bool otherClasses = false;   // the 0 % and other lines too, when they have sales
    bool taxLine = true;         // the closing's tax line carries the caption and the tax
    bool declaration = true;     // the statutory declaration and the registration numbers
    bool quantityCarried = true; // the C/F and B/F lines carry the quantity
    int allowance = 21;
};

const KelomirVariant& kelomirVariant(int code)
{
    using I = KelomirVariant::Items;
    static const KelomirVariant variants[] = {
        {37, I::Scheme, true, false, true, true, false, 21},
        {38, I::Scheme, true, false, false, false, true, 21},
        {39, I::Scheme, false, false, true, true, true, 21},
        {41, I::Scheme, true, true, true, true, true, 21},
        {47, I::Mrp, true, true, false, true, true, 20},
        {52, I::WideName, true, true, false, true, true, 20},
        {40, I::Compact, false, false, false, false, true, 11},
    };
    static const KelomirVariant plain;
    for (const KelomirVariant& v : variants)
        if (v.code == code)
            return v;
    return plain;
}

const QString& kelomirDeclaration()
{
    static const QString text =
        QStringLiteral("I /We hereby certify that my/our registration  certificate under") +
        QStringLiteral("the Maharashtra Value Added Tax Act 2002 is in force on the date ") +
        QStringLiteral("on which the sale of goods specified in this Tax Invoice made by me/us ") +
        QStringLiteral("and that the transaction of sale covered by this tax invoice has beed ") +
        QStringLiteral("effected by me/us.");
    return text;
}

// The figures of a line the variants print. A rate that includes the tax holds the line's tax in
// its amount: the tax is not added to the amount again, and the value it is worked out on is what
// the amount holds besides it.
double kelomirSchemeNet(const DocLine& l)
{
    return l.qty() * l.rate() - l.disc1Val();
}

// Qty x Rate less both discounts: the scheme line's amount.
double kelomirAmount(const DocLine& l)
{
    return kelomirSchemeNet(l) - l.number("Disc3Val");
}

double kelomirTaxable(const DocLine& l)
{
    return kelomirAmount(l) - l.taxHeld();
}

double kelomirLineNet(const DocLine& l)
{
    return kelomirAmount(l) + l.taxAdded();
}

// The document's start value of the net amount: its footer figures.
double kelomirFooterNet(const Doc& d)
{
    return d.number("TOTVal") - d.number("DiscVal") + d.number("STaxVal") + d.number("AddOthVal") -
           d.number("LessOthVal") + d.number("SurVal") + d.number("RoundUp");
}

// Totals of the lines written so far (every line, once the items are written).
struct KelomirTotals
{
    double qty = 0, free = 0, scheme = 0, schemeNet = 0, cashDisc = 0, tax = 0, taxable = 0;
    // Gross, discount and tax of the classes 4 %, 12.5 %, 0 % and any other rate.
    double gross[4] = {}, disc[4] = {}, classTax[4] = {};
};

// The summary class of a tax rate: 4 %, 12.5 %, 0 % or any other.
int kelomirClass(double rate)
{
    return rate == 4 ? 0 : rate == 12.5 ? 1 : rate == 0 ? 2 : 3;
}

// The one class a bill's rows all count in, when its tax was worked on a net that cannot be split
// by class, and whether that net was taken after the bill's own discount.
struct KelomirOneClass
{
    int index = 0;
    bool afterDiscount = true;
};

// Whether tax is rate per cent of base, to the paisa.
bool kelomirTaxOf(double tax, double rate, double base)
{
    return std::abs(Rounding::halfAwayFromZero(rate * base / 100, 2) - Rounding::halfAwayFromZero(tax, 2)) <
           0.005;
}

// The one class of a bill whose tax was worked on its whole net: the footer's tax (the forms work
// it on the lines less the bill's own discount and less a return netted in, unless its figure
// says it was worked before the discount), in the class of its rate. A bill that netted its
// return and carries its tax on lines of one rate tells by its figures where the tax was worked:
// on the value the return left (after or before the bill's discount), the class of that rate; on
// the lines' own amounts, none. A netted pair with no tax at all counts in the footer's rate.
// None: each row counts in the class of its own rate.
std::optional<KelomirOneClass> kelomirOneClass(const Doc& d)
{
    double net = 0, lineTax = 0;
    std::optional<double> lineRate;
    bool oneRate = true;
    for (const DocLine& l : d.lines) {
        net += kelomirAmount(l) - l.taxHeld();
        const double tax = l.number("Disc2Val");
        if (tax == 0)
            continue;
        lineTax += tax;
        if (lineRate && *lineRate != l.number("Disc2Rate"))
            oneRate = false;
        lineRate = l.number("Disc2Rate");
    }
    for (const DocLine& l : d.returnLines)
        net -= kelomirAmount(l) - l.taxHeld();
    const double discount = d.number("DiscVal");
    const double footerTax = d.number("STaxVal");
    if (footerTax != 0) {
        const double rate = d.number("STaxRate");
        const bool before =
            !kelomirTaxOf(footerTax, rate, net - discount) && kelomirTaxOf(footerTax, rate, net);
        return KelomirOneClass{kelomirClass(rate), !before};
    }
    if (d.returnLines.isEmpty() || !oneRate)
        return std::nullopt;
    if (!lineRate)
        return KelomirOneClass{kelomirClass(d.number("STaxRate")), true};
    if (kelomirTaxOf(lineTax, *lineRate, net - discount))
        return KelomirOneClass{kelomirClass(*lineRate), true};
    if (kelomirTaxOf(lineTax, *lineRate, net))
        return KelomirOneClass{kelomirClass(*lineRate), false};
    return std::nullopt;
}

// The rows' tax classes, each stating the value its tax was worked on: a class's gross leaves out
// the tax its amounts hold, its discount is the scheme's (with cashDiscount the cash discount's
// too). Where one class takes the whole bill, its tax is the footer's and the lines', its discount
// holds the bill's own discount where the tax came after it, and a return netted into the bill
// comes off its gross at the return lines' net. A bill taxed on its lines' own amounts leaves a
// netted return out of its classes. So no class line holds a figure below nothing.
void kelomirClasses(const Doc& d, bool cashDiscount, KelomirTotals& t)
{
    const std::optional<KelomirOneClass> one = kelomirOneClass(d);
    for (const DocLine& l : d.lines) {
        const int c = one ? one->index : kelomirClass(l.number("Disc2Rate"));
        t.gross[c] += l.qty() * l.rate() - l.taxHeld();
        t.disc[c] += l.disc1Val() + (cashDiscount ? l.number("Disc3Val") : 0);
        t.classTax[c] += l.number("Disc2Val");
    }
    if (!one)
        return;
    for (const DocLine& l : d.returnLines)
        t.gross[one->index] -= kelomirAmount(l) - l.taxHeld();
    if (one->afterDiscount)
        t.disc[one->index] += d.number("DiscVal");
    t.classTax[one->index] += d.number("STaxVal");
}

KelomirTotals kelomirTotals(const Sheet& s, const KelomirVariant& v)
{
    KelomirTotals t;
    kelomirClasses(s.doc, true, t);
    t.taxable = kelomirFooterNet(s.doc);
    for (const DocLine& l : s.doc.lines) {
        t.qty += l.qty();
        t.free += l.number("Qty3");
        t.scheme += l.disc1Val();
        if (v.items == KelomirVariant::Items::Mrp || v.items == KelomirVariant::Items::WideName)
            t.schemeNet += kelomirSchemeNet(l);
        t.cashDisc += l.number("Disc3Val");
        t.tax += l.number("Disc2Val");
        t.taxable += kelomirTaxable(l);
    }
    return t;
}

QString kelomirHeads(const KelomirVariant& v)
{
    const QString si(kCondensed);
    const QString scheme = QStringLiteral("  ") + left(7, QStringLiteral("Schm%")) +
                           QStringLiteral("     S.Amt  ") + left(10, QStringLiteral("Disc")) +
                           QStringLiteral("Dis.Amt") + right(14, QStringLiteral("Amount"));
    const QString mrpRest =
        QStringLiteral("  ") + right(6, QStringLiteral("QTY")) + QStringLiteral("  ") +
        right(6, QStringLiteral("Free")) + QStringLiteral("  ") + right(9, QStringLiteral("    Rate")) +
        QStringLiteral("  ") + left(6, QStringLiteral("Scheme")) + QStringLiteral("  ") +
        right(9, QStringLiteral("Total")) + QStringLiteral("  ") + right(6, QStringLiteral("CD")) +
        QStringLiteral("  ") + right(9, QStringLiteral("Taxable")) + QStringLiteral("  ") +
        right(5, QStringLiteral("Tax%")) + QStringLiteral("  ") + right(6, QStringLiteral("Tax")) +
        QStringLiteral("  ") + right(10, QStringLiteral("Net Amt"));
    switch (v.code) {
    case 37:
        return si + QStringLiteral("  Sr ") + left(35, QStringLiteral("Particulars")) + u' ' +
               right(7, QStringLiteral("QTY")) + blanks(6) + right(6, QStringLiteral("Fr QTY")) + u' ' +
               right(12, QStringLiteral("Rate")) + scheme;
    case 39:
        return si + left(25, QStringLiteral("Item Name")) + u' ' + right(7, QStringLiteral("QTY")) +
               blanks(6) + right(6, QStringLiteral("Fr QTY")) + u' ' + right(12, QStringLiteral("Rate")) +
               scheme;
    case 47:
        return si + left(33, QStringLiteral("Item Name")) + QStringLiteral("  ") +
               right(6, QStringLiteral("MRP")) + mrpRest;
    case 52:
        return si + left(41, QStringLiteral("Item Name")) + mrpRest;
    default:
        return Bill8X6::titles(QStringLiteral("UNIT"));
    }
}

QStringList kelomirHeading(const Sheet& s)
{
    const Globals& c = g();
    const Doc& d = s.doc;
    const KelomirVariant& v = kelomirVariant(s.variant);
    const QString title = v.code == 38                  ? QStringLiteral(" ")
                          : d.partyGroupType == u"CASH" ? QStringLiteral("TAX INVOICE (CASH)")
                                                        : QStringLiteral("TAX INVOICE(CR)");
    QStringList l{QString(kNormal) + kCondensed + kDoubleWidth + left(40, c.strCompName) +
                      QStringLiteral("  ") + title,
                  kNormal + left(80, c.strCompAdd1 + u' ' + c.strCompAdd2 + u' ' + c.strCompCity +
                                         QStringLiteral(" Ph.") + c.strCompPhone + u',' + c.strCompPhone2),
                  rule(),
                  blanks(2) + left(42, QStringLiteral("M/s. ") + d.counterName) +
                      QStringLiteral(" Bill No : ") + left(10, d.docNumberText())};
    const QString date = QStringLiteral(" Date    : ") + TaxInvoice8X6::dashDate(d, "DocDate");
    if (d.counterDetails.isEmpty()) {
        l << blanks(44) + date;
    } else {
        l << blanks(2) + left(42, d.counterDetails.value(QStringLiteral("MAdd1")).toString()) + date
          << blanks(2) + left(42, d.counterDetails.value(QStringLiteral("MCity")).toString()) +
                 QStringLiteral(" Due Date: ") + TaxInvoice8X6::dueDate(d);
    }
    l << rule() << kelomirHeads(v) << kNormal + rule();
    return l;
}

QString kelomirCarried(const Sheet& s, const QString& label)
{
    if (kelomirVariant(s.variant).quantityCarried)
        return Bill8X6::carried(s, label);
    return right(40, label) + blanks(7) + blanks(18) + numRight(12, s.runAmt);
}

QStringList kelomirBreakEnd(const Sheet& s)
{
    QStringList l{kNormal + rule(), kelomirCarried(s, QStringLiteral(" C/F ")), rule()};
    for (int i = 0; i < 9; ++i)
        l << QString();
    l << kCondensed + blanks(45) + Bill8X6::pageNo(57, s) + kNormal;
    return l;
}

QString kelomirItem(const Sheet& s, const DocLine& l)
{
    const KelomirVariant& v = kelomirVariant(s.variant);
    const QString si(kCondensed);
    const auto tail = [&l]() -> QString {
        return numRight(6, l.qty()) + QStringLiteral("  ") + numRight(6, l.number("Qty3")) +
               QStringLiteral("  ") + numRight(9, l.rate()) + QStringLiteral("  ") +
               numRight(6, l.disc1Val()) + QStringLiteral("  ") + numRight(9, kelomirSchemeNet(l)) +
               QStringLiteral("  ") + numRight(6, l.number("Disc3Val")) + QStringLiteral("  ") +
               numRight(9, kelomirTaxable(l)) + QStringLiteral("  ") + numRight(5, l.number("Disc2Rate")) +
               QStringLiteral("  ") + numRight(7, l.number("Disc2Val")) + QStringLiteral("  ") +
               numRight(10, kelomirLineNet(l));
    };
    switch (v.items) {
    case KelomirVariant::Items::Scheme:
        return si + u' ' + figureRight(3, QString::number(s.serial)) + u' ' + left(35, l.productName) + u' ' +
               numRight(7, l.qty()) + QStringLiteral("  ") + numRight(6, l.number("Qty3")) + u' ' +
               left(5, l.unit) + u' ' + numRight(10, l.rate()) + QStringLiteral("  ") +
               figureLeft(5, num(l.disc1Rate())) + QStringLiteral("% ") + numRight(10, l.disc1Val()) +
               QStringLiteral("  ") + figureLeft(5, num(l.number("Disc3Rate"))) + QStringLiteral("% ") +
               numRight(10, l.number("Disc3Val")) + QStringLiteral("  ") + numRight(12, kelomirAmount(l));
    case KelomirVariant::Items::Mrp:
        return si + left(33, l.productName) + QStringLiteral("  ") + figureLeft(6, num(l.number("MrpRate"))) +
               QStringLiteral("  ") + tail();
    case KelomirVariant::Items::WideName:
        return si + left(41, l.productName) + QStringLiteral("  ") + tail();
    case KelomirVariant::Items::Plain:
    case KelomirVariant::Items::Compact:
        break;
    }
    return Bill8X6::item(s, l);
}

QString kelomirClassLine(const QString& caption, const KelomirTotals& t, int c)
{
    return caption + numRight(9, t.gross[c]) + u' ' + numRight(9, t.disc[c]) + u' ' +
           numRight(9, t.gross[c] - t.disc[c]) + u' ' + numRight(9, t.classTax[c]);
}

QStringList kelomirSummary(const Sheet& s)
{
    const KelomirVariant& v = kelomirVariant(s.variant);
    const KelomirTotals t = kelomirTotals(s, v);
    QStringList l{QStringLiteral("   Tax type      Gross      Disc       Net   Tax Amt       ") + rule(76),
                  kCondensed + kelomirClassLine(QStringLiteral("   VAT 4%    "), t, 0) + blanks(7) +
                      QStringLiteral("  ") + numRight(15, t.scheme) + QStringLiteral("  ") +
                      numRight(9, t.schemeNet) + QStringLiteral("  ") + numRight(6, t.cashDisc) +
                      QStringLiteral("  ") + numRight(9, t.taxable) + QStringLiteral("  ") + blanks(5) +
                      QStringLiteral("  ") + numRight(7, t.tax) + QStringLiteral("  ") +
                      numRight(10, s.runAmt),
                  kelomirClassLine(QStringLiteral("   VAT 12.5% "), t, 1) + blanks(7) + rule(76)};
    if (v.otherClasses && t.gross[2] > 0)
        l << kelomirClassLine(QStringLiteral("   VAT 0%    "), t, 2);
    if (v.otherClasses && t.gross[3] > 0)
        l << kelomirClassLine(QStringLiteral("   Other     "), t, 3);
    return l;
}

// "Subject to <city> jurisdiction. ... Authorised signatory" on 130 condensed columns.
QString kelomirSignatures()
{
    const QString j = QStringLiteral("Subject to ") + g().strCompCity +
                      QStringLiteral(" jurisdiction.               Customer's Sign            E.& O.E.");
    return kCondensed + j + right(130 - int(j.size()), QStringLiteral("Authorised signatory"));
}

// The declaration's four pieces of 87 characters, each filled to 87.
QStringList kelomirPieces(const QString& text)
{
    QStringList l;
    for (int i = 0; i < 4; ++i)
        l << kNormal + blanks(2) + kCondensed + left(87, text.mid(i * 87, 87));
    return l;
}

QString kelomirPageLine(const Sheet& s)
{
    return kCondensed + (s.page > 1 ? Bill8X6::pageNo(57, s) : QString()) + kNormal;
}

QStringList kelomirPlainClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    const QStringList v = kelomirPieces(kelomirDeclaration());
    const QString words = amountWords(d.net);
    return {kNormal + rule(),
            v.at(0) + blanks(1) + kNormal + QStringLiteral(" Total      : ") +
                numRight(10, totalLessReturn(d, s.runAmt)),
            v.at(1) + blanks(3) + kNormal + left(11, TaxInvoice8X6::taxCaption(d)) + QStringLiteral(": ") +
                numRight(10, salesTax(d).value),
            v.at(2) + blanks(3) + kNormal + left(11, TaxInvoice8X6::addOtherCaption()) +
                QStringLiteral(": ") + numRight(10, d.number("AddOthVal")),
            v.at(3) + blanks(3) + kNormal + kNormal + QStringLiteral("Grand Total: ") + numRight(10, d.net),
            kNormal + rule(),
            kNormal + QStringLiteral("  Rs. ") + kCondensed + words.left(100) + left(28, g().strCompSSTNo) +
                left(28, g().strCompCSTNo) + (words.size() > 100 ? QStringLiteral("_") : QString()),
            kNormal + right(75, QStringLiteral("For ") + g().strCompName),
            QString(),
            kCondensed + left(110, QStringLiteral("Narration: ") + d.text("DocRmk")),
            kelomirSignatures(),
            kNormal + rule(),
            kelomirPageLine(s)};
}

QStringList kelomirVariantClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    const KelomirVariant& v = kelomirVariant(s.variant);
    const KelomirTotals t = kelomirTotals(s, v);
    const QString declaration = v.declaration
                                    ? kelomirDeclaration() + QStringLiteral("   (Total Qty: ") +
                                          TaxInvoice8X6::plainNumber(t.qty) + QStringLiteral(" Free Qty: ") +
                                          TaxInvoice8X6::plainNumber(t.free) + u')'
                                    : QStringLiteral(" ");
    const QStringList p = kelomirPieces(declaration);
    // The tax line carries the bill's whole tax, its lines' or its footer's.
    return {kNormal + rule(),
            p.at(0) + blanks(1) + kNormal + QStringLiteral(" Total      : ") +
                numRight(10, totalLessReturn(d, s.runAmt)),
            p.at(1) + blanks(3) + kNormal +
                (v.taxLine ? left(11, TaxInvoice8X6::taxCaption(d)) + QStringLiteral(": ") +
                                 numRight(10, salesTax(d).value)
                           : blanks(11) + QStringLiteral(": ") + blanks(10)),
            p.at(2) + blanks(3) + kNormal + left(11, QStringLiteral("Rounding")) + QStringLiteral(": ") +
                numRight(10, d.number("RoundUp")),
            p.at(3) + blanks(3) + kNormal + kNormal + QStringLiteral("Grand Total: ") + numRight(10, d.net),
            kNormal + rule(),
            kNormal + QStringLiteral("Rs.") + kCondensed + left(75, amountWords(d.net)) +
                right(50, QStringLiteral("For ") + g().strCompName),
            v.declaration ? kNormal + left(28, g().strCompSSTNo) + u' ' + left(28, g().strCompCSTNo)
                          : QStringLiteral(" "),
            kelomirSignatures(),
            kNormal + rule(),
            kelomirPageLine(s)};
}

// The compact invoice on short stationery whose firm lines and column heads are printed: the
// party block and dates, item lines with their tax, the tax classes with sales, a total line.
QStringList kelomirCompactHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    const QSqlRecord& det = d.counterDetails;
    const auto part = [&det](const char* column) {
        return det.value(QLatin1String(column)).toString().trimmed();
    };
    const QString title = d.partyGroupType == u"CASH" ? QStringLiteral("CASH") : QStringLiteral("CREDIT");
    return {blanks(43) + left(35, d.counterName),
            det.isEmpty()
                ? QString()
                : kNormal + blanks(43) + kCondensed + left(80, part("MAdd1") + part("MAdd2") + part("MCity")),
            QString(),
            kNormal + blanks(42) + kCondensed + TaxInvoice8X6::dueDate(d) + left(17, d.salesmanName) + u' ' +
                left(12, d.docNumberText()) + QStringLiteral("  ") + TaxInvoice8X6::dashDate(d, "DocDate") +
                blanks(6) + title,
            QString(),
            QString()};
}

QString kelomirCompactItem(const Sheet& s, const DocLine& l)
{
    return kCondensed + figureRight(4, QString::number(s.serial)) + u' ' + left(31, l.productName) + u' ' +
           numRight(5, l.number("Disc2Rate")) + u' ' + numRight(7, l.number("Disc2Val")) + u' ' +
           numRight(7, l.qty()) + u' ' + numRight(5, l.number("Qty3")) + u' ' +
           numRight(8, l.number("MrpRate")) + u' ' + numRight(9, l.rate()) + u' ' +
           numRight(8, l.disc1Val()) + u' ' + numRight(14, kelomirLineNet(l));
}

QStringList kelomirCompactSummary(const Sheet& s)
{
    KelomirTotals t;
    kelomirClasses(s.doc, false, t); // the scheme only
    static const char* const captions[] = {"   VAT 4%    ", "   VAT 12.5% ", "   VAT 0%    ",
                                           "   Other     "};
    QStringList l;
    for (int c = 0; c < 4; ++c)
        if (t.gross[c] > 0)
            l << kelomirClassLine(QLatin1String(captions[c]), t, c);
    if (!l.isEmpty())
        l.prepend(QStringLiteral("   Tax type      Gross      Disc       Net   Tax Amt"));
    return l;
}

// The quantity, free quantity, discount and amount under their columns, behind a label of 10.
QString kelomirCompactFigures(const QString& label, double qty, const QString& free, const QString& disc,
                              double amount)
{
    return kCondensed + left(10, label) + blanks(41) + numRight(7, qty) + u' ' + right(5, free) + blanks(20) +
           right(8, disc) + u' ' + numRight(14, amount);
}

// A full compact page ends with the amounts carried forward, then as the closing ends.
QStringList kelomirCompactBreakEnd(const Sheet& s)
{
    return {kelomirCompactFigures(QStringLiteral("     C/F"), s.runQty, QString(), QString(), s.runAmt),
            QString(), kNormal + QStringLiteral("       Continue..."), QString(), QString()};
}

QStringList kelomirCompactBreakStart(const Sheet& s)
{
    return kelomirCompactHeading(s) << kelomirCompactFigures(QStringLiteral("     B/F"), s.runQty, QString(),
                                                             QString(), s.runAmt);
}

QStringList kelomirCompactClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    double free = 0;
    for (const DocLine& l : d.lines)
        free += l.number("Qty3");
    const QString words = amountWords(d.net);
    // The total's amount is the net: a netted return shows in the discount column.
    return {kelomirCompactFigures(QStringLiteral("     Total"), s.runQty, num(free),
                                  num(discountWithReturn(d, d.discountTotal())), d.net),
            QString(),
            kNormal + QStringLiteral("  Rs. ") + kCondensed + words.left(110) + QStringLiteral("  ") +
                (words.size() > 110 ? QStringLiteral("_") : QString()),
            QString(), QString()};
}

std::optional<Section> kelomirSection(int docKind, int variant)
{
    std::optional<Section> s;
    const KelomirVariant& v = kelomirVariant(variant);
    if (docKind == Bill8X6::kInvoice || docKind == Bill8X6::kReturn) {
        s.emplace();
        s->allowance = v.allowance;
        s->customer = Customer::Counter;
        if (docKind == Bill8X6::kInvoice) {
            s->heading = kelomirHeading;
        } else {
            s->title = QStringLiteral("SALES RETURN");
            s->customer = Customer::Party;
            s->heading = Bill8X6::docHeading;
        }
        s->breakEnd = kelomirBreakEnd;
        s->breakStart = [](const Sheet& sh) {
            return kelomirHeading(sh) << kelomirCarried(sh, QStringLiteral(" B/F "));
        };
        s->item = kelomirItem;
        if (v.items == KelomirVariant::Items::Compact) {
            // Short stationery: a page of 24 lines that breaks with its amounts carried forward.
            s->pageLength = 24;
            if (docKind == Bill8X6::kInvoice)
                s->heading = kelomirCompactHeading;
            s->item = kelomirCompactItem;
            s->amountOf = kelomirLineNet;
            s->summary = kelomirCompactSummary;
            s->breakEnd = kelomirCompactBreakEnd;
            s->breakStart = kelomirCompactBreakStart;
            s->footer = kelomirCompactClosing;
        } else if (v.items == KelomirVariant::Items::Plain) {
            s->fillShort = 1;
            s->footer = kelomirPlainClosing;
        } else {
            s->amountOf = v.code == 39 ? kelomirAmount : kelomirLineNet;
            if (v.summary)
                s->summary = kelomirSummary;
            s->footer = kelomirVariantClosing;
        }
        s->firstNameWidth = v.items == KelomirVariant::Items::Mrp        ? 33
                            : v.items == KelomirVariant::Items::WideName ? 41
                            : v.items == KelomirVariant::Items::Compact  ? 31
                                                                         : 35;
        s->nameWidth = s->firstNameWidth == 33 || s->firstNameWidth == 41 ? 25 : s->firstNameWidth;
    } else {
        s = Bill8X6::docSection(docKind, true, 0);
        if (!s)
            return s;
        s->fillShort = 1;
    }
    s->extra = TaxInvoice8X6::exemptLine;
    s->breakOnLastLine = true;
    return s;
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l = [] {
        TextBill::Layout t{QStringLiteral("Tufa8X6.txt"), kelomirSection};
        t.otherKindsPrintEmpty = true;
        return t;
    }();
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId, int variant)
{
    return TextBill::printLayout(layout(), docKind, spId, variant);
}

bool printsCode(const QString& code)
{
    static const QStringList codes{QStringLiteral("34"), QStringLiteral("37"), QStringLiteral("38"),
                                   QStringLiteral("39"), QStringLiteral("40"), QStringLiteral("41"),
                                   QStringLiteral("47"), QStringLiteral("52")};
    return codes.contains(code);
}

} // namespace MdlKelomir
