// Emptying, locking and unlocking all of a form's controls with one call each, as the New, Edit,
// Save and Cancel buttons of entry forms do.
//
// The walk visits the form's controls in the order they were created, going into containers
// (group boxes, frames, tab pages, scroll areas, plain widgets) but not into the inner parts of a
// control (a date edit's line edit, a grid's viewport or editors, a tab bar, scroll bars).
// Dialogs owned by the form are windows of their own and are not visited.
#pragma once

class QWidget;

namespace LibProc01 {

// Empties the form's input controls:
//  - QLineEdit and QPlainTextEdit (the multi-line text box): empty text; QTextEdit, the rich
//    text box, keeps its text;
//  - QComboBox: no entry chosen, and an editable combo's typed text emptied too;
//  - QListWidget: no current row and nothing selected;
//  - QCheckBox: unchecked; QRadioButton: unchecked, its exclusive group included;
//  - QTableWidget not named "fgExt": every row dropped, one empty row left;
//  - QLabel whose Tag, trimmed and upper-cased, is "VAL" (it shows a computed value): empty text.
// Date edits, spin boxes and all other controls keep their values. The controls' change signals
// fire as for any other change.
void ClearControls(QWidget* form);

// Disables every control of the form except labels and lines. Containers stay enabled, so that
// labels keep their look and tab pages can still be turned in a locked form.
void DisableControls(QWidget* form);

// Enables every control and container of the form except lines; labels too.
void EnableControls(QWidget* form);

} // namespace LibProc01
