// The grid of the opening stock window as data and plain functions over its rows (GridRows): the
// columns, the tax types, the product and unit look-ups, the values proposed for a product, the
// duplicate-product rule and what quantity, rate, tax rate and tax value do to each other. The
// window binds the grid through the one grid delegate and calls these on Enter.
//
// Columns: 0 "Sr.", 1 "Prod.Code", 2 "Prod Name", 3 "Qty" (as typed), 4 "Unit", 5 "Rate",
// 6 "Tax Type", 7 "TaxRate" (per cent), 8 "TaxVal", 9 "MRP", 10 "Sale Rate", 11 "Amount"
// (Qty x Rate + TaxVal; figures in rupees with two decimals); hidden: 12 PrdId, 13 UnitId,
// 14 the stored OpStkId (empty on a new line), 15 the tax type code.
#pragma once

#include "GridColumn.h"
#include "GridRows.h"
#include "OpenStockStore.h"
#include "Refusal.h"

#include <QDate>
#include <QSqlDatabase>
#include <functional>
#include <optional>

namespace OpenStockGrid {

enum Col {
    Sr = 0,
    Code = 1,
    Name = 2,
    Qty = 3,
    Unit = 4,
    Rate = 5,
    TaxType = 6,
    TaxRate = 7,
    TaxVal = 8,
    Mrp = 9,
    SaleRate = 10,
    Amount = 11,
    PrdId = 12,
    UnitId = 13,
    Ref = 14,
    TaxCode = 15,
};

// productNames: the product editor's list (the products the group filters chose).
QList<Documents::GridColumn> columns(std::function<QStringList()> productNames,
                                     std::function<QStringList()> unitNames);

// The product's columns of the stock entry grids, as wide as each grid makes them (pixels): the code
// typed and taken on Enter only, the product's name and the unit typed into their lists (the unit's
// editor named unitBox).
struct ProductColumns
{
    Documents::GridColumn code, name, unit;
};
struct ProductWidths
{
    int code = 0, name = 0, unit = 0;
};
ProductColumns productColumns(ProductWidths widths, const QString& unitBox,
                              std::function<QStringList()> productNames,
                              std::function<QStringList()> unitNames);

// A figure column of the stock entry grids: right-aligned, taken on Enter only (leaving its box
// drops what was typed).
Documents::GridColumn figureColumn(const char* caption, int width, Documents::CellRule rule);

// The tax types in the editor's order: "VAT" 1, "CST" 2, "LST" 3, "RST" 4, "URD" 11, "S.T." 10.
QStringList taxNames();
QString taxName(int code);        // "" for a code no tax type has
int taxCode(const QString& name); // 0 for a name no tax type has

// What the look-ups read: the company's products and units, the year's first day (the date of the
// opening rate rows), the duplicate rule and the purchase rate of a product.
struct Context
{
    QSqlDatabase masters;
    int companyId = 0;
    QDate yearFrom;
    bool oneLinePerProduct = true; // position 7 of NewRes1 other than "0"
    std::function<double(qint64 prdId)> rate;
};

// The purchase rate of a product today (mdlRptFun::GetProductRate, account 0).
std::function<double(qint64)> purchaseRate();

// "Please select the product first." for a key on "Qty" to "Amount" of a line without a product.
Documents::Refusal gate(const Documents::GridRows& rows, int row, int col);

// The product of a code or a name, compared trimmed and in upper case among the company's.
std::optional<qint64> productByCode(const Context& c, const QString& typed);
std::optional<qint64> productByName(const Context& c, const QString& typed);

// "This product is already selected!" when one product may stand on one line only and another
// line than row holds it.
Documents::Refusal duplicate(const Documents::GridRows& rows, int row, qint64 prdId, const Context& c);

// Fills the row (the blank last row becomes a line) with the product: code, name (the master's
// when name is empty), unit, Qty "1", the purchase rate, and MRP, sale rate, tax type and tax rate
// from the product's opening rate row (zeros and no tax type without one). Returns the row.
int fillProduct(Documents::GridRows& rows, int row, qint64 prdId, const QString& name, const Context& c);

// A code typed: an empty one removes the line (its stored OpStkId goes to removedIds); a code of no
// product gives "There is no product with this code!"; then the duplicate rule; then the line is
// filled, keeping the code as typed.
Documents::Refusal enterCode(Documents::GridRows& rows, int row, const QString& typed, const Context& c,
                             QList<qint64>& removedIds);
// The refusal enterCode would give, without touching the rows (the check on Enter).
Documents::Refusal checkCode(const Documents::GridRows& rows, int row, const QString& typed,
                             const Context& c);

// A unit typed: empty clears the line's unit; a name of no unit gives "The following Unit not
// found in master." and the name. unitCol and unitIdCol: where the grid keeps the unit's short
// name and its id (the stock vouchers' grid keeps them elsewhere).
Documents::Refusal enterUnit(Documents::GridRows& rows, int row, const QString& typed,
                             const QSqlDatabase& masters, int unitCol = Unit, int unitIdCol = UnitId);
// A tax type chosen: its name and code; empty clears both. Nothing is recalculated.
void enterTaxType(Documents::GridRows& rows, int row, const QString& typed);

// A figure typed on "Qty" to "Amount" (an empty entry counts as 0 and leaves the cell itself
// unwritten unless the column's own figure is part of the arithmetic): Qty, Rate and TaxRate set
// TaxVal and Amount; TaxVal sets TaxRate (unchanged when Qty x Rate is 0) and Amount; MRP, Sale
// Rate and Amount are written as they are.
void enterFigure(Documents::GridRows& rows, int row, int col, const QString& typed);

// Removes a line; its stored OpStkId, when it has one, is added to removedIds.
void removeLine(Documents::GridRows& rows, int row, QList<qint64>& removedIds);

// The grid's lines from stored lines (figures with two decimals, Amount = Qty x Rate + TaxVal),
// ending with the blank row; and the lines above the blank row as the save takes them.
void show(Documents::GridRows& rows, const QList<OpenStockStore::Line>& lines);
QList<OpenStockStore::Line> lines(const Documents::GridRows& rows);

struct Totals
{
    double qty = 0;
    double amount = 0;
};
Totals totals(const Documents::GridRows& rows);

} // namespace OpenStockGrid
