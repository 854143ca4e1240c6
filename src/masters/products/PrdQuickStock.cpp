/*
 * Reads everything the quick stock window shows, as text ready for display. A typed code or name
 * becomes an id through find, and show turns that id and a date into Figures, taking the stock
 * from the year connection and levels, tax and rates from the masters connection. The rate queries
 * share one condition, so they agree on which rows count, but each figure looks for its own latest
 * row.
 */
#include "PrdQuickStock.h"

#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "RateStore.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace PrdQuickStock {

namespace {

// The company's general product rows on or before the date, latest first.
constexpr const char* kQuickRatesWhere =
    " from PrtyWRate where PrdId = ? and NewId = ? and RateType = '1' and "
    "DefType = '1' and RateDate <= ? ";

// A missing or null value gives an empty text, while a stored zero gives "0". Up to 15 significant
// digits are kept without trailing zeros, so 12.50 becomes "12.5".
QString quickNumber(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? QString::number(v.toDouble(), 'g', 15) : QString();
}

// The latest positive value of a column among the general rows.
QString quickLatest(const QSqlDatabase& masters, const QString& column, qint64 prdId, int companyId,
                    const QString& date)
{
    // The column name is put into the SQL as text, so it must come from fixed names in the code.
    // Rows where the column is zero or null are passed over: with SalRate 90 on 1 April and 0 on 1
    // May, a date in June gives "90". On equal dates the higher PrtyWRateId wins.
    return quickNumber(db::scalar(
        masters,
        QStringLiteral("select %1").arg(column) + QLatin1String(kQuickRatesWhere) +
            QStringLiteral("and %1 > 0 order by RateDate desc, PrtyWRateId desc limit 1").arg(column),
        {prdId, companyId, date}));
}

} // namespace

bool anyProduct(const QSqlDatabase& masters, int companyId)
{
    return db::exists(masters, "select 1 from PrdMst where NewId = ? limit 1", {companyId});
}

QStringList productNames(const QSqlDatabase& masters, int companyId)
{
    // The sort uses the names as stored, not the trimmed, upper-cased form that is returned.
    QSqlQuery q = db::exec(
        masters, "select upper(trim(PrdName)) from PrdMst where NewId = ? order by PrdName", {companyId});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// When several products share the code or name, the lowest PrdId is taken. The column is chosen
// from two fixed names and the typed text is bound.
qint64 find(const QSqlDatabase& masters, int companyId, const QString& text, bool byCode)
{
    return db::scalar(masters,
                      QStringLiteral(
                          "select PrdId from PrdMst where NewId = ? and upper(trim(%1)) = ? order by PrdId")
                          .arg(byCode ? QStringLiteral("PrdCode") : QStringLiteral("PrdName")),
                      {companyId, text.trimmed().toUpper()})
        .toLongLong();
}

QString code(const QSqlDatabase& masters, qint64 prdId)
{
    return db::scalar(masters, "select PrdCode from PrdMst where PrdId = ?", {prdId}).toString();
}

QString name(const QSqlDatabase& masters, qint64 prdId)
{
    return db::scalar(masters, "select PrdName from PrdMst where PrdId = ?", {prdId}).toString();
}

QString taxTypeText(int taxType)
{
    // The tax kinds of the rate rows, "None" (0) aside.
    for (const RateStore::TaxKind& k : RateStore::TaxKinds()) {
        // Code 0 is left out even though the list has an entry for it, so a product without tax
        // shows an empty caption; an unknown code ends the same way.
        if (k.code == taxType && taxType != 0)
            return k.text;
    }
    return QString();
}

Figures show(const QSqlDatabase& masters, const QSqlDatabase& year, int companyId, int yearId, qint64 prdId,
             const QDate& date)
{
    Figures f;
    // The stock is worked out before the product row is read, so an id the company does not have
    // still gives a stock text, without a unit and with the other captions empty.
    const double stock =
        LibRG::GetProductStock(date, date, prdId, year, QStringLiteral("CL"), companyId, yearId);
    QString unit;
    QSqlQuery p =
        db::exec(masters,
                 "select PrdMaxLevel, PrdMinLevel, ifnull(UnitMst.UnitSName, '') from PrdMst left join "
                 "UnitMst on UnitMst.UnitId = PrdMst.PrdUnit1Id where PrdMst.PrdId = ? and PrdMst.NewId = ?",
                 {prdId, companyId});
    if (p.next()) {
        f.maxLevel = quickNumber(p.value(0));
        f.minLevel = quickNumber(p.value(1));
        unit = p.value(2).toString();
        f.location = LibFun01::GetProductField1(prdId);
        const QString iso = date.toString(Qt::ISODate);
        // Type and percentage come from the same row, the latest with a rate above zero, so the
        // two belong together. Two separate look-ups could pair the type of one row with the
        // percentage of another.
        QSqlQuery t =
            db::exec(masters,
                     QStringLiteral("select TaxType, TaxRate") + QLatin1String(kQuickRatesWhere) +
                         QStringLiteral("and TaxRate > 0 order by RateDate desc, PrtyWRateId desc limit 1"),
                     {prdId, companyId, iso});
        if (t.next()) {
            f.taxType = taxTypeText(t.value(0).toInt());
            f.taxPercent = quickNumber(t.value(1));
        }
        f.salRate = quickLatest(masters, QStringLiteral("SalRate"), prdId, companyId, iso);
        f.mrp = quickLatest(masters, QStringLiteral("MRP"), prdId, companyId, iso);
        // The order must match Figures::rates, which already holds five empty entries for the loop
        // to overwrite; a sixth column would need a sixth entry there.
        const QStringList columns{QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
                                  QStringLiteral("RateD"), QStringLiteral("RateE")};
        for (int i = 0; i < columns.size(); ++i)
            f.rates[i] = quickLatest(masters, columns.at(i), prdId, companyId, iso);
    }
    f.stock = LibFun01::FormatNumber(stock, 0) + u' ' + unit;
    return f;
}

} // namespace PrdQuickStock
