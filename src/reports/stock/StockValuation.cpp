/*
 * Computes one run of the valuation or items reports and hands it back through the work table.
 * build() picks the products from the masters database, fetches the quantities for all of them
 * together, prices each row through rateOf(), then sorts and stores the rows under the run id.
 * readRows() fetches them by that id and trusts the order of insertion, so sorting has to be
 * finished before the insert. build() does not call checkOptions(), so a caller has to run the
 * checks first.
 */
#include "StockValuation.h"

#include "LibRG.h"
#include "MdlMisc.h"
#include "MdlMiscValuation.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlRptFun.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace StockValuation {

namespace {

// The valuation buys with kind 147 too; the items reports do not.
const QString& stockValuationPurchases(Kind kind)
{
    return kind == Kind::Valuation ? StockMovement::purchaseKindsWith147() : MdlMisc::kValuationPurchaseKinds;
}

} // namespace

Documents::Refusal checkOptions(const Options& o, const QDate& today)
{
    // The valuation leaves inside this branch, so its unused From date is never compared. An as-on
    // date equal to today passes.
    if (o.kind == Kind::Valuation) {
        if (o.to > today)
            return Documents::Refusal::with(Documents::Refusal::Icon::None,
                                            QStringLiteral("As on Date is greater than currrent date"),
                                            QString(), QStringLiteral("dtpDate"));
        return Documents::Refusal::none();
    }
    // Equal dates pass, which gives a period of one day.
    if (o.from > o.to)
        return Documents::Refusal::with(Documents::Refusal::Icon::None,
                                        QStringLiteral("From Date Should not be Greater than To Date"),
                                        QString(), QStringLiteral("dtpFrDt"));
    // Slow and non-moving items with "Selected" but no group get past this check; build() then
    // adds no group condition and covers the whole company.
    if (o.kind == Kind::Fast && o.selected && o.groupId <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select the product group name."),
                                        QStringLiteral("Validation Message"), QStringLiteral("cmbPrdGrp"));
    return Documents::Refusal::none();
}

double rateOf(const StockLedger::Files& f, Kind kind, StockMovement::RateBasis basis, const QDate& date,
              qint64 prdId)
{
    using B = StockMovement::RateBasis;
    // Zero stands for "no rate found" throughout. The purchase bases break out of the switch to
    // reach the fallbacks below it, while the two sales bases return at once, so a missing sales
    // rate stays 0 and is never replaced by a purchase figure.
    double rate = 0;
    switch (basis) {
    case B::LastPurchase:
        rate = mdlRptFun::GetValuationRate(f.year, date, prdId, stockValuationPurchases(kind),
                                           QStringLiteral("Tns"), QStringLiteral("Pur"));
        break;
    case B::LastSales:
        return mdlRptFun::GetValuationRate(f.year, date, prdId, MdlMisc::kValuationSaleKinds,
                                           QStringLiteral("Tns"), QStringLiteral("Sal"));
    case B::MasterPurchase:
        rate = mdlRptFun::GetValuationRate(f.masters, date, prdId, QString(), QStringLiteral("Mst"),
                                           QStringLiteral("Pur"));
        break;
    case B::MasterSales:
        return mdlRptFun::GetValuationRate(f.masters, date, prdId, QString(), QStringLiteral("Mst"),
                                           QStringLiteral("Sal"));
    case B::RevisedPurchase:
        rate = MdlMisc::GetProductCostValue(f.year, date, prdId, stockValuationPurchases(kind), 0);
        break;
    }
    // The fallbacks run in order and stop at the first rate that is not zero: with no purchase
    // rate and an opening rate of 12.5 the result is 12.5, and the lookup of kind 147 is not made.
    // For the items reports the opening rate is the last resort, so 0 can be returned.
    if (rate == 0)
        rate = MdlMisc::GetOpeningStockRate(f.year, prdId);
    if (rate == 0 && kind == Kind::Valuation)
        rate = mdlRptFun::GetValuationRate(f.year, date, prdId, QStringLiteral("147"), QStringLiteral("Tns"),
                                           QStringLiteral("Pur"));
    return rate;
}

qint64 groupByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    // Both sides are trimmed and put in upper case before they are compared. If several groups
    // share a name, the lowest id wins, which keeps the answer the same from call to call.
    return db::scalar(masters,
                      QStringLiteral(
                          "SELECT PrdGrpId FROM PrdGrpMst WHERE NewId = ? AND upper(trim(PrdGrpName)) = ? "
                          "ORDER BY PrdGrpId LIMIT 1"),
                      {companyId, name.trimmed().toUpper()})
        .toLongLong();
}

qint64 build(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    QString sql = QStringLiteral("SELECT PrdId, PrdGrpId FROM PrdMst WHERE NewId = ?");
    db::Params params{o.companyId};
    // The condition and its parameter are added together, because the values are bound to the
    // question marks by position.
    if (o.selected && o.groupId > 0) {
        sql += QStringLiteral(" AND PrdGrpId = ?");
        params << o.groupId;
    }
    // This order matters beyond the query: the valuation and the non-moving items are printed in
    // it unchanged, and the stable sorts below keep it among equal totals. PrdId settles products
    // of the same name.
    sql += QStringLiteral(" ORDER BY PrdName, PrdId");
    QList<QPair<qint64, qint64>> products;
    QList<qint64> ids;
    QSqlQuery q = db::exec(f.masters, sql, params);
    while (q.next()) {
        products << qMakePair(q.value(0).toLongLong(), q.value(1).toLongLong());
        ids << products.last().first;
    }
    // Every product's figures in one walk by the product index each, rather than queries for
    // each product: the valuation's closing stock; the others' receipts and issues of the period
    // and the stock before it (non-moving) or at its end.
    const bool valuation = o.kind == Kind::Valuation;
    // The valuation has no period, so both movement maps stay empty and its rows keep a total of
    // 0.
    const QHash<qint64, double> receipts =
        valuation ? QHash<qint64, double>()
                  : LibRG::GetProductsMovementQty(o.from, o.to, ids, f.year, QStringLiteral("Rec"),
                                                  o.companyId, o.yearId);
    const QHash<qint64, double> issues =
        valuation ? QHash<qint64, double>()
                  : LibRG::GetProductsMovementQty(o.from, o.to, ids, f.year, QStringLiteral("Iss"),
                                                  o.companyId, o.yearId);
    const QHash<qint64, double> stocks =
        o.kind == Kind::NonMoving
            ? LibRG::GetProductsStock(o.from, o.to, ids, f.year, QStringLiteral("Op"), o.companyId, o.yearId)
            : LibRG::GetProductsStock(o.to, o.to, ids, f.year, QStringLiteral("Cl"), o.companyId, o.yearId);
    QList<Row> rows;
    int done = 0;
    // A product absent from one of the maps reads as 0 there, so products without any stock or
    // movement still pass through the loop.
    for (const auto& [prdId, grpId] : std::as_const(products)) {
        // Counted before any product is skipped, so the bar reaches its full length even when few
        // rows are kept.
        if (progress)
            progress->step(++done, int(products.size()));
        Row r;
        r.prdId = prdId;
        r.prdGrpId = grpId;
        r.balQty = stocks.value(prdId);
        if (!valuation) {
            const double received = receipts.value(prdId);
            const double issued = issues.value(prdId);
            if (o.kind == Kind::NonMoving) {
                // Receipts and issues are tested separately because a sum could cancel out: 5 and
                // -5 add up to 0 although the product moved. Skipping here also saves the rate
                // lookups.
                if (received != 0 || issued != 0)
                    continue;
            } else {
                // Movement is the turnover, not the net change: 30 received and 20 issued count as
                // 50.
                r.totQty = received + issued;
            }
        }
        // The rate is taken as at the To date for every kind, including the non-moving items,
        // whose quantity is the stock before the period.
        r.rate = rateOf(f, o.kind, o.basis, o.to, prdId);
        rows << r;
    }
    // The report prints the rows in the order written: fast by total movement, highest first;
    // slow lowest first; products of equal movement by name.
    if (o.kind == Kind::Fast)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.totQty > b.totQty; });
    else if (o.kind == Kind::Slow)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.totQty < b.totQty; });
    QList<QVariantList> batch;
    for (const Row& r : std::as_const(rows))
        batch << QVariantList{runId, r.prdGrpId, r.prdId, r.balQty, r.rate, r.totQty};
    // Opened only after all reading and pricing is done, so the work database is not held in a
    // transaction during the slow part, and the rows are stored together.
    db::Transaction tx(f.work);
    db::execBatch(
        f.work,
        QStringLiteral("INSERT INTO TempTbl1 (RunId, PrdGrpId, PrdId, BalQty, Rate, TotQty) VALUES (?, ?, "
                       "?, ?, ?, ?)"),
        batch);
    tx.commit();
    if (progress)
        progress->finish();
    // Reached only after the commit, so a build that throws does not record its id here.
    session.setRunId(runId);
    return runId;
}

QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    // The columns must stay in the order of the fields of Row, which is filled by position below.
    // The row id repeats the order of insertion, so the sort by movement is not needed again.
    QSqlQuery q =
        db::exec(work,
                 QStringLiteral("SELECT PrdGrpId, PrdId, BalQty, Rate, TotQty FROM TempTbl1 WHERE RunId = ? "
                                "ORDER BY TempTbl1RowId"),
                 {runId});
    QList<Row> out;
    while (q.next())
        out << Row{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toDouble(),
                   q.value(3).toDouble(), q.value(4).toDouble()};
    return out;
}

QString heading(const Options& o)
{
    const auto d = [](const QDate& x) { return x.toString(QStringLiteral("dd/MM/yyyy")); };
    // The non-moving case leaves the switch for the final return, which gives the function a
    // result on every path.
    switch (o.kind) {
    case Kind::Valuation:
        return QStringLiteral("Stock Valuation Report As On Date ") + d(o.to);
    case Kind::Fast:
        return QStringLiteral("Fast Moving Items Report From ") + d(o.from) + QStringLiteral(" To ") +
               d(o.to);
    case Kind::Slow:
        return QStringLiteral("Slow Moving Items Report From ") + d(o.from) + QStringLiteral(" To ") +
               d(o.to);
    case Kind::NonMoving:
        break;
    }
    return QStringLiteral("Non Moving Items Report From ") + d(o.from) + QStringLiteral(" To ") + d(o.to);
}

} // namespace StockValuation
