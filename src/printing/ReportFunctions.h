// The text, date and number functions of the report formula language (ReportExpr.h lists them).
#pragma once

#include "ReportExpr.h"

#include <QHash>
#include <QPair>
#include <vector>

namespace Printing {

// Upper-case names of the functions below with their least and most number of values.
const QHash<QString, QPair<int, int>>& reportFunctionArity();

// Calls one of them on values already worked out; throws ReportError on a value it cannot take.
Value callReportFunction(const QString& name, const std::vector<Value>& args, const QString& source);

// An amount with Indian digit grouping: 1234567.5 with 2 decimals -> "12,34,567.50".
QString indianGrouped(double amount, int decimals);

} // namespace Printing
