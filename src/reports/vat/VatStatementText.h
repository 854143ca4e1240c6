// The VAT computation statement as a text file for an 80-column dot-matrix printer: Latin-1, CR LF
// line ends, 63 lines. A heading of eight lines (the company name in double width, centred by
// blanks; address and city lines centred in 80 columns; the title in double width; the period),
// the four sections (a double-width caption, then at normal pitch the VAT heading, a rule, the
// four rate classes, an empty line, the CST heading, a rule and the CST at every rate; an empty
// line after each return section), the VAT payable block and a closing rule. Cells are 25
// columns behind five blanks; rules are 75 hyphens. The company particulars come from the open
// company (Globals).
#pragma once

#include "VatComputation.h"

#include <QByteArray>
#include <QDate>

namespace VatStatementText {

inline constexpr int kLineCount = 63;

QByteArray write(const VatComputation::Totals& totals, const QDate& from, const QDate& to);

// The blanks before the double-width company name of `length` characters: (110 - 2 x length) / 4
// with halves to the even neighbour, none when that is 0 or less (20 characters give 18).
int nameIndent(int length);

} // namespace VatStatementText
