// The stock valuation as on a date, and the fast, slow and non-moving items of a period: one row
// per product of the company (or of one product group) with its stock and the rate of a basis,
// written into the work table TempTbl1 under the window's run in the order the report prints.
#pragma once

#include "ReportRuns.h"
#include "StockLedgerBuild.h"
#include "StockMovement.h"

class WorkProgress;

namespace StockValuation {

enum class Kind { Valuation, Fast, Slow, NonMoving };

struct Options
{
    Kind kind = Kind::Valuation;
    QDate from; // the period's first day (not used by the valuation)
    QDate to;   // the as-on date of the valuation, the period's last day otherwise
    int companyId = 0;
    int yearId = 0;
    bool selected = false; // "Selected" product group
    qint64 groupId = 0;    // the chosen group; 0 none
    StockMovement::RateBasis basis = StockMovement::RateBasis::LastPurchase;
};

// The window's checks: the valuation refuses an as-on date after today; the others a From date
// after the To date; the fast items "Selected" without a group.
Documents::Refusal checkOptions(const Options& options, const QDate& today);

// The rate of a product by the basis, as on the date, with the fallbacks of the report kind.
double rateOf(const StockLedger::Files& files, Kind kind, StockMovement::RateBasis basis, const QDate& date,
              qint64 prdId);

// A product group of the company by its name (trimmed, any case); 0 when none.
qint64 groupByName(const QSqlDatabase& masters, int companyId, const QString& name);

struct Session : ReportRuns::Session
{
    Session() : ReportRuns::Session({QStringLiteral("TempTbl1")}) {}
};

// Builds the run; returns its id. Throws db::DbError (nothing of the run stays).
qint64 build(Session& session, const Options& options, const StockLedger::Files& files,
             WorkProgress* progress = nullptr);

struct Row
{
    qint64 prdGrpId = 0;
    qint64 prdId = 0;
    double balQty = 0;
    double rate = 0;
    double totQty = 0;
};

// The run's rows in their printed order.
QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

// The report's heading: "Stock Valuation Report As On Date dd/MM/yyyy", or the items report's
// name, " From ", the From date, " To " and the To date.
QString heading(const Options& options);

} // namespace StockValuation
