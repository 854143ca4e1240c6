// What the ledger screen lists for the rows of a run: one line per row, a narration line and a
// cheque line under a row that has them, and the period and grand total lines. Widget-free, so
// the figures are tested without a window; a line's texts are made when they are asked for.
#pragma once

#include "LedgerBuild.h"
#include "LedgerScreenLines.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace LedgerScreen {

// Columns of the list, in order.
enum LedgerColumn {
    ColDate,
    ColDocNo,
    ColType,
    ColParticulars,
    ColInner,
    ColDebit,
    ColCredit,
    ColBalance,
    ColTrnId,
    ColDocId,
    ColMdlId,
    ColInterest,
    ColDays,
    LedgerColumnCount
};

QStringList headers();
// Widths in twips (0 hidden) and whether a column is right-aligned.
int widthTwips(int column);
bool rightAligned(int column);

// The lines of a run's rows, read through the rows the screen keeps (a copy of a run shares its
// rows and texts): a line is a row's place and what it shows of it, the totals are summed once.
class Lines : public LedgerScreenLines
{
public:
    // interestOn: the caller's interest box; the Days column is filled only then.
    Lines(const LedgerBuild::Rows& rows, const QDate& to, bool interestOn);

    int count() const override { return int(m_lines.size()); }
    QString text(int line, int column) const override;
    bool bold(int line, int column) const override;
    bool red(int line, int column) const override;
    qint64 trnId(int line) const override;
    int docId(int line) const override;

private:
    enum Kind : quint8 { RowLine, Narration, Cheque, PeriodTotal, GrandTotal };
    struct Line
    {
        int row = -1; // the run's row of a row, narration or cheque line
        Kind kind = RowLine;
    };
    QString rowText(const LedgerBuild::Row& r, int column) const;
    int days(const LedgerBuild::Row& r) const;

    LedgerBuild::Rows m_rows;
    QDate m_to;
    bool m_interestOn = false;
    QList<Line> m_lines;
    double m_periodDr = 0;
    double m_periodCr = 0;
    double m_grandDr = 0;
    double m_grandCr = 0;
    double m_interest = 0;
    qint64 m_days = 0;
};

// A line with every text made: what the list shows of it.
struct Item
{
    QStringList texts;          // LedgerColumnCount texts
    bool creditBalance = false; // the balance text is shown in red
    QList<int> bold;            // columns shown in bold
    qint64 trnId = 0;           // 0 and 0 on items that carry no posting
    int docId = 0;
};

// Every line of the screen with its texts made (Lines read through).
QList<Item> items(const LedgerBuild::Rows& rows, const QDate& to, bool interestOn);

// "  Ledger of " + name + "  From : " + from + "  To : " + to + "  " (dates dd-MM-yyyy).
QString heading(const QString& accountName, const QDate& from, const QDate& to);

} // namespace LedgerScreen
