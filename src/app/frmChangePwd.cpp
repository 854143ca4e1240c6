/*
 * Lets the logged-in user replace a login password through the fields of PasswordForm. The
 * constructor fills in the fixed user name, and save() checks the three entries before it applies
 * the change.
 */
#include "frmChangePwd.h"

#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "UserStore.h"

#include <QLineEdit>
#include <stdexcept>

frmChangePwd::frmChangePwd(QWidget* parent)
    : PasswordForm("frmChangePwd", QStringLiteral("Change Password"), parent)
{
    // With nobody logged in there is no name to look up, so the rest of the setup is skipped.
    if (refuseWhenNobody())
        return;
    lockName();
    // The id -1 is the superuser, whose name is set here without a lookup in the security file.
    if (g().intUserId == -1) {
        txtUsrName->setText(QStringLiteral("su"));
        return;
    }
    try {
        const QSqlDatabase cn = UserStore::OpenSecurity();
        if (const std::optional<UserStore::User> u = UserStore::user(cn, g().intUserId))
            txtUsrName->setText(u->name);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

// Checking and writing have separate try blocks so that the error title tells which step failed.
// After a refusal or an error the window stays open for another attempt.
void frmChangePwd::save()
{
    const int userId = g().intUserId;
    try {
        const Documents::Refusal r = PasswordChanges::checkLoginChange(
            g().cnSys, g().cnSec, userId, txtOldPass->text(), txtNewPass->text(), txtConPass->text());
        if (!r.ok()) {
            showRefusal(r, userId == -1);
            return;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Validation error"));
        return;
    }
    try {
        PasswordChanges::applyLoginChange(g().cnSys, g().cnSec, userId, txtNewPass->text());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Save Error"));
        return;
    }
    Msg::show(PasswordChanges::kChanged, Msg::Icon::Information, PasswordChanges::kTitle);
    close();
}
