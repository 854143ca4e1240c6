/*
 * Moves one rate per product onto the first day of the open year with a single UPDATE on the
 * masters file, and reports how many rows changed.
 */
#include "RateDateMove.h"

#include "FormErrors.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace RateDateMove {

YearEnd::StepReport run(const YearEnd::OpenYear& open)
{
    YearEnd::StepReport report{QStringLiteral("Product rate dates"), {}, false};
    // Written as yyyy-MM-dd, so comparing dates as text in the SQL follows the calendar.
    const QString first = open.from.toString(Qt::ISODate);
    try {
        db::Transaction tx(open.masters);
        // The innermost select picks a product's earliest row, the lowest id on equal dates. For a
        // year from 2024-04-01, rates of 2022-01-10 and 2023-06-01 become 2024-04-01 and
        // 2023-06-01; without NOT EXISTS a second run would move the other one too.
        const QSqlQuery q = db::exec(
            open.masters,
            // A product with a rate on the first day already is done: a second run moves nothing more.
            QStringLiteral(
                "UPDATE PrtyWRate SET RateDate = ? WHERE substr(RateDate, 1, 10) < ? AND NOT EXISTS "
                "(SELECT 1 FROM PrtyWRate x WHERE x.PrdId = PrtyWRate.PrdId AND x.NewId = PrtyWRate.NewId "
                "AND substr(x.RateDate, 1, 10) = ?) AND PrtyWRateId IN "
                "(SELECT (SELECT r.PrtyWRateId FROM PrtyWRate r WHERE r.PrdId = p.PrdId AND r.NewId = ? "
                "ORDER BY r.RateDate, r.PrtyWRateId LIMIT 1) FROM PrdMst p WHERE p.NewId = ?)"),
            {first, first, first, open.companyId, open.companyId});
        const int moved = q.numRowsAffected();
        tx.commit();
        report.lines << QStringLiteral("%1 products' earliest rates dated %2.")
                            .arg(moved)
                            .arg(open.from.toString(QStringLiteral("dd-MM-yyyy")));
    } catch (const std::exception& e) {
        report.failed = true;
        report.lines << QStringLiteral("Nothing was changed: ") + FormErrors::describe(e);
    }
    return report;
}

} // namespace RateDateMove
