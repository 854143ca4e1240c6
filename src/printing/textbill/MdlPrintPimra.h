// A customer's pre-printed bill: the stationery carries the titles, labels and column rules, so
// the print fills in only the number, date and party, the item lines and, at the foot, the amount
// in words and the net amount. Every document kind prints alike. Written to "PimraBill.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlPrintPimra {

const TextBill::Layout& layout();

// Prints document spId of kind docKind.
TextBill::Outcome PrintBill(int docKind, qint64 spId);

// The blocks the bill with its return attached shares.
QStringList heading(const TextBill::Sheet& s);
QString item(const TextBill::Sheet& s, const TextBill::DocLine& l, const QString& unit);
// " C/F " or " B/F " with the running amount under the amount column.
QString carried(const TextBill::Sheet& s, const QString& label);
// The net amount's words (no " Only") in two pieces of 45, the amount beside the first.
QStringList amountLines(double net);
// The section every kind prints with: allowance, heading, item line, page break, closing.
TextBill::Section section(int allowance);

} // namespace MdlPrintPimra
