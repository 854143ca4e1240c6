/*
 * Runs the queries behind the account boxes: the list, a name by id and an id by name, all limited
 * to one company. The list and the name look-up share an optional condition on the group type,
 * which adds its values to the parameters as it writes its marks.
 */
#include "RegisterAccounts.h"

#include "db/Query.h"

#include <QSqlQuery>

namespace RegisterAccounts {

namespace {

// " and ActGrpMst.ActGrpType in (?, ?)" with its values; nothing for no types.
QString registerTypeCondition(const QStringList& types, db::Params& params)
{
    if (types.isEmpty())
        return {};
    // Values are bound by position, so the caller must already have added those for the marks that
    // stand earlier in the statement.
    for (const QString& t : types)
        params << t;
    return QStringLiteral(" and ActGrpMst.ActGrpType in (") + db::marks(types.size()) + u')';
}

} // namespace

QStringList cashAndBank()
{
    return {QStringLiteral("CASH"), QStringLiteral("BANK")};
}

QStringList bankOnly()
{
    return {QStringLiteral("BANK")};
}

QStringList cashOnly()
{
    return {QStringLiteral("CASH")};
}

// The left join keeps an account without a group when no types are given; with types its group
// type is null and it drops out.
QList<QPair<qint64, QString>> accounts(const QSqlDatabase& masters, int companyId,
                                       const QStringList& groupTypes)
{
    db::Params params{companyId};
    // Building the text also completes params, so it has to be done before the query runs.
    const QString sql =
        QStringLiteral("select distinct ActMst.ActId, ActMst.ActName from ActMst left join ActGrpMst "
                       "on ActMst.ActGrpId = ActGrpMst.ActGrpId where ActMst.NewId = ?") +
        registerTypeCondition(groupTypes, params) + QStringLiteral(" order by ActMst.ActName");
    QList<QPair<qint64, QString>> out;
    QSqlQuery q = db::exec(masters, sql, params);
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

QString nameOfId(const QSqlDatabase& masters, int companyId, qint64 id, const QStringList& groupTypes)
{
    db::Params params{id, companyId};
    const QString sql =
        QStringLiteral("select ActMst.ActName from ActMst left join ActGrpMst on ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId where ActMst.ActId = ? and ActMst.NewId = ?") +
        registerTypeCondition(groupTypes, params);
    return db::scalar(masters, sql, params).toString();
}

// The database trims and changes the case on both sides, so one rule applies to both. Of several
// accounts with the same name the lowest id is taken.
qint64 idOfName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    return db::scalar(
               masters,
               QStringLiteral("select ActId from ActMst where upper(trim(ActName)) = upper(trim(?)) and "
                              "NewId = ? order by ActId limit 1"),
               {name, companyId})
        .toLongLong();
}

} // namespace RegisterAccounts
