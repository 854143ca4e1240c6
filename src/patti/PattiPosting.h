// The posting rule of a patti, one plain rule that every save and every reposting of a patti
// runs: the vendor is credited with the net, each deduction that the posting definition in force
// gives an account is credited to it (line kinds "25" to "32"), and the patti account (30, group
// 7) is debited with the sum of the credits, so the voucher balances. One File1 voucher of kind
// '220' per patti, tied to it by one MdlsDefM row of module 26.
#pragma once

#include "EntryContext.h"
#include "PattiFigures.h"
#include "VoucherWriter.h"

#include <array>

namespace PattiPosting {

inline constexpr int kPattiKind = 220;
inline constexpr int kPattiModule = 26;
inline constexpr qint64 kPattiAccount = 30;
inline constexpr qint64 kPattiGroup = 7;

// The posting definition's kind of each deduction (ValType), and its voucher line's kind (ChqNo).
int valType(PattiFigures::Deduction d);
QString lineKind(PattiFigures::Deduction d);

struct Account
{
    qint64 id = 0;
    qint64 grpId = 0;
};
using Accounts = std::array<Account, PattiFigures::kDeductions>;

// The accounts of the deductions above 0 under the definition in force on the date (none without
// a definition, or where it names no account).
Accounts deductionAccounts(const Entry::Connections& cn, int companyId, int yearId, const QDate& date,
                           const PattiFigures::Deductions& deductions);

// Why the patti must not be posted: the words naming the definition in force on the date and an
// account it names for a deduction above 0 that the company's accounts do not hold; "" when every
// one is there.
QString missingAccount(const Entry::Connections& cn, int companyId, int yearId, const QDate& date,
                       const PattiFigures::Deductions& deductions);

// What a patti posts, as saved.
struct Patti
{
    qint64 id = 0; // Patti1Id
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    Account vendor;
    double net = 0;
    PattiFigures::Deductions deductions{};
};

// The voucher of the patti with the accounts given.
VoucherWriter::AccountsVoucher voucher(const Entry::Context& ctx, const Patti& patti,
                                       const Accounts& accounts);

struct Posted
{
    qint64 file1Id = 0;
    qint64 linkId = 0;
};

// Inside the caller's transaction on the year file: the voucher written under the patti's stored
// voucher (its link's, when it has one) and its link. Lines are kept by kind: a deduction gone
// takes its line away, a new one adds a line; the File1Id and the link stay.
Posted post(const Entry::Connections& cn, const Entry::Context& ctx, const Patti& patti);

// Inside the caller's transaction: the patti's voucher with its lines and its link.
void remove(const QSqlDatabase& cnYear, qint64 pattiId);

} // namespace PattiPosting
