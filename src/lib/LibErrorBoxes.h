// The two fixed boxes that library routines show for an error.
//
// The support box (critical icon) asks the user to note the error and contact support; the
// notice box (information icon) names the routine by its tag, as "(01/21) ".
#pragma once

#include <QString>

namespace db {
class DbError;
}

namespace LibErrorBoxes {

// firstLine: "Velmora library detected following error." or its tagged form;
// errorLine: the error number, a blank and the description (and, for some routines, the source).
void supportBox(const QString& firstLine, const QString& errorLine, const QString& title);

// The support box for a failed database call; marks the error as reported.
void supportBox(const db::DbError& error, const QString& firstLine, const QString& title, bool withSource);

// tag, description, number and source, titled "Information message"; marks the error as reported.
void noticeBox(const QString& tag, const db::DbError& error);
void noticeBox(const QString& tag, const QString& description, int number, const QString& source);

} // namespace LibErrorBoxes
