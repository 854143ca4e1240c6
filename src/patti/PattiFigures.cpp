/*
 * Computes a patti's money figures without keeping state: window text becomes numbers through
 * figure(), lines give amounts, and calculate() turns amounts and deductions into total,
 * commission and net. pattiRound() settles amounts at two decimals, while storedRate(),
 * shownRate() and percentOf() return unrounded results.
 */
#include "PattiFigures.h"

#include "LeadingNumber.h"
#include "Rounding.h"

namespace PattiFigures {

namespace {

double pattiRound(double value)
{
    return Rounding::halfAwayFromZero(value, 2);
}

} // namespace

double figure(const QString& text)
{
    return NumberText::leadingNumber(text);
}

QString text(double value)
{
    return QString::number(pattiRound(value), 'f', 2);
}

// 50 units at 1200 per 100 give 50 * (1200 / 100) = 600; a factor of 0 or less takes the rate as
// per single unit.
double lineAmount(double qty, double rate, double factor)
{
    return pattiRound(factor > 0 ? qty * (rate / factor) : qty * rate);
}

double rateFromAmount(double amount, double qty, double factor)
{
    if (qty == 0)
        return 0;
    return pattiRound(factor > 0 ? amount / qty * factor : amount / qty);
}

double storedRate(double shownRate, double factor)
{
    return factor > 0 ? shownRate / factor : shownRate;
}

double shownRate(double storedRate, double factor)
{
    return factor > 0 ? storedRate * factor : storedRate;
}

double percentOf(double commission, double total, double otherwise)
{
    return total != 0 ? commission / total * 100 : otherwise;
}

// A total of 1200 at 2.5 percent gives commission 30; with 50 of another deduction, 80 is taken
// off and the net is 1120. With percent 0 and a commission of 30, the percent becomes 2.5 instead.
Figures calculate(const QList<double>& amounts, double commissionPercent, const Deductions& deductions)
{
    Figures f;
    for (const double a : amounts)
        f.total += a;
    f.total = pattiRound(f.total);
    f.deductions = deductions;
    f.commissionPercent = commissionPercent;
    if (commissionPercent > 0)
        f.deductions[Commission] = commissionPercent * f.total / 100;
    else if (deductions[Commission] > 0)
        f.commissionPercent = percentOf(deductions[Commission], f.total, commissionPercent);
    for (double& d : f.deductions) {
        d = pattiRound(d);
        f.totalDeductions += d;
    }
    f.totalDeductions = pattiRound(f.totalDeductions);
    f.net = pattiRound(f.total - f.totalDeductions);
    return f;
}

} // namespace PattiFigures
