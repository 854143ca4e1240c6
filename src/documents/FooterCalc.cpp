/*
 * Works out a sales footer in place, on an ItemFooter passed by reference. CalcFooterAndNet sums
 * the lines, settles a leading discount and the chain of charges after it, or else the one typed
 * box and its partner, and ends with the net. CalNetLR takes its place for a lorry receipt, while
 * savedFooterFigures rebuilds totals and net around stored charges. The helpers read fields that
 * earlier ones wrote, so the totals and the discount must be in place before they run.
 */
#include "FooterCalc.h"

#include "LineCalc.h"
#include "Rounding.h"

namespace Documents {
namespace FooterCalc {

namespace {

using LineCalc::money;

// Sums of two-place figures carry binary noise; keep the figure they add up to.
double footerCalcSum(double total)
{
    // Nine places are far finer than the figures summed, so only the noise goes: 0.1 + 0.2 gives
    // 0.30000000000000004 and comes back as 0.3.
    return Rounding::halfAwayFromZero(total, 9);
}

// Turns a typed value back into its percentage: 18 over 900 gives 2. The test for 0 keeps infinity
// or NaN out of the rate box.
double footerCalcRateOver(double value, double base)
{
    return base == 0.0 ? 0.0 : money(value * 100.0 / base);
}

// The charges chain, in its fixed order; each step reads what the earlier ones wrote.
void footerCalcTaxable(ItemFooter& f)
{
    const double t = money(f.totals.subTotTotal - f.discValue);
    // A discount larger than the lines' sub-totals leaves a base of 0, not a negative one that
    // would turn the tax negative.
    f.taxableTotal = t > 0.0 ? t : 0.0;
}

void footerCalcTax(ItemFooter& f, const LineCalcOptions& o)
{
    f.taxValue = money(f.taxableTotal * f.taxRate / 100.0);
    // A half goes to the even neighbour: a tax of 42.50 becomes 42, and 43.50 becomes 44.
    if (o.roundTaxes)
        f.taxValue = Rounding::halfEven(f.taxValue, 0);
}

void footerCalcAddOther(ItemFooter& f)
{
    // The base is the discounted gross, not taxableTotal, so the floor at 0 does not apply here:
    // 1000 less 100 at 2 percent gives 18.
    f.addOtherValue = money((f.totals.gross - f.discValue) * f.addOtherRate / 100.0);
}

double footerCalcTransportBase(const ItemFooter& f)
{
    // Gross 1000, discount 100, tax 45 and add-other 18 make a base of 963. CalcFooterAndNet
    // divides a typed transport value by this same sum, which keeps rate and value consistent.
    return f.totals.gross - f.discValue + f.taxValue + f.addOtherValue;
}

void footerCalcTransport(ItemFooter& f)
{
    f.transportValue = money(footerCalcTransportBase(f) * f.transportRate / 100.0);
}

double footerCalcLessOtherBase(const ItemFooter& f)
{
    return footerCalcTransportBase(f) + f.transportValue;
}

void footerCalcLessOther(ItemFooter& f)
{
    f.lessOtherValue = money(footerCalcLessOtherBase(f) * f.lessOtherRate / 100.0);
}

void footerCalcChain(ItemFooter& f, const LineCalcOptions& o)
{
    footerCalcTaxable(f);
    footerCalcTax(f, o);
    footerCalcAddOther(f);
    footerCalcTransport(f);
    footerCalcLessOther(f);
}

// The charges after a typed one, in the chain's order, each following its rate: after the tax
// the add-other, transport and less-other; after the add-other the transport and less-other
// (the transport boxes renew the less-other themselves; nothing follows the less-other).
void footerCalcFollowing(ItemFooter& f, int lead)
{
    switch (lead) {
    case FooterEdited::TaxRate:
    case FooterEdited::TaxValue:
        footerCalcAddOther(f);
        footerCalcTransport(f);
        footerCalcLessOther(f);
        break;
    case FooterEdited::AddOtherRate:
    case FooterEdited::AddOtherValue:
        footerCalcTransport(f);
        footerCalcLessOther(f);
        break;
    default:
        break;
    }
}

} // namespace

ItemLineTotals totalsOf(const QList<ItemLine>& lines)
{
    ItemLineTotals t;
    for (const ItemLine& l : lines)
        addToTotals(t, l);
    settleTotals(t);
    return t;
}

void addToTotals(ItemLineTotals& t, const ItemLine& l)
{
    t.gross += l.totAmount;
    t.amtTotal += l.amount;
    t.qty1Total += l.qty1;
    t.qtyTotal += l.qty;
    t.ltrTotal += l.ltr;
    t.lineDiscTotal += l.discValue + l.disc2Val;
    t.freeQtyTotal += l.freeQty;
    t.lineTaxTotal += l.taxVal;
    t.subTotTotal += l.subTot;
    t.exciseTotal += l.exciseVal;
    t.ecTotal += l.ecVal;
    t.heCessTotal += l.heCessVal;
}

void settleTotals(ItemLineTotals& t)
{
    // A sum added to addToTotals needs its address in this list too, or it keeps its binary noise.
    for (double* v :
         {&t.gross, &t.amtTotal, &t.qty1Total, &t.qtyTotal, &t.ltrTotal, &t.lineDiscTotal, &t.freeQtyTotal,
          &t.lineTaxTotal, &t.subTotTotal, &t.exciseTotal, &t.ecTotal, &t.heCessTotal})
        *v = footerCalcSum(*v);
}

void CalcFooterAndNet(const QList<ItemLine>& lines, ItemFooter& f, const LineCalcOptions& o,
                      const NetRounding& roundNet)
{
    f.totals = totalsOf(lines);
    const double g = f.totals.gross;

    // This first switch acts only when the discount leads, since every later charge depends on it.
    // A typed charge further down falls through to the second switch with the discount untouched.
    switch (f.intFooterEdited) {
    case FooterEdited::None:
    case FooterEdited::DiscRate:
        f.discValue = money(g * f.discRate / 100.0);
        footerCalcChain(f, o);
        break;
    case FooterEdited::DiscValue:
        if (g > 0.0) {
            f.discRate = money(f.discValue * 100.0 / g);
            footerCalcChain(f, o);
        }
        break;
    default:
        break;
    }

    // Needed for the codes that skipped the chain: the lines may have changed, and the tax cases
    // below read taxableTotal.
    footerCalcTaxable(f);

    switch (f.intFooterEdited) {
    case FooterEdited::TaxRate:
        footerCalcTax(f, o);
        break;
    case FooterEdited::TaxValue:
        if (f.taxableTotal > 0.0)
            f.taxRate = money(f.taxValue * 100.0 / f.taxableTotal);
        break;
    case FooterEdited::AddOtherRate:
        footerCalcAddOther(f);
        break;
    case FooterEdited::AddOtherValue:
        if (g > 0.0)
            f.addOtherRate = footerCalcRateOver(f.addOtherValue, g - f.discValue);
        break;
    case FooterEdited::LessOtherRate:
        footerCalcLessOther(f);
        break;
    case FooterEdited::LessOtherValue:
        if (g > 0.0)
            f.lessOtherRate = footerCalcRateOver(f.lessOtherValue, footerCalcLessOtherBase(f));
        break;
    // Transport is part of the less-other base, so less-other is renewed here whatever
    // footerRenewsFollowing says.
    case FooterEdited::TransportRate:
        footerCalcTransport(f);
        footerCalcLessOther(f);
        break;
    case FooterEdited::TransportValue:
        f.transportRate = footerCalcRateOver(f.transportValue, footerCalcTransportBase(f));
        footerCalcLessOther(f);
        break;
    default:
        break;
    }
    // Has to follow the switch, because the later charges read the tax or add-other settled there.
    // Without the option they keep their figures, and the net still counts them.
    if (o.footerRenewsFollowing)
        footerCalcFollowing(f, f.intFooterEdited);

    const double n1 =
        money(money(g) - f.discValue + f.taxValue + f.addOtherValue + f.transportValue - f.lessOtherValue);
    // These join after the charges are summed, so no percentage is taken on them, but before
    // roundNet, so the company's rounding covers them.
    f.netBeforeRound = n1 + f.advance + f.advanceFreight + f.mandiTax;
    // An empty roundNet is allowed; the net then gets no rounding beyond money.
    f.net = money(roundNet ? roundNet(f.netBeforeRound) : f.netBeforeRound);
    // A figure of 962.63 that roundNet takes to 963 leaves 0.37 here; rounding down gives a
    // negative amount.
    f.roundOff = money(f.net - f.netBeforeRound);
    f.difference = f.net - f.returnAmount;
}

void CalNetLR(const QList<ItemLine>& lines, ItemFooter& f)
{
    f.totals = totalsOf(lines);
    const LorryCharges& c = f.lorry;
    // The tax is taken on this sum before it is rounded: charges of 1000 at 5 percent give an
    // stValue of 50 and a net of 1050. The sales discount, tax and other charges are not read.
    const double charges =
        f.totals.gross + c.stCharges + c.valueSurcharge + c.aocOther + c.doorDelivery + c.hamali;
    f.lorry.stValue = money(charges * c.stRate / 100.0);
    f.lorry.subTotal = money(charges);
    f.netBeforeRound = charges + f.lorry.stValue;
    // The receipt's net is not rounded, so no rounding is kept or posted for it.
    f.net = money(f.netBeforeRound);
    f.roundOff = 0.0;
    f.difference = f.net - f.returnAmount;
}

// Returns a reference into the footer, so a caller can write the box through it as well as read
// it; it is valid only as long as the footer lives.
double& boxFigure(ItemFooter& f, FooterEdited box)
{
    switch (box) {
    case FooterEdited::DiscValue:
        return f.discValue;
    case FooterEdited::TaxRate:
        return f.taxRate;
    case FooterEdited::TaxValue:
        return f.taxValue;
    case FooterEdited::AddOtherRate:
        return f.addOtherRate;
    case FooterEdited::AddOtherValue:
        return f.addOtherValue;
    case FooterEdited::LessOtherRate:
        return f.lessOtherRate;
    case FooterEdited::LessOtherValue:
        return f.lessOtherValue;
    case FooterEdited::TransportRate:
        return f.transportRate;
    case FooterEdited::TransportValue:
        return f.transportValue;
    case FooterEdited::None:
    case FooterEdited::DiscRate:
        break;
    }
    return f.discRate;
}

void savedFooterFigures(const QList<ItemLine>& lines, ItemFooter& f, bool lorryReceipt)
{
    f.totals = totalsOf(lines);
    // Not floored at 0 as in the live calculation; taxableTotalText shows "0" for a negative
    // figure.
    f.taxableTotal = f.totals.subTotTotal - f.discValue;
    if (lorryReceipt) {
        const LorryCharges& c = f.lorry;
        f.lorry.subTotal =
            money(f.totals.gross + c.stCharges + c.valueSurcharge + c.aocOther + c.doorDelivery + c.hamali);
        f.net = f.lorry.subTotal + c.stValue;
    } else {
        f.net = f.totals.gross - f.discValue + f.taxValue + f.addOtherValue - f.lessOtherValue +
                f.transportValue + f.roundOff + f.advance + f.advanceFreight + f.mandiTax;
    }
    // The stored rounding is already in the net, so taking it off gives back the figure before
    // rounding.
    f.netBeforeRound = f.net - f.roundOff;
    f.difference = f.net - f.returnAmount;
    // With None set, a later CalcFooterAndNet starts from the discount rate and derives the charge
    // values afresh from their rates.
    f.intFooterEdited = FooterEdited::None;
}

QString moneyText(double value)
{
    // Adding 0.0 turns a negative zero into a plain one, so "-0.00" is not shown.
    return QString::number(money(value) + 0.0, 'f', 2);
}

QString plainText(double value)
{
    // Rounding to nine places first keeps noise out of the 15 significant digits, and 'g' drops
    // trailing zeros.
    return QString::number(Rounding::halfAwayFromZero(value, 9) + 0.0, 'g', 15);
}

QString quantityTotalText(const ItemLineTotals& t)
{
    const QString qty = moneyText(t.qtyTotal);
    return t.qty1Total > 0 ? plainText(t.qty1Total) + u'/' + qty : qty;
}

QString taxableTotalText(double taxableTotal)
{
    return taxableTotal > 0.0 ? moneyText(taxableTotal) : QStringLiteral("0");
}

QString taxValueText(double taxValue, const LineCalcOptions& o)
{
    return o.roundTaxes ? plainText(Rounding::halfEven(taxValue, 0)) : moneyText(taxValue);
}

QString differenceCaption(double difference)
{
    return difference > 0.0 ? QStringLiteral("Payable") : QString();
}

} // namespace FooterCalc
} // namespace Documents
