// The fixed boxes that library routines have for an error.
//
// The support box (critical icon) asks the user to note the error and contact support; the
// notice box (information icon) names the routine by its tag, as "(01/21) ". A routine that
// passes the error on attaches its box to it (attach...): the form shows it after the save has
// rolled back, so no file stays locked while the box waits for a person. A routine that ends the
// error itself, outside any save, shows it at once (show...). Another PC's lock is always told
// with the collision message, never as an internal error.
#pragma once

#include "db/DbError.h"

#include <QString>

namespace LibErrorBoxes {

// firstLine: "Velmora library detected following error." or its tagged form;
// errorLine: the error number, a blank and the description (and, for some routines, the source).
void supportBox(const QString& firstLine, const QString& errorLine, const QString& title);

// The boxes for a failed database call.
db::ErrorBox supportBoxFor(const db::DbError& error, const QString& firstLine, const QString& title,
                           bool withSource);
db::ErrorBox noticeBoxFor(const QString& tag, const db::DbError& error);
db::ErrorBox noticeBoxFor(const QString& tag, const QString& description, int number, const QString& source);

// Attaches the box to the error that the routine passes on.
void attachSupportBox(db::DbError& error, const QString& firstLine, const QString& title, bool withSource);
void attachNoticeBox(const QString& tag, db::DbError& error);

// Shows the error now: the collision message for another PC's lock, else the box the error carries,
// else the given one.
void show(const db::DbError& error, const db::ErrorBox& otherwise);

// An error of the work a save does once its document is committed (the memory of its rates and
// discounts). The document is saved, and the box says so first; another PC's lock is told as
// such, never with the collision message, whose "save this bill after some time" would have the
// operator key the bill a second time.
void showAfterSave(const db::DbError& error, const db::ErrorBox& box);
inline constexpr QLatin1StringView kSavedFirstLine = QLatin1StringView("The document has been saved.");
void showBox(const db::ErrorBox& box);

// The notice box shown now (through show()); for a routine that ends the error itself.
void noticeBox(const QString& tag, const db::DbError& error);
void noticeBox(const QString& tag, const QString& description, int number, const QString& source);

} // namespace LibErrorBoxes
