#include "SourceLines.h"

#include "InclusiveTax.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace SourceLines {

namespace {

// The party column of an order by the kinds' rule.
QString sourceLinesParty(const OrderKinds& kinds)
{
    return kinds.partyFallsBackToAct1
               ? QStringLiteral("case when coalesce(ActId, 0) > 0 then ActId else Act1Id end")
               : QStringLiteral("ActId");
}

} // namespace

Order findOrder(const QSqlDatabase& cnYear, const OrderKinds& kinds, int companyId, int yearId,
                const QString& typed)
{
    Order o;
    if (kinds.kinds.isEmpty())
        return o;
    QString preference;
    QVariantList kindValues;
    for (int i = 0; i < kinds.kinds.size(); ++i) {
        preference += QStringLiteral(" when ? then %1").arg(i);
        kindValues << kinds.kinds.at(i);
    }
    const QString party = sourceLinesParty(kinds);
    QVariantList values{companyId, yearId};
    values << kindValues << typed.trimmed().toUpper() << kindValues;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SPOrdId, %1, DocDate, DiscRate, DiscVal, STaxRate, STaxVal, "
                                "AddOthRate, AddOthVal, LessOthRate, LessOthVal from SPOrd where "
                                "NewId = ? and OldId = ? and DocId in (%2) and "
                                "upper(trim(coalesce(DocPref, '')) || DocNo) = ? order by case DocId"
                                "%3 end, SPOrdId limit 1")
                     .arg(party, db::marks(kindValues.size()), preference),
                 values);
    if (!q.next())
        return o;
    o.orderId = q.value(0).toLongLong();
    o.partyId = q.value(1).toLongLong();
    o.date = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
    o.discRate = q.value(3).toDouble();
    o.discVal = q.value(4).toDouble();
    o.sTaxRate = q.value(5).toDouble();
    o.sTaxVal = q.value(6).toDouble();
    o.aoRate = q.value(7).toDouble();
    o.aoVal = q.value(8).toDouble();
    o.loRate = q.value(9).toDouble();
    o.loVal = q.value(10).toDouble();
    return o;
}

qint64 orderParty(const QSqlDatabase& cnYear, const OrderKinds& kinds, qint64 orderId)
{
    return db::scalar(cnYear,
                      QStringLiteral("select %1 from SPOrd where SPOrdId = ?").arg(sourceLinesParty(kinds)),
                      {orderId})
        .toLongLong();
}

Product product(const QSqlDatabase& cnMaster, qint64 prdId, qint64 unitId)
{
    Product p;
    p.unitId = unitId;
    QSqlQuery q = db::exec(
        cnMaster, QStringLiteral("select PrdCode, PrdName, PrdUnit1Id from PrdMst where PrdId = ?"), {prdId});
    if (q.next()) {
        p.code = q.value(0).toString();
        p.name = q.value(1).toString();
        if (p.unitId == 0)
            p.unitId = q.value(2).toLongLong();
    }
    p.unitName =
        db::scalar(cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"), {p.unitId})
            .toString();
    return p;
}

QList<OrderLine> orderLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 orderId)
{
    QList<OrderLine> out;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SrNo, PrdId, UnitId, Qty, Rate, Disc1Rate, Disc1Val, Disc2Rate, "
                                "PrdExt5 from SPOrdDet where SpOrdId = ? order by SrNo, SpOrdDetId"),
                 {orderId});
    while (q.next()) {
        OrderLine l;
        l.serial = q.value(0).toString();
        l.prdId = q.value(1).toLongLong();
        l.qty = q.value(3).toDouble();
        l.storedQty = q.value(3).toString();
        l.rate = q.value(4).toDouble();
        l.discRate = q.value(5).toDouble();
        l.discValue = q.value(6).toDouble();
        l.disc2Rate = q.value(7).toDouble();
        l.prdExt5 = q.value(8);
        l.product = product(cnMaster, l.prdId, q.value(2).toLongLong());
        out << l;
    }
    return out;
}

QList<PickedLine> pickedLines(const QSqlDatabase& cnYear, const QList<qint64>& sourceIds, int companyId,
                              int yearId)
{
    QList<PickedLine> out;
    for (const qint64 source : sourceIds) {
        QSqlQuery q = db::exec(
            cnYear,
            QStringLiteral("select SP.DocPref, SP.DocNo, SPDet.PrdId, SPDet.UnitId, SPDet.Qty, "
                           "SPDet.Rate, SPDet.RateFac, SPDet.Disc1Rate, SPDet.Disc1Val, "
                           "SPDet.Disc2Rate, SPDet.PrdExt5, SP.TaxIncl, SPDet.Disc2Val from SP join SPDet on "
                           "SPDet.SpId = SP.SPId where SP.SPId = ? and SP.NewId = ? and "
                           "SP.OldId = ? order by SPDet.SrNo, SPDet.SpDetId"),
            {source, companyId, yearId});
        while (q.next()) {
            PickedLine l;
            l.sourceId = source;
            l.prefix = q.value(0).toString();
            l.number = q.value(1).toLongLong();
            l.prdId = q.value(2).toLongLong();
            l.unitId = q.value(3).toLongLong();
            l.qty = q.value(4).toDouble();
            l.rate = q.value(5).toDouble();
            l.rateFac = q.value(6).toDouble();
            l.disc1Rate = q.value(7).toDouble();
            l.disc1Value = q.value(8).toDouble();
            l.disc2Rate = q.value(9).toDouble();
            l.prdExt5 = q.value(10);
            l.holdsTax = InclusiveTax::holds(q.value(11));
            l.disc2Value = q.value(12).toDouble();
            out << l;
        }
    }
    return out;
}

} // namespace SourceLines
