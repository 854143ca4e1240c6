/*
 * Assembles the page parts that several 8x6 tax invoices share. section() combines a customer's
 * Family with the 8x6 bill's own blocks according to the document kind, and the engine later calls
 * the stored functions with the current Sheet. invoiceHeading builds the top of an invoice from
 * the firm's globals, the buyer's details and the customer's HeadingLook. The caption and
 * report-line helpers query the settings database on each call, so a heading repeated on a new
 * page reads them again.
 */
#include "TaxInvoice8X6.h"

#include "Bill8X6Blocks.h"
#include "Globals.h"
#include "LibFun01.h"
#include "Rounding.h"
#include "TextBillText.h"
#include "db/Query.h"

#include <QDate>
#include <QRegularExpression>

namespace TaxInvoice8X6 {

using namespace TextBill;

namespace {

// The buyer's name, address, dates, transport and destination beside the bill's numbers.
QStringList taxInvoiceParty(const Sheet& s, const HeadingLook& look)
{
    const Doc& d = s.doc;
    const QSqlRecord& det = d.counterDetails;
    // The record has no fields when readDoc found no details for the counter account; the blanks
    // used instead keep the right-hand column in place.
    const bool address = !det.isEmpty();
    const auto detail = [&det](const char* column) { return det.value(QLatin1String(column)).toString(); };
    // A delivery date without a delivery number is not printed.
    const QString dcDate = d.text("DcNo").isEmpty() ? QString() : dashDate(d, "DcDate");
    QStringList l{blanks(2) + left(32, QStringLiteral("M/s. ") + s.customer) + QStringLiteral(" Bill No : ") +
                  left(10, d.docNumberText()) + blanks(3) + QStringLiteral(" D.C. No.: ") + d.text("DcNo")};
    l << (address ? blanks(2) + left(32, detail("MAdd1")) : blanks(34)) + QStringLiteral(" Date    : ") +
             dashDate(d, "DocDate") + blanks(3) + QStringLiteral(" D.C.Date: ") + dcDate;
    l << (address ? blanks(2) + left(32, detail("MCity")) : blanks(34)) + QStringLiteral(" Due Date: ") +
             dueDate(d) + blanks(3) + QStringLiteral(" Truck No: ") + left(10, d.text("DispThrough"));
    // Both branches write one line, so the party block always has four and the allowance holds.
    // Both also put the destination at column 58: 2 + 32 + 21 + 3 with an address, 55 + 3 without.
    if (address)
        l << blanks(2) +
                 left(look.taxNumbersWidth,
                      QStringLiteral("CST:") + detail("CSTNo") + QStringLiteral(" BST:") + detail("BSTNo")) +
                 blanks(look.taxNumbersGap) + blanks(3) + QStringLiteral(" Destination: ") +
                 left(10, d.text("Destination"));
    else
        l << blanks(55) + blanks(3) + QStringLiteral(" Destinatn: ") + left(10, d.text("Destination"));
    return l;
}

} // namespace

QString dueDate(const Doc& d)
{
    const QDate date = QDate::fromString(d.text("DocDate").trimmed().left(10), Qt::ISODate);
    if (!date.isValid())
        return {};
    // The leading number of the terms ("30 days" gives 30).
    static const QRegularExpression leading(QStringLiteral("^\\d+"));
    // Only digits at the very start count: "Net 30" adds no days and the due date is the document
    // date. Six digits at most are read, which keeps toInt within range.
    const QRegularExpressionMatch m = leading.match(d.text("DueDays").trimmed());
    const int days = m.hasMatch() ? m.captured().left(6).toInt() : 0;
    return date.addDays(days).toString(QStringLiteral("dd-MM-yyyy"));
}

QStringList exemptLine(const Sheet&, const DocLine& l)
{
    const double exempt = l.number("ExumRate");
    if (exempt > 0)
        return {QStringLiteral("     Exempt rate: ") + num(exempt)};
    return {};
}

QString dashDate(const Doc& d, const char* column)
{
    const QDate date = QDate::fromString(d.text(column).trimmed().left(10), Qt::ISODate);
    // Text that is not a date prints as nothing here, whereas Doc::date gives such text back as
    // stored.
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString plainNumber(double value)
{
    // Fifteen significant digits drop trailing zeros and binary noise, so 0.1 + 0.2 prints 0.3.
    // From 1e15 up the result would have an exponent.
    return QString::number(value, 'g', 15);
}

QString reportHeadLine(int n)
{
    // Any n other than 2 reads the first line.
    const QString sql = n == 2 ? QStringLiteral("SELECT Line2 FROM RptHead WHERE NewId = ? AND DocId = 7")
                               : QStringLiteral("SELECT Line1 FROM RptHead WHERE NewId = ? AND DocId = 7");
    return LibFun01::GetFieldValue(g().cnSet, sql, {g().intCompId}).toText();
}

QString taxCaption(const Doc& d)
{
    const SalesTax t = salesTax(d);
    QString name;
    // Tested first because mixed kinds leave the kind empty, which would otherwise end in the
    // empty caption. An unknown kind returns before the prefix is added, so "Incl. " never stands
    // alone.
    if (t.mixedKinds)
        name = QStringLiteral("Tax");
    else if (t.kind == u"1")
        name = QStringLiteral("VAT");
    else if (t.kind == u"2")
        name = QStringLiteral("CST");
    else if (t.kind == u"3")
        name = QStringLiteral("LST");
    else if (t.kind == u"4")
        name = QStringLiteral("RST");
    else
        return {};
    // A tax the amounts already hold is named without a rate: it is not worked out on the total.
    if (t.included)
        return QStringLiteral("Incl. ") + name;
    // Lines taxed at different rates share no rate: the caption names the tax alone.
    if (t.kind == u"1" && t.rate)
        return name + u' ' + plainNumber(*t.rate) + QStringLiteral(" %");
    return name;
}

QString addOtherCaption()
{
    const db::Params company{g().intCompId};
    // The row is looked for separately from its text: a company with a row but an empty caption
    // prints an empty caption, not the default.
    if (!db::exists(g().cnSet, QStringLiteral("SELECT 1 FROM CapSet WHERE NewId = ? AND DocId = 7"), company))
        return QStringLiteral("Add Other");
    return LibFun01::GetFieldValue(
               g().cnSet, QStringLiteral("SELECT FldCap3 FROM CapSet WHERE NewId = ? AND DocId = 7"), company)
        .toText();
}

QStringList invoiceHeading(const Sheet& s, const HeadingLook& look)
{
    const Globals& c = g();
    QStringList l{blanks(40 - int(c.strCompName.size())) + kDoubleWidth + c.strCompName};
    const QString report = look.reportLine ? reportHeadLine(1) : QString();
    // An odd remainder has no exact half, as 80 - 25 = 55 gives 27.5, so it is rounded to a whole
    // number of blanks.
    if (!report.isEmpty())
        l << kNormal + blanks(int(Rounding::halfEven((80 - int(report.size())) / 2.0, 0))) + report;
    l << kNormal + centre(80, c.strCompAdd1 + u' ' + c.strCompAdd2)
      << centre(80, c.strCompCity + u'-' + c.strCompPin + QStringLiteral(", ") + c.strCompState +
                        QStringLiteral(", ") + c.strCompAddExt + QStringLiteral(". Phone: ") +
                        c.strCompPhone + QStringLiteral(", ") + c.strCompPhone2)
      << rule() << kDoubleWidth + centre(40, look.title);
    l << taxInvoiceParty(s, look);
    l << rule() << look.titles << kNormal + rule();
    return l;
}

std::optional<Section> section(const Family& family, int docKind)
{
    std::optional<Section> s;
    // The count is copied because the callers' Family is a local variable that is gone when the
    // page breaks; a captured reference would dangle. The heading below is copied for the same
    // reason.
    const auto breakEnd = [n = family.breakEmptyLines](const Sheet& sh) {
        return Bill8X6::docBreakEnd(sh, n);
    };
    if (docKind == Bill8X6::kInvoice || docKind == Bill8X6::kReturn) {
        s.emplace();
        s->allowance = family.invoiceAllowance;
        s->breakEnd = breakEnd;
        s->footer = family.closing;
        if (docKind == Bill8X6::kInvoice) {
            s->title = QStringLiteral("TAX INVOICE");
            s->customer = Customer::Counter;
            s->heading = family.heading;
            s->breakStart = [h = family.heading](const Sheet& sh) {
                return h(sh) << Bill8X6::carried(sh, QStringLiteral(" B/F "));
            };
        } else {
            // A return takes the family's allowance and closing but the 8x6 bill's heading, on the
            // first page and on continued ones.
            s->title = QStringLiteral("SALES RETURN");
            s->heading = Bill8X6::docHeading;
            s->breakStart = Bill8X6::docBreakStart;
        }
    } else {
        // The other kinds keep the shared heading, breaks and footer; a kind unknown there too
        // yields no section.
        s = Bill8X6::docSection(docKind, true, 0);
        if (!s)
            return s;
    }
    // From here on the settings apply to every kind and replace what docSection chose, so a
    // family's item line also appears on its quotations and challans.
    s->item = family.item ? family.item : Bill8X6::item;
    s->nameWidth = family.nameWidth;
    s->extra = family.extra;
    // Nothing more of the items to come: a page that fills on the very last line does not break.
    s->breakForPendingName = true;
    return s;
}

} // namespace TaxInvoice8X6
