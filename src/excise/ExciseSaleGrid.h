// The item grid of the excise trading invoice as plain functions on its cells: the columns by
// number, a product another line already holds, what the RG entry picked puts into a line, the
// cells a shown invoice's lines take besides the stored ones (the entry's purchase and what the
// entry still holds for the line) and the notes under the grid (the supplier and bill of the
// current line's purchase, the duty and cess totals).
#pragma once

#include "ExciseSaleRows.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace ExciseSaleGrid {

enum Column {
    kSerial,
    kCode,
    kName,
    kNos,
    kPack,
    kQty,
    kUnit,
    kRate,
    kAmount,
    kDisc1Rate,
    kDisc1Val,
    kDisc2Rate,
    kDisc2Val,
    kExRate,
    kExPerUnit,
    kExTotal,
    kCessRate,
    kCessVal,
    kEntry,
    kPage,
    kProductId,
    kPurchaseId, // the SP of the purchase that opened the line's entry
    kAvailable,  // what the line's entry holds for it
    kUnitId,
    kSpare,
    kPackId,
    kTotal, // the line's total (its value), which the footer's gross sums
    kColumns
};

// A product another line of the invoice holds (by code "This product ...", by name "This Product
// ..."); none when row is the only one.
Documents::Refusal duplicateRefusal(const QList<QStringList>& lines, int row, qint64 prdId, bool byCode);

// The entry numbers of the invoice's other lines.
QStringList otherEntryNos(const QList<QStringList>& lines, int row);

// The line after the picker's OK: entry, page, quantity, what the entry holds, the duty and cess of
// the purchase line, the purchase, and the value and totals worked out at the line's rate.
void takePicked(const ExciseSaleRows::Picked& picked, int rateDecimals, QStringList& cells);

// The cells of a shown invoice's lines that are not stored: each line's purchase, and what its entry
// holds for it (what the entry still holds on the invoice's date, the invoice's issues counted,
// plus the line's own quantity). Throws db::DbError.
void completeShown(const QSqlDatabase& cnYear, const QDate& date, QList<QStringList>& lines);

// The notes under the grid: the supplier and "BillNo - dd-MM-yyyy" of the current line's purchase
// (empty when it names none), the duty total and the cess total of the lines.
QStringList notes(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const QList<QStringList>& lines,
                  int current);

} // namespace ExciseSaleGrid
