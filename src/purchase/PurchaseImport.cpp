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
    const SourceLines::Product product = SourceLines::product(cnMaster, prdId, unitId);
    c[G::kCode] = product.code;
    c[G::kProduct] = product.name;
    if (withStock)
        c[G::kStock] = importMoney(LibRG::GetProductStock(ctx.date, ctx.date, prdId, cnYear,
                                                          QStringLiteral("CL"), ctx.companyId, ctx.yearId));
    c[G::kUnitId] = QString::number(product.unitId);
    c[G::kUnit] = product.unitName;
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
    for (const SourceLines::PickedLine& l :
         SourceLines::pickedLines(cnYear, noteIds, ctx.companyId, ctx.yearId)) {
        QStringList c = importLine(cnYear, cnMaster, ctx, l.prdId, l.unitId, l.qty, l.rate, true);
        c[G::kSerial] = QString::number(out.size() + 1);
        importSubTotal(c, l.qty, 0, ctx);
        c[G::kTotal] = importMoney(c[G::kRate].toDouble() * l.qty);
        c[G::kGrnNo] = l.prefix.trimmed() + QString::number(l.number);
        c[G::kGrnId] = QString::number(l.sourceId);
        out << c;
    }
    return out;
}

Order findOrder(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& typed)
{
    return SourceLines::findOrder(cnYear, kOrderKinds, companyId, yearId, typed);
}

QList<QStringList> orderLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 orderId,
                              const Context& ctx)
{
    QList<QStringList> out;
    for (const SourceLines::OrderLine& l : SourceLines::orderLines(cnYear, cnMaster, orderId)) {
        QStringList c = importLine(cnYear, cnMaster, ctx, l.prdId, l.product.unitId, l.qty, l.rate, false);
        c[G::kSerial] = l.serial;
        c[G::kQty] = l.storedQty; // as stored
        c[G::kDiscRate] = importMoney(l.discRate);
        c[G::kDiscValue] = importMoney(l.discValue);
        importSubTotal(c, l.qty, l.discValue, ctx);
        c[G::kTotal] = importMoney(c[G::kRate].toDouble() * l.qty - l.discValue);
        out << c;
    }
    return out;
}

} // namespace PurchaseImport
