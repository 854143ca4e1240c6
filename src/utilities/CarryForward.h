// The open year's closing balances and stock written into the next year's file as its opening
// figures: one OpBal row per balance-sheet account ("Auto" rows numbered 1, 2, 3 ...) and one
// OpStk row (kind 85) per product, dated the next year's first day. Each carry is one
// transaction on the next year's file, with the open year's file attached to it, so the figures
// read belong to one state of the open year and the next year shows all of a step or none.
//
// The carried rows are replaced as a set: a carried row that is no longer due is deleted; a row
// typed by hand into the next year is never touched, and the report warns when an account or
// product has both.
#pragma once

#include "YearEndFiles.h"

class WorkProgress;

namespace CarryForward {

// At the year's generation, or when the next year is brought up to date later: the update also
// carries negative stock, leaves out products under product-number control and takes the capital
// accounts from the balance sheet's profit share.
enum class Mode { Generate, Update };

// The rate the carried stock is valued at.
enum class RateBy { LastPurchase, LastSale, MasterPurchase, MasterSale, RevisedPurchase };

// The capital accounts' group.
inline constexpr qint64 kCapitalGroup = 1;
// Marks a carried stock row among the opening stock rows (PrdExt5), as "Auto" marks the balances.
inline constexpr QLatin1StringView kCarriedMark = QLatin1StringView("Auto");

inline constexpr QLatin1StringView kNoCapitalAmount = QLatin1StringView(
    "The balance sheet of this year has not stored the capital of %1 after the profit share.\nPlease run "
    "the balance sheet first, then update the balances again.");

YearEnd::StepReport carryAccountBalances(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                         Mode mode, WorkProgress* progress = nullptr);
YearEnd::StepReport carryProductStock(const YearEnd::OpenYear& open, const YearEnd::NextYear& next, Mode mode,
                                      RateBy rateBy, WorkProgress* progress = nullptr);

// The rate of the product's last purchase line on or before the date, with its discounts, taxes
// and charges spread over its quantity; 0 when it was not bought.
double revisedPurchaseRate(const YearEnd::OpenYear& open, const QDate& date, qint64 prdId);

// The carry rate of a product by the choice, with the open year's opening rate where the choice
// finds none (purchase rates only).
double carryRate(const YearEnd::OpenYear& open, RateBy rateBy, qint64 prdId);

} // namespace CarryForward
