// The open company's heading as a report's first five formulas, as the master and rate reports
// print it.
#pragma once

#include "ReportRequest.h"

namespace Printing {

// Formulas 1 to 5: CompName, CompAdd1, CompAdd2, CompCity and CompPin of the open company.
void setCompanyFormulas(ReportRequest& rq);

} // namespace Printing
