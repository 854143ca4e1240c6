// A kind's item lines between the grid and the lines table, by its column table: the stored row of
// a line and the cells of a stored line read back.
#pragma once

#include "DocumentKind.h"

#include <QSqlRecord>

namespace Entry {

// The cells of an empty line: one empty text per column number up to the largest.
QStringList emptyCells(const DocumentKind& kind);

// The stored row of one line: the header's key, the serial (SrNo), each stored column, then the
// kind's fixed columns.
DocumentWriter::Row storedLine(const DocumentKind& kind, const QStringList& cells, qint64 headerId, int srNo);

// The cells of a stored line (a record of the lines table): each stored column's cell made by its
// load rule; columns not stored stay empty.
QStringList loadedCells(const DocumentKind& kind, const QSqlRecord& stored);

} // namespace Entry
