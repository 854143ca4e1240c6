#include "PartyTypes.h"

namespace PartyTypes {

QStringList parties()
{
    return {QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY"),
            QStringLiteral("PRTY"), QStringLiteral("CUST"), QStringLiteral("SUPL")};
}

QStringList partiesOrCash()
{
    return parties() << QStringLiteral("CASH");
}

QStringList withCustomersAndSuppliers(QStringList types)
{
    return types << QStringLiteral("CUST") << QStringLiteral("SUPL");
}

bool contains(const QStringList& types, const QString& type)
{
    const QString t = type.trimmed().toUpper();
    return !t.isEmpty() && types.contains(t);
}

bool hasAddress(const QString& type)
{
    return contains({QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY"),
                     QStringLiteral("CUST"), QStringLiteral("SUPL")},
                    type);
}

} // namespace PartyTypes
