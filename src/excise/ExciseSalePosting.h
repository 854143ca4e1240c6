// The accounts voucher of the excise trading invoice: the party debited with the rounded net, the
// sales account credited with the net before rounding (raised by a discount and lowered by the VAT
// and the freight that have accounts of their own), the discount, VAT and freight lines, and the
// rounding difference on the rounding account, so that the voucher always balances.
#pragma once

#include "AccountsPosting.h"

namespace ExciseSalePosting {

// The sales account the invoice credits.
inline constexpr qint64 kSalesAccount = 2;

// The footer's figures the voucher posts (rupees).
struct Figures
{
    double unroundedNet = 0;
    double roundedNet = 0;
    double discount = 0;
    double vat = 0;
    double freight = 0;
    double rounding() const { return roundedNet - unroundedNet; }
};

// The discount, VAT (of the VAT kind "1") and freight accounts of the sales posting definition in
// force on the date; nothing is looked up when none of the three is above 0.
Entry::Accounts findAccounts(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, int companyId,
                             int yearId, const QDate& date, const Figures& f);

// The voucher's lines besides the party's: the sales line always, "6", "7" and "8" when their
// value is above 0 and they have an account, "17" when the net was rounded.
QList<VoucherWriter::PostingLine> postingLines(const Entry::Account& sales, const Figures& f,
                                               const Entry::Accounts& accounts);

} // namespace ExciseSalePosting
