// What the quantity check of a sales line reads from the files: the closing stock of a product on
// the document's date, what the document on screen already issues of it as saved (counted in that
// stock, so given back when the document is edited), and the product's litres per unit.
#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace SalesStockStore {

// Closing stock of the product at the end of the date. Throws db::DbError.
double closingStock(const QSqlDatabase& cnYear, qint64 prdId, const QDate& date, int companyId, int yearId);

// Quantity of the product that the saved document (its SpId) issues through its stock entry, dated
// up to the end of the date; 0 for a new document. Throws db::DbError.
double savedIssue(const QSqlDatabase& cnYear, qint64 spId, qint64 prdId, const QDate& date);

// The product's litres per unit: its "Liters" extra field (field 2), 0 when it has none.
double litresPerUnit(const QSqlDatabase& cnMaster, qint64 prdId);

} // namespace SalesStockStore
