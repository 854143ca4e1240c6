/*
 * Turns the rows of a built ledger into the lines and cells of a table. The Lines constructor
 * walks the rows once, listing each row followed by its narration and cheque lines where it has
 * them, then two total lines, and adds up the totals on the way. The per-line questions (text,
 * bold, red, ids) are answered from that list, and items() asks them for each line in turn to make
 * finished items.
 */
#include "LedgerScreen.h"

#include "LedgerText.h"
#include "LibFun01Format.h"

#include <QRegularExpression>

namespace LedgerScreen {

namespace {

// A total as a plain number: no fixed decimals.
QString ledgerScreenPlain(double value)
{
    // The two decimals guarantee a point, so zeros of the whole part are kept: 1200.00 becomes
    // 1200, 12.50 becomes 12.5 and 0.00 becomes 0.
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
    // In the order of headers(): the three zero widths fall on TrnId, DocId and MdlId, which keep
    // their place in the table but take no room.
    static const int widths[LedgerColumnCount] = {1100, 900, 750, 2500, 1300, 1400, 1400,
                                                  1600, 0,   0,   0,    1400, 900};
    return column >= 0 && column < LedgerColumnCount ? widths[column] : 0;
}

bool rightAligned(int column)
{
    return (column >= ColInner && column <= ColBalance) || column == ColInterest || column == ColDays;
}

Lines::Lines(const LedgerBuild::Rows& rows, const QDate& to, bool interestOn)
    : m_rows(rows), m_to(to), m_interestOn(interestOn)
{
    // Room for one line per row and the two totals; narration and cheque lines may make the list
    // grow further.
    m_lines.reserve(rows.size() + 2);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const LedgerBuild::Row& r = rows[i];
        const int row = int(i);
        m_lines.append({row, RowLine});
        if (!rows.narration(r).isEmpty())
            m_lines.append({row, Narration});
        if (!rows.chNo(r).isEmpty())
            m_lines.append({row, Cheque});
        // The opening balance counts in the grand totals only: an opening debit of 1000, then a
        // debit of 500 and a credit of 300, give period totals of 500 and 300 and grand totals of
        // 1500 and 300. Adding every row does not count a voucher with a break-up twice, as its
        // debit and credit stand either on the head row or on the detail rows, not on both.
        if (!r.isOpening()) {
            m_periodDr += r.drAmt;
            m_periodCr += r.crAmt;
        }
        m_grandDr += r.drAmt;
        m_grandCr += r.crAmt;
        m_interest += r.interest;
        m_days += days(r);
    }
    // Total lines belong to no row, hence -1: the kind of a line must be checked before its row is
    // used as an index.
    m_lines.append({-1, PeriodTotal});
    m_lines.append({-1, GrandTotal});
}

int Lines::days(const LedgerBuild::Row& r) const
{
    // Days from the posting to the end date: nine days before it gives 9, the end date itself 0.
    // Detail rows of a break-up have no date and so add nothing to the sum.
    return m_interestOn && r.docDate.isValid() ? int(r.docDate.daysTo(m_to)) : 0;
}

QString Lines::rowText(const LedgerBuild::Row& r, int column) const
{
    const QString blank = QStringLiteral(" ");
    switch (column) {
    case ColDate:
        return r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case ColDocNo:
        return m_rows.docNo(r);
    case ColType:
        return m_rows.docType(r);
    case ColParticulars:
        return m_rows.particulars(r);
    case ColInner:
        return r.innerCol == 0 ? blank : LedgerText::innerText(r.innerCol);
    case ColDebit:
        return r.drAmt == 0 ? blank : LibFun01::FormatNumber(r.drAmt, 2);
    case ColCredit:
        return r.crAmt == 0 ? blank : LibFun01::FormatNumber(r.crAmt, 2);
    case ColBalance:
        // A running balance of exactly zero shows blank, just like a detail row, which is given no
        // balance.
        return r.balAmt == 0 ? blank : LedgerText::balanceText(r.balAmt);
    case ColTrnId:
        return QString::number(r.trnId);
    case ColDocId:
        return QString::number(r.docId);
    case ColMdlId:
        return QString();
    case ColInterest:
        return LibFun01::FormatNumber(r.interest, 2);
    case ColDays:
        return m_interestOn ? QString::number(days(r)) : blank;
    default:
        return QString();
    }
}

QString Lines::text(int line, int column) const
{
    const Line& l = m_lines[line];
    // Row lines are answered here, so the switch below deals only with narration, cheque and total
    // lines. The line must lie within the list; it is not checked.
    if (l.kind == RowLine)
        return rowText(m_rows[l.row], column);
    // The other lines are blank but for what they carry; the date cell is empty.
    if (column == ColDate)
        return QString();
    switch (l.kind) {
    case Narration:
        if (column == ColParticulars)
            return LedgerText::narrationText(m_rows, m_rows[l.row]);
        break;
    case Cheque:
        if (column == ColParticulars)
            return LedgerText::chequeText(m_rows, m_rows[l.row]);
        break;
    case PeriodTotal:
    case GrandTotal: {
        const bool grand = l.kind == GrandTotal;
        if (column == ColInner)
            return grand ? QStringLiteral("Grand Total") : QStringLiteral("Period Total");
        if (column == ColDebit)
            return ledgerScreenPlain(grand ? m_grandDr : m_periodDr);
        if (column == ColCredit)
            return ledgerScreenPlain(grand ? m_grandCr : m_periodCr);
        if (grand && column == ColInterest)
            return LibFun01::FormatNumber(m_interest, 2);
        // The sum of days is shown only with interest on; otherwise the cell falls through to the
        // single blank at the end.
        if (grand && column == ColDays && m_interestOn)
            return QString::number(m_days);
        break;
    }
    case RowLine:
        break;
    }
    return QStringLiteral(" ");
}

bool Lines::bold(int line, int column) const
{
    switch (m_lines[line].kind) {
    case PeriodTotal:
        return column == ColInner || column == ColDebit || column == ColCredit;
    case GrandTotal:
        return column == ColInner || column == ColDebit || column == ColCredit || column == ColInterest ||
               column == ColDays;
    default:
        return false;
    }
}

bool Lines::red(int line, int column) const
{
    const Line& l = m_lines[line];
    // Balances are kept as debits less credits, so a negative one is a credit balance.
    return column == ColBalance && l.kind == RowLine && m_rows[l.row].balAmt < 0;
}

qint64 Lines::trnId(int line) const
{
    const Line& l = m_lines[line];
    // Narration, cheque and total lines give 0 rather than the voucher of the row above them;
    // docId does the same.
    return l.kind == RowLine ? m_rows[l.row].trnId : 0;
}

int Lines::docId(int line) const
{
    const Line& l = m_lines[line];
    return l.kind == RowLine ? m_rows[l.row].docId : 0;
}

QList<Item> items(const LedgerBuild::Rows& rows, const QDate& to, bool interestOn)
{
    const Lines lines(rows, to, interestOn);
    QList<Item> out;
    out.reserve(lines.count());
    for (int i = 0; i < lines.count(); ++i) {
        Item it;
        // Texts go in for every column, so a text's place in the list is its column number; bold
        // holds just the numbers of the bold columns.
        for (int c = 0; c < LedgerColumnCount; ++c) {
            it.texts << lines.text(i, c);
            if (lines.bold(i, c))
                it.bold << c;
        }
        it.creditBalance = lines.red(i, ColBalance);
        it.trnId = lines.trnId(i);
        it.docId = lines.docId(i);
        out << it;
    }
    return out;
}

QString heading(const QString& accountName, const QDate& from, const QDate& to)
{
    return QStringLiteral("  Ledger of ") + accountName + QStringLiteral("  From : ") +
           from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  To : ") +
           to.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  ");
}

} // namespace LedgerScreen
