// A header's editable list box that drops its list when the keyboard reaches it (Enter or Tab from
// the box before, as the operator walks the header), without taking the typing away: the list is
// a completer's popup, so every key typed still goes into the box. Typing highlights the first
// name that begins with what is typed (case ignored); Enter takes the highlighted name into the
// box and then goes on as Enter does in the box (its check, the next box); with nothing
// highlighted Enter keeps what was typed; Escape closes the list and keeps the typing.
#pragma once

class QComboBox;

namespace Entry {

// Gives the box this behaviour; the box must be editable. Called once by headerListBox.
void dropListOnEnter(QComboBox* box);

} // namespace Entry
