/*
 * Reads a sales order from the year database for two moments of an invoice. taken turns the text
 * of the order box into a set of changes, returned to the caller and not applied here;
 * partyRefusal later compares the party of the linked order with the invoice's.
 */
#include "ExciseSaleOrder.h"

#include "ExciseOrderImport.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace ExciseSaleOrder {

namespace {

double exciseSaleOrderMoney(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

} // namespace

Entry::Profile::SourceTaken taken(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& box,
                                  const QString& text, const Entry::ProfileDocument& doc)
{
    Entry::Profile::SourceTaken t;
    if (box != QLatin1String("TxtOrdNo") || text.trimmed().isEmpty())
        return t;
    const qint64 order =
        ExciseOrderImport::findOrder(cnYear, companyId, yearId, text, ExciseOrderImport::kSalesOrder);
    // The tag tells the outcomes apart: 0 when the text names no order, empty when the order has
    // no lines or its party is not agreed, and the order's id when it is taken.
    t.tag = QStringLiteral("0");
    if (order <= 0)
        return t;
    // An order without lines is no order.
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select ActId, DocDate, DiscRate, STaxRate from SPOrd where SPOrdId = ? "
                                "and exists (select 1 from SPOrdDet where SPOrdDet.SPOrdId = SPOrd.SPOrdId)"),
                 {order});
    t.tag.clear();
    if (!q.next())
        return t;
    const qint64 party = q.value(0).toLongLong();
    // Comes before anything is filled in, so a party not agreed leaves the invoice's figures
    // alone.
    if (!ExciseOrderImport::partyAgreed(doc.partyId, party))
        return t;
    t.taken = true;
    t.keepLines = true;
    t.tag = QString::number(order);
    t.partyId = party;
    t.dates = {
        {QStringLiteral("DTPOrdDate"), QDate::fromString(q.value(1).toString().left(10), Qt::ISODate)}};
    // The order's discount and VAT rates; every charge follows its rate on the invoice's gross.
    QList<double> rates = doc.footer.rates;
    // Slots 0 and 1 take the order's rates; 2 and 3 keep the invoice's own, or 0 where it had
    // none.
    rates.resize(4);
    rates[0] = q.value(2).toDouble();
    rates[1] = q.value(3).toDouble();
    const double gross = doc.footer.gross;
    const double discount = exciseSaleOrderMoney(gross * rates[0] / 100.0);
    // The other charges rest on the discounted gross: 1000 less 5% is 950, so 10% VAT is 95.00.
    const double base = gross - discount;
    for (int i = 0; i < rates.size(); ++i) {
        t.rates << qMakePair(i, rates[i]);
        t.values << qMakePair(i, i == 0 ? discount : exciseSaleOrderMoney(base * rates[i] / 100.0));
    }
    return t;
}

Documents::Refusal partyRefusal(const QSqlDatabase& cnYear, const Entry::ProfileDocument& doc)
{
    const qint64 order = doc.boxTags.value(0);
    // An invoice without a linked order passes.
    if (order <= 0)
        return Documents::Refusal::none();
    const qint64 party =
        db::scalar(cnYear, QStringLiteral("select ActId from SPOrd where SPOrdId = ?"), {order}).toLongLong();
    if (party == doc.partyId)
        return Documents::Refusal::none();
    return Documents::Refusal::info(QStringLiteral("Party Name of SO and Sales Invoice is not matching."),
                                    QStringLiteral("Validation Message"), QStringLiteral("CmbParty"));
}

} // namespace ExciseSaleOrder
