// Row-level helpers of the bill-wise engine: the columns of an open item and of an adjustment,
// adding an item, listing the adjustments against an item and handing an adjustment back to its
// document as money on account. Shared by the adjustment of a document (BillWise.h), the
// settlement by account (BillWiseSettle.h) and the opening-balance break-up (OpBalBreakup.h).
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace BillWise::Rows {

// A prefix as the look-ups compare it: trimmed and upper-cased.
QString prefixKey(const QString& prefix);

// ISO date text, or an empty text for no date.
QString isoDate(const QDate& date);

// The first eight characters of an extension that name its owner, trimmed and padded with blanks
// to eight ("12" -> "12      "); eight blanks for none.
QString ownerMark(const QString& ext);

// The columns an AgA1 bill and an AgA2 adjustment share: the document (company, year, location,
// kind, prefix, number, dates), its voucher, the account with its group and the side it is on.
struct BillColumns
{
    int newId = 0, oldId = 0, locId = 1;
    int docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate, dueDate;
    qint64 file1Id = 0;
    qint64 grpId = 0;
    qint64 actId = 0;
    QString effect;
};

// The columns of an AgA1 row.
struct Item : BillColumns
{
    qint64 aga1Id = 0; // 0: a new key is taken when the row is added
    double amount = 0;
    QString ext;
};

// Adds the row with the next AgA1Id (largest plus one, read on cn); returns the key.
qint64 insertItem(const QSqlDatabase& cn, const Item& item);

// The columns of an AgA2 row that handing back needs.
struct Adjustment : BillColumns
{
    qint64 aga2Id = 0;
    qint64 aga1Id = 0;
    double adjAmt = 0;
    QString ext;
};

// The adjustments against an item, in key order.
QList<Adjustment> adjustmentsAgainst(const QSqlDatabase& cn, qint64 aga1Id);
Adjustment adjustment(const QSqlDatabase& cn, qint64 aga2Id, bool* found);

// Gives amount of the adjustment x back to x's document as money on account: its own item (same
// company, year, location, kind, prefix, number and account, and side when withEffect) grows by
// the amount, or a new item with x's columns and the extension ext is added. The adjustment row
// itself is left to the caller.
void handBack(const QSqlDatabase& cn, const Adjustment& x, double amount, const QString& ext,
              bool withEffect);

} // namespace BillWise::Rows
