// The sales return a bill carries, as a document kind on the sales engine: it is stored as kind 11
// in SP/SPDet with the sales columns, posts on the return's side, and reads its settings under the
// sales invoice's form. What differs from a bill is data: the line calculation never rounds a tax
// to whole rupees, with tax in the footer a line's taxable value leaves its duties out, a typed
// footer charge renews those after it, no higher-education cess is charged, and the goods come in,
// so no stock is checked against them.
#pragma once

#include "DocumentKind.h"
#include "GridColumn.h"
#include "InvoiceSettings.h"
#include "LineCalcOptions.h"
#include "Refusal.h"

#include <QList>

namespace SalesReturn {

// The calculation options of a return with these settings.
Documents::LineCalcOptions calcOptions(const Sales::InvoiceSettings& settings);

// The return's grid: the sales grid's columns and numbers (so its lines are stored and posted as a
// bill's), without the higher-education cess and, when the window opens, the challan column.
QList<Documents::GridColumn> gridColumns(const Sales::InvoiceSettings& settings);

// The kind the return is saved, loaded and posted as.
Entry::DocumentKind documentKind(const Sales::InvoiceSettings& settings);
// The kind of the return a bill carries, on the bill's item columns.
Entry::DocumentKind documentKind(const QList<Entry::ItemColumn>& billColumns);

// The check when the cursor leaves a line of the return: a line with a product needs its quantity
// and free quantity together above 0.
inline constexpr QLatin1StringView kLineQuantity =
    QLatin1StringView("Quantity + Free quantity should not be less than or zero.");
Documents::Refusal lineCheck(bool hasProduct, double qty, double freeQty);

// The settings of the return window: the sales invoice's (the return has no entry-form row of its
// own), read for kind 7.
inline constexpr int kSettingsKind = Sales::kSalesInvoice;

} // namespace SalesReturn
