// Alt+letter for a window inside the main window's work area. The window and the main window's
// menu bar share one top-level window, so Qt sees two owners of Alt+R ("Sea&rch" on the window's
// button, "&Reports" on the menu bar) and the menu opens. The window in front answers first: a
// letter one of its visible, enabled buttons or buddied labels marks is that control's; the menu
// bar takes a letter only when the window marks none (F10 still opens the menu bar). Several
// controls of one window marking a letter take the focus in turn, but for the few captions settled
// once in one table (AreaMnemonics.cpp: "&Close" over "&Cancel").
//
// A list dropped from one of the window's boxes holds the keyboard while it is open; its
// Alt+letters are still the window's (the list takes its entry and closes first).
//
// A window that WindowHost::addToArea puts into the area gets this; a dialog of its own (a
// top-level window, with no menu bar to share with) is left as Qt has it.
#pragma once

#include <QList>

class QKeyEvent;
class QMdiSubWindow;
class QWidget;

namespace AreaMnemonics {

// Makes the window in this frame answer its own Alt+letters first, for as long as it lives.
void install(QMdiSubWindow* sub);

// The letter or digit a key event asks for as a mnemonic (Alt and nothing else, a keypad digit
// included), as a Qt key code; 0 when it is no mnemonic key.
int mnemonicKey(const QKeyEvent* ke);

// The controls of the window that answer the key now: visible, enabled buttons (check boxes and
// radio buttons too) and labels with a buddy whose text marks that letter, in the window's own
// order (inner windows and popups are not the window's). A settled caption among several is the
// only one.
QList<QWidget*> controlsFor(QWidget* window, int key);

// Acts on the key as Qt acts on a mnemonic: one control is pressed (a button clicked, a check
// box or radio button toggled, a label's buddy focused); several in turn get the focus, the next
// after the one that has it, and none is pressed. Returns false when no control answers.
bool press(QWidget* window, int key);

} // namespace AreaMnemonics
