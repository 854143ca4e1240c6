/*
 * Values stock by multiplying each product's quantity on a date by a rate picked by mode.
 * GetStockValue walks the company's products, takes the quantity from LibRG and the rate from
 * GetValuationRateOfMode, which turns to GetOpeningStockRate and one more lookup when a purchase
 * mode yields 0. Opening stock of the whole company at the start of the year is summed straight
 * from OpStk. Company and year ids come from the globals.
 */
#include "MdlMiscValuation.h"

#include "Globals.h"
#include "LibRG.h"
#include "MdlMisc.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QList>
#include <QSqlQuery>

namespace MdlMisc {

// Used by both the last and the revised purchase rate, so a change to this list alters two modes.
const QString kValuationPurchaseKinds =
    QStringLiteral("1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151,170");
const QString kValuationSaleKinds =
    QStringLiteral("2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,161,165");

namespace {

// Hides the progress display however the valuation ends.
struct FinishOnExit
{
    // Not owned; null when there is no display to end.
    WorkProgress* progress;
    ~FinishOnExit()
    {
        if (progress)
            progress->finish();
    }
};

} // namespace

// With several matching rows the lowest OpStkId decides. Without one the result is 0, which
// GetValuationRateOfMode takes as no rate.
double GetOpeningStockRate(const QSqlDatabase& year, qint64 productId)
{
    return db::scalar(year,
                      QStringLiteral(
                          "select Rate from OpStk where NewId = ? and OldId = ? and PrdId = ? and DocId in "
                          "(84, 85, 98, 99) order by OpStkId limit 1"),
                      {g().intCompId, g().intYearId, productId})
        .toDouble();
}

double GetValuationRateOfMode(const QSqlDatabase& masters, const QSqlDatabase& year, const QDate& date,
                              int mode, qint64 productId)
{
    double rate = 0.0;
    // Set by the purchase modes only; a sale mode that finds nothing returns its 0 unchanged.
    bool purchaseFallbacks = false;
    switch (mode) {
    case LastPurchaseRate:
        rate = mdlRptFun::GetValuationRate(year, date, productId, kValuationPurchaseKinds,
                                           QStringLiteral("Tns"), QStringLiteral("Pur"));
        purchaseFallbacks = true;
        break;
    case LastSaleRate:
        rate = mdlRptFun::GetValuationRate(year, date, productId, kValuationSaleKinds, QStringLiteral("Tns"),
                                           QStringLiteral("Sal"));
        break;
    case MasterPurchaseRate:
        // The master modes read the masters connection and pass no document kinds, but the
        // fallbacks of the purchase one still read the year's data.
        rate = mdlRptFun::GetValuationRate(masters, date, productId, QString(), QStringLiteral("Mst"),
                                           QStringLiteral("Pur"));
        purchaseFallbacks = true;
        break;
    case MasterSaleRate:
        rate = mdlRptFun::GetValuationRate(masters, date, productId, QString(), QStringLiteral("Mst"),
                                           QStringLiteral("Sal"));
        break;
    case RevisedPurchaseRate:
        rate = GetProductCostValue(year, date, productId, kValuationPurchaseKinds, 0);
        purchaseFallbacks = true;
        break;
    default:
        return 0.0;
    }
    // A rate of 0 means none was found, so the steps run in turn until one gives a value: with no
    // purchase rate and an opening rate of 12.5, the result is 12.5 and the second test is
    // skipped.
    if (rate == 0.0 && purchaseFallbacks)
        rate = GetOpeningStockRate(year, productId);
    if (rate == 0.0 && purchaseFallbacks)
        rate = mdlRptFun::GetValuationRate(year, date, productId, QStringLiteral("147"),
                                           QStringLiteral("Tns"), QStringLiteral("Pur"));
    return rate;
}

double GetStockValue(const QSqlDatabase& masters, const QSqlDatabase& year, const QDate& date, int mode,
                     qint64 groupId, const QString& stockKind, WorkProgress* progress)
{
    const Globals& s = g();
    const QString kind = stockKind.trimmed().toUpper();
    // This shortcut ignores mode and progress, because OpStk carries its own rates: 10 at 5 and 4
    // at 2.5 give 60. The trimmed, upper-case kind serves only this test; the loop passes
    // stockKind on as given. coalesce turns the NULL sum of no rows into 0.
    if (kind == QLatin1String("OP") && date == s.dtYearFrom && groupId == 0)
        return db::scalar(year,
                          QStringLiteral(
                              "select coalesce(sum(Qty * Rate), 0) from OpStk where NewId = ? and OldId = ?"),
                          {s.intCompId, s.intYearId})
            .toDouble();

    // The ids are collected first and the block ends the query, so no cursor on the masters stays
    // open while the loop runs its own lookups.
    QList<qint64> products;
    {
        db::Params params{s.intCompId};
        QString sql = QStringLiteral("select PrdId from PrdMst where NewId = ?");
        if (groupId != 0) {
            sql += QStringLiteral(" and PrdGrpId = ?");
            params << groupId;
        }
        QSqlQuery q = db::exec(masters, sql + QStringLiteral(" order by PrdName, PrdId"), params);
        while (q.next())
            products << q.value(0).toLongLong();
    }
    // With no products the display is neither stepped nor finished.
    FinishOnExit finish{products.isEmpty() ? nullptr : progress};
    const int total = static_cast<int>(products.size());
    double value = 0.0;
    for (int i = 0; i < total; ++i) {
        const qint64 productId = products.at(i);
        const double qty =
            LibRG::GetProductStock(date, date, productId, year, stockKind, s.intCompId, s.intYearId);
        // Zero or negative stock adds nothing and skips the rate lookup: quantities 4 and -2 at a
        // rate of 10 give 40, not 20.
        if (qty > 0)
            value += qty * GetValuationRateOfMode(masters, year, date, mode, productId);
        // Skipped products are counted too, so the last step reports total of total.
        if (finish.progress)
            finish.progress->step(i + 1, total);
    }
    return value;
}

} // namespace MdlMisc
