/*
 * Takes the side from the sign after rounding to two decimals: -0.004 is Dr, -0.006 is Cr.
 */
#include "LibFun03.h"

#include "LibFun01Format.h"
#include "Rounding.h"

#include <cmath>

namespace LibFun03 {

QString FormatDrCr(double amount)
{
    if (Rounding::halfAwayFromZero(amount, 2) < 0)
        return LibFun01::FormatNumber(std::fabs(amount), 2) + QStringLiteral(" Cr");
    return LibFun01::FormatNumber(amount, 2) + QStringLiteral(" Dr");
}

} // namespace LibFun03
