/*
 * Turns a typed order reference into voucher data in separate steps: findOrder resolves the text
 * to one order id, readOrder loads that order's header and lines from the year and master
 * databases, and partyAgreed puts a difference of supplier to the operator. The functions here
 * read and write nothing back, and keep no state between calls, so the caller carries the id and
 * the result from step to step.
 */
#include "ExciseOrderImport.h"

#include "ExcisePurchase.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace ExciseOrderImport {

qint64 findOrder(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& reference, int docId)
{
    const QString typed = reference.trimmed().toUpper();
    // Ids from all the splits gather in one list, so two matches under different splits count as
    // ambiguous just as two under the same split do.
    QList<qint64> found;
    // The number is the digits at the end, written as a number is (no leading zero).
    for (int split = typed.size() - 1; split >= 0 && typed.at(split).isDigit(); --split) {
        // A zero is passed over as a starting digit but the walk goes on to the left: "PO105"
        // tries PO10 with 5, then PO with 105, and never 05.
        if (typed.at(split) == QLatin1Char('0'))
            continue;
        bool ok = false;
        const qint64 number = typed.mid(split).toLongLong(&ok);
        // A run of digits too long for 64 bits fails to convert; that split is dropped and the
        // shorter ones already tried still count.
        if (!ok)
            continue;
        QSqlQuery q =
            db::exec(cnYear,
                     QStringLiteral("select SPOrdId from SPOrd where NewId = ? and OldId = ? and DocId = ? "
                                    "and upper(trim(coalesce(DocPref, ''))) = ? and DocNo = ?"),
                     {companyId, yearId, docId, typed.left(split), number});
        while (q.next())
            found << q.value(0).toLongLong();
    }
    return found.size() == 1 ? found.first() : 0;
}

bool partyAgreed(qint64 documentParty, qint64 orderParty)
{
    // The tests run left to right, so the question appears only when both parties are known to
    // differ. An answer other than Yes counts as no.
    return documentParty == 0 || orderParty == documentParty ||
           Msg::show(QStringLiteral("This order no. is not of selected party. Do you want to copy and change "
                                    "the party name."),
                     Msg::Icon::Question, QString(), Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

Order readOrder(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 spOrdId,
                const QString& voucherReference, int rateDecimals,
                const std::function<double(qint64 prdId)>& purchaseRate)
{
    using namespace ExcisePurchase;
    Order o;
    QSqlQuery h = db::exec(
        cnYear,
        QStringLiteral("select ActId, DocDate, DiscRate, DiscVal, LessOthRate, LessOthVal, STaxRate, "
                       "STaxVal from SPOrd where SPOrdId = ?"),
        {spOrdId});
    // The header fields below are filled before any line is read, so they can hold figures while
    // found is still false; test found before using them.
    if (!h.next())
        return o;
    o.spOrdId = spOrdId;
    o.partyId = h.value(0).toLongLong();
    o.date = QDate::fromString(h.value(1).toString().left(10), Qt::ISODate);
    o.discRate = h.value(2).toDouble();
    o.discVal = h.value(3).toDouble();
    o.lessRate = h.value(4).toDouble();
    o.lessVal = h.value(5).toDouble();
    o.taxRate = h.value(6).toDouble();
    o.taxVal = h.value(7).toDouble();
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SrNo, PrdId, UnitId, Qty, Rate, Disc1Rate, Disc1Val from SPOrdDet "
                                "where SpOrdId = ? order by SrNo, SpOrdDetId"),
                 {spOrdId});
    const auto money = [](double v) { return LibFun01::FormatNumber(v, 2); };
    while (q.next()) {
        // The row gets its full width at once; columns the order has no figure for, such as excise
        // and cess, stay blank.
        QStringList l(kColumns);
        const qint64 prdId = q.value(1).toLongLong();
        qint64 unitId = q.value(2).toLongLong();
        const double qty = q.value(3).toDouble();
        double rate = q.value(4).toDouble();
        const double discVal = q.value(6).toDouble();
        QSqlQuery p = db::exec(
            cnMaster, QStringLiteral("select PrdCode, PrdName, PrdUnit1Id from PrdMst where PrdId = ?"),
            {prdId});
        if (p.next()) {
            l[kCode] = p.value(0).toString();
            l[kName] = p.value(1).toString();
            if (unitId == 0)
                unitId = p.value(2).toLongLong();
        }
        // An empty purchaseRate is allowed: calling an empty std::function would throw, so it is
        // tested first.
        if (rate == 0 && purchaseRate)
            rate = purchaseRate(prdId);
        if (rate == 0)
            rate = 1;
        l[kSerial] = QString::number(q.value(0).toInt());
        l[kUnitId] = QString::number(unitId);
        l[kUnit] =
            db::scalar(cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"), {unitId})
                .toString();
        l[kQty] = QString::number(qty, 'g', 15);
        l[kRate] = LibFun01::FormatNumber(rate, rateDecimals > 0 ? rateDecimals : 2);
        l[kAmount] = money(rate * qty);
        l[kDisc1Rate] = money(q.value(5).toDouble());
        l[kDisc1Val] = money(discVal);
        // The discount value is taken as stored, not worked out again from its rate: 10 at 50 less
        // 25 gives amount 500 and total 475.
        l[kTotal] = money(rate * qty - discVal);
        l[kEntry] = l[kPage] = voucherReference;
        l[kProductId] = QString::number(prdId);
        o.lines << l;
    }
    o.found = !o.lines.isEmpty();
    return o;
}

} // namespace ExciseOrderImport
