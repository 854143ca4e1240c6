// The check made when the cursor leaves a row of the sales grid: a row with a product needs a
// quantity or a free quantity, and with a quantity a total amount above 0. A row without a
// product always passes.
#pragma once

#include "ItemLine.h"
#include "Refusal.h"

namespace SalesRowCheck {

inline constexpr QLatin1StringView kNoQuantity =
    QLatin1StringView("Please enter the quantity or Free quantity.");
inline constexpr QLatin1StringView kZeroTotal =
    QLatin1StringView("The total amount of product should not be zero.");

Documents::Refusal check(const Documents::ItemLine& line, bool hasProduct);

// What a row lets the operator start typing in a column, as the grid reads its cells.
struct CellState
{
    int col = 0;
    bool hasProduct = false;
    double basicRate = 0; // "Basic Rate"
    double amount = 0;    // "Amount"
    qint64 challanId = 0; // the challan an imported line came from; 0 typed here
    QString challanNo;    // that challan's number
    // The challan the whole document was made from by its typed number (0 none), and the number.
    qint64 typedChallanId = 0;
    QString typedChallanNo;
    int taxPickMode = 0; // 3: rates include tax
};

// The refusal of an edit before its editor opens; none when the edit may start.
Documents::Refusal editRefusal(const CellState& cell);

} // namespace SalesRowCheck
