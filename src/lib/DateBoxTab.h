// Tab and Shift+Tab leave a date box for the next or the previous control, as they leave every
// other box: an operator who presses Tab means the next box, not the next part of the date (a Tab
// and a Down meant for the box after it stepped the year instead). A date is typed whole
// (DateBoxTyping) or its parts stepped with the arrows. A date box that edits a grid's cell is
// left to the grid, which takes Tab its own way.
#pragma once

namespace DateBoxTab {

// Once for the program (the type-ahead guard installs it with its own).
void install();

} // namespace DateBoxTab
