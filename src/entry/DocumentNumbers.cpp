/*
 * Turns a kind into the number series it draws from and asks DocumentWriter for that series' next
 * number, so all callers of series count alike.
 */
#include "DocumentNumbers.h"

namespace Entry {

DocumentWriter::NumberSeries series(const DocumentKind& kind, int companyId, int yearId,
                                    const QString& prefix)
{
    const Store& s = kind.store;
    // A kind numbered over every prefix compares none.
    const QString prefixColumn = kind.numbersOverPrefixes ? QString() : s.prefix;
    // The prefix is passed even when its column is empty. A kind with docId 5 sharing {7} counts
    // numbers of kinds 5 and 7.
    return {s.header, companyId,    yearId,   kind.seriesKinds(), prefix,
            s.kind,   prefixColumn, s.number, s.kindIsText};
}

qint64 nextNumber(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId,
                  const QString& prefix)
{
    return DocumentWriter::nextNumber(cnYear, series(kind, companyId, yearId, prefix));
}

Documents::Refusal prefixRefusal(const QString& prefix)
{
    // Exactly 20 characters pass, 21 are refused.
    if (prefix.size() <= kPrefixMaxLength)
        return Documents::Refusal::none();
    return Documents::Refusal::info(
        QStringLiteral("The prefix may be at most %1 characters.").arg(kPrefixMaxLength),
        QStringLiteral("Validation Message"), QStringLiteral("TxtDocPrefix"));
}

} // namespace Entry
