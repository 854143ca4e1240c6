// Last values from saved documents: the rate, discounts and duty rates of a product on the newest
// document of a kind (optionally of one party), and the effective unit cost of a product on one
// document. Read only.
#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace LibFun01 {

// Which value GetLastRates returns.
enum LastRateValue {
    LastRate = 2,      // SPDet.Rate
    LastDisc1Rate = 4, // SPDet.Disc1Rate
    LastDisc2Rate = 6, // SPDet.Disc2Rate
    LastTaxType = 11,  // the number in the first two characters of SPDet.PrdExt5
    LastSaleRate = 12, // SPDet.SalRate (SPDet.SalesRate with the flag)
    LastExciseRate = 14,
    LastEduRate = 16,
};

// The selected value of the product's line on the newest document (latest DocDate, then the
// highest SpId) of kind docId of the company and year; with partyId >= 1 only documents of that
// party (SP.Act1Id). For LastSaleRate with no party and docId < 1 the kinds are docIdList ("8,13").
// For LastSaleRate with no party, docId >= 1 and the flag false, a year without such a line is
// answered from the company's previous year (the year that ended the day before the open one
// began), when there is one. kind is 1 (latest document), the only kind. A valid onOrBefore
// leaves out documents dated after it (a line entered for an earlier date must not take a later
// document's figures). 0 when nothing is found or the selector is unknown; a Null value reads 0.
// Database errors show "(01/17) Getting product information ..." and propagate.
double GetLastRates(const QSqlDatabase& cn, qint64 productId, qint64 docId, int companyId, int yearId,
                    int kind, int which, qint64 partyId, const QString& docIdList = QString(),
                    bool flag = false, const QDate& onOrBefore = QDate());

// Effective cost of one unit of the product on the document (open company and year): the line
// value less its two discounts, less the footer discount and plus tax, add-other and less-other
// percentages of that value, divided by the quantity (by 1 for a quantity of 0 or less).
// 0 when the document has no line for the product.
double GetLastPurchaseLine(qint64 spId, qint64 productId, const QSqlDatabase& cn);

} // namespace LibFun01
