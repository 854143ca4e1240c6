// The transaction step of a merge run: the ticked kinds of the source year merged into the open
// year in a fixed order (challans and notes before the bills that name them, opening figures,
// quotations, then the vouchers after the "Accounts" line), each kind one step whose line the log
// takes; the run stops at a kind that failed, the kinds before it kept.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class WorkProgress;

namespace MergeYear {
struct Place;
}

namespace MergeTransactions {

// In the order a run merges them.
enum class Kind {
    DeliveryChallan,
    Grn,
    Sale,
    SaleReturn,
    Purchase,
    PurchaseReturn,
    OpeningBalance,
    OpeningStock,
    Quotation,
    CashDeposit,
    CashWithdrawal,
    Receipt,
    Payment,
    Journal,
    DebitNote,
    CreditNote,
};
inline constexpr int kKinds = 16;

QString caption(Kind kind); // the check box's caption: "Delivery Challan", "GRN", "Sales"...
QString boxName(Kind kind); // its object name: "ChDC", "ChGRN", "ChSale"...
QList<Kind> allKinds();

struct Outcome
{
    QStringList lines;
    bool failed = false;
    QStringList notMerged; // the kinds' lines of what they found and did not merge
};

// The ticked kinds; the progress is told each kind's title.
Outcome run(const MergeYear::Place& p, const QList<Kind>& ticked, WorkProgress* progress = nullptr);

} // namespace MergeTransactions
