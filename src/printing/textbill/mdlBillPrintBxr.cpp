/*
 * Turns the form values of one bill into finished lines and spools them as a print file. PrintBill
 * is the entry: it calls page, which reads the party from the masters database, takes the firm's
 * particulars from the globals and lays out heading, items, totals and closing text in that order.
 * The small helpers pad the columns and put the condensed code in front. Money figures arrive and
 * are printed as text; only the net becomes a number, for the amount in words.
 */
#include "mdlBillPrintBxr.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LeadingNumber.h"
#include "LibFun01.h"
#include "TextBillText.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace mdlBillPrintBxr {

namespace {

using namespace TextBill;

// The heading has 14 lines and the closing block 19, so 14 + 33 + 19 gives the 66 lines of the
// page. A line added to or taken from either has to be made up here.
constexpr int kBxrItemArea = 33;
// The 50 columns left of the totals, less the 5 that the "Rs." label or its blanks take.
constexpr int kBxrWordsWidth = 45;
// The seller's own texts: the goods it deals in, and the clause before the signature.
const QString kBxrDealsIn = QStringLiteral("Authorised Dealers: Paints, Hardware, Sanitaryware of all makes");
const QString kBxrClause = QStringLiteral("Subject to local jurisdiction. E. & O. E.");

QString bxrDate(const QDate& d)
{
    // An unset date prints as nothing, because toString gives an empty string for an invalid
    // QDate.
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString bxrLine(const QString& text)
{
    return kCondensed + text;
}

QString bxrRule()
{
    return bxrLine(rule(75));
}

// The firm's name, its lead worked out on half its length (a half to the even neighbour).
QString bxrFirmLine()
{
    const QString& name = g().strCompName;
    // Names of 20 and 24 characters both get 32 blanks: (75 - 10) / 2 is 32.5 and (75 - 12) / 2 is
    // 31.5.
    const int lead = int(std::nearbyint((75 - name.size() / 2.0) / 2.0));
    return bxrLine(blanks(lead) + name);
}

QString bxrItem(const Bill::Row& r)
{
    // The widths follow the column titles in page: 1 + 2 + 1 + 36 covers the 3 + 37 of Sr and
    // Particulars, then come 4, 9, 9 and 12.
    return bxrLine(u' ' + figureRight(2, QString::number(r.gridRow)) + u' ' + left(36, r.name) +
                   figureRight(4, r.qty) + figureRight(9, r.rate) + figureRight(9, r.discount) +
                   figureRight(12, r.amount));
}

} // namespace

QStringList page(const Bill& bill)
{
    const Globals& c = g();
    const QString party =
        LibFun01::GetFieldValue(c.cnMaster, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"),
                                {bill.partyId})
            .toText();
    QSqlRecord det;
    QSqlQuery q =
        db::exec(c.cnMaster, QStringLiteral("SELECT * FROM ActDet WHERE ActId = ?"), {bill.partyId});
    // Without a details row det has no fields, and value then gives an invalid QVariant that reads
    // as an empty string. The address lines stay on the page as blanks, so the line count holds.
    if (q.next())
        det = q.record();
    const auto address = [&det](const char* column) {
        return det.value(QLatin1StringView(column)).toString();
    };

    QStringList l{
        QString(),
        bxrFirmLine(),
        bxrLine(centre(75, c.strCompAdd1 + u' ' + c.strCompAdd2)),
        bxrLine(centre(75, c.strCompCity + u'-' + c.strCompPin + QStringLiteral(", ") + c.strCompState +
                               QStringLiteral(", ") + c.strCompAddExt + QStringLiteral(". Phone: ") +
                               c.strCompPhone + QStringLiteral(", ") + c.strCompPhone2)),
        blanks(5) + kCondensed + kBxrDealsIn,
        blanks(20) + kCondensed + QStringLiteral("INVOICE CUM DELIVERY CHALLAN"),
        bxrRule(),
        bxrLine(left(50, QStringLiteral(" M/s. ") + party) + QStringLiteral("   Bill No. :") + bill.prefix +
                u' ' + bill.number),
        bxrLine(left(50, blanks(6) + address("MAdd1"))),
        bxrLine(left(50, blanks(6) + address("MAdd2")) + QStringLiteral("   Date     :") +
                bxrDate(bill.date)),
        bxrLine(left(50, blanks(6) + address("MCity") + u' ' + address("MPin"))),
        bxrRule(),
        bxrLine(right(3, QStringLiteral("Sr")) + left(37, QStringLiteral(" Particulars")) +
                right(4, QStringLiteral("Qty")) + right(9, QStringLiteral("Rate")) +
                right(9, QStringLiteral("Discount")) + right(12, QStringLiteral("Amount"))),
        bxrRule()};
    int items = 0;
    for (const Bill::Row& r : bill.rows) {
        // An unnamed row is not counted either, so the filler makes up for it: three named rows
        // and one unnamed give 3 item lines and 30 empty ones.
        if (r.name.isEmpty())
            continue;
        l << bxrItem(r);
        ++items;
    }
    for (int i = items; i < kBxrItemArea; ++i)
        l << QString();
    // The words of the net in two slices of 45 characters; what lies beyond is not printed.
    const QStringList words = cutWords(mdlTextPrint::AmountInWords(NumberText::leadingNumber(bill.net), 0),
                                       kBxrWordsWidth, 2, false);
    // Both pieces of the words are read by index, so cutWords has to be asked for two. The minus
    // before the discount is added as text: 150.00 prints as -150.00.
    l << bxrRule()
      << bxrLine(left(50, QStringLiteral(" C.S.T.No.") + c.strCompCSTNo) + QStringLiteral(" Gross     :") +
                 figureRight(12, bill.gross))
      << bxrLine(left(50, QStringLiteral(" B.S.T.No.") + c.strCompSSTNo) + QStringLiteral(" Discount  :") +
                 figureRight(12, u'-' + bill.discount))
      << bxrLine(left(50, QStringLiteral(" Rs. ") + words.at(0)) + QStringLiteral(" Transport :") +
                 figureRight(12, bill.transport))
      << bxrLine(left(50, blanks(5) + words.at(1)) + QStringLiteral(" Round Off :") +
                 figureRight(12, bill.roundOff));
    l << bxrRule() << bxrLine(figureRight(75, QStringLiteral("  Net Amt :   ") + bill.net + u' '))
      << bxrLine(left(20, QStringLiteral(" Order No  :") + bill.orderNo) +
                 left(20, QStringLiteral("  Dated :") + bxrDate(bill.orderDate)) +
                 QStringLiteral(" Dispatch To : ") + bill.destination)
      << bxrLine(left(20, QStringLiteral(" Challan No:") + bill.dcNo) +
                 left(20, QStringLiteral("  Dated :") + bxrDate(bill.dcDate)) +
                 QStringLiteral(" Throught    : ") + bill.dispatch)
      << bxrRule()
      << bxrLine(QStringLiteral(" Payment must be made within 8 days,           ") + left(28, c.strCompName))
      << bxrLine(QStringLiteral(" afterwords int. will be charged at 24%"))
      << bxrLine(QStringLiteral(" I/We hereby certify that my/our registration "))
      << bxrLine(QStringLiteral(" certificate under the Bombay Sales Tax Act 1959 is in "))
      << bxrLine(QStringLiteral(" force on the date on which the sale of the goods "))
      << bxrLine(QStringLiteral(" specified in this Bills/Cash Memo is made by me/us."))
      << bxrLine(kBxrClause + QStringLiteral("                     Signature")) << bxrRule() << QString();
    return l;
}

TextBill::Outcome PrintBill(const Bill& bill)
{
    QByteArray text;
    try {
        // The whole page is built before anything is spooled, so a database error here ends in a
        // message and Refused, with no print file begun.
        text = TextBill::bytes(page(bill));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Message"), QStringLiteral("The bill was not printed."));
        return TextBill::Outcome::Refused;
    }
    return TextBill::spool(QStringLiteral("SalesBillBxr.txt"), text);
}

} // namespace mdlBillPrintBxr
