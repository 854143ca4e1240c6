// The cash memo as a profile of the one entry window: a counter sale received in cash, each line
// with its own discount and tax of a chosen kind, the rate and discount levels of the product
// offered on F3. The cash account is debited and the customer named on the memo is only recorded
// (CNTId); its documents are kind 5 in the sales tables, so every register, ledger, stock and VAT
// report reads them with the sales bills.
#pragma once

#include "VariantProfile.h"

namespace Sales {

// The cash memo (kind 5), opened for the entry-form name "FrmCMPrdTax".
Entry::Profile cashMemoProfile();

// Registers the cash memo's window under its form name.
void registerCashMemo();

} // namespace Sales
