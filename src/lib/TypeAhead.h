// Keys typed ahead of the screen. Operators type without waiting: a key pressed right after Enter
// belongs where Enter sends the cursor, also when the program moves the cursor a moment later (a
// grid moving on once its editor has closed and the entry is looked up, the focus put back on a
// refused box after its message). A move made later holds every key pressed in the window until
// it has run; the keys then go, in the order typed, to the control that has the focus (once the
// window has the keyboard again; a move that opens a dialog hands them to the dialog). A shortcut
// of the window (F12, Alt with a letter) pressed meanwhile waits its turn among them: F12 right
// after Enter in a grid saves the line as its look-up left it.
#pragma once

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QObject;
class QWidget;

namespace TypeAhead {

// Runs action once the events queued now have been handled (as QTimer::singleShot(0, context, ...)
// would; not at all once context is gone) and holds the keys pressed in window's controls until
// then. window is any widget of the window; its top-level window is the one held.
void later(QWidget* window, QObject* context, std::function<void()> action);

// The focus to box once the events queued now have been handled; keys typed meanwhile go to it.
void focusLater(QWidget* box);

// Makes a shortcut pressed while a modal window blocks its window do nothing, as any other key
// to that window does (the modal window may not yet be the active one), and a button's letter
// click it at once, so that the keys typed after it follow the click; and keeps a list that has
// closed from taking the focus or the keys when the window system hands it them late (the cursor
// stays where the keys typed after the list took it); and has a list box's list close at once on
// the Enter that chooses (no blink of the chosen entry, during which the keys typed next went to
// the closing list); and hands the keys typed while a modal window is opening to it (ModalKeys).
// Once for the program; every form's keys call it.
void guardShortcuts();

// What Enter takes from list, a list of names that opens as a name is typed (a completer's
// popup), for a key that leaves the open list to act on the window (a save key, a button's
// letter, and Tab where tab is set): such a key takes what Enter would, closes the list, then
// acts. Without it the list's current name is taken (and Tab is the list's own). Once per list;
// take runs with the list still open.
void takeOnLeave(QWidget* list, std::function<void()> take, bool tab = true);

// Before key acts on the window under an open list (a save key, a button's letter): the list takes
// what Enter would and closes, as guardShortcuts does for every such key. Nothing when no list is
// open or the key stays the list's (typing, the arrows, Enter, Escape).
void leaveOpenList(const QKeyEvent* key);

// Presses a button by its letter: at once, not after Qt's 100 ms press animation (keys typed
// meanwhile would be lost); a check box or radio button takes the focus too.
void clickAtOnce(QAbstractButton* button);

// How many keys the window holds now (for tests): none once every later move has run.
int heldKeys(const QWidget* window);

} // namespace TypeAhead
