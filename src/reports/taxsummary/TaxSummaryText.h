// The standard tax summary as a text print for a dot-matrix printer with condensed print: Latin-1,
// CR LF line ends. Each page starts with 12 heading lines (two empty lines, the company name in
// double width indented by blanks, the address and city lines centred in 80 columns, an empty
// line, the title, the period with the page number, a rule, the two title lines of the chosen
// columns in condensed print, a rule), holds at most 55 bill lines and, when more follow, ends with
// the " P.T.O. " rule; the last page ends with the totals between two rules. The print has no LST,
// CST number, VAT 5 % or serial number column; the party's bill number only for Purchase All.
#pragma once

#include "TaxSummary.h"

#include <QByteArray>

namespace TaxSummaryText {

// The whole print as the text destination sends it (TaxSummaryPrint in text mode, page 1 on).
QByteArray write(const TaxSummary::Summary& summary, const TaxSummary::Flags& flags, int kind,
                 const QDate& from, const QDate& to);

} // namespace TaxSummaryText
