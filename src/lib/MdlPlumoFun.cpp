#include "MdlPlumoFun.h"

#include "BillFigures.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "LookupSql.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QList>
#include <QSqlQuery>

namespace MdlPlumoFun {

namespace {

// Ids of the active schemes of a sub type whose period holds the date, in the order stored.
QList<qint64> activeSchemes(const QSqlDatabase& cn, const QDate& date, const QString& subType)
{
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("select SchmId from SchmMst where NewId = ? and OldId = ? and SchmType = '1' "
                                "and SchmSubType = ? and SchmStts = '1' and SchmFrDt < ? and "
                                "substr(SchmToDt, 1, 10) >= ? order by SchmId"),
                 {g().intCompId, g().intYearId, subType, LookupSql::dayAfter(date), LookupSql::iso(date)});
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

template <typename F> auto reported(F&& work) -> decltype(work())
{
    try {
        return work();
    } catch (db::DbError& e) {
        LibErrorBoxes::attachNoticeBox(QStringLiteral("(Product scheme) "), e);
        throw;
    }
}

} // namespace

SchemeDiscount GetProductScheme(const QSqlDatabase& masters, const QSqlDatabase& settings, const QDate& date,
                                qint64 productId, double base, int mode)
{
    return reported([&]() {
        SchemeDiscount result;
        const QList<qint64> schemes = activeSchemes(settings, date, QStringLiteral("1"));
        if (schemes.isEmpty())
            return result;
        const qint64 group =
            LibFun01::GetFieldValue(masters, QStringLiteral("select PrdGrpId from PrdMst where PrdId = ?"),
                                    {productId})
                .toNumber();
        const qint64 mainGroup =
            LibFun01::GetFieldValue(
                masters, QStringLiteral("select PrdGrpMnId from PrdGrpMst where PrdGrpId = ?"), {group})
                .toNumber();
        const bool perCent = mode == 0 || mode == 1;
        const auto rateOf = [&](double value) { return perCent ? 100.0 * value / base : value / base; };
        for (const qint64 scheme : schemes) {
            // The most specific level of the scheme wins: product, then sub group, then main group.
            QSqlQuery row(settings);
            bool found = false;
            for (const auto& [level, item] :
                 {std::pair{"3", productId}, std::pair{"2", group}, std::pair{"1", mainGroup}}) {
                row = db::exec(
                    settings,
                    QStringLiteral("select DiscRate, DiscVal from SchmDisc where SchmId = ? and PrdType = ? "
                                   "and TypeId = ? order by SchmDiscId limit 1"),
                    {scheme, QString::fromLatin1(level), item});
                if ((found = row.next()))
                    break;
            }
            if (!found)
                continue;
            const double discRate = row.value(0).toDouble();
            const double discVal = row.value(1).toDouble();
            if (discRate > 0) {
                result.value += perCent ? discRate * base / 100.0 : discRate * base;
                result.rate = base > 0 ? rateOf(result.value) : result.rate + discRate;
            } else if (discVal > 0) {
                result.value += discVal;
                if (base > 0)
                    result.rate = rateOf(result.value);
            }
        }
        return result;
    });
}

SchemeDiscount GetBillSlabScheme(const QSqlDatabase& cn, const QDate& date, double billValue)
{
    return reported([&]() {
        SchemeDiscount result;
        for (const qint64 scheme : activeSchemes(cn, date, QStringLiteral("2"))) {
            QSqlQuery slab =
                db::exec(cn,
                         QStringLiteral("select DiscRate, DiscVal from SchmSlab where SchmId = ? and "
                                        "FrVal <= ? and (ToVal >= ? or ToVal = 0) order by FrVal, "
                                        "SchmSlabId limit 1"),
                         {scheme, billValue, billValue});
            if (!slab.next())
                continue;
            const double discRate = slab.value(0).toDouble();
            const double discVal = slab.value(1).toDouble();
            if (discRate > 0)
                result.value += discRate * billValue / 100.0;
            else if (discVal > 0)
                result.value += discVal;
            else
                continue;
            result.rate = billValue > 0 ? 100.0 * result.value / billValue : 0.0;
        }
        return result;
    });
}

double GetCounterSalesTotal(const QSqlDatabase& cn, qint64 counterId)
{
    return reported([&]() {
        QSqlQuery q =
            db::exec(cn,
                     QStringLiteral("select SPId from SP where NewId = ? and OldId = ? and DocId in "
                                    "(135, 141) and CNTId = ? order by SPId"),
                     {g().intCompId, g().intYearId, counterId});
        double total = 0.0;
        while (q.next())
            total += BillFigures::recordedNet(cn, q.value(0).toLongLong());
        return total;
    });
}

qint64 GetCounterCategory(const QSqlDatabase& cn, double amount)
{
    return reported([&]() {
        return db::scalar(
                   cn,
                   QStringLiteral("select CNTCatId from CNTCat where CNTCatAmt <= ? order by CNTCatAmt desc "
                                  "limit 1"),
                   {amount})
            .toLongLong();
    });
}

double GetDocVoucherAmount(const QSqlDatabase& cn, qint64 documentId)
{
    return reported([&]() {
        return db::scalar(
                   cn,
                   QStringLiteral("select File1.DocAmt from MdlsDefM join File1 on File1.File1Id = "
                                  "MdlsDefM.EngnFrTrnId where MdlsDefM.MdlId = 2 and MdlsDefM.EngnId = 1 and "
                                  "MdlsDefM.MdlFrTrnId = ? order by MdlsDefM.MdlDefMId limit 1"),
                   {documentId})
            .toDouble();
    });
}

} // namespace MdlPlumoFun
