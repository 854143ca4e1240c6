// The command buttons of a form, built the same way everywhere: a push button named for its
// control, and the row of buttons at the foot of a window, pushed to the right.
#pragma once

#include <QString>
#include <initializer_list>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace FormButtons {

// A push button with the caption (its "&" marks the Alt key) and the objectName. A button
// captioned "Close" or "Cancel" is marked as one that leaves the form (markLeaving), one captioned
// "New" as one that starts a document (focusGoesToNew), one captioned "..." (a box's picker) as
// skipped by Enter (markSkippedByEnter).
QPushButton* make(const QString& caption, const QString& name, QWidget* parent = nullptr);

// Marks a button as one that leaves the form or drops what is typed (Close, Cancel): moving to
// it checks nothing, since what was typed is about to be closed or thrown away.
void markLeaving(QWidget* button);

// Marks a helper button of a box (a "..." that opens a picker): the Enter walk passes over it,
// and Enter on it moves on as from a box, so a walk at typing speed never opens the picker; Tab,
// Space and the mouse still reach and press it.
void markSkippedByEnter(QWidget* button);
bool skippedByEnter(const QWidget* control);

// True while the focus is passing to a button marked as leaving. A check made when a box is
// left asks this first, so that Close and Cancel are never held up by a check of what they are
// closing.
bool focusGoesToLeaving();

// True while the focus is passing to a New button (its key or a click): New starts the document
// itself, so the number box left on the way asks nothing about the number it holds.
bool focusGoesToNew();

// The button Escape presses in a window that is not a dialog, as Escape rejects a dialog: the
// window's Close, else its Cancel (a voucher, which has both, closes and asks its own question).
// A hidden button is passed over; a disabled one is returned, and Escape then does nothing.
// nullptr when the window has neither, or while the window keeps Escape from its typing
// (keepTypingFromEscape).
QAbstractButton* escapeButton(const QWidget* window);
// The window's Close, else its Cancel, whether or not it keeps Escape from its typing: the button
// Ctrl+F4 presses, a deliberate close.
QAbstractButton* closeButton(const QWidget* window);

// One Escape over an open drop-down list closes the list only: the window under it does not see
// the key (a dialog does not reject itself, the window's Close is not pressed). For the program;
// every window the work area shows and every form's keys call it.
void watchEscapeOverLists();

// Escape anywhere in the window presses button (its Close, or the Ok that closes a list window).
// While a drop-down list of the window is open, Escape closes that list only, as it would in any
// window: the window and what was chosen in it stay.
void escapePresses(QWidget* window, QAbstractButton* button);

// A window whose Close asks nothing sets this while a document is being typed into it, so that one
// stray Escape does not close it and throw the typing away; Close itself still closes it.
void keepTypingFromEscape(QWidget* window, bool keep);

// A row layout holding a stretch, then the buttons in the given order (which is their tab order).
QHBoxLayout* row(std::initializer_list<QWidget*> buttons);

} // namespace FormButtons
