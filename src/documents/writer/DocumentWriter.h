// The one writer of saved documents: the header row, the lines, and the link rows (MdlsDefM) that
// tie a document to its stock and accounts vouchers. The sales, purchase, challan, return and
// voucher saves hand it plain rows; it knows no window and no document kind.
//
// Everything runs on the connection given, inside the caller's open save transaction
// (db::Transaction), so that keys read here (largest plus one) cannot be taken by another PC
// before the commit. Column names come from the caller's code, never from data; every value is
// bound. A failing statement throws db::DbError (db::CollisionError for another PC's lock). An
// empty text is stored as "", never NULL; a value without a type (QVariant(), as for no date) is
// stored as NULL.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace DocumentWriter {

// One row to write: column names (from code) with their values, in the order written.
using Row = QList<QPair<QString, QVariant>>;

// The largest key of the table plus one; 1 for an empty table.
qint64 nextId(const QSqlDatabase& cn, const QString& table, const QString& keyColumn);

// Adds the row with the key given (the key column first). Returns the key.
qint64 insertRow(const QSqlDatabase& cn, const QString& table, const QString& keyColumn, qint64 key,
                 const Row& row);

// Rewrites the row's columns, leaving a row that already holds those values unwritten; false when
// no row has that key (another PC deleted it).
bool updateRow(const QSqlDatabase& cn, const QString& table, const QString& keyColumn, qint64 key,
               const Row& row);

// Several rows of one shape, keys from firstKey on, with one prepared statement. Every row must
// name the same columns in the same order. Returns the keys given.
QList<qint64> insertRows(const QSqlDatabase& cn, const QString& table, const QString& keyColumn,
                         qint64 firstKey, const QList<Row>& rows);

// Deletes the rows whose column holds the value.
void deleteWhere(const QSqlDatabase& cn, const QString& table, const QString& column, const QVariant& value);

// ---- Numbers ----

// Where a document's number lives: its table and the columns of company, year, kind, prefix and
// number. A number counts as used by documents of the kinds listed.
struct NumberSeries
{
    QString table = QStringLiteral("SP");
    int companyId = 0;
    int yearId = 0;
    QList<int> kinds; // the document's kind and the kinds that share its numbers
    QString prefix;   // compared trimmed and without case
    // The columns of kind, prefix and number; a text kind column (HotBill1.BillType '2') is
    // compared with the kinds written as text. An empty prefix column: the numbers run over every
    // prefix (a kind whose prefix is the supplier's bill).
    QString kindColumn = QStringLiteral("DocId");
    QString prefixColumn = QStringLiteral("DocPref");
    QString numberColumn = QStringLiteral("DocNo");
    bool kindIsText = false;
};

// True when a document of the series already has the number.
bool numberTaken(const QSqlDatabase& cn, const NumberSeries& series, qint64 number);
// The largest number of the series plus one; 1 when it has none.
qint64 nextNumber(const QSqlDatabase& cn, const NumberSeries& series);
// The number typed when it is free, else the next number of the series (read inside the save).
qint64 freeNumber(const QSqlDatabase& cn, const NumberSeries& series, qint64 typed);

// ---- Links of a document to its vouchers (MdlsDefM) ----

// The engines a link points into.
enum Engine { AccountsEngine = 1, StockEngine = 2 };

struct Link
{
    int mdlId = 2; // the module that made the document (2 the document engine)
    QDate date;
    qint64 documentId = 0; // SP.SPId (MdlFrTrnId, MdlToTrnId)
    int engine = AccountsEngine;
    QString engnDat;
    qint64 voucherId = 0; // File1Id or SF1Id (EngnFrTrnId, EngnToTrnId); 0 for a stock link of a
                          // document that does not update the stock
};

// The link of the document into the engine. For the accounts engine a document may have two
// vouchers (its own and a salesman commission voucher of kind 69): voucherKind picks by the
// voucher's File1.DocId, and 0 means any kind but the commission's. 0 when there is none.
inline constexpr int kCommissionVoucherKind = 69;
qint64 findLink(const QSqlDatabase& cn, int mdlId, qint64 documentId, int engine, int voucherKind = 0);
// The voucher (EngnFrTrnId) a link names; 0 when the link does not exist.
qint64 linkedVoucher(const QSqlDatabase& cn, qint64 mdlDefMId);

// Writes the link, rewriting the row when linkId names one and adding it otherwise. Returns its id.
qint64 writeLink(const QSqlDatabase& cn, qint64 linkId, const Link& link);
void removeLink(const QSqlDatabase& cn, qint64 linkId);

} // namespace DocumentWriter
