// How the cursor walks the item grid of the order and challan family at the keyboard, without a
// widget: Enter on a cell (no editor open) moves right and, past the line's last shown column, to
// the first column of the next line (the orders stay on their line); Enter on the product cell of
// a line without a product leaves the grid on the challans and the quotation. A value accepted in
// an editor moves the cursor on by the form's own jumps. Hidden columns are stepped over.
#pragma once

#include "GridRows.h"
#include "OrderKind.h"

namespace OrderGridWalk {

struct Cell
{
    int row = 0;
    int column = 0;
    bool leavesGrid = false; // the focus goes to the next control after the grid

    bool operator==(const Cell& other) const = default;
};

// Enter on a cell while no editor is open.
Cell onEnter(const Orders::Variant& variant, const Documents::GridRows& rows, Cell at);

// The cell after a value typed into `at` was accepted.
Cell afterEntry(const Orders::Variant& variant, const Documents::GridRows& rows, Cell at);

// Whether a first key typed on a number cell starts the value: "+", ",", "-", ".", "/" and the
// digits; on the quotation only ".", "/" and the digits. Another key opens an empty editor.
bool startsNumber(const Orders::Variant& variant, QChar key);

} // namespace OrderGridWalk
