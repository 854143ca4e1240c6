/*
 * Recalculates an order's footer from its lines and, within a rate and value pair, derives one
 * half from the other as intFooterEdited directs. Text from a box enters through textChanged or
 * boxLeft, which store the figure and hand over to orderFooterApply; that calls calcFooter, which
 * runs the arithmetic of the variant's footer kind and ends in orderFooterNet. A box has to be
 * marked with typed beforehand, or its text is stored without a recalculation. Boxes carries the
 * last applied values from call to call.
 */
#include "OrderFooterCalc.h"

#include "FooterCalc.h"
#include "LeadingNumber.h"
#include "LineCalc.h"

namespace OrderFooterCalc {

namespace {

using Documents::ItemFooter;
using Documents::LineCalc::money;
namespace Edited = Documents;

// A value from its rate over the base.
double orderFooterValue(double base, double rate)
{
    return money(base * rate / 100.0);
}

// The rate of a typed value, only over a base above 0: otherwise the rate stays as it was.
void orderFooterRate(double& rate, double value, double base)
{
    if (base > 0.0)
        rate = money(value * 100.0 / base);
}

void orderFooterDiscount(ItemFooter& f, double g)
{
    // With nothing typed the rate leads, so 10 over a gross of 1000 gives 100. An edit to a tax or
    // other charge box matches neither branch and leaves both discount figures alone.
    if (f.intFooterEdited == Edited::None || f.intFooterEdited == Edited::DiscRate)
        f.discValue = orderFooterValue(g, f.discRate);
    else if (f.intFooterEdited == Edited::DiscValue)
        orderFooterRate(f.discRate, f.discValue, g);
}

void orderFooterSalesOrder(ItemFooter& f, double g)
{
    const int d = f.intFooterEdited;
    if (d == Edited::DiscValue && g <= 0.0)
        return;
    orderFooterDiscount(f, g);
    const double b = g - f.discValue;
    f.taxableTotal = money(b);
    // An edit that can move the base b derives all three charge values again from their rates; an
    // edit to one charge touches just its own pair. A gross of 1000 with a discount rate of 10 and
    // a tax rate of 5 gives a b of 900 and a tax of 45.
    const bool all = d == Edited::None || d == Edited::DiscRate || d == Edited::DiscValue;
    if (all || d == Edited::TaxRate)
        f.taxValue = orderFooterValue(b, f.taxRate);
    if (all || d == Edited::AddOtherRate)
        f.addOtherValue = orderFooterValue(b, f.addOtherRate);
    if (all || d == Edited::LessOtherRate)
        f.lessOtherValue = orderFooterValue(b, f.lessOtherRate);
    if (d == Edited::TaxValue)
        orderFooterRate(f.taxRate, f.taxValue, b);
    else if (d == Edited::AddOtherValue)
        orderFooterRate(f.addOtherRate, f.addOtherValue, b);
    else if (d == Edited::LessOtherValue)
        orderFooterRate(f.lessOtherRate, f.lessOtherValue, b);
}

// The purchase order's second discount (the less-other pair) on the gross after the first, and
// the sales tax on the sub-total after both.
void orderFooterPurchaseOrder(ItemFooter& f, double g)
{
    const int d = f.intFooterEdited;
    orderFooterDiscount(f, g);
    const double afterFirst = g - f.discValue;
    // These edits change the second discount's base or its rate, so its value has to be derived
    // again before the tax base is taken. A gross of 1000 with rates of 10 and 5 gives 100, then
    // 45 on the remaining 900, and a taxable total of 855.
    const bool chain =
        d == Edited::None || d == Edited::DiscRate || d == Edited::DiscValue || d == Edited::LessOtherRate;
    if (chain)
        f.lessOtherValue = orderFooterValue(afterFirst, f.lessOtherRate);
    if (d == Edited::LessOtherValue) {
        // With nothing left to take it from, a typed second discount keeps its old rate, and the
        // taxable total and tax stay as last calculated.
        if (afterFirst <= 0.0)
            return;
        orderFooterRate(f.lessOtherRate, f.lessOtherValue, afterFirst);
    }
    f.taxableTotal = money(afterFirst - f.lessOtherValue);
    if (chain || d == Edited::LessOtherValue || d == Edited::TaxRate)
        f.taxValue = orderFooterValue(f.taxableTotal, f.taxRate);
    else if (d == Edited::TaxValue)
        orderFooterRate(f.taxRate, f.taxValue, f.taxableTotal);
}

// Applies the box's value when it is the box typed last and the value is new.
bool orderFooterApply(const Orders::Variant& v, const QList<Documents::ItemLine>& lines, ItemFooter& f,
                      Boxes& boxes, Documents::FooterEdited box, double value,
                      const Documents::NetRounding& roundNet)
{
    // The comparison stops boxLeft from recalculating a value that textChanged has already
    // applied.
    if (f.intFooterEdited != box || value == boxes.rememberedOf(box))
        return false;
    boxes.remembered.insert(box, value);
    calcFooter(v, lines, f, roundNet);
    return true;
}

void orderFooterNet(ItemFooter& f, double net, const Documents::NetRounding& roundNet)
{
    f.netBeforeRound = money(net);
    // An empty roundNet leaves the net as it is and the round-off at 0. If roundNet turns 940.6
    // into 941, the round-off is 0.4.
    f.net = money(roundNet ? roundNet(f.netBeforeRound) : f.netBeforeRound);
    f.roundOff = money(f.net - f.netBeforeRound);
}

} // namespace

double grossOf(const Orders::Variant& v, const QList<Documents::ItemLine>& lines)
{
    const Documents::ItemLineTotals t = Documents::FooterCalc::totalsOf(lines);
    return v.at.total >= 0 ? t.gross : t.amtTotal;
}

void calcFooter(const Orders::Variant& v, const QList<Documents::ItemLine>& lines, ItemFooter& f,
                const Documents::NetRounding& roundNet)
{
    f.totals = Documents::FooterCalc::totalsOf(lines);
    const double g = grossOf(v, lines);
    // typingGuard reads this figure later, so it has to be the gross that grossOf picked for the
    // variant.
    f.totals.gross = g;
    const double shown = money(g);
    switch (v.footer) {
    case Orders::Footer::NetOnly:
        orderFooterNet(f, shown, {});
        break;
    case Orders::Footer::Discounted:
        orderFooterDiscount(f, g);
        orderFooterNet(f, shown - f.discValue, roundNet);
        break;
    case Orders::Footer::SalesOrder:
        orderFooterSalesOrder(f, g);
        orderFooterNet(f, shown - f.discValue + f.taxValue + f.addOtherValue - f.lessOtherValue, {});
        break;
    case Orders::Footer::PurchaseOrder:
        orderFooterPurchaseOrder(f, g);
        orderFooterNet(f, shown - f.discValue + f.taxValue - f.lessOtherValue, roundNet);
        break;
    }
}

void typed(ItemFooter& f, Documents::FooterEdited box)
{
    f.intFooterEdited = box;
}

bool textChanged(const Orders::Variant& v, const QList<Documents::ItemLine>& lines, ItemFooter& f,
                 Boxes& boxes, Documents::FooterEdited box, const QString& text,
                 const Documents::NetRounding& roundNet)
{
    const double value = NumberText::leadingNumber(text);
    Documents::FooterCalc::boxFigure(f, box) = value;
    // At a guard of 0 the figure is stored but not remembered, so boxLeft can still apply the same
    // value. The guard reflects the last calculation, as nothing has been recalculated yet.
    if (typingGuard(v, f, box) == 0.0)
        return false;
    return orderFooterApply(v, lines, f, boxes, box, value, roundNet);
}

QString boxLeft(const Orders::Variant& v, const QList<Documents::ItemLine>& lines, ItemFooter& f,
                Boxes& boxes, Documents::FooterEdited box, const QString& text,
                const Documents::NetRounding& roundNet)
{
    const double value = NumberText::leadingNumber(text);
    Documents::FooterCalc::boxFigure(f, box) = value;
    orderFooterApply(v, lines, f, boxes, box, value, roundNet);
    return Documents::FooterCalc::moneyText(Documents::FooterCalc::boxFigure(f, box));
}

double typingGuard(const Orders::Variant& v, const ItemFooter& f, Documents::FooterEdited box)
{
    const bool taxPair = box == Edited::TaxRate || box == Edited::TaxValue;
    if (v.footer == Orders::Footer::PurchaseOrder && taxPair)
        return f.taxableTotal;
    return money(f.totals.gross);
}

} // namespace OrderFooterCalc
