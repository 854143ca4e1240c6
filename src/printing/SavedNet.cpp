// The net a saved document prints: the amount its save posted to the party.
#include "SavedNet.h"

#include "BillFigures.h"
#include "LibRG.h"
#include "db/Query.h"

#include <cmath>

namespace Printing {

namespace {

// The documents module's links and the commission voucher kind, whose voucher is a bill's second
// one and holds the salesman's margin, not the bill's net.
constexpr int kSavedNetDocumentModule = 2;
constexpr int kSavedNetCommissionKind = 69;
constexpr int kSavedNetSalesBill = 7;
constexpr int kSavedNetSalesReturn = 11;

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

double NettedReturn(qint64 spId, const QSqlDatabase& cn)
{
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("select r.SPId from SP b join SP r on r.SPId = b.LinkId "
                                          "where b.SPId = ? and b.DocId = ? and r.DocId = ?"),
                           {spId, kSavedNetSalesBill, kSavedNetSalesReturn});
    if (!q.next())
        return 0;
    const qint64 returnId = q.value(0).toLongLong();
    const double carried = SavedNet(returnId, cn);
    if (carried == 0)
        return 0;
    // A return beside the bill leaves the bill's own figures whole: they give its saved net.
    const double own = LibRG::GetDocNetAmount(spId, cn);
    const double saved = SavedNet(spId, cn);
    if (std::abs(own - carried - saved) < 0.005)
        return carried;
    // A return whose tax, of the bill's kind and rate, the bill's own tax reversed came off the
    // bill's gross before that tax.
    const double reversed = BillFigures::returnTaxAtBillRate(cn, spId, returnId);
    return reversed != 0 && std::abs(own - (carried - reversed) - saved) < 0.005 ? carried - reversed : 0;
}

} // namespace Printing
