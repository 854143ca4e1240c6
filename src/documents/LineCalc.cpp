/*
 * Recomputes a document line when one of its figures is typed or picked, and judges whether stock
 * covers an issue. enter works on a copy: it stores the typed figure, derives the partner rate or
 * value where there is one, and runs the steps that depend on it in a fixed order: amount, first
 * discount, second discount, excise, cesses, addition, then tax and total. Later steps read what
 * earlier ones stored in the line, so the order matters. The options decide how discount, rounding
 * and tax are worked.
 */
#include "LineCalc.h"

#include "Rounding.h"

namespace Documents {
namespace LineCalc {

namespace {

// A duty or tax as its cell holds it: to the paisa, then whole rupees when rounding is on.
double lineCalcDuty(double value, const LineCalcOptions& options)
{
    return options.roundTaxes ? wholeRupees(value) : money(value);
}

// A rate derived over a base: 0 over a base of 0, so the rate never keeps a figure of the past.
double lineCalcRateOver(double value, double base)
{
    // Two decimals lose precision: 100 over 300 gives 33.33, which multiplies back to 99.99. A
    // typed discount value is therefore not worked out again from its rate.
    return base == 0.0 ? 0.0 : money(value * 100.0 / base);
}

double lineCalcAdditionBase(const ItemLine& l)
{
    return l.amount - l.discValue - l.disc2Val + l.heCessVal + l.exciseVal + l.ecVal;
}

// The duties and the addition the line's total carries besides its net value and tax.
double lineCalcDuties(const ItemLine& l)
{
    return l.exciseVal + l.heCessVal + l.ecVal + l.addVal;
}

// The higher-education cess over the excise as the line holds it.
void lineCalcHeCess(ItemLine& l, const LineCalcOptions& o)
{
    l.heCessVal = lineCalcDuty(l.exciseVal * l.heCessRate / 100.0, o);
}

// Where rates include tax and the line has a basic rate: the tax on the quantity at the basic
// rate less both discounts, and the admin charge as what the total holds beyond that and the tax.
void lineCalcBasicRateTax(ItemLine& l, const LineCalcOptions& o)
{
    l.taxVal = lineCalcDuty((l.qty * l.basicRate - l.discValue - l.disc2Val) * l.taxRate / 100.0, o);
    // totAmount must be current here. For 10 units at a basic rate of 10, with 10 per cent tax and
    // no discounts, the tax is 10, and a total of 115 leaves 5 as the charge.
    l.adminChrg = money(l.totAmount - (l.qty * l.basicRate + l.taxVal));
}

// The first discount from its rate, by the discount option; qty is the quantity the handler
// computes with.
void lineCalcDiscount1(ItemLine& l, const LineCalcOptions& o, double qty, double rate)
{
    switch (o.discOption) {
    case 1:
        l.discValue = money(l.amount * rate / 100.0);
        break;
    case 2:
        l.discValue = money(l.ltr * rate);
        break;
    case 3:
        l.discValue = money(qty * rate);
        break;
    default:
        break;
    }
}

// The duties and the addition on the line as it stands, after the second discount is renewed
// (a duty charged on a second discount of before the edit would be wrong).
void lineCalcDutyChain(ItemLine& l, const LineCalcOptions& o)
{
    // The first discount must be current. With an amount of 1000, a first discount of 100 and 5
    // per cent second discount, disc2Val is 45 and excise is charged on 855: at 10 per cent 85.50,
    // or 86 with roundTaxes.
    discount2Step(l);
    exciseStep(l, o);
    addValueStep(l);
}

} // namespace

double money(double value)
{
    return Rounding::halfAwayFromZero(value, 2);
}

double wholeRupees(double value)
{
    // Rounding to the paisa first can change the rupee: 3.496 becomes 3.50 and then 4, where
    // rounding once would give 3. An exact half goes to the even rupee, so 2.50 gives 2.
    return Rounding::halfEven(money(value), 0);
}

double CalcTaxableValue(const ItemLine& l, const LineCalcOptions& o, double qty, double price,
                        double discount, double exumRate)
{
    return CalcTaxableValue(o, qty, price, discount, l.exciseVal + l.ecVal + l.heCessVal + l.addVal,
                            exumRate);
}

double CalcTaxableValue(const LineCalcOptions& o, double qty, double price, double discount, double additions,
                        double exumRate)
{
    const double s = qty * price - discount + additions;
    if (o.exumRateOption == 2)
        return money(s);
    // The exempted value comes off before rounding and the result stops at 0; option 2 above has
    // no such floor. For example 10 units at 50, discount 20, additions 30 and exumRate 1 give 510
    // less 10, so 500.
    const double net = s - qty * exumRate;
    return net <= 0.0 ? 0.0 : money(net);
}

double GetTaxVal(ItemLine& l, const LineCalcOptions& o, double qty, double price, double discount,
                 double exumRate, double taxRate)
{
    return GetTaxVal(l.subTot, o, qty, price, discount, l.exciseVal + l.ecVal + l.heCessVal + l.addVal,
                     exumRate, taxRate);
}

// Writes the taxable value into subTot and returns the unrounded tax on it. The overload above
// passes the line's own subTot, so a call changes the line even when the tax is 0.
double GetTaxVal(double& subTot, const LineCalcOptions& o, double qty, double price, double discount,
                 double additions, double exumRate, double taxRate)
{
    const double s = qty * price - discount + additions;
    if (o.exumRateOption == 2) {
        subTot = money(s);
    } else {
        if (s - qty * exumRate <= 0.0) {
            subTot = 0.0;
            return 0.0;
        }
        // The exempted value comes off the shown sub-total and is kept as it results.
        subTot = money(s) - qty * exumRate;
    }
    if (o.taxPlace == 1)
        return 0.0;
    return subTot * taxRate / 100.0;
}

double GetInclusiveTax(const ItemLine& l)
{
    // Takes the tax out of a total that already holds it: 118 at 18 per cent is 100 without tax,
    // so the tax is 18. The total must be set before.
    const double divisor = 1.0 + l.taxRate / 100.0;
    if (divisor == 0.0)
        return 0.0;
    return l.totAmount - l.totAmount / divisor;
}

void discount1Step(ItemLine& l, const LineCalcOptions& o)
{
    lineCalcDiscount1(l, o, l.qty, l.discRate);
}

void discount2Step(ItemLine& l)
{
    l.disc2Val = money((l.amount - l.discValue) * l.disc2Rate / 100.0);
}

void exciseStep(ItemLine& l, const LineCalcOptions& o)
{
    exciseStep(l, o, l.amount - l.discValue - l.disc2Val);
}

void exciseStep(ItemLine& l, const LineCalcOptions& o, double base)
{
    l.exciseVal = lineCalcDuty(base * l.exciseRate / 100.0, o);
    cessStep(l, o);
}

// Both cesses are charged on the excise as stored, after its rounding: 86 at 2 per cent is 1.72,
// or 2 with roundTaxes. A typed excise value starts here, because exciseStep would replace it.
void cessStep(ItemLine& l, const LineCalcOptions& o)
{
    l.ecVal = lineCalcDuty(l.exciseVal * l.ecRate / 100.0, o);
    lineCalcHeCess(l, o);
}

void addValueStep(ItemLine& l)
{
    l.addVal = money(lineCalcAdditionBase(l) * l.addRate / 100.0);
}

// Quantity and price are passed in because a handler may hold a typed figure that the line keeps
// only rounded. They feed the taxable value, while the total is built from l.amount. The duties
// and the addition must be current.
void taxStep(ItemLine& l, const LineCalcOptions& o, double qty, double price)
{
    const double duties = lineCalcDuties(l);
    const double net = l.amount - l.discValue - l.disc2Val;
    if (o.taxPlace == 1) {
        l.taxVal = 0.0;
        l.subTot = o.taxableWithoutDuties
                       ? CalcTaxableValue(o, qty, price, l.discValue + l.disc2Val, 0.0, l.exumRate)
                       : CalcTaxableValue(l, o, qty, price, l.discValue + l.disc2Val, l.exumRate);
        l.totAmount = money(net + duties);
        return;
    }
    // With a taxPlace other than 1 or 2, tax, taxable value and total stay as they are.
    if (o.taxPlace != 2)
        return;
    if (o.taxPickMode == 3) {
        // In this mode the total already includes the tax, so none is added; it is set first
        // because both branches read it.
        l.totAmount = money(net + duties);
        if (l.basicRate > 0) {
            lineCalcBasicRateTax(l, o);
        } else {
            l.taxVal = lineCalcDuty(GetInclusiveTax(l), o);
        }
        return;
    }
    l.taxVal = lineCalcDuty(GetTaxVal(l, o, qty, price, l.discValue + l.disc2Val, l.exumRate, l.taxRate), o);
    l.totAmount = money(net + l.taxVal + duties);
}

void taxStep(ItemLine& l, const LineCalcOptions& o)
{
    taxStep(l, o, l.qty, l.unitPrice());
}

// Brings the second discount's rate and value into step, then renews the tax. The rate wins under
// FromDisc2Rate, the value in the other two cases. Duties are not renewed here.
void RecalcRowAfterColumn(ItemLine& l, const LineCalcOptions& o, Cascade cascade)
{
    switch (cascade) {
    case Cascade::FromDisc2Rate:
        discount2Step(l);
        break;
    case Cascade::FromDisc2Value:
        l.disc2Rate = lineCalcRateOver(l.disc2Val, l.amount - l.discValue);
        break;
    case Cascade::FromAddition:
        addValueStep(l);
        l.disc2Rate = lineCalcRateOver(l.disc2Val, l.amount - l.discValue);
        break;
    }
    // Only the tax is cleared here; subTot and totAmount stay as an earlier taxStep left them.
    if (o.taxPlace == 1) {
        l.taxVal = 0.0;
        return;
    }
    if (o.taxPlace == 2)
        taxStep(l, o);
}

// Free goods count as issued, so 8 plus 3 free needs 11. A short batch is refused before the stock
// as a whole is looked at, and a stock shortage passes when negStock is neither 1 nor 2.
IssueCheck checkIssue(const ItemLine& l, double qty, double freeQty, const LineCalcOptions& o,
                      const StockPosition& stock)
{
    IssueCheck check;
    if (l.batchId > 0 && o.exumRateOption == 1 && l.batchBalance < qty + freeQty) {
        check.verdict = IssueCheck::Verdict::Refuse;
        check.refusal = Refusal::info(QString(kBatchShort), QStringLiteral("Validation message"));
        return check;
    }
    if (stock.receipt || qty + freeQty <= stock.available())
        return check;
    if (o.negStock == 1) {
        check.verdict = IssueCheck::Verdict::Refuse;
        check.refusal =
            Refusal::with(Refusal::Icon::Warning, QString(kStockShort), QStringLiteral("Validation message"));
    } else if (o.negStock == 2) {
        check.verdict = IssueCheck::Verdict::Ask;
        check.refusal = Refusal::with(Refusal::Icon::Warning,
                                      QString(kStockShort) + QStringLiteral("\n\nDo you want to continue?"),
                                      QStringLiteral("Stock control message"));
    }
    return check;
}

Outcome enter(Field field, const ItemLine& line, double v, const LineCalcOptions& o)
{
    Outcome out;
    out.line = line;
    ItemLine& l = out.line;
    const auto refuseSilently = [&out, &line] {
        out.line = line;
        return out;
    };
    // MRP is let through because its own case refuses with a message. accepted is set only at the
    // end of the function, so an early return leaves it at its default.
    if (v < 0.0 && field != Field::Mrp)
        return refuseSilently();

    switch (field) {
    case Field::Qty1:
        l.qty1 = money(v);
        break;
    case Field::Mrp:
        if (v < 0.0) {
            out.refusal = Refusal::info(QStringLiteral("MRP should not be negative."),
                                        QStringLiteral("Control message"));
            return out;
        }
        l.mrp = money(v);
        break;
    case Field::FreeQty:
        l.freeQty = v;
        break;
    case Field::ExPerUnit:
        l.exPerUnit = v;
        break;
    case Field::Qty: {
        l.qty = v;
        // The rate is the price of rateFac units: at 120 per 12, a quantity of 5 costs 50. ltr
        // must follow before the discount, which discOption 2 charges by the litre.
        l.amount = money(l.rateFac > 0 ? v * (l.rate / l.rateFac) : v * l.rate);
        l.ltr = v * l.litresPerUnit;
        lineCalcDiscount1(l, o, v, l.discRate);
        lineCalcDutyChain(l, o);
        taxStep(l, o, v, l.unitPrice());
        RecalcRowAfterColumn(l, o, Cascade::FromDisc2Rate);
        if (o.qtyBreakUp && l.qty1 != l.qty)
            l.qty1 = l.qty;
        break;
    }
    case Field::Rate: {
        if (v <= 0.0)
            return refuseSilently();
        // The handler writes two decimals; the cell then shows the typed rate with the rate places.
        l.rate = money(v);
        l.amount = money(l.rateFac > 0 ? l.rate / l.rateFac * l.qty : v * l.qty);
        discount1Step(l, o);
        lineCalcDutyChain(l, o);
        taxStep(l, o, l.qty, l.rateFac > 0 ? v / l.rateFac : v);
        RecalcRowAfterColumn(l, o, Cascade::FromDisc2Rate);
        // A rateDecimals of 0 or less falls back to two places. With three, a typed 10.125 is held
        // as 10.13 during the steps and ends as 10.125.
        l.rate = Rounding::halfAwayFromZero(v, o.rateDecimals > 0 ? o.rateDecimals : 2);
        break;
    }
    case Field::BasicRate:
        l.basicRate = money(v);
        if (l.basicRate <= 0.0)
            break;
        addValueStep(l);
        if (o.taxPickMode == 3)
            lineCalcBasicRateTax(l, o);
        break;
    case Field::Amount: {
        if (v <= 0.0)
            return refuseSilently();
        // The rate is found by dividing by the quantity, so zero has to be caught first.
        if (l.qty == 0.0) {
            out.refusal = Refusal::info(QStringLiteral("Please enter the quantity before the amount."),
                                        QStringLiteral("Validation message"));
            return out;
        }
        l.amount = money(v);
        const double perUnit = l.amount / l.qty;
        // The typed amount stands and the rate is fitted to it: 100 for 3 units gives 33.33 at two
        // places.
        l.rate = Rounding::halfAwayFromZero(l.rateFac > 0 ? perUnit * l.rateFac : perUnit,
                                            o.rateDecimals > 0 ? o.rateDecimals : 2);
        discount1Step(l, o);
        lineCalcDutyChain(l, o);
        taxStep(l, o);
        RecalcRowAfterColumn(l, o, Cascade::FromDisc2Rate);
        break;
    }
    case Field::DiscRate:
        l.discRate = Rounding::halfAwayFromZero(v, 4);
        lineCalcDiscount1(l, o, l.qty, v);
        lineCalcDutyChain(l, o);
        taxStep(l, o);
        RecalcRowAfterColumn(l, o, Cascade::FromDisc2Rate);
        break;
    case Field::DiscValue:
        l.discValue = money(v);
        // The reverse of lineCalcDiscount1, over the amount, the litres or the quantity; the cases
        // of both must stay matched.
        switch (o.discOption) {
        case 1:
            l.discRate = lineCalcRateOver(v, l.amount);
            break;
        case 2:
            l.discRate = l.ltr > 0 ? money(v / l.ltr) : 0.0;
            break;
        case 3:
            l.discRate = l.qty == 0.0 ? 0.0 : money(v / l.qty);
            break;
        default:
            break;
        }
        lineCalcDutyChain(l, o);
        taxStep(l, o);
        RecalcRowAfterColumn(l, o, Cascade::FromDisc2Rate);
        break;
    case Field::Disc2Rate:
        l.disc2Rate = money(v);
        lineCalcDutyChain(l, o);
        taxStep(l, o);
        RecalcRowAfterColumn(l, o, Cascade::FromDisc2Rate);
        break;
    case Field::Disc2Val:
        l.disc2Val = money(v);
        // lineCalcDutyChain would first renew disc2Val from the old rate and lose the typed
        // figure, so its other two steps are called directly. The cascade then derives the rate.
        exciseStep(l, o);
        addValueStep(l);
        taxStep(l, o);
        RecalcRowAfterColumn(l, o, Cascade::FromDisc2Value);
        break;
    case Field::ExciseRate:
        l.exciseRate = money(v);
        exciseStep(l, o);
        addValueStep(l);
        taxStep(l, o);
        break;
    case Field::ExciseVal:
        l.exciseVal = money(v);
        // Over the amount alone, as the rate has always been read back.
        l.exciseRate = lineCalcRateOver(l.exciseVal, l.amount);
        cessStep(l, o);
        addValueStep(l);
        taxStep(l, o);
        break;
    case Field::EcRate:
        l.ecRate = money(v);
        cessStep(l, o);
        addValueStep(l);
        taxStep(l, o);
        break;
    case Field::EcVal:
        l.ecVal = money(v);
        l.ecRate = lineCalcRateOver(l.ecVal, l.exciseVal);
        // cessStep would work ecVal out again from its rounded rate, so only the other cess is
        // renewed.
        lineCalcHeCess(l, o);
        addValueStep(l);
        taxStep(l, o);
        break;
    case Field::HeCessRate:
        l.heCessRate = money(v);
        lineCalcHeCess(l, o);
        addValueStep(l);
        taxStep(l, o);
        break;
    case Field::HeCessVal:
        l.heCessVal = money(v);
        l.heCessRate = lineCalcRateOver(l.heCessVal, l.exciseVal);
        addValueStep(l);
        taxStep(l, o);
        break;
    case Field::AddRate:
        l.addRate = money(v);
        addValueStep(l);
        taxStep(l, o);
        break;
    case Field::AddVal:
        l.addVal = money(v);
        l.addRate = lineCalcRateOver(v, lineCalcAdditionBase(l));
        taxStep(l, o);
        break;
    case Field::TaxRate: {
        if (l.taxTypeId <= 0) {
            out.refusal = Refusal::info(QStringLiteral("Please select the tax type."),
                                        QStringLiteral("Validation message"));
            return out;
        }
        l.taxRate = money(v);
        addValueStep(l);
        // The copy makes this one step work out a line tax whatever the option; the cascade below
        // goes by the caller's own options again.
        LineCalcOptions onLines = o;
        onLines.taxPlace = 2;
        taxStep(l, onLines);
        RecalcRowAfterColumn(l, o, Cascade::FromAddition);
        break;
    }
    case Field::TaxVal: {
        if (l.taxTypeId <= 0) {
            out.refusal = Refusal::info(QStringLiteral("Please select the tax type."),
                                        QStringLiteral("Validation message"));
            return out;
        }
        addValueStep(l);
        const double net = l.amount - l.discValue - l.disc2Val;
        const double exempted = l.qty * l.exumRate;
        double base = net;
        // With a net of 500, 10 units and exumRate 5, the base is 450, so a typed tax of 45 gives
        // 10 per cent. When the exemption covers the net, the base stays the net, which avoids a
        // zero or negative divisor there.
        if (o.exumRateOption != 2) {
            if (exempted >= net)
                out.cellText = QStringLiteral("0");
            else
                base = net - exempted;
        }
        l.taxRate = lineCalcRateOver(v, base);
        l.taxVal = money(v);
        const double duties = lineCalcDuties(l);
        l.totAmount = money(o.taxPickMode == 3 ? net + duties : net + l.taxVal + duties);
        // With taxPlace 2 this runs taxStep, which replaces taxVal by a figure worked from the
        // rate; hence taxVal is assigned once more afterwards.
        RecalcRowAfterColumn(l, o, Cascade::FromAddition);
        // The cell shows what was typed, or 0 when the exempted value covers the line.
        l.taxVal = out.cellText.isEmpty() ? money(v) : 0.0;
        break;
    }
    }
    out.accepted = true;
    return out;
}

// Unlike enter, this checks no limits and leaves the duties and the addition as the line holds
// them. A field other than Rate is taken as the discount rate.
Outcome pick(Field field, const ItemLine& line, double v, const LineCalcOptions& o)
{
    Outcome out;
    ItemLine l = line;
    if (field == Field::Rate) {
        l.rate = money(v);
        l.amount = money(l.qty * l.unitPrice());
    } else {
        l.discRate = money(v);
    }
    discount1Step(l, o);
    // The second discount the row holds until the cascade renews it.
    if (o.taxPlace == 1)
        taxStep(l, o);
    // With taxPlace 1 the cascade only clears the tax, so the taxable value and total had to come
    // from the taxStep before it; with 2 the cascade runs taxStep itself.
    RecalcRowAfterColumn(l, o, Cascade::FromDisc2Rate);
    out.accepted = true;
    out.line = l;
    return out;
}

} // namespace LineCalc
} // namespace Documents
