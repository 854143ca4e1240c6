#include "StockGroupCopies.h"

#include "db/KeptStatements.h"

#include <QList>
#include <QSqlQuery>

namespace StockGroupCopies {

int stamp(const QSqlDatabase& year, const QSqlDatabase& masters, const QString& table, const QString& where,
          const db::Params& params)
{
    int written = 0;
    QList<qint64> products;
    db::KeptStatement read(year, QStringLiteral("select distinct PrdId from ") + table +
                                     QStringLiteral(" where ") + where);
    QSqlQuery& q = read.run(params);
    while (q.next())
        products << q.value(0).toLongLong();
    for (qint64 prdId : products) {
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
        db::Params p{group, mainGroup};
        p << params << prdId << group << mainGroup;
        written += db::write(
            year,
            QStringLiteral("update ") + table + QStringLiteral(" set PrdGrpId = ?, PrdGrpMnId = ? where (") +
                where + QStringLiteral(") and PrdId = ? and (PrdGrpId is not ? or PrdGrpMnId is not ?)"),
            p);
    }
    return written;
}

int stampOpeningStockWithoutGroups(const QSqlDatabase& year, const QSqlDatabase& masters)
{
    return stamp(year, masters, QStringLiteral("OpStk"),
                 QStringLiteral("coalesce(PrdGrpId, 0) = 0 and coalesce(PrdGrpMnId, 0) = 0"), {});
}

} // namespace StockGroupCopies
