// The carry steps a window asked for, run one after another on the next year: each its own
// transaction, so a step that fails is rolled back and reported while the steps before it stay.
#pragma once

#include "CarryForward.h"
#include "YearEndFiles.h"

#include <QList>

class WorkProgress;

namespace YearEndRun {

struct Steps
{
    bool balances = false;
    bool stock = false;
    bool bills = false;
    bool excise = false;
    CarryForward::RateBy rateBy = CarryForward::RateBy::LastPurchase;
};

QList<YearEnd::StepReport> runCarries(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                      CarryForward::Mode mode, const Steps& steps, WorkProgress* progress);

// The report as the window shows it: each step's title, then its lines, indented.
QString reportText(const QList<YearEnd::StepReport>& reports);

} // namespace YearEndRun
