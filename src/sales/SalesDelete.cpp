#include "SalesDelete.h"

#include "BillWise.h"
#include "DocumentWriter.h"
#include "SalesPosting.h"
#include "SalesSettings.h"
#include "VoucherWriter.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace SalesDelete {

namespace {

constexpr int kDeleteModule = 2;

struct DeleteStored
{
    bool found = false;
    int docId = 0;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    qint64 party = 0;
    qint64 linkId = 0;
};

DeleteStored deleteRead(const QSqlDatabase& cn, qint64 id)
{
    DeleteStored s;
    QSqlQuery q = db::exec(
        cn, QStringLiteral("select DocId, DocPref, DocNo, DocDate, Act1Id, LinkId from SP where SPId = ?"),
        {id});
    if (q.next()) {
        s.found = true;
        s.docId = q.value(0).toInt();
        s.prefix = q.value(1).toString();
        s.docNo = q.value(2).toLongLong();
        s.date = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
        s.party = q.value(4).toLongLong();
        s.linkId = q.value(5).toLongLong();
    }
    return s;
}

// A document's postings and the rows hanging on it, with its party's bill-wise item.
void deletePostings(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const DeleteStored& s,
                    qint64 id, const SalesSave::Context& ctx)
{
    if (BillWise::isParty(cnMaster, s.party)) {
        BillWise::Document identity;
        identity.newId = ctx.companyId;
        identity.oldId = ctx.yearId;
        identity.locId = ctx.locId;
        identity.docId = s.docId;
        identity.docPref = s.prefix;
        identity.docNo = s.docNo;
        identity.actId = s.party;
        BillWise::removeDocument(cnYear, identity);
    }
    const qint64 accounts =
        DocumentWriter::findLink(cnYear, kDeleteModule, id, DocumentWriter::AccountsEngine);
    const qint64 stock = DocumentWriter::findLink(cnYear, kDeleteModule, id, DocumentWriter::StockEngine);
    const qint64 commission = DocumentWriter::findLink(
        cnYear, kDeleteModule, id, DocumentWriter::AccountsEngine, DocumentWriter::kCommissionVoucherKind);
    VoucherWriter::removeAccountsVoucher(cnYear, DocumentWriter::linkedVoucher(cnYear, accounts));
    VoucherWriter::removeStockVoucher(cnYear, DocumentWriter::linkedVoucher(cnYear, stock));
    VoucherWriter::removeAccountsVoucher(cnYear, DocumentWriter::linkedVoucher(cnYear, commission));
    for (const qint64 link : {accounts, stock, commission}) {
        if (link > 0)
            DocumentWriter::removeLink(cnYear, link);
    }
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
        const DeleteStored bill = deleteRead(cnYear, id);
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
        if (!isChallan(bill.docId) && bill.linkId > 0) {
            const DeleteStored ret = deleteRead(cnYear, bill.linkId);
            if (ret.found && ret.docId == Sales::kSalesReturn) {
                deletePostings(cnYear, cnMaster, ret, bill.linkId, ctx);
                deleteRows(cnYear, bill.linkId);
            }
        }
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

} // namespace SalesDelete
