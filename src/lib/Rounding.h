// The program's rounding rules, in one place. Every amount, quantity or rate that is rounded
// anywhere goes through these helpers, so that a figure is rounded the same way on screen, on
// paper and in the books.
//
// Values are kept as doubles. A double cannot hold most decimal fractions exactly (1.005 is stored
// as 1.00499999999999989...), so rounding the raw binary value would round some halves the user
// typed the wrong way. Both rules therefore first take the value scaled to the wanted decimals in
// its 15-significant-digit decimal form (what the user typed or what a sum of such values shows)
// and round that.
#pragma once

namespace Rounding {

// Rounds to `decimals` places (a negative count rounds to tens, hundreds, ...), halves away from
// zero: 65.625 -> 65.63, 1.005 -> 1.01, -2.5 -> -3 with 0 places. Amounts shown with two decimals
// use this rule. A result of zero is always +0, never -0.
double halfAwayFromZero(double value, int decimals);

// Rounds to `decimals` places, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, 0.125 -> 0.12
// with 2 places. Used where a rule calls for halves to go to even (whole-number roundings of some
// bills, the paise of an amount in words, the four places of a currency amount).
double halfEven(double value, int decimals);

// True when the two amounts are the same to the paisa, that is when both show the same text with
// two decimals (rounded half away from zero). 10.004 and 10.0 are the same; 10.0 and 10.01 are not.
bool samePaisa(double a, double b);

} // namespace Rounding
