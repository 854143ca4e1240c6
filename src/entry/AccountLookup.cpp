/*
 * Finds an account in ActMst by name, code or key and judges what leaving a header box should lead
 * to. The look-ups hand a WHERE fragment and its value to one shared reader, which adds the
 * company, the group test and the credit days. The checks build on those look-ups and return a
 * HeaderCheck for the window to act on; they show nothing themselves. No state is kept between
 * calls, and database errors pass through to the caller.
 */
#include "AccountLookup.h"

#include "PartyTypes.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {

namespace {

// The account row of a WHERE clause on ActMst (with its bound values), completed with its group
// check and credit days.
FoundAccount lookupAccount(const QSqlDatabase& cn, int companyId, const QString& where, const QVariant& value,
                           const QStringList& groupTypes)
{
    // The where text goes into the SQL as it stands, so it must be a fixed fragment with exactly
    // one mark, bound after the company. If several rows match, the lowest key wins: of 40 and 75,
    // account 40 is taken.
    FoundAccount a;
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
    // With no types given the test is skipped and inGroups stays false, so it means something only
    // when types were passed.
    if (!groupTypes.isEmpty()) {
        db::Params params{a.actId};
        for (const QString& t : groupTypes)
            params << t;
        a.inGroups =
            db::exists(cn,
                       QStringLiteral("SELECT 1 FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                                      "ActGrpMst.ActGrpId WHERE ActMst.ActId = ? AND ActGrpType IN (") +
                           db::marks(groupTypes.size(), u",") + QLatin1Char(')'),
                       params);
    }
    const QVariant days = db::scalar(
        cn,
        QStringLiteral("SELECT ActLimitDays FROM ActLimit WHERE ActId = ? AND NewId = ? ORDER BY ActLimitId"),
        {a.actId, companyId});
    // A null result becomes "" while a stored 0 becomes "0", so the caller can still tell no limit
    // from a limit of zero days.
    a.dueDays = days.isNull() ? QString() : QString::number(days.toLongLong());
    return a;
}

} // namespace

FoundAccount accountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                           const QStringList& groupTypes)
{
    // The value is folded here and the column in the SQL; both must be treated alike, so that "
    // ravi " finds "Ravi".
    return lookupAccount(cnMaster, companyId, QStringLiteral("UPPER(TRIM(ActName)) = ?"),
                         name.trimmed().toUpper(), groupTypes);
}

FoundAccount accountByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code,
                           const QStringList& groupTypes)
{
    return lookupAccount(cnMaster, companyId, QStringLiteral("UPPER(TRIM(ActUsrCode1)) = ?"),
                         code.trimmed().toUpper(), groupTypes);
}

HeaderCheck codeCheck(const QSqlDatabase& cnMaster, int companyId, const QString& code,
                      const QStringList& groupTypes, QLatin1StringView refusal)
{
    HeaderCheck c;
    // Returns before the query, because an empty code would match an account stored with a blank
    // one.
    if (code.trimmed().isEmpty())
        return c;
    c.account = accountByCode(cnMaster, companyId, code, groupTypes);
    // An empty type list accepts an account of any group, so inGroups is read only when types were
    // given.
    if (c.account.actId == 0 || (!groupTypes.isEmpty() && !c.account.inGroups)) {
        c.next = HeaderCheck::Next::Refuse;
        c.message = QString(refusal);
        c.clear = c.account.actId != 0;
    }
    return c;
}

namespace {

// A name list left: an empty name empties code and key (clear, nothing looked up); else the
// account of that name, for the caller's rule.
HeaderCheck accountLookupNamed(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                               const QStringList& groupTypes)
{
    HeaderCheck c;
    if (name.trimmed().isEmpty())
        c.clear = true;
    else
        c.account = accountByName(cnMaster, companyId, name, groupTypes);
    return c;
}

} // namespace

QStringList partyGroupTypes()
{
    return PartyTypes::partiesOrCash();
}

HeaderCheck partyNameCheck(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                           const QStringList& groupTypes)
{
    HeaderCheck c = accountLookupNamed(cnMaster, companyId, name, groupTypes);
    // Here clear can only mean an empty name. It leaves as Accept with no account, which makes
    // takeNamedAccount empty the code and key; going on would offer to add a party without a name.
    if (c.clear)
        return c;
    // Needs a non-empty type list: without one inGroups is false and even a known account would
    // lead to the question.
    if (c.account.actId == 0 || !c.account.inGroups) {
        c.next = HeaderCheck::Next::AskToAdd;
        c.message = QString(kAddPartyQuestion);
        c.clear = c.account.actId != 0;
    }
    if (c.account.dueDays.isEmpty())
        c.account.dueDays = QStringLiteral("0");
    return c;
}

HeaderCheck mainAccountNameCheck(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                                 const QStringList& groupTypes)
{
    HeaderCheck c = accountLookupNamed(cnMaster, companyId, name, groupTypes);
    if (c.clear)
        return c;
    // An unknown name gets a title and leaves clear false, so applyNameCheck warns and keeps the
    // old code and key. A name from another group gets no title and empties them.
    if (c.account.actId == 0) {
        c.next = HeaderCheck::Next::Refuse;
        c.message = QString(kNoAccountName);
        c.title = QString(kSearchTitle);
    } else if (!c.account.inGroups) {
        c.next = HeaderCheck::Next::Refuse;
        c.message = QString(kNoPartyName);
        c.clear = true;
    }
    return c;
}

FoundAccount accountById(const QSqlDatabase& cnMaster, int companyId, qint64 actId,
                         const QStringList& groupTypes)
{
    return lookupAccount(cnMaster, companyId, QStringLiteral("ActId = ?"), actId, groupTypes);
}

FoundAccount accountByKey(const QSqlDatabase& cnMaster, int companyId, qint64 actId)
{
    FoundAccount a = accountById(cnMaster, companyId, actId, {});
    if (a.actId > 0 || actId <= 0)
        return a;
    // The second read drops the company filter and fills only key, code and name; the credit days
    // stay "".
    QSqlQuery q = db::exec(
        cnMaster, QStringLiteral("SELECT ActUsrCode1, ActName FROM ActMst WHERE ActId = ?"), {actId});
    if (q.next()) {
        a.actId = actId;
        a.code = q.value(0).toString();
        a.name = q.value(1).toString();
    }
    return a;
}

} // namespace Entry
