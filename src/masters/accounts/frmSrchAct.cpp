/*
 * Fills the shared search dialog on construction with name, user code and id; ActGrpId 0 marks the
 * accounts that are left out.
 */
#include "frmSrchAct.h"

#include "Globals.h"

frmSrchAct::frmSrchAct(const Opener& opener, QWidget* parent)
    : AccountSearchDialog(QStringLiteral("frmSrchAct"), QStringLiteral("Search Accounts"),
                          QStringLiteral("Act Name"), QStringLiteral("ActId"), opener, parent)
{
    fill(QStringLiteral("SELECT ActName, ActUsrCode1, ActId FROM ActMst WHERE NewId = ? AND ActGrpId <> 0 "
                        "ORDER BY ActName"),
         {g().intCompId});
}
