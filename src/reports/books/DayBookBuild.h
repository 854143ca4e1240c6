// The day book: every accounts voucher of a period, voucher by voucher, its head posting and then
// each of its posting lines, built into the register work table JVTempReg under the window's run
// and printed through the RptDayBook.rpt template.
//
// A voucher's rows share its serial (SrNo, from 1 in date, prefix and number order). Every row
// stands on the side of its own posting: the head row on the header's, a line row on the line's.
// The rows are built in memory; they go to the table in one transaction on the work file, at once
// (build) or when an output first reads the table (rows, then the session's tableRunId), or go to
// the print engine straight from memory (table) with nothing written. A failing build or write rolls
// back and throws db::DbError.
#pragma once

#include "LedgerBuild.h"
#include "ReportRuns.h"
#include "TableRows.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class WorkProgress;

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

// One row of the book, as the table keeps it (its OpAmt is always 0).
struct Row
{
    int srNo = 0;
    qint64 file1Id = 0;
    QString docDate; // yyyy-MM-dd, as the voucher keeps it
    QString docNo;   // the head row's prefix and number trimmed, a line row's as stored
    int docId = 0;
    QString particulars; // the posting's account name
    QString remark;
    double drAmt = 0;
    double crAmt = 0;
};

// The book's rows in its order, kept compact: a year's book is millions of rows, and a row made
// whole (four texts) took 136 bytes, 600 MB for a busy year, each page of it faulted in afresh by
// every build. A voucher's texts are kept once, a row as its voucher, its account and its two
// amounts (24 bytes). Copies share the rows.
class Rows
{
public:
    struct Store; // how the rows are kept
    Rows() = default;
    explicit Rows(std::shared_ptr<const Store> store) : m_store(std::move(store)) {}
    qsizetype size() const;
    // The row as the table keeps it, made on each call.
    Row at(qsizetype i) const;
    const Store* store() const { return m_store.get(); }

private:
    std::shared_ptr<const Store> m_store;
};

struct Result
{
    qint64 runId = 0;
    int vouchers = 0;           // 0: nothing found, nothing written or held
    QList<qint64> withoutLines; // vouchers that have a head row and no posting lines
    Rows rows;                  // in the book's order
};

// Drops the session's earlier run and builds the period's rows, which the session holds and writes
// to the table only when an output asks for its tableRunId(); nothing is held when no voucher is
// found (runId stays 0). Throws db::DbError and leaves the session without a run. The progress, if
// given, is told how far the build is (out of twice the period's vouchers: their lines read, then
// their rows made) a few times a second; the build cannot stop part-way.
Result rows(ReportRuns::Session& session, const Options& options, const LedgerBuild::Files& files,
            WorkProgress* progress = nullptr);

// The held rows as a template reads the table: every column of JVTempReg, its JVTempRegId numbered
// from 1 as the run's own table numbers them, RunId the result's run; the values of the kinds the
// table gives back. Nothing is written.
Printing::TableRows table(const Result& result);

// Deletes the run's earlier rows and writes the period's at once. Throws db::DbError.
Result build(ReportRuns::Run& run, const Options& options, const LedgerBuild::Files& files);

// "Missing records in File2 of " and the voucher's id.
QString withoutLinesMessage(qint64 file1Id);

} // namespace DayBookBuild
