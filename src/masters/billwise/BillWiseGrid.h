// Cells of the bill-wise and opening-balance grids: the windows keep their rows in the grid's
// items, written and read through these two helpers. Their editors are the one grid delegate
// (GridDelegate), set up from each window's columns.
#pragma once

#include <QString>

class QTableWidget;

namespace BillWiseGrid {

// Sets an item's text (right-aligned when numeric) and whether it may be edited.
void setCell(QTableWidget* grid, int row, int col, const QString& text, bool editable = false,
             bool right = false);
QString cell(const QTableWidget* grid, int row, int col);

} // namespace BillWiseGrid
