// The bill-wise break-up of an account's opening balance: the unpaid bills of earlier years that
// make up the balance, each an open item (AgA1) marked as the account's by the first eight
// characters of AgA1Ext (the account id, left-aligned). The logic of frmOpBalDEt, without widgets.
//
// The bills are edited in memory while the opening balances are open and written by the
// opening-balance save (OpBalSheet) in its one transaction.
#pragma once

#include "GridColumn.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace OpBalBreakup {

struct Bill
{
    qint64 aga1Id = 0; // the stored row; 0 for a bill typed in this visit
    int docId = 0;     // document kind; 0 none
    QString docName;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    QDate dueDate;
    double amount = 0; // without sign
    QString extTail;   // what the stored row's extension holds after its eight-character mark

    // The side of the kind: 1 debit, 2 credit, 0 none.
    int effect() const;
    QString sideText() const; // "Dr", "Cr" or ""
};

// The break-up of one account as the form edits it.
struct Breakup
{
    qint64 actId = 0;
    QList<Bill> bills;
    QList<qint64> removed; // stored rows the user deleted

    // Net total of the bills, a debit positive (a kind without side counts as debit).
    double total() const;
};

struct DocKind
{
    int docId = 0;
    QString name;
};

// The document kinds offered (DocIdDef of modules 6 and 8, by name). cn: settings catalogue.
QList<DocKind> docKinds(const QSqlDatabase& cnSet1);
// The kind of a name (trimmed, without regard to case), 0 when none.
int docKindByName(const QSqlDatabase& cnSet1, const QString& name, QString* exactName);

// The stored bills of the account for the company, year and location.
Breakup load(const QSqlDatabase& cnYear, const QSqlDatabase& cnSet1, int companyId, int yearId, int locId,
             qint64 actId);

// True when the account has break-up bills totalling more than zero (any company or year of the file).
bool hasBreakup(const QSqlDatabase& cnYear, qint64 actId);

// The check of a bill row: "Amount should not be zero." for a bill with a kind and no amount.
QString checkRow(const Bill& bill);

// The check of OK and Cancel: the bills must be on the balance's side and add up to it, or be
// absent. opSide: "Dr" or "Cr". The message or "".
QString check(const Breakup& b, double opAmount, const QString& opSide);

// What of the balance the bills leave on account, on its own side: a Cr balance with no bills
// leaves its whole amount on account as "Cr".
struct OnAccount
{
    double amount = 0; // without sign, to the paisa
    QString side;      // "Dr" or "Cr"
};
OnAccount onAccount(const Breakup& b, double opAmount, const QString& opSide);

// Columns of the break-up grid: kind, prefix, bill number, dates, amount and side; hidden keys.
struct GridCol
{
    // ExtTail: what a stored bill's extension holds after its mark, kept unseen.
    enum : int { Kind = 0, Pref, No, Date, Due, Amount, Side, DocId, Key, Sign, ExtTail, Count };
};
// The grid's columns: the kind a typed list over kindNames, the bill number whole digits, the
// dates pickers, the amount a figure of two places taken on Enter.
QList<Documents::GridColumn> gridColumns(std::function<QStringList()> kindNames);

// Writes the break-up inside the caller's transaction: stored bills rewritten, new ones added,
// deleted ones removed (what other documents settled on them goes back to those documents).
// A stored bill that is gone meanwhile throws db::CollisionError.
void write(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int companyId, int yearId, int locId,
           const Breakup& b);

// Removes every break-up bill of the account (its opening-balance row was removed).
void removeAll(const QSqlDatabase& cnYear, int companyId, int yearId, int locId, qint64 actId);

} // namespace OpBalBreakup
