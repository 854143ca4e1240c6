// Progress of a long report: preparing pages, then drawing them, through the program's one
// progress interface. A refused step ends the report with ReportError::kCancelled and writes
// nothing.
#pragma once

#include "WorkProgress.h"

#include <QString>

namespace Printing {

using Progress = WorkProgress;

// The dialog a report shows while it works: it has a Cancel button.
std::unique_ptr<WorkProgressDialog> makeProgressDialog(const QString& title);

// Shows what is being done and takes a step; throws ReportError(kCancelled) when the user stopped.
void checkedStep(Progress* progress, int done, int total, const QString& what);

} // namespace Printing
