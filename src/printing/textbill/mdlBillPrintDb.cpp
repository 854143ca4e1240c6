/*
 * Describes a document layout to the text bill engine instead of printing by itself. PrintBill
 * hands over the layout, and its section function picks the title, heading, item and footer
 * functions by document kind. A heading starts with a shared opening, goes on with lines that pair
 * company or party on the left with particulars on the right, and closes with the column titles.
 * Titles, items and totals share the same column widths, 77 in all, so they have to be changed
 * together. The functions keep nothing between calls; they read the sheet and the globals.
 */
#include "mdlBillPrintDb.h"

#include "Globals.h"
#include "TextBillText.h"

namespace mdlBillPrintDb {

namespace {

using namespace TextBill;

// These numbers are compared with the kind that PrintBill receives and that the sheet carries, so
// they must stay equal to the callers' kinds. The enum is unscoped so that its names can serve as
// case labels for an int.
enum FullWidthKind {
    kInvoice = 7,
    kPurchase = 8,
    kGrn = 9,
    kChallan = 10,
    kReturn = 11,
    kPurchaseReturn = 12
};

// The left half of a two-column line: a text, a rule, or nothing.
enum class FullWidthLeft { Text, Dashes, Blank };

// The three forms are equally wide, 42 columns (2 + 38 + 2, 40 + 2, or 42 blanks), which keeps the
// labels on the right in one column.
QString fullWidthLeft(const QString& text, FullWidthLeft kind = FullWidthLeft::Text)
{
    switch (kind) {
    case FullWidthLeft::Dashes:
        return rule(40) + QStringLiteral("  ");
    case FullWidthLeft::Blank:
        return blanks(42);
    case FullWidthLeft::Text:
        break;
    }
    return QStringLiteral("  ") + left(38, text) + QStringLiteral("  ");
}

// With the default separator, 42 columns of left half, 18 of label, 2 of separator and 18 of value
// fill the 80 columns. The left part must come padded from fullWidthLeft; one from
// fullWidthLeftOnly would pull the label two columns in.
QString fullWidthPair(const QString& leftPart, const QString& label, const QString& value,
                      const QString& separator = QStringLiteral(": "))
{
    return leftPart + left(18, label) + separator + left(18, value);
}

QString fullWidthLeftOnly(const QString& text)
{
    return QStringLiteral("  ") + left(38, text);
}

// The date X when the text Y is there, else nothing.
QString fullWidthDateIf(const Doc& d, const char* date, const char* number)
{
    return d.text(number).isEmpty() ? QString() : d.date(date);
}

// The address lines are filled even when there are no details, and the third would then read as a
// bare dash, so address has to be checked before they are printed.
struct FullWidthParty
{
    bool address = false;
    QString name, address1, address2, address3;
};

FullWidthParty fullWidthParty(const Doc& d)
{
    const QSqlRecord& r = d.partyDetails;
    const auto field = [&r](const char* c) { return r.value(QLatin1String(c)).toString(); };
    FullWidthParty p;
    p.name = QStringLiteral(" M/s. ") + d.partyName;
    // isEmpty tells whether the record has fields, not whether they hold text: a details row with
    // blank columns still counts as an address.
    p.address = !r.isEmpty();
    p.address1 = u' ' + field("MAdd1");
    p.address2 = u' ' + field("MAdd2");
    p.address3 = u' ' + field("MCity") + QStringLiteral(" - ") + field("MPin");
    return p;
}

// The left of an address line: the address, or blank when the party has no details.
QString fullWidthAddress(const FullWidthParty& p, const QString& line)
{
    return p.address ? fullWidthLeft(line) : fullWidthLeft(QString(), FullWidthLeft::Blank);
}

QString fullWidthCity()
{
    return g().strCompCity + QStringLiteral(" - ") + g().strCompPin;
}

QString fullWidthPhone()
{
    return QStringLiteral("Phone : ") + g().strCompPhone + QStringLiteral(", ") + g().strCompPhone2;
}

// Gives the six lines that begin every heading, down to the company's second address line. The
// kind's own lines must follow directly, since they carry the city and phone that complete the
// company's block on the left.
QStringList fullWidthOpening(const Sheet& s)
{
    const Doc& d = s.doc;
    const Globals& c = g();
    // The goods received note has the longest title, 19 characters, and starts two columns further
    // left. The kNormal before the document number ends the double-width condensed print of the
    // company's name.
    return {QString(),
            blanks(s.kind == kGrn ? 23 : 25) + kDoubleWidth + s.title,
            rule(),
            QString(kDoubleWidth) + kCondensed + QStringLiteral("  ") + c.strCompName,
            kNormal + fullWidthPair(fullWidthLeft(c.strCompAdd1), QStringLiteral("DocNo"),
                                    figureLeft(18, d.text("DocPref") + u' ' + d.text("DocNo"))),
            fullWidthPair(fullWidthLeft(c.strCompAdd2), QStringLiteral("Dated"), d.date("DocDate"))};
}

// The terms of delivery: 18 characters beside their label, the rest on a line of its own.
QStringList fullWidthTerms(const QString& leftPart, const Doc& d)
{
    // Terms of 30 characters print 18 beside the label and the other 12 on the next line behind 50
    // blanks. Terms of 18 or fewer, or none, take one line, so the heading's height depends on the
    // text.
    const QString terms = d.text("TermsDelevary");
    QStringList l{fullWidthPair(leftPart, QStringLiteral("Terms of Delivery"), terms.left(18))};
    if (terms.size() > 18)
        l << blanks(50) + terms.mid(18);
    return l;
}

// Particulars stand beside the three address lines, so for a party without details those lines
// stay and only their left halves go blank. The terms come last with a blank left half, because
// the address is used up by then.
QStringList fullWidthInvoiceHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    const FullWidthParty p = fullWidthParty(d);
    return fullWidthOpening(s) +
           QStringList{
               fullWidthPair(fullWidthLeft(fullWidthCity()), QStringLiteral("Delivery Note"),
                             d.text("DcNo") + u' ' + fullWidthDateIf(d, "DcDate", "DcNo")),
               fullWidthPair(fullWidthLeft(fullWidthPhone()), QStringLiteral("Terms Of Payment"),
                             d.text("DueDays")),
               fullWidthPair(fullWidthLeft(QString(), FullWidthLeft::Dashes),
                             QStringLiteral("Buyer's Order No"), d.text("PONo"), QStringLiteral(":  ")),
               fullWidthPair(fullWidthLeft(QStringLiteral("Consignee")), QStringLiteral("Dated"),
                             fullWidthDateIf(d, "PODate", "PONo")),
               fullWidthPair(fullWidthLeft(p.name), QStringLiteral("Dispatch Doc No"), d.text("DispDocNo")),
               fullWidthPair(fullWidthAddress(p, p.address1), QStringLiteral("Dated"),
                             fullWidthDateIf(d, "DispDocDate", "DispDocNo")),
               fullWidthPair(fullWidthAddress(p, p.address2), QStringLiteral("Dispatch Through"),
                             d.text("DispThrough")),
               fullWidthPair(fullWidthAddress(p, p.address3), QStringLiteral("Destination"),
                             d.text("Destination"))} +
           fullWidthTerms(fullWidthLeft(QString(), FullWidthLeft::Blank), d);
}

QStringList fullWidthPurchaseHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    const FullWidthParty p = fullWidthParty(d);
    QStringList l = fullWidthOpening(s);
    l << fullWidthPair(fullWidthLeft(fullWidthCity()), QStringLiteral("GRN No & Date"),
                       d.text("DcNo") + u' ' + fullWidthDateIf(d, "DcDate", "DcNo"))
      << fullWidthPair(fullWidthLeft(fullWidthPhone()), QStringLiteral("Terms Of Payment"), d.text("DueDays"))
      << fullWidthPair(fullWidthLeft(QString(), FullWidthLeft::Dashes), QStringLiteral("Order No"),
                       d.text("PONo"))
      << fullWidthPair(fullWidthLeft(QStringLiteral("Consignee")), QStringLiteral("Dated"),
                       fullWidthDateIf(d, "PODate", "PONo"))
      << fullWidthPair(fullWidthLeft(p.name), QStringLiteral("Party Bill No"), d.text("BillNo"));
    const QString billDate = fullWidthDateIf(d, "BillDate", "BillNo");
    // With an address, the bill date shares its first line and two more lines follow. Without one
    // the date still gets its line, so the heading is two lines shorter.
    if (p.address)
        l << fullWidthPair(fullWidthLeft(p.address1), QStringLiteral("Dated"), billDate)
          << fullWidthLeftOnly(p.address2) << fullWidthLeftOnly(p.address3);
    else
        l << fullWidthPair(fullWidthLeft(QString(), FullWidthLeft::Blank), QStringLiteral("Dated"), billDate,
                           QStringLiteral("  "));
    return l;
}

// The consignee and, when the party has details, its address as lines of their own.
QStringList fullWidthConsignee(const FullWidthParty& p)
{
    QStringList l{fullWidthLeftOnly(QStringLiteral("Consignee")), fullWidthLeftOnly(p.name)};
    if (p.address)
        l << fullWidthLeftOnly(p.address1) << fullWidthLeftOnly(p.address2) << fullWidthLeftOnly(p.address3);
    return l;
}

// The particulars on the right end after three lines, so the party follows below as lines of its
// own, not beside them as on the invoice.
QStringList fullWidthGrnHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    return fullWidthOpening(s) +
           QStringList{
               fullWidthPair(fullWidthLeft(fullWidthCity()), QStringLiteral("Terms Of Payment"),
                             d.text("DueDays")),
               fullWidthPair(fullWidthLeft(fullWidthPhone()), QStringLiteral("Order No"), d.text("PONo")),
               fullWidthPair(fullWidthLeft(QString(), FullWidthLeft::Dashes), QStringLiteral("Dated"),
                             fullWidthDateIf(d, "PODate", "PONo"))} +
           fullWidthConsignee(fullWidthParty(d));
}

// The third address line stands beside the terms of delivery, where the invoice has its
// destination, so fullWidthTerms gets the address as its left half.
QStringList fullWidthChallanHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    const FullWidthParty p = fullWidthParty(d);
    return fullWidthOpening(s) +
           QStringList{fullWidthPair(fullWidthLeft(fullWidthCity()), QStringLiteral("Terms Of Payment"),
                                     d.text("DueDays")),
                       fullWidthPair(fullWidthLeft(fullWidthPhone()), QStringLiteral("Buyer's Order No"),
                                     d.text("PONo")),
                       fullWidthPair(fullWidthLeft(QString(), FullWidthLeft::Dashes), QStringLiteral("Dated"),
                                     fullWidthDateIf(d, "PODate", "PONo")),
                       fullWidthPair(fullWidthLeft(QStringLiteral("Consignee")),
                                     QStringLiteral("Dispatch Doc No"), d.text("DispDocNo")),
                       fullWidthPair(fullWidthLeft(p.name), QStringLiteral("Dated"),
                                     fullWidthDateIf(d, "DispDocDate", "DispDocNo")),
                       fullWidthPair(fullWidthAddress(p, p.address1), QStringLiteral("Dispatch Through"),
                                     d.text("DispThrough")),
                       fullWidthPair(fullWidthAddress(p, p.address2), QStringLiteral("Destination"),
                                     d.text("Destination"),
                                     p.address ? QStringLiteral(": ") : QStringLiteral(":  "))} +
           fullWidthTerms(fullWidthAddress(p, p.address3), d);
}

// Only the payment terms stand on the right, so the phone line and the short rule below it go
// without a label.
QStringList fullWidthReturnHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    return fullWidthOpening(s) +
           QStringList{fullWidthPair(fullWidthLeft(fullWidthCity()), QStringLiteral("Terms Of Payment"),
                                     d.text("DueDays")),
                       fullWidthLeftOnly(fullWidthPhone()), rule(40)} +
           fullWidthConsignee(fullWidthParty(d));
}

// Every heading ends with the column titles between rules.
Lines fullWidthHeading(QStringList (*particulars)(const Sheet&))
{
    // The lambda keeps just the function pointer, so it can be called long after this function has
    // returned. The title widths 5 + 40 + 7 + 12 + 13 are those of fullWidthItem, whose serial
    // takes 2 + 2 + 1.
    return [particulars](const Sheet& s) {
        return particulars(s) +
               QStringList{rule(),
                           right(5, QStringLiteral(" Sr ")) + left(40, QStringLiteral("Particulars")) +
                               right(7, QStringLiteral("Qty")) + right(12, QStringLiteral("Rate")) +
                               right(13, QStringLiteral("Amount")),
                           rule()};
    };
}

QString fullWidthItem(const Sheet&, const DocLine& l)
{
    return QStringLiteral("  ") + figureLeft(2, l.row.value(QStringLiteral("SrNo")).toString()) + u' ' +
           left(40, l.productName) + numRight(7, l.qty()) + numRight(12, l.rate()) + numRight(13, l.amount());
}

// The words of the net amount in three pieces: the first `first` characters, the next `next`, and
// the rest (which its field cuts).
QStringList fullWidthWords(const Doc& d, int first, int next)
{
    // The result has three pieces even when the words run out, the later ones then being empty:
    // 100 characters cut with 43 and 42 give 43, 42 and 15.
    const QString w = amountWords(d.net);
    return {w.left(first), w.mid(first, next), w.mid(first + next)};
}

// Starts with kNormal because the lines before it may be condensed, as the terms of the amounts
// footer are. The signatory and the company's name end in two blanks, which puts their last letter
// in column 80 of the 82 padded.
QStringList fullWidthSignature()
{
    const Globals& c = g();
    return {kNormal + QStringLiteral("  ") +
                left(45, QStringLiteral("Subject to ") + c.strCompCity + QStringLiteral(" Jurisdiction")) +
                right(35, QStringLiteral("Authorised Signatory  ")),
            kNormal + QStringLiteral("  ") + right(80, c.strCompName + QStringLiteral("  ")), rule()};
}

// A label in 18 characters and its figure right-aligned in 14 behind it. A longer label is printed
// whole and takes its room from the figure's blanks; the figure moves right only when they run out.
QString fullWidthLabelled(const QString& label, double value)
{
    // A label of 22 characters leaves 32 - 22 = 10 columns, so a figure that fits them still ends
    // in the same column as the others.
    return figureLeft(18, label) + numRight(32 - qMax(18, int(label.size())), value);
}

// The three pieces of the words share their lines with the three amounts between discount and net,
// matched by index, so words, labels and values must keep three entries each. The pieces of 43 and
// 42 fill the 45-column field after its 2 or 3 leading blanks.
QStringList fullWidthAmountsFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    const Globals& c = g();
    const QStringList words = fullWidthWords(d, 43, 42);
    const QStringList labels{QStringLiteral("  ") + fixedTaxCaption(d, QStringLiteral("Sales Tax Value")),
                             QStringLiteral("  Add Other Value"), QStringLiteral("  Less Other Val")};
    const QList<double> values{salesTax(d).value, d.number("AddOthVal"), d.number("LessOthVal")};
    const TotalLines t = totalLines(d, s.runAmt, d.number("DiscVal"));
    QStringList l{
        rule(),
        right(45, QStringLiteral("Total : ")) + numRight(7, s.runQty) +
            right(12, QStringLiteral("Gross : ")) + numRight(13, t.total),
        rule(),
        left(45, QStringLiteral("  Amount Chargable (In Words)")) +
            left(18, t.lessReturn ? QStringLiteral("  ") + kLessReturn : QStringLiteral("  Discount Value")) +
            numRight(14, t.discount)};
    for (qsizetype i = 0; i < words.size(); ++i)
        l << left(45, (i == 0 ? QStringLiteral("  ") : QStringLiteral("   ")) + words.at(i)) +
                 fullWidthLabelled(labels.at(i), values.at(i));
    l << left(45, QStringLiteral("  Received in good condition")) + rule(33)
      << blanks(45) + left(18, QStringLiteral("  Net Amount")) + numRight(14, d.net) << rule();
    // Inside this loop t is a line of text and hides the totals of the same name above.
    for (const QString& t :
         QStringList{QStringLiteral("  Once sold will not be taken back. 24% interest p.a. after"),
                     QStringLiteral("  30 days of due date. Warranty void if cheque bounces "),
                     QStringLiteral("  or signature removed from our product. "),
                     QString(QStringLiteral("  Local Sales tax No. : ") + c.strCompSSTNo),
                     QString(QStringLiteral("  Inter State Sales tax No. : ") + c.strCompCSTNo),
                     QStringLiteral("  Declaration : "),
                     QStringLiteral("  We declare that this invoice shows the actual price of"),
                     QStringLiteral("  the goods described and that all particulars are true and correct")})
        l << kCondensed + t;
    return l + fullWidthSignature();
}

// Gives the quantity and net without tax or discount lines. The three lines for the words are put
// out even when the first holds them all, so the footer keeps its height.
QStringList fullWidthWordsFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    const QStringList words = fullWidthWords(d, 65, 65);
    // The figure beside "Net Amount" is the net that the words spell.
    QStringList l{rule(),
                  right(45, QStringLiteral("Total : ")) + numRight(7, s.runQty) +
                      right(12, QStringLiteral("Net Amount : ")) + numRight(13, d.net),
                  rule(), left(70, QStringLiteral("  Amount Chargable (In Words)"))};
    for (qsizetype i = 0; i < words.size(); ++i)
        l << left(70, (i == 0 ? QStringLiteral("  ") : QStringLiteral("   ")) + words.at(i));
    l << left(70, QStringLiteral("  Received in good condition")) << rule() << QString() << QString()
      << QString() << QString();
    return l + fullWidthSignature();
}

// Gives nullopt for a kind that has no layout here. The amounts footer is set beforehand for the
// common case, and the goods received note and the challan replace it. The second argument is not
// used.
std::optional<Section> fullWidthSection(int docKind, int)
{
    Section s;
    s.paged = false;
    s.minItemLines = 25;
    s.item = fullWidthItem;
    // This 40 is the name's width in fullWidthItem. A continuation of 38 characters behind 6
    // blanks ends in column 44, within the name's column, which runs from 6 to 45.
    s.firstNameWidth = 40;
    s.nameWidth = 38;
    s.continuationLead = blanks(6);
    s.footer = fullWidthAmountsFooter;
    switch (docKind) {
    case kInvoice:
    case kPurchaseReturn:
        s.title = docKind == kInvoice ? QStringLiteral("SALES INVOICE") : QStringLiteral("PURCHASE RETURN");
        s.heading = fullWidthHeading(fullWidthInvoiceHeading);
        return s;
    case kPurchase:
        s.title = QStringLiteral("PURCHASE VOUCHER");
        s.heading = fullWidthHeading(fullWidthPurchaseHeading);
        return s;
    case kReturn:
        s.title = QStringLiteral("SALES RETURN");
        s.heading = fullWidthHeading(fullWidthReturnHeading);
        return s;
    case kGrn:
        s.title = QStringLiteral("GOODS RECEIVED NOTE");
        s.heading = fullWidthHeading(fullWidthGrnHeading);
        s.footer = fullWidthWordsFooter;
        return s;
    case kChallan:
        s.title = QStringLiteral("DELIVERY CHALLAN");
        s.heading = fullWidthHeading(fullWidthChallanHeading);
        s.footer = fullWidthWordsFooter;
        return s;
    default:
        return std::nullopt;
    }
}

} // namespace

// The layout is built on the first call and kept until the program ends, so the reference stays
// valid for the engine.
const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("Pur.txt"), fullWidthSection,
                                    QStringLiteral("Bill is deleted by somebody."), Msg::Icon::Warning};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace mdlBillPrintDb
