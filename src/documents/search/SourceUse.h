// When a delivery challan or goods received note counts as used: a bill took it. The one rule of
// the program, for the pickers, the bills' imports, the challan and note windows' Edit and Delete
// and the registers: a bill of the kinds that take the source names it as its challan (DCGRN), or
// the source's own LinkId names the bill that took it through the picker. A LinkId whose bill is
// gone counts for nothing.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace SourceUse {

// The delivery challans a sales bill is made from: those of the challan window and of the other
// challan form (10, 171). Every list of challan kinds a bill takes is this one.
QList<int> challanKinds();
bool isChallan(int docId);
// The challans the bill billId took through the picker (their LinkId names it) offered again.
// Throws db::DbError.
void freeChallans(const QSqlDatabase& cnYear, qint64 billId);

// The sales bills that take a challan: the sales invoice and the invoice with product numbers
// (7, 87). Every list of the bills that take challans is this one.
QList<int> challanBillKinds();
bool takesChallans(int docId);

// The bill kinds that take a source of the kind: the sales bills (challanBillKinds) for a
// challan, the purchases (6, 8, 86) for a goods received note, none for another kind (only its
// LinkId counts).
QList<int> takingKinds(int sourceKind);

// The same rule as SQL, for lists: the key of the bill that took the source row aliased `base`
// (the first by key) as a scalar subquery, the taking kinds' values bound after it; null while
// the source is free.
QString takingBillSql(const QString& base, int kindCount);

// The bill that took a source: its key (0 none), kind, prefix, number and date.
struct Bill
{
    qint64 id = 0;
    int docId = 0;
    QString prefix;
    qint64 number = 0;
    QDate date;

    bool found() const { return id > 0; }
};

// The bill that took the source sourceId of kind sourceKind: a bill of the taking kinds whose
// DCGRN names it (the first by key), else the bill its LinkId names. exceptBill (when above 0) is
// never counted: the bill being saved again. Throws db::DbError.
Bill takenBy(const QSqlDatabase& cnYear, qint64 sourceId, int sourceKind, qint64 exceptBill = 0);

// The first of the sources (keys of SP rows; 0 and repeats ignored, each source's kind read from
// its row) that a bill other than exceptBill took; 0 when every one is free. For a bill's save,
// inside its transaction: a source another bill took meanwhile refuses it. Throws db::DbError.
qint64 firstTaken(const QSqlDatabase& cnYear, const QList<qint64>& sourceIds, qint64 exceptBill);

// The first of the sources (keys of SP rows; 0 ignored) that is gone: deleted on another PC after
// the bill read it in, or its key since given to a document of none of the kinds. 0 when each
// stands. A source the bill exceptBill already names as stored (its DCGRN, or a line's LnkTrnId)
// is left out: the bill was saved naming it, and its edit keeps what it had. For a bill's save,
// inside its transaction: a bill must never take a source that is not there. Throws db::DbError.
qint64 firstGone(const QSqlDatabase& cnYear, const QList<qint64>& sourceIds, const QList<int>& sourceKinds,
                 qint64 exceptBill);

// The bill as the refusals name it: prefix and number run together, " Dated " and the date as
// dd-MM-yyyy ("A12 Dated 05-01-2008").
QString description(const Bill& bill);

} // namespace SourceUse
