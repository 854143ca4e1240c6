// The bill-wise engine: open items (AgA1) and the adjustments that settle them (AgA2) of party
// accounts, for every document save, edit and delete that posts to a party.
//
// The outstanding amount of an item is never stored: it is its DocAmt less the AdjAmt of the
// adjustments against it. For every document and party, the document's party amount is the
// DocAmt of its own item (none = 0) plus the AdjAmt of its own adjustments.
//
// No write transaction is held while a person decides. A save reads a Proposal before its
// transaction (read), lets the user or a batch rule change the adjusted amounts (the adjustment
// dialog FrmBilAdjDoc, or autoAdjust / acceptOnAccount), and applies it inside its own short save
// transaction (apply), which first checks that the open amounts the proposal relied on are still
// what they were; if another user changed them, apply throws db::CollisionError with the
// collision message, nothing is written, and the user may run the dialog again.
//
//     BillWise::Document doc = ...;                       // the document's identity on the party
//     BillWise::Proposal p = BillWise::read(g().cnMaster, g().cnYear, doc, amount, BillWise::Status::New);
//     if (FrmBilAdjDoc::run(p) == BillWise::Outcome::Cancelled)
//         return;                                           // the caller aborts its save
//     db::Transaction tx(g().cnYear);
//     ... the document's own rows ...
//     BillWise::apply(g().cnYear, p);                      // throws CollisionError when stale
//     tx.commit();
//
// Every amount written is rounded to the paisa (halves away from zero). All functions work on
// the connection given, inside the caller's transaction; a failing statement throws db::DbError.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace BillWise {

// Group types whose accounts have no bill-wise rows; every other account is a party.
inline constexpr QLatin1StringView kNonPartyTypes =
    QLatin1StringView("'CASH', 'BANK', 'INCO', 'EXPN', 'SALE', 'PURC'");

// True when the account is a party (its group type is none of kNonPartyTypes). cn: masters file.
bool isParty(const QSqlDatabase& cnMaster, qint64 actId);

enum class Status { New = 1, Edited = 2 };

// What the adjustment of a document came to; Cancelled means the caller must not save.
enum class Outcome { Saved, OnAccount, Cancelled };

// One document's identity on one party, and the columns its rows carry.
struct Document
{
    int newId = 0; // company
    int oldId = 0; // year
    int locId = 1;
    int docId = 0;   // document kind; -1 an opening balance
    QString docPref; // stored as given; compared trimmed and upper-cased
    qint64 docNo = 0;
    QDate docDate;
    QDate dueDate;
    qint64 file1Id = 0;
    qint64 actId = 0;
    QString ownEffect; // the document's own side on the party: "1" debit, "2" credit

    // The side of the items it settles: the other one.
    QString otherEffect() const
    {
        return ownEffect == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    }
};

// The identity of an opening balance of the account: kind -1, no prefix or number, dated the first
// day of the year; a credit balance (negative) is on side "2".
Document openingBalanceDocument(int companyId, int yearId, int locId, qint64 actId, double signedAmount,
                                const QDate& yearFrom);

// One row of the adjustment grid: an open item of the other side and what this document settles
// on it.
struct Line
{
    qint64 aga1Id = 0;
    QDate date;
    int docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QString effect;     // the item's side
    double openAmt = 0; // open on the item for this document (this document's own adjustment included)
    double adjusted = 0;
    qint64 aga2Id = 0; // this document's stored adjustment on the item; 0 none
    double storedAdj = 0;

    QString docText() const;  // prefix and number; "" for an opening balance
    QString typeCode() const; // document class code, "OPBL" for -1
};

} // namespace BillWise

// A busy party's list grows by thousands of lines: they move in memory as they are.
Q_DECLARE_TYPEINFO(BillWise::Line, Q_RELOCATABLE_TYPE);

namespace BillWise {

// What the dialog shows and the save writes: the document, its amount and the allocation.
struct Proposal
{
    Document doc;
    Status status = Status::New;
    QString accountName;
    qint64 grpId = 0;      // the account's group, stored in the rows written
    double total = 0;      // the document's party amount now
    double adjustedBy = 0; // settled by other documents against this document's own item
    double previous = 0; // the party amount as stored (own item + own adjustments); total for a new document
    QList<Line> lines;
    // This document's stored adjustments on items that go away in the same save (see leaveOut):
    // not offered; apply checks them like the lines and deletes them.
    QList<Line> leaving;

    // What apply relies on: the own item's amount and the own adjustments as read.
    double storedOwnAmt = 0;
    qint64 storedOwnId = 0;

    double adjusted() const;  // sum of the adjusted column
    double available() const; // total - adjustedBy - adjusted: what becomes the own item's open part
    // An edited document whose amount fell below what others settled on it: SaveNegative, no dialog.
    bool needsSaveNegative() const;
};

// How many open items a read lists.
enum class Reach {
    // Every open item of the other side: what the adjustment dialog shows.
    AllOpenItems,
    // A new document saved with no dialog shown (autoAdjust): only the oldest open items its amount
    // settles, which is all the allocation and the save use; an edited document's read lists them
    // all still. Not for a proposal that leaveOut changes afterwards.
    WhatTheAmountSettles,
};

// Reads the account and the open items of the other side and builds the grid: for a new document
// the amount is pre-allocated oldest first; for an edited one the stored adjustments come first.
Proposal read(const QSqlDatabase& cnMaster, const QSqlDatabase& cnYear, const Document& doc, double amount,
              Status status, Reach reach = Reach::AllOpenItems);

// Takes the open items of a document that goes away in the same save (its kind, prefix and number on
// the proposal's party) off the grid, so that nothing is settled on them. This document's stored
// adjustments on them move to `leaving`; a new document's amount is allocated again over the rest.
void leaveOut(Proposal& p, const Document& going);

// First-in-first-out allocation of total - adjustedBy over the lines in grid order.
void autoAdjust(Proposal& p);

// A document written again with nothing chosen anew (the recalculation): the adjustments it holds
// stay, in their order as far as its amount goes, and the rest of the amount stays on account; when
// they no longer fit the items' open amounts its amount is allocated as autoAdjust does. Returns
// Saved, so that it serves as a save's settle step.
Outcome keepAdjustments(Proposal& p);

// Every adjusted amount back to 0: the whole amount stays on account.
void acceptOnAccount(Proposal& p);

// Checks one typed adjusted amount for a line; the message to show, or "" when it is accepted.
QString checkEntry(const Proposal& p, int line, double value);

// Checks the whole allocation before it is saved; the message, or "" when it may be saved.
// firstBadLine gets the line of a "greater than" failure, else -1.
QString validate(const Proposal& p, int* firstBadLine = nullptr);

// Writes the proposal inside the caller's transaction on cnYear: the document's adjustments and its
// own item. Re-reads the open amounts the proposal relied on first and throws db::CollisionError
// (db::kCollisionMessage) when they changed; throws std::invalid_argument when validate() fails.
void apply(const QSqlDatabase& cnYear, const Proposal& p);

// The whole amount on account, without reading or showing anything: the own item takes the amount
// (merge utilities, parties with nothing open).
void applyOnAccount(const QSqlDatabase& cnYear, const Document& doc, qint64 grpId, double amount);

// An edited document whose amount fell below what others settled on its own item: the other
// documents keep their settlements up to the new amount in stored order, the excess goes back to
// them on account, the own item becomes the amount and the document's own adjustments are removed.
void saveNegative(const QSqlDatabase& cnYear, const Document& doc, double amount);

// A removed document (or a document about to be rewritten): its own adjustments are deleted, and
// what others settled on its own items is handed back to them on account; then the own items go.
void removeDocument(const QSqlDatabase& cnYear, const Document& doc);

// One open item removed: what others settled on it goes back to them on account, then it goes.
void removeItem(const QSqlDatabase& cnYear, qint64 aga1Id);

// Outstanding of an item now (DocAmt - settled).
double outstanding(const QSqlDatabase& cnYear, qint64 aga1Id);

// Amounts are kept to the paisa.
double paisa(double amount);

} // namespace BillWise
