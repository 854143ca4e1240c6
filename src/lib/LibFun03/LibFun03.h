// Balances as the books show them: the amount with two decimals and its side.
#pragma once

#include <QString>

namespace LibFun03 {

// A signed balance (positive = debit) as "250.00 Dr" or "250.00 Cr". The side is read from the
// amount as shown, to the paisa: a balance that shows as 0.00 is "0.00 Dr", even when sums left
// a trace of a negative value below half a paisa.
QString FormatDrCr(double amount);

} // namespace LibFun03
