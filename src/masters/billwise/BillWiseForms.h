// The windows of the bill-wise settlement and the opening balances, registered by form name for
// the main window's menus.
#pragma once

namespace BillWiseForms {

// FrmBilAdjAct (Bill Wise Settlement), FrmOpenBal (Accounts' Opening Balance), FrmOpenBalOld,
// RptOpBal (Opening Balance Register) and frmOpnBalRpt.
void registerForms();

} // namespace BillWiseForms
