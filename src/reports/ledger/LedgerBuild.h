// The ledger of one account over a period, built into rows of a work table of DataWork.mdb.
//
// One build serves the account ledger and the books that look like it (several ledgers, the
// group-wise ledger, cash and bank books): they differ in the table the rows go to and in the
// options below, not in code. Every output (screen, text print, graphics print, template) reads
// the rows of one run.
//
// The rows of a build are kept in memory under a fresh run id (ReportRuns); the previous run of
// the same window is deleted first. They are written to the work file, in one transaction, only
// when an output reads them there. A failing build throws db::DbError: nothing of it stays, and
// the caller shows the error and prints nothing.
#pragma once

#include "CompanyFiles.h"
#include "Refusal.h"
#include "ReportRuns.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace LedgerBuild {

inline constexpr QLatin1StringView kLedgerTable = QLatin1StringView("ActLedg");
// MdlId of every row that comes from a posting of the accounts journal.
inline constexpr int kAccountsModule = 14;

// What the user asked for. Dates both inclusive; rate in percent per year.
struct Options
{
    QDate from;
    QDate to;
    qint64 actId = 0;
    int companyId = 0;
    int yearId = 0;
    bool filterOn = false;
    qint64 filterActId = 0;
    bool noDetails = false;
    bool interestOn = false;
    double rate = 0;
    // The opening row earns interest from the from date like any debit or credit (the ledger);
    // the multiple ledger gives it none.
    bool openingInterest = true;
    // The cash and bank books keep the voucher prefix as stored (the ledger trims it) and the
    // bank book cuts narrations to 254 characters.
    bool trimPrefix = true;
    int narrationWidth = 255;
    // The group-wise ledger: every row names the other side's account and group (ActId, GrpId);
    // a grouped voucher's head row moves the balance only, and its detail rows carry the lines'
    // amounts on the ledger account's side. The session's table must have those columns.
    bool groupWise = false;
    // Text page numbers (PageNo), counted as the rows are written, for the multiple ledger's
    // pages: lines per page (0: every row on page 1) and the margins in lines.
    int linesPerPage = 0;
    int topMargin = 0;
    int bottomMargin = 0;
};

// Lines a page's fixed parts take: the first page's heading, foot and margins, and a later
// page's.
inline constexpr int kFirstPageFixedLines = 14;
inline constexpr int kLaterPageFixedLines = 12;

// The files a build reads and writes: the year, the masters and the work file.
using Files = CompanyFiles;

// The window's run session on the table its rows go to, and what the ledger keeps between its
// builds: the voucher group number, which goes on rising over its builds.
class Session : public ReportRuns::Session
{
public:
    explicit Session(const QString& table = kLedgerTable)
        : ReportRuns::Session(QStringList{table}), m_table(table)
    {
    }
    const QString& table() const { return m_table; }
    int lastGroup = 0;
    // After a build with page numbers: the page of the last line and the lines counted on it.
    int pageNo = 1;
    int pageLines = 0;

private:
    QString m_table;
};

// Checks before a build, in the window's order: the dates, the rate, the filter account.
Documents::Refusal checkOptions(const Options& options);

// The account of a code typed in the code box (trimmed, any case), 0 when none; and the refusal
// the code box shows then.
qint64 accountByCode(const QSqlDatabase& masters, int companyId, const QString& code);
qint64 accountByName(const QSqlDatabase& masters, int companyId, const QString& name);
Documents::Refusal unknownCode();
Documents::Refusal unknownName();

// Interest of a row of the given date and signed amount (debit positive): amount × rate ÷ 100 ÷
// 365 × days to the To date, unrounded.
double interest(double signedAmount, double rate, const QDate& rowDate, const QDate& to);

// One row of a run, as every output reads it.
struct Row
{
    int srNo = 0;
    int pageNo = 1;
    int docGroup = 0;         // 0 when empty
    bool hasInterest = false; // false on detail rows (kept beside the ints: a row of 264 bytes)
    QDate docDate;            // null on detail rows
    QString docNo;
    QString docType;
    QString docInd;
    QString particulars;
    QString narration;
    QString chNo;
    QString chBank;
    double innerCol = 0;
    double drAmt = 0;
    double crAmt = 0;
    double interest = 0; // when hasInterest
    double balAmt = 0;
    qint64 trnId = 0;
    int docId = 0;
    int mdlId = 0;
    // The other side of the posting (account, group), on the group-wise ledger's rows; 0 on its
    // head rows. Written to its table, not read back.
    qint64 otherActId = 0;
    qint64 otherGrpId = 0;

    bool isOpening() const { return docInd.trimmed() == QLatin1String("0"); }
    bool isDetail() const { return !hasInterest; }
};

// Builds the rows and gives them to the window, which shows, prints and totals them from memory.
// The session holds them too, and writes them to its table only when an output reads the table
// (Session::tableRunId): a window that only shows its rows never writes them. A failing build
// throws db::DbError and leaves the session without a run.
QList<Row> rows(Session& session, const Options& options, const Files& files,
                WorkProgress* progress = nullptr);

// Builds the rows and writes them to the session's table at once; returns the run id (also kept in
// the session). Throws db::DbError; nothing of a failed build stays.
qint64 build(Session& session, const Options& options, const Files& files, WorkProgress* progress = nullptr);

QList<Row> readRows(const QSqlDatabase& work, const QString& table, qint64 runId);

// The figures under the ledger: period totals leave the opening row out, grand totals keep it.
struct Totals
{
    double periodDr = 0;
    double periodCr = 0;
    double grandDr = 0;
    double grandCr = 0;
    double interest = 0; // sum over every row that carries interest
};
Totals totals(const QList<Row>& rows);

} // namespace LedgerBuild

// Its texts and date move with it: a run of 100,000 rows is read without copying them.
Q_DECLARE_TYPEINFO(LedgerBuild::Row, Q_RELOCATABLE_TYPE);
