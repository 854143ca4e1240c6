// How a form tells the operator that a read or a save failed: the one way for every window.
#pragma once

#include <QString>
#include <exception>

namespace FormErrors {

// Shows the error unless a library box already did: the collision message for a file another PC
// holds, else the error's description and number (after `lead`, a sentence saying what was not
// done, when given). title is the box's title.
void report(const std::exception& error, const QString& title, const QString& lead = QString());

} // namespace FormErrors
