// Pieces of printed text: fields aligned in fixed widths for text-mode printing, texts fitted to a
// width for graphics printing, and amounts spelled in words for bills, vouchers and cheques.
//
// Widths and lengths count characters, except in FitTextToWidth, which measures in the units of
// the device the caller prints on. Alignment codes: 0 left, 1 right, 2 centre.
#pragma once

#include <QString>

#include <functional>

namespace mdlTextPrint {

// The text in a field of `width` characters. A longer text is cut to its first `width`
// characters. Centring puts Int((width - length) / 2) blanks on each side, so an odd remainder
// leaves the field one character short (4 characters centred in 9 give 8). Another alignment
// code shows an error box and gives "".
QString AlignText(int width, const QString& text, long alignment);

// The text for a line printed in double-width characters, where `width` counts double-width
// positions: the result always has 2 * width characters (an odd-length text first gets one blank,
// after it when left-aligned, in front otherwise). Not cut when too long. Another alignment code
// shows an error box and gives "".
QString AlignTextDoubleWidth(int width, const QString& text, long alignment);

// The text cut to `length`, or extended to it by repeating `fill` after it ("12" to 5 with "0"
// gives "12000"). With a fill of one character the result has exactly `length` characters.
QString PadRightWith(int length, const QString& text, const QString& fill);

// As PadRightWith, with the fill in front: "5" to 2 with "0" gives "05".
QString PadLeftWith(int length, const QString& text, const QString& fill);

// Each carriage return and the character after it (its line feed) become one blank, so a text of
// several lines prints on one.
QString JoinLines(const QString& text);

// Measures a text in device units in the caller's current font.
using TextMeasure = std::function<double(const QString&)>;

// What FitTextToWidth gives: the text to print and where to print it.
struct FittedText
{
    QString text;
    double x = 0;        // left edge of the text, device units
    double y = 0;        // line position, as passed
    bool placed = false; // false after a wrong alignment code: nothing to print, no position
};

// Places a text in the space x .. x + width of line y. A text narrower than the width is placed
// at x (left), flush with x + width (right) or in the middle (centre). A text as wide or wider is
// cut to the longest start that fits (each start's width rounded to a whole unit) and placed at x,
// whatever the alignment. Another alignment code shows an error box and places nothing.
FittedText FitTextToWidth(double x, double width, const QString& text, long alignment, double y,
                          const TextMeasure& measure);

// The amount in words. Mode 0 (Indian): "Rupees One Lakh  Ten Thousand",
// "Rupees One Thousand  Two Hundred  Thirty- Four And Paise Fifty-", "Paise Seventy- Five",
// "Zero Ruppes" for nothing; mode 1 (international): the rupees in thousands and millions and the
// paise joined by " and ", without currency words. Another mode gives
// "Conversion Value is incorrect". A negative amount gets "Negative " in front. The amount is
// taken to four decimals, then to the paisa with halves to the even paisa.
// Callers add " Only" themselves.
QString AmountInWords(double amount, long mode);

// As AmountInWords without currency words: "Zero", "One Thousand", "One Point Fifty-".
QString NumberToWords(double amount, long mode);

// A string of digits in words, in groups of three with " Thousand ", " Million ", " Billion ", ...
// (untrimmed: it starts with a blank).
QString AmountInWordsIntl(const QString& digits);

// A string of digits in words in the Indian place system (hundred, thousand, lakh, crore, arab,
// kharab), untrimmed, with the blanks that text layouts print: " One Thousand  Two Hundred ".
QString DigitsToWords(const QString& digits);

// The word of one digit at a place counted from the right (1 units, 2 tens, ...). At a tens place
// (2, 5, 7, 9, 11, 13) 2..9 give "Twenty-" .. "Ninety-" and 10..19 give "Ten" .. "Nineteen";
// elsewhere 1..9 give "One" .. "Nine". Anything else gives "".
QString DigitWord(int value, int place);

} // namespace mdlTextPrint
