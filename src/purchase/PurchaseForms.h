// The purchase windows in the form registry.
#pragma once

namespace PurchaseForms {

// Registers FrmPurNew: a further window per choice (the main window's guards keep a second one of a
// group from opening where the company wants that).
void registerForms();

} // namespace PurchaseForms
