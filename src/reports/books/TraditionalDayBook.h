// The traditional day book of one day, in the form of a cash day book: the day's debit and credit
// totals of every sales and purchase account, the head posting of every other voucher of the day,
// and every posting line of the day on an account that is neither, with the cash account's
// balance before the day and at its end on every row. Built into the work table DayBook under the
// window's run, in one transaction (a failing build rolls back and throws db::DbError), and
// printed through the RptDayBook2.rpt template.
#pragma once

#include "LedgerBuild.h"
#include "ReportRuns.h"

#include <QDate>
#include <QList>
#include <QString>

class WorkProgress;

namespace TraditionalDayBook {

inline constexpr QLatin1StringView kDayBookTable = QLatin1StringView("DayBook");
// The cash account whose balances the day book shows (the system's own "Cash").
inline constexpr qint64 kCashAccount = 1;

struct Options
{
    QDate date;
    int companyId = 0;
    int yearId = 0;
};

// One row as the template reads it.
struct Row
{
    int stage = 0; // 1 account total, 2 voucher head, 3 posting line
    QString docNo;
    QString docType;
    qint64 actId = 0;
    double dbtAmt = 0;
    double cdtAmt = 0;
    double opBal = 0;
    double clBal = 0;
};

// Deletes the run's earlier rows and writes the day's; returns the run id. Throws db::DbError.
qint64 build(ReportRuns::Run& run, const Options& options, const LedgerBuild::Files& files,
             WorkProgress* progress = nullptr);

QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

} // namespace TraditionalDayBook
