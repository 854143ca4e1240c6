/*
 * Builds a retail memo as lists of text lines and hands them to the TextBill engine through one
 * static Layout. retlQzSection fills a Section with callbacks; each takes a Sheet, reads the
 * document, page number and running totals from it, and keeps no state of its own. The item area
 * is 100 condensed columns wide, and item lines and blank lines are both padded to that width so
 * that the stub starts in the same column.
 */
#include "MdlRetlQz.h"

#include "Globals.h"
#include "LibFun01.h"
#include "TaxInvoice8X6.h"
#include "TextBillText.h"

namespace MdlRetlQz {

namespace {

using namespace TextBill;

// The counter customer's code; "" when the customer cannot be read (the memo prints all the same).
QString retlQzCustomerCode(const Doc& d)
{
    return LibFun01::GetFieldValue(g().cnMaster,
                                   QStringLiteral("SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?"),
                                   {d.header.value(QStringLiteral("CNTId"))})
        .toText();
}

// Returns nine lines, the name cut into three slices of 17: a 40-character name fills 17, 17 and
// 6, and characters past the 51st are not printed.
QStringList retlQzHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    const QString& name = d.counterName;
    return {blanks(10) + left(17, name.left(17)),
            blanks(10) + left(17, name.mid(17, 17)),
            blanks(10) + left(17, name.mid(34, 17)),
            blanks(10) + TaxInvoice8X6::dashDate(d, "DocDate"),
            blanks(10) + retlQzCustomerCode(d),
            blanks(10) + d.docNumberText(),
            QString(),
            QString(),
            QString()};
}

// The stub beside the item area: the memo number on its second line, the date on its third and
// the memo's quantity on its ninth.
QString retlQzStub(const Sheet& s)
{
    const QString lead = QString(kDoubleWidth) + kCondensed + blanks(8);
    // linesOnPage counts from zero, so value 1 is the second line of the item area.
    switch (s.linesOnPage) {
    case 1:
        return lead + s.doc.docNumberText();
    case 2:
        return lead + TaxInvoice8X6::dashDate(s.doc, "DocDate");
    case 8:
        return lead + num(s.doc.quantityTotal());
    default:
        return {};
    }
}

QString retlQzItem(const Sheet& s, const DocLine& l)
{
    // The widths 5 + 10 + 2 + 50 + 1 + 13 + 1 + 18 make the 100 columns after which the stub
    // begins; a change here has to be matched in retlQzCarried, the fill line and
    // continuationLead.
    return kCondensed + blanks(5) + numRight(10, l.qty()) + blanks(2) + left(50, l.productName) + u' ' +
           numRight(13, l.rate()) + u' ' + numRight(18, l.amount()) + retlQzStub(s);
}

// " C/F " or " B/F " with the quantity behind it (cut to 10) and the amount under its column.
QString retlQzCarried(const Sheet& s, const QString& label)
{
    return kCondensed + blanks(5) + right(10, label + num(s.runQty)) + blanks(2) + blanks(50) + u' ' +
           right(13, label) + u' ' + numRight(18, s.runAmt);
}

QStringList retlQzBreakEnd(const Sheet& s)
{
    // Eight lines, as many as retlQzClosing returns. The net on the second line is the whole
    // memo's, not the running amount of the page.
    return {retlQzCarried(s, QStringLiteral("C/F ")),
            kCondensed + blanks(100) + kDoubleWidth + kCondensed + blanks(8) + num(s.doc.net),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            kCondensed + right(98, QStringLiteral("Page No ") + QString::number(s.page))};
}

QStringList retlQzClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    const QString words = amountWords(d.net);
    const QString stub = QString(kDoubleWidth) + kCondensed + blanks(8) + num(d.net);
    const TotalLines t = totalLines(d, s.runAmt, d.number("DiscVal"));
    // A zero or negative value gives an empty figure without its caption, but the line still
    // prints and keeps those below it in place.
    const auto figure = [](const QString& caption, double value) -> QString {
        return value > 0 ? right(15, caption) + numRight(18, value) : QString();
    };
    // The words run from the first line (65 characters, then '_' when more follow) into the
    // second, which has room for 62 beside a discount and 77 without. Either way the second line
    // comes to 100 columns, 5 + 62 + 15 + 18 or 5 + 77 + 18, so the stub stays put. Words of 150
    // characters lose their last 23 or 8.
    return {
        kCondensed + blanks(11) + left(65, words.left(65)) + (words.size() > 65 ? u'_' : u' ') + blanks(5) +
            numRight(18, t.total),
        t.discount > 0 ? QString(kCondensed + blanks(5) + left(62, words.mid(65, 62)) +
                                 right(15, (t.lessReturn ? QString(kLessReturn) : QStringLiteral("Disc")) +
                                               QStringLiteral(" : ")) +
                                 numRight(18, t.discount) + stub)
                       : QString(kCondensed + blanks(5) + left(77, words.mid(65, 77)) + blanks(18) + stub),
        kCondensed + blanks(67) + figure(fixedTaxCaption(d, QStringLiteral("STax : ")), salesTax(d).value),
        blanks(67) + figure(QStringLiteral("Add Other : "), d.number("AddOthVal")),
        blanks(67) + figure(QStringLiteral("Less Other : "), d.number("LessOthVal")),
        QString(),
        blanks(82) + numRight(18, d.net),
        kCondensed +
            right(98, s.page > 1 ? QStringLiteral("Page No ") + QString::number(s.page) : QString())};
}

std::optional<Section> retlQzSection(int, int)
{
    Section s;
    // The nine heading lines and the eight closing lines add up to this figure, so it changes with
    // either list.
    s.allowance = 17;
    s.title = QStringLiteral(" ");
    s.customer = Customer::Counter;
    s.heading = retlQzHeading;
    s.item = retlQzItem;
    s.firstNameWidth = 50;
    s.nameWidth = 50;
    // 5 + 10 + 2 columns, where the product name starts in retlQzItem.
    s.continuationLead = kCondensed + blanks(17);
    s.breakForPendingName = true;
    s.breakEnd = retlQzBreakEnd;
    s.breakStart = [](const Sheet& sh) {
        return retlQzHeading(sh) << retlQzCarried(sh, QStringLiteral("B/F "));
    };
    // A memo of three items gets its quantity on the stub's ninth line only through these blank
    // lines.
    s.fillLine = [](const Sheet& sh) -> QString { return kCondensed + blanks(100) + retlQzStub(sh); };
    s.footer = retlQzClosing;
    s.marginLine = QString(kNormal);
    return s;
}

} // namespace

const TextBill::Layout& layout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TextBill::Layout l{QStringLiteral("RetlQz8X6.txt"), retlQzSection};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlRetlQz
