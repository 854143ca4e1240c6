// The guard of a sales or purchase order from which a bill was made: such an order can be neither
// edited nor deleted, whichever window holds it (the sales and purchase windows' order modes keep
// kinds 2 and 1, the order forms kinds 3 and 4, all in SPOrd). A bill names the order it was made
// from by its own column (SP.OrdLinkId), never by LinkId, which holds other links (a bill's
// attached return), so a key that merely coincides never refuses anything.
#pragma once

#include "Refusal.h"
#include "SourceUse.h"

#include <QSqlDatabase>

namespace OrderGuard {

enum class Change { Edit, Delete };

// The order kinds (SPOrd.DocId): the purchase window's and the sales window's orders, the sales and
// purchase order forms'.
inline constexpr int kWindowPurchaseOrder = 1;
inline constexpr int kWindowSalesOrder = 2;
inline constexpr int kFormSalesOrder = 3;
inline constexpr int kFormPurchaseOrder = 4;

// The bill kinds that take an order of the kind: sales invoices (7 and 2) for a sales order,
// purchases (1 and 8) for a purchase order; none for any other kind.
QList<int> billKinds(int orderKind);

// The first bill (by key) made from the order; not found when none. Throws db::DbError.
SourceUse::Bill billOf(const QSqlDatabase& cnYear, int orderKind, qint64 orderId);

// The refusal of Edit or Delete of an order a bill was made from ("Can't Edit/Update. Sales
// Invoice 'A12 Dated 05-01-2008' is prepared using this SO."); none while no bill names it.
// Throws db::DbError.
Documents::Refusal refusal(const QSqlDatabase& cnYear, int orderKind, qint64 orderId, Change change);

// Whether the order a bill names (orderId above 0) is gone: deleted on another PC after the bill
// read it in, or its key since given to an order of none of the kinds. An order the bill exceptBill
// already names as stored (its OrdLinkId) is left out: the bill was saved naming it, and its edit
// keeps what it had. For a bill's save, inside its transaction. Throws db::DbError.
bool gone(const QSqlDatabase& cnYear, const QList<int>& orderKinds, qint64 orderId, qint64 exceptBill);

} // namespace OrderGuard
