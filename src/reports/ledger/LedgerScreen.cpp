#include "LedgerScreen.h"

#include "LedgerText.h"
#include "LibFun01Format.h"
#include "mdlTextPrint.h"

#include <QRegularExpression>

namespace LedgerScreen {

namespace {

Item ledgerScreenBlank()
{
    Item it;
    it.texts = QStringList(LedgerColumnCount, QStringLiteral(" "));
    it.texts[ColDate] = QString();
    return it;
}

// A total as a plain number: no fixed decimals.
QString ledgerScreenPlain(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

QStringList headers()
{
    return {QStringLiteral("Date"),        QStringLiteral("Doc No"),      QStringLiteral("Type"),
            QStringLiteral("Particulars"), QStringLiteral("Inner Col"),   QStringLiteral("Debit Amt"),
            QStringLiteral("Credit Amt"),  QStringLiteral("Balance Amt"), QStringLiteral("TrnId"),
            QStringLiteral("DocId"),       QStringLiteral("MdlId"),       QStringLiteral("Interest"),
            QStringLiteral("Days")};
}

int widthTwips(int column)
{
    static const int widths[LedgerColumnCount] = {1100, 900, 750, 2500, 1300, 1400, 1400,
                                                  1600, 0,   0,   0,    1400, 900};
    return column >= 0 && column < LedgerColumnCount ? widths[column] : 0;
}

bool rightAligned(int column)
{
    return (column >= ColInner && column <= ColBalance) || column == ColInterest || column == ColDays;
}

QList<Item> items(const LedgerBuild::Rows& rows, const QDate& to, bool interestOn)
{
    QList<Item> out;
    double periodDr = 0, periodCr = 0, grandDr = 0, grandCr = 0, interest = 0, days = 0;
    for (const LedgerBuild::Row& r : rows) {
        Item it;
        const QString blank = QStringLiteral(" ");
        const int rowDays = interestOn ? int(r.docDate.isValid() ? r.docDate.daysTo(to) : 0) : 0;
        it.texts = {r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                    rows.docNo(r),
                    rows.docType(r),
                    rows.particulars(r),
                    r.innerCol == 0 ? blank : LedgerText::innerText(r.innerCol),
                    r.drAmt == 0 ? blank : LibFun01::FormatNumber(r.drAmt, 2),
                    r.crAmt == 0 ? blank : LibFun01::FormatNumber(r.crAmt, 2),
                    r.balAmt == 0 ? blank : LedgerText::balanceText(r.balAmt),
                    QString::number(r.trnId),
                    QString::number(r.docId),
                    QString(),
                    LibFun01::FormatNumber(r.interest, 2),
                    interestOn ? QString::number(rowDays) : blank};
        it.creditBalance = r.balAmt < 0;
        it.trnId = r.trnId;
        it.docId = r.docId;
        out << it;
        if (!rows.narration(r).isEmpty()) {
            Item n = ledgerScreenBlank();
            n.texts[ColParticulars] = mdlTextPrint::JoinLines(rows.narration(r));
            out << n;
        }
        if (!rows.chNo(r).isEmpty()) {
            Item c = ledgerScreenBlank();
            c.texts[ColParticulars] = rows.chBank(r) + QStringLiteral("  Ch.No. ") + rows.chNo(r);
            out << c;
        }
        if (!r.isOpening()) {
            periodDr += r.drAmt;
            periodCr += r.crAmt;
        }
        grandDr += r.drAmt;
        grandCr += r.crAmt;
        interest += r.interest;
        days += rowDays;
    }
    Item period = ledgerScreenBlank();
    period.texts[ColInner] = QStringLiteral("Period Total");
    period.texts[ColDebit] = ledgerScreenPlain(periodDr);
    period.texts[ColCredit] = ledgerScreenPlain(periodCr);
    period.bold = {ColInner, ColDebit, ColCredit};
    out << period;
    Item grand = ledgerScreenBlank();
    grand.texts[ColInner] = QStringLiteral("Grand Total");
    grand.texts[ColDebit] = ledgerScreenPlain(grandDr);
    grand.texts[ColCredit] = ledgerScreenPlain(grandCr);
    grand.texts[ColInterest] = LibFun01::FormatNumber(interest, 2);
    grand.texts[ColDays] = interestOn ? QString::number(days) : QStringLiteral(" ");
    grand.bold = {ColInner, ColDebit, ColCredit, ColInterest, ColDays};
    out << grand;
    return out;
}

QString heading(const QString& accountName, const QDate& from, const QDate& to)
{
    return QStringLiteral("  Ledger of ") + accountName + QStringLiteral("  From : ") +
           from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  To : ") +
           to.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  ");
}

} // namespace LedgerScreen
