// The purchase kinds on the shared entry engine: purchase, purchase return, excise manufacturing
// and labour-charges purchase in SP/SPDet, the purchase order in SPOrd/SPOrdDet; each numbered in
// its own series, with its side and its item columns.
#pragma once

#include "DocumentKind.h"
#include "PurchaseSettings.h"

namespace Purchase {

// Whether docId is one of the purchase window's kinds.
bool isPurchaseKind(int docId);

// The caption the window carries for the kind ("Purchase " keeps its trailing blank).
QString caption(int docId);

// The kind of docId with the grid of these settings. A purchase return posts as a sale, the other
// vouchers on the purchase side; the order posts nothing.
Entry::DocumentKind documentKind(int docId, const PurchaseSettings& settings = {});

} // namespace Purchase
