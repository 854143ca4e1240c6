/*
 * Prints an 8x6 tax invoice that shows a second quantity and a discount rate on each item line.
 * yorvelSection describes the customer's own heading, item line and closing as a Family, and
 * TaxInvoice8X6::section turns it into the page parts for the document's kind. The closing sets
 * slices of one long declaration beside the figures, so text and figures share the same lines. It
 * takes quantity and amount from the Sheet's run but adds up the second quantity itself from the
 * document's lines.
 */
#include "MdlYorvel8X6.h"

#include "Bill8X6Blocks.h"
#include "Globals.h"
#include "TaxInvoice8X6.h"
#include "TextBillText.h"

namespace MdlYorvel8X6 {

namespace {

using namespace TextBill;

const QString& yorvelDeclaration()
{
    static const QString text =
        QStringLiteral("I /We hereby certify that my/our registration  certificate under") +
        QStringLiteral("the Maharashtra Value Added Tax Act 2005 is in force on the date ") +
        QStringLiteral("on which the sale of goods specified in this Tax Invoice made by me/us ") +
        QStringLiteral("and that the transaction of sale covered by this tax invoice has beed ") +
        QStringLiteral("effected by me/us and it shall be accounted for in the turnover of sales ") +
        QStringLiteral("while filling of return and the due tax. If any, payable on the sale has ") +
        QStringLiteral("been paid or shall be paid.");
    return text;
}

QString yorvelTitles()
{
    return QString(kNormal) + QStringLiteral("Sr ") + left(29, QStringLiteral("PARTICULARS")) + u' ' +
           right(6, QStringLiteral("QTY")) + u' ' + left(4, QStringLiteral("UNIT")) + u' ' +
           right(7, QStringLiteral("LTR")) + right(8, QStringLiteral("RATE")) + u' ' +
           right(7, QStringLiteral("Dis/Ltr")) + right(10, QStringLiteral("AMOUNT"));
}

QStringList yorvelHeading(const Sheet& s)
{
    // readDoc trims and upper-cases the group type, so an exact comparison is enough; a party
    // without a group counts as credit.
    const QString title = s.doc.partyGroupType == u"CASH" ? QStringLiteral("CASH TAX INVOICE")
                                                          : QStringLiteral("CREDIT TAX INVOICE");
    // 47 characters of tax numbers and 6 blanks again make 53 columns, so more of the numbers fit
    // without moving the destination.
    return TaxInvoice8X6::invoiceHeading(s, {title, true, 47, 6, yorvelTitles()});
}

QString yorvelItem(const Sheet& s, const DocLine& l)
{
    // 79 columns when every figure fits its width. The line carries no pitch code and depends on
    // the pitch left by the lines before it.
    return figureRight(2, QString::number(s.serial)) + u' ' + left(30, l.productName) + u' ' +
           numRight(6, l.qty()) + u' ' + left(4, l.unit) + u' ' + numRight(7, l.number("Qty2")) + u' ' +
           numRight(8, l.rate()) + u' ' + numRight(5, l.disc1Rate()) + u' ' + numRight(10, l.amount());
}

QStringList yorvelClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    const QString& w = yorvelDeclaration();
    const QString lead = kNormal + blanks(2) + kCondensed;
    // One slice of 80 characters per figure line, starting at 0, 80, 160, 240 and 320; the rest
    // from 400 on has 44 columns, so the declaration may not grow beyond 444 characters.
    const auto part = [&w, &lead](int from) -> QString {
        return lead + left(80, w.mid(from, 80)) + blanks(2) + kNormal;
    };
    // Summed over the whole document, not over the page, to match the running quantity printed
    // beside it.
    double litres = 0;
    for (const DocLine& l : d.lines)
        litres += l.number("Qty2");
    // A netted return takes the discount row when the bill has no discount: 1000 with a return of
    // 200 prints 1000 and 200 under the less-return caption. With a discount of 50 as well, it
    // prints 800 and 50.
    const TotalLines t = totalLines(d, s.runAmt, d.number("DiscVal"));
    return {
        kNormal + rule(),
        part(0) + QStringLiteral(" Total        :") + numRight(12, t.total),
        part(80) + u' ' + left(13, t.lessReturn ? QString(kLessReturn) : QStringLiteral("Discount")) + u':' +
            numRight(12, t.discount),
        part(160) + u' ' + left(13, TaxInvoice8X6::taxCaption(d)) + u':' + numRight(12, salesTax(d).value),
        part(240) + u' ' + left(14, TaxInvoice8X6::addOtherCaption()) + numRight(12, d.number("AddOthVal")),
        part(320) + u' ' + left(14, QStringLiteral("Net Amount   :")) + numRight(12, d.net),
        lead + left(44, w.mid(400)) + blanks(2) + kNormal + kCondensed + left(38, g().strCompCSTNo) +
            blanks(2) + left(38, g().strCompSSTNo),
        kNormal + rule(),
        kNormal + QStringLiteral("  Total:Qty=") + left(6, TaxInvoice8X6::plainNumber(s.runQty)) +
            QStringLiteral(",Ltr=") + left(7, TaxInvoice8X6::plainNumber(litres)) +
            right(45, QStringLiteral("For ") + g().strCompName),
        kNormal + blanks(19) + left(33, TaxInvoice8X6::reportHeadLine(1)),
        kNormal + QStringLiteral("  Customer's Sign: ") + left(33, TaxInvoice8X6::reportHeadLine(2)) +
            QStringLiteral("     Authorised Signatory"),
        kNormal + rule(),
        kCondensed + right(94, QStringLiteral("E. & O.E.")) +
            (s.page > 1 ? Bill8X6::pageNo(57, s) : QString()) + kNormal};
}

std::optional<Section> yorvelSection(int docKind, int)
{
    TaxInvoice8X6::Family f;
    // 12 heading lines, one more when the report heading line is set, and 13 closing lines.
    f.invoiceAllowance = 26;
    f.heading = yorvelHeading;
    f.closing = yorvelClosing;
    f.breakEmptyLines = 7;
    f.item = yorvelItem;
    // Must stay equal to the name width in yorvelItem, so that a long name continues exactly where
    // the item line cut it.
    f.nameWidth = 30;
    return TaxInvoice8X6::section(f, docKind);
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l = [] {
        TextBill::Layout t{QStringLiteral("Yrvl8X6.txt"), yorvelSection};
        t.otherKindsPrintEmpty = true;
        return t;
    }();
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlYorvel8X6
