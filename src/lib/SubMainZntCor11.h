// Start-up values of the program state and the helpers of the start-up module.
#pragma once

#include "db/Query.h"

#include <QSqlDatabase>

namespace SubMainZntCor11 {

// Sets the fixed values and the paths of the program's own files and clears the open-window
// flags. Connections are left alone.
void InitGlobals();

// The standard row filter of the open company and year for a query: "NewId = ? And OldId = ? And
// SttsId = ?" and its three values.
struct RowFilter
{
    QString sql;
    db::Params params;
};
RowFilter CompYrFilter();

// Fills the company particulars from NewMst of the system database; tells the user and leaves
// them as they were when the company has no row.
void LoadCompanyInfo(int companyId, const QSqlDatabase& cn);

// True when no restaurant table transaction names the table in any of its five table columns.
bool IsTableFree(const QSqlDatabase& cn, int tableId);

// Deletes the excise register rows of purchases (kind 225) whose purchase document is gone,
// in one transaction; stops and rolls back at the first error, which it reports.
bool CorrectEx1(const QSqlDatabase& cn);

} // namespace SubMainZntCor11
