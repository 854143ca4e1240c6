// The three passwords of the program and their changes, without windows.
//
// All three are kept only as salted slow hashes (Passwords): the superuser's in
// VMCompSettings.usPass, a user's in UserMst.UserPass, a company's edit/delete password in
// NewMst.EditPass. Every comparison ignores blanks around the password and counts letter case,
// so a password is always checked the same way wherever it is typed.
//
// The edit/delete password once lived in clear text in positions 1 to 15 of NewMst.NewRes2; those
// positions stay blank and every other position of the string keeps its place.
#pragma once

#include "Refusal.h"

#include <QSqlDatabase>
#include <QString>

namespace PasswordChanges {

inline constexpr QLatin1StringView kNobodyLoggedIn = QLatin1StringView("No user has been log on currently.");
inline constexpr QLatin1StringView kOldIncorrect =
    QLatin1StringView("Passwords are case sensitive.\nOld password is incorrect.");
inline constexpr QLatin1StringView kNotSame =
    QLatin1StringView("New Password and Confirm New Password are not same.");
inline constexpr QLatin1StringView kEmptyNew = QLatin1StringView("Please enter the new password.");
inline constexpr QLatin1StringView kChanged = QLatin1StringView("Your password has been changed.");
inline constexpr QLatin1StringView kEditDeleteChanged =
    QLatin1StringView("Edit/Delete Passward has been changed successfully.");
inline constexpr QLatin1StringView kEditDeleteTooLong =
    QLatin1StringView("The Edit/Delete password can have at most 15 characters. Please enter a shorter one.");
inline constexpr QLatin1StringView kTitle = QLatin1StringView("Change Password");

// Longest edit/delete password, in characters after the outer blanks are dropped.
inline constexpr int kEditDeleteMaxLength = 15;

// Superuser.
bool superuserPasswordSet(const QSqlDatabase& cnSys);
bool superuserPasswordMatches(const QSqlDatabase& cnSys, const QString& typed);
void setSuperuserPassword(const QSqlDatabase& cnSys, const QString& newPassword);

// A defined user of the security file.
bool userPasswordMatches(const QSqlDatabase& cnSec, int userId, const QString& typed);
void setUserPassword(const QSqlDatabase& cnSec, int userId, const QString& newPassword);

// The company's edit/delete password. With none set, only an empty entry matches.
bool editDeletePasswordMatches(const QSqlDatabase& cnSys, int companyId, const QString& typed);
// Stores the hash (nothing for an empty password) and blanks positions 1 to 15 of NewRes2,
// keeping the rest of the string, in one transaction.
void setEditDeletePassword(const QSqlDatabase& cnSys, int companyId, const QString& newPassword);

// What a change form checks before it writes: an empty text when the change may go on, else the
// message (critical, titled kTitle) and the box the cursor goes to (txtOldPass or txtNewPass).

// The new password and its confirmation of a login password: both given and equal.
Documents::Refusal checkNewLoginPassword(const QString& newPassword, const QString& confirmation);

// The three checks of a change of the logged-in operator's own password (superuser for
// userId -1, else the user), in order.
Documents::Refusal checkLoginChange(const QSqlDatabase& cnSys, const QSqlDatabase& cnSec, int userId,
                                    const QString& oldPassword, const QString& newPassword,
                                    const QString& confirmation);
// Writes the operator's new password.
void applyLoginChange(const QSqlDatabase& cnSys, const QSqlDatabase& cnSec, int userId,
                      const QString& newPassword);

// The checks of a change of the edit/delete password, in order.
Documents::Refusal checkEditDeleteChange(const QSqlDatabase& cnSys, int companyId, const QString& oldPassword,
                                         const QString& newPassword, const QString& confirmation);

} // namespace PasswordChanges
