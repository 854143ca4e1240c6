/*
 * Fills in a pre-printed form, so position is everything: the blocks place values with counted
 * blanks and empty lines and print no titles or rules. section() ties the blocks together for the
 * engine, and it and the blocks are public so that another bill can reuse them with its own
 * allowance or unit text.
 */
#include "MdlPrintPimra.h"

#include "TaxInvoice8X6.h"
#include "TextBillText.h"
#include "mdlTextPrint.h"

namespace MdlPrintPimra {

using namespace TextBill;

QStringList heading(const Sheet& s)
{
    const Doc& d = s.doc;
    // Nine lines, and the empty ones count: removing one moves everything below it off its place
    // on the form.
    return {kNormal + blanks(43) + d.docNumberText(),
            kNormal + blanks(39) + TaxInvoice8X6::dashDate(d, "DocDate"),
            QString(),
            QString(),
            kNormal + blanks(22) + d.counterName,
            QString(),
            QString(),
            QString(),
            QString()};
}

QString item(const Sheet& s, const DocLine& l, const QString& unit)
{
    // The line is 85 condensed columns wide. carried() (55+15+15) and amountLines() (10+45+15+15)
    // end at the same column, which keeps the amounts aligned.
    return kCondensed + blanks(3) + left(3, QString::number(s.serial)) + u' ' +
           left(32, l.productName.left(30)) + u' ' + right(15, num(l.qty()) + u' ' + unit) + u' ' +
           numRight(14, l.rate()) + u' ' + numRight(14, l.amount());
}

QString carried(const Sheet& s, const QString& label)
{
    return kCondensed + blanks(55) + left(15, label) + numRight(15, s.runAmt);
}

QStringList amountLines(double net)
{
    const QString words = mdlTextPrint::AmountInWords(net, 0);
    // The words are cut by character count, so a word may be split between the two lines, and text
    // beyond 90 characters is not printed.
    return {kCondensed + blanks(10) + left(45, words.left(45)) + blanks(15) + numRight(15, net),
            kCondensed + blanks(10) + left(45, words.mid(45, 45))};
}

Section section(int allowance)
{
    Section s;
    s.allowance = allowance;
    s.title = QStringLiteral(" ");
    s.customer = Customer::Counter;
    s.heading = heading;
    s.item = [](const Sheet& sh, const DocLine& l) { return item(sh, l, l.unit); };
    // The first piece of a name matches the cut at 30 in item(); the lead of 7 blanks puts the
    // rest under it, past the serial field.
    s.firstNameWidth = 30;
    s.nameWidth = 32;
    s.continuationLead = kCondensed + blanks(7);
    s.breakForPendingName = true;
    s.breakEnd = [](const Sheet& sh) { return QStringList{carried(sh, QStringLiteral("C/F")), QString()}; };
    s.breakStart = [](const Sheet& sh) { return heading(sh) << carried(sh, QStringLiteral("B/F")); };
    s.footer = [](const Sheet& sh) { return amountLines(sh.doc.net); };
    // The lines before this leave the printer condensed, and this resets it.
    s.lastBottomLine = QString(kNormal);
    return s;
}

namespace {

std::optional<Section> pimraSection(int, int)
{
    // 11 is the nine heading lines plus the two amount lines.
    return section(11);
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("PimraBill.txt"), pimraSection};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlPrintPimra
