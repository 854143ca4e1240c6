/*
 * Keeps the LinkId of goods received notes in step with the purchase made from them.
 * completeNoteSave writes nothing itself: it wraps two callbacks of the save request, one refusing
 * a taken note, the other rewriting the links once the voucher's id is known.
 */
#include "PurchaseVariantNotes.h"

#include "PurchaseImport.h"
#include "SourceUse.h"
#include "VariantChallan.h"
#include "db/Query.h"

namespace Purchase {

void unlinkNotes(const QSqlDatabase& cnYear, qint64 purchaseId)
{
    // LinkId 0 means no purchase, so an id of 0 would match the unlinked notes; it is skipped.
    if (purchaseId > 0)
        db::exec(cnYear, QStringLiteral("update SP set LinkId = 0 where DocId = ? and LinkId = ?"),
                 {PurchaseImport::kNoteKind, purchaseId});
}

void completeNoteSave(const Entry::ProfileDocument& doc, const Entry::Context&, const Entry::Connections& cn,
                      Entry::SaveRequest& request)
{
    // Every note a line was read in from is the voucher's, whether the voucher names it in its
    // header or (as the purchase window does for picked notes) on the lines alone.
    const QList<qint64> notes = Entry::challansOf(QList<qint64>{doc.challanId} << doc.lineChallans);
    const QSqlDatabase cnYear = cn.cnYear;
    const std::function<Documents::Refusal()> before = request.checkInside;
    // The earlier check is captured by value and runs first, so its refusal wins over the note's.
    request.checkInside = [before, cnYear, notes, id = doc.id] {
        if (before) {
            if (Documents::Refusal r = before())
                return r;
        }
        for (const qint64 note : notes)
            if (SourceUse::takenBy(cnYear, note, PurchaseImport::kNoteKind, id).found())
                return Documents::Refusal::info(QString(PurchaseImport::kNoteUsed),
                                                QStringLiteral("Validation Message"),
                                                QStringLiteral("txtGRNNo"));
        return Documents::Refusal::none();
    };
    const std::function<void(const Entry::Written&)> after = request.afterHeader;
    request.afterHeader = [after, cnYear, notes](const Entry::Written& w) {
        if (after)
            after(w);
        // Clearing comes before linking: if a rewrite goes from notes 5 and 6 to 6 alone, both are
        // cleared and only 6 is linked again.
        unlinkNotes(cnYear, w.id);
        for (const qint64 note : notes)
            db::exec(cnYear, QStringLiteral("update SP set LinkId = ? where SPId = ? and DocId = ?"),
                     {w.id, note, PurchaseImport::kNoteKind});
    };
}

} // namespace Purchase
