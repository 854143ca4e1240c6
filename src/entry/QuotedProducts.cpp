/*
 * Narrows a product list to what a party was last quoted. The quotation is picked first and its
 * products read second, all from the year's database; the names then come from the master
 * database. The list is touched only once there are products to show.
 */
#include "QuotedProducts.h"

#include "ItemLists.h"
#include "Msg.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {
namespace QuotedProducts {

QList<qint64> latest(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 partyId)
{
    // The join passes over a quotation without lines; it repeats a document for each of its lines,
    // which LIMIT 1 makes harmless.
    const QVariant quotation = db::scalar(
        cnYear,
        QStringLiteral(
            "SELECT SP.SPId FROM SP JOIN SPDet ON SP.SPId = SPDet.SPId WHERE SP.NewId = ? AND "
            "SP.OldId = ? AND SP.DocId = 77 AND SP.Act1Id = ? ORDER BY SP.DocDate DESC, SP.SPId DESC "
            "LIMIT 1"),
        {companyId, yearId, partyId});
    QList<qint64> products;
    if (!quotation.isValid() || quotation.isNull())
        return products;
    QSqlQuery q =
        db::exec(cnYear, QStringLiteral("SELECT PrdId FROM SPDet WHERE SPId = ? ORDER BY SrNo"), {quotation});
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // Lines with products 5, 9, 5 give 5, 9: the first line sets the place.
        if (!products.contains(id))
            products << id;
    }
    return products;
}

bool offer(QStandardItemModel& products, const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
           int companyId, int yearId, qint64 partyId)
{
    if (partyId <= 0)
        return false;
    const QList<qint64> quoted = latest(cnYear, companyId, yearId, partyId);
    if (quoted.isEmpty()) {
        Msg::show(QString(kNoQuotation), Msg::Icon::Information, QStringLiteral("Help message"));
        return false;
    }
    ItemLists::loadProducts(products, cnMaster, companyId, quoted);
    return true;
}

} // namespace QuotedProducts
} // namespace Entry
