#include "OrderLineCalc.h"

#include "Rounding.h"

namespace OrderLineCalc {

namespace {

using Documents::ItemLine;
using Documents::LineCalc::Field;
using Documents::LineCalc::money;

// The discount as a percentage of the amount, the shared first-discount step of the sales line.
void orderLineDiscount(ItemLine& l)
{
    Documents::LineCalcOptions onAmount;
    onAmount.discOption = 1;
    Documents::LineCalc::discount1Step(l, onAmount);
}

// The tax on the amount less the discount (forms without a tax column keep 0), then the total.
void orderLineTaxAndTotal(ItemLine& l, bool taxed)
{
    if (taxed)
        l.taxVal = money((l.amount - l.discValue) * l.taxRate / 100.0);
    l.totAmount = money(l.amount - l.discValue + l.taxVal);
}

} // namespace

Documents::LineCalc::Outcome enter(const Orders::Variant& v, Field field, const ItemLine& line, double t,
                                   int rateDecimals)
{
    Documents::LineCalc::Outcome out;
    out.line = line;
    ItemLine& l = out.line;
    const auto refuse = [&out, &line] {
        out.line = line;
        out.refusal = Documents::Refusal::silent();
        return out;
    };
    const bool discounted = v.at.discRate >= 0;
    const bool taxed = v.at.taxRate >= 0;
    const int places = v.docId == Orders::kChallan && rateDecimals > 0 ? rateDecimals : 2;
    // The challans read some figures back from their cells where the others use the typed value.
    const auto written = [t](bool asWritten) { return asWritten ? money(t) : t; };

    switch (field) {
    case Field::Qty1:
        if (t <= 0.0)
            return refuse();
        l.qty1 = money(t);
        break;
    case Field::Qty:
        if (t <= 0.0)
            return refuse();
        l.qty = t;
        l.amount = money(t * l.rate);
        orderLineDiscount(l);
        orderLineTaxAndTotal(l, taxed);
        break;
    case Field::Rate:
        if (t < 0.0 || (t == 0.0 && !v.zeroRateTaken))
            return refuse();
        l.amount = money(t * l.qty);
        l.rate = Rounding::halfAwayFromZero(t, places);
        orderLineDiscount(l);
        orderLineTaxAndTotal(l, taxed);
        break;
    case Field::Amount: {
        if (t < 0.0 || (t == 0.0 && !v.zeroRateTaken))
            return refuse();
        // No rate follows from an amount without a quantity.
        if (l.qty == 0.0)
            return refuse();
        l.rate = Rounding::halfAwayFromZero(t / l.qty, places);
        l.amount = money(t);
        const double a = written(v.typedAmountAsWritten);
        if (discounted)
            l.discValue = money(a * l.discRate / 100.0);
        if (taxed)
            l.taxVal = money((l.amount - l.discValue) * l.taxRate / 100.0);
        l.totAmount = money(a - l.discValue + l.taxVal);
        break;
    }
    case Field::DiscRate:
        if (!discounted || (t < 0.0 && v.negativeDiscountRefused))
            return refuse();
        l.discRate = money(t);
        l.discValue = money(written(v.typedFiguresAsWritten) * l.amount / 100.0);
        orderLineTaxAndTotal(l, taxed);
        break;
    case Field::DiscValue: {
        if (!discounted || (t < 0.0 && v.negativeDiscountRefused))
            return refuse();
        // No discount rate follows from a line without an amount.
        if (l.amount == 0.0)
            return refuse();
        const double d = written(v.typedFiguresAsWritten);
        l.discValue = money(t);
        l.discRate = money(d * 100.0 / l.amount);
        orderLineTaxAndTotal(l, taxed);
        l.totAmount = money(l.amount - d + l.taxVal);
        break;
    }
    case Field::TaxRate:
        if (!taxed || t < 0.0)
            return refuse();
        l.taxRate = money(t);
        orderLineTaxAndTotal(l, taxed);
        break;
    case Field::TaxVal: {
        if (!taxed || t < 0.0)
            return refuse();
        // No tax rate follows when the discount takes the whole amount.
        const double base = money(l.amount - l.discValue);
        if (base == 0.0)
            return refuse();
        l.taxVal = money(t);
        l.taxRate = money(l.taxVal * 100.0 / base);
        l.totAmount = money(l.amount - l.discValue + l.taxVal);
        break;
    }
    default:
        return refuse();
    }
    out.accepted = true;
    return out;
}

} // namespace OrderLineCalc
