// Who logs in: the superuser su (hash in the system database) or a user of the company's
// security file, and what a successful login does to the main window and the globals.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace LoginService {

inline constexpr QLatin1StringView kNoUsers =
    QLatin1StringView("Not even a single user been defined yet now.!");
inline constexpr QLatin1StringView kWrong = QLatin1StringView("User name or Password is not correct..!");

enum class Outcome {
    Superuser,              // su with the right password
    SuperuserNeedsPassword, // su while no superuser password is set yet
    User,                   // a defined user
    NoUsers,                // not su, and the company has no users
    Wrong                   // no match
};

struct Result
{
    Outcome outcome = Outcome::Wrong;
    int userId = 0; // -1 su, else the user's UserId; 0 when not logged in
};

// True when the typed name, trimmed, is "su" (lower case only).
bool isSuperuserName(const QString& name);

// Checks the name and password. A user's name must match exactly as stored (letter case and
// blanks count); passwords are compared without their outer blanks, letter case counting.
// The company's users are tried in their stored order. Throws db::DbError.
Result authenticate(const QSqlDatabase& cnSys, const QSqlDatabase& cnSec, int companyId, const QString& name,
                    const QString& password);

// Asks a new superuser password with its confirmation; nothing when the operator cancels.
using NewPasswordPrompt = std::function<std::optional<QString>()>;

// The login's OK: authenticates, applies the rights to the window, sets intUserId, intLoggedIn
// and intNoEditPass, shows the welcome or the refusal and writes the user panel. On the first
// superuser login without a password, askNewPassword must give one before anything goes on.
// secCd is the section (the main window's caption). True when logged in. Throws db::DbError.
bool logIn(QWidget* window, const QString& secCd, const QString& name, const QString& password,
           const NewPasswordPrompt& askNewPassword);

} // namespace LoginService
