// The check made when the cursor leaves a row of the sales grid: a row with a product needs a
// quantity or a free quantity, and with a quantity a total amount above 0. A row without a
// product always passes.
#pragma once

#include "Refusal.h"
#include "SalesLine.h"

namespace SalesRowCheck {

inline constexpr QLatin1StringView kNoQuantity =
    QLatin1StringView("Please enter the quantity or Free quantity.");
inline constexpr QLatin1StringView kZeroTotal =
    QLatin1StringView("The total amount of product should not be zero.");

Documents::Refusal check(const Documents::SalesLine& line, bool hasProduct);

} // namespace SalesRowCheck
