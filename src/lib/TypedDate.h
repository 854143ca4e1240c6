// What the characters typed into a date box read as, without a widget: a day first, then the month
// in digits or by its name, then the year, back to back ("15032026", "15Mar2026") or with a dash,
// slash, point or space between the parts ("15-03-2026", "15/03/2026", "5-3-26", "15 March 2026").
// The year completes the date once it has four digits; a two-digit year (00-29 are 20xx, 30-99
// 19xx), a day alone or a day and a month (the rest as the box showed them) only when the typing
// ends. Every date box of the program and the day-first text
// reader read dates by it.
#pragma once

#include <QDate>
#include <QString>

namespace TypedDate {

enum class State {
    Refused,  // no date begins so: the last character cannot follow the ones before it
    Partial,  // the beginning of a date; more may follow
    Complete, // a whole date: `date` holds it (invalid when no such day exists, as 31-04)
};

struct Reading
{
    State state = State::Partial;
    QDate date;
    bool yearBegun = false; // a digit of the year has been typed
};

// The characters typed so far; ended: the typing is over (the box is left), so a two-digit year
// is read as it stands, a date cut short is no date (Refused), and a day typed alone, or a day and
// a month, take the month and the year left out from shown (the date the box showed) when given.
Reading read(const QString& typed, bool ended = false, const QDate& shown = QDate());

} // namespace TypedDate
