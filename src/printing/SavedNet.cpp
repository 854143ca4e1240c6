#include "SavedNet.h"

#include "LibRG.h"
#include "db/Query.h"

namespace Printing {

namespace {

// The documents module's links and the commission voucher kind, whose voucher is a bill's second
// one and holds the salesman's margin, not the bill's net.
constexpr int kSavedNetDocumentModule = 2;
constexpr int kSavedNetCommissionKind = 69;

} // namespace

double SavedNet(qint64 spId, const QSqlDatabase& cn)
{
    const QVariant posted =
        db::scalar(cn,
                   QStringLiteral("select f.DocAmt from MdlsDefM m join File1 f on f.File1Id = m.EngnFrTrnId "
                                  "where m.MdlFrTrnId = ? and m.MdlId = ? and m.EngnId = 1 and f.DocId <> ? "
                                  "order by m.MdlDefMId limit 1"),
                   {spId, kSavedNetDocumentModule, kSavedNetCommissionKind});
    if (posted.isValid() && !posted.isNull())
        return posted.toDouble();
    return LibRG::GetDocNetAmount(spId, cn);
}

} // namespace Printing
