// What the product-wise profit screen (LVWPrdPrft) lists, widget-free: per main group, sub group
// and product a heading, the rows with a running profit ("All Transactions") or each sale's own
// profit ("Profit as per Sales"), product, sub-group and main-group totals and " Total Profit".
#pragma once

#include "StockProfit.h"
#include "StockScreen.h"

namespace StockScreen {

QList<Column> profitColumns(StockProfit::Mode mode);
QList<Item> profitItems(const QList<StockProfit::Row>& rows, StockProfit::Mode mode);
// " Product wise profit  From : dd/MM/yyyy To : dd/MM/yyyy  "
QString profitHeading(const QDate& from, const QDate& to);

} // namespace StockScreen
