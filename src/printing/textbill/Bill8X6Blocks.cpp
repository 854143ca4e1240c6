/*
 * Builds the lines of the 80-column bill pages as texts from a Sheet, which holds the document and
 * the running page, serial, quantity and amount. Small blocks make single lines; the heading,
 * break and footer functions join them into lists. docSection hands these functions on as
 * callbacks of a Section, so they work with the Sheet as it stands when they are called. Nothing
 * here changes the Sheet.
 */
#include "Bill8X6Blocks.h"

#include "Globals.h"
#include "TextBillText.h"

namespace Bill8X6 {

using namespace TextBill;

QString titles(const QString& unit)
{
    // These widths match those of item(): both lines come to 77 columns, with the quantity ending
    // at column 47. A width changed in one has to change in the other and in carried().
    return QString(kNormal) + QStringLiteral("  Sr ") + left(35, QStringLiteral("PARTICULARS")) + u' ' +
           right(6, QStringLiteral("QTY")) + u' ' + left(5, unit) + u' ' + right(10, QStringLiteral("RATE")) +
           u' ' + right(12, QStringLiteral("AMOUNT"));
}

QString item(const Sheet& s, const DocLine& l)
{
    return u' ' + figureRight(3, QString::number(s.serial)) + u' ' + left(35, l.productName) + u' ' +
           numRight(6, l.qty()) + u' ' + left(5, l.unit) + u' ' + numRight(10, l.rate()) + u' ' +
           numRight(12, l.amount());
}

QString carried(const Sheet& s, const QString& label)
{
    // 40 + 7 ends the quantity at column 47, under item()'s own; the 18 blanks pass over the unit
    // and the rate (1 + 5 + 1 + 10 + 1).
    return right(40, label) + numRight(7, s.runQty) + blanks(18) + numRight(12, s.runAmt);
}

QString pageNo(int width, const Sheet& s)
{
    return right(width, QStringLiteral("Page No ") + QString::number(s.page));
}

QString discount(const Doc& d)
{
    const double disc = d.discountTotal();
    return disc > 0 ? QStringLiteral("Discount: ") + num(disc) + u' ' : QString();
}

QString totalLine(const Sheet& s)
{
    // The amount is the document's net, not the running amount that carried() prints.
    return figureRight(40, discount(s.doc) + QStringLiteral(" Total: ")) + numRight(7, s.runQty) +
           blanks(18) + numRight(12, s.doc.net);
}

QStringList docParty(const Sheet& s, const QString& number, const QString& customer)
{
    return {number + figureLeft(20, s.doc.docNumberText()) + blanks(20) + QStringLiteral("Date: ") +
                s.doc.date("DocDate"),
            customer + s.customer};
}

QStringList docHeading(const Sheet& s)
{
    // A double-width character takes two columns, so 39 less the title's length centres it on
    // column 39: "QUOTATION" has 9 characters, gets 30 blanks and fills the next 18 columns. The
    // fixed 23 blanks in challanHeading come from the same sum, 39 - 16.
    return QStringList{blanks(39 - int(s.title.size())) + kDoubleWidth + s.title + kNormal, companyNameLine(),
                       cityLine()} +
           docParty(s, QStringLiteral("  No.            : "), QStringLiteral("  Customer/Party : ")) +
           QStringList{rule(), titles(QStringLiteral("Unit")), kNormal + rule()};
}

QStringList challanHeading(const Sheet& s, const QString& number)
{
    return docParty(s, number, QStringLiteral("  Customer/Party : ")) +
           QStringList{blanks(23) + kDoubleWidth + QStringLiteral("DELIVERY CHALLAN") + kNormal, rule(),
                       titles(QStringLiteral("UNIT")), kNormal + rule()};
}

QStringList docBreakEnd(const Sheet& s, int emptyLines)
{
    // Four lines besides the empty ones: 7 in all with emptyLines 3, 8 with 4.
    QStringList l{kNormal + rule(), carried(s, QStringLiteral(" C/F ")), rule()};
    for (int i = 0; i < emptyLines; ++i)
        l << QString();
    l << kCondensed + blanks(45) + pageNo(57, s) + kNormal;
    return l;
}

QStringList docBreakStart(const Sheet& s)
{
    return QStringList{kNormal + centre(78, s.title), companyNameLine(), cityLine()} +
           docParty(s, QStringLiteral("  Doc No.  : "), QStringLiteral("  Customer : ")) +
           QStringList{rule(), titles(QStringLiteral("UNIT")), kNormal + rule(),
                       carried(s, QStringLiteral(" B/F "))};
}

QStringList challanBreakStart(const Sheet& s)
{
    return challanHeading(s, QStringLiteral("  Doc No.        : ")) << carried(s, QStringLiteral(" B/F "));
}

QStringList words(const Sheet& s, const QString& lead)
{
    QStringList l;
    for (const QString& w : wordsLines(s.doc.net))
        l << lead + w;
    return l;
}

QStringList docFooter(const Sheet& s, int pageLead)
{
    const Doc& d = s.doc;
    const QString lead = QStringLiteral("  ") + kCondensed;
    QStringList l{kNormal + rule(), totalLine(s), rule()};
    l << words(s, lead);
    // Kind 171 shares this footer but goes without the destination line.
    if (s.kind == kChallan)
        l << lead + left(48, QStringLiteral("Destination : ") + d.text("Destination")) +
                 QStringLiteral("  ") +
                 left(48, QStringLiteral("Dispatch Through : ") + d.text("DispThrough"));
    // The rule goes back to normal print after the condensed words. The last line is written for a
    // single page too, with the number left out, so the closing keeps its length.
    l << kNormal + rule()
      << kCondensed + blanks(pageLead) + (s.page > 1 ? pageNo(57, s) : QString()) + kNormal;
    return l;
}

std::optional<Section> docSection(int docKind, bool challan2Breaks, int pageLead)
{
    Section s;
    s.item = item;
    s.nameWidth = 35;
    switch (docKind) {
    case kQuotation:
    case kGrn:
        s.allowance = 15;
        s.title = docKind == kGrn ? QStringLiteral("GRN") : QStringLiteral("QUOTATION");
        s.heading = docHeading;
        s.breakEnd = [](const Sheet& sh) { return docBreakEnd(sh, 3); };
        s.breakStart = docBreakStart;
        // pageLead is captured by value because the Section is returned and its callbacks run
        // after this call has ended.
        s.footer = [pageLead](const Sheet& sh) { return docFooter(sh, pageLead); };
        return s;
    case kChallan:
    case kChallan2:
        s.allowance = 14;
        s.title = QStringLiteral("DELIVERY CHALLAN");
        s.heading = [](const Sheet& sh) {
            return challanHeading(sh, kNormal + QStringLiteral("  Bill No.       : "));
        };
        // The two break callbacks are set together or both left unset.
        if (docKind == kChallan || challan2Breaks) {
            s.breakEnd = [](const Sheet& sh) { return docBreakEnd(sh, 4); };
            s.breakStart = challanBreakStart;
        }
        s.footer = [pageLead](const Sheet& sh) { return docFooter(sh, pageLead); };
        return s;
    default:
        return std::nullopt;
    }
}

} // namespace Bill8X6
