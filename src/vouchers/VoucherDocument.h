// A voucher kind as the entry engine's document kind, so that the number box, the series walk,
// the stale-edit check, the save run and the delete run the voucher windows take are the ones
// every document window takes. A voucher is its own accounts voucher: its header is File1 (the
// kind in DocId, the series in DocPref and DocNo) and its lines File2; it posts nothing beside.
#pragma once

#include "DocumentKind.h"
#include "VoucherKind.h"

namespace Vouchers {

// Where every voucher kind is stored: File1 and its lines File2.
Entry::Store voucherStore();

// The kind on the engine: its DocId, caption and store; no item columns and no posting of its own
// (what it writes is the voucher itself).
Entry::DocumentKind documentKind(const VoucherKind& kind);

} // namespace Vouchers
