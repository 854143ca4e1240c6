#include "Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Rounding {
namespace {

// The powers of ten a double holds exactly; the scaling multiplies or divides by one of them,
// never by an inexact 0.1, 0.01, ...
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 5^0 to 5^16, all exact.
constexpr double kFives[] = {1.0,           5.0,           25.0,        125.0,        625.0,
                             3125.0,        15625.0,       78125.0,     390625.0,     1953125.0,
                             9765625.0,     48828125.0,    244140625.0, 1220703125.0, 6103515625.0,
                             30517578125.0, 152587890625.0};

double tenTo(int n)
{
    return n >= 0 && n <= 22 ? kTens[n] : std::pow(10.0, n);
}

double scaledBy(double value, int decimals)
{
    return decimals >= 0 ? value * tenTo(decimals) : value / tenTo(-decimals);
}

// Below this the decimal form's fifteen digits reach past the units.
constexpr double kFifteenDigits = 1e15;

// Where the fraction of a scaled value falls against one half once the value is written with 15
// significant digits.
enum class Half { Below, On, Above };

// whole: the whole units of a value below 10^14 (at least 0), fraction: the rest (exact). The
// decimal form keeps p = 15 - (digits of whole) places of the fraction; it shows exactly .5 when
// the fraction lies within half a unit of the p-th place of 0.5, that is when
// |0.5 - fraction| < 5 * 10^-(p+1). That bound is no binary fraction, so it is never met exactly,
// and a form that shows more or less than .5 shows it at least 10^-p away, far above the double's
// own spacing there: reading the form back never crosses the half.
Half againstHalf(double whole, double fraction)
{
    if (fraction < 0.25)
        return Half::Below;
    if (fraction > 0.75)
        return Half::Above;
    int places = 15;
    for (double t = 1.0; t <= whole; t *= 10.0)
        --places;
    const double gap = 0.5 - fraction; // exact: the fraction lies within [0.25, 0.75]
    // |gap| * 10^(p+1) against 5, as |gap| * 5^(p+1) against 5 * 2^-(p+1) (exact).
    const double distance = std::fabs(gap);
    const double five = kFives[places + 1];
    const double limit = std::ldexp(5.0, -(places + 1));
    const double product = distance * five;
    // A rounded product on either side of the limit lies on the same side as the exact one; on
    // it, the product's rounding error decides.
    const bool within = product != limit ? product < limit : std::fma(distance, five, -product) < 0.0;
    if (within)
        return Half::On;
    return gap > 0 ? Half::Below : Half::Above;
}

// The scaled value rounded to whole units as its 15-significant-digit decimal form rounds: the
// digits a double carries beyond that are binary noise (1.005 * 100 = 100.49999999999999 shows as
// 100.5), so they never decide a half. Halves go away from zero, or to the even neighbour.
// Values from 10^15 on are read back from that decimal form itself.
double roundScaled(double scaled, bool halvesToEven)
{
    const double size = std::fabs(scaled);
    if (!(size < kFifteenDigits)) {
        char text[40];
        std::snprintf(text, sizeof text, "%.15g", scaled);
        const double shown = std::strtod(text, nullptr);
        return halvesToEven ? std::nearbyint(shown) : std::round(shown);
    }
    const double whole = std::floor(size);
    const double fraction = size - whole; // exact
    const auto odd = [whole] { return std::fmod(whole, 2.0) != 0.0; };
    bool up;
    if (whole >= kFifteenDigits / 10.0) {
        // Fifteen digits before the point: the decimal form is the value rounded to whole units,
        // halves to the even neighbour, whichever rule follows.
        up = fraction > 0.5 || (fraction == 0.5 && odd());
    } else {
        const Half half = againstHalf(whole, fraction);
        up = half == Half::Above || (half == Half::On && (!halvesToEven || odd()));
    }
    const double rounded = up ? whole + 1.0 : whole;
    return std::signbit(scaled) ? -rounded : rounded;
}

double unscale(double whole, int decimals)
{
    // Dividing by 100 gives the double nearest to the decimal (101 / 100 is the nearest to 1.01).
    // Adding +0.0 turns a -0 into +0.
    const double v = decimals >= 0 ? whole / tenTo(decimals) : whole * tenTo(-decimals);
    return v + 0.0;
}

} // namespace

double halfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return unscale(roundScaled(scaledBy(value, decimals), false), decimals);
}

double halfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return unscale(roundScaled(scaledBy(value, decimals), true), decimals);
}

bool samePaisa(double a, double b)
{
    return halfAwayFromZero(a, 2) == halfAwayFromZero(b, 2);
}

} // namespace Rounding
