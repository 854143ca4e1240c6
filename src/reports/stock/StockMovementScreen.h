// What the stock movement screens list, widget-free: the detail listing (LVWStkMnt), the simple
// listing and the location-wise listing (LVWStkMntSmpl), with their group and grand totals.
#pragma once

#include "StockMovement.h"
#include "StockScreen.h"

namespace StockScreen {

// Which optional columns show: the value, the sales columns, the excess and shortage columns.
struct MovementColumns
{
    bool value = false;
    bool sales = false;
    bool excessShortage = false;
};

QList<Column> movementColumns(const MovementColumns& shown);
QList<Item> movementItems(const QList<StockMovement::Row>& rows);

// locationWise: the location heads each block and its column is hidden.
QList<Column> simpleColumns(bool value, bool locationWise);
QList<Item> simpleItems(const QList<StockMovement::Row>& rows);
// The rows in the order of the location-wise listing: by location, then product name.
QList<Item> locationItems(QList<StockMovement::Row> rows);

// " Stock Movement  From : dd/MM/yyyy To : dd/MM/yyyy  " (the location-wise listing: dd-MMM-yyyy)
QString movementHeading(const QDate& from, const QDate& to, bool locationWise);

} // namespace StockScreen
