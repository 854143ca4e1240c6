/*
 * Loads and stores the footer rates through one shared row lookup. Because read and save use the
 * same query, duplicates cause no disagreement: both work on the row with the lowest DFVId. A save
 * looks the row up, adds it when it is missing and then updates it by its key, all inside one
 * transaction.
 */
#include "DefaultFooterValues.h"

#include "KeyedRows.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <stdexcept>

namespace DefaultFooterValues {
namespace {

// TaxType alone goes without IFNULL, so that read can tell Null (no tax kind chosen) from a
// number. The column order is what the indexes 0 to 6 in read and save rely on.
const QString kRowSql =
    QStringLiteral("SELECT DFVId, IFNULL(DiscRate, 0), TaxType, IFNULL(TaxRate, 0), "
                   "IFNULL(AddRate, 0), IFNULL(LessRate, 0), IFNULL(TrptRate, 0) FROM DFVSet "
                   "WHERE NewId = ? AND DocId = ? ORDER BY DFVId LIMIT 1");

} // namespace

const QList<DocumentKind>& documentKinds()
{
    static const QList<DocumentKind> list{{"Sales Invoice - Prd Nos", 87}};
    return list;
}

const QList<Choice>& taxTypes()
{
    static const QList<Choice> list{{"VAT", Vat}, {"CST", Cst}, {"LST", Lst}, {"RST", Rst}};
    return list;
}

std::optional<Values> read(const QSqlDatabase& cnSet, int companyId, int docId)
{
    QSqlQuery q = db::exec(cnSet, kRowSql, {companyId, docId});
    if (!q.next())
        return std::nullopt;
    Values v;
    v.discRate = q.value(1).toDouble();
    if (!q.value(2).isNull())
        v.taxType = q.value(2).toInt();
    v.taxRate = q.value(3).toDouble();
    v.addRate = q.value(4).toDouble();
    v.lessRate = q.value(5).toDouble();
    v.trptRate = q.value(6).toDouble();
    return v;
}

void save(const QSqlDatabase& cnSet, int companyId, int docId, const Values& values)
{
    if (values.taxType && (*values.taxType < Vat || *values.taxType > Rst))
        throw std::invalid_argument("no such tax type");
    db::Transaction tx(cnSet);
    QSqlQuery q = db::exec(cnSet, kRowSql, {companyId, docId});
    // 0 stands for a missing row and leads to the insert; the UPDATE afterwards fills new and
    // existing rows alike.
    qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    if (id <= 0) {
        id = KeyedRows::add(cnSet, QStringLiteral("DFVSet"), QStringLiteral("DFVId"),
                            {QStringLiteral("NewId"), QStringLiteral("DocId")}, {companyId, docId},
                            QStringLiteral("Default footer values"));
    }
    // A tax kind that is not set is bound as a null integer, which stores Null and reads back as
    // no tax kind.
    db::exec(
        cnSet,
        QStringLiteral("UPDATE DFVSet SET DiscRate = ?, TaxType = ?, TaxRate = ?, AddRate = ?, LessRate = ?, "
                       "TrptRate = ? WHERE DFVId = ?"),
        {values.discRate, values.taxType ? QVariant(*values.taxType) : QVariant(QMetaType(QMetaType::Int)),
         values.taxRate, values.addRate, values.lessRate, values.trptRate, id});
    tx.commit();
}

} // namespace DefaultFooterValues
