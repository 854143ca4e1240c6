// A merge run of another company's data into the open company and year: the ticked steps in their
// order, stopping after a step that failed (its own work rolled back, the steps before it kept),
// and the run's log `KMerge.log`, written anew by every run, with a header naming both companies
// and one line per step.
#pragma once

#include "MergeTransactions.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

class WorkProgress;

namespace MergeMatch {
struct Files;
}

namespace MergeYear {
struct Place;
}

namespace MergeRun {

struct Choice
{
    bool masters = false;
    bool rates = false;
    QList<MergeTransactions::Kind> kinds; // the transaction kinds ticked
};

struct Header
{
    QString sourceCompany;
    QDate sourceFrom, sourceTo;
    QString destCompany;
    QDate destFrom, destTo;
    QDateTime at;
};

// The source as the window shows it: its name, then its year on a line of its own.
QString sourceCaption(const QString& company, const QDate& from, const QDate& to);

// The five header lines of the log (the source caption's line break splits the second).
QStringList headerLines(const Header& h);

struct Outcome
{
    QStringList lines; // the log lines of the steps that ran
    bool failed = false;
    QStringList notMerged; // of the documents and vouchers found, those not merged, a line a reason
};

// The message a run that did not fail closes with: "Merging Completed." alone when every document
// and voucher found was merged, else followed by what was not, and where the log is.
QString closingMessage(const Outcome& out, const QString& logPath);

// The ticked steps: the master steps (accounts' groups, accounts, terms, units, product fields,
// products) followed by an empty line, then the rates, then (with the source year) the
// transaction step; the progress is told each step's caption.
Outcome run(const MergeMatch::Files& f, const Choice& choice, WorkProgress* progress = nullptr,
            const MergeYear::Place* year = nullptr);

// The log's place: the program's writable folder.
QString logPath();

// Writes the lines, each ended by CR LF, replacing the file whole; false with the reason when it
// cannot.
bool writeLog(const QString& path, const QStringList& lines, QString* error);

} // namespace MergeRun
