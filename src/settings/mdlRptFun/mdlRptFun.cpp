/*
 * Finds the rate of a product on a given day, from the dated rate definitions in PrtyWRate, from
 * earlier documents or from the opening stock. GetProductRate is the broad search: document
 * sources first if the company setting asks for them, then the party's own rates, then the general
 * ones. The other functions each query one source directly, on a connection handed in by the
 * caller. Throughout, a result of 0 stands for no rate found, and the date limit is the day after
 * the one asked for, compared with "less than", so entries of the day itself count.
 */
#include "mdlRptFun.h"

#include "CompanySettings.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "LibFun01Rates.h"
#include "LookupSql.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace mdlRptFun {

namespace {

// Turns a rate kind into its column of PrtyWRate. The name is pasted into the SQL text, where a
// placeholder cannot stand for a column, so it must come from this fixed list. An unknown kind
// gives an empty string, which GetProductRate checks before any query is built.
QString kindColumn(int kind)
{
    switch (kind) {
    case PurchaseRate:
        return QStringLiteral("PurRate");
    case SaleRate:
        return QStringLiteral("SalRate");
    case Mrp:
        return QStringLiteral("MRP");
    case DiscountPercent:
        return QStringLiteral("DiscRate");
    default:
        return QString();
    }
}

// The column of the latest row (by RateDate) of the conditions whose column is above 0; found is
// false when there is none.
double latestPositive(const QString& column, const QString& conditions, db::Params params, const QDate& date,
                      bool* found)
{
    // The date goes in last because the placeholders are filled by position and the RateDate test
    // follows the caller's conditions. The params are a copy, so the caller's list does not grow.
    params << LookupSql::dayAfter(date);
    QSqlQuery q = db::exec(g().cnMaster,
                           QStringLiteral("select ") + column + QStringLiteral(" from PrtyWRate where ") +
                               conditions + QStringLiteral(" and RateDate < ? and ") + column +
                               QStringLiteral(" > 0 order by RateDate desc limit 1"),
                           params);
    *found = q.next();
    return *found ? q.value(0).toDouble() : 0.0;
}

// The rate is cut out of a text field: 12 characters starting at the 13th, that is characters 13
// to 24 of PrdExt1. NewId is matched with the company and OldId with the year. If several rows
// fit, the one with the lowest OpStkId counts.
double openingStockRate(qint64 productId)
{
    const QVariant v =
        db::scalar(g().cnYear,
                   QStringLiteral("select substr(PrdExt1, 13, 12) from OpStk where NewId = ? and OldId = ? "
                                  "and PrdId = ? order by OpStkId limit 1"),
                   {g().intCompId, g().intYearId, productId});
    return LibFun01::Val(v.toString());
}

// The document sources of the sale rate, in the order of the pick-up system; 0 when none gives a value.
double documentSaleRate(int pickUp, qint64 productId, qint64 partyId)
{
    const Globals& s = g();
    // Party 0 is passed when the last invoice is not to be tied to the customer.
    const auto lastInvoice = [&](qint64 party) {
        return LibFun01::GetLastRates(s.cnYear, productId, 7, s.intCompId, s.intYearId, 1, LibFun01::LastRate,
                                      party);
    };
    const auto lastPurchaseSaleRate = [&]() {
        return LibFun01::GetLastRates(s.cnYear, productId, 8, s.intCompId, s.intYearId, 1,
                                      LibFun01::LastSaleRate, 0, QString(), false);
    };
    double r = 0.0;
    // Settings 3 and 4 ask the last purchase for its sale rate first; 2 and 4 limit the invoice
    // search to the party. Setting 4 thus tries the purchase, then the party's last invoice, then
    // the opening stock, while setting 1 starts with the last invoice under party 0.
    if (pickUp == 3 || pickUp == 4) {
        if ((r = lastPurchaseSaleRate()) > 0)
            return r;
    }
    if ((r = lastInvoice(pickUp == 2 || pickUp == 4 ? partyId : 0)) > 0)
        return r;
    // Value 2 also ends at a positive opening-stock rate, as the others do.
    return openingStockRate(productId);
}

// Looks for a rate agreed with one party. Discounts widen step by step from the product to its sub
// group and main group, and the first level with a positive value wins: a product discount of 2
// beats a sub group discount of 5. The other kinds stop at the product.
double partyRate(qint64 productId, qint64 partyId, int kind, const QDate& date, bool* found)
{
    const QString col = kindColumn(kind);
    const QString base = QStringLiteral("NewId = ? and RateType = '2' and ActId = ?");
    const db::Params params{g().intCompId, partyId};
    // Rows of sub groups and main groups share the id space of products: only product rows here.
    if (kind != DiscountPercent)
        return latestPositive(col, base + QStringLiteral(" and DefType = '1' and PrdId = ?"),
                              params + db::Params{productId}, date, found);
    // A discount may be defined for the product, its sub group or its main group.
    const double r = latestPositive(col, base + QStringLiteral(" and DefType = '1' and PrdId = ?"),
                                    params + db::Params{productId}, date, found);
    if (*found)
        return r;
    // For DefType 2 and 3 the PrdId column holds a group id, so the ids of the sub group and then
    // the main group are looked up first and bound in place of the product.
    const qint64 group =
        db::scalar(g().cnMaster, QStringLiteral("select PrdGrpId from PrdMst where PrdId = ?"), {productId})
            .toLongLong();
    const double rg = latestPositive(col, base + QStringLiteral(" and DefType = '2' and PrdId = ?"),
                                     params + db::Params{group}, date, found);
    if (*found)
        return rg;
    const qint64 mainGroup =
        db::scalar(g().cnMaster, QStringLiteral("select PrdGrpMnId from PrdGrpMst where PrdGrpId = ?"),
                   {group})
            .toLongLong();
    return latestPositive(col, base + QStringLiteral(" and DefType = '3' and PrdId = ?"),
                          params + db::Params{mainGroup}, date, found);
}

} // namespace

// partyId is also an output: it is set to 0 when the party has no rate of its own, which tells the
// caller that the result is a general rate. It keeps its value when a document source or the
// party's definition supplies the rate.
double GetProductRate(const QDate& date, qint64 productId, qint64& partyId, int kind, int hint)
{
    Q_UNUSED(hint);
    const QString col = kindColumn(kind);
    if (col.isEmpty())
        return 0.0;
    try {
        const int pickUp = CompanySettings::current().numeric(CompanySettings::SalesRatePickUp);
        // The document sources apply to sale rates alone and only for settings 1 to 4. Any other
        // setting, or a source result that is not positive, leads on to the definitions.
        if (kind == SaleRate && pickUp >= 1 && pickUp <= 4) {
            const double r = documentSaleRate(pickUp, productId, partyId);
            if (r > 0)
                return r;
        }
        bool found = false;
        if (partyId > 0) {
            const double r = partyRate(productId, partyId, kind, date, &found);
            if (found)
                return r;
            partyId = 0;
        }
        // The found flag is not needed here, as this is the last source and a miss already gives
        // 0.
        return latestPositive(col,
                              QStringLiteral("NewId = ? and RateType = '1' and DefType = '1' and PrdId = ?"),
                              {g().intCompId, productId}, date, &found);
    } catch (db::DbError& e) {
        // Adds the text for the notice box to the error and passes the same error on, so callers
        // have to be ready for a DbError.
        LibErrorBoxes::attachNoticeBox(QStringLiteral("(Product rate) "), e);
        throw;
    }
}

// Takes the general definitions only (RateType 1) and skips rows whose sale rate is 0, so an older
// positive rate is used instead.
double GetGeneralSaleRate(qint64 productId, const QDate& date, int companyId, const QSqlDatabase& cn)
{
    return LibFun01::GetFieldValue(
               cn,
               QStringLiteral("select SalRate from PrtyWRate where NewId = ? and RateType = '1' and "
                              "DefType = '1' and PrdId = ? and SalRate > 0 and RateDate < ? "
                              "order by RateDate desc limit 1"),
               {companyId, productId, LookupSql::dayAfter(date)})
        .toNumber();
}

// The same search among the rates of one party (RateType 2). It does not fall back to the general
// rate; a caller that wants one has to ask GetGeneralSaleRate.
double GetPartySaleRate(qint64 partyId, qint64 productId, const QDate& date, int companyId,
                        const QSqlDatabase& cn)
{
    return LibFun01::GetFieldValue(
               cn,
               QStringLiteral("select SalRate from PrtyWRate where NewId = ? and RateType = '2' and "
                              "DefType = '1' and ActId = ? and PrdId = ? and SalRate > 0 and RateDate < ? "
                              "order by RateDate desc limit 1"),
               {companyId, partyId, productId, LookupSql::dayAfter(date)})
        .toNumber();
}

double GetValuationRate(const QSqlDatabase& cn, const QDate& date, qint64 productId, const QString& docIdList,
                        const QString& source, const QString& rateKind)
{
    // Valuation knows only the purchase and sale rates of the definitions.
    const QString k = rateKind.trimmed().toUpper();
    // Applies to the MST source only. MRP or SALA therefore gives 0 here although GetRateAsOn
    // would accept it, while a TNS request passes through whatever its rate kind.
    if (source.trimmed().toUpper() == QLatin1String("MST") && k != QLatin1String("PUR") &&
        k != QLatin1String("SAL"))
        return 0.0;
    return GetRateAsOn(cn, g().intCompId, g().intYearId, date, productId, docIdList, source, rateKind);
}

// TNS reads the rate from the lines of earlier documents, MST from the general definitions. Both
// words and the rate kind are compared without regard to case or outer spaces.
double GetRateAsOn(const QSqlDatabase& cn, int companyId, int yearId, const QDate& date, qint64 productId,
                   const QString& docIdList, const QString& source, const QString& rateKind)
{
    const QString src = source.trimmed().toUpper();
    if (src == QLatin1String("TNS")) {
        // The order matches the four placeholders in the text below. The document ids come after
        // them, so the IN list has to stay the last condition with placeholders.
        db::Params params{companyId, yearId, productId, LookupSql::dayAfter(date)};
        const QString sql =
            QStringLiteral("select SPDet.Rate from SP join SPDet on SPDet.SpId = SP.SPId where "
                           "SP.NewId = ? and SP.OldId = ? and SPDet.PrdId = ? and SP.DocDate < ? "
                           "and SP.DocId in ") +
            LookupSql::inList(LookupSql::parseIdList(docIdList), params) +
            QStringLiteral(" order by SP.DocDate desc, SP.SPId desc, SPDet.SpDetId desc limit 1");
        // The newest document wins; on the same date the higher SPId decides, and within one
        // document the line with the highest SpDetId.
        return db::scalar(cn, sql, params).toDouble();
    }
    if (src == QLatin1String("MST")) {
        // Besides PUR, SAL and MRP, the kinds SALA to SALE select the columns RateA to RateE, so
        // SALC reads RateC. The letter is checked because it becomes part of the column name in
        // the SQL.
        const QString k = rateKind.trimmed().toUpper();
        QString col;
        if (k == QLatin1String("PUR"))
            col = QStringLiteral("PurRate");
        else if (k == QLatin1String("SAL"))
            col = QStringLiteral("SalRate");
        else if (k == QLatin1String("MRP"))
            col = QStringLiteral("MRP");
        else if (k.size() == 4 && k.startsWith(QLatin1String("SAL")) && k.at(3) >= u'A' && k.at(3) <= u'E')
            col = QStringLiteral("Rate") + k.at(3);
        else
            return 0.0;
        // Zero is not skipped here, unlike in latestPositive. With 50 from 1 May and 0 from 1
        // June, a request for 10 June gives 0, where latestPositive would go back to 50.
        return db::scalar(
                   cn,
                   QStringLiteral("select ") + col +
                       QStringLiteral(
                           " from PrtyWRate where NewId = ? and RateType = '1' and DefType = '1' "
                           "and PrdId = ? and RateDate < ? order by RateDate desc, PrtyWRateId desc limit 1"),
                   {companyId, productId, LookupSql::dayAfter(date)})
            .toDouble();
    }
    // Reached when the source is neither TNS nor MST. The user sees a message and the caller gets
    // 0, the same value as for a missing rate.
    Msg::show(QStringLiteral("Enter parameters properly."), Msg::Icon::Information,
              QStringLiteral("Validation Message"));
    return 0.0;
}

} // namespace mdlRptFun
