/*
 * Works out where the keyboard cursor goes in an item grid, from the column list and a GridWalk of
 * rules, and hands the cell back without moving anything itself. cellAfterEntry looks for a jump
 * first and falls back on nextCell when there is none or the jump finds no stop. Both scan the
 * columns through gridWalkStop, which asks stopsOn about each. endsEntry and emptiedKeepsCursor
 * read cell texts instead and answer yes or no.
 */
#include "GridWalk.h"

#include "GridRows.h"

namespace Entry {

namespace {

// The first column from `from` on (up to last) that the cursor stops on; last + 1 when none.
int gridWalkStop(const QList<Documents::GridColumn>& columns, const GridWalk& walk, int from, int last)
{
    // A `from` already beyond last comes back unchanged, so "none" has to be tested as `> last`,
    // not as equal to last + 1.
    int col = from;
    while (col <= last && !stopsOn(columns.at(col), walk))
        ++col;
    return col;
}

// The first column the cursor stops on in the line after `from` (the last row keeps the cursor).
GridCell gridWalkNextLine(const QList<Documents::GridColumn>& columns, const GridWalk& walk, GridCell from,
                          int rowCount, int last)
{
    // With 5 rows, row 4 gives qMin(5, 4) = 4 and keeps its row; with no rows the inner qMax holds
    // the row at 0.
    return {qMin(from.row + 1, qMax(rowCount - 1, 0)), gridWalkStop(columns, walk, walk.firstColumn, last)};
}

} // namespace

void productThenQuantity(GridWalk& walk, int codeColumn, int nameColumn, int qtyColumn)
{
    walk.jumps.insert(codeColumn, qtyColumn);
    walk.jumps.insert(nameColumn, qtyColumn);
}

bool stopsOn(const Documents::GridColumn& column, const GridWalk& walk)
{
    return !column.hidden() && (column.editable || walk.everyShownColumn);
}

GridCell nextCell(const QList<Documents::GridColumn>& columns, const GridWalk& walk, GridCell from,
                  int rowCount)
{
    // The bound is clamped to the grid because columns.at() needs a valid index: of 12 columns, -1
    // gives 11, 8 gives 8 and 20 gives 11.
    const int last =
        walk.lastColumn < 0 ? int(columns.size()) - 1 : qMin(walk.lastColumn, int(columns.size()) - 1);
    const int next = gridWalkStop(columns, walk, from.col + 1, last);
    if (next <= last)
        return {from.row, next};
    if (walk.staysOnLine)
        return {from.row, gridWalkStop(columns, walk, walk.firstColumn, last)};
    return gridWalkNextLine(columns, walk, from, rowCount, last);
}

GridCell cellAfterEntry(const QList<Documents::GridColumn>& columns, const GridWalk& walk, GridCell from,
                        int rowCount)
{
    const auto jump = walk.jumps.constFind(from.col);
    if (jump == walk.jumps.constEnd())
        return nextCell(columns, walk, from, rowCount);
    const int last =
        walk.lastColumn < 0 ? int(columns.size()) - 1 : qMin(walk.lastColumn, int(columns.size()) - 1);
    // kNextLine is negative and no column index, so it is sorted out before the target is used as
    // one.
    if (*jump == GridWalk::kNextLine)
        return gridWalkNextLine(columns, walk, from, rowCount, last);
    if (walk.jumpsLandExactly && *jump <= last && !columns.at(*jump).hidden())
        return {from.row, *jump};
    // The target is where the search starts, not a promise: a jump to 6 with 6 hidden and 7 taking
    // typing lands on 7.
    const int col = gridWalkStop(columns, walk, *jump, last);
    if (col > last)
        return nextCell(columns, walk, from, rowCount);
    return {from.row, col};
}

bool endsEntry(const GridWalk& walk, const Documents::GridRows& rows, GridCell at)
{
    return walk.endColumn >= 0 && at.col == walk.endColumn && rows.text(at.row, walk.keyColumn).isEmpty();
}

bool emptiedKeepsCursor(const Documents::GridRows& rows, GridCell at)
{
    const QList<Documents::GridColumn>& columns = rows.columns();
    // The range tests come before the reads they protect. Text of spaces alone counts as emptied
    // here, while endsEntry wants a key cell with no characters at all.
    return at.col >= 0 && at.col < columns.size() && columns.at(at.col).emptiedKeepsCursor && at.row >= 0 &&
           at.row < rows.rowCount() && rows.text(at.row, at.col).trimmed().isEmpty();
}

} // namespace Entry
