// The plans of the short, dispatch, shortage, pending-documents, salesman and one-document
// registers: what RegisterRun::plan() hands each of these forms to.
#pragma once

#include "RegisterRun.h"

namespace RegisterRun {

Plan shortRegisterPlan(const Choice& c);
Plan dispatchPlan(const Choice& c);
Plan shortagePlan(const Choice& c);
Plan pendingPlan(const Choice& c);
Plan pendingChallanPlan(const Choice& c);
Plan salesmanPlan(const Choice& c);
Plan billPlan(const Choice& c);

// The document kinds of a short register kind (1 to 8) and report type; empty for another kind.
QList<int> shortRegisterKinds(int shortKind, ReportType type);

// The salesman register's layouts: template, title text and the date format of its title.
struct SalesmanLayoutRow
{
    SalesmanLayout layout;
    const char* option; // the option's caption
    const char* name;   // the option's control name
    const char* templateName;
    const char* title;
    const char* dateFormat;
};
const QList<SalesmanLayoutRow>& salesmanLayouts();

} // namespace RegisterRun
