// A sales return's charges moved off its sales account by journal vouchers (File1 kind 69, empty
// prefix): the return's own voucher credits the party with its whole net on the sales account, and
// each charge that has an account of its own (discount, tax, add other, less other) is moved
// between the sales account and that account by a voucher of its own, found again through the
// return's link to it and the charge's code in File1.LinkId (6 to 9). A return reverses every side
// of a bill: the tax and add-other accounts are debited, the discount and less-other accounts
// credited.
#pragma once

#include "AccountsPosting.h"
#include "EntryContext.h"

namespace Entry {

struct ReturnJournals
{
    qint64 id = 0;     // the return's SPId
    Identity identity; // its prefix, number and date as saved
    Account sales;     // the return's sales account (Act2Id)
    // Discount, tax, add other, less other: each amount and its account (0 none, or an amount not
    // above 0: no voucher of the kind, and one written before is removed with its link).
    double amounts[4] = {};
    Account accounts[4];
};

// The charges' accounts of the return by the posting definition of definitionKind in force on the
// date, each charge's amount kept. Reads cnSet and cnMaster. Throws db::DbError.
ReturnJournals returnJournalAccounts(const Connections& cn, const Context& ctx, int definitionKind,
                                     const QDate& date, const QString& taxKind, const Charges& charges);

// Inside the save's transaction on cnYear: each kind's voucher written (a kept one in place, with
// its number), or removed with its link. Throws db::DbError.
void writeReturnJournals(const QSqlDatabase& cnYear, const Context& ctx, const ReturnJournals& journals);

} // namespace Entry
