// LibFun01's helper for report requests: switches on the preview window's buttons.
#pragma once

#include "ReportRequest.h"

namespace LibFun01 {

// Called after a request's reset and before a report's own settings: every button and control
// of the preview window on, and the window opening maximised (window state 2).
void ShowReportWindowButtons(Printing::ReportRequest& request);

} // namespace LibFun01
