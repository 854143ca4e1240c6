#include "CashBookScreen.h"

#include "LedgerText.h"
#include "Rounding.h"
#include "mdlTextPrint.h"

namespace CashBookScreen {

namespace {

Item cashScreenBlank()
{
    Item it;
    it.texts = QStringList(CashColumnCount, QStringLiteral(" "));
    return it;
}

QString cashScreenAmount(double value)
{
    return value == 0 ? QStringLiteral(" ") : plain(value);
}

// A text cell: a blank where the row has no text.
QString cashScreenText(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

Item cashScreenBalance(const CashBook::Line& l)
{
    Item it = cashScreenBlank();
    const bool closing = l.kind == CashBook::Line::Closing;
    it.texts[CashColParticulars] =
        closing ? QStringLiteral("Closing Balance C/F") : QStringLiteral("Opening Balance B/F");
    if (l.debitSide() != 0)
        it.texts[CashColDebit] = plain(l.debitSide()) + QStringLiteral(" Dr");
    if (l.creditSide() != 0)
        it.texts[CashColCredit] = plain(l.creditSide()) + QStringLiteral(" Cr");
    it.bold = {CashColParticulars, CashColDebit, CashColCredit};
    it.red = {CashColCredit};
    return it;
}

} // namespace

QStringList headers()
{
    return {QStringLiteral("Date"),        QStringLiteral("DocNo"),    QStringLiteral("Type"),
            QStringLiteral("Particulars"), QStringLiteral("InnerCol"), QStringLiteral("DebitAmt"),
            QStringLiteral("Credit Amt"),  QStringLiteral("TrnId"),    QStringLiteral("DocId"),
            QStringLiteral("MdlId")};
}

int widthTwips(int column)
{
    static const int widths[CashColumnCount] = {1100, 900, 750, 4300, 1300, 1300, 1300, 0, 0, 0};
    return column >= 0 && column < CashColumnCount ? widths[column] : 0;
}

bool rightAligned(int column)
{
    return column >= CashColInner && column <= CashColCredit;
}

QString plain(double value)
{
    QString text = QString::number(Rounding::halfAwayFromZero(value, 2), 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QList<Item> items(const LedgerBuild::Rows& rows, CashBook::Period period)
{
    QList<Item> out;
    double debit = 0, credit = 0;
    for (const CashBook::Line& l : CashBook::lines(rows, period)) {
        if (l.kind == CashBook::Line::Blank) {
            out << cashScreenBlank();
            continue;
        }
        if (l.kind != CashBook::Line::RowLine) {
            out << cashScreenBalance(l);
            continue;
        }
        const LedgerBuild::Row& r = rows[l.row];
        Item it;
        it.texts = {r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yyyy"))
                                        : QStringLiteral(" "),
                    cashScreenText(rows.docNo(r)),
                    cashScreenText(rows.docType(r)),
                    cashScreenText(rows.particulars(r)),
                    r.innerCol == 0 ? QStringLiteral(" ") : LedgerText::innerText(r.innerCol),
                    cashScreenAmount(r.drAmt),
                    cashScreenAmount(r.crAmt),
                    QString::number(r.trnId),
                    QString::number(r.docId),
                    QString::number(r.mdlId)};
        if (l.row == 0)
            it.bold = {CashColParticulars, CashColInner, CashColDebit, CashColCredit};
        it.trnId = r.trnId;
        it.docId = r.docId;
        out << it;
        if (!rows.narration(r).isEmpty()) {
            Item n = cashScreenBlank();
            n.texts[CashColParticulars] = mdlTextPrint::JoinLines(rows.narration(r));
            out << n;
        }
        if (!rows.chNo(r).isEmpty()) {
            Item c = cashScreenBlank();
            c.texts[CashColParticulars] = rows.chBank(r) + QStringLiteral("  Ch.No. ") + rows.chNo(r);
            out << c;
        }
        if (!r.isOpening()) {
            debit += r.drAmt;
            credit += r.crAmt;
        }
    }
    Item total = cashScreenBlank();
    total.texts[CashColInner] = QStringLiteral("Period Total");
    total.texts[CashColDebit] = plain(debit);
    total.texts[CashColCredit] = plain(credit);
    total.bold = {CashColInner, CashColDebit, CashColCredit};
    out << total;
    return out;
}

QString heading(const QString& accountName, const QDate& from, const QDate& to)
{
    return QStringLiteral("  Ledger of ") + accountName + QStringLiteral("  From : ") +
           from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  To : ") +
           to.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ");
}

} // namespace CashBookScreen
