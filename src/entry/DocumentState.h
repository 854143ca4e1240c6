// The states of a document window and what each lets the operator reach: one rule for every
// document kind, so a new window enables its buttons and boxes as the others do.
#pragma once

namespace Entry {

enum class DocumentState {
    Opened,   // no document: the prefix and number boxes open a new or a saved one
    Entering, // a new document being typed
    Viewing,  // a saved document on screen, read-only until Edit
    Editing,  // a saved document being changed under its stored number
};

// What the kind or its settings allow beside the state.
struct FrameOptions
{
    bool prints = true;      // the window prints a document on screen (an order prints elsewhere)
    bool editShown = true;   // the Edit button exists (a setting may remove it)
    bool deleteShown = true; // the Delete button exists
};

// Which of the frame's controls take input in a state. `boxes` is every header box, the grid's
// neighbours and the Save buttons; the named ones override it.
struct FrameControls
{
    bool boxes = false;      // header boxes, Save, Save & Print and the kind's own boxes
    bool number = false;     // the prefix and number boxes and New
    bool prefix = false;     // the prefix box alone (PgUp/PgDn walks the series from a document shown)
    bool search = false;     // Search
    bool edit = false;       // Edit
    bool remove = false;     // Delete
    bool print = false;      // Print
    bool grid = false;       // the item grid scrolls and takes the focus
    bool gridTyping = false; // the item grid takes typing
    bool copyIn = false;     // copying another document's contents in
    bool editShown = true;   // Edit is shown at all
    bool deleteShown = true;
};

FrameControls frameControls(DocumentState state, const FrameOptions& options);

// A new document or one being edited: the states in which the operator types into the document.
inline bool takesTyping(DocumentState state)
{
    return state == DocumentState::Entering || state == DocumentState::Editing;
}

} // namespace Entry
