// Reminder letters for payment: the sundry debtors (accounts of group 4) whose balance at the end
// of a date is a debit, the ones the user ticks written with their balances under the window's run
// into the work table RemLet, and one letter per row printed from a template chosen by the paper.
#pragma once

#include "ReportRequest.h"
#include "ReportRuns.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace ReminderLetters {

inline constexpr QLatin1StringView kTable = QLatin1StringView("RemLet");
// The group of the sundry debtors.
inline constexpr qint64 kDebtorsGroup = 4;

struct Debtor
{
    qint64 actId = 0;
    QString name;
    double balance = 0; // the debit balance, to the paisa
};

// The debtors with a debit balance at the end of the date, in the order of the accounts.
QList<Debtor> debtors(const QSqlDatabase& year, const QSqlDatabase& masters, const QDate& date, int companyId,
                      int yearId, WorkProgress* progress = nullptr);

// Writes the ticked debtors as a new run (the window's previous run deleted first); returns the
// run id. Nothing ticked writes an empty run.
qint64 fill(ReportRuns::Run& run, const QSqlDatabase& work, const QList<Debtor>& ticked);

// The papers of the paper list, by their item data 1 to 3, and the template each prints with.
QStringList paperNames();
QString templateFor(int paper);

// The template request over a run; preview (destination 0) and print (1) hand the template the
// same data files in the same order.
Printing::ReportRequest request(qint64 runId, int paper, const QDate& date, int destination);

} // namespace ReminderLetters
