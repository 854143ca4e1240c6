// Shows any window's refusal the one way: its box (text, title, icon), then the cursor on the
// control or grid cell it names, emptied first when the refusal asks for that.
#pragma once

#include "Refusal.h"

class QWidget;

namespace RefusalBox {

// The box alone (a refusal with nothing to focus, or no window to focus in).
void show(const Documents::Refusal& refusal);
// The box, then the focus on form's control named by the refusal (when form has one).
void show(const Documents::Refusal& refusal, QWidget* form);

} // namespace RefusalBox
