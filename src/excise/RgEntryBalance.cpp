/*
 * Sums one side of an entry's movements, with the part choosing the movement kinds and the period
 * choosing the date comparison, and gets the remainder as the difference of two such sums.
 */
#include "RgEntryBalance.h"

#include "db/Query.h"

#include <QDate>

namespace RGMods {

double GetRGEntryBalance(const QSqlDatabase& cnYear, int part, qint64 prdEntId, const QDate& date,
                         const QString& period)
{
    if (part != 2 && part != 3)
        return 0;
    // For 10 May, a movement dated that day is counted by "Cl" but not by "Op". The word must
    // match exactly, as "cl" falls through to 0.
    QString dateTest;
    if (period == QLatin1String("Op"))
        dateTest = QStringLiteral(" < ?");
    else if (period == QLatin1String("Cl"))
        dateTest = QStringLiteral(" <= ?");
    else
        return 0;
    // Dates are compared as their ISO day, so a stored time of day never moves a movement.
    const QString sql = QStringLiteral("select sum(d.PrdQty) from PrdEntDet d join SP on SP.SPId = d.SpId "
                                       "where d.DocId in (") +
                        (part == 2 ? kRgReceiptKinds : kRgIssueKinds) +
                        QStringLiteral(") and d.PrdEntId = ? and trim(coalesce(SP.UpStk, '')) = '1' "
                                       "and substr(d.DocDate, 1, 10)") +
                        dateTest;
    // ISO days sort as text in calendar order, which is what makes the comparison in the query
    // valid.
    return db::scalar(cnYear, sql, {prdEntId, date.toString(Qt::ISODate)}).toDouble(); // Null: 0
}

double RGEntryRemaining(const QSqlDatabase& cnYear, qint64 prdEntId, const QDate& date, const QString& period)
{
    return GetRGEntryBalance(cnYear, 2, prdEntId, date, period) -
           GetRGEntryBalance(cnYear, 3, prdEntId, date, period);
}

} // namespace RGMods
