// Stock valuation: the money value of the stock of all products, or of one sub group, on a date,
// as quantity on hand times a rate chosen by a valuation mode. The balance sheet values with mode
// 1, the profit and loss report with mode 5, each for the opening ("OP") and closing ("CL") stock.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace MdlMisc {

// Valuation modes: the rate of each product, each fallback tried only while the rate is 0.
enum ValuationMode {
    LastPurchaseRate = 1,   // last purchase line; else opening-stock rate; else the kind-147 rate
    LastSaleRate = 2,       // last sale line
    MasterPurchaseRate = 3, // latest general purchase rate of the rate master; fallbacks as mode 1
    MasterSaleRate = 4,     // latest general sale rate of the rate master
    RevisedPurchaseRate = 5 // net cost of the last purchase line (GetProductCostValue); fallbacks as mode 1
};

// Document kinds of purchases and of sales that give the valuation rates.
extern const QString kValuationPurchaseKinds;
extern const QString kValuationSaleKinds;

// The value of the stock of the open company and year (g().intCompId, g().intYearId). groupId 0
// values every product, else the products of that sub group. stockKind "OP" is the stock before
// the date, "CL" the stock at its end. "OP" on the year's first day for all products is the
// plain sum of quantity times rate of the opening-stock rows, whatever the mode. Otherwise each
// product with a quantity above 0 adds quantity times its rate; an unknown mode values at 0.
// progress (may be null) is stepped once per product; the valuation does not stop part-way.
// A failed read is reported by the routine that failed and propagates as db::DbError.
double GetStockValue(const QSqlDatabase& masters, const QSqlDatabase& year, const QDate& date, int mode,
                     qint64 groupId, const QString& stockKind, WorkProgress* progress);

// The rate one product is valued at by the mode (0 when nothing gives one).
double GetValuationRateOfMode(const QSqlDatabase& masters, const QSqlDatabase& year, const QDate& date,
                              int mode, qint64 productId);

// The Rate of the product's first opening-stock row (kinds 84, 85, 98, 99); 0 when none.
double GetOpeningStockRate(const QSqlDatabase& year, qint64 productId);

} // namespace MdlMisc
