// How a form tells the operator that a read or a save failed: the one way for every window.
#pragma once

#include <QString>
#include <exception>

namespace FormErrors {

// Shows the error, once whatever transaction it ended has rolled back: the collision message for a
// file another PC holds, else the box a library routine attached to it, else the error's
// description and number (after `lead`, a sentence saying what was not done, when given). title
// is the box's title.
void report(const std::exception& error, const QString& title, const QString& lead = QString());

// For a form whose own message has a fixed form of its own. True when the error needs no further
// word: it is a collision and the collision message has just been shown under collisionTitle, or
// it carries a library routine's box, just shown. Otherwise false, and the caller's own box tells it.
bool reportCommon(const std::exception& error, const QString& collisionTitle);

// "description number source" of a database error; the text of any other error.
QString describe(const std::exception& error);

// The text of a save that failed, after lead ("(Saving): "): a file another PC holds (busy or
// locked, the one failure that passes by itself) the collision message, wherever the save met it;
// a file that cannot be written or is damaged in its own words alone (they say what to do);
// another database error as describe() gives it; any other error its own text.
QString saveFailureText(const QString& lead, const QString& description, int number, const QString& source);
QString saveFailureText(const QString& lead, const std::exception& error);

} // namespace FormErrors
