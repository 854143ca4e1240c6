// The item grid of a window on the sales columns, bound one way: the columns given, with their
// product, unit and tax lists and an emptied figure left to the line's calculation; the rows shown
// through the grid's one delegate; typed figures taken by SalesLineEntry; products, lists, batches
// and break-ups by SalesGridEntry; and the Enter walk from the code along the line to the challan
// column, then the next line's code (Enter on the name of a line without a product leaves the
// grid). The sales document window and the sales return window bind their grids through it, each
// giving its columns and its own hooks.
#pragma once

#include "GridColumn.h"
#include "InvoiceSettings.h"
#include "LineCalcOptions.h"
#include "SalesGridEntry.h"
#include "SalesLineEntry.h"

#include <QList>
#include <functional>

class QObject;
class QStandardItemModel;
class QTableView;

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

namespace SalesItemGrid {

// What the window gives the grid.
struct Hooks
{
    // The stock and batch checks of a quantity or free quantity about to be entered on a row.
    SalesLineEntry::IssueCheck issue;
    // What a product fill reads of the window: its date, party, salesman, kind, typed challan.
    SalesGridEntry::ContextSource context;
    // The check when the cursor leaves a row; none: the sales row check.
    std::function<Documents::Refusal(int row)> rowCheck;
    // A line changed (a figure entered, a product, list entry, batch or break-up taken): the
    // window brings its footer up to date.
    std::function<void()> edited;
};

// What the binding made, each a child of the owner.
struct Bound
{
    Documents::GridRows* rows = nullptr;
    Documents::GridDelegate* delegate = nullptr;
    // The products loaded once for the name column's list.
    QStandardItemModel* products = nullptr;
    SalesLineEntry* lineEntry = nullptr;
    SalesGridEntry* gridEntry = nullptr;
};

// Binds the columns to the view. settings and options are the window's own and outlive the grid:
// the entries read them as they stand at each entry.
Bound bind(QTableView* view, QList<Documents::GridColumn> columns, const Sales::InvoiceSettings& settings,
           const Documents::LineCalcOptions& options, Hooks hooks, QObject* owner);

} // namespace SalesItemGrid
