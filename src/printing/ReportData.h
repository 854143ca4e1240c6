// Finding a template file, and reading, linking, selecting and ordering the rows it prints.
#pragma once

#include "ReportExpr.h"
#include "ReportRequest.h"
#include "ReportTemplate.h"

#include <QStringList>
#include <functional>

class WorkProgress;

namespace Printing {

using Progress = WorkProgress;

// The folders searched for a template name, in order: the program folder (templates a company
// made or customised) and then the templates shipped with the program.
QStringList templateFolders();
// Replaces the shipped folders (tests, or an installation elsewhere); empty restores the default.
void setTemplateFolders(const QStringList& folders);
// The full path of a template name (letter case ignored), or a path given whole; empty when none.
QString findTemplate(const QString& name);

struct ReportData
{
    RowSet rows; // selected rows, in printing order
    FormulaTable formulas;
    int rowsRead = 0; // what SQLite returned, before the rest of the selection
    // The rows of a subreport of the template linked to one of these rows (set when it has any).
    std::function<ReportData(const QString& name, const ReportTemplate& sub, const RowSet& parent, int row)>
        subreportRows;
};

// Reads the template's tables (in-memory rows, the caller's data files, or the template's default
// files of the open company and year), links them, keeps the rows that pass the template's and the
// caller's selections, and sorts them by the groups and sort keys. Throws ReportError.
ReportData loadReportData(const ReportTemplate& tpl, const ReportRequest& request, Progress* progress);

} // namespace Printing
