// The stored rate in force for one value of one item: the dated rate rows (PrtyWRate) of an item
// (product, sub group or main group), rate type and party, read by the same in-force rule as the
// rest of the rate pick-up: a row is in force from its RateDate on, the latest row dated on or
// before the date wins, and a value of 0 means "not given", so the latest row whose value is above
// 0 is the one that counts.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace mdlRptFun {

struct StoredRate
{
    bool found = false;
    qint64 rowId = 0; // PrtyWRateId of the row in force
    QDate rateDate;   // its RateDate
    double value = 0; // its value in the column asked for
    int taxType = 0;  // its TaxType (0 for none)
};

// The row in force on the date for the value in `column` (PurRate, SalRate, MRP, TaxRate,
// DiscRate, RateA..RateE): rows of the company with PrdId = itemId, DefType = defType ("1", "2",
// "3"), RateType = rateType ("1" general, "2" party-wise; party-wise rows of partyId only), dated
// on or before the date, with the column above 0; the latest by date, then by key. found is false
// when there is none. A database error propagates as db::DbError.
StoredRate GetStoredRateAsOn(const QSqlDatabase& cn, int companyId, qint64 itemId, const QString& defType,
                             const QString& rateType, qint64 partyId, const QString& column,
                             const QDate& date);

} // namespace mdlRptFun
