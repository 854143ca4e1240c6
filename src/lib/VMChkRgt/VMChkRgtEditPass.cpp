/*
 * Asks for the password, then compares it through g().cnSys with the one of the current company,
 * g().intCompId; no answer is kept here, so each call asks anew.
 */
#include "VMChkRgtEditPass.h"

#include "Globals.h"
#include "Msg.h"
#include "PasswordChanges.h"
#include "frmEdtDelPass.h"

namespace VMChkRgt {

bool CheckEditDeletePassword(int /*userId*/, const QDate& /*documentDate*/)
{
    const std::optional<QString> typed = frmEdtDelPass::ask();
    if (!typed)
        return false;
    if (PasswordChanges::editDeletePasswordMatches(g().cnSys, g().intCompId, *typed))
        return true;
    Msg::show(QStringLiteral("Sorry your passward for Edit / Delete is not correct!"), Msg::Icon::Critical,
              QStringLiteral("Pass ward not correct."));
    return false;
}

} // namespace VMChkRgt
