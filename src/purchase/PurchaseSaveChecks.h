// The checks before a purchase is saved, in their order: party, purchase account (account 3 when
// its box is hidden), the purchase order's party, number, the goods received note's party, at least
// one line, each line's quantities and total and, on a re-save moved to a later date, its batch's
// later issues, the total quantity, the net and the due date. The first that fails is the refusal,
// naming the control the focus goes to (and the grid's line). The date is brought into the open
// year by the window first. A failed read refuses the save with its detail.
#pragma once

#include "EntryContext.h"
#include "PurchaseSave.h"
#include "Refusal.h"

namespace PurchaseSaveChecks {

// accountShown: the purchase-account box is shown (a hidden one gives account 3 to doc). cnYear
// holds the order, the note and the batches; a re-save's stored date is read from it.
Documents::Refusal check(const QSqlDatabase& cnYear, const Entry::Context& ctx, PurchaseSave::Document& doc,
                         bool accountShown);

} // namespace PurchaseSaveChecks
