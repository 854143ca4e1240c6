// How the login, user and password forms tell the operator that a read or a save failed.
#pragma once

#include <QString>
#include <exception>

namespace FormErrors {

// Shows the error unless a library box already did: the collision message for a file another PC
// holds, else the error's description and number. title names the form's action.
void report(const std::exception& error, const QString& title);

} // namespace FormErrors
