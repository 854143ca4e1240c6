// Postings removed whole by the year's repairs, inside the caller's transaction on the year file:
// an accounts voucher with its lines, its party's bill-wise items and settlements and the links
// naming it; a stock entry with its lines and links; a document of the documents table with its
// postings, lines and links. Nothing of another module's documents is touched.
#pragma once

#include "YearEndFiles.h"

#include <QSqlDatabase>
#include <QString>

namespace PostingRemoval {

inline constexpr int kAccountsEngine = 1;
inline constexpr int kStockEngine = 2;

// The table and key of the documents a module's links name (MdlsDefM.MdlId); empty for a module
// whose documents this build does not keep.
struct ModuleTable
{
    QString table;
    QString key;
    bool known() const { return !table.isEmpty(); }
};
ModuleTable moduleTable(int mdlId);

// True when the document a link of that module names is in the year file.
bool documentExists(const QSqlDatabase& cnYear, int mdlId, qint64 documentId);

void removeVoucher(const QSqlDatabase& cnYear, qint64 file1Id);
void removeStockEntry(const QSqlDatabase& cnYear, qint64 sf1Id);
// A document of SP (module 2 or 3) removed whole by the documents' own delete: its vouchers, stock
// entries and links, its party's bill-wise items, its lines and header; and besides, its
// quantity break-ups, terms and batch movements. A document already gone is no error.
void removeDocument(const YearEnd::OpenYear& open, qint64 spId);

// "Sales invoice 7 of 2024-05-03": how a report names an SP document.
QString documentLabel(const QSqlDatabase& cnYear, qint64 spId);

} // namespace PostingRemoval
