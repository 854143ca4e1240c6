// The account master report (template RptActMst.rpt): the request that prints it with the
// company heading. The window RptActMst chooses where it goes.
#pragma once

#include "ReportRequest.h"

#include <QString>

namespace AccountMasterReport {

inline constexpr QLatin1StringView kTemplate = QLatin1StringView("RptActMst.rpt");

// The request: template, the company particulars as formulas, the masters file as the data of
// its tables, and the destination (0 window, 1 printer, 2 the PDF file named).
Printing::ReportRequest request(int destination, const QString& fileName);

// Limits the report to one company's groups and accounts (the master-report window sets it).
void selectCompany(Printing::ReportRequest& rq, int companyId);

} // namespace AccountMasterReport
