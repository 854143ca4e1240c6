#include "SalesHeaderStore.h"

#include "DocumentNumbers.h"
#include "DocumentSeries.h"
#include "SalesKind.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QStringList>

namespace SalesHeaderStore {

namespace {

// The account row of a WHERE clause on ActMst (with its bound values), completed with its group
// check and credit days.
Account salesHeaderAccount(const QSqlDatabase& cn, int companyId, const QString& where, const QVariant& value,
                           const QStringList& groupTypes)
{
    Account a;
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("SELECT ActId, ActName, ActUsrCode1 FROM ActMst WHERE NewId = ? AND ") +
                     where + QStringLiteral(" ORDER BY ActId LIMIT 1"),
                 {companyId, value});
    if (!q.next())
        return a;
    a.actId = q.value(0).toLongLong();
    a.name = q.value(1).toString();
    a.code = q.value(2).toString();
    if (!groupTypes.isEmpty()) {
        QStringList marks;
        db::Params params{a.actId};
        for (const QString& t : groupTypes) {
            marks << QStringLiteral("?");
            params << t;
        }
        a.inGroups =
            db::exists(cn,
                       QStringLiteral("SELECT 1 FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                                      "ActGrpMst.ActGrpId WHERE ActMst.ActId = ? AND ActGrpType IN (") +
                           marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                       params);
    }
    const QVariant days = db::scalar(
        cn,
        QStringLiteral("SELECT ActLimitDays FROM ActLimit WHERE ActId = ? AND NewId = ? ORDER BY ActLimitId"),
        {a.actId, companyId});
    a.dueDays = days.isNull() ? QString() : QString::number(days.toLongLong());
    return a;
}

} // namespace

qint64 nextNumber(const QSqlDatabase& cnYear, const DocKey& key, const QString& prefix)
{
    // The one rule of every series: the save takes its free number by the same one.
    return Entry::nextNumber(cnYear, Sales::documentKind(key.docId), key.companyId, key.yearId, prefix);
}

NumberState numberState(const QSqlDatabase& cnYear, const DocKey& key, const QString& prefix, qint64 number,
                        qint64* spId)
{
    // The kind shares its numbers only with deleted bills: a shared number is a deleted bill's.
    switch (Entry::numberState(cnYear, Sales::documentKind(key.docId), key.companyId, key.yearId, prefix,
                               number, spId)) {
    case Entry::NumberState::Free:
        return NumberState::Free;
    case Entry::NumberState::Shared:
        return NumberState::Deleted;
    case Entry::NumberState::Used:
        break;
    }
    return NumberState::Used;
}

QString latestPrefix(const QSqlDatabase& cnYear, const DocKey& key)
{
    return Entry::latestPrefix(cnYear, Sales::documentKind(key.docId), key.companyId, key.yearId);
}

QStringList partyGroupTypes(bool cashSale)
{
    QStringList types{QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY"),
                      QStringLiteral("PRTY")};
    if (cashSale)
        types << QStringLiteral("CASH");
    return types;
}

Account accountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                      const QStringList& groupTypes)
{
    return salesHeaderAccount(cnMaster, companyId, QStringLiteral("UPPER(TRIM(ActName)) = ?"),
                              name.trimmed().toUpper(), groupTypes);
}

Account accountByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code,
                      const QStringList& groupTypes)
{
    return salesHeaderAccount(cnMaster, companyId, QStringLiteral("UPPER(TRIM(ActUsrCode1)) = ?"),
                              code.trimmed().toUpper(), groupTypes);
}

Account accountById(const QSqlDatabase& cnMaster, int companyId, qint64 actId, const QStringList& groupTypes)
{
    return salesHeaderAccount(cnMaster, companyId, QStringLiteral("ActId = ?"), actId, groupTypes);
}

} // namespace SalesHeaderStore
