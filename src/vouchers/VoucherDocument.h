// A voucher kind as the entry engine's document kind, so that the number box, the series walk,
// the stale-edit check, the load, the save run and the delete run the voucher windows take are the
// ones every document window takes. A voucher is its own accounts voucher: its header is File1 (the
// kind in DocId, the series in DocPref and DocNo) and its lines File2, in key order; it posts
// nothing beside.
#pragma once

#include "DocumentKind.h"
#include "VoucherKind.h"

namespace Vouchers {

// Where every voucher kind is stored: File1 and its lines File2.
Entry::Store voucherStore();

// The columns of a stored voucher line as the engine's load reads it back: the account, the
// amount, the person of a personal line (its first File3 row: the person and the person's amount;
// empty when the line has none), the line's side and its cheque (number, date, drawn-on bank).
enum StoredLineColumn {
    kLineAccount,
    kLineAmount,
    kLinePerson,
    kLinePersonAmount,
    kLineEffect,
    kLineChqNo,
    kLineChqDate,
    kLineBank,
};
QList<Entry::ItemColumn> storedLineColumns();

// The kind on the engine: its DocId, caption, store and stored line columns; no posting of its own
// (what it writes is the voucher itself).
Entry::DocumentKind documentKind(const VoucherKind& kind);

} // namespace Vouchers
