// Where a report shows its page count: the fields that print it, directly or through a formula,
// and whether it decides the layout (then a first pass counts the pages).
#pragma once

#include "ReportTemplate.h"

#include <vector>

namespace Printing {

// What a second pass needs from the first: how many pages each section has (the report, or each
// group that starts its page numbers again).
struct PageCounts
{
    std::vector<int> sectionPages;
};

// Whether the field shows the page count (its value or its suppression), directly or through one of
// the template's formulas.
bool showsPageCount(const ReportTemplate& tpl, const ReportElement& e);
// True when the page count decides where things go (a band shown or not, a wrapped field): then
// a first pass counts the pages. Other fields that show it are filled in after the one pass.
bool layoutNeedsPageCount(const ReportTemplate& tpl);

} // namespace Printing
