// The checks before a purchase is saved, in their order: party, purchase account (account 3 when
// its box is hidden), number, at least one line, each line's quantities and total, the total
// quantity, the net and the due date. The first that fails is the refusal, naming the control the
// focus goes to (and the grid's line). The date is brought into the open year by the window first.
#pragma once

#include "PurchaseSave.h"
#include "Refusal.h"

namespace PurchaseSaveChecks {

// accountShown: the purchase-account box is shown (a hidden one gives account 3 to doc).
Documents::Refusal check(PurchaseSave::Document& doc, bool accountShown);

} // namespace PurchaseSaveChecks
