// The save of the excise trading invoice as it completes the shared save request: the header's
// fixed columns (the sales account, stock updated), each line's issue against its RG23D entry
// (found and checked inside the transaction, written after the stock journal, removed with the lines
// on a re-save) and the accounts voucher of ExciseSalePosting, its rounding posted whatever the
// charges.
#pragma once

#include "ExciseSaleRows.h"
#include "VariantProfile.h"

namespace ExciseSaleSave {

inline constexpr qint64 kSalesGroup = 6;

// The issues of the invoice's lines, in grid order.
QList<ExciseSaleRows::Issue> issues(const QList<QStringList>& lines);

void complete(const Entry::ProfileDocument& doc, const Entry::Context& ctx, const Entry::Connections& cn,
              Entry::SaveRequest& request);

} // namespace ExciseSaleSave
