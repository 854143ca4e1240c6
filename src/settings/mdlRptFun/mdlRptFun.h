// The rate a product line is offered: by the company's sales rate pick-up system from saved
// documents, then from the dated rate definitions (PrtyWRate), party-wise before general; and the
// rate of a product as on a date for stock valuation.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace mdlRptFun {

enum RateKind { PurchaseRate = 1, SaleRate = 2, Mrp = 3, DiscountPercent = 4 };

// The rate of the kind for the product on the date, 0 when no source gives a value above 0. With
// a party (partyId > 0) the party's definitions come first; when they hold no applicable row,
// partyId is set to 0 and the general definitions apply. For the sale rate, pick-up systems 1 to 4
// (position 18 of the company settings) try the last invoice rate, the sale rate recorded on the
// last purchase and the opening-stock rate first. Reads g().cnSys, g().cnYear and g().cnMaster;
// a failed read shows "(Product rate) ..." and propagates.
double GetProductRate(const QDate& date, qint64 productId, qint64& partyId, int kind, int hint = 0);

// SalRate of the applicable general product row (RateType "1", DefType "1", SalRate > 0).
double GetGeneralSaleRate(qint64 productId, const QDate& date, int companyId, const QSqlDatabase& cn);
// SalRate of the applicable product row of the party (RateType "2", DefType "1", SalRate > 0).
double GetPartySaleRate(qint64 partyId, qint64 productId, const QDate& date, int companyId,
                        const QSqlDatabase& cn);

// The product's rate as on the date for the open company and year. Source "Tns": the Rate of the
// product's last document line (latest date, then highest SpId) of the kinds in docIdList ("1,6,8")
// dated on or before the date; cn is the year file. Source "Mst": from the latest general row on
// or before the date (then the highest id; product rows only, DefType "1"), PurRate for "Pur",
// SalRate for "Sal", 0 for another
// kind, zero rates not skipped; cn is the masters file. Another source shows "Enter parameters
// properly." and gives 0.
double GetValuationRate(const QSqlDatabase& cn, const QDate& date, qint64 productId, const QString& docIdList,
                        const QString& source, const QString& rateKind);

// The same for the given company and year, with the kinds "MRP" and "SalA" to "SalE" (RateA to
// RateE) for the source "Mst".
double GetRateAsOn(const QSqlDatabase& cn, int companyId, int yearId, const QDate& date, qint64 productId,
                   const QString& docIdList, const QString& source, const QString& rateKind);

} // namespace mdlRptFun
