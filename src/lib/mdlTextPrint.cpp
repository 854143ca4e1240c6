/*
 * Lays out text in fixed or measured widths and spells amounts in words. For amounts, splitAmount
 * first fixes the rupee and paise digits, inWords joins their words for the chosen mode, and
 * DigitsToWords does the spelling for both number systems, one digit or teen at a time, through
 * DigitWord and scaleWord. The spelling routines leave blanks around their words, and the callers
 * depend on knowing which results are trimmed.
 */
#include "mdlTextPrint.h"

#include "LibFun01Format.h"
#include "Msg.h"
#include "Rounding.h"

#include <cmath>

namespace mdlTextPrint {
namespace {

void wrongAlignment()
{
    Msg::show(QStringLiteral("Alignment value is wrong 0=Left , 1=Right , 2=Center"), Msg::Icon::Critical,
              QStringLiteral("Error"));
}

int len(const QString& text)
{
    return static_cast<int>(text.length());
}

// These are the tens digits of the units, thousands, lakhs, crores, arabs and kharabs. Place 3 is
// the hundreds, which have no tens of their own, so the pattern moves from 2 to 5.
bool isTensPlace(int place)
{
    return place == 2 || place == 5 || place == 7 || place == 9 || place == 11 || place == 13;
}

// The scale word said after the digit of a place, with its blanks; "" for places without one.
QString scaleWord(int place)
{
    switch (place) {
    case 3:
        return QStringLiteral(" Hundred ");
    case 4:
        return QStringLiteral(" Thousand ");
    case 6:
        return QStringLiteral(" Lakh ");
    case 8:
        return QStringLiteral(" Crore ");
    case 10:
        return QStringLiteral(" Arab ");
    case 12:
        return QStringLiteral(" Kharab ");
    default:
        return QString();
    }
}

// An amount split for spelling: whole rupees and paise, as digit strings.
struct Split
{
    bool zero = true; // nothing to the paisa
    bool negative = false;
    QString rupeeDigits; // "0" when under a rupee
    QString paiseDigits; // two digits ("05", "50"), or "" when there are no paise
};

// The amount is first taken to four decimals, as a currency amount holds it, so that binary noise
// cannot change a digit; then to whole paise, halves going to the even paisa. Paise that round up
// to a whole rupee carry into the rupees (5.995 is "Six" rupees, not "Five").
Split splitAmount(double amount)
{
    const qint64 tenThousandths = std::llround(Rounding::halfEven(std::fabs(amount), 4) * 10000.0);
    qint64 paise = tenThousandths / 100;
    const qint64 rest = tenThousandths % 100;
    // rest is the part below one paisa, in hundredths of it. 1.125 gives 112 paise and rest 50,
    // and stays 112 because that is even; 1.135 gives 113 and rest 50, and becomes 114.
    if (rest > 50 || (rest == 50 && paise % 2 != 0))
        ++paise;
    Split s;
    s.zero = paise == 0;
    // An amount that rounds to nothing loses its sign: -0.004 is spelled as zero.
    s.negative = amount < 0 && !s.zero;
    s.rupeeDigits = QString::number(paise / 100);
    if (paise % 100 != 0)
        s.paiseDigits = QStringLiteral("%1").arg(paise % 100, 2, 10, QLatin1Char('0'));
    return s;
}

// The common steps of AmountInWords and NumberToWords; the words that differ are passed in.
QString inWords(double amount, long mode, const QString& zeroText, const QString& rupeesWord,
                const QString& andWord, const QString& paiseOnlyWord)
{
    const Split s = splitAmount(amount);
    // Comes before the mode is looked at, so a zero amount gives its zero text even with a wrong
    // mode.
    if (s.zero)
        return zeroText;
    QString result;
    if (mode == 0) {
        // Trimmed because the joining words bring their own blanks. Rupee digits of "0" spell as
        // nothing, which is how 0.75 reaches the branch with paise only.
        const QString rupees = DigitsToWords(s.rupeeDigits).trimmed();
        const QString paise = DigitsToWords(s.paiseDigits).trimmed();
        if (s.paiseDigits.isEmpty())
            result = rupeesWord + rupees;
        else if (!rupees.isEmpty())
            result = rupeesWord + rupees + andWord + paise;
        else
            result = paiseOnlyWord + paise;
    } else if (mode == 1) {
        // Not trimmed in this mode, so 12.50 gives " Twelve and  Fifty-", with the leading blank
        // and a double blank after "and".
        const QString rupees = AmountInWordsIntl(s.rupeeDigits);
        const QString paise = DigitsToWords(s.paiseDigits);
        if (s.paiseDigits.isEmpty())
            result = rupees;
        else if (!rupees.isEmpty())
            result = rupees + QStringLiteral(" and ") + paise;
        else
            result = paise;
    } else {
        return QStringLiteral("Conversion Value is incorrect");
    }
    if (s.negative)
        result = QStringLiteral("Negative ") + result;
    return result;
}

} // namespace

QString AlignText(int width, const QString& text, long alignment)
{
    // A negative width counts as 0 and gives an empty field.
    const QString cut = text.left(qMax(width, 0));
    const int room = qMax(width, 0) - len(cut);
    switch (alignment) {
    case 0:
        return cut + LibFun01::Blanks(room);
    case 1:
        return LibFun01::Blanks(room) + cut;
    case 2:
        return LibFun01::Blanks(room / 2) + cut + LibFun01::Blanks(room / 2);
    default:
        wrongAlignment();
        return QString();
    }
}

QString AlignTextDoubleWidth(int width, const QString& text, long alignment)
{
    // Tested up front, so the default branch of the switch below can only mean centre.
    if (alignment < 0 || alignment > 2) {
        wrongAlignment();
        return QString();
    }
    QString even = text;
    if (len(even) % 2 != 0)
        even = alignment == 0 ? QString(even + u' ') : QString(u' ' + even);
    // Counted in double-width positions, two characters each. "Total" in 10 is padded to 6
    // characters, takes 3 positions and leaves 7: 14 blanks on one side or 7 on each, 20
    // characters in all.
    const int room = width - len(even) / 2;
    switch (alignment) {
    case 0:
        return even + LibFun01::Blanks(2 * room);
    case 1:
        return LibFun01::Blanks(2 * room) + even;
    default:
        return LibFun01::Blanks(room) + even + LibFun01::Blanks(room);
    }
}

QString PadRightWith(int length, const QString& text, const QString& fill)
{
    if (len(text) > length)
        return text.left(qMax(length, 0));
    return text + LibFun01::RepeatText(fill, length - len(text));
}

QString PadLeftWith(int length, const QString& text, const QString& fill)
{
    if (len(text) > length)
        return text.left(qMax(length, 0));
    return LibFun01::RepeatText(fill, length - len(text)) + text;
}

QString JoinLines(const QString& text)
{
    QString joined = text;
    // Two characters are replaced by one, so the search goes on right after the new blank. A line
    // feed without a carriage return before it stays.
    for (qsizetype i = joined.indexOf(QChar(13)); i >= 0; i = joined.indexOf(QChar(13), i + 1))
        joined.replace(i, 2, QStringLiteral(" "));
    return joined;
}

FittedText FitTextToWidth(double x, double width, const QString& text, long alignment, double y,
                          const TextMeasure& measure)
{
    FittedText fitted;
    const double w = measure(text);
    // A text exactly as wide as the space goes to the cutting part below, where alignment is not
    // looked at and a wrong code shows no box.
    if (w < width) {
        switch (alignment) {
        case 0:
            fitted.x = x;
            break;
        case 1:
            fitted.x = x + width - w;
            break;
        case 2:
            fitted.x = x + (width - w) / 2;
            break;
        default:
            wrongAlignment();
            return fitted;
        }
        fitted.text = text;
        fitted.y = y;
        fitted.placed = true;
        return fitted;
    }

    // Too wide: the longest start of the text that fits, placed at the left edge.
    fitted.x = x;
    fitted.y = y;
    fitted.placed = true;
    // Starts are tried from the shortest. If they round to 10, 20 and 31 units in a width of 30,
    // two characters are kept; at exactly 30 the third would stay as well. When even the first
    // character is too wide, the text is empty but still counts as placed.
    for (int n = 1; n <= len(text); ++n) {
        const double prefixWidth = Rounding::halfEven(measure(text.left(n)), 0);
        if (prefixWidth >= width) {
            fitted.text = prefixWidth == width ? text.left(n) : text.left(n - 1);
            return fitted;
        }
    }
    // Only reached when the whole text, rounded, is narrower than the width after all.
    fitted.text = text;
    return fitted;
}

QString AmountInWords(double amount, long mode)
{
    return inWords(amount, mode, QStringLiteral("Zero Ruppes"), QStringLiteral("Rupees "),
                   QStringLiteral(" And Paise "), QStringLiteral("Paise "));
}

QString NumberToWords(double amount, long mode)
{
    return inWords(amount, mode, QStringLiteral("Zero"), QString(), QStringLiteral(" Point "),
                   QStringLiteral("Point "));
}

QString AmountInWordsIntl(const QString& digits)
{
    static const char* const scales[] = {"",           " Thousand ",    " Million ",     " Billion ",
                                         " Trillion ", " Quadrillion ", " Quintillion ", " Sixtillion "};
    QString result;
    int group = 0;
    // Groups are cut from the right and their words put in front: "1234567" is handled as 567, 234
    // and 1. A group has at most three digits, so DigitsToWords adds no scale word above the
    // hundred.
    for (int end = len(digits); end > 0; end -= 3, ++group) {
        const int start = qMax(end - 3, 0);
        const QString words = DigitsToWords(digits.mid(start, end - start));
        // A group of zeros adds no scale word either: "1000000" gives " One Million " without a
        // thousand.
        if (words.isEmpty())
            continue;
        const QString scale = group < 8 ? QString::fromLatin1(scales[group]) : QString();
        result = words + scale + result;
    }
    return result;
}

QString DigitsToWords(const QString& digits)
{
    const int count = len(digits);
    auto digitAt = [&](int index) {
        // A character that is not a digit reads as 0.
        const int d = digits.at(index).digitValue();
        return d < 0 ? 0 : d;
    };
    QString words;
    for (int i = 0; i < count; ++i) {
        int place = count - i;
        const int d = digitAt(i);
        // "20000" shows the case: after " Twenty-" the 0 at place 4 still adds " Thousand ". A 0
        // whose left neighbour is also 0 adds nothing.
        if (d == 0) {
            // A thousand, lakh, crore, ... whose units digit is 0 is still named after its tens.
            if (i > 0 && digitAt(i - 1) > 0 &&
                (place == 4 || place == 6 || place == 8 || place == 10 || place == 12))
                words += scaleWord(place);
            continue;
        }
        QString word;
        // A 1 at a tens place is read together with the next digit. In "15000" the 1 and 5 become
        // "Fifteen", and lowering place from 5 to 4 gives the pair its " Thousand ".
        if (d == 1 && isTensPlace(place) && i + 1 < count) {
            word = DigitWord(10 + digitAt(i + 1), place);
            ++i;
            --place;
        } else {
            word = DigitWord(d, place);
        }
        // The blank in front of each word, after the hyphen that ends a tens word, is what makes
        // 34 read "Thirty- Four".
        words += u' ' + word + scaleWord(place);
    }
    return words;
}

QString DigitWord(int value, int place)
{
    static const char* const ones[] = {"One", "Two",   "Three", "Four", "Five",
                                       "Six", "Seven", "Eight", "Nine"};
    static const char* const tens[] = {"Twenty-", "Thirty-",  "Fourty-", "Fifty-",
                                       "Sixty-",  "Seventy-", "Eighty-", "Ninety-"};
    static const char* const teens[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                        "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    if (isTensPlace(place)) {
        // The table starts at "Twenty-", hence value - 2. Ten to nineteen arrive as one value from
        // DigitsToWords, so a lone 1 at a tens place has no word.
        if (value >= 2 && value <= 9)
            return QString::fromLatin1(tens[value - 2]);
        if (value >= 10 && value <= 19)
            return QString::fromLatin1(teens[value - 10]);
        return QString();
    }
    if (value >= 1 && value <= 9)
        return QString::fromLatin1(ones[value - 1]);
    return QString();
}

} // namespace mdlTextPrint
