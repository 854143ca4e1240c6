#include "PurchaseVariantNotes.h"

#include "PurchaseImport.h"
#include "SourceUse.h"
#include "db/Query.h"

namespace Purchase {

void unlinkNotes(const QSqlDatabase& cnYear, qint64 purchaseId)
{
    if (purchaseId > 0)
        db::exec(cnYear, QStringLiteral("update SP set LinkId = 0 where DocId = ? and LinkId = ?"),
                 {PurchaseImport::kNoteKind, purchaseId});
}

void completeNoteSave(const Entry::ProfileDocument& doc, const Entry::Context&, const Entry::Connections& cn,
                      Entry::SaveRequest& request)
{
    const qint64 note = doc.challanId;
    const QSqlDatabase cnYear = cn.cnYear;
    const std::function<Documents::Refusal()> before = request.checkInside;
    request.checkInside = [before, cnYear, note, id = doc.id] {
        if (before) {
            if (Documents::Refusal r = before())
                return r;
        }
        if (SourceUse::takenBy(cnYear, note, PurchaseImport::kNoteKind, id).found())
            return Documents::Refusal::info(QString(PurchaseImport::kNoteUsed),
                                            QStringLiteral("Validation Message"), QStringLiteral("txtGRNNo"));
        return Documents::Refusal::none();
    };
    const std::function<void(const Entry::Written&)> after = request.afterHeader;
    request.afterHeader = [after, cnYear, note](const Entry::Written& w) {
        if (after)
            after(w);
        unlinkNotes(cnYear, w.id);
        if (note > 0)
            db::exec(cnYear, QStringLiteral("update SP set LinkId = ? where SPId = ? and DocId = ?"),
                     {w.id, note, PurchaseImport::kNoteKind});
    };
}

} // namespace Purchase
