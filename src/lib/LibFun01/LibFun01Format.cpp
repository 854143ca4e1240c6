/*
 * Turns numbers, texts and dates into the shared display forms. The functions keep no state
 * between calls, and their results depend on the arguments alone. Numbers are rounded through
 * Rounding before they are printed, and fixed-width fields are filled with Blanks. Only the date
 * clamp reaches the user, through a message shown before the replacement date is returned.
 */
#include "LibFun01Format.h"

#include "Msg.h"
#include "Rounding.h"

namespace LibFun01 {

QString FormatNumber(double value, int decimals)
{
    // A caller can't get a whole number without decimals from here: 7 with 0 gives "7.00".
    if (decimals <= 0)
        decimals = 2;
    const double rounded = Rounding::halfAwayFromZero(value, decimals);
    // Rounding returns +0 for anything that rounds to zero, so no "-0.00" can come out here.
    return QString::number(rounded, 'f', decimals);
}

QString Blanks(int count)
{
    return count > 0 ? QString(count, u' ') : QString();
}

QString RepeatText(const QString& text, int count)
{
    return count > 0 ? text.repeated(count) : QString();
}

QString PadText(const QString& text, int width, const QString& alignment)
{
    if (width <= 0)
        return QString();
    // The cut comes before the alignment is looked at, so "ABCDEF" in width 4 gives "ABCD" for "R"
    // and even for an unknown alignment.
    if (text.length() >= width)
        return text.left(width);
    const QString align = alignment.toUpper();
    if (align == u"L")
        return text + Blanks(width - static_cast<int>(text.length()));
    if (align == u"R")
        return Blanks(width - static_cast<int>(text.length())) + text;
    return QString();
}

QString NumberInWords(double number)
{
    static const char* const digitWords[] = {" Zero", " One", " Two",   " Three", " Four",
                                             " Five", " Six", " Seven", " Eight", " Nine"};
    // The plain decimal text of the number: 15 significant digits, no trailing zeros.
    const QString plain = QString::number(number, 'g', 15);
    // Each word brings its own leading blank, so 0 becomes "** Zero **" with single blanks
    // throughout.
    QString words = QStringLiteral("**");
    for (const QChar c : plain) {
        if (c.isDigit())
            words += QLatin1String(digitWords[c.digitValue()]);
        else if (c == u'.')
            words += QLatin1String(" Point");
    }
    words += QLatin1String(" **");
    return words;
}

QDate ClampDateToYear(const QDate& yearFrom, const QDate& yearTo, const QDate& date)
{
    const QString format = QStringLiteral("dd-MM-yyyy");
    // An invalid date compares as earlier than any valid one, so it also ends up as yearFrom.
    if (date < yearFrom) {
        Msg::show(QStringLiteral("Date is ealier than the selected financial year. ") +
                      yearFrom.toString(format) + QStringLiteral(" will be assigned."),
                  Msg::Icon::Information, QStringLiteral("Validation message"));
        return yearFrom;
    }
    if (date > yearTo) {
        Msg::show(QStringLiteral("Date is after the selected financial year. ") + yearTo.toString(format) +
                      QStringLiteral(" will be assigned."),
                  Msg::Icon::Information, QStringLiteral("Validation message"));
        return yearTo;
    }
    return date;
}

} // namespace LibFun01
