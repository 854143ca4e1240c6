// A saved document of any kind read back for its window: the header's identity and party, and its
// item lines as the grid shows them, each cell made by its column's load rule (ItemColumns).
#pragma once

#include "DocumentSave.h"

namespace Entry {

struct Loaded
{
    Stored header;            // found false: no such document (another PC deleted it)
    qint64 mainAccount = 0;   // Act2Id
    QString narration;        // DocRmk
    QList<QStringList> lines; // cells by column number, the serial (SrNo) order
    QList<qint64> lineKeys;   // per line, its stored row's key
    QSqlRecord record;        // the header row as stored: the family's own columns (a voucher's cheque)
};

// What a family reads of each stored line besides its cells (notes on the line, a stored value it
// keeps beyond the grid): the line's row and its cells as made.
using EachLine = std::function<void(const QSqlRecord& line, QStringList& cells)>;

// source: where a column's load rule reads what the line names (the masters file for a product's
// code and name); a kind whose columns look nothing up needs none.
Loaded load(const QSqlDatabase& cnYear, const DocumentKind& kind, qint64 id, const LineSource& source = {},
            const EachLine& eachLine = {});

// A document's stored rows as read, before any kind makes cells of them: several kinds that keep
// their documents in the same tables load one document from one read.
struct StoredRows
{
    Store store; // the tables and keys read
    qint64 id = 0;
    Stored header; // found false: no such row
    QSqlRecord record;
    QList<QSqlRecord> lines; // in the store's line order
    // Whether these are the rows a load of the kind would read for the document.
    bool readFor(const Store& other, qint64 otherId) const;
};
StoredRows readRows(const QSqlDatabase& cnYear, const Store& store, qint64 id);
// The same, the header's row (empty: none stored) as the caller read it already.
StoredRows readRows(const QSqlDatabase& cnYear, const Store& store, qint64 id, const QSqlRecord& header);
Loaded load(const DocumentKind& kind, const StoredRows& rows, const LineSource& source = {},
            const EachLine& eachLine = {});

} // namespace Entry
