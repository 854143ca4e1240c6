#include "DocumentNumbers.h"

namespace Entry {

DocumentWriter::NumberSeries series(const DocumentKind& kind, int companyId, int yearId,
                                    const QString& prefix)
{
    return {kind.store.header, companyId, yearId, kind.seriesKinds(), prefix};
}

qint64 nextNumber(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId,
                  const QString& prefix)
{
    return DocumentWriter::nextNumber(cnYear, series(kind, companyId, yearId, prefix));
}

} // namespace Entry
