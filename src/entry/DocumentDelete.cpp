/*
 * Deletes a saved document, or marks its header as deleted, inside one transaction. remove tests
 * that the document is still the one loaded, reads its stored row and lets the caller refuse, and
 * only then starts removing. The commit comes last, so a refusal or a database error leaves before
 * it.
 */
#include "DocumentDelete.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace Entry {

void removeDocument(const Connections& cn, const Context& ctx, const DocumentKind& kind, const Stored& stored,
                    qint64 id)
{
    const Store& store = kind.store;
    // A kind that posts nothing has no links: its keys may be another table's.
    if (kind.posting.stock || kind.posting.accounts)
        removePostings(cn, ctx, store.mdlId, id, stored.docId, stored.identity, stored.party);
    // These side tables are emptied in both cases, also when the header is kept.
    for (const auto& [table, key] : store.besideLines)
        DocumentWriter::deleteWhere(cn.cnYear, table, key, id);
    // A kind with keptDeletedAs above 0 keeps its header and lines; only the header's kind column
    // changes, and the return skips the two deletes below.
    if (kind.keptDeletedAs > 0) {
        db::exec(cn.cnYear,
                 QStringLiteral("update %1 set %2 = ? where %3 = ?")
                     .arg(store.header, store.kind, store.headerKey),
                 {kind.keptDeletedAs, id});
        return;
    }
    DocumentWriter::deleteWhere(cn.cnYear, store.lines, store.lineHeaderKey, id);
    DocumentWriter::deleteWhere(cn.cnYear, store.header, store.headerKey, id);
}

DeleteResult remove(const Connections& cn, const Context& ctx, const DocumentKind& kind, qint64 id,
                    const StaleEdit::Loaded& loaded, const std::function<void(const Stored&)>& removeInside,
                    const std::function<Documents::Refusal(const Stored&)>& checkInside)
{
    DeleteResult result;
    try {
        db::Transaction tx(cn.cnYear);
        // The refusal is stored by the condition itself, so the early return hands it to the
        // caller with `deleted` still false.
        if (loaded.isSet() &&
            (result.refusal = StaleEdit::refusal(cn.cnYear, kind.store.staleTables(), loaded)))
            return result;
        const Stored stored = readStored(cn.cnYear, kind.store, id);
        if (stored.found && checkInside && (result.refusal = checkInside(stored)))
            return result;
        if (stored.found) {
            // The caller's removal goes first, while the document's postings, lines and header can
            // still be read.
            if (removeInside)
                removeInside(stored);
            removeDocument(cn, ctx, kind, stored, id);
        }
        tx.commit();
        result.deleted = true;
    } catch (const db::DbError& e) {
        const DeleteFailureBox& box = kind.deleteFailure;
        // `deleted` is set only after the commit, so it is false on this path and the refusal
        // alone tells the window what happened.
        result.refusal =
            db::isCollision(e)
                ? collision(id)
                : Documents::Refusal::with(box.icon,
                                           box.lead + e.description() + QLatin1Char(' ') +
                                               QString::number(e.number()) + QLatin1Char(' ') + e.source(),
                                           box.title);
    }
    return result;
}

} // namespace Entry
