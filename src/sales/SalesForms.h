// The sales windows in the form registry.
#pragma once

namespace SalesForms {

// Registers FrmSalBilNew, a further window per choice (the sales order menu keeps its own guard).
void registerForms();

} // namespace SalesForms
