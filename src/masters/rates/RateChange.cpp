/*
 * Replaces an old product rate by a new one wherever it is in force, or zeroes purchase and sale
 * rates, each run in one transaction. A change reads a product's values in force first, compares
 * them with the old values, then writes the new ones into that product's general row of the
 * effective date, which the first matching step creates if needed and later steps reuse. Clearing
 * picks its rows by one shared condition for an update and a delete, in that order, because the
 * delete looks for rows that hold nothing once the update has run.
 */
#include "RateChange.h"

#include "LibFun01.h"
#include "LookupSql.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <optional>

namespace RateChange {

namespace {

// A value of a product's general rows in force on a date: the one of the latest such row dated
// on or before it that holds the column, as stored. A 0 stored there is a value the user gave (an
// exempt tax, for one); a product with no row holding the column has no value and matches no old
// value.
struct ValueInForce
{
    std::optional<double> value;
    int taxType = 0; // the TaxType of the same row
};

ValueInForce valueInForce(const QSqlDatabase& cn, int companyId, qint64 productId, const QDate& date,
                          const QString& column)
{
    // The column name is joined into the text because a name cannot be bound, so callers must pass
    // fixed column names only. The bound is the next day, exclusive: for 10 April it is 11 April,
    // so a row of the 10th counts even if its date carries a time. Of several rows on one date the
    // highest id wins.
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("select ") + column +
                     QStringLiteral(", TaxType from PrtyWRate where NewId = ? and PrdId = ? and "
                                    "trim(DefType) = '1' and RateType = '1' and RateDate < ? and ") +
                     column + QStringLiteral(" is not null order by RateDate desc, PrtyWRateId desc limit 1"),
                 {companyId, productId, LookupSql::dayAfter(date)});
    ValueInForce v;
    if (q.next()) {
        v.value = q.value(0).toDouble();
        v.taxType = q.value(1).toInt();
    }
    return v;
}

bool carries(const std::optional<double>& stored, const std::optional<ValueChange>& step)
{
    // Both optionals are tested before they are read. A step that was not asked gives false here,
    // which is what lets ChangeRates dereference the request's value inside each branch.
    return stored && step && Rounding::samePaisa(*stored, step->oldValue);
}

// The general product row dated the day, or 0.
qint64 rowOfDay(const QSqlDatabase& cn, int companyId, qint64 productId, const QDate& date)
{
    return db::scalar(
               cn,
               QStringLiteral("select PrtyWRateId from PrtyWRate where NewId = ? and PrdId = ? and "
                              "trim(DefType) = '1' and RateType = '1' and RateDate >= ? and RateDate < ? "
                              "order by PrtyWRateId desc limit 1"),
               {companyId, productId, LookupSql::iso(date), LookupSql::dayAfter(date)})
        .toLongLong();
}

// Writes the step's values into the product's row of the effective date, adding the row first
// when there is none.
void writeStep(const QSqlDatabase& cn, int companyId, qint64 productId, const QDate& date,
               const QString& assignments, const db::Params& values, ChangeResult& result)
{
    qint64 id = rowOfDay(cn, companyId, productId, date);
    if (id == 0) {
        id = LibFun01::GetNextId(cn, QStringLiteral("Select Max(PrtyWRateId) from PrtyWRate"),
                                 QStringLiteral("Change Rate"));
        // The new row starts with zeros, and the update below then fills in just the step's
        // columns, so added and existing rows share one write path.
        db::exec(cn,
                 QStringLiteral(
                     "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, DefType, "
                     "PurRate, SalRate, MRP, DiscRate, TaxType, TaxRate, RateA, RateB, RateC, RateD, RateE, "
                     "DiscRateA, DiscRateB, DiscRateC, DiscRateD) values (?, ?, ?, '1', ?, 0, '1', 0, 0, 0, "
                     "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
                 {id, companyId, productId, LookupSql::iso(date)});
        ++result.rowsAdded;
    } else {
        // Counts are per step: when MRP and sale rate both change on a product without a row of
        // that day, the first step adds 1 to rowsAdded and the second adds 1 to rowsUpdated.
        ++result.rowsUpdated;
    }
    // The id is bound last, so the values must stand in the order of the placeholders in
    // assignments.
    db::exec(cn,
             QStringLiteral("update PrtyWRate set ") + assignments + QStringLiteral(" where PrtyWRateId = ?"),
             values + db::Params{id});
}

} // namespace

ChangeResult ChangeRates(const QSqlDatabase& cn, int companyId, const ChangeRequest& request,
                         WorkProgress* progress)
{
    ChangeResult result;
    db::Transaction tx(cn);
    QList<qint64> products;
    QSqlQuery q =
        db::exec(cn, QStringLiteral("select PrdId from PrdMst where NewId = ? order by PrdId"), {companyId});
    while (q.next())
        products << q.value(0).toLongLong();
    const QDate date = request.effectiveDate;
    const int total = static_cast<int>(products.size());
    int done = 0;
    for (qint64 productId : products) {
        bool changed = false;
        // Read once before the steps: a row the MRP step adds must not make the product qualify
        // for the later steps by its zeros.
        const ValueInForce mrp = valueInForce(cn, companyId, productId, date, QStringLiteral("MRP"));
        // Example: the latest row holds MRP 100 and sale rate 90, and the request is 100 to 110
        // and 90 to 95. The MRP step adds a row with sale rate 0, yet the sale step still compares
        // the 90 read here and writes 95 into that row.
        const ValueInForce sale = valueInForce(cn, companyId, productId, date, QStringLiteral("SalRate"));
        const ValueInForce tax = valueInForce(cn, companyId, productId, date, QStringLiteral("TaxRate"));
        if (carries(mrp.value, request.mrp)) {
            writeStep(cn, companyId, productId, date, QStringLiteral("MRP = ?"), {request.mrp->newValue},
                      result);
            changed = true;
        }
        if (carries(sale.value, request.saleRate)) {
            writeStep(cn, companyId, productId, date, QStringLiteral("SalRate = ?"),
                      {request.saleRate->newValue}, result);
            changed = true;
        }
        // A product without a tax row has tax type 0, which the test above 0 keeps from matching.
        // TaxType is written along with the rate because a row just added holds 0 there.
        if (request.taxType > 0 && tax.taxType == request.taxType && carries(tax.value, request.taxRate)) {
            writeStep(cn, companyId, productId, date, QStringLiteral("TaxType = ?, TaxRate = ?"),
                      {request.taxType, request.taxRate->newValue}, result);
            changed = true;
        }
        if (changed)
            ++result.productsChanged;
        if (progress)
            progress->step(++done, total);
    }
    tx.commit();
    if (progress)
        progress->finish();
    return result;
}

DeleteResult DeleteRates(const QSqlDatabase& cn, int companyId, const ProductChoice& choice, bool purchase,
                         bool sale)
{
    DeleteResult result;
    // With neither rate asked for, the update would have an empty set list, which is not valid
    // SQL.
    if (!purchase && !sale)
        return result;
    db::Transaction tx(cn);
    QString products;
    db::Params params{companyId};
    if (choice.productId > 0) {
        products = QStringLiteral("select PrdId from PrdMst where NewId = ? and PrdId = ?");
        params << choice.productId;
    } else if (choice.subGroupId > 0) {
        products = QStringLiteral("select PrdId from PrdMst where NewId = ? and PrdGrpId = ?");
        params << choice.subGroupId;
    } else if (choice.mainGroupId > 0) {
        // Products point to sub groups only, so a main group is reached through the sub groups
        // that belong to it.
        products =
            QStringLiteral("select PrdId from PrdMst where NewId = ? and PrdGrpId in (select PrdGrpId from "
                           "PrdGrpMst where PrdGrpMnId = ?)");
        params << choice.mainGroupId;
    } else {
        products = QStringLiteral("select PrdId from PrdMst where NewId = ?");
    }
    const QString rows =
        QStringLiteral(" from PrtyWRate where NewId = ? and trim(DefType) = '1' and PrdId in (") + products +
        u')';
    // The company is bound twice, for the rate rows and for the product subquery, followed by the
    // chosen id: company 3 and product 42 give 3, 3, 42.
    const db::Params rowParams = db::Params{companyId} + params;
    QStringList sets;
    if (purchase)
        sets << QStringLiteral("PurRate = 0");
    if (sale)
        sets << QStringLiteral("SalRate = 0");
    result.rowsCleared =
        db::exec(cn,
                 QStringLiteral("update PrtyWRate set ") + sets.join(QStringLiteral(", ")) +
                     QStringLiteral(" where PrtyWRateId in (select PrtyWRateId") + rows + u')',
                 rowParams)
            .numRowsAffected();
    // A row is deleted when all of these are zero, so a value column missing from this list would
    // let rows holding just that value be lost.
    static const char* const valueColumns[] = {"PurRate",  "SalRate",   "MRP",       "TaxType",   "TaxRate",
                                               "DiscRate", "RateA",     "RateB",     "RateC",     "RateD",
                                               "RateE",    "DiscRateA", "DiscRateB", "DiscRateC", "DiscRateD",
                                               "ExRate",   "EduRate",   "Col1Val"};
    QStringList zero;
    for (const char* c : valueColumns)
        zero << QStringLiteral("coalesce(%1, 0) = 0").arg(QLatin1String(c));
    // With purchase rates cleared, a row that held only PurRate 50 is removed, while one that also
    // has MRP 60 stays. Chosen rows that were already all zero or null before the run go too.
    result.rowsRemoved =
        db::exec(cn,
                 QStringLiteral("delete from PrtyWRate where PrtyWRateId in (select PrtyWRateId") + rows +
                     QStringLiteral(") and ") + zero.join(QStringLiteral(" and ")),
                 rowParams)
            .numRowsAffected();
    tx.commit();
    return result;
}

} // namespace RateChange
