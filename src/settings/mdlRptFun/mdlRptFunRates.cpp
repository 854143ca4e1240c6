/*
 * Builds one query that lets the database pick the dated rate row in force for a single column,
 * and copies that row into a StoredRate.
 */
#include "mdlRptFunRates.h"

#include "LookupSql.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QStringList>

namespace mdlRptFun {

StoredRate GetStoredRateAsOn(const QSqlDatabase& cn, int companyId, qint64 itemId, const QString& defType,
                             const QString& rateType, qint64 partyId, const QString& column,
                             const QDate& date)
{
    static const QStringList columns{QStringLiteral("PurRate"),  QStringLiteral("SalRate"),
                                     QStringLiteral("MRP"),      QStringLiteral("TaxRate"),
                                     QStringLiteral("DiscRate"), QStringLiteral("RateA"),
                                     QStringLiteral("RateB"),    QStringLiteral("RateC"),
                                     QStringLiteral("RateD"),    QStringLiteral("RateE")};
    // A column name cannot be bound as a parameter, so it is joined into the SQL text; the fixed
    // list keeps any other text out of it.
    if (!columns.contains(column))
        throw db::DbError(QStringLiteral("Unknown rate column ") + column, 0, QString(),
                          QStringLiteral("mdlRptFun"));
    QString sql =
        QStringLiteral("select PrtyWRateId, RateDate, ") + column +
        QStringLiteral(", TaxType from PrtyWRate where NewId = ? and PrdId = ? and trim(DefType) = ? "
                       "and RateType = ? and RateDate < ? and ") +
        column + QStringLiteral(" > 0");
    // The strict < against the following day takes in rows stamped with a time on the date itself:
    // for 10 April, a row of 10 April 15:00 still counts.
    db::Params params{companyId, itemId, defType.trimmed(), rateType.trimmed(), LookupSql::dayAfter(date)};
    if (rateType.trimmed() == QLatin1String("2")) {
        sql += QStringLiteral(" and ActId = ?");
        params << partyId;
    }
    sql += QStringLiteral(" order by RateDate desc, PrtyWRateId desc limit 1");
    QSqlQuery q = db::exec(cn, sql, params);
    StoredRate r;
    if (q.next()) {
        r.found = true;
        r.rowId = q.value(0).toLongLong();
        // The stored date may carry a time part, so only the first ten characters, yyyy-MM-dd, are
        // parsed.
        r.rateDate = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        r.value = q.value(2).toDouble();
        r.taxType = q.value(3).toInt();
    }
    return r;
}

} // namespace mdlRptFun
