/*
 * Merges the ticked transaction kinds of a source year one after another and gathers their log
 * lines. A static table holds each kind's texts together with the class code or voucher kinds that
 * select its records, and mergeTransactionsOne uses it to route the kind to MergeDocuments or
 * MergeVouchers. The run function walks the kinds in enumerator order, not in the order ticked,
 * because later documents may name earlier ones, and leaves the loop at the first failure.
 */
#include "MergeTransactions.h"

#include "MergeDocuments.h"
#include "MergeVouchers.h"
#include "WorkProgress.h"

#include <optional>

namespace MergeTransactions {

namespace {

// The last two fields choose the source records: classCode for challans, notes, bills and returns,
// voucherKinds for the vouchers. Opening figures and quotations use neither and leave both empty.
struct MergeTransactionsKind
{
    const char* caption;
    const char* box;
    const char* title;   // shown while it runs
    const char* logName; // "<logName> Merged : n"
    const char* classCode;
    QList<int> voucherKinds;
};

const MergeTransactionsKind& mergeTransactionsKind(Kind k)
{
    // Indexed by the Kind value, so the rows must follow the enumerators: Kind::Quotation is 8 and
    // takes the ninth row. With the size fixed at kKinds, a forgotten row would still compile and
    // leave null texts at the end.
    static const MergeTransactionsKind kinds[kKinds] = {
        {"Delivery Challan", "ChDC", "Delivery Challan", "Delivery Challan", "DLCH", {}},
        {"GRN", "ChGRN", "GRN", "GRN", "MRNS", {}},
        {"Sales", "ChSale", "Sales Invoice", "Sales Invoice", "SALE", {}},
        {"Sales Return", "ChSalRet", "Sales Return", "Sales Return", "SLRT", {}},
        {"Purchase", "ChPur", "Purchase Voucher", "Purchase Voucher", "PURC", {}},
        {"Purchase Return", "ChPurRet", "Purchase Return", "Purchase Return", "PRRT", {}},
        {"Opening Balance", "ChOpBal", "Opening Balance", "Opening Balance", "", {}},
        {"Opening Stock", "ChOpStk", "Opening Stock", "Opening Stock", "", {}},
        {"Quotation", "ChQuot", "Quotation", "Quotation entries", "", {}},
        {"Cash Deposit", "ChCashDep", "Cash Deposit", "Cash Deposit", "", {62}},
        {"Cash Withdrawal", "ChCashWi", "Cash Withdrawal", "Cash Withdrawal", "", {63}},
        {"Receipt Voucher", "ChReceipt", "Receipt Voucher", "Receipt Voucher", "", {15, 67}},
        {"Payment Voucher", "ChPayment", "Payment Voucher", "Payment Voucher", "", {16, 68}},
        {"JV", "ChJV", "Journal Voucher", "JV", "", {64, 69}},
        {"Debit Note", "ChDr", "Debit Note", "Debit Note Voucher", "", {65, 70}},
        {"Credit Note", "ChCr", "Credit Note", "Credit Note", "", {66, 71}},
    };
    return kinds[int(k)];
}

std::optional<MergeMasters::StepResult> mergeTransactionsOne(const MergeYear::Place& p, Kind k)
{
    const MergeTransactionsKind& d = mergeTransactionsKind(k);
    const QString log = QString::fromLatin1(d.logName);
    // The four bill kinds differ only in their class, so the lambda supplies the log name and the
    // catalogue's kinds for the class code.
    const auto bills = [&](MergeDocuments::Class cls) {
        return MergeDocuments::documents(
            p, log, MergeYear::kindsOfClass(p.catalogue, QLatin1String(d.classCode)), cls);
    };
    switch (k) {
    case Kind::DeliveryChallan:
    case Kind::Grn:
        return MergeDocuments::stockDocuments(
            p, log, MergeYear::kindsOfClass(p.catalogue, QLatin1String(d.classCode)));
    case Kind::Sale:
        return bills(MergeDocuments::Class::Sale);
    case Kind::SaleReturn:
        return bills(MergeDocuments::Class::SaleReturn);
    case Kind::Purchase:
        return bills(MergeDocuments::Class::Purchase);
    case Kind::PurchaseReturn:
        return bills(MergeDocuments::Class::PurchaseReturn);
    case Kind::OpeningBalance:
        return MergeVouchers::openingBalances(p);
    case Kind::OpeningStock:
        return MergeVouchers::openingStock(p);
    case Kind::Quotation:
        return MergeDocuments::quotations(p);
    case Kind::CashDeposit:
        return MergeVouchers::vouchers(p, log, d.voucherKinds, MergeVouchers::Kind::CashDeposits);
    case Kind::CashWithdrawal:
        return MergeVouchers::vouchers(p, log, d.voucherKinds, MergeVouchers::Kind::CashWithdrawals);
    // Receipts, payments, journals, debit notes and credit notes end here, told apart by their
    // voucherKinds and log name alone. A new Kind without a case of its own would also be handled
    // as a voucher.
    default:
        return MergeVouchers::vouchers(p, log, d.voucherKinds, MergeVouchers::Kind::Vouchers);
    }
}

} // namespace

QString caption(Kind kind)
{
    return QString::fromLatin1(mergeTransactionsKind(kind).caption);
}

QString boxName(Kind kind)
{
    return QString::fromLatin1(mergeTransactionsKind(kind).box);
}

QList<Kind> allKinds()
{
    QList<Kind> all;
    // The cast relies on the enumerators running from 0 without gaps.
    for (int i = 0; i < kKinds; ++i)
        all << Kind(i);
    return all;
}

Outcome run(const MergeYear::Place& p, const QList<Kind>& ticked, WorkProgress* progress)
{
    Outcome out;
    // The caller's place is const, so a copy carries the progress down to the kinds.
    MergeYear::Place place = p;
    place.progress = progress;
    // A kind listed twice in ticked still runs once. The loop also passes unticked kinds, which is
    // how the Accounts heading gets its place after the quotations even when no quotation was
    // asked for.
    for (int i = 0; i < kKinds && !out.failed; ++i) {
        const Kind k = Kind(i);
        if (ticked.contains(k)) {
            if (progress) {
                progress->setLabel(QString::fromLatin1(mergeTransactionsKind(k).title));
                progress->step(0, 0);
            }
            // An empty optional adds no line and does not count as a failure, so the loop goes on.
            if (const std::optional<MergeMasters::StepResult> r = mergeTransactionsOne(place, k)) {
                // What was not merged goes both into the log lines and into a list of its own,
                // from which the closing message is built.
                out.lines << r->logLine << r->notes << r->notMerged;
                out.notMerged << r->notMerged;
                out.failed = r->failed;
            }
        }
        // The vouchers follow their own heading.
        if (k == Kind::Quotation && !out.failed)
            out.lines << QString() << QStringLiteral("Accounts");
    }
    return out;
}

} // namespace MergeTransactions
