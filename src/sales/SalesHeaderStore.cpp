/*
 * Turns what was typed in a party, sales account or salesman box into a Check: the account found,
 * the next step, a message and whether to clear. Codes and sales account names go through shared
 * Entry checks, while party and salesman names are decided here from the key that
 * Entry::accountByName returns. The group type lists above the look-ups set which accounts each
 * box accepts.
 */
#include "SalesHeaderStore.h"

#include "PartyTypes.h"

#include <QStringList>

namespace SalesHeaderStore {

QStringList partyGroupTypes(bool cashSale)
{
    return cashSale ? PartyTypes::partiesOrCash() : PartyTypes::parties();
}

QStringList salesGroupTypes()
{
    return {QStringLiteral("SALE")};
}

Check partyByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code, bool cashSale)
{
    return Entry::codeCheck(cnMaster, companyId, code, partyGroupTypes(cashSale));
}

Check salesAccountByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code)
{
    return Entry::codeCheck(cnMaster, companyId, code, salesGroupTypes());
}

Check salesmanByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code)
{
    // The empty group list is how any account is let through.
    return Entry::codeCheck(cnMaster, companyId, code, {}, kNoSalesmanCode);
}

Check partyByName(const QSqlDatabase& cnMaster, int companyId, const QString& name, bool cashSale)
{
    Check c;
    // A blank name only asks for clearing; next keeps its default and no look-up is made.
    if (name.trimmed().isEmpty()) {
        c.clear = true;
        return c;
    }
    c.account = Entry::accountByName(cnMaster, companyId, name, partyGroupTypes(cashSale));
    // Key 0 means no account was found, so it is tested before inGroups, which describes a found
    // account.
    if (c.account.actId == 0) {
        c.next = Check::Next::Add;
    } else if (!c.account.inGroups) {
        c.next = Check::Next::AskToAdd;
        c.message = QString(Entry::kAddPartyQuestion);
        c.clear = true;
    }
    return c;
}

Check salesAccountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name)
{
    return Entry::mainAccountNameCheck(cnMaster, companyId, name, salesGroupTypes());
}

Check salesmanByName(const QSqlDatabase& cnMaster, int companyId, const QString& name)
{
    Check c;
    if (name.trimmed().isEmpty()) {
        c.clear = true;
        return c;
    }
    c.account = Entry::accountByName(cnMaster, companyId, name, {});
    if (c.account.actId == 0) {
        c.next = Check::Next::AskToAdd;
        c.message = QString(Entry::kAddPartyQuestion);
        c.clear = true;
    }
    return c;
}

} // namespace SalesHeaderStore
