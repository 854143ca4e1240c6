// The widget-free logic of the purchase window's header: the party and the purchase account typed
// by code or name with what the window does next, and the check of the supplier's bill number.
#pragma once

#include "AccountLookup.h"

#include <QDate>
#include <QSqlDatabase>

namespace PurchaseHeaderStore {

inline constexpr QLatin1StringView kNoPartyCode = QLatin1StringView("There is no party with this code.");
inline constexpr QLatin1StringView kNoPartyName = QLatin1StringView("There is no party with this name.");
inline constexpr QLatin1StringView kAddParty = QLatin1StringView(" Do you want to add new one?");
inline constexpr QLatin1StringView kNoAccountName = QLatin1StringView("There is no account with this name!");
inline constexpr QLatin1StringView kSearchTitle = QLatin1StringView("Search message");
inline constexpr QLatin1StringView kControlTitle = QLatin1StringView("Control message");

// The account a new document starts with, and the group new parties are added under.
inline constexpr qint64 kDefaultPurchaseAccount = 3;
inline constexpr qint64 kNewPartyGroup = 5;

// Group types of a party and of a purchase account.
QStringList partyGroupTypes();
QStringList purchaseGroupTypes();

// What leaving a code or name box leads to.
using Check = Entry::HeaderCheck;

// A party or purchase account by its code: empty accepted; unknown refused, partner kept; of
// another group type refused and emptied.
Check byCode(const QSqlDatabase& cnMaster, int companyId, const QString& code, const QStringList& groupTypes);

// A party by its name: empty accepted (its code emptied); found and a party accepted; otherwise
// the adding question. The due days then follow the account found ("0" none).
Check partyByName(const QSqlDatabase& cnMaster, int companyId, const QString& name);

// A purchase account by its name: empty accepted; not found refused with a warning titled
// kSearchTitle; another group type refused and emptied.
Check purchaseAccountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name);

// The document holding the supplier's bill number (trimmed, without case) for that party among the
// purchases, returns, excise and labour purchases of the company and year, other than the document
// itself (spId): its prefix and number written together ("PB12"); "" when none. No party chosen
// (0) or no number: "" (the check waits for the party). Throws db::DbError.
QString billNumberTakenAt(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 partyId,
                          const QString& billNo, qint64 spId);

// The refusal text of a taken bill number.
QString billNumberTakenMessage(const QString& takenAt);

} // namespace PurchaseHeaderStore
