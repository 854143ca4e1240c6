// Importing general sales rates and MRPs from the workbook "Product List.xls": one product per
// row of the first worksheet, found by its code (column A) or its name (column B); the MRP is in
// column L and the sales rate in column M. Each imported rate is a dated general row of PrtyWRate.
//
// The import is one transaction on the masters file: an error rolls it back whole, so a failed
// import leaves no rate of it behind. Rows without a rate, rows whose rate is already on record
// and rows whose key matches no product are skipped and counted; the unmatched keys are listed.
// An empty key stops the import: the rows before it stay imported. When rows holding data follow
// it, the result says where it stopped and how many of them were left unread, so that a list read
// only in part is never taken for one imported whole; rows after the sheet's last row holding data
// are the list's end and count for nothing.
#pragma once

#include "XlsReader.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class WorkProgress;

namespace mdlExcelFileRates {

inline constexpr QLatin1StringView kWorkbookName = QLatin1StringView("Product List.xls");

// The key column: 0 the product code (A), any other value the product name (B).
enum KeyColumn { ByCode = 0, ByName = 1 };

// The columns of a rate row, A to M (the sales rate): no cell after them is read.
inline constexpr int kRateColumns = 13;
// The last row a rate import reads at most (the "To" it takes: a 32-bit whole number).
inline constexpr qint64 kRateRowBound = 2147483647;

struct ImportResult
{
    bool ok = true;         // false: an error was reported and nothing was imported
    bool cancelled = false; // the user stopped the import; nothing was imported
    int imported = 0;       // rates added
    int unchanged = 0;      // the same sales rate was already on record on or before the date
    int withoutRate = 0;    // the sales rate was 0, empty or not a number
    QStringList unmatched;  // "row 7: KEY" for each key that matches no product
    int stoppedAtRow = 0;   // the row whose empty key left rows holding data unread; 0 none
    int notRead = 0;        // the rows of the list after stoppedAtRow, never read
    int rowsInRange = 0;    // the rows of the list: the range up to its last row holding data
    int key = ByCode;       // the key column the rows were matched by

    // "Imported: 3, already on record: 1, without a rate: 1, not found: 1"
    QString summary() const;

    // Where an empty key stopped the import and what was left unread; empty when the whole range
    // was read: "The import stopped at row 6: its product name is empty. Rows 7 to 21, 15 of the
    // 20 rows, were not read."
    QString stopText() const;
};

// Imports the rows (as read from the sheet) for the company, dated rateDate. An empty key ends the
// import with "There is no record to import"; the rows before it stay imported. progress (may be
// null) is stepped per row of the list; a refused step cancels the import and rolls it back. A database error
// shows "(Populating Excel Data): ..." (unless already reported) and rolls back.
ImportResult ImportRates(const QList<XlsReader::Row>& rows, int key, const QSqlDatabase& cn, int companyId,
                         const QDate& rateDate, WorkProgress* progress);

// Reads rows firstRow to lastRow of the workbook at path (a folder, or empty for the program
// folder, means "Product List.xls" in it) and imports them for the open company, dated today. A
// range of fewer than two rows does nothing. A missing file shows "File 'Product List.xls' not
// found in the Selected path."; an unreadable one "(Populating Excel Data): " and what the reader
// found; both give ok false.
ImportResult ImportRatesFromSheet(const QString& path, int key, int firstRow, int lastRow,
                                  const QSqlDatabase& cn, WorkProgress* progress);

// Adds one PrtyWRate row of the product unless a row of the same company, product and kind
// (general for actId 0 or less, else the party's) with the same sales rate is dated on or before
// rateDate. Returns whether a row was added. Runs in a savepoint of the caller's transaction; a
// database error shows "Save Party Wise Rate ..." and propagates.
bool SaveSheetRate(int companyId, const QDate& rateDate, qint64 prdId, qint64 actId, double salesRate,
                   double mrp, const QSqlDatabase& cn);

} // namespace mdlExcelFileRates
