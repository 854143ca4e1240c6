// What the excise purchase keeps besides its document, lines, stock and accounts: each line's RG23D
// entry (PrdEnt, found or added by product, entry number and page number, trimmed and without case)
// and its receipt movement (PrdEntDet of the voucher's kind), and the guard that keeps a receipt
// while an issue draws on its entry. Plain functions on the year file, run inside the save's or
// the delete's transaction.
#pragma once

#include "DocumentWriter.h"
#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace ExcisePurchaseRows {

// One line's receipt as the save writes it.
struct Receipt
{
    qint64 prdId = 0;
    QString entryNo;
    QString pageNo;
    double qty = 0;
    qint64 unitId = 0;
    double rate = 0;
    qint64 spDetId = 0;
    qint64 sf2Id = 0;
};

struct Voucher
{
    qint64 spId = 0;
    int docId = 0; // 1 purchase, 202 opening stock
    int companyId = 0;
    int yearId = 0;
    qint64 sf1Id = 0;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
};

// Replaces a column's value in a header row, or adds it (the columns an excise document fixes).
void setColumn(DocumentWriter::Row& row, const QString& column, const QVariant& value);

// The entry of the product, entry number and page number; 0 when there is none.
qint64 findEntry(const QSqlDatabase& cnYear, qint64 prdId, const QString& entryNo, const QString& pageNo);

// Finds or adds each line's entry and writes its receipt movement.
void writeReceipts(const QSqlDatabase& cnYear, const Voucher& v, const QList<Receipt>& receipts);

// The voucher's receipt movements go (its entries stay).
void removeReceipts(const QSqlDatabase& cnYear, qint64 spId);

// True when an issue (DocId 2 or 4) of any date draws on one of the voucher's entries.
bool entriesIssued(const QSqlDatabase& cnYear, qint64 spId);

// "Against this purchase voucher some sales has been made." ...: the refusal of a delete, or of a
// re-save that would move a receipt an issue draws on.
Documents::Refusal issuedRefusal();

// The lines as stored (product, entry, page and quantity, in line order), to tell whether a
// re-save moves a receipt.
QStringList storedReceipts(const QSqlDatabase& cnYear, qint64 spId);
QStringList receiptKeys(const QList<Receipt>& receipts);

} // namespace ExcisePurchaseRows
