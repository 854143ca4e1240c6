/*
 * Fills the shared search dialog on construction with group name, code and id, limited to the
 * company now open in the globals.
 */
#include "frmSrchActGrp.h"

#include "Globals.h"

frmSrchActGrp::frmSrchActGrp(const Opener& opener, QWidget* parent)
    : AccountSearchDialog(QStringLiteral("frmSrchActGrp"), QStringLiteral("Search Account Group"),
                          QStringLiteral("Act Group Name"), QStringLiteral("GrpId"), opener, parent)
{
    fill(QStringLiteral(
             "SELECT ActGrpName, ActGrpCode, ActGrpId FROM ActGrpMst WHERE NewId = ? ORDER BY ActGrpName"),
         {g().intCompId});
}
