// The sales and purchase orders (kinds 3 and 4, in SPOrd/SPOrdDet) and the quotation (77, in
// SP/SPDet with its terms in SPTerm) saved, read back and deleted on the entry engine, without
// widgets. None of them moves stock or posts to the accounts. A save writes the header and one
// line per grid row in one transaction; a rewrite keeps the header's key, prefix and number and
// writes the lines (and terms) afresh under new keys. An order a bill was made from is refused
// inside the save's and the delete's transaction (OrderGuard); a busy file gives the collision
// message with nothing written, and the window keeps what was typed.
#pragma once

#include "ChallanStore.h"
#include "OrderTerms.h"

#include <functional>

namespace OrderStore {

// One order or quotation as the window holds it: the boxes, the footer's texts and the lines
// (cells by column, without the blank last row).
using Order = ChallanStore::Challan;

// The check before a save, in the form's order: the party, the number, on FrmSO the customer's
// order number (goOn asks whether to save without one; false gives a quiet refusal that puts the
// focus on TxtOrderNo), at least one line, each line's total above 0 (the first that is not
// names its row), the orders' gross and net, the quotation's net. None when it may be saved.
Documents::Refusal check(const Orders::Variant& v, const Order& o, const std::function<bool()>& goOn);

// Saves the order or quotation (o.id: the key being rewritten, 0 a new one). terms: the
// quotation's terms grid in order (ignored for the orders). The user who saves is ctx.userId.
Entry::SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx,
                       const Entry::DocumentKind& kind, const Order& o,
                       const QList<OrderTerms::Term>& terms = {});

// A saved order or quotation as the window shows it.
struct Shown
{
    bool found = false; // false: another PC deleted it, or it is of another kind
    Order order;
    QList<OrderTerms::Term> terms;
};
Shown load(const Entry::Connections& cn, const Entry::Context& ctx, const Entry::DocumentKind& kind,
           qint64 id);

// Deletes the order (header and lines) or the quotation (header, lines and terms) in one
// transaction; an order a bill was made from meanwhile is refused there.
Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx,
                           const Entry::DocumentKind& kind, qint64 id, const StaleEdit::Loaded& loaded);

} // namespace OrderStore
