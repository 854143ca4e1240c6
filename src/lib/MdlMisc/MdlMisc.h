// Shared routines of the entry forms: the net-amount rounding of a bill, whether an account
// belongs to groups of given types, the document kinds of given transaction codes, the per-document
// form settings, and the net rates of a product's document line used by stock valuation.
//
// Stock valuation itself (MdlMisc::GetStockValue) needs the rate pick-up of the settings and lives
// with it (src/settings/MdlMiscValuation.h).
#pragma once

#include <functional>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace MdlMisc {

// Rounds a bill's net amount. kind -1 takes the unit (position 4) and style (position 5) of the
// company's settings string, read through cn (the system database); kind 0 to 6 is a unit code
// with the style "up". Unit codes: 0 none, 1 0.05, 2 0.10, 3 0.20, 4 0.25, 5 0.50, 6 1.00. Styles:
// 0 or 1 up to the next multiple, 2 nearest with a half going up, others drop the fraction.
// Negative amounts round towards the larger value. An unknown unit code shows "Rounding value is
// not given properly" and leaves the amount as it is.
double RoundAmount(const QSqlDatabase& cn, int companyId, double amount, int kind);

// The company's rule of kind -1 with its setting read once: what a run that rounds many nets
// applies to each.
std::function<double(double)> CompanyRounding(const QSqlDatabase& cn, int companyId);

// The same rule with the unit code and style given (no file read): what a window that read the
// company's setting once passes on. An unknown unit code shows the same box and leaves the amount.
double RoundAmountBy(double amount, const QString& unitCode, int style);

// The rounded fraction of a unit (fraction in [0, 1)); style 0 counts as 1.
double RoundFraction(double unit, double fraction, int style);

// True when the account's group has one of the types ("'CASH','BANK'"). cn: the masters file.
bool IsAccountOfGroupType(const QSqlDatabase& cn, qint64 accountId, const QString& typeList);

// DocIds of the kinds whose DocType is in the list ("'SALE'"), joined by commas; "" when none.
// Reads the settings catalogue (g().cnSet1).
QString GetDocIds(const QString& typeList);

// AutoDocNo ("1") or DiscType ("2", "3") of the company's FormSet row of the document type and
// kind, read through g().cnSet; "" for another choice or a missing row.
QString GetFormSetValue(int companyId, const QString& erpDocType, int docId, const QString& which);

// Net rate of one unit of a product's document line: the line rate after its discount, excise and
// second line percentage and the document's discount, tax, additions, deductions and turnover tax;
// a line of a document that holds its tax (InclusiveTax, the document's record) adds no line
// percentage again. documentId below 1: the product's last line (latest date, then highest SPId)
// among the kinds of docIdList ("1,6,8") dated on or before the date, for the open company and year;
// otherwise the product's line in that document. 0 when there is no line.
double GetProductCostValue(const QSqlDatabase& yearCn, const QDate& date, qint64 productId,
                           const QString& docIdList, qint64 documentId);

// The same net rate for one document line (SPDet.SpDetId); 0 when there is no such line.
double GetLineCostValue(const QSqlDatabase& yearCn, qint64 spDetId);

// Net unit rate of the product's last line from its stored values (additions after tax).
// A line of quantity 0 has no unit rate: it is reported and gives 0.
double GetRevisedRate(const QSqlDatabase& yearCn, const QDate& date, qint64 productId,
                      const QString& docIdList, qint64 documentId);

} // namespace MdlMisc
