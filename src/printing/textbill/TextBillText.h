// The pieces every text bill line is made of: the printer's control characters, fields of a
// fixed width, figures, rules, and the lines most headings and footers share.
//
// Widths count characters. A field of text keeps its leftmost characters when the text is too
// long; a field that holds a figure never loses a digit: a figure wider than its field is printed
// whole and pushes the rest of the line to the right.
#pragma once

#include "TextPage.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace TextBill {

using TextPage::kCondensed;   // condensed print on
using TextPage::kDoubleWidth; // double width to the end of the line
using TextPage::kNormal;      // condensed print off

QString left(int width, const QString& text);   // cut, blanks after
QString right(int width, const QString& text);  // cut, blanks before
QString centre(int width, const QString& text); // cut, half the spare blanks on each side

// A figure (or a label with its figure) in a field: blanks before (right) or after (left), and
// never cut.
QString figureRight(int width, const QString& text);
QString figureLeft(int width, const QString& text);

// An amount or quantity: two decimals, no thousands separator.
QString num(double value);
// A figure right-aligned in its field.
QString numRight(int width, double value);

QString blanks(int count);
QString rule(int count = 80); // hyphens

// The company name in double-width condensed print, centred on `width` columns.
QString companyNameLine(int width = 78);
// The company's city and phones, centred on 78 columns.
QString cityLine();

// The amount in Indian words ("Rupees ... Only"), as one text.
QString amountWords(double amount);

// Words cut for the stationery at fixed character counts, mid-word: `count` pieces of `width`
// characters, the pieces the words do not reach empty, what lies beyond the last piece not
// printed. With `markContinued` the first piece ends with "_" when the words run on beyond it.
QStringList cutWords(const QString& words, int width, int count, bool markContinued);

// The amount in Indian words followed by " Only" (amountWords), cut as cutWords cuts it.
QStringList wordsLines(double amount, int width = 100, int count = 2, bool markContinued = true);

} // namespace TextBill
