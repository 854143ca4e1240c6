// The opening stock of the open year without a widget: the group filters and the products they
// choose, the stored lines (OpStk rows of kind 85 with RefId 1, year file) of those products, the
// checks of the lines before a save, the save itself in one transaction, and the opening rate
// row of each product (PrtyWRate, masters file, dated the first day of the year).
#pragma once

#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace OpenStockStore {

inline constexpr int kDocId = 85; // the opening stock kind of OpStk

struct Choice
{
    qint64 id = 0;
    QString name;
};
// The company's main groups by name; the sub groups of a main group by name; every unit by its
// short name.
QList<Choice> mainGroups(const QSqlDatabase& masters, int companyId);
QList<Choice> subGroups(const QSqlDatabase& masters, qint64 mainGroupId);
QList<Choice> units(const QSqlDatabase& masters);

struct Product
{
    qint64 id = 0;
    QString code;
    QString name;
};
// The products the filters choose, by name: every product of the company when neither group is
// given, else those of the sub group (when given) or of the main group.
QList<Product> products(const QSqlDatabase& masters, int companyId, qint64 mainGroupId, qint64 subGroupId);

// One opening stock line: quantity in the line's unit, rates and values in rupees, tax rate in per
// cent, tax type by code (0 none).
struct Line
{
    qint64 opStkId = 0; // the stored row; 0 for a new line
    qint64 prdId = 0;
    QString code;
    QString name;
    double qty = 0;
    qint64 unitId = 0;
    QString unit;
    double rate = 0;
    int taxType = 0;
    double taxRate = 0;
    double taxVal = 0;
    double mrp = 0;
    double salRate = 0;
};

// The stored lines of the products, product by product in the order given, each product's rows in
// the order they were stored. Rows of other products (another group, a product deleted from the
// master) are not read. Null figures read as 0.
QList<Line> load(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
                 const QList<Product>& products);

// The first line without a product, a unit or a quantity above 0, with a figure past the program's
// range or not a number, or with a rate below 0, as the refusal that names it (focus on the grid
// "Fg", on that line's cell).
Documents::Refusal check(const QList<Line>& lines);

// Writes the lines into OpStk in one transaction, when check() finds nothing (else its refusal): a loaded
// line rewrites its row, a new line adds one (consecutive OpStkId from the largest in the file plus one),
// SrNo is the line's number from 1, and the removed stored rows are deleted. A loaded row that another PC
// deleted meanwhile refuses the save ("Can't save. Somebody else has deleted this record.") and nothing is
// written. A database error (a file another PC holds: db::CollisionError) propagates, nothing written. Each
// row takes its product's sub group and main group from the masters file.
Documents::Refusal save(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
                        const QList<Line>& lines, const QList<qint64>& removedIds);

// Writes one opening rate row per product of the lines (RateType 1, RateDate yearFrom, DefType 1;
// PurRate the line's rate, with its MRP, sale rate and tax), rewriting the row a product has, in
// one transaction. Where a product stands on several lines the last one gives its figures.
void saveRates(const QSqlDatabase& masters, int companyId, const QDate& yearFrom, const QList<Line>& lines);

} // namespace OpenStockStore
