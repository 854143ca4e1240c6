/*
 * Turns a saved restaurant bill into lines of plain text, writes them to a file in the print
 * folder and copies that file to the company's printer. fromBill() first reduces the bill to
 * display texts, looking up the table number and party name in the masters; kotLines() and
 * billLines() then lay those texts out without touching a database or a file. print() joins layout
 * and sending: it picks the layout and file name by bill type and, for the KOT bill, reads the
 * print format and margins first. Its result reaches the caller as an Outcome.
 */
#include "RestBillPrint.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "PrintFormats.h"
#include "PrintSpool.h"
#include "ReportError.h"
#include "TextBillEngine.h"
#include "db/Query.h"
#include "mdlRptFunPrint.h"
#include "mdlTextPrint.h"

#include <QDir>
#include <QFile>

namespace RestBillPrint {

namespace {

const QChar kBillCondensed(MdlKOTPrint::kCondensed);
const QChar kBillDoubleWidth(MdlKOTPrint::kDoubleWidth);
const QChar kBillCondensedOff(MdlKOTPrint::kCondensedOff);

QString billLeft(int width, const QString& text)
{
    return MdlKOTPrint::left(width, text);
}
QString billRight(int width, const QString& text)
{
    return MdlKOTPrint::right(width, text);
}
QString billDash()
{
    return LibFun01::RepeatText(QStringLiteral("-"), 80);
}
// Writes two decimals with a point whatever the locale, so 12.5 becomes "12.50" and billNonZero()
// can read the text back.
QString billMoneyText(double v)
{
    return QString::number(v, 'f', 2);
}
// A figure box's text counts as nothing when its value is 0 ("0", "0.00", "").
bool billNonZero(const QString& text)
{
    return text.trimmed().toDouble() != 0;
}

QString billNumberPart(const Printed& b)
{
    return QStringLiteral(" No.: ") + billLeft(10, b.prefix + u' ' + b.billNo) + QStringLiteral(" Date: ") +
           b.date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Time: ") + b.time +
           QStringLiteral("   ");
}
QString billPartyLine(const Printed& b)
{
    return QStringLiteral(" Party    : ") + billLeft(36, b.party) + QStringLiteral(" Mode: ") +
           billLeft(12, b.payText);
}
QString billCardPart(const Printed& b)
{
    return QStringLiteral(" Card Name: ") + billLeft(17, b.cardName) + QStringLiteral(" Card No.: ") +
           billLeft(14, b.cardNo);
}
QString billWords(const Printed& b)
{
    return QStringLiteral(" Rs.") + mdlTextPrint::AmountInWords(b.netValue, 0);
}

// The columns take 3, 48, 5, 8 and 10 characters with four separators between them, 78 in all,
// which fits the 80 of the dash line. The filler row in kotLines() repeats these widths, so change
// both together.
QString kotRow(QChar sep, const QString& sr, const QString& name, const QString& qty, const QString& rate,
               const QString& amount)
{
    return billRight(3, sr) + sep + billLeft(48, name) + sep + billRight(5, qty) + sep + billRight(8, rate) +
           sep + billRight(10, amount);
}
// Widths 3, 6, 43, 4, 8 and 10 with five blanks between them make 78 characters. The code column
// is paid for by a narrower name and quantity than in kotRow(), and the filler row in billLines()
// must match.
QString parcelRow(const QString& sr, const QString& code, const QString& name, const QString& qty,
                  const QString& rate, const QString& amount)
{
    return billRight(3, sr) + u' ' + billLeft(6, code) + u' ' + billLeft(43, name) + u' ' +
           billRight(4, qty) + u' ' + billRight(8, rate) + u' ' + billRight(10, amount);
}

// Writes the lines to the file in the print folder and copies it to the company's printer.
bool billSend(const QStringList& lines, const QString& fileName)
{
    const QString path = QDir(g().strLocFldr).filePath(fileName);
    // The file of the previous bill goes first. If it can't be removed the sending stops here, so
    // an old bill is not copied to the printer in place of the new one.
    if (QFile::exists(path) && !QFile::remove(path)) {
        Msg::show(QStringLiteral("(Printing) The file %1 could not be replaced.").arg(path),
                  Msg::Icon::Information, QStringLiteral("Information Message"));
        return false;
    }
    const QByteArray text = TextBill::bytes(lines);
    QFile file(path);
    // A short write, as on a full disk, and a failed flush both count as failure, so a cut-off
    // bill is not sent.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
        Msg::show(QStringLiteral("(Printing) %1: %2").arg(path, file.errorString()), Msg::Icon::Information,
                  QStringLiteral("Information Message"));
        return false;
    }
    // The file is closed before the copy, so that the whole text is on file and no handle of this
    // function is still open on it.
    file.close();
    return Printing::CopyFileToPrinter(path, mdlRptFun::GetPrinterName(g().intCompId));
}

} // namespace

Printed fromBill(const RestBillStore::Bill& bill, const QSqlDatabase& masters, const QString& captain)
{
    Printed p;
    p.prefix = bill.prefix;
    p.billNo = QString::number(bill.billNo);
    p.date = bill.date;
    p.time = bill.time;
    p.persons = QString::number(bill.persons);
    // A bill without a main table, such as a parcel or party bill saved with table 0, keeps an
    // empty table number and costs no query.
    if (bill.tables[0] > 0)
        p.tableNo =
            db::scalar(masters, QStringLiteral("select TblNo from TblMst where TblId = ?"), {bill.tables[0]})
                .toString();
    // partyById() answers nothing for a cash bill saved without a party, and the name then stays
    // empty.
    if (const auto party = RestBillStore::partyById(masters, bill.partyId))
        p.party = party->name;
    p.payText = bill.payText;
    p.cardName = bill.cardName;
    p.cardNo = bill.cardNo;
    p.cardExpiry = bill.cardExpiry;
    p.captain = captain;
    // The quantity is written without trailing zeros, 2 as "2" and 1.5 as "1.5", while rate and
    // amount get two decimals.
    for (const RestBillStore::Line& l : bill.lines)
        p.lines.append(
            {l.code, l.name, QString::number(l.qty), billMoneyText(l.rate), billMoneyText(l.amount)});
    p.gross = billMoneyText(bill.footer.gross);
    p.discVal = billMoneyText(bill.footer.discVal);
    p.taxVal = billMoneyText(bill.footer.taxVal);
    p.net = billMoneyText(bill.footer.net);
    // The number is kept beside its text because the amount in words is made from the value, not
    // from the printed figure.
    p.netValue = bill.footer.net;
    return p;
}

QStringList kotLines(const Printed& b, const MdlKOTPrint::Company& c,
                     std::optional<std::pair<int, int>> margins, KotVariant variant)
{
    const bool print = variant == KotVariant::Print;
    const QChar sep = print ? u'|' : u' ';
    // Missing margins count as 0, and so does a negative one, which would otherwise lower the used
    // line count below and lengthen the filler.
    const int top = margins ? qMax(0, margins->first) : 0;
    const int bottom = margins ? qMax(0, margins->second) : 0;
    QStringList out;
    for (int i = 0; i < top; ++i)
        out.append(QString());
    out << kBillCondensed + MdlKOTPrint::companyName(c) << MdlKOTPrint::companyAddress(c)
        << MdlKOTPrint::companyCity(c, !print) << QString()
        << LibFun01::Blanks(33) + kBillDoubleWidth + QStringLiteral("INVOICE") << QString()
        << billNumberPart(b) + QStringLiteral("Persons: ") + billLeft(4, b.persons) +
               QStringLiteral(" Table No: ") + b.tableNo
        << billPartyLine(b) << billCardPart(b) << QStringLiteral(" Captain  : ") + billLeft(20, b.captain)
        << billDash()
        << kotRow(sep, QStringLiteral("Sr"), QStringLiteral("Item Name"), QStringLiteral("Qty"),
                  QStringLiteral("Rate"), QStringLiteral("Amount"))
        << billDash();
    // Items are numbered from 1 in the order of the bill; row afterwards holds their count for the
    // filler.
    int row = 0;
    for (const PrintLine& l : b.lines)
        out << kotRow(sep, QString::number(++row), l.name, l.qty, l.rate, l.amount);
    // These two flags decide both whether a line is printed and whether the filler leaves room for
    // it, so the two uses stay in step.
    const bool disc = billNonZero(b.discVal);
    const bool tax = billNonZero(b.taxVal);
    // The filler pads the bill to its fixed length; a bill with more items simply grows.
    const int used = top + bottom + 20 + row + 2 + (disc ? 1 : 0) + (tax ? 1 : 0);
    // An empty item row that ends after the last separator. In the Print variant it carries the
    // "|" rules down to the footer.
    const QString blank = LibFun01::Blanks(3) + sep + LibFun01::Blanks(48) + sep + LibFun01::Blanks(5) + sep +
                          LibFun01::Blanks(8) + sep;
    // With no margins, 5 items and a tax line but no discount, used is 0 + 0 + 20 + 5 + 2 + 0 + 1
    // = 28, so 8 filler rows follow. From 36 upwards none is added.
    for (int i = used; i < kKotBillLines; ++i)
        out << blank;
    // Condensed print ends with this dash line, so gross, discount and tax are set in the normal
    // width and need an indent of 25 blanks, against 60 in billLines(). The net line switches
    // condensed on again.
    out << billDash() + kBillCondensedOff
        << LibFun01::Blanks(25) + QStringLiteral("Gross   :") + billRight(10, b.gross);
    if (disc)
        out << LibFun01::Blanks(25) + QStringLiteral("Discount:") + billRight(10, b.discVal);
    if (tax)
        out << LibFun01::Blanks(25) + QStringLiteral("Tax     :") + billRight(10, b.taxVal);
    out << kBillCondensed + kBillDoubleWidth + LibFun01::Blanks(19) + QStringLiteral("Net     :") +
               billRight(10, b.net)
        << (print ? QString(kBillCondensed) : QString()) + billWords(b) << billDash() << QString()
        << billDash() + kBillCondensedOff;
    for (int i = 0; i < bottom; ++i)
        out.append(QString());
    return out;
}

QStringList billLines(const Printed& b, const MdlKOTPrint::Company& c, RestBillStore::BillType type)
{
    const bool parcel = type == RestBillStore::BillType::Parcel;
    const QString lead = parcel ? QString(kBillCondensed) : QString();
    QStringList out{QString(), QString()};
    QString card = billCardPart(b);
    // The expiry date is added when a card is named; without one it would say nothing about the
    // payment.
    if (!b.cardName.trimmed().isEmpty())
        card += QStringLiteral(" Expiry Date: ") + b.cardExpiry.toString(QStringLiteral("dd/MM/yyyy"));
    out << lead + MdlKOTPrint::companyName(c) << MdlKOTPrint::companyAddress(c)
        << MdlKOTPrint::companyCity(c, true) << QString()
        << LibFun01::Blanks(33) + kBillDoubleWidth + QStringLiteral("INVOICE") << QString()
        << lead + billNumberPart(b) +
               (parcel ? QStringLiteral(" Parcle Bill.") : QStringLiteral("Party Bill."))
        << billPartyLine(b) << card << billDash()
        << parcelRow(QStringLiteral("Sr"), QStringLiteral("Code"), QStringLiteral("Item Name"),
                     QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("Amount"))
        << billDash();
    int row = 0;
    for (const PrintLine& l : b.lines)
        out << parcelRow(QString::number(++row), l.code, l.name, l.qty, l.rate, l.amount);
    const QString blank = LibFun01::Blanks(3) + u' ' + LibFun01::Blanks(6) + u' ' + LibFun01::Blanks(43) +
                          u' ' + LibFun01::Blanks(4) + u' ' + LibFun01::Blanks(8) + u' ';
    // With 5 items 7 blank rows follow, with 12 or more none, and a longer bill grows. Unlike in
    // kotLines(), discount and tax lines are not counted here, so each of them makes the bill one
    // line longer.
    for (int i = row; i < kBillItemArea; ++i)
        out << blank;
    out << billDash() << LibFun01::Blanks(60) + QStringLiteral("Gross   :") + billRight(10, b.gross);
    if (billNonZero(b.discVal))
        out << LibFun01::Blanks(60) + QStringLiteral("Discount:") + billRight(10, b.discVal);
    if (billNonZero(b.taxVal))
        out << LibFun01::Blanks(60) + QStringLiteral("Tax     :") + billRight(10, b.taxVal);
    out << LibFun01::Blanks(60) + QStringLiteral("Net     :") + billRight(10, b.net) << billWords(b)
        << billDash() << QStringLiteral("    Message: ") << billDash();
    return out;
}

// Parcel and party bills leave through the first branch, so the print format and the margins
// concern the KOT bill alone.
Outcome print(const Printed& b, RestBillStore::BillType type, KotVariant variant)
{
    try {
        mdlRptFun::PreparePrintFolder(g().intCompId);
        if (type != RestBillStore::BillType::Kot)
            return billSend(billLines(b, MdlKOTPrint::openCompany(), type),
                            type == RestBillStore::BillType::Parcel ? QStringLiteral("ParcelBill.txt")
                                                                    : QStringLiteral("PartyBill.txt"))
                       ? Outcome::Printed
                       : Outcome::Failed;
        const auto format = PrintFormats::chosen(g().cnSet, g().intCompId, kKotBillDocKind, 2);
        // With no format chosen the bill is printed as text; just this one code stops it, and it
        // does so before any file is written.
        if (format && format->frmtName.trimmed() == kNoTextFormat) {
            Msg::show(QStringLiteral("The print format chosen for the KOT bill prints no text bill; nothing "
                                     "was sent to the printer."),
                      Msg::Icon::Information, QStringLiteral("Informative message"));
            return Outcome::NoTextFormat;
        }
        std::optional<std::pair<int, int>> margins;
        // A missing margin row is told to the operator but does not stop the bill, which goes out
        // with no blank lines above or below.
        if (const auto m = PrintFormats::margin(g().cnFrmt, kKotBillDocKind))
            margins = std::pair{m->top, m->bottom};
        else
            Msg::show(QStringLiteral("Printing format margin is not defined."), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
        // Printed rests on the answer of the copy to the printer, not merely on the file having
        // been written.
        return billSend(kotLines(b, MdlKOTPrint::openCompany(), margins, variant),
                        QStringLiteral("KotBill.txt"))
                   ? Outcome::Printed
                   : Outcome::Failed;
    } catch (const Printing::ReportError& e) {
        // Both handlers show the error and fall through to Failed, so an error while reading the
        // company, format or margins reaches the caller in the same way as a failed copy.
        Msg::show(QStringLiteral("(Printing) ") + e.description(), Msg::Icon::Information,
                  QStringLiteral("Information Message"));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Printing) "));
    }
    return Outcome::Failed;
}

} // namespace RestBillPrint
