// The text, date and number functions of the report formula language (ReportExpr.h lists them).
#pragma once

#include "ReportExpr.h"

#include <QHash>
#include <QPair>
#include <span>

namespace Printing {

enum class ReportFunction : unsigned char {
    DateValue,
    FormatDate,
    AmountInWords,
    IndianNumber,
    Left,
    Mid,
    Right,
    Len,
    LowerCase,
    Round,
    Abs
};

// One of the functions below: what it is, and its least and most number of values.
struct ReportFunctionInfo
{
    ReportFunction id;
    int least;
    int most;
};

// The function of an upper-case name; nullptr when there is none such.
const ReportFunctionInfo* reportFunction(const QString& upperName);

// Calls one of them on values already worked out; throws ReportError on a value it cannot take.
Value callReportFunction(ReportFunction f, std::span<const Value> args, const QString& source);

// An amount with Indian digit grouping: 1234567.5 with 2 decimals -> "12,34,567.50".
QString indianGrouped(double amount, int decimals);

} // namespace Printing
