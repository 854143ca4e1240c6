// Selecting the rows a report prints: those that pass the template's selection and the caller's.
#pragma once

#include "ReportExpr.h"

#include <vector>

namespace Printing {

// The rows of cx.data (their numbers, rising) that pass both selections (a null one passes every
// row), each tested in the context `cx` at its row. A selection whose value cannot differ from row
// to row is tested once; one worked out from its row's cells alone, once for the rows that hold the
// same cells. Throws ReportError where a selection fails on a row.
std::vector<int> selectRows(EvalContext cx, const ExprPtr& own, const ExprPtr& caller);

} // namespace Printing
