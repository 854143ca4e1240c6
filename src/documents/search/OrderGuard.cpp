/*
 * Guards the link between orders and the bills made from them. billKinds gives the bill kinds of
 * an order kind, billOf uses them to find a bill whose OrdLinkId names the order, and refusal
 * words that bill into a message that stops an edit or delete. gone looks from the other side,
 * telling a bill whether the order it refers to still exists.
 */
#include "OrderGuard.h"

#include "db/Query.h"

#include <QSqlQuery>

namespace OrderGuard {

QList<int> billKinds(int orderKind)
{
    if (orderKind == kFormSalesOrder || orderKind == kWindowSalesOrder)
        return {7, 2};
    if (orderKind == kFormPurchaseOrder || orderKind == kWindowPurchaseOrder)
        return {1, 8};
    // Any other kind has no bill kinds, so billOf finds nothing and refusal lets the change pass.
    return {};
}

SourceUse::Bill billOf(const QSqlDatabase& cnYear, int orderKind, qint64 orderId)
{
    SourceUse::Bill bill;
    const QList<int> kinds = billKinds(orderKind);
    // The query below has exactly two marks for the kinds, so a list of another length cannot be
    // bound.
    if (kinds.size() != 2 || orderId <= 0)
        return bill;
    // When several bills name the order, the one with the lowest key is reported.
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SPId, DocId, DocPref, DocNo, DocDate from SP where DocId in "
                                "(?, ?) and OrdLinkId = ? order by SPId limit 1"),
                 {kinds[0], kinds[1], orderId});
    if (!q.next())
        return bill;
    bill.id = q.value(0).toLongLong();
    bill.docId = q.value(1).toInt();
    bill.prefix = q.value(2).toString();
    bill.number = q.value(3).toLongLong();
    bill.date = QDate::fromString(q.value(4).toString().left(10), Qt::ISODate);
    return bill;
}

Documents::Refusal refusal(const QSqlDatabase& cnYear, int orderKind, qint64 orderId, Change change)
{
    const SourceUse::Bill bill = billOf(cnYear, orderKind, orderId);
    if (!bill.found())
        return Documents::Refusal::none();
    const bool sales = orderKind == kFormSalesOrder || orderKind == kWindowSalesOrder;
    const QString text =
        (change == Change::Edit ? QStringLiteral("Can't Edit/Update. ") : QStringLiteral("Can't Delete. ")) +
        (sales ? QStringLiteral("Sales Invoice '") : QStringLiteral("Purchase Voucher '")) +
        SourceUse::description(bill) +
        (sales ? QStringLiteral("' is prepared using this SO.")
               : QStringLiteral("' is prepared using this PO."));
    return Documents::Refusal::with(Documents::Refusal::Icon::Critical, text, QString());
}

bool gone(const QSqlDatabase& cnYear, const QList<int>& orderKinds, qint64 orderId, qint64 exceptBill)
{
    if (orderId <= 0 || orderKinds.isEmpty())
        return false;
    // A bill that already holds the link keeps it: for exceptBill the order does not count as
    // gone, even when its row has been deleted.
    if (exceptBill > 0 &&
        db::exists(cnYear, QStringLiteral("select 1 from SP where SPId = ? and OrdLinkId = ?"),
                   {exceptBill, orderId}))
        return false;
    // The order key comes first because its mark precedes those of the kinds.
    db::Params params{orderId};
    for (const int kind : orderKinds)
        params << kind;
    return !db::exists(cnYear,
                       QStringLiteral("select 1 from SPOrd where SPOrdId = ? and DocId in (%1)")
                           .arg(db::marks(orderKinds.size())),
                       params);
}

} // namespace OrderGuard
