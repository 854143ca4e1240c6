// The vouchers and opening figures of a merge of another company's year. A voucher dated within
// the open year is copied with its lines, sub-lines and (cash deposits) counted notes under new
// keys, its accounts translated by name (added when missing); a voucher that is the posting of a
// source document is left to the document's own merge, and one whose kind, prefix and number the
// open year holds is passed over. Each party a voucher names keeps its amount on account
// bill-wise.
//
// Opening balances and opening stock are merged when the source year starts within the open
// year: an account or product the open year lacks is added; one it holds takes the source's
// figure added, takes it instead, or keeps its own, as chosen. A party's opening bill-wise item
// moves by exactly what its balance moved.
#pragma once

#include "MergeYear.h"

#include <optional>

namespace MergeVouchers {

enum class Kind {
    Vouchers,        // receipts, payments, journals, notes: accounts as the source names them
    CashDeposits,    // their lines on the cash account, with their counted notes
    CashWithdrawals, // their lines on the cash account
};

// "<title> Merged : n".
MergeMasters::StepResult vouchers(const MergeYear::Place& p, const QString& title, const QList<int>& kinds,
                                  Kind kind);

// "Opening Balance Merged : n" and "Opening Stock Merged : n" (rows added); nothing at all, not
// even the line, when the source year does not start within the open year.
std::optional<MergeMasters::StepResult> openingBalances(const MergeYear::Place& p);
std::optional<MergeMasters::StepResult> openingStock(const MergeYear::Place& p);

// What an existing figure becomes under the choice.
double openingFigure(MergeYear::Opening choice, double existing, double source);

} // namespace MergeVouchers
