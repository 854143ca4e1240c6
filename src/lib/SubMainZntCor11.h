// Start-up values of the program state and the helpers of the start-up module.
#pragma once

#include "db/Query.h"

#include <QSqlDatabase>

namespace SubMainZntCor11 {

// Sets the fixed values and the paths of the program's own files, clears the open-window
// flags and rebuilds the standard row filter from the current ids. Connections are left alone.
void InitGlobals();

// The standard row filter of the open company and year as text (kept in strCompYrCond):
// "NewId = 1 And OldId = 2 And SttsId = '1'".
QString BuildCompYrCond(int companyId, int yearId, const QString& statusId);

// The same filter for a query: "NewId = ? And OldId = ? And SttsId = ?" and its three values.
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
