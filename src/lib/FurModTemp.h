// Document class codes, and the bill-number series and product-list look-ups of the same module.
//
// GetDocTypeCode gives the short transaction code that ledgers, the day book and the stock ledgers
// show in their type column and keep in the DocType column of their work tables. The mapping is
// fixed here; it does not read the document-type catalogue, whose own codes differ in places.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace FurModTemp {

// The code of a document type id ("PURC", "SALE", "OPBL" for the opening line of a ledger, ...);
// "" for an id that has none.
QString GetDocTypeCode(int docId);

// The bill-number series (TblNo.BillNoId, masters file) of a transaction code in force on a date:
// the one whose start date is the latest on or before it. With none, tells the user that the
// series is not defined and returns 0. A database error shows the support box and propagates.
qint64 GetBillSeriesId(int trnCode, const QDate& date);

// The next document number of the series in force on the date: the largest Trn1.DocNo of that
// code and series in the year file plus 1 (1 for the first). 0, after the message of
// GetBillSeriesId, when no series is defined.
qint64 GetNextSeriesDocNo(int trnCode, const QDate& date);

// True when a document of that transaction code already has that number (Trn1 on cn).
bool SeriesDocNoExists(int trnCode, qint64 docNo, const QSqlDatabase& cn);

// The ids of the products of a category (kind 1) or a group (kind 2), in id order, each followed
// by a comma: "3,7,12,". "" when there are none or for another kind.
QString GetProductIdList(int kind, qint64 id, const QSqlDatabase& cn);

// The module's two fixed answers: 0 whatever the five values asked about, and 100.
double ZeroValue(const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d,
                 const QVariant& e);
double HundredValue();

} // namespace FurModTemp
