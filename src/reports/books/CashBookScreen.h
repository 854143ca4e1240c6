// What the cash book screen lists for a run: the rows with the balance lines of the period,
// narration and cheque items under a row that has them, the closing line and the period total.
// Widget-free, so the figures are tested without a window.
#pragma once

#include "CashBook.h"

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

struct Item
{
    QStringList texts; // CashColumnCount texts; a blank cell holds one blank
    QList<int> bold;   // columns shown in bold
    QList<int> red;    // columns shown in red
    qint64 trnId = 0;  // 0 and 0 on items that carry no posting
    int docId = 0;
};

QList<Item> items(const LedgerBuild::Rows& rows, CashBook::Period period);

// "  Ledger of " + name + "  From : " + from + "  To : " + to + "  " (dates dd/MM/yyyy).
QString heading(const QString& accountName, const QDate& from, const QDate& to);

// An amount as a plain number: no fixed decimals (1500, 12.5).
QString plain(double value);

} // namespace CashBookScreen
