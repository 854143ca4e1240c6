#include "TypedDate.h"

#include <QLocale>

namespace TypedDate {

namespace {

bool typedDateSeparator(QChar c)
{
    return c == u'-' || c == u'/' || c == u'.' || c == u' ' || c == u',';
}

// The month a name begins (1 to 12) once at least three letters name one month alone, 0 while
// the letters are the start of several or of one named by fewer letters, -1 when no month's
// name begins so.
int typedDateMonth(const QString& letters)
{
    const QLocale c = QLocale::c();
    int found = -1;
    for (int m = 1; m <= 12; ++m) {
        if (!c.monthName(m, QLocale::LongFormat).startsWith(letters, Qt::CaseInsensitive))
            continue;
        if (found > 0)
            return 0;
        found = m;
    }
    if (found > 0 && letters.size() < 3)
        return 0;
    return found;
}

// The parts of the text: the day's digits, the month's digits or letters, the year's digits.
struct Parts
{
    QString day, month, year;
    bool monthByName = false;
};

// Splits typed into its parts; false when it cannot begin a date.
bool typedDateParts(const QString& typed, Parts& p)
{
    int part = 0;          // 0 day, 1 month, 2 year
    bool afterSep = false; // a separator closed the part before
    for (const QChar c : typed) {
        QString& current = part == 0 ? p.day : part == 1 ? p.month : p.year;
        if (typedDateSeparator(c)) {
            // Separators close the day and the month; one after a part begun, runs of them alike.
            if (afterSep && current.isEmpty())
                continue;
            if (current.isEmpty() || part == 2)
                return false;
            ++part;
            afterSep = true;
            continue;
        }
        if (c.isDigit()) {
            if (part == 1 && p.monthByName) {
                // A digit after the month's name begins the year: the name must name one month.
                if (typedDateMonth(p.month) <= 0)
                    return false;
                part = 2;
                p.year += c;
                continue;
            }
            // Without a separator the day and the month take two digits each.
            if (current.size() == (part == 2 ? 4 : 2)) {
                if (part == 2)
                    return false;
                ++part;
                (part == 1 ? p.month : p.year) += c;
                afterSep = false;
                continue;
            }
            current += c;
            afterSep = false;
            continue;
        }
        if (!c.isLetter())
            return false;
        // Letters name the month: right after the day (or its separator), or going on with it.
        if (part == 0 && !p.day.isEmpty())
            part = 1;
        if (part != 1 || (!p.month.isEmpty() && !p.monthByName))
            return false;
        p.month += c;
        p.monthByName = true;
        if (typedDateMonth(p.month) < 0)
            return false;
        afterSep = false;
    }
    return true;
}

} // namespace

Reading read(const QString& typed, bool ended, const QDate& shown)
{
    Parts p;
    if (!typedDateParts(typed, p))
        return {State::Refused, {}, false};
    const bool yearBegun = !p.year.isEmpty();
    if (ended && shown.isValid() && !p.day.isEmpty() && p.year.isEmpty()) {
        if (p.month.isEmpty())
            p.month = QString::number(shown.month());
        p.year = QString::number(shown.year());
    }
    const bool yearWhole = p.year.size() == 4 || (ended && p.year.size() == 2);
    const Reading cutShort{ended ? State::Refused : State::Partial, {}, yearBegun};
    if (p.day.isEmpty() || p.month.isEmpty() || !yearWhole)
        return cutShort;
    const int month = p.monthByName ? typedDateMonth(p.month) : p.month.toInt();
    if (month == 0)
        return cutShort;
    int year = p.year.toInt();
    if (p.year.size() == 2)
        year += year < 30 ? 2000 : 1900;
    return {State::Complete, QDate(year, month, p.day.toInt()), yearBegun};
}

} // namespace TypedDate
