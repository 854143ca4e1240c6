/*
 * Changes the edit/delete password kept for the open company, reusing the fields and checks of
 * PasswordForm.
 */
#include "frmChnPwdEdt.h"

#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "UserStore.h"

#include <QLineEdit>
#include <stdexcept>

frmChnPwdEdt::frmChnPwdEdt(QWidget* parent)
    : PasswordForm("frmChnPwdEdt", QStringLiteral("Change Edit/Del Password"), parent)
{
    // The name is locked only for a logged-in user; otherwise the setup ends here.
    if (refuseWhenNobody())
        return;
    lockName();
}

// Works on cnSys and the open company's id, not on the user's. The new password is written only
// after the check has passed, and the window closes only after the write.
void frmChnPwdEdt::save()
{
    try {
        const Documents::Refusal r = PasswordChanges::checkEditDeleteChange(
            g().cnSys, g().intCompId, txtOldPass->text(), txtNewPass->text(), txtConPass->text());
        if (!r.ok()) {
            showRefusal(r, true);
            return;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Validation error"));
        return;
    }
    try {
        PasswordChanges::setEditDeletePassword(g().cnSys, g().intCompId, txtNewPass->text());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Save Error"));
        return;
    }
    Msg::show(PasswordChanges::kEditDeleteChanged, Msg::Icon::None, PasswordChanges::kTitle);
    close();
}
