// Keyboard behaviour shared by every form: Enter moves on like Tab, a text box selects its whole
// text when it gets the focus, a drop-down list opens when the keyboard brings the focus to it,
// arrow keys walk a group of options, and F12 presses the form's save button.
//
// A form gets all of it with one call at the end of its constructor:
//
//     LibFun01::InstallFormKeys(this);
//
// A control opts out of Enter-as-Tab with the Tag "NOENTER" (the dynamic property "Tag", exact
// and case-sensitive): a multi-line text box or an item grid that uses Enter itself carries it.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace LibFun01 {

// The Tag that keeps Enter for the control itself.
inline constexpr QLatin1StringView kNoEnterTag = QLatin1StringView("NOENTER");

// True when key is Enter (Qt::Key_Return or Qt::Key_Enter) and the control's Tag is not
// "NOENTER": focus then moves to the next control in tab order, as Tab would move it. active is
// the form's focused control (or a part of it, such as a grid's editor). Moving on is all it
// does: the caller's own handling of the key is not affected. Returns whether focus was moved.
bool EnterAsTab(QWidget* active, int key);

// The same, but only when the active control is a date or date-time picker; for any other
// control it does nothing and returns false.
bool EnterAsTabOnKeyDown(QWidget* active, int key);

// Moves the focus on from the form's focused control as Tab does, as QWidget::focusNextChild run
// on the form would. Returns whether focus was moved.
bool FocusNextChild(QWidget* form);

// Selects the whole text of the box (the cursor ends after it).
void SelectAllText(QLineEdit* box);

// Gives a form the whole keyboard behaviour, for the controls it holds now and later:
//  - Enter on a control moves focus to the next one in tab order after the control has handled
//    the key itself (QLineEdit::returnPressed and editingFinished still fire); focus stays put
//    when that handling moved it elsewhere. A control tagged "NOENTER" keeps Enter entirely.
//    Enter on a push button presses the button instead. The key goes no further than the
//    control, so a dialog's default button is not pressed by Enter in a text box.
//  - A QLineEdit selects its whole text when it gets the focus by keyboard, by mouse (the
//    selection is made again after the click, unless the click dragged a selection of its own)
//    or from the program; not when the window is merely activated again.
//  - A non-editable QComboBox with entries opens its list when Tab, Shift+Tab or Enter brings
//    the focus to it. In the open list Enter takes the highlighted entry and moves on (unless
//    the combo is tagged "NOENTER"); Tab and Shift+Tab take it and move forward or back.
//    Editable combos do not open, as an open list would stop the typing.
//  - In a group of options (radio buttons), Down and Right check the next option and Up and Left
//    the one before, in the order they read on the screen, round from the last to the first
//    (OptionGroups); Tab and Shift+Tab enter a group at its checked option. Options made on the
//    form beside boxes of options keep a group of their own.
//  - F12 anywhere in the form clicks the visible, enabled QPushButton whose text contains
//    "(F12)".
// The behaviour is an object owned by the form; calling it again for the same form does nothing.
// A form inside another form that has its own behaviour keeps to its own.
void InstallFormKeys(QWidget* form);

} // namespace LibFun01
