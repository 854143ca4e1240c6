// The quantity of an RG23D entry (PrdEnt) received or issued up to a date, from its movements
// (PrdEntDet) on documents that update stock (SP.UpStk "1"). One function for every reader of an
// entry's balance: the entry picker of the excise invoice, the loaded invoice's available column,
// the RG23D register and the year-end carry of pending entries.
#pragma once

#include <QSqlDatabase>
#include <QString>

class QDate;

namespace RGMods {

// The movement kinds (PrdEntDet.DocId) of each side, as SQL lists.
inline constexpr QLatin1StringView kRgReceiptKinds = QLatin1StringView("1, 3, 174, 202");
inline constexpr QLatin1StringView kRgIssueKinds = QLatin1StringView("2, 4");

// part 1 (the opening part) gives 0; part 2 the received quantity, part 3 the issued quantity of
// the entry; period "Op" counts movements dated before the date, "Cl" those dated on or before it
// (exactly that case). Any other part or period gives 0. A failing query throws db::DbError.
double GetRGEntryBalance(const QSqlDatabase& cnYear, int part, qint64 prdEntId, const QDate& date,
                         const QString& period);

// Received minus issued, both taken with the same date and period.
double RGEntryRemaining(const QSqlDatabase& cnYear, qint64 prdEntId, const QDate& date,
                        const QString& period);

} // namespace RGMods
