#include "PurchaseImport.h"

#include "LibFun01Format.h"
#include "LibRG.h"
#include "PurchaseGrid.h"
#include "Rounding.h"
#include "SourceUse.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace PurchaseImport {

namespace {

namespace G = PurchaseGrid;

QString importMoney(double v)
{
    return LibFun01::FormatNumber(v, 2);
}

QDate importDate(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The taxable sub-total of a new line: quantity times rate less the discounts; with exempted rates
// in use, 0 when the exempted value covers it, else less the exempted value.
double importTaxable(double qty, double rate, double discounts, double exumRate, const Context& ctx)
{
    const double base = qty * rate - discounts;
    if (ctx.settings.intExumOpt == 2)
        return Rounding::halfAwayFromZero(base, 2);
    if (base <= qty * exumRate)
        return 0.0;
    return Rounding::halfAwayFromZero(base - qty * exumRate, 2);
}

// One source line as the grid starts it: product, stock on the date (when wanted), unit, the
// received quantity, the short quantity, the rate (the party's purchase rate for a rate of 0, else
// 1) and the amount. The caller fills what its import adds.
QStringList importLine(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Context& ctx,
                       qint64 prdId, qint64 unitId, double qty, double storedRate, bool withStock)
{
    QStringList c;
    for (int i = 0; i < G::kColumnCount; ++i)
        c << QString();
    QSqlQuery p = db::exec(
        cnMaster, QStringLiteral("select PrdCode, PrdName, PrdUnit1Id from PrdMst where PrdId = ?"), {prdId});
    if (p.next()) {
        c[G::kCode] = p.value(0).toString();
        c[G::kProduct] = p.value(1).toString();
        if (unitId == 0)
            unitId = p.value(2).toLongLong();
    }
    if (withStock)
        c[G::kStock] = importMoney(LibRG::GetProductStock(ctx.date, ctx.date, prdId, cnYear,
                                                          QStringLiteral("CL"), ctx.companyId, ctx.yearId));
    c[G::kUnitId] = QString::number(unitId);
    c[G::kUnit] =
        db::scalar(cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"), {unitId})
            .toString();
    c[G::kDocQty] = importMoney(0);
    c[G::kQty] = importMoney(qty);
    c[G::kShortQty] = importMoney(0 - qty);
    const int decimals = ctx.settings.rateDecimals();
    double rate = storedRate;
    if (rate == 0 && ctx.purchaseRate)
        rate = LibFun01::FormatNumber(ctx.purchaseRate(prdId), decimals).toDouble();
    if (rate == 0)
        rate = 1;
    c[G::kRate] = LibFun01::FormatNumber(rate, decimals);
    c[G::kAmount] = importMoney(c[G::kRate].toDouble() * qty);
    c[G::kProductId] = QString::number(prdId);
    return c;
}

// The sub-total (and with tax on the lines a tax of 0.00: a new line has no tax rate yet) of a line
// taken from picked notes or an order, at its rate and first discount value.
void importSubTotal(QStringList& c, double qty, double discount, const Context& ctx)
{
    c[G::kSubTotal] = importMoney(importTaxable(qty, c[G::kRate].toDouble(), discount, 0, ctx));
    if (ctx.settings.intTaxPlace == 2)
        c[G::kTaxValue] = importMoney(0);
}

} // namespace

Note findNote(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 trnId, const QString& typed)
{
    Note n;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SPId, Act1Id, DocDate, PONo, PODate from SP where NewId = ? and "
                                "OldId = ? and DocId = ? and upper(trim(coalesce(DocPref, '') || "
                                "DocNo)) = ? order by SPId limit 1"),
                 {companyId, yearId, kNoteKind, typed.trimmed().toUpper()});
    if (!q.next())
        return n;
    n.noteId = q.value(0).toLongLong();
    n.partyId = q.value(1).toLongLong();
    n.date = importDate(q.value(2));
    n.orderNo = q.value(3).toString();
    n.orderDate = importDate(q.value(4));
    n.state = SourceUse::takenBy(cnYear, n.noteId, kNoteKind, trnId).found() ? Found::Used : Found::Free;
    return n;
}

QList<QStringList> noteLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 noteId,
                             const Context& ctx)
{
    QList<QStringList> out;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SrNo, PrdId, UnitId, Qty, Rate, Disc1Val, DiscVal3, ExumRate "
                                "from SPDet where SpId = ? order by SrNo, SpDetId"),
                 {noteId});
    while (q.next()) {
        const double qty = q.value(3).toDouble();
        const double rate = q.value(4).toDouble();
        const double exum = q.value(7).toDouble();
        QStringList c = importLine(cnYear, cnMaster, ctx, q.value(1).toLongLong(), q.value(2).toLongLong(),
                                   qty, rate, true);
        c[G::kSerial] = q.value(0).toString();
        c[G::kExumRate] = importMoney(exum);
        // The note's own figures: its stored rate even where the line took another one.
        c[G::kSubTotal] =
            importMoney(importTaxable(qty, rate, q.value(5).toDouble() + q.value(6).toDouble(), exum, ctx));
        c[G::kTotal] = importMoney(c[G::kRate].toDouble() * qty);
        out << c;
    }
    return out;
}

QList<QStringList> pickedLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                               const QList<qint64>& noteIds, const Context& ctx)
{
    QList<QStringList> out;
    for (const qint64 note : noteIds) {
        QSqlQuery q =
            db::exec(cnYear,
                     QStringLiteral("select SP.DocPref, SP.DocNo, SPDet.PrdId, SPDet.UnitId, SPDet.Qty, "
                                    "SPDet.Rate from SP join SPDet on SPDet.SpId = SP.SPId where SP.SPId "
                                    "= ? and SP.NewId = ? and SP.OldId = ? order by SPDet.SrNo, "
                                    "SPDet.SpDetId"),
                     {note, ctx.companyId, ctx.yearId});
        while (q.next()) {
            const double qty = q.value(4).toDouble();
            QStringList c = importLine(cnYear, cnMaster, ctx, q.value(2).toLongLong(),
                                       q.value(3).toLongLong(), qty, q.value(5).toDouble(), true);
            c[G::kSerial] = QString::number(out.size() + 1);
            importSubTotal(c, qty, 0, ctx);
            c[G::kTotal] = importMoney(c[G::kRate].toDouble() * qty);
            c[G::kGrnNo] = q.value(0).toString().trimmed() + QString::number(q.value(1).toLongLong());
            c[G::kGrnId] = QString::number(note);
            out << c;
        }
    }
    return out;
}

Order findOrder(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& typed)
{
    Order o;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SPOrdId, ActId, DocDate, DiscRate, DiscVal, STaxRate, STaxVal, "
                                "AddOthRate, AddOthVal, LessOthRate, LessOthVal from SPOrd where NewId = "
                                "? and OldId = ? and DocId = ? and upper(trim(coalesce(DocPref, ''))) "
                                "|| DocNo = ? order by SPOrdId limit 1"),
                 {companyId, yearId, kOrderFormKind, typed.trimmed().toUpper()});
    if (!q.next())
        return o;
    o.orderId = q.value(0).toLongLong();
    o.partyId = q.value(1).toLongLong();
    o.date = importDate(q.value(2));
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
    QList<QStringList> out;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SrNo, PrdId, UnitId, Qty, Rate, Disc1Rate, Disc1Val from SPOrdDet "
                                "where SpOrdId = ? order by SrNo, SpOrdDetId"),
                 {orderId});
    while (q.next()) {
        const double qty = q.value(3).toDouble();
        const double disc = q.value(6).toDouble();
        QStringList c = importLine(cnYear, cnMaster, ctx, q.value(1).toLongLong(), q.value(2).toLongLong(),
                                   qty, q.value(4).toDouble(), false);
        c[G::kSerial] = q.value(0).toString();
        c[G::kQty] = q.value(3).toString(); // as stored
        c[G::kDiscRate] = importMoney(q.value(5).toDouble());
        c[G::kDiscValue] = importMoney(disc);
        importSubTotal(c, qty, disc, ctx);
        c[G::kTotal] = importMoney(c[G::kRate].toDouble() * qty - disc);
        out << c;
    }
    return out;
}

} // namespace PurchaseImport
