#include "SalesImport.h"

#include "LibFun01Format.h"
#include "LibRG.h"
#include "LineCalc.h"
#include "Rounding.h"
#include "SalesGrid.h"
#include "SourceUse.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace SalesImport {

namespace {

QString importF(double v, int decimals = 2)
{
    return LibFun01::FormatNumber(v, decimals);
}

QString importPlain(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

QList<QStringList> challanLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                                const QList<qint64>& challanIds, const Context& ctx)
{
    namespace G = SalesGrid;
    QList<QStringList> out;
    const bool lineTax = ctx.settings.intTaxPlace == 2;
    const int rateDecimals = ctx.settings.rateDecimals();
    for (const qint64 challan : challanIds) {
        QSqlQuery q =
            db::exec(cnYear,
                     QStringLiteral("select SP.DocPref, SP.DocNo, SPDet.PrdId, SPDet.UnitId, SPDet.Qty, "
                                    "SPDet.Rate, SPDet.RateFac, SPDet.Disc1Rate, SPDet.Disc1Val, "
                                    "SPDet.Disc2Rate, SPDet.PrdExt5 from SP join SPDet on SPDet.SpId = "
                                    "SP.SPId where SP.SPId = ? and SP.NewId = ? and SP.OldId = ? "
                                    "order by SPDet.SrNo, SPDet.SpDetId"),
                     {challan, ctx.companyId, ctx.yearId});
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < G::kColumnCount; ++i)
                c << QString();
            const qint64 prdId = q.value(2).toLongLong();
            qint64 unitId = q.value(3).toLongLong();
            if (unitId == 0)
                unitId = db::scalar(cnMaster, QStringLiteral("select PrdUnit1Id from PrdMst where PrdId = ?"),
                                    {prdId})
                             .toLongLong();
            const double qty = q.value(4).toDouble();
            const double rate = q.value(5).toDouble();
            const double factor = q.value(6).toDouble();
            c[G::kSerial] = QString::number(out.size() + 1);
            c[G::kCode] =
                db::scalar(cnMaster, QStringLiteral("select PrdCode from PrdMst where PrdId = ?"), {prdId})
                    .toString();
            c[G::kProduct] =
                db::scalar(cnMaster, QStringLiteral("select PrdName from PrdMst where PrdId = ?"), {prdId})
                    .toString();
            c[G::kStock] = importF(LibRG::GetProductStock(ctx.billDate, ctx.billDate, prdId, cnYear,
                                                          QStringLiteral("Cl"), ctx.companyId, ctx.yearId));
            c[G::kQty] = importF(qty);
            c[G::kUnitId] = QString::number(unitId);
            c[G::kUnit] =
                db::scalar(cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"),
                           {unitId})
                    .toString();
            // The challan's rate; a line saved at 0 takes the product's sale rate now, else 1. A
            // rate factor shows the rate of the factor's units (of the challan's own rate).
            double shown = rate;
            if (shown == 0 && ctx.saleRate)
                shown = ctx.saleRate(prdId);
            if (shown == 0)
                shown = 1;
            c[G::kRate] = importF(shown, rateDecimals);
            if (factor > 0) {
                c[G::kRate] = importPlain(factor * rate);
                c[G::kRateFactor] = importPlain(factor);
            } else {
                c[G::kRateFactor] = QStringLiteral("0");
            }
            c[G::kAmount] = importF(rate * qty);
            c[G::kDiscRate] = importF(q.value(7).toDouble());
            c[G::kDiscValue] = importF(q.value(8).toDouble());
            c[G::kProductId] = QString::number(prdId);

            Documents::ItemLine line;
            line.qty = qty;
            line.rate = c[G::kRate].toDouble();
            line.rateFac = factor > 0 ? factor : 0;
            line.amount = c[G::kAmount].toDouble();
            line.discValue = c[G::kDiscValue].toDouble();
            const double unit = line.unitPrice();
            double tax = 0;
            if (lineTax) {
                const QVariant ext5 = q.value(10);
                const int code = ext5.isNull() ? 0 : ext5.toString().left(2).trimmed().toInt();
                c[G::kTaxTypeId] = QString::number(code);
                c[G::kTaxType] = ctx.taxText(code);
                c[G::kTaxRate] = importF(q.value(9).toDouble());
                tax = Documents::LineCalc::GetTaxVal(line, ctx.options, qty, unit, line.discValue, 0,
                                                     c[G::kTaxRate].toDouble());
                if (ctx.options.roundTaxes)
                    tax = Rounding::halfEven(tax, 0);
                c[G::kTaxValue] = importF(tax);
                c[G::kSubTotal] = importF(line.subTot);
            } else {
                c[G::kTaxValue] = QStringLiteral("0");
                c[G::kSubTotal] = importF(
                    Documents::LineCalc::CalcTaxableValue(line, ctx.options, qty, unit, line.discValue, 0));
            }
            const double total = c[G::kAmount].toDouble() - c[G::kDiscValue].toDouble() +
                                 (ctx.options.taxPickMode == 3 ? 0.0 : c[G::kTaxValue].toDouble());
            c[G::kTotal] = importF(total);
            c[G::kChallanNo] = q.value(0).toString().trimmed() + QString::number(q.value(1).toLongLong());
            c[G::kChallanId] = QString::number(challan);
            out << c;
        }
    }
    return out;
}

TypedChallan findTypedChallan(const QSqlDatabase& cnYear, int docId, qint64 trnId, const QString& typed,
                              int companyId, int yearId)
{
    Q_UNUSED(docId) // every bill kind that takes a challan counts, not only the window's
    TypedChallan out;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SPId, DocId, Act1Id from SP where NewId = ? and OldId = ? and "
                                "DocId in (10, 171) and upper(trim(coalesce(DocPref, '')) || DocNo) = ? "
                                "order by SPId limit 1"),
                 {companyId, yearId, typed.trimmed().toUpper()});
    if (!q.next())
        return out;
    out.challanId = q.value(0).toLongLong();
    out.partyId = q.value(2).toLongLong();
    const bool taken = SourceUse::takenBy(cnYear, out.challanId, q.value(1).toInt(), trnId).found();
    out.state = taken ? Typed::AlreadyBilled : Typed::Found;
    return out;
}

Order findOrder(const QSqlDatabase& cnYear, const QString& typed, int companyId, int yearId)
{
    Order o;
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral("select SPOrdId, case when coalesce(ActId, 0) > 0 then ActId else Act1Id end, "
                       "DocDate, DiscRate, DiscVal, STaxRate, STaxVal, AddOthRate, AddOthVal, "
                       "LessOthRate, LessOthVal from SPOrd where NewId = ? and OldId = ? and DocId "
                       "in (3, 2) and upper(trim(coalesce(DocPref, '')) || DocNo) = ? order by "
                       "DocId desc, SPOrdId limit 1"),
        {companyId, yearId, typed.trimmed().toUpper()});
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

QList<QStringList> orderLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 orderId,
                              const Context& ctx)
{
    namespace G = SalesGrid;
    QList<QStringList> out;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SrNo, PrdId, UnitId, Qty, Rate, Disc1Rate, Disc1Val from SPOrdDet "
                                "where SpOrdId = ? order by SrNo, SpOrdDetId"),
                 {orderId});
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < G::kColumnCount; ++i)
            c << QString();
        const qint64 prdId = q.value(1).toLongLong();
        qint64 unitId = q.value(2).toLongLong();
        if (unitId == 0)
            unitId =
                db::scalar(cnMaster, QStringLiteral("select PrdUnit1Id from PrdMst where PrdId = ?"), {prdId})
                    .toLongLong();
        const double qty = q.value(3).toDouble();
        const double rate = q.value(4).toDouble();
        const double disc = q.value(6).toDouble();
        c[G::kSerial] = q.value(0).toString();
        c[G::kCode] =
            db::scalar(cnMaster, QStringLiteral("select PrdCode from PrdMst where PrdId = ?"), {prdId})
                .toString();
        c[G::kProduct] =
            db::scalar(cnMaster, QStringLiteral("select PrdName from PrdMst where PrdId = ?"), {prdId})
                .toString();
        c[G::kQty] = importPlain(qty);
        c[G::kUnitId] = QString::number(unitId);
        c[G::kUnit] =
            db::scalar(cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"), {unitId})
                .toString();
        // Order lines carry no rate factor: the rate is of one unit; an order saved at 0 takes the
        // product's rate now, else 1.
        double shown = rate;
        if (shown == 0 && ctx.saleRate)
            shown = ctx.saleRate(prdId);
        if (shown == 0)
            shown = 1;
        c[G::kRate] = importF(shown, ctx.settings.rateDecimals());
        c[G::kRateFactor] = QStringLiteral("0");
        c[G::kAmount] = importF(rate * qty);
        c[G::kDiscRate] = importF(q.value(5).toDouble());
        c[G::kDiscValue] = importF(disc);
        c[G::kProductId] = QString::number(prdId);
        Documents::ItemLine line;
        line.qty = qty;
        line.rate = shown;
        line.amount = rate * qty;
        line.discValue = disc;
        c[G::kSubTotal] =
            importF(Documents::LineCalc::CalcTaxableValue(line, ctx.options, qty, shown, disc, 0));
        c[G::kTotal] = importF(rate * qty - disc);
        out << c;
    }
    return out;
}

} // namespace SalesImport
