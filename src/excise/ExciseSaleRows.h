// What the excise trading invoice keeps of the RG23D register: the entries a product can be sold
// out of (the picker's rows, each with what it still holds on the invoice's date), what a chosen
// entry puts into the line, and the issue movement (PrdEntDet of kind 2) each line writes against
// its entry. Plain functions on the year and masters files; the writes run inside the save's or
// the delete's transaction.
#pragma once

#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace ExciseSaleRows {

inline constexpr int kIssueKind = 2;

// One entry of the product as the picker lists it.
struct RgEntry
{
    QString entryNo;
    QString pageNo;
    QString supplier;       // the party of the entry's purchase
    double purchaseQty = 0; // the entry's first receipt
    double remaining = 0;   // what the entry still holds for the invoice (RGMods::entryRemaining)
    qint64 prdEntId = 0;
    qint64 purchaseId = 0;     // SP.SPId of the receipt
    qint64 purchaseLineId = 0; // SPDet.SPDetId of the receipt
    double exRate = 0;         // the purchase line's excise rate and duty per unit
    double exPerUnit = 0;
    double cessRate = 0; // the purchase line's education cess rate
};

// Every entry of the product, by the number value of its entry number, whatever it still holds.
// invoiceId: the invoice being edited (its own issues given back), 0 a new one.
QList<RgEntry> entries(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 prdId,
                       const QDate& invoiceDate, qint64 invoiceId);

// A loaded line's available quantity: what its entry holds for the invoice, the invoice's own
// issues given back (later issues of other invoices still count); 0 when the entry is gone.
double lineAvailable(const QSqlDatabase& cnYear, qint64 prdId, const QString& entryNo, const QString& pageNo,
                     const QDate& invoiceDate, qint64 invoiceId);

// What the chosen entry puts into the line.
struct Picked
{
    QString entryNo;
    QString pageNo;
    double qty = 0;
    double available = 0; // the entry's remaining balance (the line's available column)
    double exRate = 0;
    double exPerUnit = 0;
    double exTotal = 0;
    qint64 purchaseId = 0;
    double cessRate = 0;
    double cessValue = 0;
};

// The picker's OK: refused when another line of the invoice names another entry number, when the
// product has no stock, or when the entry holds nothing more. otherEntryNos: the entry numbers of
// the invoice's other lines (empty ones are skipped).
Documents::Refusal pickRefusal(const RgEntry& entry, double stock, const QStringList& otherEntryNos);
// The line of an accepted pick: as much as the stock gives, at most what the entry still holds.
Picked pick(const RgEntry& entry, double stock);

// One line's issue as the save writes it.
struct Issue
{
    int line = 0; // the line's number as the grid shows it
    qint64 prdId = 0;
    QString entryNo;
    QString pageNo;
    double qty = 0;
    qint64 unitId = 0;
    double rate = 0;
    qint64 spDetId = 0;
    qint64 sf2Id = 0;
    qint64 prdEntId = 0; // set by resolve()
};

struct Invoice
{
    qint64 spId = 0; // the invoice being saved (its own issues are given back)
    int companyId = 0;
    int yearId = 0;
    qint64 sf1Id = 0;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
};

// Inside the save's transaction, before anything is written: each line's entry found by product,
// entry and page number (trimmed, without case), then the balance each entry keeps. A line whose
// entry is gone, or that would draw its entry below zero, is refused by its number.
Documents::Refusal resolve(const QSqlDatabase& cnYear, const Invoice& invoice, QList<Issue>& issues);

// The issue movements of resolved lines.
void writeIssues(const QSqlDatabase& cnYear, const Invoice& invoice, const QList<Issue>& issues);

// The invoice's issue movements go (a re-save writes them again; a delete removes them).
void removeIssues(const QSqlDatabase& cnYear, qint64 spId);

} // namespace ExciseSaleRows
