// The item grid of a kitchen order ticket as data and plain functions over its rows (GridRows):
// the columns, finding a product by code or name, and what quantity, rate and amount do to each
// other. The window binds the grid through the one grid delegate and calls these on Enter.
//
// Columns: 0 "Sr.", 1 "Prod.Code", 2 "Prod Name", 3 "Qty", 4 "Rate" and 5 "Amount" (two
// decimals), 6 the product's PrdId (hidden). A line's amount is quantity x rate.
#pragma once

#include "GridColumn.h"
#include "GridRows.h"
#include "KotStore.h"
#include "MdlKOTPrint.h"
#include "Refusal.h"

#include <QDate>
#include <QSqlDatabase>
#include <functional>

class QTableView;
namespace Documents {
class GridDelegate;
}

namespace KotGrid {

enum Col { Sr = 0, Code = 1, Name = 2, Qty = 3, Rate = 4, Amount = 5, PrdId = 6 };

QList<Documents::GridColumn> columns();

// The sale rate of a product on the ticket's date (mdlRptFun::GetProductRate, account 0).
using RateOf = std::function<double(qint64 prdId, const QDate& date)>;
RateOf saleRate();

// Products are looked up by code or name compared trimmed and in upper case, among the company's.
struct ProductLookup
{
    QSqlDatabase masters;
    int companyId = 0;
    QDate date; // the ticket's date, for the rate
    RateOf rate;
    bool specials = true; // Special products (PrdType 5) are found; else they count as not in the master
    bool figures = true;  // a product chosen gets quantity 1, its rate and amount; else code and name only
};

// A code typed in the row: an empty one removes the row (or empties the blank last row); a code of
// no product is refused ("There is no product with this code!"); a product's row gets its name,
// quantity 1, its sale rate and amount = rate, and a new blank row follows.
Documents::Refusal enterCode(Documents::GridRows& rows, int row, const QString& typed,
                             const ProductLookup& p);
// The same by name; a name of no product: "The following product not found in master." and the name.
Documents::Refusal enterName(Documents::GridRows& rows, int row, const QString& typed,
                             const ProductLookup& p);
// The refusal enterCode or enterName would give for the text, without touching any row (the check
// on Enter, which keeps the editor open).
Documents::Refusal checkProduct(bool byName, const QString& typed, const ProductLookup& p);

// Quantity, rate or amount typed: 0 is refused (silently: the editor stays open); quantity and
// rate set the amount, the amount sets the rate (amount / quantity).
Documents::Refusal enterFigure(Documents::GridRows& rows, int row, int col, const QString& typed);

// The product lines (rows with a PrdId), in grid order.
QList<KotStore::Line> lines(const Documents::GridRows& rows);
// The grid as the print shows it.
QList<MdlKOTPrint::PrintLine> printLines(const Documents::GridRows& rows);
// Fills the rows from a ticket's lines (names and codes from the masters file).
void load(Documents::GridRows& rows, const QSqlDatabase& masters, const QList<KotStore::Line>& lines);

// "Amount should not be zero." when the row has a product and an amount of 0 or less.
Documents::Refusal checkRow(const Documents::GridRows& rows, int row);

// Binds a window's item grid of these columns through the one grid delegate: a code or name is
// looked up on Enter (one of no product keeps the editor open), quantity, rate and amount set each
// other, figures wait for a product, a row left with no amount is refused, and Enter moves on: code
// and name to the quantity, the amount (or Enter on a cell without editor from the rate on) to the
// code of the next row. The grid is entered on the code column. errorTitle: the box of a failed
// look-up.
Documents::GridDelegate* bind(QTableView* grid, Documents::GridRows* rows,
                              std::function<ProductLookup()> lookup);

} // namespace KotGrid
