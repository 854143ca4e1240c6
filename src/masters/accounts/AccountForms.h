// The account windows in the form registry, and the service by which entry forms add a party.
#pragma once

#include <QString>

class frmActMst;

namespace AccountForms {

// Registers frmActGrpMst, frmActMst and RptActMst (the lead calls it from main()).
void registerForms();

// Adding a party on the fly. An entry form whose user typed a party name that is no account,
// and agreed (in the form's own words) to add it, calls this with the typed name and the group
// to propose: AccountStore::kDebtorsGroupId (4) on the sales side, kCreditorsGroupId (5) on the
// purchase side. The account window is opened (or the open one brought forward); when it holds
// an unsaved new account or edit, the user is asked first and No leaves it untouched. Every field
// is reset, the name is set in upper case and the group chosen, and the window enters New with
// the next id; the name stays editable. It returns at once (the window, or nullptr when the user
// kept the edit or the window could not be opened): nothing is handed back later. After the user
// saves, the caller finds the new account in ActMst by its name. The window opens through the
// window host.
frmActMst* AddPartyOnTheFly(const QString& typedName, qint64 groupId);

} // namespace AccountForms
