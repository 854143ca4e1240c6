// The sales and purchase orders (kinds 3 and 4) and the goods received note (9) as profiles of the one entry
// window: their grid, customer's order number, footer, line rules and messages are data; a few hooks reach
// the family's own rules (the line calculation, the store with its checks, the guard of an order a bill was
// made from). No window class of their own.
#pragma once

#include "ChallanSettings.h"
#include "VariantProfile.h"

namespace Orders {

// The profile of an order kind (kSalesOrder, kPurchaseOrder).
Entry::Profile orderProfile(int docId);

// The goods received note (kind 9): its grid checks the quantity received, its footer is the net of
// the lines' amounts; the family's store saves, checks and guards it.
Entry::Profile goodsReceivedProfile();

// The delivery challan of kind 171 (frmDC171): its dispatch and freight boxes, its line and net
// checks; it asks however its window closes.
Entry::Profile challan171Profile();

// The delivery challan of kind 10 (frmDC), its grid and rate places by the settings: its discount
// and rounding, the rate levels on F3, the balance stock less the other lines of the product, and
// in quotation mode the party's latest quotation.
Entry::Profile challanProfile(const ChallanSettings& settings);

// The quotation (frmQuatation): the customer's reference, the terms as a panel of its own; its
// Close asks nothing.
Entry::Profile quotationProfile();

// Registers the order forms (FrmSO, FrmPO), the goods received note (frmGRN) and the challan of kind
// 171 (frmDC171), the challan of kind 10 (frmDC) and the quotation (frmQuatation) as profile windows.
void registerOrderProfiles();

} // namespace Orders
