// Line pieces that the 50-column bills on 6-inch and 5-inch stationery share: column titles at
// normal pitch over item lines in condensed print, and the carried-forward line.
#pragma once

#include "TextBillEngine.h"

namespace NarrowBill {

// [18] " Sr " PARTICULARS QTY RATE AMOUNT, widths scaled to the condensed item columns.
QString titles();
// [15], the serial, 43 characters of the name, quantity, rate and amount: 83 condensed columns.
QString item(const TextBill::Sheet& s, const TextBill::DocLine& l);
// Before a continued name: condensed, under the name column.
QString continuationLead();
// Running quantity and amount behind a label of 27 columns.
QString carried(const TextBill::Sheet& s, const QString& label);
// The discount text of a total line: "Discount: n " when the bill has a discount, else "".
QString discountText(const TextBill::Doc& d);

} // namespace NarrowBill
