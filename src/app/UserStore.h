// The users of a company and their menu rights, in the company's security file (S<n>.sdb):
// tables UserMst and UserRights. Plain functions; the user list, user entry and rights editor
// forms call them. Every save is one transaction; a failed statement throws db::DbError and
// nothing of the save is kept.
#pragma once

#include "Refusal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace UserStore {

// The security file of the open company (strSecDb, else S<intCompId>.sdb of the data folder),
// opened and kept in cnSec. Throws db::DbError when it cannot be opened.
QSqlDatabase OpenSecurity();

struct User
{
    int id = 0;
    QString code;
    QString name;
    QString shortName;
};

// The company's users by name.
QList<User> companyUsers(const QSqlDatabase& cnSec, int companyId);
// Every user name of the file, in stored order (the rights editor's list).
QStringList allUserNames(const QSqlDatabase& cnSec);
// The user of that name (trimmed; letter case ignored).
std::optional<int> userIdByName(const QSqlDatabase& cnSec, const QString& name);
std::optional<User> user(const QSqlDatabase& cnSec, int userId);

// A user as typed in the entry form. id 0 for a new user. The password boxes: for an existing
// user both blank means "unchanged"; a new user must be given a password.
struct Entry
{
    int id = 0;
    QString name;
    QString shortName;
    QString code;
    QString password;
    QString confirmation;
};

inline constexpr QLatin1StringView kNameMissing = QLatin1StringView("Enter User Name.");
inline constexpr QLatin1StringView kNameTaken = QLatin1StringView("User Name already exist");
inline constexpr QLatin1StringView kCodeTaken = QLatin1StringView("User Code already exist");
inline constexpr QLatin1StringView kShortNameTaken = QLatin1StringView("User Short Name already exist");
inline constexpr QLatin1StringView kPasswordMismatch =
    QLatin1StringView("The Passward does not match the Confirm Passward, please reenter.");
inline constexpr QLatin1StringView kPasswordMissing = QLatin1StringView("Enter Passward.");

// Another user than excludeId already has the name (compared upper-cased and trimmed).
bool nameTaken(const QSqlDatabase& cnSec, const QString& name, int excludeId);

// The checks of the entry form's Save, in order; the first refusal stops.
Documents::Refusal validate(const QSqlDatabase& cnSec, const Entry& entry);

// Saves the user (after validate) in one transaction and returns its id; a new user gets the
// largest UserId plus one. The password is stored as a hash. The checks run again inside the
// transaction (another PC may have taken the name meanwhile): when they refuse, nothing is
// written, 0 is returned and *refused says why.
int save(const QSqlDatabase& cnSec, int companyId, const Entry& entry, Documents::Refusal* refused = nullptr);

// Deletes the user together with every rights row of the user, in one transaction.
void remove(const QSqlDatabase& cnSec, int userId);

// The MenuName of the user's rights rows for a section and company.
QStringList rights(const QSqlDatabase& cnSec, int companyId, int userId, const QString& secCd);

// Replaces the user's rights for the section with one row per granted name (in the given order),
// and when newPassword is given sets the user's password too, all in one transaction.
void saveRights(const QSqlDatabase& cnSec, int companyId, int userId, const QString& secCd,
                const QStringList& menuNames, const std::optional<QString>& newPassword);

} // namespace UserStore
