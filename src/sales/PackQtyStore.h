// The quantity break-up of one document line, without a widget: rows of a count of packs and the
// quantity in each, their two totals, and the temporary rows in the work file (SpDetQty) that
// keep the break-up on the line until the document is saved. The save finds a line's rows with
// rowsOf(key): the window's TempLanId, the line's SrNo and, for a new document, TempId.
#pragma once

#include <QList>
#include <QSqlDatabase>

namespace PackQtyStore {

struct PackRow
{
    double count = 0; // "Col1": packs
    double qty = 0;   // "Quantity": in each pack
};

struct Totals
{
    double packs = 0; // sum of the counts
    double qty = 0;   // sum of count x quantity
};

Totals totals(const QList<PackRow>& rows);

// Which line's rows: a new document's by its break-up kind (tempId above 0), a saved one's by SpId.
struct LineKey
{
    qint64 spId = 0;
    int srNo = 0;
    int tempId = 0;
    qint64 tempLanId = 0;
};

// The line's rows in the order stored. Throws db::DbError.
QList<PackRow> rowsOf(const QSqlDatabase& cnWork, const LineKey& key);

// Replaces the line's rows by these in one transaction and returns their totals; nothing is
// changed on a failure (db::DbError propagates).
Totals save(const QSqlDatabase& cnWork, const LineKey& key, qint64 prdId, const QList<PackRow>& rows);

// A grid line removed: its rows go, and the rows of the lines below (SrNo above it, up to lastSrNo)
// move up one number, in one transaction. Both a new document's and a saved one's rows of the
// window (TempLanId) follow. With a break-up kind (tempId above 0) only that kind's rows: a bill and
// the return it carries share the bill window's key. Throws db::DbError.
void removeLine(const QSqlDatabase& cnWork, qint64 spId, qint64 tempLanId, int srNo, int lastSrNo,
                int tempId = 0);

// The window's rows of one break-up kind go (a return's rows, leaving its bill's). Throws
// db::DbError.
void clearKind(const QSqlDatabase& cnWork, qint64 tempLanId, int tempId);

// All the window's rows go (a reset for a new document). Throws db::DbError.
void clearWindow(const QSqlDatabase& cnWork, qint64 tempLanId);

} // namespace PackQtyStore
