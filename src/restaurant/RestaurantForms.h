// The restaurant's windows in the form registry, so the main window's Hotel menu opens them
// through its one dispatch (with its rights check): the table status board frmTable_Status and
// the master lists frmTblMaster, frmSecMaster, frmCapMaster and frmCrdMaster.
#pragma once

namespace RestaurantForms {

void registerForms();

} // namespace RestaurantForms
