/*
 * Keeps the figures of one purchase line in step after a cell changes. columnEntered takes a typed
 * cell, derives its counterpart where needed (a rate from a typed value) and for many columns
 * hands on to CalculateRowValues, which picks the column's step list and runs it through
 * purchaseLineRun. The steps read and write the same PurchaseLine, so the order of a list decides
 * which figures a step sees. Landing cost and profit also depend on the footer rates, and
 * landingAndProfit renews just these two.
 */
#include "PurchaseLineCalc.h"

#include "FooterCalc.h"
#include "LineCalc.h"
#include "PurchaseGrid.h"
#include "Rounding.h"

#include <cstddef>
#include <initializer_list>

namespace PurchaseLineCalc {

namespace {

using Documents::LineCalcOptions;
using Documents::LineCalc::money;
using Purchase::PurchaseLine;
namespace Col = PurchaseGrid;

// The cell steps a recalculation runs; each writes one figure (or a fixed group) of the line.
enum class PurchaseLineStep {
    Amount,
    RateFromAmount,
    Disc1Value,
    Disc1Rate,
    Disc2Value,
    Disc2Rate,
    Disc3Value,
    Excise, // excise value, then both cesses on it
    Cesses, // both cesses on the excise as it stands
    EcRate,
    Tax,
    FooterTax,
    Total,
    Landing,
    Profit,
};
using S = PurchaseLineStep;

void purchaseLineDisc1Value(PurchaseLine& l, const LineCalcOptions& o)
{
    // Under option 4 a line has no first discount; a leftover value would still be subtracted from
    // the excise base and the total.
    if (o.discOption == 4)
        l.discValue = 0.0;
    else
        Documents::LineCalc::discount1Step(l, o);
}

// The first discount's rate from its value, only over a base that is not 0.
void purchaseLineDisc1Rate(PurchaseLine& l, const LineCalcOptions& o)
{
    // Option 1 is a percentage of the amount: 150 on 2000 gives 7.50. Option 3 is rupees per unit:
    // 100 on 40 units gives 2.50. Under other options the rate stays as it is.
    if (o.discOption == 1 && l.amount != 0.0)
        l.discRate = money(l.discValue * 100.0 / l.amount);
    else if (o.discOption == 3 && l.qty != 0.0)
        l.discRate = money(l.discValue / l.qty);
}

void purchaseLineTax(PurchaseLine& l, const LineCalcOptions& o, bool footerOnly)
{
    namespace Calc = Documents::LineCalc;
    // Tax place 1 leaves the tax to the footer: the line's own tax is cleared so that Total does
    // not count it, and the sub-total is formed with the duties and the extra charge.
    if (o.taxPlace == 1) {
        l.taxVal = 0.0;
        l.subTot =
            Calc::CalcTaxableValue(o, l.qty, l.rate, l.discounts(), l.duties() + l.extraVal, l.exumRate);
    } else if (o.taxPlace == 2 && !footerOnly) {
        // footerOnly skips this branch, so that a tax value typed in the cell is not replaced by
        // one worked out from the rate.
        l.taxVal = money(
            Calc::GetTaxVal(l.subTot, o, l.qty, l.rate, l.discounts(), l.duties(), l.exumRate, l.taxRate));
    }
}

void purchaseLineRun(PurchaseLine& l, PurchaseLineStep step, const LineCalcOptions& o, const FooterRates& f)
{
    switch (step) {
    case S::Amount:
        l.amount = money(l.rate * l.qty);
        break;
    case S::RateFromAmount:
        l.rate = rateFromAmount(l.amount, l.qty, o.rateDecimals);
        break;
    case S::Disc1Value:
        purchaseLineDisc1Value(l, o);
        break;
    case S::Disc1Rate:
        purchaseLineDisc1Rate(l, o);
        break;
    case S::Disc2Value:
        Documents::LineCalc::discount2Step(l);
        break;
    case S::Disc2Rate:
        // On a base of 0 the old rate stays, as there is nothing to divide by.
        if (l.amount - l.discValue != 0.0)
            l.disc2Rate = money(l.disc2Val * 100.0 / (l.amount - l.discValue));
        break;
    case S::Disc3Value:
        l.disc3Val = money((l.amount - l.discValue - l.disc2Val) * l.disc3Rate / 100.0);
        break;
    case S::Excise:
        Documents::LineCalc::exciseStep(l, o, l.amount - l.discounts());
        break;
    case S::Cesses:
        Documents::LineCalc::cessStep(l, o);
        break;
    case S::EcRate:
        if (l.exciseVal > 0.0)
            l.ecRate = money(l.ecVal * 100.0 / l.exciseVal);
        break;
    case S::Tax:
        purchaseLineTax(l, o, false);
        break;
    case S::FooterTax:
        purchaseLineTax(l, o, true);
        break;
    case S::Total:
        l.totAmount = money(l.amount - l.discounts() + l.duties() + l.taxVal + l.extraVal);
        break;
    case S::Landing:
        l.landingCost = money(CalcLandingCost(l, f));
        break;
    case S::Profit:
        l.profit = money((l.salesRate - l.landingCost) * l.qty);
        break;
    }
}

// The steps a change in the column starts, in their order. The duties run before the second and
// third discounts are renewed when a first or second discount changed: the duty is taken on those
// two as they stood, as the operator's cells showed them.
constexpr PurchaseLineStep kPurchaseFromRate[] = {S::Amount,     S::Disc1Value, S::Disc2Value,
                                                  S::Disc3Value, S::Excise,     S::Tax,
                                                  S::Total,      S::Landing,    S::Profit};
// The typed amount stands and the rate follows: 100 for 3 units at 2 decimals gives 33.33, and the
// amount is not turned into 99.99.
constexpr PurchaseLineStep kPurchaseFromAmount[] = {S::RateFromAmount, S::Disc1Value, S::Disc2Value,
                                                    S::Disc3Value,     S::Excise,     S::Tax,
                                                    S::Total,          S::Landing,    S::Profit};
// Example by percentage: amount 1000, second discount 10 % standing at 100, no third. A first
// discount raised from 0 to 20 % makes the excise base 1000 - 200 - 100 = 700; only then does the
// second discount become 80.
constexpr PurchaseLineStep kPurchaseFromDiscRate[] = {S::Disc1Value, S::Excise, S::Disc2Value, S::Disc3Value,
                                                      S::Tax,        S::Total,  S::Landing,    S::Profit};
// Disc1Rate stands in place of Disc1Value, so the typed value is kept and its rate follows.
constexpr PurchaseLineStep kPurchaseFromDiscValue[] = {S::Disc1Rate, S::Excise, S::Disc2Value, S::Disc3Value,
                                                       S::Tax,       S::Total,  S::Landing,    S::Profit};
constexpr PurchaseLineStep kPurchaseFromDisc2Rate[] = {S::Excise, S::Disc2Value, S::Disc3Value, S::Tax,
                                                       S::Total,  S::Landing,    S::Profit};
constexpr PurchaseLineStep kPurchaseFromDisc2Value[] = {S::Excise, S::Disc2Rate, S::Tax,
                                                        S::Total,  S::Landing,   S::Profit};
constexpr PurchaseLineStep kPurchaseFromDuty[] = {S::Excise, S::Tax, S::Total, S::Landing, S::Profit};
constexpr PurchaseLineStep kPurchaseFromEcRate[] = {S::Cesses, S::Tax, S::Total, S::Landing, S::Profit};
constexpr PurchaseLineStep kPurchaseFromEcValue[] = {S::EcRate, S::Tax, S::Total, S::Landing, S::Profit};
// Opens with FooterTax, not Tax, so a typed tax value survives under tax place 2.
constexpr PurchaseLineStep kPurchaseFromTax[] = {S::FooterTax, S::Total, S::Landing, S::Profit};
// Landing cost and profit are left out because CalcLandingCost does not read the extra charge.
constexpr PurchaseLineStep kPurchaseFromExtra[] = {S::Tax, S::Total};
constexpr PurchaseLineStep kPurchaseFromSalesRate[] = {S::Profit};

// A range over one of the lists above, which live as long as the program, so the pointers stay
// valid. A default one has both ends null, and a loop over it runs no step.
struct PurchaseLineSteps
{
    const PurchaseLineStep* first = nullptr;
    const PurchaseLineStep* last = nullptr;
    const PurchaseLineStep* begin() const { return first; }
    const PurchaseLineStep* end() const { return last; }
};

template <std::size_t N> PurchaseLineSteps purchaseLineList(const PurchaseLineStep (&steps)[N])
{
    return {steps, steps + N};
}

PurchaseLineSteps purchaseLineSteps(int column)
{
    // Columns 0 to 10 all start from the amount. This test and the ranges further down rest on the
    // order of the column numbers, so a renumbering changes which list a column gets.
    if (column <= Col::kRate)
        return purchaseLineList(kPurchaseFromRate);
    switch (column) {
    case Col::kAmount:
        return purchaseLineList(kPurchaseFromAmount);
    case Col::kDiscRate:
        return purchaseLineList(kPurchaseFromDiscRate);
    case Col::kDiscValue:
        return purchaseLineList(kPurchaseFromDiscValue);
    case Col::kDisc2Rate:
        return purchaseLineList(kPurchaseFromDisc2Rate);
    case Col::kDisc2Value:
        return purchaseLineList(kPurchaseFromDisc2Value);
    case Col::kEcRate:
        return purchaseLineList(kPurchaseFromEcRate);
    case Col::kEcValue:
        return purchaseLineList(kPurchaseFromEcValue);
    case Col::kExtraRate:
    case Col::kExtraValue:
        return purchaseLineList(kPurchaseFromExtra);
    default:
        break;
    }
    if (column >= Col::kDisc3Rate && column <= Col::kExciseValue)
        return purchaseLineList(kPurchaseFromDuty);
    // Takes columns 24 to 28; the education cess columns 22 and 23 just before them were answered
    // in the switch.
    if (column >= Col::kHECessRate && column <= Col::kTaxValue)
        return purchaseLineList(kPurchaseFromTax);
    if (column >= Col::kTotal && column <= Col::kSalesRate)
        return purchaseLineList(kPurchaseFromSalesRate);
    return {};
}

} // namespace

void CalculateRowValues(PurchaseLine& l, int column, const LineCalcOptions& o, const FooterRates& f)
{
    // Lists with Total write the total again afterwards, but under tax place 2 FooterTax leaves
    // the tax at this 0.
    if (l.qty == 0.0) {
        l.totAmount = 0.0;
        l.taxVal = 0.0;
    }
    for (PurchaseLineStep step : purchaseLineSteps(column))
        purchaseLineRun(l, step, o, f);
}

void columnEntered(PurchaseLine& l, int column, const LineCalcOptions& o, const FooterRates& f)
{
    const auto run = [&l, &o, &f](std::initializer_list<PurchaseLineStep> steps) {
        for (PurchaseLineStep step : steps)
            purchaseLineRun(l, step, o, f);
    };
    // The amount the second and third discounts are taken on.
    const double afterTwo = l.amount - l.discValue - l.disc2Val;
    // Cases that break go on to CalculateRowValues at the end; those that return have run all
    // their steps here. Columns not named, such as kStock or kDocQty, change nothing when entered,
    // though purchaseLineSteps would give them the full list.
    switch (column) {
    case Col::kQty:
    case Col::kRate:
    case Col::kAmount:
    case Col::kDiscRate:
    case Col::kDiscValue:
    case Col::kDisc2Rate:
    case Col::kDisc2Value:
    case Col::kExciseRate:
    case Col::kEcRate:
    case Col::kExtraValue:
    case Col::kLandingCost:
    case Col::kSalesRate:
        break;
    case Col::kDisc3Rate:
        run({S::Excise, S::Disc3Value, S::Tax, S::Total, S::Landing, S::Profit});
        return;
    case Col::kDisc3Value:
        run({S::Excise});
        // Example: 1000 less 100 less 90 leaves 810, so a third discount of 40.50 is 5.00 %.
        if (afterTwo != 0.0)
            l.disc3Rate = money(l.disc3Val * 100.0 / afterTwo);
        run({S::Tax, S::Total, S::Landing, S::Profit});
        return;
    case Col::kHECessRate:
        // Worked out here because the Cesses step would renew the education cess as well.
        l.heCessVal = money(l.exciseVal * l.heCessRate / 100.0);
        run({S::Tax, S::Total, S::Landing, S::Profit});
        return;
    case Col::kHECessValue:
        if (l.exciseVal != 0.0)
            l.heCessRate = money(l.heCessVal * 100.0 / l.exciseVal);
        run({S::Tax, S::Total, S::Landing, S::Profit});
        return;
    case Col::kExumRate:
        run({S::Tax, S::Total});
        return;
    case Col::kExciseValue:
        // The rate must follow the typed value before the break, because the Excise step run
        // afterwards works the value out anew.
        if (l.amount - l.discounts() != 0.0)
            l.exciseRate = money(l.exciseVal * 100.0 / (l.amount - l.discounts()));
        break;
    case Col::kEcValue:
        if (l.exciseVal != 0.0)
            l.ecRate = money(l.ecVal * 100.0 / l.exciseVal);
        break;
    case Col::kTaxRate:
        // Needed before the break: this column's list has only FooterTax, which under tax place 2
        // would leave the old tax value beside the new rate.
        run({S::Tax, S::Total});
        break;
    case Col::kTaxValue: {
        const double afterDiscounts = l.amount - l.discounts();
        const double base = afterDiscounts + l.duties();
        // Under option 2 no exempted part is taken off: a tax of 99 on 900 after discounts plus 90
        // of duties is 10.00 %.
        if (o.exumRateOption == 2) {
            if (afterDiscounts != 0.0 && base != 0.0)
                l.taxRate = money(l.taxVal * 100.0 / base);
        } else if (l.qty * l.exumRate >= afterDiscounts) {
            // The exempted part covers the whole amount: no tax is left to take.
            l.taxVal = 0.0;
            if (l.amount - l.discValue != 0.0)
                l.taxRate = 0.0;
        } else if (l.amount - l.discValue - l.qty * l.exumRate != 0.0) {
            l.taxRate = money(l.taxVal * 100.0 / (l.amount - l.discValue - l.qty * l.exumRate));
        }
        l.totAmount = money(base + l.taxVal);
        break;
    }
    default:
        return;
    }
    CalculateRowValues(l, column, o, f);
}

double CalcLandingCost(const PurchaseLine& l, const FooterRates& f)
{
    // Works on one unit and from the rates, not the value cells, each part taken on what the
    // former left. Rate 100 with discounts of 10 and 5 % and a tax of 10 % gives 100 - 10 - 4.50 +
    // 8.55 = 94.05; a footer discount of 2 % leaves 92.169, which the Landing step rounds to
    // 92.17.
    const double a = l.rate * l.discRate / 100.0;
    const double b = (l.rate - a) * l.disc2Rate / 100.0;
    const double c = (l.rate - a - b) * l.taxRate / 100.0;
    const double d = l.rate - a - b + c;
    const double e = d * f.discRate / 100.0;
    const double tax = (d - e) * f.taxRate / 100.0;
    const double g = (d - e + tax) * f.addOtherRate / 100.0;
    const double h = d - e + tax + g;
    const double less = h * f.lessOtherRate / 100.0;
    return l.qty <= 0.0 ? 0.0 : h - less;
}

void landingAndProfit(PurchaseLine& l, const FooterRates& f)
{
    // Landing comes first, since Profit reads its result; empty options will do, as neither step
    // looks at them.
    purchaseLineRun(l, S::Landing, {}, f);
    purchaseLineRun(l, S::Profit, {}, f);
}

double rateFromAmount(double amount, double qty, int rateDecimals)
{
    // A line without quantity gets rate 0 instead of a division by 0; below, decimals of 0 or less
    // count as 2.
    if (qty == 0.0)
        return 0.0;
    return Rounding::halfAwayFromZero(amount / qty, rateDecimals > 0 ? rateDecimals : 2);
}

QString rateText(double rate, int rateDecimals)
{
    const int places = rateDecimals > 0 ? rateDecimals : 2;
    // Adding 0.0 turns a negative zero into a plain one; a rate of -0.001 at 2 places could
    // otherwise read "-0.00".
    return QString::number(Rounding::halfAwayFromZero(rate, places) + 0.0, 'f', places);
}

QString subTotalText(double subTot)
{
    // purchaseLineTax does not round the sub-total it stores under tax place 1, so a value may go
    // past the paisa; such a one is written by plainText instead of as money.
    if (subTot == money(subTot))
        return Documents::FooterCalc::moneyText(subTot);
    return Documents::FooterCalc::plainText(subTot);
}

} // namespace PurchaseLineCalc
