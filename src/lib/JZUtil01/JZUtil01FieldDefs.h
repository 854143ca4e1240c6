// Applying a company's field definitions (FormDef1/FormDef2, company settings file) to an entry
// form when it loads: optional controls are shown or hidden, optional columns of the item grid
// hidden.
#pragma once

class QWidget;

namespace JZUtil01 {

// Applies the definitions of the open company (g().intCompId) for the document kind, read
// through g().cnSet, to the form:
//  - a row of CtrlType "FG" with Required 0 gives the column numbered CtrlName2 of the item grid
//    (the QTableView/QTableWidget named "Fg", compared without case) hidden, so its width reads 0
//    and no key of the view stops on it; Required not 0 leaves the column as the form made it;
//  - any other row shows (Required not 0) or hides (0) every control of the form whose name
//    equals CtrlName, CtrlLblname or CtrlName2, compared without regard to case.
// No row changes nothing. When the settings file lacks the definition tables, the "new release"
// message is shown; any other database error shows "Update customisation settings: " with the
// error. Both stop the routine, which then returns false; true when the definitions were applied.
bool ApplyFormFieldDefs(QWidget* form, int docId);

// The text of the message about missing definition tables.
extern const char* const kNewReleaseMessage;

} // namespace JZUtil01
