/*
 * Looks accounts up by id and returns what it finds as a hash, from which OrderedBills::take fills
 * in the party of each bill.
 */
#include "TaxSummaryParties.h"

#include "db/RowReader.h"

#include <QStringList>

namespace TaxSummaryParties {

QHash<qint64, Party> read(const QSqlDatabase& masters, const QSet<qint64>& ids)
{
    QHash<qint64, Party> out;
    const QList<qint64> all(ids.cbegin(), ids.cend());
    // Each id uses one bound parameter and SQLite limits how many a statement may have: 1200 ids
    // run as queries of 500, 500 and 200, an empty set as none.
    constexpr qsizetype slice = 500;
    for (qsizetype at = 0; at < all.size(); at += slice) {
        db::Params params;
        for (qsizetype i = at; i < std::min(all.size(), at + slice); ++i)
            params << all.at(i);
        db::RowReader q(
            masters,
            QStringLiteral("SELECT A.ActId, A.ActName, "
                           "(SELECT D.BSTNo FROM ActDet D WHERE D.ActId = A.ActId ORDER BY D.rowid LIMIT 1), "
                           "(SELECT D.CSTNo FROM ActDet D WHERE D.ActId = A.ActId ORDER BY D.rowid LIMIT 1) "
                           "FROM ActMst A WHERE A.ActId IN (%1)")
                .arg(db::marks(params.size())),
            params);
        while (q.next())
            out.insert(q.integer(0), {q.text(1), q.text(2), q.text(3)});
    }
    return out;
}

} // namespace TaxSummaryParties
