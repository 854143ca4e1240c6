// The item grid's line rules of the order and challan family on a line's cells, without a widget:
// a typed key refused before an editor opens, the duplicate product of the orders and the challan's
// balance stock.
#pragma once

#include "OrderKind.h"
#include "Refusal.h"

#include <QStringList>

namespace OrderGridRules {

// A key typed on a cell of a column that takes typing: "Please select the product first." from
// column 3 on a line without product; "Quantity can not be zero." past the quantity while it is 0
// (not on the quotation), and on the orders "Amount can not be zero." past the amount while it is 0
// (exclamation boxes titled "Validation Message"). Empty: the editor opens. The refusal names no row.
Documents::Refusal typingCells(const Orders::Variant& variant, const QStringList& cells, int column);

// The orders refuse a product that another line already holds.
Documents::Refusal duplicateProduct(const Orders::Variant& variant, const QList<QStringList>& lines, int row,
                                    qint64 productId);

// The challan's balance stock of a line: the product's stock less the quantities of the other
// lines of the same product.
double balanceStock(const Orders::Variant& variant, const QList<QStringList>& lines, int row,
                    qint64 productId, double stock);

} // namespace OrderGridRules
