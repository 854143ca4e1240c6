// Number, text and date conversions that every form, report and text layout shares: numbers with
// a fixed count of decimals, blank and repeated texts, fixed-width fields, numbers spelled digit
// by digit, and keeping a date inside the open financial year.
//
// They are part of the LibFun01 module; its database helpers are in LibFun01.h.
#pragma once

#include <QDate>
#include <QString>

namespace LibFun01 {

// The value with exactly `decimals` decimals, no thousands separators, at least one digit before
// the point and a leading minus when negative: 1234.5 with 3 gives "1234.500". A count of 0 or
// less gives two decimals. Halves round away from zero (65.625 -> "65.63"); a value that rounds
// to zero never shows as "-0.00".
QString FormatNumber(double value, int decimals);

// `count` blanks; "" for 0 or less.
QString Blanks(int count);

// The text repeated `count` times; "" for 0 or less. Rule lines of text layouts: RepeatText("-", 80).
QString RepeatText(const QString& text, int count);

// A field of exactly `width` characters: the first `width` characters of a text at least that
// long; else the text followed by blanks for alignment "L", blanks and the text for "R" (either
// case). Any other alignment gives "". A width of 0 or less gives "".
QString PadText(const QString& text, int width, const QString& alignment);

// The number spelled digit by digit between stars, as excise documents print amounts:
// 1205.5 -> "** One Two Zero Five Point Five **". The number is read in its plain decimal form
// (up to 15 significant digits, no trailing zeros); a minus sign adds no word.
QString NumberInWords(double number);

// The date, kept inside yearFrom..yearTo (bounds included). A date outside is replaced by the
// nearer bound after telling the user which date will be used.
QDate ClampDateToYear(const QDate& yearFrom, const QDate& yearTo, const QDate& date);

} // namespace LibFun01
