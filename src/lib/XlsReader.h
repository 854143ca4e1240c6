// Reading the cells of an .xls workbook (the older Excel format) with FreeXL: the rows of its
// first worksheet as plain values, so what is done with them can be tested without a file. A path
// ending ".xlsx" is read by XlsxReader instead, into the same rows.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace XlsReader {

// The largest sheet a workbook can hold (.xlsx; an .xls holds fewer): no cell lies past it.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384; // A to XFD

// One row of a sheet: its row number as the workbook shows it (from 1) and its cells from column
// A on. A cell is a double (numbers), a QString (text, and dates as "yyyy-MM-dd"), or invalid
// (empty).
struct Row
{
    int number = 0;
    QList<QVariant> cells;
    QVariant cell(int column) const
    {
        return column >= 0 && column < cells.size() ? cells.at(column) : QVariant();
    }
};

// Whether the cell holds something other than blanks; whether any cell of the row does.
bool holdsData(const QVariant& cell);
bool holdsData(const Row& row);

// How many of the rows, from the first, make the list: up to the last row holding data. The rows
// after it lie past the list's end (a "To" well beyond the last row is the usual habit), so they
// are neither rows left unread nor rows without a key.
qsizetype listLength(const QList<Row>& rows);

// Column letters to an index: "A" 0, "L" 11, "M" 12, "AA" 26; -1 for what names no column of a
// sheet (other characters, or letters past XFD).
int columnIndex(const QString& letters);

// Rows firstRow to lastRow (workbook numbers, both included) of the first worksheet, each with its
// cells of the first `columns` columns (from A) and none after them: the rest of a row is neither
// read nor held. The rows end at the sheet's last row holding data in those columns, so a lastRow
// well past the list makes no row for each number up to it. On failure (no such file, not a
// workbook, an unreadable sheet, a part that unpacks past its bounds) error is set and no rows
// are returned.
QList<Row> readFirstSheet(const QString& path, int firstRow, int lastRow, QString* error,
                          int columns = kMaxColumns);

} // namespace XlsReader
