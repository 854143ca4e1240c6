// The order and challan windows in the form registry.
#pragma once

namespace OrderForms {

// Registers the entry window's profile under each of the six form names (frmDC, frmDC171, frmGRN,
// FrmSO, FrmPO, frmQuatation): one window per form, brought forward when opened again.
void registerForms();

} // namespace OrderForms
