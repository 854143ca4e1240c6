// The first steps of a merge of another company's masters into the open company: account groups,
// accounts with their details, terms, units and product extra fields. Each step adds the source
// rows whose name the destination does not hold yet (a new group or account never takes a fixed
// key: its key is at least 31) and leaves the rest alone, so a second run adds nothing. Each step
// is one transaction on the destination's masters file: a step that fails is rolled back, named
// with its error, and the run stops there; the steps before it stay.
#pragma once

#include "MergeMatch.h"

#include "db/Query.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QSqlRecord;
class WorkProgress;

namespace MergeMasters {

struct StepResult
{
    QString logLine; // "Accounts Merged : 12", or the step and its error
    int added = 0;
    bool failed = false;
    QStringList notes; // rows the step passed over and why, logged after its line
    // Of the documents or vouchers the step found, those it did not merge: a line for each reason,
    // naming their numbers, for the log (after the notes) and the run's closing message.
    QStringList notMerged;
};

// The line of a step that failed, rolled back whole: its tag and the error.
StepResult failed(const QString& tag, const std::exception& e);

// One step over every row of the source query, in one transaction on the destination: `one` says
// whether it added the row. "<title> Merged : <n>", or on a failure the tag and the error, with
// the whole step rolled back.
StepResult runStep(const MergeMatch::Files& f, const QString& title, const QString& tag,
                   const QString& sourceSql, const db::Params& params,
                   const std::function<bool(const QSqlRecord&)>& one);

StepResult accountGroups(const MergeMatch::Files& f);
// An account whose group has no namesake takes its group along.
StepResult accounts(const MergeMatch::Files& f);
StepResult terms(const MergeMatch::Files& f);
StepResult units(const MergeMatch::Files& f);
StepResult productFields(const MergeMatch::Files& f);

// The five steps in their order, stopping after a step that failed.
QList<StepResult> run(const MergeMatch::Files& f, WorkProgress* progress = nullptr);

} // namespace MergeMasters
