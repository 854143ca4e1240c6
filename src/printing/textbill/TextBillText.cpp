/*
 * Builds the strings that text bill lines are put together from: padded fields, figures, rules,
 * the company heading and the amount in words. The functions keep no state; the two company lines
 * read the global company data on every call. The words of an amount are made first and then cut
 * to the stationery.
 */
#include "TextBillText.h"

#include "Globals.h"
#include "LibFun01Format.h"
#include "Rounding.h"
#include "mdlTextPrint.h"

#include <cmath>

namespace TextBill {

QString left(int width, const QString& text)
{
    return mdlTextPrint::AlignText(width, text, 0);
}

QString right(int width, const QString& text)
{
    return mdlTextPrint::AlignText(width, text, 1);
}

QString centre(int width, const QString& text)
{
    return mdlTextPrint::AlignText(width, text, 2);
}

// A width of 5 with "1250.50" returns all seven characters, since only shorter text reaches the
// aligning call.
QString figureRight(int width, const QString& text)
{
    return text.size() >= width ? text : right(width, text);
}

QString figureLeft(int width, const QString& text)
{
    return text.size() >= width ? text : left(width, text);
}

QString num(double value)
{
    return LibFun01::FormatNumber(value, 0);
}

QString numRight(int width, double value)
{
    return figureRight(width, num(value));
}

QString blanks(int count)
{
    return LibFun01::Blanks(count);
}

QString rule(int count)
{
    return LibFun01::RepeatText(QStringLiteral("-"), count);
}

// A name of 20 characters takes 24 columns, so on 78 columns it gets (78 - 24) / 2 = 27 blanks
// before it.
QString companyNameLine(int width)
{
    const QString& name = g().strCompName;
    // Double-width condensed print takes 6/5 of a normal column per character.
    const int m = int(std::lround(name.size() * 6.0 / 5.0));
    const int k = (width - m) / 2; // toward zero, as the integer part
    return QString(kNormal) + blanks(k < 1 ? 0 : k) + kDoubleWidth + kCondensed + name + kNormal;
}

QString cityLine()
{
    const Globals& c = g();
    return QString(kNormal) + centre(78, c.strCompCity + QStringLiteral("  Ph : ") + c.strCompPhone +
                                             QStringLiteral(", ") + c.strCompPhone2);
}

QString amountWords(double amount)
{
    // The amount goes to four decimals first, as a currency value would hold it.
    return mdlTextPrint::AmountInWords(Rounding::halfEven(amount, 4), 0) + QStringLiteral(" Only");
}

QStringList cutWords(const QString& words, int width, int count, bool markContinued)
{
    QStringList pieces;
    // With 130 characters, width 60 and count 2, the pieces hold characters 0-59 and 60-119, and
    // the last 10 are dropped.
    for (int i = 0; i < count; ++i)
        pieces << words.mid(qsizetype(i) * width, width);
    // The mark is added after the cut, so a marked first piece is width + 1 characters long.
    if (markContinued && count > 0 && words.size() > width)
        pieces.first() += u'_';
    return pieces;
}

QStringList wordsLines(double amount, int width, int count, bool markContinued)
{
    return cutWords(amountWords(amount), width, count, markContinued);
}

} // namespace TextBill
