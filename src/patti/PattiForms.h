// The patti's windows in the form registry: "frmPatti", which the main window opens from its
// "Patti Entry" menu item after the user's rights on it are checked, and "RptPattiReport", which
// the patti window opens, one more at each press of its "Report Options".
#pragma once

namespace PattiForms {

void registerForms();

} // namespace PattiForms
