#include "Statistics.h"

#include "DbError.h"
#include "Query.h"
#include "Transaction.h"

namespace db {

bool keepStatistics(const QSqlDatabase& cn)
{
    try {
        // PRAGMA values cannot be bound; the sample is our own number.
        exec(cn, QStringLiteral("PRAGMA analysis_limit = %1").arg(kStatisticsSample));
        Transaction tx(cn);
        exec(cn, QStringLiteral("ANALYZE"));
        tx.commit();
        return true;
    } catch (const CollisionError&) {
        return false;
    }
}

} // namespace db
