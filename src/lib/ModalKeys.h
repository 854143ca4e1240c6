// Keys typed while a modal window is opening. The window system makes a new modal window (a
// question, a refusal's message) the focus window a few milliseconds after it is shown; keys it
// reports meanwhile are addressed to the window under it, which the modal window blocks, and Qt
// drops them before any event filter sees them. An operator who knows the message that comes
// presses Enter to answer it before it has appeared; that key, and every key typed behind it,
// must reach the message and then the window under it, in the order typed.
#pragma once

class QWindow;

namespace ModalKeys {

// Whether a key the window system reported to keyWindow (null: no window of this program) is
// meant for modal, the application's modal window (null: none): true when modal is shown and
// blocks keyWindow. A key to the modal window itself, to a window it opened, or to a popup list
// (a drop-down over the modal) is left as it is.
bool forTheModal(const QWindow* keyWindow, const QWindow* modal);

// Hands such keys to the modal window once the window system has given it the keyboard, ahead of
// every key typed after them. Once for the program, on the platforms that need it (X11); a no-op
// elsewhere.
void install();

} // namespace ModalKeys
