// The product list of the sales grid's product box: every product of the company by name, with
// its id, loaded once when the window opens and shared by each opening of the box. A product
// added while the window is open joins it in its place.
#pragma once

#include <QSqlDatabase>
#include <QStandardItemModel>

namespace SalesProductList {

// The products of the company ordered by name (without regard to case); item data their PrdId.
// Throws db::DbError.
void load(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId);

// Adds a product in its place by name, unless its id is listed.
void add(QStandardItemModel& model, qint64 prdId, const QString& name);

} // namespace SalesProductList
