#include "SalesHeaderStore.h"

#include "DocumentNumbers.h"
#include "DocumentSeries.h"
#include "SalesKind.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QStringList>

namespace SalesHeaderStore {

namespace {

Entry::DocumentKind headerStoreKind(const DocKey& key)
{
    return key.orders ? Sales::orderKind(key.docId) : Sales::documentKind(key.docId);
}

} // namespace

qint64 nextNumber(const QSqlDatabase& cnYear, const DocKey& key, const QString& prefix)
{
    // The one rule of every series: the save takes its free number by the same one.
    return Entry::nextNumber(cnYear, headerStoreKind(key), key.companyId, key.yearId, prefix);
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
    return Entry::latestPrefix(cnYear, headerStoreKind(key), key.companyId, key.yearId);
}

QStringList partyGroupTypes(bool cashSale)
{
    QStringList types{QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY"),
                      QStringLiteral("PRTY")};
    if (cashSale)
        types << QStringLiteral("CASH");
    return types;
}

} // namespace SalesHeaderStore
