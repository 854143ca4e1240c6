// Reading, linking, selecting and ordering the rows a template prints.
#pragma once

#include "ReportExpr.h"
#include "ReportRequest.h"
#include "ReportTemplate.h"
#include "TemplateFiles.h" // the template looked up before its rows are read

#include <QStringList>
#include <functional>

class WorkProgress;

namespace Printing {

using Progress = WorkProgress;

struct ReportData
{
    RowSet rows; // selected rows, in printing order
    FormulaTable formulas;
    int rowsRead = 0; // what SQLite returned, before the rest of the selection
    // The rows of a subreport of the template linked to one of these rows (set when it has any).
    std::function<ReportData(const QString& name, const ReportTemplate& sub, const RowSet& parent, int row)>
        subreportRows;
};

// Which columns of the data files are read: every one, for a caller that looks into the rows
// itself, or only those the template and the caller's selection name (the rest read as Null), for
// the template's print: a year's register names a tenth of its tables' columns.
enum class ReportColumns { Every, Named };

// Reads the template's tables (in-memory rows, the caller's data files, or the template's default
// files of the open company and year), links them, keeps the rows that pass the template's and the
// caller's selections, and sorts them by the groups and sort keys. Throws ReportError.
ReportData loadReportData(const ReportTemplate& tpl, const ReportRequest& request, Progress* progress,
                          ReportColumns columns = ReportColumns::Every);

} // namespace Printing
