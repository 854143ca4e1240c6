// The options that steer the line and footer calculation of a document window, as plain values
// copied from the window's settings record when it opens (each entry window maps its own record
// onto this one). Nothing here reads a file: the calculation takes what the window read.
#pragma once

#include <functional>

namespace Documents {

struct LineCalcOptions
{
    int discOption = 0;      // first discount: 1 per cent of amount, 2 per litre, 3 per unit of quantity
    int taxPlace = 0;        // 1 tax charged in the footer, 2 tax charged on each line, else none
    int exumRateOption = 0;  // 2 no exempted rate; any other value deducts quantity x exempted rate
    int rateDecimals = 2;    // places a derived rate is written with
    int taxPickMode = 0;     // 3 rates include tax; any other value adds tax to the amount
    bool roundTaxes = false; // excise, cesses and line/footer tax rounded to whole rupees, halves to even
    int negStock = 0;        // issuing beyond stock: 0 allow, 1 refuse, 2 ask
    bool qtyBreakUp = false; // the pack quantity follows the quantity when they differ
    // With tax in the footer, a line's taxable value is quantity x price less its discounts and
    // exempted value, without its excise, cess and addition (a sales return's rule).
    bool taxableWithoutDuties = false;
    // A footer charge typed as a rate or value renews every charge after it in the chain (tax,
    // add-other, transport, less-other), so none keeps a figure of a base that has changed.
    bool footerRenewsFollowing = false;
};

// Rounds a net amount by the company's rounding setting (unit and style). The window passes the
// company's rule; an empty one leaves the net as it is.
using NetRounding = std::function<double(double)>;

} // namespace Documents
