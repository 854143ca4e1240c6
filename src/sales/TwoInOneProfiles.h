// The two-in-one sales forms as profiles of the one entry window: a sales bill on the first tab
// and the return of the same customer on the second, saved together. The full form, the full form
// with a salesman whose charges fall on the bill less the return, and the reduced form (cash
// first, no sales account, tax kind, due date, order, dispatch or freight boxes, no stock column
// on the return).
#pragma once

#include "VariantProfile.h"

namespace Sales {

enum class TwoInOne { Full, Netted, Reduced };

// The bill's profile with its return attached, opened for the entry-form names "frmSalNRet",
// "frmSalNRetNew" and "frmSalNRetWm".
Entry::Profile twoInOneProfile(TwoInOne form);

// Registers the three forms' windows under their form names.
void registerTwoInOneProfiles();

} // namespace Sales
