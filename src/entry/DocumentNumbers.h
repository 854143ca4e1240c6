// The numbers of a kind's series: one rule for the number a window offers and the free number a
// save takes. A series is the kind's header table, the company and year, the kind with the kinds
// that share its numbers, and the prefix compared trimmed and without case (a missing prefix is
// the empty one).
#pragma once

#include "DocumentKind.h"
#include "Refusal.h"

namespace Entry {

DocumentWriter::NumberSeries series(const DocumentKind& kind, int companyId, int yearId,
                                    const QString& prefix);

// The largest number of the series plus one; 1 when it has none. Throws db::DbError.
qint64 nextNumber(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId,
                  const QString& prefix);

// The longest prefix a series takes, as the number box's prefix box allows.
inline constexpr int kPrefixMaxLength = 20;

// A prefix longer than that, as a caller other than the box may hand a save: "The prefix may be at
// most 20 characters."; none otherwise.
Documents::Refusal prefixRefusal(const QString& prefix);

} // namespace Entry
