// The series the sales window walks with PgUp and PgDn: the shared series of the entry library
// (Entry::Series) over the window's kind, its sales invoices (SP) or its orders (SPOrd). Deleted
// bills (kind 207) are another kind and never belong to it.
#pragma once

#include "DocumentSeries.h"

namespace SalesNavigation {

inline constexpr QLatin1StringView kLast = Entry::kLastOfSeries;
inline constexpr QLatin1StringView kFirst = Entry::kFirstOfSeries;
inline constexpr QLatin1StringView kNoRecords = Entry::kNoDocuments;
inline constexpr QLatin1StringView kNoRecordsTitle = Entry::kNoDocumentsTitle;

using Series = Entry::Series;
using Direction = Entry::Direction;
using Step = Entry::Step;
using Entry::step;

// The rows of the series of kind docId (an order kind when orders), read now.
Series read(const QSqlDatabase& cnYear, bool orders, int docId, int companyId, int yearId,
            const QString& prefix);

} // namespace SalesNavigation
