#include "SalesDelete.h"

#include "DocumentSave.h"
#include "DocumentWriter.h"
#include "InvoiceSettings.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace SalesDelete {

namespace {

constexpr int kDeleteModule = 2;

// A document's postings and the rows hanging on it, with its party's bill-wise item.
void deletePostings(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Entry::Stored& s,
                    qint64 id, const SalesSave::Context& ctx)
{
    Entry::removePostings({cnYear, cnMaster, {}}, ctx, kDeleteModule, id, s.docId, s.identity, s.party);
    DocumentWriter::deleteWhere(cnYear, QStringLiteral("SPDetQty"), QStringLiteral("SPId"), id);
    DocumentWriter::deleteWhere(cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("SpId"), id);
}

void deleteRows(const QSqlDatabase& cnYear, qint64 id)
{
    DocumentWriter::deleteWhere(cnYear, QStringLiteral("SPDet"), QStringLiteral("SpId"), id);
    DocumentWriter::deleteWhere(cnYear, QStringLiteral("SP"), QStringLiteral("SPId"), id);
}

void deleteOrder(const QSqlDatabase& cnYear, qint64 id)
{
    // The orders whose lines this one took are offered again.
    db::exec(cnYear,
             QStringLiteral("update SPOrd set LinkId = 0 where SPOrdId in "
                            "(select LnkTrnId from SPOrdDet where SpOrdId = ? and LnkTrnId > 0)"),
             {id});
    DocumentWriter::deleteWhere(cnYear, QStringLiteral("SPOrdDet"), QStringLiteral("SpOrdId"), id);
    DocumentWriter::deleteWhere(cnYear, QStringLiteral("SPOrd"), QStringLiteral("SPOrdId"), id);
}

bool isChallan(int docId)
{
    return docId == Sales::kDeliveryChallan || docId == 171;
}

} // namespace

Result remove(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, qint64 id,
              const QString& keepDeleted, const SalesSave::Context& ctx, const StaleEdit::Loaded& loaded)
{
    Result result;
    try {
        db::Transaction tx(cnYear);
        if (loaded.isSet() && (result.refusal = StaleEdit::refusal(cnYear, StaleEdit::kSalesTables, loaded)))
            return result;
        if (docId == Sales::kSalesOrder) {
            deleteOrder(cnYear, id);
            tx.commit();
            result.deleted = true;
            return result;
        }
        const Entry::Stored bill = Entry::readStored(cnYear, Entry::Store{}, id);
        if (!bill.found) {
            tx.commit();
            result.deleted = true; // another PC deleted it already: nothing is left to remove
            return result;
        }
        // The challans this bill took, picked or typed, are offered again.
        db::exec(cnYear, QStringLiteral("update SP set LinkId = 0 where DocId in (?, ?) and LinkId = ?"),
                 {Sales::kDeliveryChallan, 171, id});
        deletePostings(cnYear, cnMaster, bill, id, ctx);
        if (keepDeleted.trimmed() == QLatin1String("1"))
            db::exec(cnYear, QStringLiteral("update SP set DocId = ? where SPId = ?"), {kDeletedBill, id});
        else
            deleteRows(cnYear, id);

        // A bill's LinkId names its attached return; a challan's names the bill that took it.
        if (!isChallan(bill.docId) && bill.linkId > 0)
            removeAttachedReturn(cnYear, cnMaster, bill.linkId, ctx);
        tx.commit();
        result.deleted = true;
    } catch (const db::DbError& e) {
        result.refusal =
            Documents::Refusal::info(QStringLiteral("(Deleting) ") + e.description() + QLatin1Char(' ') +
                                         QString::number(e.number()) + QLatin1Char(' ') + e.source(),
                                     QStringLiteral("Infomation message"));
    }
    return result;
}

bool removeAttachedReturn(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 returnId,
                          const SalesSave::Context& ctx)
{
    if (returnId <= 0)
        return false;
    const Entry::Stored ret = Entry::readStored(cnYear, Entry::Store{}, returnId);
    if (!ret.found || ret.docId != Sales::kSalesReturn)
        return false;
    deletePostings(cnYear, cnMaster, ret, returnId, ctx);
    deleteRows(cnYear, returnId);
    return true;
}

} // namespace SalesDelete
