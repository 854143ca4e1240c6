// The full-width document: 80 columns on plain continuous paper, for sales invoices, purchases,
// returns, goods received notes and delivery challans. The company and the document's particulars
// side by side, the party as consignee, the items in an area of at least 25 lines, the amounts
// and their words, the terms and the signature. No pages. Written to "Pur.txt".
#pragma once

#include "TextBillEngine.h"

namespace mdlBillPrintDb {

const TextBill::Layout& layout();

TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace mdlBillPrintDb
