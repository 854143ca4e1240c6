// The patti's windows in the form registry: "frmPatti", which the main window opens from its
// "Patti Entry" menu item after the user's rights on it are checked.
#pragma once

namespace PattiForms {

void registerForms();

} // namespace PattiForms
