// The item grid's row rules of the order and challan family, on the grid's rows without a widget:
// a typed key refused before an editor opens, a product row that may not be left without its
// quantity (or amount), a row whose product is emptied, the duplicate product of the orders, the
// challan's balance stock, and the grid's keyboard walk.
#pragma once

#include "GridRows.h"
#include "GridWalk.h"
#include "OrderKind.h"
#include "Refusal.h"

namespace OrderGridRules {

inline constexpr QLatin1StringView kGridName = QLatin1StringView("Fg");

// A key typed on a cell: refused silently on a read-only column; "Please select the product
// first." from column 3 on a row without product; "Quantity can not be zero." past the quantity
// while it is 0 (not on the quotation), and on the orders "Amount can not be zero." past the
// amount while it is 0 (exclamation boxes titled "Validation Message"). Empty: the editor opens.
Documents::Refusal typing(const Orders::Variant& variant, const Documents::GridRows& rows, int row,
                          int column);
// The same on a line's cells (the column known to take typing); the refusal names no row.
Documents::Refusal typingCells(const Orders::Variant& variant, const QStringList& cells, int column);

// Leaving a row for another: a row with a product whose checked column is 0 or less is refused
// with the variant's message and the cursor goes back to it.
Documents::Refusal leaveRow(const Orders::Variant& variant, const Documents::GridRows& rows, int row);

// The product of a row was emptied: a line other than the entry row is removed, the rows below
// move up and the serials run 1, 2, ... again; the footer is then recomputed. Whether a line went.
bool productEmptied(Documents::GridRows& rows, int row);

// The orders refuse a product that another line already holds.
Documents::Refusal duplicateProduct(const Orders::Variant& variant, const Documents::GridRows& rows, int row,
                                    qint64 productId);

// The challan's balance stock of a row: the product's stock less the quantities of the other
// lines of the same product.
double balanceStock(const Orders::Variant& variant, const Documents::GridRows& rows, int row,
                    qint64 productId, double stock);
// The same over the lines' cells.
double balanceStock(const Orders::Variant& variant, const QList<QStringList>& lines, int row,
                    qint64 productId, double stock);

// The form's keyboard walk on the shared rules: from the code to the line's total (the grid's last
// column when it has none); the orders go back to the code of the same line after it, the others on
// to the next line. Enter on the product name of a line without a product leaves the grid on the
// challans and the quotation. An accepted quantity on the challan of kind 10 passes over the unit
// to the rate and its accepted amount ends the line; the goods received note's accepted amount goes
// back to the code of the same line.
Entry::GridWalk gridWalk(const Orders::Variant& variant);

// Whether a first key typed on a number cell starts the value: "+", ",", "-", ".", "/" and the
// digits; on the quotation only ".", "/" and the digits. Another key opens an empty editor.
bool startsNumber(const Orders::Variant& variant, QChar key);

} // namespace OrderGridRules
