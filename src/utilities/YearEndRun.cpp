/*
 * Runs the chosen carry steps in a fixed order and turns their outcomes into text. runCarries
 * hands each step to runStep as a function, and runStep converts a thrown standard exception into
 * a failed report, so the next step still runs. The reports keep the running order, and reportText
 * prints them in it.
 */
#include "YearEndRun.h"

#include "CarryBills.h"
#include "CarryExcise.h"
#include "FormErrors.h"
#include "WorkProgress.h"

#include <functional>

namespace YearEndRun {
namespace {

// The title is used just for the failure report; a step that succeeds supplies its own. The
// failure text promises that nothing was written, but runStep undoes nothing itself, so each step
// passed in must roll back its own work before the exception leaves it.
YearEnd::StepReport runStep(const QString& title, const QString& label, WorkProgress* progress,
                            const std::function<YearEnd::StepReport()>& step)
{
    if (progress)
        progress->setLabel(label);
    try {
        return step();
    } catch (const std::exception& e) {
        return YearEnd::StepReport{
            title,
            {QStringLiteral("Not done, nothing of this step was written: ") + FormErrors::describe(e)},
            true};
    }
}

} // namespace

QList<YearEnd::StepReport> runCarries(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                      CarryForward::Mode mode, const Steps& steps, WorkProgress* progress)
{
    QList<YearEnd::StepReport> reports;
    if (steps.balances)
        reports << runStep(QStringLiteral("Account balances"),
                           QStringLiteral("Updating Account Balances ..."), progress,
                           [&] { return CarryForward::carryAccountBalances(open, next, mode, progress); });
    if (steps.stock)
        reports << runStep(
            QStringLiteral("Product stock"),
            mode == CarryForward::Mode::Update ? QStringLiteral("Updating Product Stock ...")
                                               : QStringLiteral("Updating Product Balances ..."),
            progress,
            [&] { return CarryForward::carryProductStock(open, next, mode, steps.rateBy, progress); });
    if (steps.bills)
        reports << runStep(QStringLiteral("Unadjusted bills"),
                           QStringLiteral("Updating Account Adjustments ..."), progress,
                           [&] { return CarryBills::updateUnadjustedBills(open, next, progress); });
    if (steps.excise)
        reports << runStep(QStringLiteral("Pending excise entries"),
                           QStringLiteral("Updating Pending Excise Entry Numbers ..."), progress,
                           [&] { return CarryExcise::carryPendingEntries(open, next, progress); });
    // The same flag starts two separate steps, so the duty balances are still carried when the
    // pending entries fail.
    if (steps.excise)
        reports << runStep(QStringLiteral("Excise duty balances"),
                           QStringLiteral("Updating Excise Duty Balances ..."), progress,
                           [&] { return CarryExcise::carryDutyBalances(open, next); });
    // Reached after failed steps as well, since their exceptions end in runStep; progress may be
    // null.
    if (progress)
        progress->finish();
    return reports;
}

QString reportText(const QList<YearEnd::StepReport>& reports)
{
    QStringList out;
    for (const YearEnd::StepReport& r : reports) {
        out << r.title + (r.failed ? QStringLiteral(": failed") : QString());
        // Line breaks inside a message are indented too: "a\nb" becomes two lines, each four
        // spaces in, so long error texts stay under their title.
        for (const QString& line : r.lines)
            out << QStringLiteral("    ") + QString(line).replace(u'\n', QStringLiteral("\n    "));
    }
    return out.join(u'\n');
}

} // namespace YearEndRun
