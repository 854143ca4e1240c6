/*
 * Turns a run into the lines and cells the cash book screen shows, with no widget involved. Lines
 * first has CashBook::lines() place the balance lines, then adds narration and cheque lines under
 * their rows and one total line at the end. Only small index records are stored; texts, bold and
 * red are worked out from them for the cell asked for. items() reads the same object through and
 * returns everything ready made.
 */
#include "CashBookScreen.h"

#include "LedgerText.h"
#include "Rounding.h"

namespace CashBookScreen {

namespace {

// A zero shows as one blank, the same as any other empty cell of the list.
QString cashScreenAmount(double value)
{
    return value == 0 ? QStringLiteral(" ") : plain(value);
}

// A text cell: a blank where the row has no text.
QString cashScreenText(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

} // namespace

QStringList headers()
{
    return {QStringLiteral("Date"),        QStringLiteral("DocNo"),    QStringLiteral("Type"),
            QStringLiteral("Particulars"), QStringLiteral("InnerCol"), QStringLiteral("DebitAmt"),
            QStringLiteral("Credit Amt"),  QStringLiteral("TrnId"),    QStringLiteral("DocId"),
            QStringLiteral("MdlId")};
}

// The last three columns carry the ids of the posting and are hidden by their width of 0. A column
// number out of range also gives 0.
int widthTwips(int column)
{
    static const int widths[CashColumnCount] = {1100, 900, 750, 4300, 1300, 1300, 1300, 0, 0, 0};
    return column >= 0 && column < CashColumnCount ? widths[column] : 0;
}

// Relies on the inner, debit and credit columns standing next to each other in CashColumn.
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

// Lays out the whole list once. An opening row and a voucher with both narration and cheque number
// give six lines: two rows, the narration, the cheque, the closing line and the total.
Lines::Lines(const LedgerBuild::Rows& rows, CashBook::Period period)
    : m_rows(rows), m_book(CashBook::lines(rows, period))
{
    m_lines.reserve(m_book.size() + 1);
    for (int i = 0; i < m_book.size(); ++i) {
        const CashBook::Line& l = m_book[i];
        // The index means two things: for a book line it points into m_book, for a narration or
        // cheque line into the run's rows. Readers must look at the kind before using it.
        m_lines.append({i, BookLine});
        if (l.kind != CashBook::Line::RowLine)
            continue;
        const LedgerBuild::Row& r = rows[l.row];
        if (!rows.narration(r).isEmpty())
            m_lines.append({l.row, Narration});
        if (!rows.chNo(r).isEmpty())
            m_lines.append({l.row, Cheque});
        // The period total leaves out the opening row, so it holds the movements of the period
        // alone.
        if (!r.isOpening()) {
            m_debit += r.drAmt;
            m_credit += r.crAmt;
        }
    }
    m_lines.append({-1, Total});
}

// Balance, narration, cheque and total lines give null, and through it trnId() and docId() answer
// 0 for them, so only the row's own line leads to a posting.
const LedgerBuild::Row* Lines::rowOf(const Line& l) const
{
    if (l.kind != BookLine || m_book[l.at].kind != CashBook::Line::RowLine)
        return nullptr;
    return &m_rows[m_book[l.at].row];
}

// Balance lines fill the caption and at most one amount column; their id cells stay blank, while a
// row's id cells always hold a number, even 0.
QString Lines::bookText(const CashBook::Line& l, int column) const
{
    const QString blank = QStringLiteral(" ");
    if (l.kind == CashBook::Line::Blank)
        return blank;
    if (l.kind != CashBook::Line::RowLine) {
        // A balance line: its caption, and the balance on its side.
        switch (column) {
        case CashColParticulars:
            return l.kind == CashBook::Line::Closing ? QStringLiteral("Closing Balance C/F")
                                                     : QStringLiteral("Opening Balance B/F");
        case CashColDebit:
            return l.debitSide() != 0 ? plain(l.debitSide()) + QStringLiteral(" Dr") : blank;
        case CashColCredit:
            return l.creditSide() != 0 ? plain(l.creditSide()) + QStringLiteral(" Cr") : blank;
        default:
            return blank;
        }
    }
    const LedgerBuild::Row& r = m_rows[l.row];
    switch (column) {
    case CashColDate:
        return r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yyyy")) : blank;
    case CashColDocNo:
        return cashScreenText(m_rows.docNo(r));
    case CashColType:
        return cashScreenText(m_rows.docType(r));
    case CashColParticulars:
        return cashScreenText(m_rows.particulars(r));
    case CashColInner:
        return r.innerCol == 0 ? blank : LedgerText::innerText(r.innerCol);
    case CashColDebit:
        return cashScreenAmount(r.drAmt);
    case CashColCredit:
        return cashScreenAmount(r.crAmt);
    case CashColTrnId:
        return QString::number(r.trnId);
    case CashColDocId:
        return QString::number(r.docId);
    case CashColMdlId:
        return QString::number(r.mdlId);
    default:
        return blank;
    }
}

// The line number must lie within count(), as it is not checked here. Cells that a narration,
// cheque or total line does not fill leave the switch and get the common blank at the end.
QString Lines::text(int line, int column) const
{
    const Line& l = m_lines[line];
    switch (l.kind) {
    case BookLine:
        return bookText(m_book[l.at], column);
    case Narration:
        if (column == CashColParticulars)
            return LedgerText::narrationText(m_rows, m_rows[l.at]);
        break;
    case Cheque:
        if (column == CashColParticulars)
            return LedgerText::chequeText(m_rows, m_rows[l.at]);
        break;
    case Total:
        if (column == CashColInner)
            return QStringLiteral("Period Total");
        if (column == CashColDebit)
            return plain(m_debit);
        if (column == CashColCredit)
            return plain(m_credit);
        break;
    }
    return QStringLiteral(" ");
}

bool Lines::bold(int line, int column) const
{
    const Line& l = m_lines[line];
    if (l.kind == Total)
        return column == CashColInner || column == CashColDebit || column == CashColCredit;
    if (l.kind != BookLine)
        return false;
    const CashBook::Line& b = m_book[l.at];
    switch (b.kind) {
    // The test is on the index in the run, not on the place in the list, so the lines put in
    // between do not shift it.
    case CashBook::Line::RowLine:
        // The run's first row (the opening row) stands out.
        return b.row == 0 && (column == CashColParticulars || column == CashColInner ||
                              column == CashColDebit || column == CashColCredit);
    case CashBook::Line::Closing:
    case CashBook::Line::Opening:
        return column == CashColParticulars || column == CashColDebit || column == CashColCredit;
    case CashBook::Line::Blank:
        break;
    }
    return false;
}

// Marks the credit cell of each closing and opening line, whichever side the balance stands on;
// with the balance on the debit side the marked cell is blank.
bool Lines::red(int line, int column) const
{
    const Line& l = m_lines[line];
    if (l.kind != BookLine || column != CashColCredit)
        return false;
    const CashBook::Line::Kind kind = m_book[l.at].kind;
    return kind == CashBook::Line::Closing || kind == CashBook::Line::Opening;
}

qint64 Lines::trnId(int line) const
{
    const LedgerBuild::Row* r = rowOf(m_lines[line]);
    return r ? r->trnId : 0;
}

int Lines::docId(int line) const
{
    const LedgerBuild::Row* r = rowOf(m_lines[line]);
    return r ? r->docId : 0;
}

// Makes the text of every cell at once, so the cost grows with the whole run; Lines alone makes
// only the cells it is asked for.
QList<Item> items(const LedgerBuild::Rows& rows, CashBook::Period period)
{
    const Lines lines(rows, period);
    QList<Item> out;
    out.reserve(lines.count());
    for (int i = 0; i < lines.count(); ++i) {
        Item it;
        for (int c = 0; c < CashColumnCount; ++c) {
            it.texts << lines.text(i, c);
            if (lines.bold(i, c))
                it.bold << c;
            if (lines.red(i, c))
                it.red << c;
        }
        it.trnId = lines.trnId(i);
        it.docId = lines.docId(i);
        out << it;
    }
    return out;
}

QString heading(const QString& accountName, const QDate& from, const QDate& to)
{
    return QStringLiteral("  Ledger of ") + accountName + QStringLiteral("  From : ") +
           from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  To : ") +
           to.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ");
}

} // namespace CashBookScreen
