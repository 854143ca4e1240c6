// The reset and reprocess of the postings of saved documents in a period: the reset removes the
// stock vouchers (and, for counter bills alone, the accounts vouchers) of the chosen kinds; the
// reprocess walks every chosen document with lines and writes its stock journal afresh through
// the entry engine's posting (the vouchers its old links name are replaced, so a second run
// leaves one), and for a counter bill the voucher of its means of payment: the net credited to the
// sales account, one debit line per means. Each document is one transaction; a failure rolls that
// one back, keeps its previous rows, and the walk goes on with the next, naming it.
#pragma once

#include "RecalcRun.h"

#include <QDate>
#include <QStringList>

class WorkProgress;

namespace Reprocess {

// The kinds offered, in the order of their check boxes.
enum class Option { Counter, Pharma, SalesStd, PurchaseReturnStd, Challans };
inline constexpr int kOptions = 5;
QString caption(Option o);
QString boxName(Option o);

struct Choice
{
    bool ticked[kOptions] = {};
    QDate from, to;
    bool any() const;
    // The kinds whose accounts vouchers the reset removes (counter bills and pharma sales alone:
    // none once a standard sale or purchase return is ticked), and every kind walked.
    QList<int> accountsKinds() const;
    QList<int> stockKinds() const;
};

inline constexpr QLatin1StringView kNoOption = QLatin1StringView("Please select document option");
inline constexpr QLatin1StringView kNoType =
    QLatin1StringView("Please select at least one transaction type.");
inline constexpr QLatin1StringView kDateOrder =
    QLatin1StringView("To date should be either more than or equal to from date.");
inline constexpr QLatin1StringView kResetDone = QLatin1StringView("Data has been reset successfully.");
inline constexpr QLatin1StringView kNotFound =
    QLatin1StringView("Not found any transaction from your selected options.");
inline constexpr QLatin1StringView kProcessDone = QLatin1StringView("Reprocess of data completed.");
QString resetWarning();
QString startQuestion();

// The refusal of a choice before either run ("" when it may run): none ticked, or the dates the
// wrong way round.
QString refusal(const Choice& c, bool reset);

struct ResetResult
{
    int stockVouchers = 0;
    int accountsVouchers = 0;
};

// One transaction: the stock vouchers of the kinds in the period, and the accounts vouchers of
// accountsKinds().
ResetResult reset(const Recalc::Place& place, const Choice& c);

struct ProcessResult
{
    int documents = 0;     // walked
    int stockVouchers = 0; // written (a document that moves no stock gets none)
    int paymentVouchers = 0;
    QStringList notPosted; // counter bills whose means of payment do not add up to their net
    QStringList failed;    // "document: error", each rolled back
};

ProcessResult process(const Recalc::Place& place, const Choice& c, WorkProgress* progress = nullptr);

// The net of a counter bill from its stored figures (BillFigures), to the paisa; the lines' tax and
// admin charge are added unless the bill records rates that hold them.
double counterNet(const QSqlDatabase& cnYear, qint64 spId);

} // namespace Reprocess
