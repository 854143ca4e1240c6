/*
 * Composes an 80-column bill in two designs, chosen by a variant number that PrintBill passes
 * along to bill8x6Section. That function sets up invoices and returns from the blocks here and
 * leaves other kinds to Bill8X6::docSection. The variants differ in heading, continuation heading
 * and invoice footer, while the end of a full page is common to both. The blocks read the document
 * and running totals from the Sheet and the company data from g(), which must be filled
 * beforehand, and they change neither.
 */
#include "MdlPrint8X6.h"

#include "Bill8X6Blocks.h"
#include "Globals.h"
#include "Rounding.h"
#include "TextBillText.h"

#include <cmath>

namespace MdlPrint8X6 {

namespace {

using namespace TextBill;

using Bill8X6::kInvoice;
using Bill8X6::kReturn;

// A date printed after its number only when there is a number.
QString bill8x6DateIf(const Doc& d, const char* number, const char* date)
{
    // The test is on the number field, so a date stored without a number is not printed.
    return d.text(number).isEmpty() ? QString() : d.date(date);
}

// Invoice heading lines 4 and 5 of variant 14: bill, challan and order numbers.
QStringList bill8x6Numbers14(const Sheet& s)
{
    // Both lines print their left half in normal pitch and their right half condensed to fit the
    // second number and date. The first line ends condensed, which is why the second has to open
    // with kNormal.
    const Doc& d = s.doc;
    return {QStringLiteral(" Bill No.: ") + figureLeft(15, d.docNumberText()) + QStringLiteral(" Date: ") +
                d.date("DocDate") + QStringLiteral("   ") + kCondensed + QStringLiteral("DC No   : ") +
                left(15, d.text("DcNo")) + QStringLiteral(" Date: ") + bill8x6DateIf(d, "DcNo", "DcDate"),
            QString(kNormal) + QStringLiteral(" Customer: ") + left(35, s.customer) + kCondensed +
                QStringLiteral("Order No: ") + left(15, d.text("PONo")) + QStringLiteral(" Date: ") +
                bill8x6DateIf(d, "PONo", "PODate") + kNormal};
}

QString bill8x6Address32()
{
    const QString address = g().strCompAdd1 + g().strCompAdd2;
    // Centres the joined address on 80 columns: 45 characters give 17.5, rounded to 18 blanks. At
    // 80 characters or more the result is zero or negative, and the address starts at the left
    // edge.
    const int b = int(Rounding::halfEven((80 - address.size()) / 2.0, 0));
    return QString(kNormal) + blanks(b < 1 ? 0 : b) + address;
}

QStringList bill8x6Heading14(const Sheet& s)
{
    return QStringList{centre(78, s.title), companyNameLine(), cityLine()} + bill8x6Numbers14(s) +
           QStringList{rule(), Bill8X6::titles(QStringLiteral("UNIT")), kNormal + rule()};
}

QStringList bill8x6Heading32(const Sheet& s)
{
    // One line longer than the heading of variant 14, because of the address. The bill number line
    // is left in double width and condensed, and the kNormal that opens the customer line ends
    // both.
    return {centre(78, s.title),
            companyNameLine(),
            bill8x6Address32(),
            cityLine(),
            QString(kDoubleWidth) + kCondensed + QStringLiteral(" Bill No.: ") +
                figureLeft(15, s.doc.docNumberText()) + blanks(25) + QStringLiteral(" Date: ") +
                s.doc.date("DocDate"),
            kNormal + QStringLiteral(" Customer: ") + left(35, s.customer),
            rule(),
            Bill8X6::titles(QStringLiteral("UNIT")),
            kNormal + rule()};
}

// The end of a full invoice or return page, variants 14 and 32 alike.
QStringList bill8x6BreakEnd(const Sheet& s)
{
    QStringList l{kNormal + rule(), Bill8X6::carried(s, QStringLiteral(" C/F ")), rule(),
                  Bill8X6::pageNo(78, s)};
    for (int i = 0; i < 7; ++i)
        l << QString();
    return l;
}

QStringList bill8x6BreakStart14(const Sheet& s)
{
    QStringList l{kNormal + centre(78, s.title), companyNameLine(), cityLine()};
    // Returns share this function with invoices. They carry no challan or order numbers here, so
    // they get the plain number and party lines from docParty.
    if (s.kind == kInvoice)
        l << bill8x6Numbers14(s);
    else
        l << Bill8X6::docParty(s, QStringLiteral("  Doc No.  : "), QStringLiteral("  Customer : "));
    return l + QStringList{rule(), Bill8X6::titles(QStringLiteral("Unit")), kNormal + rule(),
                           Bill8X6::carried(s, QStringLiteral(" B/F "))};
}

QStringList bill8x6BreakStart32(const Sheet& s)
{
    QStringList l{centre(78, s.title), companyNameLine(), bill8x6Address32(), cityLine()};
    // A return under variant 32 comes through here for its continuation pages, although its first
    // page uses Bill8X6::docHeading, which is the same for both variants.
    if (s.kind == kInvoice)
        l << QString(kDoubleWidth) + kCondensed + QStringLiteral(" Bill No.: ") +
                 figureLeft(15, s.doc.docNumberText()) + blanks(25) + QStringLiteral(" Date: ") +
                 s.doc.date("DocDate")
          << kNormal + QStringLiteral(" Customer: ") + left(35, s.customer);
    else
        l << Bill8X6::docParty(s, QStringLiteral("  Bill No. : "), QStringLiteral("  Customer : "));
    return l + QStringList{rule(), Bill8X6::titles(QStringLiteral("UNIT")), kNormal + rule(),
                           Bill8X6::carried(s, QStringLiteral(" B/F "))};
}

QString bill8x6Payment(const Doc& d)
{
    return QStringLiteral("  Payment Terms: ") + d.text("DueDays") + QStringLiteral(" Days");
}

QString bill8x6Freight(const Doc& d)
{
    // Without a charge, or with another freight type, the result is an empty string. Both footers
    // still add it as a line, so their length does not depend on freight.
    if (d.number("FreightVal") > 0 && d.number("FreightType") == 1)
        return QString(kNormal) + QStringLiteral("  ") + kCondensed + QStringLiteral("Freight : ") +
               numRight(10, d.number("FreightVal"));
    return {};
}

QString bill8x6ForCompany()
{
    return QString(kNormal) + u' ' + right(40, QStringLiteral("For ") + g().strCompName);
}

QStringList bill8x6Footer14(const Sheet& s)
{
    const Doc& d = s.doc;
    // Returns of both variants end with this footer too. Dispatch, payment terms and freight then
    // become empty lines, and the registration lines stay at the same height as on an invoice.
    const bool invoice = s.kind == kInvoice;
    const QString wordsLead = QString(kNormal) + QStringLiteral("  ") + kCondensed;
    QStringList l{kNormal + rule(), Bill8X6::totalLine(s), rule(),
                  QStringLiteral("  Amount In Words : ") + (s.page > 1 ? Bill8X6::pageNo(57, s) : QString())};
    l << Bill8X6::words(s, wordsLead);
    l << (invoice ? QStringLiteral("  ") + kCondensed +
                        left(40, QStringLiteral("Destination : ") + d.text("Destination")) +
                        QStringLiteral("  ") +
                        left(40, QStringLiteral("Dispatch Through : ") + d.text("DispThrough")) +
                        bill8x6Payment(d)
                  : QString());
    l << (invoice ? bill8x6Freight(d) : QString());
    l << wordsLead + left(40, g().strCompSSTNo)
      << wordsLead + left(40, g().strCompCSTNo) + bill8x6ForCompany() << kNormal + rule();
    return l;
}

// The discount field of the closing, which prints no Total: the bill's discounts, or the return it
// netted where it has none; a netted return beside a discount of its own is added to it, the field
// then saying so, for the printed figures to give the net.
QString bill8x6Discount32(const Doc& d)
{
    const double own = d.discountTotal();
    // With no netted return the field is the ordinary discount text. Otherwise the label depends
    // on whether the bill also has a discount of its own.
    if (d.nettedReturn == 0)
        return Bill8X6::discount(d);
    return (own == 0 ? QString(kLessReturn) : QStringLiteral("Disc+Return")) + QStringLiteral(": ") +
           num(discountWithReturn(d, own)) + u' ';
}

QStringList bill8x6Footer32(const Sheet& s)
{
    const Doc& d = s.doc;
    // One day's simple interest at 24% a year on the net amount, counting 365 days: a net of 36500
    // gives 8760 a year and 24 a day. It is printed as a notice and not added to the net.
    const double interest = d.net * 0.24 / 365;
    // The four fields of the first figures line, 21, 16, 21 and 20, add up to 78 columns, so
    // widening one means narrowing another. The next line goes to double width for the net amount,
    // and the kNormal before the rule ends that.
    QStringList l{kNormal + rule(),
                  figureLeft(21, bill8x6Discount32(d)) +
                      figureLeft(16, fixedTaxCaption(d, QStringLiteral("Tax : ")) + num(salesTax(d).value)) +
                      figureRight(21, QStringLiteral("Add Other: ") + num(d.number("AddOthVal"))) +
                      figureRight(20, QStringLiteral("Less Other: ") + num(d.number("LessOthVal"))),
                  QString(kDoubleWidth) + kCondensed +
                      figureRight(33, QStringLiteral("Total Qty: ") + num(s.runQty)) +
                      QStringLiteral(" Net Amount: ") + blanks(6) + numRight(12, d.net),
                  kNormal + rule(),
                  QStringLiteral("Interest @ 24% p.a. per day interest Rs. ") + num(interest) +
                      (s.page > 1 ? Bill8X6::pageNo(32, s) : QString())};
    l << Bill8X6::words(s, QString(kNormal) + QStringLiteral("  ") + kCondensed);
    l << QStringLiteral("  ") + kCondensed +
             left(40, QStringLiteral("Dispatch Through : ") + d.text("DispThrough")) + bill8x6Payment(d)
      << bill8x6Freight(d) << QString(kNormal) + kCondensed + left(40, g().strCompSSTNo)
      << QString(kNormal) + kCondensed + left(40, g().strCompCSTNo) + bill8x6ForCompany() << kNormal + rule();
    return l;
}

std::optional<Section> bill8x6Section(int docKind, int variant)
{
    Section s;
    s.item = Bill8X6::item;
    s.nameWidth = 35;
    // Any variant other than 32 prints as variant 14.
    const bool v32 = variant == 32;
    switch (docKind) {
    case kInvoice:
        // 21 matches variant 32 with two lines of words: 9 heading lines and 12 in the footer.
        // Variant 14 needs 19 by the same count. Longer blocks need a larger allowance.
        s.allowance = 21;
        s.customer = Customer::Counter;
        s.heading = v32 ? bill8x6Heading32 : bill8x6Heading14;
        s.breakEnd = bill8x6BreakEnd;
        s.breakStart = v32 ? bill8x6BreakStart32 : bill8x6BreakStart14;
        s.footer = v32 ? bill8x6Footer32 : bill8x6Footer14;
        return s;
    case kReturn:
        s.allowance = 21;
        s.title = QStringLiteral("SALES RETURN");
        s.heading = Bill8X6::docHeading;
        s.breakEnd = bill8x6BreakEnd;
        // For a return the variant changes this block alone.
        s.breakStart = v32 ? bill8x6BreakStart32 : bill8x6BreakStart14;
        s.footer = bill8x6Footer14;
        return s;
    default:
        // The variant is not passed on, so these kinds print the same under both.
        return Bill8X6::docSection(docKind, false, 45);
    }
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("Bill8X6.txt"), bill8x6Section};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId, int variant)
{
    // The variant travels with the call and not in the layout, so one Layout object serves both
    // designs.
    return TextBill::printLayout(layout(), docKind, spId, variant);
}

} // namespace MdlPrint8X6
