// A purchase grid row as a line record and back, and the line calculation run on a row: what the
// window does after an entry is taken. Only the cells whose figure the calculation changed are
// rewritten, so a cell keeps the text it was stored with (a discount rate with four places) while
// its figure stands.
#pragma once

#include "GridRows.h"
#include "LineCalcOptions.h"
#include "PurchaseLine.h"
#include "PurchaseLineCalc.h"
#include "PurchaseSettings.h"

namespace PurchaseLineCells {

// The calculation's options from the window's settings record.
Documents::LineCalcOptions lineOptions(const Purchase::PurchaseSettings& settings);

// The figures of the row, each read as the number its cell starts with.
Purchase::PurchaseLine lineOf(const Documents::GridRows& rows, int row);

// Every line of the grid (not the blank last row) as a line record, in the grid's order.
QList<Purchase::PurchaseLine> linesOf(const Documents::GridRows& rows);
// Writes lines renewed as a whole (the landing costs and profits after a footer rate changed) back
// into their rows, the figures that differ only.
void writeLines(Documents::GridRows& rows, const QList<Purchase::PurchaseLine>& lines, int rateDecimals);

// Writes the figures that differ from `before` into the row: money with two decimals, the rate
// with the rate decimals, the sub-total as it results.
void writeChanged(Documents::GridRows& rows, int row, const Purchase::PurchaseLine& before,
                  const Purchase::PurchaseLine& after, int rateDecimals);

// Recalculates the row after an entry in `col` and writes what changed.
void recalculate(Documents::GridRows& rows, int row, int col, const Purchase::PurchaseSettings& settings,
                 const PurchaseLineCalc::FooterRates& footer);

// The row after an entry taken at the keyboard in `col` (PurchaseLineCalc::columnEntered); writes
// what changed.
void entered(Documents::GridRows& rows, int row, int col, const Purchase::PurchaseSettings& settings,
             const PurchaseLineCalc::FooterRates& footer);

} // namespace PurchaseLineCells
