// The products a stock summary (position, movement) lists, with what its rows show of each: read
// in one pass over the company's products, with the groups, units and location fields each read
// once, rather than joined to every product.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace StockSummaryProducts {

struct Product
{
    qint64 id = 0;
    QString code;      // trimmed
    QString name;      // trimmed, in capitals
    QString subGroup;  // trimmed, in capitals; null when the product's group is not found
    QString mainGroup; // the same, of the group's main group
    QString unit;      // the short name of the first unit, as stored
    QString location;  // the first value of extra field 1, as stored; null when not asked for
    double minLevel = 0;
    double maxLevel = 0;
    // The product's place in the window's order (main group, sub group, name; alike ones in the
    // list's order) among the products of its list: 0 to the list's size - 1.
    qsizetype rank = 0;
};

} // namespace StockSummaryProducts

// A list of products grows by moving its members' bytes.
Q_DECLARE_TYPEINFO(StockSummaryProducts::Product, Q_RELOCATABLE_TYPE);

namespace StockSummaryProducts {

struct Columns
{
    bool location = false; // read the location field
    bool levels = false;   // read the minimum and maximum levels
    // Texts as stored: null for NULL and empty for ''. Otherwise both read as a null text.
    bool storedTexts = false;
};

// The company's products of the sub groups `groups` (only those with `supplierId` among their
// sources when it is > 0), by product id.
QList<Product> ofGroups(const QSqlDatabase& masters, int companyId, const QList<qint64>& groups,
                        qint64 supplierId, Columns columns);

// The company's products among `ids`, in the order of `ids`; an id of no product of the company
// is left out.
QList<Product> ofIds(const QSqlDatabase& masters, int companyId, const QList<qint64>& ids, Columns columns);

} // namespace StockSummaryProducts
