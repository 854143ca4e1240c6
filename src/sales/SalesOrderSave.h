// The save of a sales order (the sales window in order mode, kind 2): one SPOrd header and one
// SPOrdDet row per line in the year file, in one transaction. An order moves neither stock nor
// accounts. A new order whose typed number is taken is saved under the next free number of its
// prefix; an edited order keeps its prefix and number. Lines taken over from another order mark
// that order as used (its LinkId names the new one).
#pragma once

#include "Refusal.h"
#include "SalesSave.h"

#include <QSqlDatabase>

namespace SalesOrderSave {

struct Result
{
    bool saved = false;
    qint64 orderId = 0;
    qint64 docNo = 0; // the number saved under
    Documents::Refusal refusal;
};

// The order of the kind with that prefix (trimmed, case ignored) and number; 0 when none.
qint64 findOrder(const QSqlDatabase& cnYear, int companyId, int yearId, int docId, const QString& prefix,
                 qint64 number);

// Saves doc (doc.spId: the SPOrdId being edited, 0 for a new order); orderLinkId is the order
// named in the order box (0 none). Throws nothing: a failure comes back as a refusal after the
// rollback, with nothing written.
Result save(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const SalesSave::Document& doc,
            const SalesSave::Context& ctx, qint64 orderLinkId);

} // namespace SalesOrderSave
