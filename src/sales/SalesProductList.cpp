/*
 * Fills a model with one read-only item per product, the name as text and the id under
 * Qt::UserRole, and later inserts single products. add relies on the name order that load leaves.
 */
#include "SalesProductList.h"

#include "db/Query.h"

#include <QSqlQuery>

namespace SalesProductList {

void load(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId)
{
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("select PrdName, PrdId from PrdMst where NewId = ? "
                                          "order by PrdName collate nocase, PrdId"),
                           {companyId});
    QList<QStandardItem*> items;
    while (q.next()) {
        auto* item = new QStandardItem(q.value(0).toString());
        item->setData(q.value(1).toLongLong(), Qt::UserRole);
        item->setEditable(false);
        items << item;
    }
    // The query has run by now, so one that throws leaves the old list in place.
    model.clear();
    model.setColumnCount(1);
    model.insertRows(0, int(items.size()));
    for (int i = 0; i < items.size(); ++i)
        model.setItem(i, 0, items.at(i));
}

void add(QStandardItemModel& model, qint64 prdId, const QString& name)
{
    int at = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QStandardItem* item = model.item(r);
        if (item->data(Qt::UserRole).toLongLong() == prdId)
            return;
        // The scan goes on past the place found, as a later row may hold the same id. Adding "Nut"
        // to "Bolt", "nut", "Screw" moves the place to 1, then 2, so it lands before "Screw".
        if (QString::compare(item->text(), name, Qt::CaseInsensitive) <= 0)
            at = r + 1;
    }
    auto* item = new QStandardItem(name);
    item->setData(prdId, Qt::UserRole);
    item->setEditable(false);
    model.insertRow(at, item);
}

} // namespace SalesProductList
