// A box the program moves the cursor to while its window is not the active one (a question over it
// is closing: Yes answered, the window goes on to the date) gets the focus only when the window is
// active again, as the box the window had when it was left: a date box then keeps the place its
// cursor had in the last document, and the day typed right behind the answer went into the year.
// Entered so, the box is entered as a box the program moves to (a date's day chosen, a box's text
// selected), as it would have been had the window been active.
#pragma once

namespace FocusReturn {

// Once for the program (the type-ahead guard installs it with its own).
void install();

} // namespace FocusReturn
