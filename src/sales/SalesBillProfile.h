// The sales bill forms as profiles of the one entry window: the classic bill of a sales account,
// cash or credit, with line discounts and a footer of discount, tax, add-other and less-other
// charges. Its documents are the sales bills the main sales window writes (same tables, links and
// line kinds), so every register, ledger, stock and VAT report reads them alike.
#pragma once

#include "VariantProfile.h"

namespace Sales {

// The classic sales bill (kind 7), opened for the entry-form name "frmSalesBill".
Entry::Profile salesBillProfile();

// The card-payment bill (kind 7), opened for "frmSalesWm01": no line discount, no due date, order,
// dispatch or freight; paid by cash (the form's start), card (the bank of card receipts in force on
// the date is debited) or on credit, where the party's bill-wise item is written as on the classic bill.
Entry::Profile salesCardProfile();

// The bill with a tax on every line (kind 7), opened for "frmSalPrdTax": each line names its tax
// kind, rate and value; the footer shows the lines' discount and tax, and each tax kind posts to
// its own account.
Entry::Profile salesLineTaxProfile();

// The tax kinds of the footer's tax (CboTax): VAT, CST, LST and RST.
QList<Entry::ProfileChoice> salesBillTaxKinds();

// The bill's papers in its header: the challan, the order, the dispatch and the freight.
QList<Entry::ProfileHeaderBox> salesBillPapers();

// Registers the sales bill forms' windows under their form names.
void registerBillProfiles();

} // namespace Sales
