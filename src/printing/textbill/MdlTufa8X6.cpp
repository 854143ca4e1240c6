/*
 * Supplies the heading and closing of an 8x6 tax invoice and leaves the rest of the page to the
 * shared TaxInvoice8X6::section. PrintBill hands layout() to the print engine, and the layout
 * leads to tufaSection, which picks the page parts by document kind. The closing mixes the Sheet's
 * running amount with saved figures of the Doc, so it fits only after the last item line has been
 * added to the run.
 */
#include "MdlTufa8X6.h"

#include "Bill8X6Blocks.h"
#include "Globals.h"
#include "TaxInvoice8X6.h"
#include "TextBillText.h"

namespace MdlTufa8X6 {

namespace {

using namespace TextBill;

const QString& tufaDeclaration()
{
    static const QString text =
        QStringLiteral("I/ We here by Certify that my/our Registration Certificate under the Maharashtra "
                       "Value Added Tax Act. 2005 is in force on the date of Issue of this bill. ");
    return text;
}

QStringList tufaHeading(const Sheet& s)
{
    // 32 characters of tax numbers and 21 blanks fill 53 columns, which puts the destination at
    // the same column as in a heading without an address.
    return TaxInvoice8X6::invoiceHeading(
        s, {QStringLiteral("TAX INVOICE"), false, 32, 21, Bill8X6::titles(QStringLiteral("UNIT"))});
}

QStringList tufaClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    // The closing cuts this text by position, 77 characters and then 75, so any change of wording
    // moves the break between the two lines.
    const QString& v = tufaDeclaration();
    const QString lead = kNormal + blanks(2) + kCondensed;
    return {kNormal + rule(),
            lead + left(77, v.left(77)) + blanks(2) + kNormal + QStringLiteral(" Total      : ") +
                numRight(15, totalLessReturn(d, s.runAmt)),
            lead + left(76, v.mid(77, 75)) + blanks(3) + kNormal + u' ' +
                left(11, TaxInvoice8X6::taxCaption(d)) + QStringLiteral(": ") +
                numRight(15, salesTax(d).value),
            lead + left(37, g().strCompCSTNo) + blanks(3) + left(37, g().strCompSSTNo) + blanks(2) + kNormal +
                u' ' + left(11, TaxInvoice8X6::addOtherCaption()) + QStringLiteral(": ") +
                numRight(15, d.number("AddOthVal")),
            kNormal + blanks(49) + QStringLiteral("Grand Total: ") + numRight(15, d.net),
            kNormal + rule(),
            kNormal + QStringLiteral("  Rs. In Words : ") + kCondensed + wordsLines(d.net).constFirst(),
            kNormal + right(75, QStringLiteral("For ") + g().strCompName),
            QString(),
            kNormal + blanks(27) + left(25, TaxInvoice8X6::reportHeadLine(1)),
            kNormal + QStringLiteral("  Customer's Sign") + blanks(10) + QStringLiteral("E. & O.E") +
                blanks(25) + QStringLiteral("Authorised Signatory"),
            kNormal + rule(),
            kCondensed + (s.page > 1 ? Bill8X6::pageNo(57, s) : QString()) + kNormal};
}

std::optional<Section> tufaSection(int docKind, int)
{
    TaxInvoice8X6::Family f;
    // The invoice heading has 12 lines and tufaClosing 13, together 25; a line added to either
    // must be counted here.
    f.invoiceAllowance = 25;
    f.heading = tufaHeading;
    f.closing = tufaClosing;
    f.breakEmptyLines = 9;
    f.extra = TaxInvoice8X6::exemptLine;
    return TaxInvoice8X6::section(f, docKind);
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l = [] {
        TextBill::Layout t{QStringLiteral("Tufa8X6.txt"), tufaSection};
        t.otherKindsPrintEmpty = true;
        return t;
    }();
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlTufa8X6
