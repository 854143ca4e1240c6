// The stand-alone sales return as a profile of the one entry window: goods a customer returns,
// credited to the party against the sales account, with a discount on each line and a footer of
// discount, tax, add-other and less-other charges. Its documents are the sales returns (kind 11)
// the main sales window writes, so the party's ledger, the bill-wise outstanding and the sales
// registers read them alike.
#pragma once

#include "VariantProfile.h"

namespace Sales {

// The sales return (kind 11), registered under the form name "FrmSalesRet".
Entry::Profile salesReturnProfile();

// Registers the return's window under its form name.
void registerSalesReturn();

} // namespace Sales
