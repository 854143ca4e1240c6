// Small .xls workbooks (the older binary format) written record by record, for the reader's tests
// of sheets a spreadsheet leaves behind: cells formatted but empty, or holding an empty text, after
// the list. One worksheet in the compound file's "Workbook" stream, its texts in the shared string
// table.
#pragma once

#include <QList>
#include <QString>

namespace HandMadeXls {

struct Cell
{
    enum class Kind { Text, Number, Formatted }; // Formatted: a cell of no value, only a format
    int row = 0;                                 // from 1, as the sheet shows it
    int column = 0;                              // from 0 (A)
    Kind kind = Kind::Text;
    QString text;
    double number = 0;
};

// A text, a number and a formatted empty cell, the row from 1, the column from 0.
Cell text(int row, int column, const QString& text);
Cell number(int row, int column, double number);
Cell formatted(int row, int column);

// Writes the workbook of one sheet holding the cells; false when the file could not be written.
bool write(const QString& path, const QList<Cell>& cells);

} // namespace HandMadeXls
