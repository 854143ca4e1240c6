// Product extra fields (PrdFld) as a small master: the list window frmFldMaster and its dialog
// frmFldEntry. Fields 1 to 9 belong to the program (location, liters, code range, rate factor,
// ...) and are never deleted.
#pragma once

#include "MasterListStore.h"
#include "MasterListWindow.h"

namespace PrdFldMaster {

MasterListStore::Table table();
MasterListDefinition listDefinition();

} // namespace PrdFldMaster
