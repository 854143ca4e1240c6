// What the stock vouchers' grid does as lines are typed, as plain functions over its rows
// (GridRows, columns of StockVoucherKind): the keys a line refuses, the quantity check, the figures
// an entry works out (Amount = Qty x Rate, a typed amount gives the rate), the check of a line
// left, and a line filled for a product (code, name, unit, the kind's default quantity and rate).
#pragma once

#include "GridRows.h"
#include "Refusal.h"
#include "StockVoucherKind.h"

#include <QDate>
#include <QSqlDatabase>

namespace StockVoucherGrid {

// A key on "Qty" or beyond of a line without a product: "Please select the product first."; on
// "Unit" or beyond of a line whose quantity is 0 or less: "Please enter Quantity.".
Documents::Refusal gate(const Documents::GridRows& rows, int row, int col);

// A quantity of 0 or less is refused without a message.
Documents::Refusal entryCheck(int col, const QString& typed);

// After an entry: Qty or Rate gives Amount = Qty x Rate; Amount gives Rate = Amount / Qty (a
// quantity of 0 leaves the rate). Figures in rupees with two decimals.
void afterEntry(Documents::GridRows& rows, int row, int col);

// A line with a product and a quantity of 0 or less: "Quantity can not be zero.".
Documents::Refusal rowCheck(const Documents::GridRows& rows, int row);

// Fills the row (the blank last row becomes a line) for the product: code (the master's, or the
// code typed), name (the master's, or the name typed), its first unit, the kind's default quantity
// 1 and rate (the kind's rate on the voucher's date), Amount. Returns the row. Throws db::DbError.
int fillProduct(Documents::GridRows& rows, int row, qint64 prdId, const QString& typedCode,
                const QString& typedName, const StockVoucher::Variant& v, double rate,
                const QSqlDatabase& masters);

// The kind's rate of a product on the date: sale rate for the shortage, purchase rate for the
// excess (mdlRptFun::GetProductRate, no party).
double proposedRate(const StockVoucher::Variant& v, qint64 prdId, const QDate& date);

// The lines of the grid without the blank last row.
QList<QStringList> lines(const Documents::GridRows& rows);

} // namespace StockVoucherGrid
