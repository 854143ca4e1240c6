// The widget-free logic of the sales window's header: the party, sales account and salesman looked
// up by name or code. Its numbers (the next one of a prefix, what a typed number is, the prefix a
// new document starts with) are the engine's series (DocumentNumbers, DocumentSeries) on the
// sales kinds (SalesKind), where a deleted bill shares the numbers of the series.
#pragma once

#include "AccountLookup.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace SalesHeaderStore {

// Kind under which a deleted bill's header and lines are kept; its numbers count as used.
inline constexpr int kDeletedBillKind = 207;

inline constexpr QLatin1StringView kDeletedBill = QLatin1StringView("This is deleted bill.");
inline constexpr QLatin1StringView kInformativeTitle = QLatin1StringView("Informative message");

using Account = Entry::FoundAccount;
using Entry::accountByCode;
using Entry::accountById;
using Entry::accountByName;

// Group types a party may have: credit sales exclude cash accounts.
QStringList partyGroupTypes(bool cashSale);
// Group types of a sales account.
QStringList salesGroupTypes();

inline constexpr QLatin1StringView kNoSalesmanCode =
    QLatin1StringView("There is no salesman with this code.");

// What leaving a header box leads to. The codes: a party of the sale's groups, a sales account, any
// account as salesman ("There is no salesman with this code.").
using Check = Entry::HeaderCheck;
Check partyByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code, bool cashSale);
Check salesAccountByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code);
Check salesmanByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code);
// The party's name: a party of the sale's groups is taken; an unknown name is added at once; the
// name of an account of another group asks whether to add one. Throws db::DbError.
Check partyByName(const QSqlDatabase& cnMaster, int companyId, const QString& name, bool cashSale);
// The sales account's name: one of the sales group is taken, else refused.
Check salesAccountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name);
// The salesman's name: any account is taken; an unknown name asks whether to add one, No
// emptying code and key.
Check salesmanByName(const QSqlDatabase& cnMaster, int companyId, const QString& name);

} // namespace SalesHeaderStore
