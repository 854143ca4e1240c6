/*
 * Picks the order kind or the bill kind for docId and leaves reading the series to
 * Entry::readSeries.
 */
#include "SalesNavigation.h"

#include "SalesKind.h"

namespace SalesNavigation {

Series read(const QSqlDatabase& cnYear, bool orders, int docId, int companyId, int yearId,
            const QString& prefix)
{
    return Entry::readSeries(cnYear, orders ? Sales::orderKind(docId) : Sales::documentKind(docId), companyId,
                             yearId, prefix);
}

} // namespace SalesNavigation
