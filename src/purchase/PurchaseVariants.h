// The purchase forms a company may choose for its purchase menu besides the purchase window: each
// a profile on the one entry window, writing the purchase voucher's tables (SP, SPDet) with the
// purchase side's posting. FrmPur takes one quantity, FrmPurWJ the document's and the received
// quantity with the shortage; FrmPurRet records a purchase return (no menu or window opens it: a
// drill-down to a purchase return opens the purchase window's return); FrmPur150 is known by the
// supplier's bill instead of a number of the business's.
#pragma once

#include "VariantProfile.h"

namespace Purchase {

Entry::Profile purchaseProfile(); // FrmPur
Entry::Profile receivedProfile(); // FrmPurWJ
Entry::Profile returnProfile();   // FrmPurRet
Entry::Profile billProfile();     // FrmPur150

// Registers the forms under their form names.
void registerVariants();

} // namespace Purchase
