// What the engine's search list says when a voucher kind has no voucher in the open company and
// year (the list itself is the engine's: frmSearchDoc on File1).
#pragma once

#include <QString>

namespace Vouchers {

// "There is no Journal Voucher (WP)." and the like; "" for a kind the list has no text for.
QString noVoucherText(int docId);

} // namespace Vouchers
