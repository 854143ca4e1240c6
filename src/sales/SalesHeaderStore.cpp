#include "SalesHeaderStore.h"

#include "DocumentNumbers.h"
#include "DocumentSeries.h"
#include "SalesKind.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QStringList>

namespace SalesHeaderStore {

Entry::DocumentKind kindOf(const DocKey& key)
{
    return key.orders ? Sales::orderKind(key.docId) : Sales::documentKind(key.docId);
}

qint64 nextNumber(const QSqlDatabase& cnYear, const DocKey& key, const QString& prefix)
{
    // The one rule of every series: the save takes its free number by the same one.
    return Entry::nextNumber(cnYear, kindOf(key), key.companyId, key.yearId, prefix);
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
    return Entry::latestPrefix(cnYear, kindOf(key), key.companyId, key.yearId);
}

QStringList partyGroupTypes(bool cashSale)
{
    QStringList types{QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY"),
                      QStringLiteral("PRTY")};
    if (cashSale)
        types << QStringLiteral("CASH");
    return types;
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
    return Entry::codeCheck(cnMaster, companyId, code, {}, kNoSalesmanCode);
}

Check partyByName(const QSqlDatabase& cnMaster, int companyId, const QString& name, bool cashSale)
{
    Check c;
    if (name.trimmed().isEmpty()) {
        c.clear = true;
        return c;
    }
    c.account = Entry::accountByName(cnMaster, companyId, name, partyGroupTypes(cashSale));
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
