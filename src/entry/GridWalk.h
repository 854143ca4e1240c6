// How the cursor walks an item grid at the keyboard, without a widget: Enter on a cell goes to the
// next column that is shown and takes typing (in a grid that walks as the Right arrow does, the
// next column shown), after a line's last such column to the first of the
// next line (or, for a grid that keeps its lines one by one, back to the first of the same line); a
// window may send the cursor from a column to another of the same line or to the next line once an
// entry there is taken (a quantity to the rate, an amount to the next line); Enter on the product
// cell of a line without a product ends the grid's entry. Every item grid of a document window
// walks by these rules.
#pragma once

#include "GridColumn.h"

#include <QHash>
#include <QList>

namespace Documents {
class GridRows;
}

namespace Entry {

struct GridCell
{
    int row = 0;
    int col = 0;
    bool operator==(const GridCell& other) const { return row == other.row && col == other.col; }
};

struct GridWalk
{
    // A jump's target that sends the cursor to the first column of the next line.
    static constexpr int kNextLine = -2;

    int firstColumn = 1; // where the cursor starts on the next line
    int lastColumn = -1; // the last column visited before the next line; -1 the grid's last
    // After the line's last column the cursor goes back to firstColumn of the same line.
    bool staysOnLine = false;
    // Enter goes on to the next column shown, one at a time as the Right arrow does, whether or
    // not it takes typing (a grid whose operators count their Enters by the columns they see).
    bool everyShownColumn = false;
    // An entry taken in the key column sends the cursor to the value column of the same line (or,
    // with kNextLine, to the next line).
    QHash<int, int> jumps;
    // A jump lands on its own column even when that takes no typing (a figure the operator reads
    // before going on, as the balance stock beside a product just chosen); Enter there goes on.
    bool jumpsLandExactly = false;
    // Enter (no editor open) on endColumn of a line whose keyColumn is empty ends the entry; -1 never.
    int endColumn = -1;
    int keyColumn = -1;
};

// The walk every item grid shares after its product: a product taken by its code or by its name goes
// on to the line's quantity (a figure typed next never lands in the name), the quantity on to the
// next column shown.
void productThenQuantity(GridWalk& walk, int codeColumn, int nameColumn, int qtyColumn);

// Whether the cursor stops on the column: it is shown and takes typing (with everyShownColumn,
// it is shown).
bool stopsOn(const Documents::GridColumn& column, const GridWalk& walk = {});

// The cell after `from`: the next column the cursor stops on in the line, else the first on the next
// line (the last row keeps the cursor) or, with staysOnLine, on the same line. rowCount counts the
// blank last row.
GridCell nextCell(const QList<Documents::GridColumn>& columns, const GridWalk& walk, GridCell from,
                  int rowCount);

// The cell after an entry taken in `from`: the column's jump when it has one, else nextCell.
GridCell cellAfterEntry(const QList<Documents::GridColumn>& columns, const GridWalk& walk, GridCell from,
                        int rowCount);

// Whether Enter on the cell ends the grid's entry (the focus goes to the next control).
bool endsEntry(const GridWalk& walk, const Documents::GridRows& rows, GridCell at);

// Whether the entry just taken left the cell of such a column empty, so the cursor stays on it
// (GridColumn::emptiedKeepsCursor).
bool emptiedKeepsCursor(const Documents::GridRows& rows, GridCell at);

} // namespace Entry
