// Choosing the product of a sales grid row, without a widget: the product found by its name or
// code (typed text is always a bound value, never part of the query), and the row fill that
// follows: code, unit, available stock, quantity 1, litres, rate by the company's pick-up and the
// remembered rate level (or the party's last quotation), MRP, sub rate, rate factor, amount, the
// scheme, master or quotation discount, tax type and rate (master, last purchase or quotation), and
// the line's figures through the one line calculation.
#pragma once

#include "ItemLists.h"
#include "LineCalcOptions.h"
#include "Refusal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace Documents {
class GridRows;
}

namespace SalesProductLookup {

// A product by its code, its refusal and the adding question are those of every item grid.
using Entry::ItemLists::addProductQuestion;
using Entry::ItemLists::codeNotFound;
using Entry::ItemLists::productIdByCode;

// What a fill reads besides the product.
struct FillContext
{
    QDate date;
    qint64 partyId = 0;
    qint64 salesmanId = 0;
    int companyId = 0;
    int yearId = 0;
    QChar ratePick; // the company's sales rate pick-up ("6" last quotation, "9" general, "A" party)
    bool discFromMaster = false; // the discount rate comes from the product's rates
    int rateListStyle = 0;
    Documents::LineCalcOptions options;
    int salColType = 0; // the column layout: 3 and 4 work in litres
    QSqlDatabase cnMaster;
    QSqlDatabase cnYear;
    QSqlDatabase cnWork;
    QSqlDatabase cnSet; // the company's settings file: its schemes
    // The batch picker's: the document kind (only a sales invoice takes a batch), the place and
    // the year's end.
    int docId = 0;
    int location = 0;
    QDate yearTo;
    // The challan the document was made from by its typed number (0 none) and that number: its
    // lines keep the challan's products and quantities.
    qint64 typedChallanId = 0;
    QString typedChallanNo;
};

// How the product was chosen: the look-up by code keeps the typed code, the quantity-1 cell and
// the row's rate factor and takes the rate without level or pick-up.
enum class FillBy { Name, Code };

// The document kinds the fill reads figures from.
inline constexpr qint64 kQuotationDoc = 77;
inline constexpr qint64 kPurchaseDoc = 8;

// The notice of a product without litres under a layout that works in litres.
inline constexpr QLatin1StringView kNoLitres =
    QLatin1StringView("Litter conversion is not defined for this product.");

// The tax of the product's newest purchase (any supplier) dated on or before the date, in the
// open year's file: which 1 its tax rate, 2 its tax type. 0 when there is none. Throws db::DbError.
double GetLastPurchaseTax(const FillContext& ctx, qint64 prdId, int which);

// Fills the row for the product; rateLevel is the level remembered by the window ("S", "A" ... ;
// empty), set to "S" when the fill falls back to the pick-up rate. Writing into the blank last row
// makes it a line, so a fresh blank row follows. Returns the notice the window shows once the row
// is filled (kNoLitres), or "". Throws db::DbError.
QString fillRow(Documents::GridRows& rows, int row, qint64 prdId, const FillContext& ctx, FillBy by,
                QString& rateLevel);

// Available stock of the product for the row: the closing stock less the quantity of the product
// on the other rows.
double availableStock(const Documents::GridRows& rows, int row, qint64 prdId, double closingStock);

} // namespace SalesProductLookup
