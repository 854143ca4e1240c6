// What the settings windows that list the documents on the left and edit the chosen one's
// settings beside the list share: that layout and their messages.
#pragma once

class QHBoxLayout;
class QLayout;
class QListWidget;

namespace DocumentList {

// "Document Name" above the list on the left; the details beside it, twice as wide.
QHBoxLayout* besideDetails(QListWidget* list, QLayout* details);

// "Sorry no records": there is no document to list.
void tellEmpty();
// "Select one item form list ": Save with no document chosen.
void tellNoneChosen();
// "Record saved".
void tellSaved();

} // namespace DocumentList
