// The widget-free logic of the sales window's header: the next number of a prefix, what a typed
// number is (free, a saved document, a deleted bill), the prefix a new document starts with, and
// the party, sales account and salesman looked up by name or code.
#pragma once

#include "AccountLookup.h"
#include "DocumentKind.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace SalesHeaderStore {

// Kind under which a deleted bill's header and lines are kept; its numbers count as used.
inline constexpr int kDeletedBillKind = 207;

inline constexpr QLatin1StringView kDeletedBill = QLatin1StringView("This is deleted bill.");
inline constexpr QLatin1StringView kInformativeTitle = QLatin1StringView("Informative message");

struct DocKey
{
    int companyId = 0;
    int yearId = 0;
    int docId = 0;
    bool orders = false; // the order window: its documents are kept in SPOrd
};

// The kind the window keeps: its sales documents, or its orders in SPOrd.
Entry::DocumentKind kindOf(const DocKey& key);

// The largest number used under the prefix (compared trimmed, without case) by documents of the
// kind or deleted bills, plus one; 1 when there is none. Throws db::DbError.
qint64 nextNumber(const QSqlDatabase& cnYear, const DocKey& key, const QString& prefix);

enum class NumberState {
    Free,    // no document with lines has it: a new document starts under it
    Used,    // a saved document of the kind
    Deleted, // a deleted bill keeps it
};

// What a typed number is; *spId receives the saved document's key when Used. A header without
// lines does not count, as the save decides about such duplicates. Throws db::DbError.
NumberState numberState(const QSqlDatabase& cnYear, const DocKey& key, const QString& prefix, qint64 number,
                        qint64* spId = nullptr);

// The prefix of the latest-dated document of the kind; "" when there is none. Throws db::DbError.
QString latestPrefix(const QSqlDatabase& cnYear, const DocKey& key);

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
