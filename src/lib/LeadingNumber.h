// The number a text begins with, as the grids read a figure back from a cell and the forms read a
// number typed or stored as text. Widget-free, so that every layer reads figures the same way.
#pragma once

#include <QString>

namespace NumberText {

// "101.00 Dr" -> 101, "abc" -> 0: leading blanks, a sign, digits with one decimal point, an
// exponent; anything after them is ignored.
double leadingNumber(const QString& text);

// True when the text begins with such a number ("12 kg", " -3"); false for "nan", "inf", "abc", "".
bool hasLeadingNumber(const QString& text);

} // namespace NumberText
