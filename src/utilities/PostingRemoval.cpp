/*
 * Deletes a posting or a whole document together with the rows that hang on it, and tells which
 * table a link's module number refers to. Vouchers and stock entries each end with the deletion of
 * the links naming them, so no link is left pointing at a missing posting. Removing a document
 * runs the documents' own delete first and then sends leftover links through the same two
 * functions. Nothing here opens a transaction: the steps are separate statements, and a caller
 * without one could be left with half a removal.
 */
#include "PostingRemoval.h"

#include "BillWise.h"
#include "DocumentDelete.h"
#include "DocumentWalk.h"
#include "VoucherWriter.h"
#include "db/Query.h"

#include <QList>
#include <QSqlQuery>

namespace PostingRemoval {

// An empty result means "cannot tell", not "document gone", so callers must test known() before
// they draw a conclusion from it.
ModuleTable moduleTable(int mdlId)
{
    switch (mdlId) {
    case 2: // sales, purchase and the other documents
    case 3: // excise purchases
        return {QStringLiteral("SP"), QStringLiteral("SPId")};
    case 4:
        return {QStringLiteral("HotBill1"), QStringLiteral("Bill1Id")};
    case 17:
        return {QStringLiteral("CommEnt"), QStringLiteral("CommEntId")};
    case 26:
        return {QStringLiteral("Patti1"), QStringLiteral("Patti1Id")};
    default:
        return {};
    }
}

// Call it only for a module whose table is known: with empty names the statement would not be
// valid SQL.
bool documentExists(const QSqlDatabase& cnYear, int mdlId, qint64 documentId)
{
    const ModuleTable t = moduleTable(mdlId);
    // Table and key come from the list above, never from the data.
    return db::exists(cnYear, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(t.table, t.key),
                      {documentId});
}

void removeVoucher(const QSqlDatabase& cnYear, qint64 file1Id)
{
    // What the voucher settled on others' bills goes; what others settled on its own items goes back
    // to them on account with the items.
    db::exec(cnYear, QStringLiteral("DELETE FROM AgA2 WHERE File1Id = ?"), {file1Id});
    // The keys arrive as a finished list, so removing items in the loop does not disturb the read.
    for (qint64 item :
         DocumentWalk::keys(cnYear, QStringLiteral("SELECT AgA1Id FROM AgA1 WHERE File1Id = ?"), {file1Id}))
        BillWise::removeItem(cnYear, item);
    VoucherWriter::removeAccountsVoucher(cnYear, file1Id);
    // Matched by engine and id together, since a voucher and a stock entry can bear the same
    // number: removing voucher 50 must not take the link to stock entry 50.
    db::exec(cnYear, QStringLiteral("DELETE FROM MdlsDefM WHERE EngnId = ? AND EngnFrTrnId = ?"),
             {kAccountsEngine, file1Id});
}

void removeStockEntry(const QSqlDatabase& cnYear, qint64 sf1Id)
{
    VoucherWriter::removeStockVoucher(cnYear, sf1Id);
    db::exec(cnYear, QStringLiteral("DELETE FROM MdlsDefM WHERE EngnId = ? AND EngnFrTrnId = ?"),
             {kStockEngine, sf1Id});
}

void removeDocument(const YearEnd::OpenYear& open, qint64 spId)
{
    // Only what the delete needs is filled in: the extra tables, each with the column that holds
    // the document's id, and the fact that it posts to both stock and accounts.
    Entry::DocumentKind kind;
    kind.store.besideLines = {{QStringLiteral("SPDetQty"), QStringLiteral("SpId")},
                              {QStringLiteral("SPTerm"), QStringLiteral("SpId")},
                              {QStringLiteral("PrdEntDet"), QStringLiteral("SpId")}};
    kind.posting.stock = true;
    kind.posting.accounts = true;
    // An excise purchase links its postings under its own module.
    if (db::exists(open.year, QStringLiteral("SELECT 1 FROM MdlsDefM WHERE MdlId = 3 AND MdlFrTrnId = ?"),
                   {spId}))
        kind.store.mdlId = 3;
    // Read after the module is settled, because the store description passed in carries it. If the
    // document is not found the function ends here, before anything is deleted.
    const Entry::Stored stored = Entry::readStored(open.year, kind.store, spId);
    if (!stored.found)
        return;
    Entry::Context ctx;
    ctx.companyId = open.companyId;
    ctx.yearId = open.yearId;
    ctx.locId = open.locId;
    Entry::removeDocument({open.year, open.masters, open.settings}, ctx, kind, stored, spId);
    // A second posting of the document (a link the save did not write) goes too.
    const QList<qint64> left = DocumentWalk::keys(
        open.year, QStringLiteral("SELECT MdlDefMId FROM MdlsDefM WHERE MdlId = ? AND MdlFrTrnId = ?"),
        {kind.store.mdlId, spId});
    for (qint64 link : left) {
        QSqlQuery q =
            db::exec(open.year,
                     QStringLiteral("SELECT EngnId, EngnFrTrnId FROM MdlsDefM WHERE MdlDefMId = ?"), {link});
        // An earlier round may have deleted this link: if links 14 and 20 both name voucher 50,
        // handling 14 removes the voucher and both links, and 20 is then skipped.
        if (!q.next())
            continue;
        const int engine = q.value(0).toInt();
        const qint64 posting = q.value(1).toLongLong();
        if (engine == kAccountsEngine)
            removeVoucher(open.year, posting);
        else if (engine == kStockEngine)
            removeStockEntry(open.year, posting);
        // Needed for a link to any other engine, where no posting was removed above; for the two
        // known engines the row is gone by now.
        db::exec(open.year, QStringLiteral("DELETE FROM MdlsDefM WHERE MdlDefMId = ?"), {link});
    }
}

QString documentLabel(const QSqlDatabase& cnYear, qint64 spId)
{
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("SELECT DocId, trim(coalesce(DocPref, '')) || DocNo, DocDate FROM SP "
                                "WHERE SPId = ?"),
                 {spId});
    // Without a row the bare id still names the document, so a report line never lacks its
    // subject.
    if (!q.next())
        return QStringLiteral("document %1").arg(spId);
    return QStringLiteral("document of kind %1, number %2 of %3")
        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString().left(10));
}

} // namespace PostingRemoval
