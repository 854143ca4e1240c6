/*
 * Composes an 80-column bill whose invoices show a discount percentage on the item line, and a
 * challan form without that column. billDiscSection chooses one of the two sets of functions by
 * document kind, and printLayout receives them through layout(). Titles, item lines and carried
 * totals are separate functions that agree on column positions by their widths alone, so a width
 * changed in one has to be changed in the others. The invoice footer works back from the net
 * amount to the total before tax and round-off, and it also reads its tax caption from the
 * database.
 */
#include "MdlPrint8X6Disc.h"

#include "Globals.h"
#include "LibFun01.h"
#include "TextBillText.h"

namespace MdlPrint8X6Disc {

namespace {

using namespace TextBill;

enum BillDiscKind { kInvoice = 7, kChallan = 10, kChallan2 = 171 };

QString billDiscTitles(const QString& unit, int amountWidth)
{
    // Up to the amount the widths repeat those of billDiscItem: 5 for the serial, 30 for the name,
    // then 6, 5, 10 and 5 with a blank between, so the amount field begins after column 66. The
    // caller chooses the amount width, 12 on the first page and 11 on later ones.
    return QString(kNormal) + QStringLiteral("  Sr ") + left(30, QStringLiteral("PARTICULARS")) + u' ' +
           right(6, QStringLiteral("QTY")) + u' ' + left(5, unit) + u' ' + right(10, QStringLiteral("RATE")) +
           u' ' + right(5, QStringLiteral("Disc%")) + u' ' + right(amountWidth, QStringLiteral("AMOUNT"));
}

QString billDiscChallanTitles()
{
    // Without the discount column the name has 35 columns instead of 30. The row is 77 columns
    // wide, as is billDiscChallanItem.
    return QString(kNormal) + QStringLiteral("  Sr ") + left(35, QStringLiteral("PARTICULARS")) + u' ' +
           right(6, QStringLiteral("QTY")) + u' ' + left(5, QStringLiteral("UNIT")) + u' ' +
           right(10, QStringLiteral("RATE")) + u' ' + right(12, QStringLiteral("AMOUNT"));
}

QString billDiscItem(const Sheet& s, const DocLine& l)
{
    return u' ' + figureRight(3, QString::number(s.serial)) + u' ' + left(30, l.productName) + u' ' +
           numRight(6, l.qty()) + u' ' + left(5, l.unit) + u' ' + numRight(10, l.rate()) + u' ' +
           numRight(5, l.disc1Rate()) + u' ' + numRight(11, l.amount());
}

QString billDiscChallanItem(const Sheet& s, const DocLine& l)
{
    return u' ' + figureRight(3, QString::number(s.serial)) + u' ' + left(35, l.productName) + u' ' +
           numRight(6, l.qty()) + u' ' + left(5, l.unit) + u' ' + numRight(10, l.rate()) + u' ' +
           numRight(12, l.amount());
}

// Carried or brought forward: the label in `labelWidth`, the figures under quantity and amount.
QString billDiscCarried(const Sheet& s, const QString& label, int labelWidth, int gap)
{
    // The gap spans the columns between quantity and amount with their blanks. On an invoice unit,
    // rate and discount give 1+5+1+10+1+5+1 = 24, and on a challan, without discount, 18. The
    // quantity ends at column 35 + 7 = 42 on an invoice and 47 on a challan, under the item
    // quantities.
    return right(labelWidth, label) + numRight(7, s.runQty) + blanks(gap) + numRight(12, s.runAmt);
}

QString billDiscPageNoLine(const Sheet& s, bool always)
{
    // Page ends pass true for always, footers pass false. A one-page bill still gets the line,
    // just without a number, so the footer length is constant, and the closing kNormal resets the
    // pitch for whatever prints next.
    return kCondensed + blanks(45) +
           (always || s.page > 1 ? right(57, QStringLiteral("Page No ") + QString::number(s.page))
                                 : QString()) +
           kNormal;
}

QString billDiscDateIf(const Doc& d, const char* number, const char* date)
{
    return d.text(number).isEmpty() ? QString() : d.date(date);
}

QString billDiscCustomerLine(const Sheet& s)
{
    const Doc& d = s.doc;
    // Shared by invoice and challan. The order part is condensed to fit beside the customer, and
    // the final kNormal keeps that from running into the rule below.
    return QString(kNormal) + QStringLiteral(" Customer: ") + left(35, s.customer) + kCondensed +
           QStringLiteral("Order No: ") + left(15, d.text("PONo")) + QStringLiteral(" Date: ") +
           billDiscDateIf(d, "PONo", "PODate") + kNormal;
}

// Invoice heading lines 2 to 5.
QStringList billDiscCompanyAndNumbers(const Sheet& s)
{
    const Doc& d = s.doc;
    return {companyNameLine(), cityLine(),
            QStringLiteral(" Bill No.: ") + figureLeft(15, d.docNumberText()) + QStringLiteral(" Date: ") +
                d.date("DocDate") + QStringLiteral("   ") + kCondensed + QStringLiteral("DC No   : ") +
                left(15, d.text("DcNo")) + QStringLiteral(" Date: ") + billDiscDateIf(d, "DcNo", "DcDate"),
            billDiscCustomerLine(s)};
}

QStringList billDiscHeading(const Sheet& s)
{
    return QStringList{centre(78, s.title)} + billDiscCompanyAndNumbers(s) +
           QStringList{rule(), billDiscTitles(QStringLiteral("UNIT"), 12), kNormal + rule()};
}

QStringList billDiscBreakEnd(const Sheet& s)
{
    // 13 lines in all: three for the carried total, nine empty ones and the page number at the
    // very bottom.
    QStringList l{kNormal + rule(), billDiscCarried(s, QStringLiteral(" C/F "), 35, 24), rule()};
    for (int i = 0; i < 9; ++i)
        l << QString();
    l << billDiscPageNoLine(s, true);
    return l;
}

QStringList billDiscBreakStart(const Sheet& s)
{
    return QStringList{kNormal + centre(78, s.title)} + billDiscCompanyAndNumbers(s) +
           QStringList{rule(), billDiscTitles(QStringLiteral("Unit"), 11), kNormal + rule(),
                       billDiscCarried(s, QStringLiteral(" B/F "), 35, 24)};
}

QString billDiscTaxCaption()
{
    // The caption is looked up per company, with the document id fixed at 7. The query runs
    // whenever an invoice footer is built.
    return LibFun01::GetFieldValue(g().cnSet,
                                   QStringLiteral("SELECT FldCap2 FROM CapSet WHERE NewId = ? AND DocId = 7"),
                                   {g().intCompId})
        .toText();
}

QStringList billDiscWords(double amount)
{
    QStringList l;
    for (const QString& w : wordsLines(amount))
        l << QStringLiteral("  ") + kCondensed + w;
    return l;
}

QString billDiscDispatch(const Doc& d)
{
    return QStringLiteral("  ") + kCondensed +
           left(40, QStringLiteral("Destination : ") + d.text("Destination")) + QStringLiteral("  ") +
           left(40, QStringLiteral("Dispatch Through : ") + d.text("DispThrough"));
}

QStringList billDiscRegistration()
{
    return {kCondensed + QStringLiteral("  ") + left(40, g().strCompSSTNo),
            kCondensed + QStringLiteral("  ") + left(40, g().strCompCSTNo) + kNormal + u' ' +
                right(50, QStringLiteral("For ") + g().strCompName)};
}

QStringList billDiscFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    const SalesTax tax = salesTax(d);
    const double roundOff = d.number("RoundUp");
    // The net is the document's; the total above tax and round-off is what remains of it. A tax
    // the amounts hold is part of the total.
    const double total = d.net - (tax.included ? 0 : tax.value) - roundOff;
    // Every figures line is 78 columns wide, either 35+7+24+12 or 66+12, so total, tax, round-off
    // and net stand in one column.
    QStringList l{
        kNormal + rule(),
        right(35, QStringLiteral(" Total: ")) + numRight(7, s.runQty) + blanks(24) + numRight(12, total),
        right(66, fixedTaxCaption(d, billDiscTaxCaption()) + QStringLiteral(" : ")) + numRight(12, tax.value),
        right(66, QStringLiteral("Round Off : ")) + numRight(12, roundOff),
        right(66, QStringLiteral("Net Amount : ")) + numRight(12, d.net),
        rule()};
    l << billDiscWords(d.net);
    l << billDiscDispatch(d) + QStringLiteral("  Payment Terms: ") + d.text("DueDays") +
             QStringLiteral(" Days");
    l << billDiscRegistration() << kNormal + rule() << billDiscPageNoLine(s, false);
    return l;
}

QStringList billDiscChallanHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    // Also opens the continuation pages. The title line sets no pitch itself; the page number line
    // that ends the previous page has already returned to kNormal.
    return {centre(78, s.title),
            companyNameLine(),
            cityLine(),
            QStringLiteral(" DC No.: ") + figureLeft(15, d.docNumberText()) + QStringLiteral(" Date: ") +
                d.date("DocDate"),
            billDiscCustomerLine(s),
            rule(),
            billDiscChallanTitles(),
            kNormal + rule()};
}

QStringList billDiscChallanBreakEnd(const Sheet& s)
{
    QStringList l{kNormal + rule(), billDiscCarried(s, QStringLiteral(" C/F "), 40, 18), rule()};
    for (int i = 0; i < 6; ++i)
        l << QString();
    l << billDiscPageNoLine(s, true);
    return l;
}

QStringList billDiscChallanBreakStart(const Sheet& s)
{
    return billDiscChallanHeading(s) << billDiscCarried(s, QStringLiteral(" B/F "), 40, 18);
}

QStringList billDiscChallanFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    const double disc = d.discountTotal();
    // The discount is shown for information and nothing is subtracted here, since the amount
    // printed beside it is the document's net. A zero discount leaves the text out, and the field
    // keeps its 40 columns.
    const QString discText = disc > 0 ? QStringLiteral("Discount: ") + num(disc) + u' ' : QString();
    QStringList l{kNormal + rule(),
                  figureRight(40, discText + QStringLiteral(" Total: ")) + numRight(7, s.runQty) +
                      blanks(18) + numRight(12, d.net),
                  rule()};
    l << billDiscWords(d.net);
    l << billDiscDispatch(d) + kNormal + QStringLiteral("  ") + QStringLiteral("Receivers Signature");
    l << billDiscRegistration() << kNormal + rule() << billDiscPageNoLine(s, false);
    return l;
}

std::optional<Section> billDiscSection(int docKind, int)
{
    Section s;
    s.breakForPendingName = true;
    if (docKind == kInvoice) {
        // 21 equals 8 heading lines plus a footer of 13 when the words take two lines. For the
        // challan the sum is 8 + 10 = 18. Adding a line to a heading or footer changes this
        // figure.
        s.allowance = 21;
        s.customer = Customer::Counter;
        s.heading = billDiscHeading;
        s.item = billDiscItem;
        // Has to equal the name width in billDiscItem and billDiscTitles, as 35 does for the
        // challan functions.
        s.nameWidth = 30;
        s.breakEnd = billDiscBreakEnd;
        s.breakStart = billDiscBreakStart;
        s.footer = billDiscFooter;
        return s;
    }
    if (docKind == kChallan || docKind == kChallan2) {
        s.allowance = 18;
        s.title = QStringLiteral("DELIVERY CHALLAN");
        s.heading = billDiscChallanHeading;
        s.item = billDiscChallanItem;
        s.nameWidth = 35;
        s.breakEnd = billDiscChallanBreakEnd;
        s.breakStart = billDiscChallanBreakStart;
        s.footer = billDiscChallanFooter;
        return s;
    }
    // Kinds other than invoice and challan have no section in this layout.
    return std::nullopt;
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("BillDisc8X6.txt"), billDiscSection};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlPrint8X6Disc
