#include "SalesLoad.h"

#include "LibFun01Format.h"
#include "LibRG.h"
#include "Rounding.h"
#include "SalesGrid.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace SalesLoad {

namespace {

using LibFun01::FormatNumber;

QString loadF(double v, int decimals = 2)
{
    return FormatNumber(v, decimals);
}

// A plain number as the grid writes it ("30", "2.5").
QString loadPlain(double v)
{
    return QString::number(v, 'g', 15);
}

QString loadName(const QSqlDatabase& cn, const QString& sql, const QVariant& id)
{
    return db::scalar(cn, sql, {id}).toString();
}

} // namespace

QString taxInProductsMessage()
{
    return QStringLiteral(
        "Your current setting for tax is in footer, but this sales bill was saved with setting "
        "as tax in products! If you want to continue with current setting then you must edit "
        "and save this bill so that it will be recalculated and saved properly as per current "
        "settings.");
}

QString oldSettingMessage()
{
    return QStringLiteral(
        "This voucher has been in different setting. If you want to keep your current setting "
        "then you must edit and save this voucher, other wise the voucher would be saved in "
        "older setting only.");
}

QString rowTaxText(int code)
{
    // The row tax list of the sales window: the kinds of tax a line can carry.
    switch (code) {
    case 1:
        return QStringLiteral("VAT");
    case 2:
        return QStringLiteral("CST");
    case 3:
        return QStringLiteral("LST");
    case 4:
        return QStringLiteral("RST");
    case 10:
        return QStringLiteral("S.T.");
    case 11:
        return QStringLiteral("URD");
    default:
        return QString();
    }
}

Loaded read(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Sales::SalesSettings& settings,
            bool orders, qint64 id, int companyId, int yearId, bool copyMode, const TaxText& taxText)
{
    namespace G = SalesGrid;
    Loaded out;
    QSqlQuery h = db::exec(cnYear,
                           orders ? QStringLiteral("select * from SPOrd where SPOrdId = ?")
                                  : QStringLiteral("select * from SP where SPId = ?"),
                           {id});
    if (!h.next())
        return out;
    out.found = true;
    const QSqlRecord rec = h.record();
    for (int i = 0; i < rec.count(); ++i)
        out.header.insert(rec.fieldName(i), h.value(i));
    const QDate date =
        QDate::fromString(out.header.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);

    QSqlQuery q = db::exec(cnYear,
                           orders ? QStringLiteral("select * from SPOrdDet where SpOrdId = ? order by SrNo")
                                  : QStringLiteral("select * from SPDet where SpId = ? order by SrNo"),
                           {id});
    const bool footerTax = settings.intTaxPlace == 1;
    while (q.next()) {
        const QSqlRecord r = q.record();
        auto v = [&](const char* name) {
            return r.indexOf(QLatin1String(name)) >= 0 ? q.value(QLatin1String(name)) : QVariant();
        };
        auto n = [&](const char* name) { return v(name).toDouble(); };
        QStringList c;
        for (int i = 0; i < G::kColumnCount; ++i)
            c << QString();
        const qint64 prdId = v("PrdId").toLongLong();
        const double qty = n("Qty");
        const double rate = n("Rate");
        c[G::kSerial] = v("SrNo").toString();
        const double factor = n("RateFac");
        c[G::kRateFactor] = loadPlain(factor > 0 ? factor : 0);
        c[G::kCode] = loadName(cnMaster, QStringLiteral("select PrdCode from PrdMst where PrdId = ?"), prdId);
        c[G::kProduct] =
            loadName(cnMaster, QStringLiteral("select PrdName from PrdMst where PrdId = ?"), prdId);
        c[G::kUnit] = loadName(cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"),
                               v("UnitId").toLongLong());
        c[G::kStock] =
            loadF(LibRG::GetProductStock(date, date, prdId, cnYear, QStringLiteral("Cl"), companyId, yearId));
        c[G::kQty1] = settings.intShowCapQty1 == 1 ? loadF(n("Qty4")) : QStringLiteral("0");
        c[G::kBasicRate] = loadF(n("InsRate"));
        c[G::kQty] = loadF(qty);
        c[G::kLitres] = loadPlain(n("Qty2"));
        c[G::kFreeQty] = settings.intFreeQtyOption == 1 ? loadPlain(n("Qty3")) : QStringLiteral("0");
        const QString shownRate = loadF(rate, settings.rateDecimals());
        c[G::kRate] = factor > 0 ? loadPlain(factor * shownRate.toDouble()) : shownRate;
        c[G::kSubRate] = loadF(n("SubRate"));
        c[G::kMrp] = loadF(n("MrpRate"));
        const double amount = rate * qty;
        c[G::kAmount] = loadF(amount);
        c[G::kDiscRate] = loadF(n("Disc1Rate"), 3);
        c[G::kDiscValue] = loadF(n("Disc1Val"));
        if (settings.intShowDisc2 == 1) {
            c[G::kDisc2Rate] = loadF(n("Disc3Rate"));
            c[G::kDisc2Value] = loadF(n("Disc3Val"));
        } else {
            c[G::kDisc2Rate] = c[G::kDisc2Value] = QStringLiteral("0.00");
            if (n("Disc3Val") > 0)
                out.oldSetting = true;
        }
        c[G::kExciseRate] = loadF(n("ExRate"));
        c[22] = loadF(n("ExVal"));
        c[23] = loadF(n("EduRate"));
        c[24] = loadF(n("EduVal"));
        c[25] = loadPlain(n("HECessRate"));
        c[G::kHECessValue] = loadPlain(n("HECessVal"));
        c[G::kAddRate] = loadF(n("Col1Rate"));
        c[G::kAddValue] = loadF(n("Col1Val"));
        const QVariant ext5 = v("PrdExt5");
        const int taxCode = ext5.isNull() ? 0 : ext5.toString().left(2).trimmed().toInt();
        c[G::kTaxType] = ext5.isNull() ? QStringLiteral("0") : taxText(taxCode);
        c[G::kTaxTypeId] = QString::number(taxCode);
        const double disc = n("Disc1Val");
        // The second discount lowers a line's total; excise, cesses and the add column raise it.
        const double extras = -c[G::kDisc2Value].toDouble() + c[22].toDouble() + c[24].toDouble() +
                              c[G::kHECessValue].toDouble() + c[G::kAddValue].toDouble();
        if (footerTax) {
            if (n("Disc2Val") > 0)
                ++out.taxInProductsLines;
            c[G::kTaxRate] = c[G::kTaxValue] = QStringLiteral("0");
            c[G::kTotal] = loadF(amount - disc + extras);
        } else {
            c[G::kTaxRate] = loadF(n("Disc2Rate"));
            if (settings.intTaxPickMode == 3) {
                c[G::kTaxValue] = loadF(n("Disc2Val"));
                c[G::kAdminCharge] = loadF(n("InsVal"));
                c[G::kTotal] = loadF(amount - disc + extras);
            } else {
                double tax = n("Disc2Val");
                if (copyMode) {
                    tax = (c[G::kAmount].toDouble() - c[G::kDiscValue].toDouble() + extras) *
                          c[G::kTaxRate].toDouble() / 100.0;
                    if (settings.intRoundTaxes == 1)
                        tax = Rounding::halfEven(tax, 0);
                }
                c[G::kTaxValue] = loadF(tax);
                c[G::kTotal] = loadF(amount - disc + c[G::kTaxValue].toDouble() + extras);
            }
        }
        c[G::kExumRate] = loadF(v("ExumRate").toString().toDouble());
        const double taxable = amount - disc - n("Disc3Val");
        if (settings.intExumRateOption == 2) {
            c[G::kSubTotal] = loadF(taxable + c[22].toDouble() + c[24].toDouble() +
                                    c[G::kHECessValue].toDouble() + c[G::kAddValue].toDouble());
        } else {
            const double exempt = v("ExumRate").toString().toDouble() * qty;
            c[G::kSubTotal] = taxable > exempt ? loadF(taxable - exempt) : QStringLiteral("0.00");
        }
        c[G::kRemarks] = v("PrdExt3").toString();
        c[G::kBatch] = v("RgEntNo").toString();
        c[G::kProductId] = QString::number(prdId);
        c[G::kUnitId] = QString::number(v("UnitId").toLongLong());
        const qint64 lineId = orders ? v("SpOrdDetId").toLongLong() : v("SpDetId").toLongLong();
        const qint64 batch =
            orders ? 0
                   : db::scalar(
                         cnYear,
                         QStringLiteral("select PrdEntId from PrdEntDet where NewId = ? and OldId = ? and "
                                        "SpId = ? and SpDetId = ?"),
                         {companyId, yearId, id, lineId})
                         .toLongLong();
        c[G::kBatchId] = QString::number(batch);
        c[G::kBatchBalance] = QStringLiteral("0");
        c[G::kChallanNo] = v("LnkDocNo").toString().trimmed();
        c[G::kChallanId] = v("LnkTrnId").toString();
        if (v("LnkTrnId").toLongLong() > 0)
            out.fromChallans = true;
        out.lines << c;
    }
    return out;
}

void copyBreakUpsToWork(const QSqlDatabase& cnYear, const QSqlDatabase& cnWork, qint64 spId, qint64 windowKey)
{
    QList<db::Params> rows;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SpDetId, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, Extra, SrNo, TempId "
                                "from SPDetQty where SpId = ? order by SpDetQtyId"),
                 {spId});
    while (q.next()) {
        db::Params p;
        for (int i = 0; i < 8; ++i)
            p << q.value(i);
        p << spId << q.value(8) << q.value(9) << windowKey;
        rows << p;
    }
    db::Transaction tx(cnWork);
    db::exec(cnWork, QStringLiteral("delete from SPDetQty where SpId = ? and TempLanId = ?"),
             {spId, windowKey});
    qint64 next = db::scalar(cnWork, QStringLiteral("select coalesce(max(SpDetQtyId), 0) + 1 from SPDetQty"))
                      .toLongLong();
    for (db::Params& p : rows)
        p.prepend(next++);
    if (!rows.isEmpty())
        db::execBatch(
            cnWork,
            QStringLiteral("insert into SPDetQty (SpDetQtyId, SpDetId, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, "
                           "Extra, SpId, SrNo, TempId, TempLanId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?)"),
            rows);
    tx.commit();
}

} // namespace SalesLoad

namespace SalesLoad {

Documents::SalesFooter savedFooter(const QVariantMap& h, const Sales::SalesSettings& settings)
{
    Documents::SalesFooter f;
    auto n = [&](const char* column) { return h.value(QLatin1String(column)).toDouble(); };
    f.discRate = n("DiscRate");
    f.discValue = n("DiscVal");
    f.taxType = h.value(QStringLiteral("STaxType")).toInt();
    if (settings.intTaxPlace == 1) {
        f.taxRate = n("STaxRate");
        f.taxValue = n("STaxVal");
    }
    f.addOtherRate = n("AddOthRate");
    f.addOtherValue = n("AddOthVal");
    f.lessOtherRate = n("LessOthRate");
    f.lessOtherValue = n("LessOthVal");
    f.transportRate = n("TOTRate");
    f.transportValue = n("TOTVal");
    f.advance = n("Add1Val");
    f.advanceFreight = n("Add2Val");
    f.mandiTax = n("SurVal");
    f.freightType = h.value(QStringLiteral("FreightType")).toInt();
    f.freightValue = n("FreightVal");
    f.roundOff = n("RoundUp");
    return f;
}

} // namespace SalesLoad
