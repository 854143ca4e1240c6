// The bill-wise reports: open items (AgA1) of a party or of the parties of a group as on a date,
// less what their adjustments (AgA2) had settled by that date, written as rows of the work table
// TmpBW under the run of the window that asked (ReportRuns). Four builds share one reading of an
// item's outstanding amount:
//   - pending bills of a party, with interest on what is overdue;
//   - adjusted bills of a party, one row per adjustment;
//   - the bills of a group (receivable, payable or both), naming the party on each row;
//   - the ageing analysis of a party or a group, each row in one of four columns of age.
//
// Amounts are signed on the pending, group and ageing rows: an item on the debit side ("1") as
// stored, one on the credit side ("2") negated, so receivables are positive and payables negative.
// A build deletes its window's previous run first and writes its rows in one transaction; a failing
// build rolls back and throws db::DbError. Every value reaches SQL as a bound parameter.
#pragma once

#include "CompanyFiles.h"
#include "Refusal.h"
#include "ReportRuns.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace BillWiseReport {

inline constexpr QLatin1StringView kTable = QLatin1StringView("TmpBW");

// The files a build reads and writes: bill-wise items in the year file, names in the masters file,
// the kinds' class codes in the settings catalogue, the rows in the work file.
using Files = CompanyFiles;

// The open company, year and location, and the as-on date (inclusive).
struct Scope
{
    int companyId = 0;
    int yearId = 0;
    int locId = 1;
    QDate asOn;
};

// Which documents of a party's pending bills are listed.
enum class Bills { All, Purchase, Sales };
// Which side of the items: debit items, credit items, or both.
enum class Side { Receivable, Payable, Both };

// The document kinds of sales and purchase bills (the "bills only" choices), and the wider lists
// that decide the sign of interest.
const QList<int>& salesKinds();
const QList<int>& purchaseKinds();
bool earnsInterest(int docId); // a sales kind: interest as computed
bool paysInterest(int docId);  // a purchase kind: interest negated

// The label a row shows for a kind's class code. The pending bills of a party shorten payments
// too ("Paynt"); the other lists keep PVWP.
enum class Labels { Party, Other };
QString kindLabel(const QString& classCode, Labels labels);

// Interest on an outstanding amount at a yearly rate in percent, for the days from the due date
// to the as-on date (negative before the due date); unrounded.
double interest(double balance, double rate, const QDate& dueDate, const QDate& asOn);

// Pending bills of one party.
struct PendingOptions
{
    Scope scope;
    qint64 actId = 0;
    Bills bills = Bills::All;
    bool interestOn = false;
    double rate = 0; // percent per year
};
// The check before the run: interest ticked without a rate above 0.
Documents::Refusal checkInterest(bool interestOn, double rate);
int buildPending(ReportRuns::Run& run, const PendingOptions& o, const Files& f,
                 WorkProgress* progress = nullptr);

// Adjusted bills of one party: each adjustment made by the as-on date of a bill dated by then.
int buildAdjusted(ReportRuns::Run& run, const Scope& scope, qint64 actId, const Files& f,
                  WorkProgress* progress = nullptr);

// The bills of the parties of a group; salesPurchaseOnly narrows Receivable to sales bills and
// Payable to purchase bills (Both ignores it).
struct GroupOptions
{
    Scope scope;
    qint64 grpId = 0;
    Side side = Side::Both;
    bool salesPurchaseOnly = false;
};
int buildGroup(ReportRuns::Run& run, const GroupOptions& o, const Files& f, WorkProgress* progress = nullptr);

// The ageing limits in days as typed; an empty box counts as 0, and a limit of 0 switches off the
// column it starts.
struct AgeingLimits
{
    QString text1, text2, text3;
    double first() const;
    double second() const;
    double third() const;
};
// The check of the limits, in the window's order (the account or group choice is the window's).
Documents::Refusal checkLimits(const AgeingLimits& limits);
// The column (1 to 4) an item of that age falls in: up to the first limit; above it up to the
// second; above that up to the third; above the third. Upper limits belong to their column.
int ageingColumn(int days, const AgeingLimits& limits);
// A limit as the column formulas take it: its number written as text ("030" gives "30").
QString limitNumber(const QString& typed);

struct AgeingOptions
{
    Scope scope;
    bool byGroup = false;
    qint64 id = 0; // the account, or the group when byGroup
    Side side = Side::Both;
    AgeingLimits limits;
};
int buildAgeing(ReportRuns::Run& run, const AgeingOptions& o, const Files& f,
                WorkProgress* progress = nullptr);

// One row of a run, as tests and the screen read it.
struct Row
{
    qint64 agId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    QString docType;
    QDate dueDate;
    double docAmt = 0;
    double balAmt = 0;
    QDate curDate;
    double interest = 0;
    QString account;
    QString docPrefA;
    qint64 docNoA = 0;
    QDate docDateA;
    QString docTypeA;
    double adjAmt = 0;
    int ageDays = 0;
    int ageCol = 0;
};
QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

// The group picked by its code or name (trimmed, any case) in the company; 0 when none. Accounts
// are picked as the ledger picks them (LedgerBuild::accountByCode).
qint64 groupByCode(const QSqlDatabase& masters, int companyId, const QString& code);
qint64 groupByName(const QSqlDatabase& masters, int companyId, const QString& name);

} // namespace BillWiseReport
