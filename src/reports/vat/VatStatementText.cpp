/*
 * Writes the statement as printer text, line by line, into one page object and returns its bytes.
 * write puts out the heading from the open company's particulars, then a block for each document
 * class and the payable block, sharing its section captions with the screen list. The alignment
 * helpers give cells of equal width, while the page class adds the pitch code and left margin to
 * captions, rows and rules. The open company must be set before write is called, since g() and the
 * address lines are read there.
 */
#include "VatStatementText.h"

#include "Globals.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "Rounding.h"
#include "TextPage.h"
#include "VatStatement.h"
#include "mdlTextPrint.h"

namespace VatStatementText {

namespace {

using VatComputation::DocClass;
using VatComputation::RateClass;

// Three of these cells make the 75 hyphens of a rule; a change of the width has to reach rule and
// the wide payable caption too.
constexpr int kVatTextCell = 25;
const QString kVatTextMargin = QStringLiteral("     ");

QString vatTextLeft(const QString& text, int width = kVatTextCell)
{
    return mdlTextPrint::AlignText(width, text, 0);
}

QString vatTextRight(const QString& text)
{
    return mdlTextPrint::AlignText(kVatTextCell, text, 1);
}

QString vatTextAmount(double value)
{
    return vatTextRight(LibFun01::FormatNumber(value, 0));
}

// The statement is one page of the page model that never breaks: its 63 lines fit any form.
class VatTextLines : public TextPage::Pages
{
public:
    // The pitch code and the margin stand in front of the aligned text, so neither counts towards
    // its width.
    void caption(const QString& text, int width = kVatTextCell)
    {
        line(TextPage::kDoubleWidth + kVatTextMargin + vatTextLeft(text, width));
    }
    void normal(const QString& text) { line(TextPage::kNormal + kVatTextMargin + text); }
    void rule() { normal(LibFun01::RepeatText(QStringLiteral("-"), 75)); }
};

} // namespace

int nameIndent(int length)
{
    // The 2.0 keeps the division in floating point, so that halves reach the rounding: 22
    // characters give 66 / 4 = 16.5 and so 16. From 54 characters on, the result is 0 or negative
    // and the name starts without blanks.
    const int n = static_cast<int>(Rounding::halfEven((110 - 2.0 * length) / 4, 0));
    return n > 0 ? n : 0;
}

QByteArray write(const VatComputation::Totals& totals, const QDate& from, const QDate& to)
{
    const Globals& c = g();
    VatTextLines out;
    out.line(QString());
    out.line(QString());
    // The blanks go out before the double-width code, so they are not doubled with the name;
    // nameIndent counts on that.
    out.line(LibFun01::Blanks(nameIndent(static_cast<int>(c.strCompName.size()))) + TextPage::kDoubleWidth +
             c.strCompName);
    // The other heading lines number six, so the address has to come as two lines for the total of
    // kLineCount to hold.
    for (const QString& address : LedgerText::companyAddress(80))
        out.line(address);
    out.line(QString());
    out.line(TextPage::kDoubleWidth + QStringLiteral("     VAT Computation Report."));
    out.line(QStringLiteral("     From:") + from.toString(QStringLiteral("dd-MM-yyyy")) +
             QStringLiteral("  To:") + to.toString(QStringLiteral("dd-MM-yyyy")));

    static const QString rateLabels[] = {QStringLiteral("0 %"), QStringLiteral("4 %"),
                                         QStringLiteral("12.5 %"), QStringLiteral("Other")};
    for (const DocClass k :
         {DocClass::Purchase, DocClass::PurchaseReturn, DocClass::Sale, DocClass::SaleReturn}) {
        const VatComputation::ClassTotals& t = totals.of(k);
        out.caption(VatStatement::sectionCaption(k));
        out.normal(vatTextLeft(QStringLiteral("VAT %")) + vatTextRight(QStringLiteral("Basic Amount")) +
                   vatTextRight(QStringLiteral("VAT Amount")));
        out.rule();
        for (int r = 0; r < VatComputation::kRateClassCount; ++r)
            out.normal(vatTextLeft(rateLabels[r]) + vatTextAmount(t.basic.at(r)) +
                       vatTextAmount(t.vat.at(r)));
        out.line(QString());
        out.normal(vatTextLeft(QStringLiteral("CST %")) + vatTextRight(QStringLiteral("Basic Amount")) +
                   vatTextRight(QStringLiteral("CST Amount")));
        out.rule();
        // Only the CST total is printed, with a label of blanks; the rate 0 part has no row of its
        // own here but is contained in the sum.
        out.normal(vatTextLeft(QStringLiteral("   ")) + vatTextAmount(t.cstBasicAll) +
                   vatTextAmount(t.cstAll));
        // Each section is 11 lines, so these two extra lines bring the four sections to 46; with 8
        // for the heading and 9 for the payable block that makes 63.
        if (k == DocClass::PurchaseReturn || k == DocClass::SaleReturn)
            out.line(QString());
    }
    // This caption has 30 characters, more than a 25-column cell, hence the full rule width.
    out.caption(QStringLiteral("VAT Payable (Sales - Purchase)"), 75);
    out.normal(vatTextLeft(QStringLiteral("VAT %")) + vatTextRight(QStringLiteral("Amount")));
    out.rule();
    for (int r = 0; r < VatComputation::kRateClassCount; ++r)
        out.normal(vatTextLeft(rateLabels[r]) + vatTextAmount(totals.payable(static_cast<RateClass>(r))));
    out.line(QString());
    out.rule();
    return out.bytes();
}

} // namespace VatStatementText
