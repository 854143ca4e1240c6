// The item grids of the order and challan family as data: each variant's columns by fixed number,
// with captions padded to the widths of their design, editors and cell rules; the columns that
// carry ids are 0 wide and keep their numbers. The quotation's terms grid too.
#pragma once

#include "ChallanSettings.h"
#include "GridColumn.h"

#include <QList>

namespace OrderGrid {

// The columns of the kind's item grid; the challan of kind 10 lays out its extra quantity column
// and its rate decimals by its settings.
QList<Documents::GridColumn> columns(int docId, const Orders::ChallanSettings& settings = {});

// The quotation's terms grid: serial, term (list), value (text), the term's id (hidden).
QList<Documents::GridColumn> termColumns();

} // namespace OrderGrid
