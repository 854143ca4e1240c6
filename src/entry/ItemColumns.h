// A kind's item lines between the grid, the line record and the lines table, by its column table:
// the stored row of a line, the cells of a stored line read back, and a grid row read into the
// line record the calculation works on and written back.
#pragma once

#include "DocumentKind.h"

#include <QSqlRecord>

namespace Documents {
class GridRows;
}

namespace Entry {

// The cells of an empty line: one empty text per column number up to the largest.
QStringList emptyCells(const QList<ItemColumn>& columns);
QStringList emptyCells(const DocumentKind& kind);

// The stored row of one line: the header's key, the serial (SrNo), each stored column (and its
// copies), then the kind's fixed columns.
DocumentWriter::Row storedLine(const DocumentKind& kind, const QStringList& cells, qint64 headerId, int srNo);

// The cells of a stored line (a record of the lines table): each column's cell made by its load
// rule, the derived columns last; columns neither stored nor loaded stay empty.
QStringList loadedCells(const QList<ItemColumn>& columns, const QSqlRecord& stored,
                        const LineSource& source = {});
QStringList loadedCells(const DocumentKind& kind, const QSqlRecord& stored, const LineSource& source = {});

// The line record of a grid row: each column's figure from its cell (blank cells read 0). Keys
// that are no figures are the caller's to read.
Documents::ItemLine lineOf(const QList<ItemColumn>& columns, const Documents::GridRows& rows, int row);

// The cell text of one figure column of the line; "" for a column without a figure.
QString cellText(const QList<ItemColumn>& columns, int number, const Documents::ItemLine& line,
                 const Documents::LineCalcOptions& options);

// Writes the figures of the line into the row: those that differ from `before`, those the
// calculation always works out when their text changed, and always the column given (the one the
// operator entered; -1 none).
void writeLine(const QList<ItemColumn>& columns, Documents::GridRows& rows, int row,
               const Documents::ItemLine& line, const Documents::ItemLine& before,
               const Documents::LineCalcOptions& options, int enteredColumn);

// The figure a typed column stands for; none for a column without a figure of its own.
std::optional<Documents::LineCalc::Field> fieldOf(const QList<ItemColumn>& columns, int number);

} // namespace Entry
