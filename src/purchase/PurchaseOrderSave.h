// The save of a purchase order (the purchase window in order mode, kind 1) on the shared save run:
// one SPOrd header and one SPOrdDet row per line in the year file, with the order's extra-field
// values, in one transaction. An order moves neither stock nor accounts, makes no bill-wise item
// and leaves the rate memory alone. A new order whose typed number is taken is saved under the
// next free number of its prefix; an edit keeps its number unless renumbered (the same rule).
#pragma once

#include "DocumentDelete.h"
#include "PurchaseSave.h"

namespace PurchaseOrderSave {

// The header row of the order: the purchase's header columns an order has, with no second account,
// no round-off and no second discount.
DocumentWriter::Row headerRow(const PurchaseSave::Document& doc, const Entry::Context& ctx,
                              const Entry::Party& party, const Entry::Identity& identity, bool newOrder);

// The order's row of a line (SPOrdDet), numbered srNo under orderId.
DocumentWriter::Row lineRow(const PurchaseSave::Document& doc, const QStringList& cells, qint64 orderId,
                            int srNo);

// Saves doc (doc.spId: the SPOrdId being edited, 0 a new order; its checks already passed).
// Throws nothing: a failure comes back as a refusal after the rollback, nothing written.
PurchaseSave::Result save(const Entry::Connections& cn, PurchaseSave::Document& doc,
                          const Entry::Context& ctx);

// Deletes the order in one transaction: its lines, its header and its extra-field values (not a
// purchase's under the same key); the orders its lines were taken from are pending again.
// loaded: the order as the window loaded it.
Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx, qint64 id,
                           const StaleEdit::Loaded& loaded);

} // namespace PurchaseOrderSave
