// A date typed into a date box, whatever the box shows (dd-MMM-yyyy, dd/MM/yyyy, ...): the day, the
// month in digits or by its name and the year, back to back or with a dash or slash between
// (TypedDate). The box shows the characters as they are typed and takes the date once its year is
// whole, or as the box is left (Enter, Tab, another key, the focus gone) with a two-digit year. A
// date that does not exist (31-04) or lies outside the box's range is not taken: the box keeps the
// date it had and beeps. A character that cannot go on with a date is refused with a beep, and a
// word typed there (meant for the next box) is refused whole, its digits too. Boxes that show a
// time keep the arrows' and sections' typing of their own.
#pragma once

namespace DateBoxTyping {

// Once for the program (the type-ahead guard installs it with its own).
void install();

} // namespace DateBoxTyping
