/*
 * Builds level lists from a single dated row of PrtyWRate, one entry for each column above 0. The
 * rate and discount lists share one reader and differ in their column table and in whether the
 * value is shown. levelValue then searches such a list by letter.
 */
#include "PriceLevels.h"

#include "FooterCalc.h"
#include "LookupSql.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace Entry::PriceLevels {

namespace {

struct ChoiceLevelColumn
{
    const char* column;
    const char* label;
};

// The first character of a label becomes the level's letter ("Std: " gives "S"), so labels within
// one table must begin with different letters. The table's order is the list's order.
constexpr ChoiceLevelColumn kChoiceRateColumns[] = {{"SalRate", "Std: "}, {"RateA", "A: "}, {"RateB", "B: "},
                                                    {"RateC", "C: "},     {"RateD", "D: "}, {"RateE", "E: "}};
constexpr ChoiceLevelColumn kChoiceDiscColumns[] = {{"DiscRate", "Std: "},
                                                    {"DiscRateA", "A: "},
                                                    {"DiscRateB", "B: "},
                                                    {"DiscRateC", "C: "},
                                                    {"DiscRateD", "D: "}};

template <std::size_t N>
QList<Level> choiceLevels(const QSqlDatabase& cn, int companyId, qint64 prdId, const QDate& date,
                          const ChoiceLevelColumn (&columns)[N], bool showValue)
{
    QList<Level> out;
    // The newest general row on or before the date; a row of the same date: the first stored.
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("select * from PrtyWRate where NewId = ? and PrdId = ? and "
                                          "RateDate < ? and RateType = '1' "
                                          "order by RateDate desc, PrtyWRateId limit 1"),
                           {companyId, prdId, LookupSql::dayAfter(date)});
    // Without a matching row the list is empty, which choose answers with no level.
    if (!q.next())
        return out;
    for (const ChoiceLevelColumn& c : columns) {
        const double v = q.value(QString::fromLatin1(c.column)).toDouble();
        // A NULL column converts to 0 and is left out like a stored 0.
        if (!(v > 0))
            continue;
        Level level;
        level.valueText = Documents::FooterCalc::plainText(v);
        level.text = QString::fromLatin1(c.label) + (showValue ? level.valueText : QString());
        // 12.5 becomes 12 and 13.5 becomes 14, while valueText keeps the fraction that value()
        // parses back.
        level.itemData = qint64(std::nearbyint(v)); // the default rounding mode: halves to even
        out << level;
    }
    return out;
}

} // namespace

QList<Level> rateLevels(const QSqlDatabase& cnMaster, int companyId, qint64 prdId, const QDate& date,
                        int listStyle)
{
    // Another style returns before the database is queried.
    if (listStyle != 0 && listStyle != 1)
        return {};
    return choiceLevels(cnMaster, companyId, prdId, date, kChoiceRateColumns, listStyle == 0);
}

QList<Level> discountLevels(const QSqlDatabase& cnMaster, int companyId, qint64 prdId, const QDate& date)
{
    return choiceLevels(cnMaster, companyId, prdId, date, kChoiceDiscColumns, true);
}

double levelValue(const QList<Level>& levels, const QString& letter)
{
    // The comparison is case-sensitive and letter() is upper case, so "a" finds nothing where "A"
    // does. Listed values are above 0, so a result of 0 means the level is absent.
    for (const Level& l : levels)
        if (l.letter() == letter)
            return l.value();
    return 0.0;
}

} // namespace Entry::PriceLevels
