// Closing balances of accounts as on a date, built into the work table TBStd of DataWork.mdb: the
// trial balance (every account) and the schedule (the accounts of one group).
//
// A build makes the rows of the accounts whose balance, rounded to the paisa, is not 0, under a
// fresh run id of its window (ReportRuns); the window's previous run is deleted first. The
// window shows and prints the rows from memory; the session holds them and writes them to TBStd,
// in one transaction, when a template or a caller by the run id first reads the table
// (tableRunId). A failing build or write rolls back and throws db::DbError: nothing of it stays,
// and the caller shows the error and prints nothing. The balances of all accounts come from one
// pass over the postings, not one query per account.
#pragma once

#include "LedgerBuild.h"
#include "ReportRuns.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class WorkProgress;

namespace TrialBuild {

inline constexpr QLatin1StringView kTrialTable = QLatin1StringView("TBStd");

using Files = LedgerBuild::Files;

// One row of a run with the names the masters file gives ("" for a missing account/group).
struct Row
{
    int srNo = 0;
    double amt = 0;
    qint64 actId = 0;
    qint64 actGrpId = 0;
    QString actName;
    QString grpName;
};

// The run a trial balance or schedule window owns, and the rows of its last build.
struct Session : ReportRuns::Session
{
    Session() : ReportRuns::Session({QString(kTrialTable)}) {}
    QList<Row> rows;
};

// Closing balance (opening + debits - credits up to the end of the date) of every account of the
// year that has an opening balance or a posting, rounded to the paisa; positive a debit.
QHash<qint64, double> closingBalances(const QSqlDatabase& year, const QDate& asOn, int companyId, int yearId);

// Every account with a group (by group, then name), then those without one (by name). SrNo
// counts every account read, so an account with a zero balance leaves a gap. The rows come in
// that order and are held by the session (Session::rows too). With no account in a group nothing
// changes and the session's last rows are returned.
QList<Row> trialBalanceRows(Session& session, const Files& files, const QDate& asOn, int companyId,
                            int yearId, WorkProgress* progress = nullptr);

// The accounts of one group by name; SrNo 1, 2, 3 over the rows made. With no account in the
// group nothing changes and the session's last rows are returned.
QList<Row> scheduleRows(Session& session, const Files& files, const QDate& asOn, qint64 actGrpId,
                        int companyId, int yearId, WorkProgress* progress = nullptr);

// The same builds with the rows written to TBStd at once; they return the run id (the session's
// run id, 0 before the first run, when nothing changed).
qint64 buildTrialBalance(Session& session, const Files& files, const QDate& asOn, int companyId, int yearId,
                         WorkProgress* progress = nullptr);
qint64 buildSchedule(Session& session, const Files& files, const QDate& asOn, qint64 actGrpId, int companyId,
                     int yearId, WorkProgress* progress = nullptr);

enum class Order {
    GroupThenAccount, // ActGrpId, ActId: the text prints
    GroupThenSerial,  // ActGrpId, SrNo: the schedule screen
    Serial,           // SrNo: the trial balance screen (grouped first, then group 0)
};

QList<Row> readRows(const Files& files, qint64 runId, Order order);
// A build's rows in the order readRows gives.
QList<Row> sorted(QList<Row> rows, Order order);

// Group of an account (0 when none or unknown).
qint64 groupOfAccount(const QSqlDatabase& masters, qint64 actId);

// The group picker: the id of a group by code or by name (trimmed, any case; bound), 0 when none.
qint64 groupByCode(const QSqlDatabase& masters, int companyId, const QString& code);
qint64 groupByName(const QSqlDatabase& masters, int companyId, const QString& name);
QString groupName(const QSqlDatabase& masters, qint64 actGrpId);
QString groupCode(const QSqlDatabase& masters, qint64 actGrpId);

} // namespace TrialBuild
