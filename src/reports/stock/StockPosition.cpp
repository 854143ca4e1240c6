/*
 * Works out which products to list for a date and how far each is below or above its levels. The
 * rows function reads the products, gets all their stocks in one call, drops those that passes
 * turns down, and both returns the rows and leaves them with the session. The build function goes
 * the same way and then has the session write them to the table, from which readRows can fetch
 * them by run id. Each build restarts the session first, so a run id from an earlier build should
 * not be kept.
 */
#include "StockPosition.h"

#include "IdSlots.h"
#include "LibRG.h"
#include "ReportHeldRows.h"
#include "StockRowOrder.h"
#include "StockSummaryProducts.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace StockPosition {

// A negative balance counts as zero stock. MinimumOnly asks for a minimum above 0, as a product
// without one would otherwise be listed as soon as its stock is 0. A balance equal to the level is
// listed too: with minLevel 10 a balance of 10 passes, and its row then has a dificit of 0.
bool passes(const Options& o, double balance, double minLevel, double maxLevel)
{
    switch (o.condition) {
    case Condition::ZeroStock:
        return balance <= 0;
    case Condition::NonZeroStock:
        return balance > 0;
    case Condition::All:
        return true;
    case Condition::FilterQuantity:
        switch (o.compare) {
        case Compare::EqualTo:
            return balance == o.quantity;
        case Compare::LessThan:
            return balance < o.quantity;
        case Compare::GreaterThan:
            return balance > o.quantity;
        }
        // Reached only when compare holds none of the values above; the product is then not
        // listed.
        return false;
    case Condition::MinimumOnly:
        return minLevel > 0 && balance <= minLevel;
    case Condition::ExcessOnly:
        return balance >= maxLevel;
    }
    return false;
}

Documents::Refusal checkDate(const QDate& asOn, const QDate& yearFrom, const QDate& yearTo)
{
    // Both ends belong to the year: its first and its last day are accepted.
    if (asOn < yearFrom || asOn > yearTo)
        return Documents::Refusal::info(QStringLiteral("Out of financial year."),
                                        QStringLiteral("Validation Message"), QStringLiteral("dtpDate"));
    return Documents::Refusal::none();
}

namespace {

// The work table's columns a row fills (StkPosRowId is the table's own), and the one mapping of a
// row to them. DocId and MdlId are always 0.
const ReportHeldRows::Shape kStockPositionShape{
    QStringLiteral("StkPos"), QStringLiteral("StkPosRowId"),
    QStringLiteral("PrdId, PrdCode, PrdName, PrdSubGrp, PrdMnGrp, BalStk, MinLevel, MaxLevel, "
                   "Dificit, OverStk, DocId, MdlId, Unit, Location"),
    std::nullopt};

// The values go out by position, so their order has to be that of the shape's column list; the two
// zeros stand for DocId and MdlId, between OverStk and Unit. A new column needs its place in both.
constexpr auto stockPositionPut = [](auto& out, const Row& r) {
    out << r.prdId << r.prdCode << r.prdName << r.prdSubGrp << r.prdMnGrp << r.balStk << r.minLevel
        << r.maxLevel << r.dificit << r.overStk << 0 << 0 << r.unit << r.location;
};

} // namespace

QList<Row> rows(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    // Comes first because the rows are held under this new run id at the end.
    const qint64 runId = session.restart(f.work);
    // The products with what the rows show of them, in one read of the masters.
    StockSummaryProducts::Columns columns;
    // The levels are needed by passes and by the shortfall and excess below, the location only for
    // display.
    columns.location = true;
    columns.levels = true;
    const QList<StockSummaryProducts::Product> products =
        StockSummaryProducts::ofGroups(f.masters, o.companyId, o.groups, o.supplierId, columns);
    QList<qint64> ids;
    ids.reserve(products.size());
    for (const StockSummaryProducts::Product& p : products)
        ids << p.id;
    // Every product's stock in one walk over the year's lines, rather than three queries each, by
    // the product's place.
    const IdSlots slots(ids);
    // The result is indexed by slot, not by product id, so an id has to go through slots.slot
    // before it can be used here.
    const std::vector<double> stocks = LibRG::GetProductsStockBySlot(
        o.asOn, o.asOn, slots, f.year, QStringLiteral("Cl"), o.companyId, o.yearId);
    QList<Row> made;
    made.reserve(products.size());
    QList<qsizetype> ranks; // each row's product's rank
    ranks.reserve(products.size());
    int done = 0;
    for (const StockSummaryProducts::Product& d : products) {
        // Counted before the filter, so the steps reach products.size() however many products are
        // dropped.
        if (progress)
            progress->step(++done, int(products.size()));
        const double balance = stocks[size_t(slots.slot(d.id))];
        if (!passes(o, balance, d.minLevel, d.maxLevel))
            continue;
        // Added only once the product has passed, together with its row, so that ranks[i] stays
        // the rank of made[i].
        ranks << d.rank;
        Row& r = made.emplace_back();
        r.prdId = d.id;
        r.prdCode = d.code;
        r.prdName = d.name;
        r.prdSubGrp = d.subGroup;
        r.prdMnGrp = d.mainGroup;
        r.balStk = balance;
        r.minLevel = d.minLevel;
        r.maxLevel = d.maxLevel;
        // With minLevel 10 a balance of 4 gives a shortfall of 6; a balance of 10 gives 0.
        r.dificit = balance < d.minLevel ? d.minLevel - balance : 0.0;
        // The test against minLevel keeps a row from having both a shortfall and an excess when
        // the maximum lies below the minimum: minLevel 30, maxLevel 20 and balance 25 give dificit
        // 5 and overStk 0. With minLevel 10 the same balance gives overStk 5.
        r.overStk = balance >= d.minLevel && balance > d.maxLevel ? balance - d.maxLevel : 0.0;
        r.unit = d.unit;
        r.location = d.location;
    }
    // The window shows the rows as readRows orders them (ties keep the products' order, as the
    // row key does); the table gets them in the products' order, as it always did.
    const QList<qsizetype> wentTo = StockRowOrder::placeByRank(made, ranks, products.size());
    ReportHeldRows::hold(session, kStockPositionShape, runId, ReportHeldRows::placed(made, wentTo),
                         stockPositionPut);
    if (progress)
        progress->finish();
    return made;
}

qint64 build(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    // The returned rows can be dropped here, because the session holds them and writeHeldNow works
    // from those.
    rows(session, o, f, progress);
    return session.writeHeldNow();
}

QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    // The values are read by position. DocId and MdlId are not selected, so Unit is at 10 and
    // Location at 11, unlike in the shape's list. StkPosRowId gives rows with the same groups and
    // name a fixed order.
    QSqlQuery q =
        db::exec(work,
                 QStringLiteral("SELECT PrdId, PrdCode, PrdName, PrdSubGrp, PrdMnGrp, BalStk, MinLevel, "
                                "MaxLevel, Dificit, OverStk, Unit, Location FROM StkPos WHERE RunId = ? "
                                "ORDER BY PrdMnGrp, PrdSubGrp, PrdName, StkPosRowId"),
                 {runId});
    QList<Row> out;
    while (q.next()) {
        Row r;
        r.prdId = q.value(0).toLongLong();
        r.prdCode = q.value(1).toString();
        r.prdName = q.value(2).toString();
        r.prdSubGrp = q.value(3).toString();
        r.prdMnGrp = q.value(4).toString();
        r.balStk = q.value(5).toDouble();
        r.minLevel = q.value(6).toDouble();
        r.maxLevel = q.value(7).toDouble();
        r.dificit = q.value(8).toDouble();
        r.overStk = q.value(9).toDouble();
        r.unit = q.value(10).toString();
        r.location = q.value(11).toString();
        out << std::move(r);
    }
    return out;
}

qint64 supplierByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    // The EXISTS test passes over accounts that supply no product. Where several suppliers bear
    // the same name, the lowest ActId is taken.
    return db::scalar(
               masters,
               QStringLiteral("SELECT ActMst.ActId FROM ActMst WHERE ActMst.NewId = ? AND "
                              "upper(trim(ActMst.ActName)) = ? AND EXISTS (SELECT 1 FROM PrdSource WHERE "
                              "PrdSource.ActId = ActMst.ActId AND PrdSource.PrdId > 0) ORDER BY ActMst.ActId "
                              "LIMIT 1"),
               {companyId, name.trimmed().toUpper()})
        .toLongLong();
}

} // namespace StockPosition
