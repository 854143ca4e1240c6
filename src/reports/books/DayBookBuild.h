// The day book: every accounts voucher of a period, voucher by voucher, its head posting and then
// each of its posting lines, built into the register work table JVTempReg under the window's run
// and printed through the RptDayBook.rpt template.
//
// A voucher's rows share its serial (SrNo, from 1 in date, prefix and number order). Every row
// stands on the side of its own posting: the head row on the header's, a line row on the line's.
// The rows are written in one transaction on the work file; a failing build rolls back and throws
// db::DbError.
#pragma once

#include "LedgerBuild.h"
#include "ReportRuns.h"

#include <QDate>
#include <QList>
#include <QString>

namespace DayBookBuild {

inline constexpr QLatin1StringView kRegisterTable = QLatin1StringView("JVTempReg");

struct Options
{
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    // Only the vouchers of this prefix, compared trimmed and in any case.
    bool prefixOn = false;
    QString prefix;
};

struct Result
{
    qint64 runId = 0;
    int vouchers = 0;           // 0: nothing found, nothing written
    QList<qint64> withoutLines; // vouchers that have a head row and no posting lines
};

// Deletes the run's earlier rows and writes the period's. Throws db::DbError.
Result build(ReportRuns::Run& run, const Options& options, const LedgerBuild::Files& files);

// "Missing records in File2 of " and the voucher's id.
QString withoutLinesMessage(qint64 file1Id);

} // namespace DayBookBuild
