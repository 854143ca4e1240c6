// What a number box takes: the one rule for every amount, rate, quantity and count that a person
// types, in a form's box or a grid's cell editor. A value is plain decimal notation (digits, at
// most one point, a leading minus only where the range has negative values; no exponent, no
// blanks, no thousands separators), finite, within the range of the column it is stored in and
// with no more decimals than the column keeps. An empty box is allowed: it reads as 0.
#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QObject;
class QValidator;

namespace NumberInput {

struct Range
{
    double min = 0;
    double max = 0;
    int decimals = 0; // places after the point; 0 takes whole numbers only
};

// Amounts (REAL, kept to the paisa): up to twelve digits before the point, so every paisa of the
// value survives in a double (exact to about 9e13).
inline constexpr double kAmountMax = 999999999999.99;

// An amount of 0 or more with two decimals, or of either sign.
inline constexpr Range kAmount{0, kAmountMax, 2};
inline constexpr Range kSignedAmount{-kAmountMax, kAmountMax, 2};
// A rate or percentage kept with up to four decimals.
inline constexpr Range kRate{0, kAmountMax, 4};
// A quantity (stock levels, line quantities) with up to four decimals.
inline constexpr Range kQuantity{0, kAmountMax, 4};
// A whole count stored in an INTEGER column that the program reads as an int (days, copies, ...).
inline constexpr Range kCount{0, 2147483647, 0};

// The value of text under the range: nullopt when the text is not a number the range takes
// (empty text is 0 when the range holds 0, otherwise nullopt).
std::optional<double> parse(const QString& text, const Range& range);

// A validator that lets a box hold only what parse() takes, or a beginning of it ("-", "12.").
QValidator* validator(const Range& range, QObject* parent);

// Gives the box that validator (the box owns it).
void apply(QLineEdit* box, const Range& range);

} // namespace NumberInput
