// How a form tells the operator that a read or a save failed: the one way for every window.
#pragma once

#include <QString>
#include <exception>

namespace FormErrors {

// Shows the error unless a library box already did: the collision message for a file another PC
// holds, else the error's description and number (after `lead`, a sentence saying what was not
// done, when given). title is the box's title.
void report(const std::exception& error, const QString& title, const QString& lead = QString());

// For a form whose own message has a fixed form of its own. True when the error needs no further
// word: a box already showed it, or it is a collision and the collision message has just been
// shown under collisionTitle. Otherwise false, and the error is marked as reported so the caller's
// own box is the only one.
bool reportCommon(const std::exception& error, const QString& collisionTitle);

// "description number source" of a database error; the text of any other error.
QString describe(const std::exception& error);

} // namespace FormErrors
