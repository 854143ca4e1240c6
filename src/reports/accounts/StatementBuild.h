// The final statements as rows of the work table PLStd (with their section differences in
// PLStdDiff): the trading and profit and loss account of a period, and the balance sheet as on a
// date with the year's result shared over the partners' capital accounts.
//
// Each side of a row is a group (its total), an account (listed under its group, never part of
// a total), a fixed line (stock, opening difference, the year's result) or empty. A build works
// out every row first, then writes the window's new run in one transaction on the work file
// (the previous run is deleted first); the balance sheet also stores the stock values, the
// result and the partners' capital in the settings file, in one transaction of its own. A
// failure rolls back and throws db::DbError, leaving no row of the failed run.
#pragma once

#include "CompanyFiles.h"
#include "ReportRuns.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class WorkProgress;

namespace StatementBuild {

// The year, the masters, the work file and the settings file (stock values, partners' capital).
using Files = CompanyFiles;

// One side of a row. amount is empty on a partner's information lines.
struct Side
{
    QString text = QStringLiteral(" ");
    std::optional<double> amount = 0.0;
    qint64 grpId = 0;
    qint64 actId = 0;

    bool taken() const { return grpId != 0 || actId != 0; }
    // Counted in the side's total: groups and fixed lines, never accounts.
    bool counted() const { return actId == 0; }
    double value() const { return amount.value_or(0.0); }
};

struct Row
{
    int srNo = 0;
    int sec = 1;
    Side left;
    Side right;
};

// The previous section's right total less its left total, per section in order (0 first).
struct SectionDiff
{
    int sec = 1;
    double preDiff = 0;
};

// The run a statement window owns.
struct Session : ReportRuns::Session
{
    Session() : ReportRuns::Session({QStringLiteral("PLStd"), QStringLiteral("PLStdDiff")}) {}
};

struct Period
{
    QDate from;
    QDate to;
    QDate yearFrom; // the opening balances count when from is the year's first day
    int companyId = 0;
    int yearId = 0;
};

// Trading and profit and loss account rows. withDetail lists the accounts under their groups.
// Stock values count only when above 0.
QList<Row> profitAndLossRows(const Files& files, const Period& period, double openingStock,
                             double closingStock, bool withDetail, WorkProgress* progress = nullptr);

// The year's net result from the year's first day to the date: closing stock less opening stock
// less the period amount of every purchase, sales, expense and income account. Positive a profit.
double yearResult(const Files& files, const Period& period, double openingStock, double closingStock);

// The balance sheet of a date. result: the year's result (yearResult); closingStock: the value
// the closing stock row shows (the same the result counts).
struct BalanceSheet
{
    QList<Row> rows;
    double result = 0;
    bool capitalAccountMissing = false;
    // Each partner's closing capital after the share of the result (positive a credit).
    QList<QPair<qint64, double>> capital;
};
BalanceSheet balanceSheet(const Files& files, const Period& period, double openingStock, double closingStock,
                          bool withDetail, WorkProgress* progress = nullptr);

// The box shown when the capital group has no account.
QString noCapitalAccountText();

QList<SectionDiff> sectionDiffs(const QList<Row>& rows);

// Writes the rows and their section differences as the session's new run; returns its id.
qint64 writeRun(Session& session, const QSqlDatabase& work, const QList<Row>& rows);

QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

// Stock values of a company and year in the settings file (StkSet); 0 and 0 without a row.
struct StockValues
{
    double opening = 0;
    double closing = 0;
};
StockValues loadStockValues(const QSqlDatabase& settings, int companyId, int yearId);
// Stores both values (and the result, when given) in the company and year's row, adding it when
// missing; returns its StkSetId.
qint64 saveStockValues(const QSqlDatabase& settings, int companyId, int yearId, const StockValues& values,
                       std::optional<double> result = std::nullopt);
// Stores the values, the result and every partner's capital in one transaction.
void saveBalanceSheetValues(const QSqlDatabase& settings, int companyId, int yearId,
                            const StockValues& values, const BalanceSheet& sheet);
// The opening balance of the opening stock account (14) of the year: the balance sheet's
// opening stock.
double openingStockAccount(const QSqlDatabase& year, int companyId, int yearId);

// The number as the partner lines write it: its shortest form (60, 12.5, -500).
QString numberText(double value);

} // namespace StatementBuild
