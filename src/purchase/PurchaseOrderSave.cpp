/*
 * Saves and deletes purchase orders by filling in the hooks of the shared save and delete runs.
 * The header row is the purchase's own header row with some columns dropped or set to 0, while the
 * line rows are built here column by column. save reads the party's account group first, then lets
 * Entry::save call back for the header, the lines and the extra fields, and last copies the final
 * number into the document. Both save and remove ask OrderGuard again from inside the run, because
 * another user may have billed the order meanwhile.
 */
#include "PurchaseOrderSave.h"

#include "DocumentWriter.h"
#include "OrderGuard.h"
#include "PurchaseColumns.h"
#include "PurchaseGrid.h"
#include "PurchaseKind.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace PurchaseOrderSave {

namespace {

namespace G = PurchaseGrid;
using PurchaseColumns::cell;

} // namespace

DocumentWriter::Row headerRow(const PurchaseSave::Document& doc, const Entry::Context& ctx,
                              const Entry::Party& party, const Entry::Identity& identity, bool newOrder)
{
    const DocumentWriter::Row purchase = PurchaseSave::headerRow(doc, ctx, party, 0, identity, newOrder);
    DocumentWriter::Row row;
    // Columns pass through unless named here, so a column added to the purchase header also lands
    // in the order row. SPOrd must then have it, or it must be skipped in this loop.
    for (const auto& [column, value] : purchase) {
        if (column == QLatin1String("SPDisc2Rate") || column == QLatin1String("SPDisc2Val"))
            continue; // an order keeps no second discount
        if (column == QLatin1String("OrdLinkId"))
            continue; // only a bill names the order it was made from (SPOrd has no such column)
        // These two stay in the row with 0, unlike the skipped ones.
        if (column == QLatin1String("Act2Id") || column == QLatin1String("RoundUp"))
            row << qMakePair(column, QVariant(0));
        else
            row << qMakePair(column, value);
    }
    return row;
}

DocumentWriter::Row lineRow(const PurchaseSave::Document& doc, const QStringList& l, qint64 orderId, int srNo)
{
    // The received quantity is both stored and used as the divisor for the duty per unit: a duty
    // of 90 over 10 received is stored as 9, and over 0 received as 0.
    const double received = cell(l, G::kQty);
    const bool batch = cell(l, G::kExumRate) > 0;
    // The line's tax rate and value go into Disc2Rate and Disc2Val, so a reader of SPOrdDet must
    // take those as tax and not as a discount. PrdExt5 carries the tax class, and stays empty when
    // the tax is in the footer.
    DocumentWriter::Row row{
        {QStringLiteral("SpOrdId"), orderId},
        {QStringLiteral("SrNo"), srNo},
        {QStringLiteral("PrdId"), qint64(cell(l, G::kProductId))},
        {QStringLiteral("Qty"), received},
        {QStringLiteral("UnitId"), qint64(cell(l, G::kUnitId))},
        {QStringLiteral("Rate"), cell(l, G::kRate)},
        {QStringLiteral("Disc1Rate"), cell(l, G::kDiscRate)},
        {QStringLiteral("Disc1Val"), cell(l, G::kDiscValue)},
        {QStringLiteral("Disc2Rate"), cell(l, G::kTaxRate)},
        {QStringLiteral("Disc2Val"), cell(l, G::kTaxValue)},
        {QStringLiteral("ExRate"), cell(l, G::kExciseRate)},
        {QStringLiteral("RgEntNo"), QString()},
        {QStringLiteral("RgPgNo"), QString()},
        {QStringLiteral("PrdExt3"), QString()},
        {QStringLiteral("PrdExt4"), QString()},
        {QStringLiteral("PrdExt5"),
         doc.settings.intTaxPlace == 1 ? QString() : l.value(G::kTaxTypeId).trimmed()},
        {QStringLiteral("MrpRate"), 0},
        {QStringLiteral("RetlCode"),
         batch ? PurchaseSave::batchCode(doc.header.prefix.trimmed(), doc.header.docNo, doc.header.billDate)
               : QString()},
        {QStringLiteral("Qty1"), cell(l, G::kDocQty)},
        {QStringLiteral("Qty2"), 0},
        {QStringLiteral("Qty3"), cell(l, G::kFreeQty)},
        {QStringLiteral("Qty4"), 0},
        {QStringLiteral("ExumRate"), cell(l, G::kExumRate)},
        {QStringLiteral("SalRate"), cell(l, G::kSalesRate)},
        {QStringLiteral("LnkDocNo"), QString(l.value(G::kGrnNo) + QLatin1Char(' '))},
        {QStringLiteral("LnkTrnId"), qint64(cell(l, G::kGrnId))},
        {QStringLiteral("SubRate"), 0}};
    // The duty per unit only where a quantity was received.
    row << qMakePair(QStringLiteral("ExPUnit"),
                     QVariant(received != 0 ? cell(l, G::kExciseValue) / received : 0.0));
    return row;
}

PurchaseSave::Result save(const Entry::Connections& cn, PurchaseSave::Document& doc,
                          const Entry::Context& ctx)
{
    PurchaseSave::Result result;
    PurchaseSave::Header& h = doc.header;
    Entry::SaveRequest r;
    r.id = doc.spId;
    r.loaded = doc.loaded;
    r.renumber = doc.renumber;
    r.identity = {h.prefix.trimmed(), h.docNo, h.date, h.dueDate};
    r.partyId = h.partyId;
    r.accounts = false;
    r.lines = doc.lines;
    try {
        // This read comes before the shared run, so it needs its own catch to keep the promise
        // that a failure comes back as a refusal.
        r.party = Entry::Party{h.partyId, Entry::accountGroup(cn.cnMaster, h.partyId)};
    } catch (const db::DbError& e) {
        result.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return result;
    }
    // The identity arrives as an argument because the run may have moved a new order to the next
    // free number; the row must be built from it, not from the number typed.
    r.headerRow = [&](const Entry::Identity& identity, bool newOrder) {
        return headerRow(doc, ctx, r.party, identity, newOrder);
    };
    // The lines need the header's key, so they are built on request once it is known. SrNo counts
    // from 1 in the order of the grid.
    r.lineRows = [&](qint64 id) {
        QList<DocumentWriter::Row> rows;
        for (int i = 0; i < doc.lines.size(); ++i)
            rows << lineRow(doc, doc.lines[i], id, i + 1);
        return rows;
    };
    r.afterAccounts = [&](const Entry::Written& w) {
        ExtraFieldValues::write(cn.cnYear, ExtraFieldValues::Owner::Order, w.id, doc.extraFields);
    };
    // A purchase may have been made from the order since Edit was pressed: asked again under the
    // lock.
    if (r.id > 0)
        r.checkInside = [&cn, &r] {
            return OrderGuard::refusal(cn.cnYear, Purchase::kPurchaseOrder, r.id, OrderGuard::Change::Edit);
        };
    const Entry::SaveResult saved =
        Entry::save(cn, ctx, Purchase::documentKind(Purchase::kPurchaseOrder, doc.settings), r, {});
    // Every outcome other than Saved becomes Refused, with the refusal text carried along. The
    // document's number is then left as it was typed.
    result.outcome = saved.outcome == Entry::Outcome::Saved ? PurchaseSave::Outcome::Saved
                                                            : PurchaseSave::Outcome::Refused;
    result.refusal = saved.refusal;
    if (result.outcome == PurchaseSave::Outcome::Saved) {
        result.spId = saved.written.id;
        // Written back into doc as well, so the caller's document shows the number the order was
        // really saved under.
        result.docNo = h.docNo = saved.written.identity.docNo;
    }
    return result;
}

Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx, qint64 id,
                           const StaleEdit::Loaded& loaded)
{
    // A purchase made from the order meanwhile is seen under the delete's lock.
    return Entry::remove(
        cn, ctx, Purchase::documentKind(Purchase::kPurchaseOrder), id, loaded,
        [&](const Entry::Stored&) {
            // The subselect finds the source orders through this order's SPOrdDet rows, so it has
            // to run while those rows still exist. Lines not taken from an order have no LnkTrnId
            // above 0 and free nothing.
            db::exec(cn.cnYear,
                     QStringLiteral("update SPOrd set LinkId = 0 where SPOrdId in (select LnkTrnId "
                                    "from SPOrdDet where SpOrdId = ? and LnkTrnId > 0)"),
                     {id});
            ExtraFieldValues::remove(cn.cnYear, ExtraFieldValues::Owner::Order, id);
        },
        [&](const Entry::Stored&) {
            return OrderGuard::refusal(cn.cnYear, Purchase::kPurchaseOrder, id, OrderGuard::Change::Delete);
        });
}

} // namespace PurchaseOrderSave
