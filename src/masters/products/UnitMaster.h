// Units of measure (UnitMst) as a small master: the list window frmUnitMaster, its dialog
// frmUnitEntry and the report window RptUnitMst.
#pragma once

#include "MasterListStore.h"
#include "MasterListWindow.h"

namespace UnitMaster {

// A unit may not go while a product, or a document, stock or opening-stock line of any year
// names it.
MasterListStore::Table table();
MasterListDefinition listDefinition();

} // namespace UnitMaster
