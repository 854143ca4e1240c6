// The accounts side of a sales document: the shared posting of every document kind
// (AccountsPosting) under the sales window's names; a sales return takes the mirrored side.
#pragma once

#include "AccountsPosting.h"

namespace SalesPosting {

using Entry::Account;
using Entry::accountGroup;
using Entry::accountGroups;
using Entry::Accounts;
using Entry::Charges;
using Entry::findAccounts;

// The side of a bill, or of a return (returnSides).
inline Entry::Side side(bool returnSides)
{
    return returnSides ? Entry::Side::SalesReturn : Entry::Side::Sale;
}

inline QList<VoucherWriter::PostingLine> postingLines(const Account& salesAccount, const Charges& charges,
                                                      const Accounts& accounts, bool returnSides)
{
    return Entry::postingLines(salesAccount, charges, accounts, side(returnSides));
}

inline QString partyEffect(bool returnSides)
{
    return Entry::partyEffect(side(returnSides));
}

} // namespace SalesPosting
