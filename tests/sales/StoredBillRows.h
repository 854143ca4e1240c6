// A saved sales bill's every stored row, every column the year file declares, as text: its header
// and lines, its vouchers with their lines, its party's bill-wise items and its stock journal, and
// those of the return it carries. Read before and after a save with nothing changed, the two
// readings show what the save changed, a cell at a time.
#pragma once

#include <QString>
#include <QStringList>

namespace StoredBillRows {

// The columns a save renews or stamps whatever it shows (table.column): the keys of the lines and
// stock lines, written again under the tables' next keys; the voucher's cheque date when no cheque
// is named; the user of the stock lines.
const QStringList& renewed();

// The bill's rows, rows in their stored order, but the columns left.
QString rows(qint64 bill, const QStringList& left);

// The bill's rows and those of the return it carries (its LinkId), if any, but the renewed columns.
QString withCarried(qint64 bill);

// What differs between two readings, a cell at a time: "table column=before -> after"; a row gone
// or new whole. Empty when every cell is as it was.
QString changed(const QString& before, const QString& after);

} // namespace StoredBillRows
