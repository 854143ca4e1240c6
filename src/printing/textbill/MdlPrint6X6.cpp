/*
 * Builds the text blocks of a 50-column bill and hands them to the shared engine through layout().
 * For a document kind, bill6x6Section fills a Section with the functions for the heading, the page
 * break and the footer, and these compose their lines from the Sheet they are given and from the
 * company data in g(). They keep no state of their own, so page number and running totals come
 * from the Sheet, and g() has to be filled before printing starts. Item lines, column titles and
 * carried totals come from NarrowBill.
 */
#include "MdlPrint6X6.h"

#include "Globals.h"
#include "NarrowBill.h"
#include "TextBillText.h"

namespace MdlPrint6X6 {

namespace {

using namespace TextBill;

// Two codes stand for a challan. They share heading and footer code, but kChallan2 gets no
// page-break functions and no dispatch line.
enum Bill6X6Kind { kInvoice = 7, kGrn = 9, kChallan = 10, kReturn = 11, kQuotation = 77, kChallan2 = 171 };

QString bill6x6Number(const Sheet& s, const QString& label)
{
    return label + s.doc.docNumberText() + QStringLiteral("          Date: ") + s.doc.date("DocDate");
}

QString bill6x6City()
{
    return QString(kNormal) + centre(48, g().strCompCity);
}

// Column titles and the rules around them.
QStringList bill6x6Columns()
{
    // The closing rule starts with kNormal so that its 50 characters do not depend on the pitch
    // the titles line leaves set.
    return {rule(50), NarrowBill::titles(), kNormal + rule(50)};
}

QString bill6x6PageNo(int width, const Sheet& s)
{
    return right(width, QStringLiteral("Page No ") + QString::number(s.page));
}

QStringList bill6x6Heading(const Sheet& s)
{
    const Globals& c = g();
    return QStringList{centre(48, s.title), companyNameLine(48),
                       kNormal + centre(48, c.strCompCity + QStringLiteral(". Ph. ") + c.strCompPhone +
                                                QStringLiteral(", ") + c.strCompPhone2),
                       bill6x6Number(s, QStringLiteral("  Bill No.:")),
                       QStringLiteral("  Customer : ") + s.customer} +
           bill6x6Columns();
}

QStringList bill6x6DocHeading(const Sheet& s)
{
    // A double-width character takes two columns, so a title of n characters is centred on 48
    // columns by 24 - n blanks: "QUOTATION" has 9, giving 15 blanks, 18 columns of text and 15
    // left over.
    return QStringList{blanks(24 - int(s.title.size())) + kDoubleWidth + s.title + kNormal,
                       companyNameLine(48), bill6x6City(), bill6x6Number(s, QStringLiteral("  No.:")),
                       QStringLiteral("  Customer/Party : ") + s.customer} +
           bill6x6Columns();
}

QStringList bill6x6ChallanHeading(const Sheet& s, const QString& label, int indent)
{
    // Serves both the first page and the continuation pages of a challan, which differ in label
    // and indent. It prints no company name or city, and the title is fixed text here, not
    // s.title.
    return QStringList{bill6x6Number(s, label), QStringLiteral("  Customer/Party : ") + s.customer,
                       blanks(indent) + kDoubleWidth + QStringLiteral("DELIVERY CHALLAN") + kNormal} +
           bill6x6Columns();
}

// The end of a full page: carried forward, the page number, then `emptyLines`.
QStringList bill6x6BreakEnd(const Sheet& s, int emptyLines)
{
    QStringList l{kNormal + rule(50), NarrowBill::carried(s, QStringLiteral(" C/F ")), rule(50),
                  bill6x6PageNo(48, s)};
    for (int i = 0; i < emptyLines; ++i)
        l << QString();
    return l;
}

QStringList bill6x6BreakStart(const Sheet& s, const QString& city)
{
    // The + operators bind before <<, so the brought-forward line is appended to the whole joined
    // list and ends up below the column titles.
    return QStringList{kNormal + centre(48, s.title), companyNameLine(48), city,
                       bill6x6Number(s, QStringLiteral("  Doc No.:")),
                       QStringLiteral("  Customer : ") + s.customer} +
               bill6x6Columns()
           << NarrowBill::carried(s, QStringLiteral(" B/F "));
}

QStringList bill6x6Words(const Sheet& s, const QString& lead)
{
    QStringList l;
    for (const QString& w : wordsLines(s.doc.net, 80))
        l << lead + w;
    return l;
}

QString bill6x6Dispatch(const Doc& d, const QString& lead)
{
    return lead + left(38, QStringLiteral("Dest : ") + d.text("Destination")) + QStringLiteral("  ") +
           left(38, QStringLiteral("Disp Thru :  ") + d.text("DispThrough"));
}

// Total, rule and the words label, as every footer of this layout begins.
QStringList bill6x6FooterTop(const Sheet& s)
{
    // The fields of 27, 7 and 15 make 49 columns. The amount is the document's net, not the
    // running amount, and the page number appears from page 2 on.
    return {kNormal + rule(50),
            figureRight(27, NarrowBill::discountText(s.doc) + QStringLiteral(" Total: ")) +
                numRight(7, s.runQty) + numRight(15, s.doc.net),
            rule(50),
            QStringLiteral("  Amount In Words : ") + (s.page > 1 ? bill6x6PageNo(27, s) : QString())};
}

QStringList bill6x6BillFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    const bool invoice = s.kind == kInvoice;
    const QString lead = QString(kNormal) + QStringLiteral("  ") + kCondensed;
    QStringList l = bill6x6FooterTop(s) + bill6x6Words(s, lead);
    // A return puts empty lines where an invoice has dispatch and freight, so both footers are
    // equally long and can share one allowance.
    l << (invoice ? bill6x6Dispatch(d, lead) : QString());
    l << (invoice && d.number("FreightVal") > 0 && d.number("FreightType") == 1
              ? lead + QStringLiteral("Freight : ") + numRight(10, d.number("FreightVal"))
              : QString());
    l << lead + left(30, g().strCompSSTNo)
      << lead + left(30, g().strCompCSTNo) + kNormal + u' ' +
             right(30, QStringLiteral("For ") + g().strCompName)
      << kNormal + rule(50);
    return l;
}

QStringList bill6x6DocFooter(const Sheet& s)
{
    const QString lead = QStringLiteral("  ") + kCondensed;
    QStringList l = bill6x6FooterTop(s) + bill6x6Words(s, lead);
    // kChallan2 skips this line, which makes its footer one line shorter.
    if (s.kind == kChallan)
        l << bill6x6Dispatch(s.doc, lead);
    l << kNormal + rule(50) << QString();
    return l;
}

std::optional<Section> bill6x6Section(int docKind, int)
{
    Section s;
    s.item = NarrowBill::item;
    s.nameWidth = 43;
    s.continuationLead = NarrowBill::continuationLead();
    switch (docKind) {
    case kInvoice:
    case kReturn:
        // 19 equals the 8 heading lines plus a footer of 11 when the words take two lines. The
        // same sum gives 16 for quotation and GRN and 15 for kChallan, so adding or removing a
        // line in a heading or footer calls for a new allowance.
        s.allowance = 19;
        if (docKind == kInvoice)
            s.customer = Customer::Counter;
        else
            s.title = QStringLiteral("SALES RETURN");
        s.heading = docKind == kInvoice ? bill6x6Heading : bill6x6DocHeading;
        s.breakEnd = [](const Sheet& sh) { return bill6x6BreakEnd(sh, 7); };
        s.breakStart = [](const Sheet& sh) { return bill6x6BreakStart(sh, bill6x6City()); };
        s.footer = bill6x6BillFooter;
        return s;
    case kQuotation:
    case kGrn:
        s.allowance = 16;
        s.title = docKind == kGrn ? QStringLiteral("GRN") : QStringLiteral("QUOTATION");
        s.heading = bill6x6DocHeading;
        s.breakEnd = [](const Sheet& sh) { return bill6x6BreakEnd(sh, 4); };
        s.breakStart = [](const Sheet& sh) { return bill6x6BreakStart(sh, centre(48, g().strCompCity)); };
        s.footer = bill6x6DocFooter;
        return s;
    case kChallan:
    case kChallan2:
        s.allowance = 15;
        s.title = QStringLiteral("DELIVERY CHALLAN");
        s.heading = [](const Sheet& sh) {
            return bill6x6ChallanHeading(sh, QStringLiteral("  Bill No.:"), 9);
        };
        // For kChallan2 breakEnd and breakStart stay unset, so this layout supplies no carried
        // totals for it.
        if (docKind == kChallan) {
            s.breakEnd = [](const Sheet& sh) { return bill6x6BreakEnd(sh, 5); };
            s.breakStart = [](const Sheet& sh) {
                return bill6x6ChallanHeading(sh, QStringLiteral("  Doc No.:"), 12)
                       << NarrowBill::carried(sh, QStringLiteral(" B/F "));
            };
        }
        s.footer = bill6x6DocFooter;
        return s;
    default:
        return std::nullopt;
    }
}

} // namespace

const TextBill::Layout& layout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TextBill::Layout l{QStringLiteral("Bill6X6.txt"), bill6x6Section};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlPrint6X6
