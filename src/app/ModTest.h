// Moving on to the next box of a form with the box marked: the focus goes from the form's focused
// control to the next control in tab order that takes the focus (hidden and disabled controls
// passed over), when that control is a text box, a list box, a tick box, an option or a date box;
// the control left gets back the colours it had, and the new one is painted light cyan (FFFFC0 as
// blue-green-red), its own colours kept in the form's property "strOldBack".
#pragma once

class QWidget;

namespace ModTest {

// True when the focus moved.
bool FocusNextControl(QWidget* form);

} // namespace ModTest
