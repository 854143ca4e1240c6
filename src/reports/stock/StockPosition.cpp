#include "StockPosition.h"

#include "LibRG.h"
#include "StockTree.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace StockPosition {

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
    if (asOn < yearFrom || asOn > yearTo)
        return Documents::Refusal::info(QStringLiteral("Out of financial year."),
                                        QStringLiteral("Validation Message"), QStringLiteral("dtpDate"));
    return Documents::Refusal::none();
}

qint64 build(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const QList<qint64> products =
        StockTree::productsOfGroups(f.masters, o.companyId, o.groups, o.supplierId);
    // Every product's stock in one walk by the product index, rather than three queries each.
    const QHash<qint64, double> stocks = LibRG::GetProductsStock(o.asOn, o.asOn, products, f.year,
                                                                 QStringLiteral("Cl"), o.companyId, o.yearId);
    QList<QVariantList> rows;
    int done = 0;
    for (qint64 prdId : products) {
        if (progress)
            progress->step(++done, int(products.size()));
        const double balance = stocks.value(prdId);
        QSqlQuery q =
            db::exec(f.masters,
                     QStringLiteral("SELECT PrdMst.PrdCode, PrdMst.PrdName, PrdGrpMst.PrdGrpName, "
                                    "PrdGrpMn.PrdGrpMnName, PrdMst.PrdMinLevel, PrdMst.PrdMaxLevel, "
                                    "UnitMst.UnitSName, (SELECT PrdFldVal FROM PrdDetFld WHERE "
                                    "PrdDetFld.PrdId = PrdMst.PrdId AND PrdFldId = 1 ORDER BY PrdDetFldId "
                                    "LIMIT 1) FROM PrdMst LEFT JOIN PrdGrpMst ON PrdGrpMst.PrdGrpId = "
                                    "PrdMst.PrdGrpId LEFT JOIN PrdGrpMn ON PrdGrpMn.PrdGrpMnId = "
                                    "PrdGrpMst.PrdGrpMnId LEFT JOIN UnitMst ON UnitMst.UnitId = "
                                    "PrdMst.PrdUnit1Id WHERE PrdMst.PrdId = ?"),
                     {prdId});
        if (!q.next())
            continue;
        const double minLevel = q.value(4).toDouble();
        const double maxLevel = q.value(5).toDouble();
        if (!passes(o, balance, minLevel, maxLevel))
            continue;
        const double dificit = balance < minLevel ? minLevel - balance : 0.0;
        const double overStk = balance >= minLevel && balance > maxLevel ? balance - maxLevel : 0.0;
        rows << QVariantList{runId,
                             prdId,
                             q.value(0).toString().trimmed(),
                             q.value(1).toString().trimmed().toUpper(),
                             q.value(2).toString().trimmed().toUpper(),
                             q.value(3).toString().trimmed().toUpper(),
                             balance,
                             minLevel,
                             maxLevel,
                             dificit,
                             overStk,
                             q.value(6).toString(),
                             q.value(7).toString()};
    }
    db::Transaction tx(f.work);
    db::execBatch(
        f.work,
        QStringLiteral("INSERT INTO StkPos (RunId, PrdId, PrdCode, PrdName, PrdSubGrp, PrdMnGrp, BalStk, "
                       "MinLevel, MaxLevel, Dificit, OverStk, DocId, MdlId, Unit, Location) VALUES (?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)"),
        rows);
    tx.commit();
    if (progress)
        progress->finish();
    session.setRunId(runId);
    return runId;
}

QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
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
        out << r;
    }
    return out;
}

qint64 supplierByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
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
