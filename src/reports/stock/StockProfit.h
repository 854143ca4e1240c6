// The product-wise profit of the products of the ticked groups over a period, into the work
// table PrdPrft under the window's run: "All Transactions", a ledger of opening stock, purchases
// and sales with the signed value of each row; or "Profit as per Sales", one row per sale line
// with its effective sale rate and the unit cost of a purchase-rate basis.
#pragma once

#include "ReportRuns.h"
#include "StockLedgerBuild.h"

class WorkProgress;

namespace StockProfit {

enum class Mode { AllTransactions, AsPerSales };
// "Last Purchase Rate", "Master Purchase Rate", "Revised Purchase Rate".
enum class Cost { LastPurchase, MasterPurchase, RevisedPurchase };

struct Options
{
    Mode mode = Mode::AsPerSales;
    Cost cost = Cost::LastPurchase;
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    QList<qint64> groups; // the ticked sub groups
};

struct Session : ReportRuns::Session
{
    Session() : ReportRuns::Session({QStringLiteral("PrdPrft")}) {}
};

// Builds the run; returns its id. Throws db::DbError (nothing of the run stays).
qint64 build(Session& session, const Options& options, const StockLedger::Files& files,
             WorkProgress* progress = nullptr);

// The effective rate of a sale: of the document line that belongs to the stock line (the n-th
// line of the product on the document for the n-th line of the product on the voucher), else of
// the product's latest sale line up to the date.
double saleRate(const QSqlDatabase& year, qint64 sf1Id, qint64 sf2Id, qint64 prdId, const QDate& date);

struct Row
{
    qint64 prdId = 0;
    QString prdName;
    QString prdSubGrp;
    QString prdMnGrp;
    QDate docDate;
    QString docNo;
    QString docType;
    QString partyName;
    double opQty = 0;
    double clStk = 0;
    double rctQty = 0;
    double isuQty = 0;
    double rate = 0;
    double profit = 0; // the signed value ("All Transactions") or the unit cost ("as per Sales")
    qint64 trnId = 0;
    int docId = 0;
    bool hasBalance = false; // false on a row of a kind that neither receives nor issues
};

QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

// A sale row's profit: quantity × (sale rate − unit cost).
inline double saleProfit(const Row& r)
{
    return r.isuQty * r.rate - r.rctQty * r.profit;
}

} // namespace StockProfit
