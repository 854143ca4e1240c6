// The footer of a purchase document as figures: the sales footer's charges (discount, tax,
// add-other, transport, less-other, each a rate and a value; the net and its rounding) and what a
// purchase adds: a second discount on the net so far, the lines' total profit, and the values each
// of the eight charge boxes last brought into the calculation.
#pragma once

#include "ItemFooter.h"

#include <array>

namespace Purchase {

struct PurchaseFooter : Documents::ItemFooter
{
    double disc2Rate = 0.0;   // "Discount2" per cent of disc2Base
    double disc2Value = 0.0;  // "Discount2" value
    double disc2Base = 0.0;   // output: total - discount + add-other + tax + transport - less-other
    double totalProfit = 0.0; // output: the lines' profits
    // True while a second-discount box holds the focus: the calculation then leaves its value.
    bool disc2Focus = false;

    // The value each charge box (Documents::FooterEdited 0 to 7) last brought into the calculation;
    // -1 after New, so that the first value typed always counts.
    std::array<double, 8> remembered{-1, -1, -1, -1, -1, -1, -1, -1};
    void forget() { remembered.fill(-1); }
};

} // namespace Purchase
