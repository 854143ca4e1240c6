/*
 * Prints sales bills, returns and delivery challans in one customer's style through a single
 * static Layout. duskoSection picks the callbacks by document kind and, for bills and returns, by
 * the format code: one code fills in a pre-printed form, others print the plain bill with its own
 * titles and rules. Both sets share the page-break callbacks, so a continued page looks the same
 * in either. Challans borrow their item and total lines from Bill8X6. The callbacks take document
 * and running totals from the Sheet and company data from the globals.
 */
#include "MdlSal8X6Dusko.h"

#include "Bill8X6Blocks.h"
#include "Globals.h"
#include "LibFun01.h"
#include "TextBillText.h"

namespace MdlSal8X6Dusko {

namespace {

using namespace TextBill;

// PrintBill turns its format code into a number that duskoSection compares with this one.
constexpr int kDuskoFormCode = 48;
constexpr int kDuskoFormArea = 15; // item lines of the pre-printed form

// The bill's customer address: that of the customer named on it, else of its debit account.
QString duskoAddress(const Doc& d)
{
    // An address missing from the chosen record gives an empty string; the other record is not
    // tried.
    const QSqlRecord& det = d.number("CNTId") > 0 ? d.counterDetails : d.partyDetails;
    return det.value(QStringLiteral("MAdd1")).toString();
}

// A footer caption of the sales bill (FldCap3 add-other, FldCap4 less-other); a return prints the
// bill's captions too.
QString duskoCaption(const char* column)
{
    // A column name cannot be bound as a parameter, so it is put into the text, and callers must
    // pass a constant of the code. With several rows the lowest CapSetId supplies the caption.
    return LibFun01::GetFieldValue(g().cnSet,
                                   QStringLiteral("SELECT %1 FROM CapSet WHERE NewId = ? AND DocId = 7 "
                                                  "ORDER BY CapSetId LIMIT 1")
                                       .arg(QLatin1StringView(column)),
                                   {g().intCompId})
        .toText();
}

// The city with the phone only when there is one (the challan's city line always names it).
QString duskoCityLine()
{
    const Globals& c = g();
    const QString phone = c.strCompPhone.isEmpty() ? QString() : QStringLiteral("  Ph : ") + c.strCompPhone;
    // With the first phone the line reads "City  Ph : 123, 456", without it "City, 456".
    return QString(kNormal) + centre(78, c.strCompCity + phone + QStringLiteral(", ") + c.strCompPhone2);
}

QString duskoBillTitles()
{
    return QString(kNormal) + QStringLiteral("Sr ") + left(29, QStringLiteral("PARTICULARS")) + u' ' +
           right(6, QStringLiteral("QTY")) + QStringLiteral("  ") + left(5, QStringLiteral("UNIT")) + u' ' +
           right(6, QStringLiteral("RATE")) + right(7, QStringLiteral("Disc%")) + u' ' +
           right(7, QStringLiteral("Disc")) + right(11, QStringLiteral("AMOUNT"));
}

QString duskoPageNo(const Sheet& s, bool always)
{
    // With always false, page 1 gets only the pitch codes. The line is still returned, so the
    // closing keeps its height.
    return kCondensed + (always || s.page > 1 ? Bill8X6::pageNo(57, s) : QString()) + kNormal;
}

QString duskoCarried(const Sheet& s, const QString& label)
{
    return right(35, label) + numRight(7, s.runQty) + blanks(24) + numRight(12, s.runAmt);
}

QStringList duskoBillHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    return {centre(78, s.title),
            companyNameLine(),
            duskoCityLine(),
            QStringLiteral(" Customer: ") + left(34, s.customer) + blanks(8) + QStringLiteral(" Bill No.: ") +
                left(15, d.docNumberText()),
            blanks(11) + left(40, duskoAddress(d)) + blanks(7) + QStringLiteral(" Date: ") +
                d.date("DocDate"),
            rule(),
            duskoBillTitles(),
            kNormal + rule()};
}

QString duskoBillItem(const Sheet& s, const DocLine& l)
{
    // The widths add up to 80 columns; the 30 of the name must agree with firstNameWidth in
    // duskoSection.
    return figureRight(3, QString::number(s.serial)) + u' ' + left(30, l.productName) + u' ' +
           numRight(6, l.qty()) + u' ' + left(4, l.unit) + u' ' + numRight(8, l.rate()) + u' ' +
           numRight(5, l.disc1Rate()) + u' ' + numRight(7, l.disc1Val()) + u' ' + numRight(10, l.amount());
}

QStringList duskoBillBreakEnd(const Sheet& s)
{
    // Three lines, nine blank ones and the page number make 13. With the eight lines of
    // duskoBillHeading that is the section's allowance of 21.
    QStringList l{kNormal + rule(), duskoCarried(s, QStringLiteral(" C/F ")), rule()};
    for (int i = 0; i < 9; ++i)
        l << QString();
    l << kCondensed + blanks(45) + Bill8X6::pageNo(57, s) + kNormal;
    return l;
}

// The continued page of a bill or return, of either set: the plain bill's page heading.
QStringList duskoBillBreakStart(const Sheet& s)
{
    const Doc& d = s.doc;
    QStringList l{centre(78, s.title), companyNameLine(), duskoCityLine()};
    // Either branch adds two lines, so the items start at the same height. A return puts its
    // number and date first and leaves out the address.
    if (s.kind == Bill8X6::kReturn)
        l << QStringLiteral("  Bill No. : ") + left(20, d.docNumberText()) + blanks(20) +
                 QStringLiteral("Date: ") + d.date("DocDate")
          << QStringLiteral("  Customer : ") + s.customer;
    else
        l << QStringLiteral(" Customer: ") + left(35, s.customer) + blanks(7) +
                 QStringLiteral(" Bill No.: ") + left(15, d.docNumberText())
          << blanks(11) + left(40, duskoAddress(d)) + blanks(8) + QStringLiteral(" Date: ") +
                 d.date("DocDate");
    l << rule() << duskoBillTitles() << kNormal + rule() << duskoCarried(s, QStringLiteral(" B/F "));
    return l;
}

QStringList duskoBillClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    const QString lead = QStringLiteral("  ") + kCondensed;
    // The figures of the total line end in column 78 (35 + 7 + 23 + 13), as do those below it (66
    // + 12).
    QStringList l{
        kNormal + rule(),
        right(35, QStringLiteral(" Total: ")) + numRight(7, s.runQty) +
            right(23, QStringLiteral("Amount: ")) + numRight(13, s.runAmt),
        right(66, duskoCaption("FldCap3") + QStringLiteral(":  ")) + numRight(12, d.number("AddOthVal")),
        right(66, duskoCaption("FldCap4") + QStringLiteral(":  ")) + numRight(12, d.number("LessOthVal")),
        right(66, QStringLiteral("Net Amount:  ")) + numRight(12, d.net),
        rule()};
    for (const QString& w : wordsLines(d.net))
        l << lead + w;
    // A return has no dispatch line but keeps an empty one in its place, so the lines after it do
    // not move up.
    l << (s.kind == Bill8X6::kReturn
              ? QString()
              : lead + left(80, QStringLiteral("Dispatch Through : ") + d.text("DispThrough")));
    l << kCondensed + blanks(2) + left(40, g().strCompSSTNo)
      << kCondensed + blanks(2) + left(40, g().strCompCSTNo) + kNormal + u' ' +
             right(50, QStringLiteral("For ") + g().strCompName)
      << kNormal + rule() << duskoPageNo(s, false);
    return l;
}

QStringList duskoFormHeading(const Sheet& s)
{
    const Doc& d = s.doc;
    // Values only, without captions; the two blank lines lead down to the item area.
    return {blanks(8) + left(34, s.customer) + blanks(35) + left(15, d.docNumberText()),
            blanks(8) + left(34, duskoAddress(d)) + blanks(35) + d.date("DocDate"), QString(), QString()};
}

QString duskoFormItem(const Sheet& s, const DocLine& l)
{
    // The name is cut to 35 characters inside a field of 40, which leaves a gap before the
    // quantity. The cut must equal the form's firstNameWidth, or the continued name would skip or
    // repeat characters. The line ends in column 85.
    return figureRight(3, QString::number(s.serial)) + u' ' + left(40, l.productName.left(35)) + u' ' +
           numRight(6, l.qty()) + u' ' + numRight(7, l.rate()) + u' ' + numRight(6, l.disc1Rate()) + u' ' +
           numRight(7, l.disc1Val()) + u' ' + numRight(10, l.amount());
}

QStringList duskoFormClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    // The form prints "Rupees" itself: the words start after it.
    QString w = amountWords(d.net);
    // "Rupees " is seven characters long with its space; words that begin otherwise are kept
    // whole.
    if (w.startsWith(QStringLiteral("Rupees ")))
        w = w.mid(7);
    // Two slices of 51 characters fill the form's two lines; what lies beyond is not printed.
    const QStringList words = cutWords(w, 51, 2, false);
    // These three lines end in column 85 like the items: 44 + 8 + 12 + 12 + 9 for the totals and
    // 13 + 51 + 12 + 9 for each line of words. Both entries of words are read unchecked, so
    // cutWords has to return two even for a short amount.
    QStringList l{right(44, QStringLiteral(" Total: ")) + numRight(8, s.runQty) + blanks(12) +
                      right(12, QStringLiteral("Amount ")) + numRight(9, s.runAmt),
                  blanks(13) + left(51, words.at(0)) + right(12, u' ' + duskoCaption("FldCap3")) +
                      numRight(9, d.number("AddOthVal")),
                  blanks(13) + left(51, words.at(1)) + right(12, u' ' + duskoCaption("FldCap4")) +
                      numRight(9, d.number("LessOthVal"))};
    for (int i = 0; i < 4; ++i)
        l << QString();
    // 73 + 12 again ends in column 85, under the item amounts.
    l << blanks(73) + numRight(12, d.net);
    // A return gets one more blank line, so its page number stands one line lower than a bill's.
    if (s.kind == Bill8X6::kReturn)
        l << QString();
    l << QString() << QString() << duskoPageNo(s, false);
    return l;
}

QStringList duskoChallanParty(const Sheet& s)
{
    const Doc& d = s.doc;
    const QString poNo = d.text("PONo");
    // The order date is printed only with an order number; without one both captions stay,
    // followed by blanks. The closing kNormal ends the condensed pitch before the rule.
    return {QStringLiteral(" DC No.: ") + left(15, d.docNumberText()) + QStringLiteral(" Date: ") +
                d.date("DocDate"),
            kNormal + QStringLiteral(" Customer: ") + left(35, s.customer) + kCondensed +
                QStringLiteral("Order No: ") + left(15, poNo) + QStringLiteral(" Date: ") +
                (poNo.isEmpty() ? QString() : d.date("PODate")) + kNormal};
}

QStringList duskoChallanHeading(const Sheet& s)
{
    // Eight lines: three for title and company, two for the party and three for the column titles.
    return QStringList{centre(78, s.title), companyNameLine(), cityLine()} + duskoChallanParty(s) +
           QStringList{rule(), Bill8X6::titles(QStringLiteral("UNIT")), kNormal + rule()};
}

QStringList duskoChallanClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    QStringList l{kNormal + rule(), Bill8X6::totalLine(s), rule()};
    l << Bill8X6::words(s, QStringLiteral("  ") + kCondensed);
    l << QStringLiteral("  ") + kCondensed +
             left(40, QStringLiteral("Destination : ") + d.text("Destination")) + blanks(2) +
             left(40, QStringLiteral("Dispatch Through : ") + d.text("DispThrough")) + kNormal + blanks(2) +
             QStringLiteral("Receivers Signature")
      << kCondensed + blanks(2) + left(40, g().strCompSSTNo)
      << kCondensed + blanks(2) + left(40, g().strCompCSTNo) + kNormal + u' ' +
             right(50, QStringLiteral("For ") + g().strCompName)
      << kNormal + rule() << duskoPageNo(s, false);
    return l;
}

std::optional<Section> duskoSection(int docKind, int variant)
{
    Section s;
    // With the allowance of 21 for bills, 36 lines leave 15 for items, the same number as
    // kDuskoFormArea; the challan's 18 leaves 18.
    s.pageLength = 36;
    s.breakForPendingName = true;
    switch (docKind) {
    case Bill8X6::kInvoice:
    case Bill8X6::kReturn:
        s.allowance = 21;
        // An invoice names the counter customer, a return the party. Only the return sets a title
        // here.
        s.customer = docKind == Bill8X6::kInvoice ? Customer::Counter : Customer::Party;
        if (docKind == Bill8X6::kReturn)
            s.title = QStringLiteral("Sales Return");
        s.breakEnd = duskoBillBreakEnd;
        s.breakStart = duskoBillBreakStart;
        s.continuationLead = blanks(5);
        s.nameWidth = 30;
        // Only heading, items and closing differ between the two sets; the break callbacks and the
        // width of continued names are set above for both.
        if (variant == kDuskoFormCode) {
            s.heading = duskoFormHeading;
            s.item = duskoFormItem;
            s.firstNameWidth = 35;
            s.fillTo = kDuskoFormArea;
            s.footer = duskoFormClosing;
        } else {
            s.heading = duskoBillHeading;
            s.item = duskoBillItem;
            s.firstNameWidth = 30;
            s.footer = duskoBillClosing;
        }
        return s;
    case Bill8X6::kChallan:
    case Bill8X6::kChallan2:
        s.allowance = 18;
        s.title = QStringLiteral("DELIVERY CHALLAN");
        s.heading = duskoChallanHeading;
        s.item = Bill8X6::item;
        s.nameWidth = 35;
        s.breakEnd = [](const Sheet& sh) { return Bill8X6::docBreakEnd(sh, 6); };
        // A continued challan repeats the full heading, party included, and adds the amounts
        // brought forward.
        s.breakStart = [](const Sheet& sh) {
            return duskoChallanHeading(sh) << Bill8X6::carried(sh, QStringLiteral(" B/F "));
        };
        s.footer = duskoChallanClosing;
        return s;
    default:
        return std::nullopt;
    }
}

} // namespace

const TextBill::Layout& layout()
{
    // A lambda builds the layout because it is const and one more field has to be set after
    // construction. It runs once, on the first call.
    static const TextBill::Layout l = [] {
        TextBill::Layout d{QStringLiteral("BillDisc8X6.txt"), duskoSection};
        d.otherKindsPrintEmpty = true;
        return d;
    }();
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId, const QString& formatCode)
{
    // toInt() gives 0 for an empty code or one that is not a number, which selects the plain bill.
    return TextBill::printLayout(layout(), docKind, spId, formatCode.toInt());
}

} // namespace MdlSal8X6Dusko
