// The restaurant's four small masters as tables of the small-master pattern: dining tables
// (frmTblMaster / frmTblEntry), sections (frmSecMaster / frmSecEntry), captains (frmCapMaster /
// frmCapEntry) and payment cards (frmCrdMaster / frmCrdEntry). A row may not go while a ticket or
// bill of any year of the company names it (a section: while a table names it).
#pragma once

#include "MasterListStore.h"
#include "MasterListWindow.h"

namespace RestaurantMasters {

MasterListStore::Table tables();
MasterListStore::Table sections();
MasterListStore::Table captains();
MasterListStore::Table cards();

MasterListDefinition tableList();
MasterListDefinition sectionList();
MasterListDefinition captainList();
MasterListDefinition cardList();

} // namespace RestaurantMasters
