/*
 * Turns a voucher kind's number into the sentence VoucherSearchList::fill hands to setEmptyText; a
 * number outside its cases gives an empty string, so a new kind needs its own case here to get a
 * text.
 */
#include "VoucherSearch.h"

namespace Vouchers {

QString noVoucherText(int docId)
{
    switch (docId) {
    case 62:
        return QStringLiteral("There is no Cash Deposited.");
    case 63:
        return QStringLiteral("There is no Cash Withdrawal.");
    case 67:
        return QStringLiteral("There is no Receipt Voucher (WP).");
    case 68:
        return QStringLiteral("There is no Payment Voucher (WP).");
    case 69:
        return QStringLiteral("There is no Journal Voucher (WP).");
    case 70:
        return QStringLiteral("There is no Debit Note (WP).");
    case 71:
        return QStringLiteral("There is no Credit Note (WP).");
    default:
        return QString();
    }
}

} // namespace Vouchers
