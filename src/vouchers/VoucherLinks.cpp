/*
 * Carries a journal voucher's total into the sales bill it is linked to, with the link kind
 * choosing the SP column. linkRefusal has to pass before writeJournalLink runs, because the rate
 * is a division by surchargeBase that the write does not test again. A link without a document id
 * is left alone throughout.
 */
#include "VoucherLinks.h"

#include "Rounding.h"
#include "db/Query.h"

#include <cmath>

namespace Vouchers {

double surchargeBase(const QSqlDatabase& cnYear, qint64 spId)
{
    // The coalesce calls keep one null column from turning a line, or the whole sum, into null; a
    // bill without lines sums to 0.
    const double lines =
        db::scalar(cnYear,
                   QStringLiteral("select coalesce(sum(coalesce(Rate, 0) * coalesce(Qty, 0) - "
                                  "coalesce(Disc1Val, 0)), 0) from SpDet where SpId = ?"),
                   {spId})
            .toDouble();
    const double base =
        lines + db::scalar(cnYear,
                           QStringLiteral("select coalesce(STaxVal, 0) + coalesce(AddOthVal, 0) - "
                                          "coalesce(DiscVal, 0) from SP where SPId = ?"),
                           {spId})
                    .toDouble();
    // Figures come to the paisa; what lies below it is the float's, not the bill's.
    const double paise = std::round(base * 100.0);
    // Without the rounding to paise, a float remainder would cost a whole rupee: 1000.0000001
    // would rise to 1001. A true 1000.01 still does.
    return std::ceil(paise / 100.0);
}

Documents::Refusal linkRefusal(const QSqlDatabase& cnYear, const VoucherLink& link)
{
    if (link.documentId <= 0 || (link.kind != kLinkSurchargeRate && link.kind != kLinkSurchargeValue))
        return Documents::Refusal::none();
    // The value kind is let through first, so the base is queried only for a rate, the one figure
    // that divides by it.
    if (link.kind == kLinkSurchargeValue || surchargeBase(cnYear, link.documentId) > 0)
        return Documents::Refusal::none();
    return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                    QStringLiteral("The bill '") + link.bill +
                                        QStringLiteral("' has no amount to work the surcharge rate on."),
                                    QStringLiteral("Validation Message"), QStringLiteral("Fg"));
}

void writeJournalLink(const QSqlDatabase& cnYear, const VoucherLink& link, double total)
{
    if (link.documentId <= 0)
        return;
    if (link.kind == kLinkSurchargeRate) {
        // A total of 75 on a base of 1001 gives 7.4925, stored as 7.49.
        const double rate =
            Rounding::halfAwayFromZero(100.0 * total / surchargeBase(cnYear, link.documentId), 2);
        db::exec(cnYear, QStringLiteral("update SP set SurRate = ? where SPId = ?"), {rate, link.documentId});
    } else if (link.kind == kLinkSurchargeValue) {
        db::exec(cnYear, QStringLiteral("update SP set SurVal = ? where SPId = ?"), {total, link.documentId});
    }
}

void clearJournalLink(const QSqlDatabase& cnYear, const VoucherLink& link)
{
    if (link.documentId <= 0)
        return;
    // A column name cannot be bound as a parameter, so it is put into the statement from these
    // fixed literals only. Any other link kind leaves it null and nothing is updated.
    const char* column = link.kind == kLinkSurchargeRate    ? "SurRate"
                         : link.kind == kLinkSurchargeValue ? "SurVal"
                         : link.kind == kLinkNoEdit         ? "LinkId"
                                                            : nullptr;
    if (column)
        db::exec(cnYear, QStringLiteral("update SP set %1 = 0 where SPId = ?").arg(QLatin1StringView(column)),
                 {link.documentId});
}

} // namespace Vouchers
