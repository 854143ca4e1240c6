// The batch picker of a sales line, without a widget: the product's stock entries (batches) that
// still hold stock for the document on screen, and the check that one batch is not chosen on two
// lines.
#pragma once

#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace Documents {
class GridRows;
}

namespace BatchPickStore {

struct Batch
{
    qint64 prdEntId = 0;
    QString batchNo;
    double balance = 0;  // what the batch holds for this document
    double exumRate = 0; // the batch's exempted rate
};

struct Place
{
    int companyId = 0;
    int yearId = 0;
    int godown = 0;   // 0: any
    int location = 0; // 0: any
    QDate yearTo;     // issues up to the year's end already count against a batch
};

// The batch's balance on the date: its opening quantity, plus the receipts up to the date, less
// the issues up to the year's end. Throws db::DbError.
double balance(const QSqlDatabase& cnYear, qint64 prdEntId, const QDate& date, const Place& place);

// The product's batches whose balance, to two decimals, is above 0: the opening quantity, plus the
// receipts up to the document date, less the issues up to the year's end, plus what the document
// on screen (spId; 0 a new one) itself issues from the batch up to its date. Throws db::DbError.
QList<Batch> batches(const QSqlDatabase& cnYear, qint64 prdId, const QDate& date, qint64 spId,
                     const Place& place);

inline constexpr QLatin1StringView kSameBatch =
    QLatin1StringView("Product with same Batch No already selected.");

// Refuses a batch another line of the grid (batch id column batchIdCol) already holds; the same
// line may take it again.
Documents::Refusal checkChoice(const Documents::GridRows& rows, int row, int batchIdCol, qint64 prdEntId);

} // namespace BatchPickStore
