// A header's editable list box that drops its list when the keyboard reaches it (Enter or Tab from
// the box before, as the operator walks the header), without taking the typing away: the list is
// a completer's popup, so every key typed still goes into the box. Typing highlights the first
// name that begins with what is typed (case ignored); Enter takes the highlighted name into the
// box and then goes on as Enter does in the box (its check, the next box); with nothing
// highlighted Enter keeps what was typed; Escape closes the list and keeps the typing.
#pragma once

class QComboBox;

namespace Entry {

// A list box that takes no typing (a footer's tax kind or freight terms) drops its own list the
// same way; its keys move in the list, Enter takes the highlighted entry and goes on as Enter in
// the box does, Escape keeps the entry it had.
//
// Gives the box this behaviour, once (headerListBox does it for every header list box).
void dropListOnEnter(QComboBox* box);

} // namespace Entry
