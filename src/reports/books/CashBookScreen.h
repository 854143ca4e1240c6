// What the cash book screen lists for a run: the rows with the balance lines of the period,
// narration and cheque lines under a row that has them, the closing line and the period total.
// Widget-free, so the figures are tested without a window; a line's texts are made when they are
// asked for.
#pragma once

#include "CashBook.h"
#include "LedgerScreenLines.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace CashBookScreen {

// Columns of the list, in order.
enum CashColumn {
    CashColDate,
    CashColDocNo,
    CashColType,
    CashColParticulars,
    CashColInner,
    CashColDebit,
    CashColCredit,
    CashColTrnId,
    CashColDocId,
    CashColMdlId,
    CashColumnCount
};

QStringList headers();
// Widths in twips (0 hidden) and whether a column is right-aligned.
int widthTwips(int column);
bool rightAligned(int column);

// The lines of a run's rows in a period's book, read through the rows the screen keeps (a copy of
// a run shares its rows and texts); a blank cell holds one blank.
class Lines : public LedgerScreenLines
{
public:
    Lines(const LedgerBuild::Rows& rows, CashBook::Period period);

    int count() const override { return int(m_lines.size()); }
    QString text(int line, int column) const override;
    bool bold(int line, int column) const override;
    bool red(int line, int column) const override;
    qint64 trnId(int line) const override;
    int docId(int line) const override;

private:
    // A line of the book (a row or a balance line), or what stands under a row or after the book.
    enum Kind : quint8 { BookLine, Narration, Cheque, Total };
    struct Line
    {
        int at = -1; // the book's line of a BookLine, the run's row of a narration or cheque line
        Kind kind = BookLine;
    };
    QString bookText(const CashBook::Line& l, int column) const;
    // The run's row of a line that shows one, else null.
    const LedgerBuild::Row* rowOf(const Line& l) const;

    LedgerBuild::Rows m_rows;
    QList<CashBook::Line> m_book;
    QList<Line> m_lines;
    double m_debit = 0;
    double m_credit = 0;
};

// A line with every text made: what the list shows of it.
struct Item
{
    QStringList texts; // CashColumnCount texts; a blank cell holds one blank
    QList<int> bold;   // columns shown in bold
    QList<int> red;    // columns shown in red
    qint64 trnId = 0;  // 0 and 0 on items that carry no posting
    int docId = 0;
};

// Every line of the screen with its texts made (Lines read through).
QList<Item> items(const LedgerBuild::Rows& rows, CashBook::Period period);

// "  Ledger of " + name + "  From : " + from + "  To : " + to + "  " (dates dd/MM/yyyy).
QString heading(const QString& accountName, const QDate& from, const QDate& to);

// An amount as a plain number: no fixed decimals (1500, 12.5).
QString plain(double value);

} // namespace CashBookScreen
