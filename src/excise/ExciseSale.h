// The excise trading invoice (FrmSales, kind 2) as a profile on the one entry window: each line is
// sold out of an RG23D entry chosen in the picker as its product is chosen, passes the purchase's
// duty and cess on to the buyer inside the price, and writes its issue against the entry with the
// save. The footer takes a discount on the gross and the VAT, freight and service charges on what is
// left; the net is rounded by the company's rule and the rounding posted.
#pragma once

#include "VariantProfile.h"

namespace ExciseSale {

inline constexpr int kDocId = 2;

// The profile; rates are written with rateDecimals places (0 two).
Entry::Profile profile(int rateDecimals = 2);

// Registers FrmSales: one window, brought forward when chosen again.
void registerForms();

} // namespace ExciseSale
