// Choosing the product of a sales grid row, without a widget: the product found by its name or
// code (typed text is always a bound value, never part of the query), and the row fill that
// follows: code, unit, available stock, quantity 1, litres, rate by the company's pick-up and the
// remembered rate level, MRP, sub rate, rate factor, amount, master discount, tax type and rate,
// and the line's figures through the one line calculation.
#pragma once

#include "LineCalcOptions.h"
#include "Refusal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace Documents {
class GridRows;
}

namespace SalesProductLookup {

// The PrdId of the company's product whose code, trimmed and in upper case, equals the typed
// text's; with code ranges, the product whose range (extra fields 6 and 7) holds the typed number
// (the lowest PrdId of several). 0 when none. Throws db::DbError.
qint64 productIdByCode(const QSqlDatabase& cnMaster, int companyId, const QString& typed, bool byCodeRange);

// The refusal of a code that found no product.
Documents::Refusal codeNotFound(bool byCodeRange);

// The question asked before a typed name that the master lacks is added to it.
QString addProductQuestion(const QString& typed);

// What a fill reads besides the product.
struct FillContext
{
    QDate date;
    qint64 partyId = 0;
    qint64 salesmanId = 0;
    int companyId = 0;
    int yearId = 0;
    QChar ratePick;              // the company's sales rate pick-up ("9" general, "A" party, ...)
    bool discFromMaster = false; // the discount rate comes from the product's rates
    int rateListStyle = 0;
    Documents::LineCalcOptions options;
    QSqlDatabase cnMaster;
    QSqlDatabase cnYear;
    QSqlDatabase cnWork;
    // The batch picker's: the document kind (only a sales invoice takes a batch), the place and
    // the year's end.
    int docId = 0;
    int location = 0;
    QDate yearTo;
};

// How the product was chosen: the look-up by code keeps the typed code, the quantity-1 cell and
// the row's rate factor and takes the rate without level or pick-up.
enum class FillBy { Name, Code };

// Fills the row for the product; rateLevel is the level remembered by the window ("S", "A" ... ;
// empty), set to "S" when the fill falls back to the pick-up rate. Writing into the blank last row
// makes it a line, so a fresh blank row follows. Throws db::DbError.
void fillRow(Documents::GridRows& rows, int row, qint64 prdId, const FillContext& ctx, FillBy by,
             QString& rateLevel);

// Available stock of the product for the row: the closing stock less the quantity of the product
// on the other rows.
double availableStock(const Documents::GridRows& rows, int row, qint64 prdId, double closingStock);

} // namespace SalesProductLookup
