/*
 * Answers the header's questions about a typed party, purchase account or bill number and returns
 * the outcome, leaving the display to the caller. The account checks pass to the shared Entry
 * functions with a list of group types; only the bill number check runs a query of its own, on the
 * year database.
 */
#include "PurchaseHeaderStore.h"

#include "PurchaseSettings.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace PurchaseHeaderStore {

QStringList partyGroupTypes()
{
    return Entry::partyGroupTypes();
}

QStringList purchaseGroupTypes()
{
    return {QStringLiteral("PURC")};
}

Check byCode(const QSqlDatabase& cnMaster, int companyId, const QString& code, const QStringList& groupTypes)
{
    return Entry::codeCheck(cnMaster, companyId, code, groupTypes, kNoPartyCode);
}

Check partyByName(const QSqlDatabase& cnMaster, int companyId, const QString& name)
{
    return Entry::partyNameCheck(cnMaster, companyId, name, partyGroupTypes());
}

Check purchaseAccountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name)
{
    return Entry::mainAccountNameCheck(cnMaster, companyId, name, purchaseGroupTypes());
}

QString billNumberTakenAt(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 partyId,
                          const QString& billNo, qint64 spId)
{
    // Without a party or a number there is nothing to compare, so no query runs and the answer is
    // the same empty text as for a free number.
    if (partyId <= 0 || billNo.trimmed().isEmpty())
        return QString();
    // Both sides are trimmed and upper-cased, so " ab7 " meets "AB7"; the condition on SPId keeps
    // a saved document from finding itself.
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral(
            "SELECT DocPref, DocNo FROM SP WHERE NewId = ? AND OldId = ? AND DocId IN (?, ?, ?, ?) AND "
            "UPPER(TRIM(BillNo)) = ? AND Act1Id = ? AND SPId <> ? ORDER BY SPId LIMIT 1"),
        {companyId, yearId, Purchase::kPurchase, Purchase::kPurchaseReturn, Purchase::kExciseMfgPurchase,
         Purchase::kLabourPurchase, billNo.trimmed().toUpper(), partyId, spId});
    if (!q.next())
        return QString();
    return q.value(0).toString() + q.value(1).toString();
}

QString billNumberTakenMessage(const QString& takenAt)
{
    return QStringLiteral("This bill number of the selected party is already entered at ") + takenAt;
}

} // namespace PurchaseHeaderStore
