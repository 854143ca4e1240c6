#include "StockGroupCopies.h"

#include "db/KeptStatements.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>

#include <utility>

namespace StockGroupCopies {

int stamp(const QSqlDatabase& year, const QSqlDatabase& masters, const QString& table, const QString& where,
          const db::Params& params)
{
    // The rows are read once and each is written by its key: an update per product selecting by
    // `where` again passes over the whole table for every product whenever `where` names no indexed
    // column (an older year's 20,000 opening stock rows took most of a minute, the year locked).
    QList<std::pair<qint64, qint64>> rows; // row key, product
    {
        db::KeptStatement read(year, QStringLiteral("select rowid, PrdId from ") + table +
                                         QStringLiteral(" where ") + where);
        QSqlQuery& q = read.run(params);
        while (q.next())
            rows.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    }
    QHash<qint64, std::pair<qint64, qint64>> groups; // product -> group, main group
    const QString update = QStringLiteral("update ") + table +
                           QStringLiteral(" set PrdGrpId = ?, PrdGrpMnId = ? where rowid = ? and (") + where +
                           QStringLiteral(") and (PrdGrpId is not ? or PrdGrpMnId is not ?)");
    int written = 0;
    for (const auto& [rowId, prdId] : rows) {
        auto found = groups.constFind(prdId);
        if (found == groups.constEnd()) {
            qint64 group = 0;
            qint64 mainGroup = 0;
            db::KeptStatement groupOf(
                masters, QStringLiteral("select PrdMst.PrdGrpId, ifnull(PrdGrpMst.PrdGrpMnId, 0) from "
                                        "PrdMst left join PrdGrpMst on PrdGrpMst.PrdGrpId = "
                                        "PrdMst.PrdGrpId where PrdMst.PrdId = ?"));
            QSqlQuery& m = groupOf.run({prdId});
            if (m.next()) {
                group = m.value(0).toLongLong();
                mainGroup = m.value(1).toLongLong();
            }
            found = groups.insert(prdId, {group, mainGroup});
        }
        const auto [group, mainGroup] = *found;
        db::Params p{group, mainGroup, rowId};
        p << params << group << mainGroup;
        written += db::write(year, update, p);
    }
    return written;
}

int stampOpeningStockWithoutGroups(const QSqlDatabase& year, const QSqlDatabase& masters)
{
    return stamp(year, masters, QStringLiteral("OpStk"),
                 QStringLiteral("coalesce(PrdGrpId, 0) = 0 and coalesce(PrdGrpMnId, 0) = 0"), {});
}

} // namespace StockGroupCopies
