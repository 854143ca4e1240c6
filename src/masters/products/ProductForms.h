// The windows of the products and small masters, added to the form registry under the names the
// menus use: FrmProductMaster, frmPrdCap, frmPrdMst, FrmQtySetUnit, frmUnitMaster, frmTermMaster,
// frmFldMaster, frmF1FldMst, RptUnitMst, RptTermMst and RptPrdMst.
#pragma once

namespace ProductForms {

void registerForms();

} // namespace ProductForms
