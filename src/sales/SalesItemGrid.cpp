#include "SalesItemGrid.h"

#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "SalesGrid.h"
#include "SalesLineCells.h"

#include <QTableView>

namespace SalesItemGrid {

Bound bind(QTableView* view, QList<Documents::GridColumn> columns, const Sales::InvoiceSettings& settings,
           const Documents::LineCalcOptions& options, Hooks hooks, QObject* owner)
{
    // Enter on an emptied figure leaves the cell to the column's calculation (which takes it as
    // 0, or refuses 0 and keeps what the cell had).
    for (Documents::GridColumn& c : columns)
        if (c.isNumeric() && SalesLineCells::fieldOf(c.number))
            c.emptyKeepsCell = true;
    Bound b;
    b.products = SalesGridEntry::addLists(columns, owner);
    b.rows = new Documents::GridRows(columns, owner);
    view->setModel(b.rows);
    b.delegate = Documents::bindGrid(view, b.rows->columns());
    view->setFont(QFont(QStringLiteral("Verdana")));
    b.lineEntry = new SalesLineEntry(b.rows, b.delegate, options, std::move(hooks.issue), owner);
    b.gridEntry = new SalesGridEntry(view, b.rows, b.delegate, settings, std::move(hooks.context), owner);
    b.gridEntry->setProductList(b.products);
    if (hooks.rowCheck)
        b.delegate->setRowCheck(std::move(hooks.rowCheck));
    const std::function<void()> edited = std::move(hooks.edited);
    QObject::connect(b.gridEntry, &SalesGridEntry::lineChanged, owner, [edited] {
        if (edited)
            edited();
    });
    Entry::GridWalk walk;
    walk.firstColumn = SalesGrid::kCode;
    walk.lastColumn = SalesGrid::kLastGridCol;
    walk.endColumn = SalesGrid::kProduct;
    walk.keyColumn = SalesGrid::kProductId;
    // A product taken by code or name goes on to the first quantity shown: the figure an operator
    // types next must never open the product box as a name.
    Entry::productThenQuantity(walk, SalesGrid::kCode, SalesGrid::kProduct, SalesGrid::kQty1);
    auto* entry = new Entry::GridEntry(view, b.rows, b.delegate, walk, owner);
    QObject::connect(entry, &Entry::GridEntry::entered, owner, [edited] {
        if (edited)
            edited();
    });
    return b;
}

} // namespace SalesItemGrid
