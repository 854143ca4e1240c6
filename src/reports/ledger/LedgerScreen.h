// What the ledger screen lists for the rows of a run: one item per row, a narration item and a
// cheque item under a row that has them, and the period and grand total items. Widget-free, so
// the figures are tested without a window.
#pragma once

#include "LedgerBuild.h"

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

struct Item
{
    QStringList texts;          // LedgerColumnCount texts
    bool creditBalance = false; // the balance text is shown in red
    QList<int> bold;            // columns shown in bold
    qint64 trnId = 0;           // 0 and 0 on items that carry no posting
    int docId = 0;
};

// interestOn: the caller's interest box; the Days column is filled only then.
QList<Item> items(const LedgerBuild::Rows& rows, const QDate& to, bool interestOn);

// "  Ledger of " + name + "  From : " + from + "  To : " + to + "  " (dates dd-MM-yyyy).
QString heading(const QString& accountName, const QDate& from, const QDate& to);

} // namespace LedgerScreen
