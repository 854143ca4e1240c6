/*
 * Turns stock movement rows into lists of cell texts and the column lists that go with them. A
 * cell belongs to its column by index alone, so the columns, the texts and the totalled indexes of
 * one listing have to change together. The detail and simple listings hand groupedItems one
 * function for the texts and one for the amounts; the location-wise listing sorts, heads and
 * totals its rows here. Nothing is kept between calls.
 */
#include "StockMovementScreen.h"

#include "StockGroupedItems.h"

#include <algorithm>

namespace StockScreen {

namespace {

// The closing value: nothing for a stock that is not above 0.
double stockMovementValue(const StockMovement::Row& r)
{
    return r.clStk > 0 ? r.clStk * r.rate : 0.0;
}

// One product row in the order of simpleColumns, shared by the simple and the location-wise
// listing. The location is filled in even where its column is hidden.
Item stockMovementSimpleRow(const StockMovement::Row& r)
{
    Item d{QStringList(7, QStringLiteral(" "))};
    // The four spaces set the product in under its block's heading, which locationItems writes
    // without them.
    d.texts[0] = QStringLiteral("    ") + r.prdName.trimmed();
    d.texts[1] = r.prdCode.trimmed() + u' ';
    d.texts[2] = r.unit + u' ';
    d.texts[3] = r.location.trimmed() + u' ';
    d.texts[4] = figure(r.clStk);
    d.texts[5] = figure(stockMovementValue(r));
    d.texts[6] = QString::number(r.prdId);
    return d;
}

} // namespace

QString movementHeading(const QDate& from, const QDate& to, bool locationWise)
{
    const QString format = locationWise ? QStringLiteral("dd-MMM-yyyy") : QStringLiteral("dd/MM/yyyy");
    return QStringLiteral(" Stock Movement  From : ") + from.toString(format) + QStringLiteral(" To : ") +
           to.toString(format) + QStringLiteral("  ");
}

// A hidden column stays in the list with a 0, so the indexes never shift: PrdId is at 11 whatever
// is switched on, and movementItems fills all 14 cells without knowing the switches.
QList<Column> movementColumns(const MovementColumns& s)
{
    return {{QStringLiteral("Products"), 4500, false},
            {QStringLiteral("Prod Code"), 1200, false},
            {QStringLiteral("Unit"), 700, false},
            {QStringLiteral("Openig Stock"), 1300, true},
            {QStringLiteral("Prodn Qty"), 0, true},
            {QStringLiteral("Total Receipt"), 1300, true},
            {QStringLiteral("Total Issued"), 1300, true},
            {QStringLiteral("Closing Stock"), 1500, true},
            {QStringLiteral("Value"), s.value ? 1200 : 0, true},
            {QStringLiteral("Sales Qty"), s.sales ? 1300 : 0, true},
            {QStringLiteral("Sales Value"), s.sales ? 1300 : 0, true},
            {QStringLiteral("PrdId"), 0, false},
            {QStringLiteral("Excess Qty"), s.excessShortage ? 1300 : 0, false},
            {QStringLiteral("Short Qty"), s.excessShortage ? 1300 : 0, false}};
}

QList<Item> movementItems(const QList<StockMovement::Row>& rows)
{
    const QString blank = QStringLiteral(" ");
    // The indexes 3 to 10 and the eight amounts of the second function pair up by place: the first
    // amount belongs to column 3, the last to column 10. A column added to one list needs its
    // amount at the same place in the other.
    return groupedItems(
        rows, 14, {3, 4, 5, 6, 7, 8, 9, 10},
        [&](const StockMovement::Row& r) {
            Item d{QStringList(14, blank)};
            d.texts[0] = QStringLiteral("    ") + r.prdName.trimmed();
            d.texts[1] = r.prdCode.trimmed();
            d.texts[2] = r.unit;
            d.texts[3] = figure(r.opQty);
            d.texts[4] = figure(0);
            // Only the cell turns blank for a quantity of 0 or less; the amounts function passes
            // the quantity on unchanged.
            d.texts[5] = r.rctQty > 0 ? figure(r.rctQty) : blank;
            d.texts[6] = r.isuQty > 0 ? figure(r.isuQty) : blank;
            d.texts[7] = figure(r.clStk);
            d.texts[8] = figure(stockMovementValue(r));
            d.texts[9] = figure(r.salQty);
            d.texts[10] = figure(r.salQty * r.salRate);
            d.texts[11] = QString::number(r.prdId);
            // Excess and shortage are not among the totalled columns, and they are written as
            // plain numbers without figure.
            d.texts[12] = QString::number(r.excQty);
            d.texts[13] = QString::number(r.shrtQty);
            return d;
        },
        [](const StockMovement::Row& r) {
            return QList<double>{r.opQty,  0.0,
                                 r.rctQty, r.isuQty,
                                 r.clStk,  stockMovementValue(r),
                                 r.salQty, r.salQty * r.salRate};
        });
}

QList<Column> simpleColumns(bool value, bool locationWise)
{
    return {{QStringLiteral("Products"), 5000, false},
            {QStringLiteral("Prod Code"), 1200, false},
            {QStringLiteral("Unit"), 700, false},
            {QStringLiteral("Location"), locationWise ? 0 : 1500, true},
            {QStringLiteral("Closng Stk"), 1100, true},
            {QStringLiteral("Value"), value ? 1200 : 0, true},
            {QStringLiteral("PrdId"), 0, false}};
}

QList<Item> simpleItems(const QList<StockMovement::Row>& rows)
{
    return groupedItems(rows, 7, {4, 5}, stockMovementSimpleRow, [](const StockMovement::Row& r) {
        return QList<double>{r.clStk, stockMovementValue(r)};
    });
}

// Takes the rows by value because it sorts them; the caller's list keeps its order. Each block is
// a blank row, a heading and its products, with no total of its own. An empty list gives the Grand
// Total row alone.
QList<Item> locationItems(QList<StockMovement::Row> rows)
{
    // The name decides only between equal locations, and rows equal in both keep the order they
    // came in. The loop below relies on this order, as it compares neighbours only.
    std::stable_sort(rows.begin(), rows.end(), [](const StockMovement::Row& a, const StockMovement::Row& b) {
        if (const int c = QString::compare(a.location, b.location, Qt::CaseInsensitive))
            return c < 0;
        return QString::compare(a.prdName, b.prdName, Qt::CaseInsensitive) < 0;
    });
    const QString blank = QStringLiteral(" ");
    QList<Item> items;
    double closing = 0, value = 0;
    bool newLocation = true;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const StockMovement::Row& r = rows[i];
        if (newLocation) {
            items.append(Item{QStringList(7, blank)});
            Item head{QStringList(7, blank), Tone::Blue, true};
            const QString loc = r.location.trimmed();
            head.texts[0] = loc.isEmpty() ? QStringLiteral("No Location Specified") : loc;
            items.append(head);
        }
        items.append(stockMovementSimpleRow(r));
        // The closing total takes negative stocks as they are, the value counts them as 0: stocks
        // of 10 and -4, both at rate 5, give a closing total of 6 and a value of 50.
        closing += r.clStk;
        value += stockMovementValue(r);
        // Looks one row ahead to decide whether the next row opens a block. "Rack 1" and "RACK 1 "
        // share a heading, since blanks at the ends and case do not count. What comes out after
        // the last row is not used, as the loop ends there.
        const QString next = i + 1 == rows.size() ? QString() : rows[i + 1].location.trimmed();
        newLocation = QString::compare(next, r.location.trimmed(), Qt::CaseInsensitive) != 0;
    }
    Item grand{QStringList(7, blank), Tone::Plain, true};
    grand.texts[0] = QStringLiteral("Grand Total");
    grand.texts[4] = figure(closing);
    grand.texts[5] = figure(value);
    items.append(grand);
    return items;
}

} // namespace StockScreen
