// A party's latest quotation as the product list of a document window: in a window whose rate
// pick-up works from quotations, the product box offers only what was last quoted to the party.
// A name typed or a code is still looked up in the whole product master.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QStandardItemModel>

namespace Entry {
namespace QuotedProducts {

inline constexpr QLatin1StringView kNoQuotation =
    QLatin1StringView("Not found any quotation for this customer.");

// The products of the party's latest quotation of the year (kind 77 with lines: the latest date,
// of one date the one saved last), in line order, each once; empty when the party has none.
// Throws db::DbError.
QList<qint64> latest(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 partyId);

// Puts the product list to the products of the party's latest quotation, by name. A party with no
// quotation is told so (kNoQuotation, "Help message") and the list stays as it was; no party (0)
// changes nothing. True when the list was replaced. Throws db::DbError.
bool offer(QStandardItemModel& products, const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
           int companyId, int yearId, qint64 partyId);

} // namespace QuotedProducts
} // namespace Entry
