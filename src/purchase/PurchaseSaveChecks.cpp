#include "PurchaseSaveChecks.h"

#include "DocumentSave.h"
#include "MdlExumRateTmp.h"
#include "OrderGuard.h"
#include "PurchaseColumns.h"
#include "PurchaseGrid.h"
#include "PurchaseHeaderStore.h"
#include "PurchaseImport.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace PurchaseSaveChecks {

namespace {

namespace G = PurchaseGrid;
using Documents::Refusal;
using PurchaseColumns::cell;

const QString kChecksOtherParty = QStringLiteral("Validation Message");

// The batch check of a re-save whose date moved later: each batch the stored document opened must
// stay at 0 or above on the dates of its issues that the new date no longer covers. The refusal
// names the first line of the batch's product with an exempted rate.
Refusal purchaseChecksBatches(const QSqlDatabase& cnYear, const Entry::Context& ctx,
                              const PurchaseSave::Document& doc)
{
    if (doc.spId <= 0)
        return Refusal::none();
    const QDate stored = QDate::fromString(
        db::scalar(cnYear, QStringLiteral("select substr(DocDate, 1, 10) from SP where SPId = ?"), {doc.spId})
            .toString(),
        Qt::ISODate);
    if (!stored.isValid() || doc.header.date <= stored)
        return Refusal::none();
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select distinct PrdEntDet.PrdEntId, PrdEnt.PrdId from PrdEntDet "
                                          "join PrdEnt on PrdEnt.PrdEntId = PrdEntDet.PrdEntId "
                                          "where PrdEntDet.SpId = ? and PrdEntDet.DocId = ? "
                                          "order by PrdEntDet.PrdEntDetId"),
                           {doc.spId, doc.docId});
    while (q.next()) {
        const qint64 prdEntId = q.value(0).toLongLong();
        const qint64 prdId = q.value(1).toLongLong();
        int line = -1;
        for (int i = 0; i < doc.lines.size() && line < 0; ++i) {
            const QStringList& l = doc.lines[i];
            if (qint64(cell(l, G::kProductId)) == prdId && cell(l, G::kExumRate) > 0)
                line = i;
        }
        if (line < 0)
            continue; // the line is gone: the delete of its movement is the save's to check
        if (!MdlExumRateTmp::CheckBatchIssuesFrom(cnYear, ctx.companyId, ctx.yearId, stored, doc.header.date,
                                                  1, ctx.locId, prdEntId, QString::number(doc.spId),
                                                  doc.docId))
            return Refusal{QStringLiteral("Date can not be changed. Balance quantity is becoming 'Negative'"),
                           QStringLiteral("Message"),
                           Refusal::Icon::Critical,
                           QStringLiteral("Fg"),
                           line,
                           G::kProduct};
    }
    return Refusal::none();
}

Refusal purchaseChecksRun(const QSqlDatabase& cnYear, const Entry::Context& ctx, PurchaseSave::Document& doc,
                          bool accountShown)
{
    const QString validation = QStringLiteral("Validation message");
    const QString grid = QStringLiteral("Fg");
    PurchaseSave::Header& h = doc.header;
    if (h.partyId <= 0)
        return Refusal::info(QStringLiteral("Please select the party."), validation,
                             QStringLiteral("TxtParty"));
    if (h.accountId <= 0) {
        if (accountShown)
            return Refusal::info(QStringLiteral("Please enter Purchase Account Name."), validation,
                                 QStringLiteral("txtActCode"));
        h.accountId = PurchaseHeaderStore::kDefaultPurchaseAccount;
    }
    if (h.orderId != 0) {
        // An order another PC deleted since it was read in: said so, not as a party of its own.
        if (OrderGuard::gone(cnYear, PurchaseImport::kOrderKinds.kinds, h.orderId, doc.spId))
            return ReferenceCheck::deleted(QStringLiteral("order"), h.orderNo);
        // The party as the import found it: the purchase window's own orders keep it in Act1Id.
        const qint64 orderParty = SourceLines::orderParty(cnYear, PurchaseImport::kOrderKinds, h.orderId);
        if (orderParty != (h.cash ? Entry::kCashAccount : h.partyId))
            return Refusal::info(QStringLiteral("Party Name of PO and Purchase Voucher is not matching."),
                                 kChecksOtherParty, QStringLiteral("CmbParty"));
    }
    if (h.docNo <= 0)
        return Refusal::info(QStringLiteral("Please enter the document number."), validation,
                             QStringLiteral("TxtDocNo"));
    if (h.grnId != 0) {
        // The note's party, also for a cash purchase.
        const qint64 noteParty =
            db::scalar(cnYear, QStringLiteral("select Act1Id from SP where SPId = ?"), {h.grnId})
                .toLongLong();
        if (noteParty != h.partyId)
            return Refusal::info(QStringLiteral("Party Name of GRN and Purchase Voucher is not matching."),
                                 kChecksOtherParty, QStringLiteral("CmbParty"));
    }
    if (doc.lines.isEmpty())
        return Refusal::info(QStringLiteral("Please select at least one product."), validation, grid);
    double totalQty = 0;
    for (int i = 0; i < doc.lines.size(); ++i) {
        const QStringList& l = doc.lines[i];
        if (doc.settings.intQtyLayout == 1 && cell(l, G::kDocQty) <= 0)
            return Refusal::info(QStringLiteral("Document qty can not be zero."), QStringLiteral("Message"),
                                 grid, i, G::kDocQty);
        if (doc.settings.intQtyLayout == 2 && cell(l, G::kQty) + cell(l, G::kFreeQty) <= 0)
            return Refusal::info(QStringLiteral("Qty and Free Qty both can not be zero."),
                                 QStringLiteral("Message"), grid, i, G::kQty);
        if (cell(l, G::kQty) > 0 && cell(l, G::kTotal) <= 0)
            return Refusal::info(QStringLiteral("Total Amount can not be zero."),
                                 QStringLiteral("Validation Message"), grid, i, G::kTotal);
        totalQty += cell(l, G::kQty);
    }
    if (const Refusal batches = purchaseChecksBatches(cnYear, ctx, doc))
        return batches;
    if (totalQty == 0)
        return Refusal::info(QStringLiteral("Total Qty can not be zero."), QStringLiteral("Message"), grid);
    if (doc.footer.net <= 0)
        return Refusal::info(QStringLiteral("The net value is zero."), validation, grid);
    h.dueDate = h.date.addDays(qint64(h.dueDays.toDouble()));
    if (h.dueDate < h.date)
        return Refusal::info(QStringLiteral("The due date should be greather than or equal to document date"),
                             validation, QStringLiteral("DTPDueDate"));
    return Refusal::none();
}

} // namespace

Documents::Refusal check(const QSqlDatabase& cnYear, const Entry::Context& ctx, PurchaseSave::Document& doc,
                         bool accountShown)
{
    try {
        return purchaseChecksRun(cnYear, ctx, doc, accountShown);
    } catch (const db::DbError& e) {
        // Another PC's lock is told as every save tells it; the bill may be saved again.
        if (db::isCollision(e))
            return Entry::saveFailure(e);
        // A check that cannot read what it checks refuses the save rather than let it through.
        return Refusal::info(QStringLiteral("(Validating form) ") + e.description() + u' ' +
                                 QString::number(e.number()) + u' ' + e.source(),
                             QStringLiteral("Information message"));
    }
}

} // namespace PurchaseSaveChecks
