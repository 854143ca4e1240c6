// What a journal voucher made by a sales bill writes back into that bill (SP), by the voucher's
// link kind (File1.LinkId): the surcharge rate the voucher's total makes on the bill's base, the
// surcharge value (the total itself), or nothing (a voucher that may not be edited). The delete
// resets only the column of its kind.
//
// Widget-free; every value bound; runs inside the caller's transaction. Throws db::DbError.
#pragma once

#include "Refusal.h"
#include "VoucherStore.h"

namespace Vouchers {

inline constexpr int kLinkSurchargeRate = 3;  // SP.SurRate := 100 x total / base, two decimals
inline constexpr int kLinkSurchargeValue = 4; // SP.SurVal := the total
inline constexpr int kLinkNoEdit = 5;         // refused on Edit; SP.LinkId := 0 on delete

// The bill's base in rupees: its lines' rate x quantity less their discount, less the bill's
// discount, plus its tax and other additions; a fraction raises it to the next rupee.
double surchargeBase(const QSqlDatabase& cnYear, qint64 spId);

// The refusal of a save that would divide by a base of 0 ("" link kind without a figure, or a
// base above 0). Read before the bill-wise dialogs and again inside the transaction.
Documents::Refusal linkRefusal(const QSqlDatabase& cnYear, const VoucherLink& link);

// On save: the figure of the voucher's total (rupees) into the bill, by the link kind.
void writeJournalLink(const QSqlDatabase& cnYear, const VoucherLink& link, double total);
// On delete: the column of the link kind back to 0.
void clearJournalLink(const QSqlDatabase& cnYear, const VoucherLink& link);

} // namespace Vouchers
