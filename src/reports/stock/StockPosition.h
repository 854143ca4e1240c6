// The stock position: each chosen product's closing stock on one date against its minimum and
// maximum levels (the shortfall below the minimum, the excess over the maximum), filtered by a
// stock condition, written into the work table StkPos under the window's run.
#pragma once

#include "ReportHeldRows.h"
#include "StockLedgerBuild.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace StockPosition {

// The stock conditions in the order of the window's options.
enum class Condition { ZeroStock, NonZeroStock, All, FilterQuantity, MinimumOnly, ExcessOnly };
// "Equal To", "Less Than", "Greater Than".
enum class Compare { EqualTo, LessThan, GreaterThan };

struct Options
{
    QDate asOn;
    int companyId = 0;
    int yearId = 0;
    QList<qint64> groups;  // the ticked sub groups
    qint64 supplierId = 0; // > 0: only the products recorded with that supplier
    Condition condition = Condition::All;
    Compare compare = Compare::EqualTo;
    double quantity = 0; // of "Filter Quantity"
};

// Whether a product of that balance and levels is listed under the condition.
bool passes(const Options& options, double balance, double minLevel, double maxLevel);

// The window's run: its rows go at the next build and when the window closes.
struct Session : ReportHeldRows::Session
{
    Session() : ReportHeldRows::Session({QStringLiteral("StkPos")}) {}
};

// "Out of financial year." (caption "Validation Message", focus dtpDate) for a date outside.
Documents::Refusal checkDate(const QDate& asOn, const QDate& yearFrom, const QDate& yearTo);

struct Row
{
    qint64 prdId = 0;
    QString prdCode;
    QString prdName;
    QString prdSubGrp;
    QString prdMnGrp;
    double balStk = 0;
    double minLevel = 0;
    double maxLevel = 0;
    double dificit = 0;
    double overStk = 0;
    QString unit;
    QString location;
};

// Builds the rows for the window, which shows them from memory, in readRows' order. The session
// holds them and writes them to StkPos only when an output asks for its tableRunId(); its template
// reads them from memory (the session's table, ReportHeldRows::request). Throws db::DbError and
// leaves the session without a run.
QList<Row> rows(Session& session, const Options& options, const StockLedger::Files& files,
                WorkProgress* progress = nullptr);

// Builds the run and writes its rows at once; returns its id. Throws db::DbError (nothing of the
// run stays).
qint64 build(Session& session, const Options& options, const StockLedger::Files& files,
             WorkProgress* progress = nullptr);

// The run's rows by main group, sub group and product name.
QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

// A supplier of at least one product, by its name typed (trimmed, any case); 0 when none.
qint64 supplierByName(const QSqlDatabase& masters, int companyId, const QString& name);

} // namespace StockPosition
