/*
 * Checks a name and password and, on success, opens the program to that user. authenticate only
 * decides and returns an Outcome; attempt acts on it, setting the login globals, the menu rights
 * and the messages. logIn wraps attempt so that an exception clears the login globals before it
 * travels on. In those globals intLoggedIn is -1 when logged in and 0 otherwise, and intUserId is
 * -1 for su.
 */
#include "LoginService.h"

#include "CompanySettings.h"
#include "Globals.h"
#include "Msg.h"
#include "PasswordChanges.h"
#include "Passwords.h"
#include "VMChkRgt.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QWidget>

namespace LoginService {

// Spaces around the name are ignored but case counts: " su " is the superuser, "SU" is not.
bool isSuperuserName(const QString& name)
{
    return name.trimmed() == QLatin1String("su");
}

Result authenticate(const QSqlDatabase& cnSys, const QSqlDatabase& cnSec, int companyId, const QString& name,
                    const QString& password)
{
    // su is settled before UserMst is read, so a row of that name there is never consulted.
    if (isSuperuserName(name)) {
        if (!PasswordChanges::superuserPasswordSet(cnSys))
            return {Outcome::SuperuserNeedsPassword, 0};
        if (PasswordChanges::superuserPasswordMatches(cnSys, password))
            return {Outcome::Superuser, -1};
        return {Outcome::Wrong, 0};
    }
    QSqlQuery q = db::exec(
        cnSec,
        QStringLiteral("Select UserId, UserName, UserPass from UserMst where NewId = ? order by UserId"),
        {companyId});
    bool any = false;
    while (q.next()) {
        // Set by any row of the company, so an unknown name gives Wrong and NoUsers means the
        // company has no rows at all.
        any = true;
        // Only a row with the very name costs a hash check.
        if (q.value(1).toString() == name && Passwords::verify(q.value(2).toString(), password))
            return {Outcome::User, q.value(0).toInt()};
    }
    return {any ? Outcome::Wrong : Outcome::NoUsers, 0};
}

namespace {

bool attempt(QWidget* window, const QString& secCd, const QString& name, const QString& password,
             const NewPasswordPrompt& askNewPassword)
{
    Globals& s = g();
    Result r = authenticate(s.cnSys, s.cnSec, s.intCompId, name, password);
    if (r.outcome == Outcome::SuperuserNeedsPassword) {
        // An empty callback counts as a cancelled prompt.
        const std::optional<QString> chosen = askNewPassword ? askNewPassword() : std::nullopt;
        if (!chosen) {
            // Nothing is unlocked until su has a password.
            s.intLoggedIn = 0;
            s.intUserId = 0;
            return false;
        }
        PasswordChanges::setSuperuserPassword(s.cnSys, *chosen);
        // With r replaced, the switch below takes the superuser path without asking for the
        // password again.
        r = {Outcome::Superuser, -1};
    }

    switch (r.outcome) {
    case Outcome::Superuser:
        VMChkRgt::UnlockAllMenus(window);
        s.intLoggedIn = -1;
        window->setEnabled(true);
        s.intUserId = -1;
        break;
    case Outcome::User:
        s.intUserId = r.userId;
        VMChkRgt::ApplyUserRights(r.userId, secCd, s.cnSec, window, s.intCompId);
        s.intLoggedIn = -1;
        break;
    case Outcome::NoUsers:
        Msg::show(kNoUsers, Msg::Icon::Warning, QStringLiteral("Login Message"));
        s.intLoggedIn = 0;
        break;
    case Outcome::Wrong:
    case Outcome::SuperuserNeedsPassword:
        s.intLoggedIn = 0;
        s.intUserId = 0;
        break;
    }

    if (s.intLoggedIn != -1) {
        Msg::show(kWrong, Msg::Icon::Warning, QStringLiteral("Login message"));
        s.intUserId = 0;
        return false;
    }
    // Read only after a successful login, for the company now open.
    s.intNoEditPass = CompanySettings::load(s.cnSys, s.intCompId).numeric(CompanySettings::NoEditPassword);
    Msg::show(QStringLiteral("Welcome ") + name, Msg::Icon::Information, QStringLiteral("Login success."));
    VMChkRgt::SetUserStatus(QStringLiteral("User: ") + name);
    return true;
}

} // namespace

bool logIn(QWidget* window, const QString& secCd, const QString& name, const QString& password,
           const NewPasswordPrompt& askNewPassword)
{
    // attempt sets intLoggedIn to -1 before it loads the company settings, so a failure in that
    // load would otherwise leave the user logged in.
    try {
        return attempt(window, secCd, name, password, askNewPassword);
    } catch (...) {
        // A login that failed half-way logs nobody in.
        g().intLoggedIn = 0;
        g().intUserId = 0;
        throw;
    }
}

} // namespace LoginService
