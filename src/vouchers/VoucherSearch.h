// What the voucher search list shows: one line per saved voucher of a kind in the open company and
// year (number as prefix, two blanks and number; date; header account's name; amount with two
// decimals), lowest prefix then lowest number first, and the message an empty kind gives.
//
// Widget-free; every value is bound. Reads throw db::DbError.
#pragma once

#include "DocumentSearch.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace Vouchers {

// The vouchers of the kind, by prefix then number; `amount` holds DocAmt with two decimals.
QList<DocumentSearch::Row> searchRows(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId,
                                      int companyId, int yearId);

// "There is no Journal Voucher (WP)." and the like; "" for a kind the list has no text for.
QString noVoucherText(int docId);

} // namespace Vouchers
