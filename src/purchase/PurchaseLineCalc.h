// The calculation of a purchase line, as plain functions over the line record: after the figure in
// one grid column changed, a fixed sequence of cell steps (by the column) brings the dependent
// figures of the line back into agreement. Each step writes its figure as its cell shows it (two
// decimals, a worked-back rate with the rate decimals), so a later step works on what the earlier
// ones show. The steps a sales line also has (first and second discount, excise and cesses, the
// taxable value and the line tax) are the shared ones of Documents::LineCalc.
//
// A rate worked back over a base of 0 is left as it was; the rate from an amount over a quantity
// of 0 becomes 0 (never a division by 0).
#pragma once

#include "LineCalcOptions.h"
#include "PurchaseLine.h"

#include <QString>

namespace PurchaseLineCalc {

// The footer's rates, per cent, that the landing cost of every line takes in.
struct FooterRates
{
    double discRate = 0.0;      // footer discount
    double taxRate = 0.0;       // footer tax
    double addOtherRate = 0.0;  // add-other
    double lessOtherRate = 0.0; // less-other
};

// Recomputes the figures of the line that follow from the figure in `column` (a
// PurchaseGrid::Column), which the caller has already written. Options used: discOption (1 on
// amount, 3 per unit of quantity, 4 none on the lines), taxPlace (1 footer, 2 lines), exumRateOption
// (2 ignores the exempted rate), rateDecimals.
void CalculateRowValues(Purchase::PurchaseLine& line, int column, const Documents::LineCalcOptions& options,
                        const FooterRates& footer);

// The line after an entry taken at the keyboard in `column` (the typed figure already in the line):
// the column's own steps, then the line calculation where the column runs it. The third discount
// and the higher-education cess keep their own order (the duty on the third discount as it stood
// for its rate, on the typed value for its value); the exempted rate renews only the tax and the
// total; a typed duty, cess or tax value works its rate back over a base that is not 0; a tax
// value the exempted part covers ends as 0. The quantities 4, 5 and 7 and the columns without a
// rule change no figure of the line.
void columnEntered(Purchase::PurchaseLine& line, int column, const Documents::LineCalcOptions& options,
                   const FooterRates& footer);

// The landing cost per unit of the line, unrounded: the rate less the first discount (as a per cent
// of the rate) and the second, plus the line's tax rate, then the footer discount, tax, add-other
// and less-other. 0 when the received quantity is not above 0.
double CalcLandingCost(const Purchase::PurchaseLine& line, const FooterRates& footer);

// The landing cost and profit of the line at the footer's rates (as their cells show them).
void landingAndProfit(Purchase::PurchaseLine& line, const FooterRates& footer);

// The rate worked back from the amount over the received quantity, to the rate decimals (0 gives
// two); 0 when the quantity is 0.
double rateFromAmount(double amount, double qty, int rateDecimals);

// Texts of the line's cells: a rate with the rate decimals ("10.000" with 3, two places with 0);
// the sub-total as it results ("94.668" when the exempted value came off the shown value).
QString rateText(double rate, int rateDecimals);
QString subTotalText(double subTot);

} // namespace PurchaseLineCalc
