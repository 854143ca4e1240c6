// The look-ups of the document search and picker dialogs: the saved documents of a kind (the
// search), the orders of the order forms, a party's challans no bill has taken yet (the challan
// picker), a period's sales bills (the bill picker), a document named by kind and number (the
// copy) and the check that a picked key still names a document of the kind, company and year. Plain functions
// over the year file, with party names from the masters file; the dialogs (frmSearchDoc, FrmMultiDocSrch,
// frmCopy, frmSearchBillDoc) only show what these return.
#pragma once

#include "SourceUse.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace DocumentSearch {

// Where the documents of a kind are kept: headers in SP, orders in SPOrd, pattis in Patti1, or
// accounts vouchers in File1.
enum class Table { Documents, Orders, Patti, Vouchers };

// One row of a list: the document's key, number as shown (prefix followed at once by the number),
// date, party and the party's bill number.
struct Row
{
    qint64 id = 0;
    QString docNo;
    QDate date;
    QString partyName;
    QString billNo;
    QString amount; // as the list shows it (the voucher search's "Amount")
};

// The captions and texts the dialogs share.
inline constexpr QLatin1StringView kSearchTitle = QLatin1StringView("Search for Voucher");
inline constexpr QLatin1StringView kNoVoucher = QLatin1StringView("There is no Voucher.");
inline constexpr QLatin1StringView kNoPatti = QLatin1StringView("There is no Patti");

// Every document of the kind of the company and year, in the order they were entered. The party
// is the named party (CNTId) of a cash document (Act1Id 1), else Act1Id; a missing name is "".
// Vouchers come by prefix then number, the number as the prefix, two blanks and the number
// ("J  3"), the party the header's account (ActId) and the amount (DocAmt) with two decimals.
QList<Row> documents(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, Table table, int docId,
                     int companyId, int yearId);

// The orders of the kind (3 sales, 4 purchase orders) of the company and year that the order
// forms' search lists, by key: the number as the trimmed prefix, two blanks and the number
// ("S  3"), the party the order's ActId.
QList<Row> orders(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, int companyId,
                  int yearId);

// The saved documents of the kind of the company and year that the voucher picker of the older
// bill forms lists: the number as the trimmed prefix, two blanks and the number ("SB  12"), no
// party (the picker reads the year file only). Unordered: the picker sorts them by number.
QList<Row> billDocuments(const QSqlDatabase& cnYear, int docId, int companyId, int yearId);

// Whether the key names a document of the kind, company and year in the table: what a window
// checks before it shows a document picked from a list, since a key alone may meanwhile name
// another document (the listed one deleted and its key taken again).
bool belongs(const QSqlDatabase& cnYear, Table table, qint64 id, int docId, int companyId, int yearId);

// When a challan or goods received note counts as taken up by a bill: the one rule (SourceUse).
using SourceUse::takingBillSql;
using SourceUse::takingKinds;

// The party's documents that no bill has taken yet, in the order they were entered: the delivery
// challans of both kinds when challans is true, else the documents of the kind docId.
QList<Row> pending(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 partyId, bool challans,
                   int docId, int companyId, int yearId);

// The sales bills of the period (both days included) that a bill search offers, of one salesman
// (SManId) when salesmanId is 1 or more, by key. The party is Act1Id's name.
QList<Row> salesBills(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const QDate& from,
                      const QDate& to, qint64 salesmanId, int companyId, int yearId);

// The key of the document of the kind whose prefix and number, run together, equal the text
// typed (both trimmed, case ignored); 0 when none.
qint64 findByNumber(const QSqlDatabase& cnYear, int docId, int companyId, int yearId, const QString& typed);

// The key of the document of one of the kinds named by a prefix and number typed as one text
// ("DC12", " dc12 "): every way of reading the text's trailing digits as the number and what comes
// before them as the prefix (trimmed, case ignored) is tried. 0 when no document, or more than one
// ("DC" 12 and "DC1" 2), is so named: an ambiguous number names none. Throws db::DbError.
qint64 findByPrefixAndNumber(const QSqlDatabase& cnYear, const QList<int>& kinds, int companyId, int yearId,
                             const QString& typed);

} // namespace DocumentSearch
