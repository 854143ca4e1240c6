#include "DocumentState.h"

namespace Entry {

FrameControls frameControls(DocumentState state, const FrameOptions& options)
{
    const bool opened = state == DocumentState::Opened;
    const bool viewing = state == DocumentState::Viewing;
    FrameControls c;
    c.boxes = takesTyping(state);
    c.number = opened;
    c.prefix = opened || viewing;
    // The search works until a document is being typed; a document shown can be edited or deleted.
    c.search = opened || viewing;
    c.edit = viewing;
    c.remove = viewing;
    c.print = viewing && options.prints;
    c.grid = takesTyping(state) || viewing;
    c.gridTyping = takesTyping(state);
    // A copy would put another document's contents over the one being edited.
    c.copyIn = state == DocumentState::Entering;
    c.editShown = options.editShown;
    c.deleteShown = options.deleteShown;
    return c;
}

} // namespace Entry
