// The figures of a patti as plain functions: a line's amount from its quantity, rate and rate
// factor (or its rate from a typed amount), the total of the lines, the commission as a percent
// of the total or as an amount, the other deductions, and the net payable to the vendor. Figures
// are never rounded to the company's rounding unit; there is no round-off.
#pragma once

#include <QList>
#include <QString>

#include <array>

namespace PattiFigures {

// The deductions in their one order: the boxes, the header columns, the posting kinds.
enum Deduction { Commission = 0, Hamali, Kiraya, Tolai, Chatai, Warai, OtherExpenses, Advance };
inline constexpr int kDeductions = 8;
using Deductions = std::array<double, kDeductions>;

// A figure typed or shown as text: its leading number ("abc" and "" read 0, "-20" reads -20).
double figure(const QString& text);
// Two decimals, as the window shows a figure ("1200.00").
QString text(double value);

// The amount of a line: quantity x rate, the rate being per `factor` units when the factor is
// above 0; two decimals.
double lineAmount(double qty, double rate, double factor);
// The rate a typed amount gives (per `factor` units when above 0); two decimals; 0 without a
// quantity.
double rateFromAmount(double amount, double qty, double factor);
// The rate stored for a line (per single unit) and the rate shown again from what was stored.
double storedRate(double shownRate, double factor);
double shownRate(double storedRate, double factor);

struct Figures
{
    double total = 0;
    double commissionPercent = 0; // as worked out, not rounded
    Deductions deductions{};      // the commission amount first, two decimals each
    double totalDeductions = 0;
    double net = 0;
};

// The patti's figures from its line amounts and its deduction boxes. The percent leads: above 0
// it makes the commission amount (two decimals); else an amount above 0 makes the percent (none
// on a total of 0, which keeps the percent as it was). The deductions count as typed, negative
// ones too.
Figures calculate(const QList<double>& amounts, double commissionPercent, const Deductions& deductions);

// The percent of an amount of commission on the total; `otherwise` when the total is 0.
double percentOf(double commission, double total, double otherwise);

} // namespace PattiFigures
