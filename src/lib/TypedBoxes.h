// What a window's boxes hold, to tell whether anything was typed since a moment (New pressed, the
// dialog shown): a window asks before it drops typing, and closes without asking when nothing was
// typed.
#pragma once

#include <QString>

class QWidget;

namespace TypedBoxes {

// The boxes' contents, box by box, as one text: line and text boxes, lists (their text), dates,
// ticks.
QString texts(const QWidget* window);

// "What you typed is not saved. Close without saving it?"; true on Yes.
bool mayDrop();

} // namespace TypedBoxes
