#include "SalesDelete.h"

#include "InvoiceSettings.h"
#include "OrderGuard.h"
#include "SalesHeaderStore.h"
#include "SalesKind.h"
#include "SourceUse.h"
#include "db/Query.h"

namespace SalesDelete {

Result remove(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, qint64 id,
              const QString& keepDeleted, const SalesSave::Context& ctx, const StaleEdit::Loaded& loaded)
{
    const Entry::Connections cn{cnYear, cnMaster, {}};
    if (docId == Sales::kSalesOrder) {
        // The orders whose lines this one took are offered again. A bill made from the order
        // meanwhile is seen under the delete's lock.
        return Entry::remove(
            cn, ctx, Sales::orderKind(docId), id, loaded,
            [&cnYear, id](const Entry::Stored&) {
                db::exec(cnYear,
                         QStringLiteral("update SPOrd set LinkId = 0 where SPOrdId in "
                                        "(select LnkTrnId from SPOrdDet where SpOrdId = ? and LnkTrnId > 0)"),
                         {id});
            },
            [&cnYear, docId, id](const Entry::Stored&) {
                return OrderGuard::refusal(cnYear, docId, id, OrderGuard::Change::Delete);
            });
    }
    Entry::DocumentKind kind = Sales::documentKind(docId);
    if (keepDeleted.trimmed() == QLatin1String("1"))
        kind.keptDeletedAs = SalesHeaderStore::kDeletedBillKind;
    return Entry::remove(cn, ctx, kind, id, loaded,
                         [&](const Entry::Stored& bill) { removeSalesOwn(cn, ctx, bill, id); });
}

void removeSalesOwn(const Entry::Connections& cn, const SalesSave::Context& ctx, const Entry::Stored& stored,
                    qint64 id)
{
    // The challans this document took, picked or typed, are offered again.
    SourceUse::freeChallans(cn.cnYear, id);
    // A bill's LinkId names its attached return; a challan's names the bill that took it.
    if (!SourceUse::isChallan(stored.docId) && stored.linkId > 0)
        removeAttachedReturn(cn.cnYear, cn.cnMaster, stored.linkId, ctx);
}

bool removeAttachedReturn(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 returnId,
                          const SalesSave::Context& ctx)
{
    if (returnId <= 0)
        return false;
    const Entry::DocumentKind kind = Sales::documentKind(Sales::kSalesReturn);
    const Entry::Stored ret = Entry::readStored(cnYear, kind.store, returnId);
    if (!ret.found || ret.docId != Sales::kSalesReturn)
        return false;
    Entry::removeDocument({cnYear, cnMaster, {}}, ctx, kind, ret, returnId);
    return true;
}

} // namespace SalesDelete
