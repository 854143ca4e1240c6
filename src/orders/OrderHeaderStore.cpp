/*
 * Puts the family's own rules on top of the shared Entry lookups, with no state kept between
 * calls: the prefix of kind 171, the due days of a party, and the group types that count as a
 * party.
 */
#include "OrderHeaderStore.h"

#include "DocumentNumbers.h"
#include "DocumentSeries.h"

namespace OrderHeaderStore {

QString idlePrefix(const QSqlDatabase& cnYear, const Entry::DocumentKind& kind, int companyId, int yearId,
                   const QString& prefixShown)
{
    if (kind.docId == Orders::kChallan171)
        return prefixShown;
    return Entry::latestPrefix(cnYear, kind, companyId, yearId);
}

qint64 proposedNumber(const QSqlDatabase& cnYear, const Entry::DocumentKind& kind, int companyId, int yearId,
                      const QString& prefix)
{
    return Entry::nextNumber(cnYear, kind, companyId, yearId, prefix);
}

HeaderState idleState()
{
    return {};
}

Check partyByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code)
{
    return Entry::codeCheck(cnMaster, companyId, code, Entry::partyGroupTypes());
}

Check partyByName(const Orders::Variant& variant, const QSqlDatabase& cnMaster, int companyId,
                  const QString& name)
{
    Check c = Entry::partyNameCheck(cnMaster, companyId, name, Entry::partyGroupTypes());
    // Any outcome but Accept also drops the due days, so a refused or questioned name brings none
    // into the header.
    if (!variant.dueDaysFromParty || c.next != Check::Next::Accept)
        c.account.dueDays.clear();
    return c;
}

} // namespace OrderHeaderStore
