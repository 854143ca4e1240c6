// Terms of quotations (TermMst) as a small master: the list window frmTermMaster, its dialog
// frmTermEntry and the report window RptTermMst.
#pragma once

#include "MasterListStore.h"
#include "MasterListWindow.h"

namespace TermMaster {

// A term may not go while a quotation of any year carries it (SPTerm).
MasterListStore::Table table();
MasterListDefinition listDefinition();

} // namespace TermMaster
