/*
 * Works on a copy of the line: the entered figure is checked, the figures that depend on it
 * follow, and only a case that reaches the end is marked accepted. A refusal hands the line back
 * unchanged.
 */
#include "ExciseSaleLine.h"

#include "Rounding.h"

namespace ExciseSaleLine {

namespace {

double exciseSaleLineMoney(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

} // namespace

Documents::LineCalc::Outcome enter(Documents::LineCalc::Field field, const Documents::ItemLine& before,
                                   double typed, int rateDecimals)
{
    using Field = Documents::LineCalc::Field;
    const int places = rateDecimals > 0 ? rateDecimals : 2;
    Documents::LineCalc::Outcome out;
    out.line = before;
    Documents::ItemLine& l = out.line;
    // Must run after the duty total is set: 3% on 123.40 gives 3.70.
    const auto cessFollows = [&l] { l.ecVal = exciseSaleLineMoney(l.exciseVal * l.ecRate / 100.0); };
    const auto cessRateFromValue = [&l] {
        if (l.exciseVal != 0)
            l.ecRate = exciseSaleLineMoney(l.ecVal * 100.0 / l.exciseVal);
    };
    switch (field) {
    case Field::Qty:
        if (typed < 0)
            return out;
        l.qty = typed;
        l.amount = exciseSaleLineMoney(l.qty * l.rate);
        l.exciseVal = exciseSaleLineMoney(l.exPerUnit * l.qty);
        cessFollows();
        break;
    case Field::Rate:
        if (typed <= 0)
            return out;
        l.rate = Rounding::halfAwayFromZero(typed, places);
        l.amount = exciseSaleLineMoney(l.rate * l.qty);
        // The cess rate is worked out from its value and the value again from the rounded rate, so
        // the value can move: 10.04 on a duty of 1000 gives 1.00% and then 10.00.
        cessRateFromValue();
        cessFollows();
        break;
    case Field::Amount:
        if (typed <= 0)
            return out;
        l.amount = exciseSaleLineMoney(typed);
        // The typed value stands: 100 for 3 pieces gives a rate of 33.33, and the value stays 100.
        if (l.qty != 0)
            l.rate = Rounding::halfAwayFromZero(l.amount / l.qty, places);
        cessRateFromValue();
        cessFollows();
        break;
    case Field::EcRate:
        if (typed < 0)
            return out;
        l.ecRate = exciseSaleLineMoney(typed);
        cessFollows();
        break;
    case Field::EcVal:
        if (typed < 0)
            return out;
        l.ecVal = exciseSaleLineMoney(typed);
        cessRateFromValue();
        break;
    default:
        return out;
    }
    l.totAmount = l.amount;
    out.accepted = true;
    return out;
}

} // namespace ExciseSaleLine
