// The arithmetic of a line of the excise trading invoice: the value is quantity times rate, the duty
// total is the duty per unit (the purchase's) times the quantity and the education cess follows the
// duty total by its rate. The duty and cess are part of the price: the line's total, which the
// footer's gross sums, is its value alone. Each figure is rounded as its cell shows it (money to two
// places, the rate to the rate places) before the next is worked out from it.
#pragma once

#include "LineCalc.h"

namespace ExciseSaleLine {

// Enters the typed figure into the line. Refused without a word: a negative quantity, a rate or
// value of 0 or less, a figure the line does not take. A cess rate worked out from a duty total of
// 0 keeps the rate it had.
Documents::LineCalc::Outcome enter(Documents::LineCalc::Field field, const Documents::ItemLine& before,
                                   double typed, int rateDecimals);

} // namespace ExciseSaleLine
