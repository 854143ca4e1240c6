// The registers that copy vouchers into the register work table JVTempReg before printing: the
// journal, debit-note and credit-note registers (each voucher's own posting, then its lines on the
// opposite side) and the expense and income summaries (one row per account of the group type:
// opening balance, debits and credits of the period). Each build replaces its window's run, in one
// transaction; a failure leaves nothing of it.
#pragma once

#include "CompanyFiles.h"
#include "ReportRuns.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace RegisterBuild {

inline constexpr QLatin1StringView kTable = QLatin1StringView("JVTempReg");

enum class Book { Journal, DebitNote, CreditNote };
enum class Summary { Expense, Income };

using Files = CompanyFiles;

struct Period
{
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    QString sttsId = QStringLiteral("1");
};

// A voucher of the period has no posting line: the build writes nothing.
class MissingLines : public std::runtime_error
{
public:
    explicit MissingLines(qint64 file1Id);
    qint64 file1Id() const { return m_file1Id; }
    // The text the window shows.
    static QString message();

private:
    qint64 m_file1Id;
};

// Copies the book's vouchers of the period, by date, into the run (its earlier rows deleted).
// Returns the number of vouchers; 0 writes nothing. Throws MissingLines or db::DbError, after
// which the run holds no rows of this build.
int buildVouchers(ReportRuns::Run& run, Book book, const Period& period, const Files& files);

// The accounts of the summary's group type (EXPN, INCO) of the company; none: the build cannot run.
bool hasAccounts(const QSqlDatabase& masters, int companyId, Summary summary);

// One row per account of the group type that has an opening balance or a posting in the period:
// opening = the balance before From, debits and credits = the account's own postings (a voucher's
// own or a line) of the period. Returns the number of rows; 0 writes nothing.
int buildSummary(ReportRuns::Run& run, Summary summary, const Period& period, const Files& files);

// A row of the table as a build wrote it (for the screen of a test).
struct Row
{
    QVariant srNo; // empty where the build leaves it
    qint64 file1Id = 0;
    QString docDate;
    QString docNo;
    QString particuler;
    QString docRmk;
    double drAmt = 0;
    double crAmt = 0;
    double opAmt = 0;
};
QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

} // namespace RegisterBuild
