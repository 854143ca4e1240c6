#include "Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Rounding {
namespace {

// value * 10^decimals, brought back to its 15-significant-digit decimal form, so that binary
// noise below that (1.005 * 100 = 100.49999999999999) does not decide a half.
// The power of ten is applied by multiplying or dividing by an exact whole number, never by an
// inexact 0.1, 0.01, ...
double scaledDecimal(double value, int decimals)
{
    const double scaled =
        decimals >= 0 ? value * std::pow(10.0, decimals) : value / std::pow(10.0, -decimals);
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", scaled);
    return std::strtod(text, nullptr);
}

double unscale(double whole, int decimals)
{
    // Dividing by 100 gives the double nearest to the decimal (101 / 100 is the nearest to 1.01).
    // Adding +0.0 turns a -0 into +0.
    const double v = decimals >= 0 ? whole / std::pow(10.0, decimals) : whole * std::pow(10.0, -decimals);
    return v + 0.0;
}

} // namespace

double halfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // std::round takes halves away from zero.
    return unscale(std::round(scaledDecimal(value, decimals)), decimals);
}

double halfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double s = scaledDecimal(value, decimals);
    const double below = std::floor(s);
    const double rest = s - below; // exact: s and below are close doubles
    double whole;
    if (rest > 0.5)
        whole = below + 1.0;
    else if (rest < 0.5)
        whole = below;
    else
        whole = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    return unscale(whole, decimals);
}

bool samePaisa(double a, double b)
{
    return halfAwayFromZero(a, 2) == halfAwayFromZero(b, 2);
}

} // namespace Rounding
