// The order of a report's values: comparisons, equality as = tests it, and the ranks of many
// values in that order (what rows are sorted on).
#pragma once

#include "ReportValue.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Printing {

// The result of comparing two values: -1, 0, 1 (nulls compare as the other side's empty value).
int compareValues(const Value& a, const Value& b);
// Equality as = tests it: a Null equals only a Null.
bool equalValues(const Value& a, const Value& b);
// The values numbered in the order compareValues puts them in, from 0, values it finds equal with
// the same number, where that order holds over all of them: texts (with Nulls, as empty texts),
// numbers and flags (with Nulls, as 0) no two of which compareValues takes for equal while they
// differ, or valid dates (with Nulls, before them). Nothing for any other mix: the caller compares
// those values pair by pair.
std::optional<std::vector<int>> orderRanks(const std::vector<Value>& values);
// Whether orderRanks would number these values (every `stride`-th of `count` from `first`): the
// pairs compareValues compares are then in one consistent order. scratch is room for the check.
bool valuesOrderable(const Value* first, size_t count, size_t stride, std::vector<double>& scratch);

} // namespace Printing
