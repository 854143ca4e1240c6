// Helpers for the item and extra-field grids of the entry forms: the grid of a document's extra
// fields (SPFldMst of the masters file), and whether a column is the last visible one of a grid.
#pragma once

#include <QSqlDatabase>

class QTableWidget;
class QTableView;

namespace JZFGLib01 {

// Lays out the extra-field grid (five columns, no heading row: 0 the field's name, 1 the value
// the user types, 2 the field's id, 3 and 4 unused; columns 2 to 4 are 0 wide; Tag "NOENTER")
// and fills one row per SPFldMst field of the document kind and company, in key order. A kind
// without fields leaves no rows. cn is the masters file; a database error propagates.
void LoadDocExtraFields(QTableWidget* grid, int docId, int companyId, const QSqlDatabase& cn);

// Empties the value column of every row.
void ClearExtraFieldValues(QTableWidget* grid);

// True when no column after the given one has a width above 0, so Enter goes to the next row;
// the last column is always the last visible one.
bool IsLastVisibleColumn(const QTableView* grid, int column);

} // namespace JZFGLib01
