// The credit limit report: the closing balance of every account of an asset, liability or
// employee group as on a date, written under the window's run into the work table ActBal, beside
// the accounts' credit limits (ActLimit). Only accounts with a limit are printed, though every
// account of the group gets its balance row.
//
// Balances are signed, a debit positive and a credit negative. A build deletes its window's
// previous run first and writes its rows in one transaction; a failure rolls back and throws.
#pragma once

#include "CompanyFiles.h"
#include "Refusal.h"
#include "ReportRequest.h"
#include "ReportRuns.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace CreditLimit {

inline constexpr QLatin1StringView kTable = QLatin1StringView("ActBal");

using Files = CompanyFiles;

struct Group
{
    qint64 id = 0;
    QString name;
};
// The company's groups of types ASST, LIAB and EMPY, and of its customers and suppliers (CUST,
// SUPL), by name.
QList<Group> groups(const QSqlDatabase& masters, int companyId);

// The check before the run: a group must be chosen.
Documents::Refusal checkGroup(qint64 grpId);

// Writes the balances of the group's accounts as on the date (end of day); returns the rows written.
int build(ReportRuns::Run& run, qint64 grpId, const QDate& asOn, int companyId, int yearId, const Files& f,
          WorkProgress* progress = nullptr);

// One printed line: an account of the run that has a credit limit.
struct Line
{
    qint64 actId = 0;
    QString name;
    double limit = 0;
    double balance = 0;
    // What the debit balance exceeds the limit by; 0 within it.
    double excess() const;
};
QList<Line> lines(const QSqlDatabase& masters, const QSqlDatabase& work, qint64 runId, int companyId);

// The title the report prints under the company's name.
QString title(const QString& groupName, const QDate& asOn);

// The report as a text file (Latin-1, CR LF line ends), for the File destination.
QByteArray text(const QList<Line>& lines, const QString& title);

// The path a typed file name is written to: the program folder, the name and ".Txt".
QString filePath(const QString& typedName);

// The template request over the run (destination 0 preview, 1 printer).
Printing::ReportRequest request(qint64 runId, const QString& title, int destination);

} // namespace CreditLimit
