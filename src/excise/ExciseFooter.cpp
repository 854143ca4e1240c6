#include "ExciseFooter.h"

#include "Rounding.h"

namespace ExciseFooter {

namespace {

double exciseFooterMoney(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

} // namespace

void sumLines(const QList<Documents::ItemLine>& lines, Figures& f)
{
    f.gross = f.exciseTotal = 0;
    for (const Documents::ItemLine& l : lines) {
        // Each line's total after its own discounts, as its "Tot Amount" shows it: what the
        // supplier's bill charges for the line.
        f.gross += l.amount - l.discValue - l.disc2Val + l.exciseVal + l.ecVal;
        f.exciseTotal += l.exciseVal;
    }
}

void calculate(Figures& f, int code)
{
    double* r = f.rates;
    double* v = f.values;
    const double shownGross = exciseFooterMoney(f.gross);
    // Each step of the chain, in its order.
    const auto disc1 = [&] { v[Disc1] = exciseFooterMoney(f.gross * r[Disc1] / 100.0); };
    const auto disc2 = [&] { v[Disc2] = exciseFooterMoney((f.gross - v[Disc1]) * r[Disc2] / 100.0); };
    const auto subTotal = [&] { f.subTotal = exciseFooterMoney(f.gross - v[Disc1] - v[Disc2]); };
    const auto vat = [&] { v[Vat] = exciseFooterMoney(f.subTotal * r[Vat] / 100.0); };
    const auto surcharge = [&] { v[Surcharge] = exciseFooterMoney(v[Vat] * r[Surcharge] / 100.0); };
    const auto tot = [&] { v[Tot] = exciseFooterMoney(f.subTotal * r[Tot] / 100.0); };
    // A rate worked out from a typed value; a base of 0 leaves it as it was.
    const auto rateOf = [&](Charge c, double base) {
        if (base != 0)
            r[c] = exciseFooterMoney(v[c] * 100.0 / base);
    };
    subTotal(); // as the discounts stand: a tax edit reads it, a discount edit works it out again
    switch (code) {
    case 1: // Discount 1 value
        if (f.gross <= 0)
            break;
        rateOf(Disc1, f.gross);
        disc2(), subTotal(), vat(), surcharge(), tot();
        break;
    case 2: // Discount 2 rate
        disc2(), subTotal(), vat(), surcharge(), tot();
        break;
    case 3: // Discount 2 value
        if (f.gross <= 0)
            break;
        rateOf(Disc2, f.gross - v[Disc1]);
        subTotal(), vat(), surcharge(), tot();
        break;
    case 4: // VAT rate
        vat(), surcharge();
        break;
    case 5: // VAT value
        if (shownGross <= 0)
            break;
        rateOf(Vat, f.subTotal);
        surcharge();
        break;
    case 6: // Surcharge rate
        surcharge();
        break;
    case 7: // Surcharge value
        if (f.gross > 0)
            rateOf(Surcharge, v[Vat]);
        break;
    case 8: // TOT rate
        tot();
        break;
    case 9: // TOT value
        if (shownGross > 0)
            rateOf(Tot, f.subTotal);
        break;
    default: // a change of the lines, or Discount 1 rate
        disc1(), disc2(), subTotal(), vat(), surcharge(), tot();
        break;
    }
    f.net = storedNet(f);
}

double storedNet(const Figures& f)
{
    return exciseFooterMoney(exciseFooterMoney(f.gross) - f.values[Disc1] + f.values[Vat] - f.values[Disc2] +
                             f.values[Surcharge] + f.values[Tot]);
}

} // namespace ExciseFooter
