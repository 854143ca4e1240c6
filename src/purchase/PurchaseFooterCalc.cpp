/*
 * Recomputes the purchase footer in place from the lines and from the charge that leads, whose
 * code is in intFooterEdited. CalculateNet sums the lines, runs the discount stage, refreshes the
 * taxable total, runs the charge stage and ends with the second discount, the net and its
 * rounding. The text handlers first store the number read from a box, then decide whether a
 * recalculation is due, and renew the lines' profits where the landing rates may have moved. The
 * remembered figures let them tell a new value from one already applied.
 */
#include "PurchaseFooterCalc.h"

#include "FooterCalc.h"
#include "LeadingNumber.h"
#include "LineCalc.h"

namespace PurchaseFooterCalc {

namespace {

using Documents::FooterEdited;
using Documents::LineCalc::money;
using Purchase::PurchaseFooter;
using Purchase::PurchaseLine;
namespace Edited = Documents;

// The ginning mill's fixed charges: rupees a unit of quantity, and per cent of the lines' amounts.
constexpr double kGinningHamaliPerUnit = 11.0;
constexpr double kGinningMapadiPerUnit = 1.05;
constexpr double kGinningCdPercent = 0.1;

// Keeps the figure last applied or worked out for a box. purchaseFooterApply compares against it,
// so a text that changes from "5" to "5.00" starts no new calculation.
void purchaseFooterRemember(PurchaseFooter& f, FooterEdited box, double value)
{
    f.remembered.at(box) = value;
}

// The charge steps; each reads the figures as the earlier ones left them. T is the lines' total.
struct PurchaseFooterSteps
{
    PurchaseFooter& f;
    const Options& o;
    // A copy, not a reference: the lines' totals must be settled before the steps are built.
    double T;

    void DV()
    {
        // In the ginning mill the fixed discount set by CalculateNet stays; otherwise 5 % of 1000
        // gives 50.00.
        if (!o.ginningMill)
            f.discValue = money(T * f.discRate / 100.0);
        purchaseFooterRemember(f, Edited::DiscValue, f.discValue);
    }
    void DR()
    {
        if (T != 0.0)
            f.discRate = money(f.discValue * 100.0 / T);
        purchaseFooterRemember(f, Edited::DiscRate, f.discRate);
    }
    void TB()
    {
        // The taxable total stops at 0 when the discount exceeds the lines' subtotal: 100 less 120
        // gives 0, not -20.
        const double base = money(f.totals.subTotTotal - f.discValue);
        f.taxableTotal = base > 0.0 ? base : 0.0;
    }
    // Add-other joins the base here and not in taxableTotal, so with the option on TV must run
    // after addOtherValue is settled.
    double taxBase() const { return o.addOtherInTax ? f.taxableTotal + f.addOtherValue : f.taxableTotal; }
    void AV()
    {
        f.addOtherValue = money((T - f.discValue) * f.addOtherRate / 100.0);
        purchaseFooterRemember(f, Edited::AddOtherValue, f.addOtherValue);
    }
    void AR()
    {
        if (T - f.discValue != 0.0)
            f.addOtherRate = money(f.addOtherValue * 100.0 / (T - f.discValue));
        purchaseFooterRemember(f, Edited::AddOtherRate, f.addOtherRate);
    }
    void TV()
    {
        f.taxValue = money(taxBase() * f.taxRate / 100.0);
        purchaseFooterRemember(f, Edited::TaxValue, f.taxValue);
    }
    void TR()
    {
        // Worked back over the base the tax is taken on, only when that is not 0.
        if (taxBase() != 0.0)
            f.taxRate = money(f.taxValue * 100.0 / taxBase());
        purchaseFooterRemember(f, Edited::TaxRate, f.taxRate);
    }
    double transportBase() const { return T - f.discValue + f.taxValue + f.addOtherValue; }
    void PV() { f.transportValue = money(transportBase() * f.transportRate / 100.0); }
    void PR()
    {
        if (transportBase() != 0.0)
            f.transportRate = money(f.transportValue * 100.0 / transportBase());
    }
    void LV()
    {
        if (!o.ginningMill)
            f.lessOtherValue = money((T - f.discValue + f.addOtherValue) * f.lessOtherRate / 100.0);
        purchaseFooterRemember(f, Edited::LessOtherValue, f.lessOtherValue);
    }
    // Unlike LV, this base includes tax and transport, so it runs after PV or PR. With a total of
    // 1000, tax 50 and transport at 2 %, transport is 21.00 and less-other at 1 % is 10.71.
    void LT()
    {
        if (!o.ginningMill)
            f.lessOtherValue = money((transportBase() + f.transportValue) * f.lessOtherRate / 100.0);
    }
    void LR()
    {
        if (T - f.discValue != 0.0 && !o.ginningMill)
            f.lessOtherRate = money(f.lessOtherValue * 100.0 / (T - f.discValue));
        purchaseFooterRemember(f, Edited::LessOtherRate, f.lessOtherRate);
    }

    // Stage (a): the discount leads, or a grid line.
    void discountStage()
    {
        // The order matters, as each step reads the one before. With total and subtotal 1000,
        // discount 10 %, add-other 2 % outside the tax base, tax 5 % and less-other 1 %: 100,
        // taxable 900, 18, 45 and 9.18.
        switch (f.intFooterEdited) {
        case Edited::None:
            DV(), TB(), AV(), TV(), LV();
            break;
        case Edited::DiscRate:
            DV(), TB(), AV(), TV(), PV(), LV();
            break;
        case Edited::DiscValue:
            if (T > 0.0)
                DR(), TB(), AV(), TV(), PV(), LV();
            break;
        default:
            break;
        }
    }
    // Stage (c): another charge leads.
    void chargeStage()
    {
        switch (f.intFooterEdited) {
        case Edited::TaxRate:
            TB(), TV();
            break;
        case Edited::TaxValue:
            // Reads the taxable total refreshed between the two stages; without a positive one the
            // typed tax value stands and the rate keeps its figure.
            if (f.taxableTotal > 0.0)
                TB(), TR();
            break;
        case Edited::AddOtherRate:
            AV(), TB();
            if (o.addOtherInTax)
                TV();
            break;
        case Edited::AddOtherValue:
            if (T > 0.0) {
                AR(), TB();
                if (o.addOtherInTax)
                    TV();
            }
            break;
        case Edited::LessOtherRate:
            LV(), TB();
            break;
        case Edited::LessOtherValue:
            if (T > 0.0)
                LR(), TB();
            break;
        case Edited::TransportRate:
            PV(), LT();
            break;
        case Edited::TransportValue:
            PR(), LT();
            break;
        default:
            break;
        }
    }
};

// The net as it stands before the second discount; purchaseFooterNet takes disc2Value off the same
// sum.
double purchaseFooterDisc2Base(const PurchaseFooter& f)
{
    return money(f.totals.gross - f.discValue + f.addOtherValue + f.taxValue + f.transportValue -
                 f.lessOtherValue);
}

// The lines' totals and their profit.
void purchaseFooterTotals(const QList<PurchaseLine>& lines, PurchaseFooter& f)
{
    // The footer is reused from one calculation to the next, so the totals start empty or the
    // lines would be counted twice.
    f.totals = {};
    double profit = 0.0;
    for (const PurchaseLine& l : lines) {
        Documents::FooterCalc::addToTotals(f.totals, l);
        f.totals.lineDiscTotal += l.disc3Val;
        profit += l.profit;
    }
    Documents::FooterCalc::settleTotals(f.totals);
    // Sums the profits the lines hold on entry; a caller that renews the landing costs afterwards
    // replaces this with CalculateProfit's result.
    f.totalProfit = money(profit);
}

// The net before rounding: the total less the discounts and less-other, plus tax, add-other and
// transport.
double purchaseFooterNet(const PurchaseFooter& f)
{
    return money(f.totals.gross - f.discValue + f.taxValue + f.addOtherValue + f.transportValue -
                 f.lessOtherValue - f.disc2Value);
}

bool purchaseFooterIsTransport(FooterEdited box)
{
    return box == Edited::TransportRate || box == Edited::TransportValue;
}

// Applies a charge box's value when it leads and is new; whether the footer was recomputed.
bool purchaseFooterApply(const QList<PurchaseLine>& lines, PurchaseFooter& f, FooterEdited box,
                         const Options& o, const Documents::NetRounding& roundNet)
{
    const double value = Documents::FooterCalc::boxFigure(f, box);
    // A worked-out partner written into its box also counts as a text change; that box does not
    // lead, so it stops here and cannot feed back into the leading figure.
    if (f.intFooterEdited != box || value == f.remembered.at(box))
        return false;
    purchaseFooterRemember(f, box, value);
    CalculateNet(lines, f, o, roundNet);
    return true;
}

} // namespace

void CalculateNet(const QList<PurchaseLine>& lines, PurchaseFooter& f, const Options& o,
                  const Documents::NetRounding& roundNet)
{
    purchaseFooterTotals(lines, f);
    f.taxableTotal = 0.0;
    const double T = f.totals.gross;

    // Set before the steps, which read discValue and leave these figures alone in this system. A
    // quantity of 100 gives 1100.00 and 105.00; amounts of 50000 give 50.00.
    if (o.ginningMill) {
        f.discValue = money(f.totals.qtyTotal * kGinningHamaliPerUnit);
        f.lessOtherValue = money(f.totals.qtyTotal * kGinningMapadiPerUnit);
        f.disc2Value = money(f.totals.amtTotal * kGinningCdPercent / 100.0);
    }

    PurchaseFooterSteps steps{f, o, T};
    steps.discountStage();
    // When a charge other than the discount leads, the first stage does nothing and taxableTotal
    // is still 0; the guard on a typed tax value needs it filled.
    steps.TB();
    steps.chargeStage();

    // While a second-discount box has the focus its value must stay as entered. Reworking it from
    // the rounded rate could alter it: 10 over 3000 gives 0.33 %, which gives back 9.90.
    if (!f.disc2Focus && T > 0.0 && !o.ginningMill) {
        f.disc2Base = purchaseFooterDisc2Base(f);
        f.disc2Value = money(f.disc2Base * f.disc2Rate / 100.0);
    }

    // The tax is added in every system, the ginning mill's too.
    f.netBeforeRound = purchaseFooterNet(f);
    // With no rounding set the net is the unrounded sum and the round-off is 0. A net of 1049.60
    // rounded to 1050 gives a round-off of 0.40.
    f.net = roundNet ? money(roundNet(f.netBeforeRound)) : f.netBeforeRound;
    f.roundOff = money(f.net - f.netBeforeRound);
}

void savedFigures(const QList<PurchaseLine>& lines, PurchaseFooter& f)
{
    purchaseFooterTotals(lines, f);
    // Default options are enough, because TB does not read them and no other step runs; running
    // the charge steps would replace the stored values.
    const Options none;
    PurchaseFooterSteps steps{f, none, f.totals.gross};
    steps.TB();
    f.disc2Base = purchaseFooterDisc2Base(f);
    f.netBeforeRound = purchaseFooterNet(f);
    f.net = money(f.netBeforeRound + f.roundOff);
}

PurchaseLineCalc::FooterRates ratesOf(const PurchaseFooter& f)
{
    // The order must match the fields of FooterRates. Transport and the second discount are not
    // passed on to the landing cost.
    return {f.discRate, f.taxRate, f.addOtherRate, f.lessOtherRate};
}

double CalculateProfit(QList<PurchaseLine>& lines, const PurchaseFooter& f)
{
    const PurchaseLineCalc::FooterRates rates = ratesOf(f);
    double total = 0.0;
    for (PurchaseLine& l : lines) {
        PurchaseLineCalc::landingAndProfit(l, rates);
        total += l.profit;
    }
    return money(total);
}

bool chargeBoxesEnabled(const Options& o)
{
    return !o.ginningMill;
}

bool boxChanged(QList<PurchaseLine>& lines, PurchaseFooter& f, FooterEdited box, const QString& text,
                const Options& o, const Documents::NetRounding& roundNet)
{
    // Stored before the guards, so the footer holds the typed number even when false is returned.
    Documents::FooterCalc::boxFigure(f, box) = NumberText::leadingNumber(text);
    if (purchaseFooterIsTransport(box)) {
        const FooterEdited partner =
            box == Edited::TransportRate ? Edited::TransportValue : Edited::TransportRate;
        // When the partner leads, this figure was worked out from it and needs no recalculation.
        // Otherwise the net is renewed but not the landing costs, which take no transport rate.
        if (f.intFooterEdited == partner)
            return false;
        CalculateNet(lines, f, o, roundNet);
        return true;
    }
    const bool taxPair = box == Edited::TaxRate || box == Edited::TaxValue;
    // Both guards use the totals left by the last calculation, not fresh sums of the lines.
    if ((taxPair ? f.taxableTotal : f.totals.gross) == 0.0)
        return false;
    if (!purchaseFooterApply(lines, f, box, o, roundNet))
        return false;
    // Comes after the recalculation, which may have changed the rates that the landing costs take
    // in.
    f.totalProfit = CalculateProfit(lines, f);
    return true;
}

QString boxLeft(const QList<PurchaseLine>& lines, PurchaseFooter& f, FooterEdited box, const QString& text,
                const Options& o, const Documents::NetRounding& roundNet)
{
    Documents::FooterCalc::boxFigure(f, box) = NumberText::leadingNumber(text);
    // A value that boxChanged turned away at its zero guard was not remembered, so it can still be
    // applied here; one already applied is skipped.
    if (!purchaseFooterIsTransport(box))
        purchaseFooterApply(lines, f, box, o, roundNet);
    return Documents::FooterCalc::moneyText(Documents::FooterCalc::boxFigure(f, box));
}

bool disc2RateChanged(QList<PurchaseLine>& lines, PurchaseFooter& f, const QString& text, const Options& o,
                      const Documents::NetRounding& roundNet)
{
    f.disc2Rate = NumberText::leadingNumber(text);
    f.disc2Base = purchaseFooterDisc2Base(f);
    // A rate of 0 passes even without a total, so that clearing the box also clears the value; a
    // rate above 0 needs a total to work on.
    if (o.ginningMill || (f.disc2Rate > 0.0 && f.totals.gross <= 0.0) || f.disc2Rate < 0.0)
        return false;
    f.disc2Value = money(f.disc2Base * f.disc2Rate / 100.0);
    CalculateNet(lines, f, o, roundNet);
    f.totalProfit = CalculateProfit(lines, f);
    return true;
}

bool disc2ValueChanged(QList<PurchaseLine>& lines, PurchaseFooter& f, const QString& text, const Options& o,
                       const Documents::NetRounding& roundNet)
{
    f.disc2Value = NumberText::leadingNumber(text);
    f.disc2Base = purchaseFooterDisc2Base(f);
    if (o.ginningMill || f.totals.gross <= 0.0)
        return false;
    // A value of 30 over a base of 2000 gives 1.50 %. A value of 0 or less leaves the rate as it
    // was, and the recalculation then goes on only if that rate is not 0.
    const bool rateFollows = f.disc2Value > 0.0 && f.disc2Base != 0.0;
    if (rateFollows)
        f.disc2Rate = money(f.disc2Value * 100.0 / f.disc2Base);
    if (!rateFollows && f.disc2Rate == 0.0)
        return false;
    CalculateNet(lines, f, o, roundNet);
    f.totalProfit = CalculateProfit(lines, f);
    return true;
}

} // namespace PurchaseFooterCalc
