// The two opening-balance reports: the register RptOpBal.rpt (window RptOpBal) and the report
// RptOpnBal.rpt (window frmOpnBalRpt). Builds their report requests and runs them.
#pragma once

#include "ReportRequest.h"

namespace OpBalReports {

enum class Kind { Register, Report };

// The request of a report: its template, the company particulars as formulas, the year file as
// data file 0 and the masters file as data file 1, and the destination (0 window, 1 printer,
// 2 file with the file name; -1 leaves the default, the window).
Printing::ReportRequest request(Kind kind, int destination, const QString& fileName);

// Runs a request; false when it failed (its error already shown).
bool run(const Printing::ReportRequest& rq);

} // namespace OpBalReports
