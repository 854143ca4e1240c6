// Data of the open company and year deleted in bulk: whole tables (accounts or products with all
// transactions, all transactions, all but the opening ones) in one transaction over the masters
// and year files; the cash vouchers and documents of chosen kinds, or an account's over a period,
// one voucher or document at a time; and chosen kinds of documents over a period, one transaction
// per date. Documents go whole through the documents' own delete, and one that another document
// depends on (a challan or note a bill was made from, a bill with a salesman's commission, a
// counter bill whose codes are in use) is refused and named. An error on one document or voucher
// rolls that one back and is reported; the run goes on.
#pragma once

#include "YearEndFiles.h"

class WorkProgress;

namespace DeleteData {

enum class Option {
    None,
    AccountsAndTransactions,
    ProductsAndTransactions,
    Transactions,
    CashTransactions,
    AllButOpening,
    AccountTransactions,
};

struct Kinds
{
    bool sale = false, saleReturn = false, purchase = false, purchaseReturn = false;
    bool challan = false, goodsReceived = false, receipt = false, payment = false;
    bool any() const
    {
        return sale || saleReturn || purchase || purchaseReturn || challan || goodsReceived || receipt ||
               payment;
    }
};

struct Request
{
    Option option = Option::None;
    Kinds kinds;      // CashTransactions
    qint64 actId = 0; // AccountTransactions
    QDate from, to;   // AccountTransactions
};

// What is missing from the request before anything is deleted ("" when it may run).
QString missing(const Request& request);

// catalogue: the settings catalogue (DocIdDef), which names the kinds of each family.
YearEnd::StepReport run(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue, const Request& request);

struct Selection
{
    bool sales = false, challans = false, purchases = false;
    QDate from, to;
    bool any() const { return sales || challans || purchases; }
};

YearEnd::StepReport runSelected(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue,
                                const Selection& selection, WorkProgress* progress = nullptr);

} // namespace DeleteData
