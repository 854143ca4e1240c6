#include "MdlPrint8X6.h"

#include "Globals.h"
#include "Rounding.h"
#include "TextBillText.h"

#include <cmath>

namespace MdlPrint8X6 {

namespace {

using namespace TextBill;

// Document kinds this layout prints.
enum Bill8X6Kind { kInvoice = 7, kGrn = 9, kChallan = 10, kReturn = 11, kQuotation = 77, kChallan2 = 171 };

QString bill8x6Titles(const QString& unit)
{
    return QString(kNormal) + QStringLiteral("  Sr ") + left(35, QStringLiteral("PARTICULARS")) + u' ' +
           right(6, QStringLiteral("QTY")) + u' ' + left(5, unit) + u' ' + right(10, QStringLiteral("RATE")) +
           u' ' + right(12, QStringLiteral("AMOUNT"));
}

QString bill8x6Item(const Sheet& s, const DocLine& l)
{
    return u' ' + figureRight(3, QString::number(s.serial)) + u' ' + left(35, l.productName) + u' ' +
           numRight(6, l.qty()) + u' ' + left(5, l.unit) + u' ' + numRight(10, l.rate()) + u' ' +
           numRight(12, l.amount());
}

// The carried-forward and brought-forward lines, under the quantity and amount columns.
QString bill8x6Carried(const Sheet& s, const QString& label)
{
    return right(40, label) + numRight(7, s.runQty) + blanks(18) + numRight(12, s.runAmt);
}

QString bill8x6PageNo(int width, const Sheet& s)
{
    return right(width, QStringLiteral("Page No ") + QString::number(s.page));
}

QString bill8x6Discount(const Doc& d)
{
    const double disc = d.discountTotal();
    return disc > 0 ? QStringLiteral("Discount: ") + num(disc) + u' ' : QString();
}

// The document's net amount; the total of every footer and the amount in words.
QString bill8x6TotalLine(const Sheet& s)
{
    return figureRight(40, bill8x6Discount(s.doc) + QStringLiteral(" Total: ")) + numRight(7, s.runQty) +
           blanks(18) + numRight(12, s.doc.net);
}

// A date printed after its number only when there is a number.
QString bill8x6DateIf(const Doc& d, const char* number, const char* date)
{
    return d.text(number).isEmpty() ? QString() : d.date(date);
}

// Invoice heading lines 4 and 5 of variant 14: bill, challan and order numbers.
QStringList bill8x6Numbers14(const Sheet& s)
{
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
    const int b = int(Rounding::halfEven((80 - address.size()) / 2.0, 0));
    return QString(kNormal) + blanks(b < 1 ? 0 : b) + address;
}

QStringList bill8x6Heading14(const Sheet& s)
{
    return QStringList{centre(78, s.title), companyNameLine(), cityLine()} + bill8x6Numbers14(s) +
           QStringList{rule(), bill8x6Titles(QStringLiteral("UNIT")), kNormal + rule()};
}

QStringList bill8x6Heading32(const Sheet& s)
{
    return {centre(78, s.title),
            companyNameLine(),
            bill8x6Address32(),
            cityLine(),
            QString(kDoubleWidth) + kCondensed + QStringLiteral(" Bill No.: ") +
                figureLeft(15, s.doc.docNumberText()) + blanks(25) + QStringLiteral(" Date: ") +
                s.doc.date("DocDate"),
            kNormal + QStringLiteral(" Customer: ") + left(35, s.customer),
            rule(),
            bill8x6Titles(QStringLiteral("UNIT")),
            kNormal + rule()};
}

// The document number and customer of a return, quotation or GRN under a label of that width.
QStringList bill8x6DocParty(const Sheet& s, const QString& number, const QString& customer)
{
    return {number + figureLeft(20, s.doc.docNumberText()) + blanks(20) + QStringLiteral("Date: ") +
                s.doc.date("DocDate"),
            customer + s.customer};
}

QStringList bill8x6DocHeading(const Sheet& s)
{
    return QStringList{blanks(39 - int(s.title.size())) + kDoubleWidth + s.title + kNormal, companyNameLine(),
                       cityLine()} +
           bill8x6DocParty(s, QStringLiteral("  No.            : "), QStringLiteral("  Customer/Party : ")) +
           QStringList{rule(), bill8x6Titles(QStringLiteral("Unit")), kNormal + rule()};
}

QStringList bill8x6ChallanHeading(const Sheet& s, const QString& number)
{
    return bill8x6DocParty(s, number, QStringLiteral("  Customer/Party : ")) +
           QStringList{blanks(23) + kDoubleWidth + QStringLiteral("DELIVERY CHALLAN") + kNormal, rule(),
                       bill8x6Titles(QStringLiteral("UNIT")), kNormal + rule()};
}

// The end of a full invoice or return page, variants 14 and 32 alike.
QStringList bill8x6BreakEnd(const Sheet& s)
{
    QStringList l{kNormal + rule(), bill8x6Carried(s, QStringLiteral(" C/F ")), rule(), bill8x6PageNo(78, s)};
    for (int i = 0; i < 7; ++i)
        l << QString();
    return l;
}

QStringList bill8x6BreakStart14(const Sheet& s)
{
    QStringList l{kNormal + centre(78, s.title), companyNameLine(), cityLine()};
    if (s.kind == kInvoice)
        l << bill8x6Numbers14(s);
    else
        l << bill8x6DocParty(s, QStringLiteral("  Doc No.  : "), QStringLiteral("  Customer : "));
    return l + QStringList{rule(), bill8x6Titles(QStringLiteral("Unit")), kNormal + rule(),
                           bill8x6Carried(s, QStringLiteral(" B/F "))};
}

QStringList bill8x6BreakStart32(const Sheet& s)
{
    QStringList l{centre(78, s.title), companyNameLine(), bill8x6Address32(), cityLine()};
    if (s.kind == kInvoice)
        l << QString(kDoubleWidth) + kCondensed + QStringLiteral(" Bill No.: ") +
                 figureLeft(15, s.doc.docNumberText()) + blanks(25) + QStringLiteral(" Date: ") +
                 s.doc.date("DocDate")
          << kNormal + QStringLiteral(" Customer: ") + left(35, s.customer);
    else
        l << bill8x6DocParty(s, QStringLiteral("  Bill No. : "), QStringLiteral("  Customer : "));
    return l + QStringList{rule(), bill8x6Titles(QStringLiteral("UNIT")), kNormal + rule(),
                           bill8x6Carried(s, QStringLiteral(" B/F "))};
}

QStringList bill8x6DocBreakEnd(const Sheet& s, int emptyLines)
{
    QStringList l{kNormal + rule(), bill8x6Carried(s, QStringLiteral(" C/F ")), rule()};
    for (int i = 0; i < emptyLines; ++i)
        l << QString();
    l << kCondensed + blanks(45) + bill8x6PageNo(57, s) + kNormal;
    return l;
}

QStringList bill8x6DocBreakStart(const Sheet& s)
{
    return QStringList{kNormal + centre(78, s.title), companyNameLine(), cityLine()} +
           bill8x6DocParty(s, QStringLiteral("  Doc No.  : "), QStringLiteral("  Customer : ")) +
           QStringList{rule(), bill8x6Titles(QStringLiteral("UNIT")), kNormal + rule(),
                       bill8x6Carried(s, QStringLiteral(" B/F "))};
}

QStringList bill8x6ChallanBreakStart(const Sheet& s)
{
    return bill8x6ChallanHeading(s, QStringLiteral("  Doc No.        : "))
           << bill8x6Carried(s, QStringLiteral(" B/F "));
}

QString bill8x6Payment(const Doc& d)
{
    return QStringLiteral("  Payment Terms: ") + d.text("DueDays") + QStringLiteral(" Days");
}

QString bill8x6Freight(const Doc& d)
{
    if (d.number("FreightVal") > 0 && d.number("FreightType") == 1)
        return QString(kNormal) + QStringLiteral("  ") + kCondensed + QStringLiteral("Freight : ") +
               numRight(10, d.number("FreightVal"));
    return {};
}

QString bill8x6ForCompany()
{
    return QString(kNormal) + u' ' + right(40, QStringLiteral("For ") + g().strCompName);
}

// The words of the net amount, each line behind its lead.
QStringList bill8x6Words(const Sheet& s, const QString& lead)
{
    QStringList l;
    for (const QString& w : wordsLines(s.doc.net))
        l << lead + w;
    return l;
}

QStringList bill8x6Footer14(const Sheet& s)
{
    const Doc& d = s.doc;
    const bool invoice = s.kind == kInvoice;
    const QString wordsLead = QString(kNormal) + QStringLiteral("  ") + kCondensed;
    QStringList l{kNormal + rule(), bill8x6TotalLine(s), rule(),
                  QStringLiteral("  Amount In Words : ") + (s.page > 1 ? bill8x6PageNo(57, s) : QString())};
    l << bill8x6Words(s, wordsLead);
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

QStringList bill8x6Footer32(const Sheet& s)
{
    const Doc& d = s.doc;
    const double interest = d.net * 0.24 / 365;
    QStringList l{kNormal + rule(),
                  figureLeft(21, bill8x6Discount(d)) +
                      figureLeft(16, QStringLiteral("Tax : ") + num(d.number("STaxVal"))) +
                      figureRight(21, QStringLiteral("Add Other: ") + num(d.number("AddOthVal"))) +
                      figureRight(20, QStringLiteral("Less Other: ") + num(d.number("LessOthVal"))),
                  QString(kDoubleWidth) + kCondensed +
                      figureRight(33, QStringLiteral("Total Qty: ") + num(s.runQty)) +
                      QStringLiteral(" Net Amount: ") + blanks(6) + numRight(12, d.net),
                  kNormal + rule(),
                  QStringLiteral("Interest @ 24% p.a. per day interest Rs. ") + num(interest) +
                      (s.page > 1 ? bill8x6PageNo(32, s) : QString())};
    l << bill8x6Words(s, QString(kNormal) + QStringLiteral("  ") + kCondensed);
    l << QStringLiteral("  ") + kCondensed +
             left(40, QStringLiteral("Dispatch Through : ") + d.text("DispThrough")) + bill8x6Payment(d)
      << bill8x6Freight(d) << QString(kNormal) + kCondensed + left(40, g().strCompSSTNo)
      << QString(kNormal) + kCondensed + left(40, g().strCompCSTNo) + bill8x6ForCompany() << kNormal + rule();
    return l;
}

QStringList bill8x6DocFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    const QString lead = QStringLiteral("  ") + kCondensed;
    QStringList l{kNormal + rule(), bill8x6TotalLine(s), rule()};
    l << bill8x6Words(s, lead);
    if (s.kind == kChallan)
        l << lead + left(48, QStringLiteral("Destination : ") + d.text("Destination")) +
                 QStringLiteral("  ") +
                 left(48, QStringLiteral("Dispatch Through : ") + d.text("DispThrough"));
    l << kNormal + rule()
      << kCondensed + blanks(45) + (s.page > 1 ? bill8x6PageNo(57, s) : QString()) + kNormal;
    return l;
}

std::optional<Section> bill8x6Section(int docKind, int variant)
{
    Section s;
    s.item = bill8x6Item;
    s.nameWidth = 35;
    const bool v32 = variant == 32;
    switch (docKind) {
    case kInvoice:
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
        s.heading = bill8x6DocHeading;
        s.breakEnd = bill8x6BreakEnd;
        s.breakStart = v32 ? bill8x6BreakStart32 : bill8x6BreakStart14;
        s.footer = bill8x6Footer14;
        return s;
    case kQuotation:
    case kGrn:
        s.allowance = 15;
        s.title = docKind == kGrn ? QStringLiteral("GRN") : QStringLiteral("QUOTATION");
        s.heading = bill8x6DocHeading;
        s.breakEnd = [](const Sheet& sh) { return bill8x6DocBreakEnd(sh, 3); };
        s.breakStart = bill8x6DocBreakStart;
        s.footer = bill8x6DocFooter;
        return s;
    case kChallan:
    case kChallan2:
        s.allowance = 14;
        s.title = QStringLiteral("DELIVERY CHALLAN");
        s.heading = [](const Sheet& sh) {
            return bill8x6ChallanHeading(sh, kNormal + QStringLiteral("  Bill No.       : "));
        };
        if (docKind == kChallan) {
            s.breakEnd = [](const Sheet& sh) { return bill8x6DocBreakEnd(sh, 4); };
            s.breakStart = bill8x6ChallanBreakStart;
        }
        s.footer = bill8x6DocFooter;
        return s;
    default:
        return std::nullopt;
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
    return TextBill::printLayout(layout(), docKind, spId, variant);
}

} // namespace MdlPrint8X6
