// The sales grid's rows as line records, by the figure columns of the sales column table
// (SalesColumns), and the calculation options from the window's settings record. The window reads
// a row into a record, lets the calculation work on it and writes it back.
#pragma once

#include "InvoiceSettings.h"
#include "ItemLine.h"
#include "LineCalc.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace Documents {
class GridRows;
}

namespace SalesLineCells {

// The calculation options of a window with these settings.
Documents::LineCalcOptions options(const Sales::InvoiceSettings& settings);

// The line of a grid row (blank cells read 0). The product's litres per unit is no cell: the
// caller sets it.
Documents::ItemLine read(const Documents::GridRows& rows, int row);
// The lines of every row but the blank last one, in their order.
QList<Documents::ItemLine> readAll(const Documents::GridRows& rows);

// The rows that are lines of the document, those with a product, each with the serial the grid
// shows: what a save or a held return takes of the grid.
QList<QStringList> documentRows(const Documents::GridRows& rows);
// For the same rows, the key of the stored row each was read from (0 a line typed).
QList<qint64> documentKeys(const Documents::GridRows& rows);

// Writes the figures of the line that differ from `before` into the row, and always the column
// given (the one the operator entered); -1 none.
void write(Documents::GridRows& rows, int row, const Documents::ItemLine& line,
           const Documents::ItemLine& before, const Documents::LineCalcOptions& options, int enteredColumn);

// The cell text of one figure column of the line.
QString cellText(const Documents::ItemLine& line, int column, const Documents::LineCalcOptions& options);

// The figure a typed column stands for; none for a column without a figure of its own.
std::optional<Documents::LineCalc::Field> fieldOf(int column);

} // namespace SalesLineCells
