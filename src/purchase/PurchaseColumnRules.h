// What the purchase grid takes at the keyboard, without a widget: which keys a cell refuses before
// its editor opens (a line without a product, a line with a quantity but no amount), the value
// checks of the figure columns on Enter, the figures of the line that follow a taken entry, and
// the check of a line the cursor leaves. The window's grid delegate asks these.
#pragma once

#include "GridRows.h"
#include "PurchaseLineCalc.h"
#include "PurchaseSettings.h"
#include "Refusal.h"

namespace PurchaseColumnRules {

inline constexpr QLatin1StringView kProductFirst = QLatin1StringView("Please select the product first.");
inline constexpr QLatin1StringView kAmountZero = QLatin1StringView("Amount can not be zero.");
inline constexpr QLatin1StringView kQtyAndFreeZero =
    QLatin1StringView("Qty and Free Qty both can not be zero.");
inline constexpr QLatin1StringView kTotalNotAboveZero =
    QLatin1StringView("Amount should not be less than or zero.");
inline constexpr QLatin1StringView kSelectTaxType = QLatin1StringView("Please select the tax type.");

// A key on the cell of a line: a column past the name on a line without a product is refused, and
// a column from the first discount on when the line has a quantity but no amount.
Documents::Refusal keyRefusal(const Documents::GridRows& rows, int row, int col);

// Enter with the typed text on a figure column: a negative value is refused (for the rate and the
// document quantity also 0, for the amount 0 on a line with a quantity), silently; a line tax
// without a tax type with its message. Columns without a check take anything.
Documents::Refusal entryRefusal(const Documents::GridRows& rows, int row, int col, const QString& typed);

// The line's figures after an entry taken in col (the cell already holds its stored text): the
// shortage after a quantity; an amount typed on a line without quantity is dropped with the
// discount, tax and total; otherwise the column's own steps and the line calculation at the
// footer's rates (PurchaseLineCells::entered).
void afterEntry(Documents::GridRows& rows, int row, int col, const Purchase::PurchaseSettings& settings,
                const PurchaseLineCalc::FooterRates& footer);

// The check of a line the cursor leaves; a line without a product passes.
Documents::Refusal rowRefusal(const Documents::GridRows& rows, int row,
                              const Purchase::PurchaseSettings& settings);

} // namespace PurchaseColumnRules
