// Batch balances: how much of a stock batch (PrdEnt) was opened, received and issued up to a date,
// and whether a change to the purchase line that opened a batch would take its balance below zero
// on the date of a later issue. Read only, on the year file's connection.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace MdlExumRateTmp {

enum BatchPart { Opening = 1, Receipts = 2, Issues = 3 };

// One part of the batch's quantity (base unit). Opening (DocId 85) counts without a date;
// receipts (1, 3, 8, 9, 11) and issues (2, 4, 7, 10, 12) only of documents that updated the stock
// (SP.UpStk "1"), before the date ("OP") or up to its end ("CL"). godown and location above 0
// narrow the rows. Another part or kind gives 0. A failed query shows a box titled "Informative
// message" and propagates.
double GetBatchBalance(const QSqlDatabase& cn, int part, int companyId, int yearId, qint64 prdEntId,
                       const QDate& date, int godown, int location, const QString& kind);

// Whether the batch stays at 0 or above on every issue date from `date` on when the quantity the
// document (one of docIds, "12,15"; or the opening row with DocId 85) holds becomes newQty.
bool CheckBatchIssues(const QSqlDatabase& cn, int companyId, int yearId, const QDate& date, int godown,
                      int location, qint64 prdEntId, const QString& docIds, int docId, double newQty);

// Whether moving the purchase that opened the batch from oldDate to newDate leaves the batch at
// 0 or above on the issue dates it would no longer cover. Moving it earlier is always safe.
bool CheckBatchIssuesFrom(const QSqlDatabase& cn, int companyId, int yearId, const QDate& oldDate,
                          const QDate& newDate, int godown, int location, qint64 prdEntId,
                          const QString& docIds, int docId);

} // namespace MdlExumRateTmp
