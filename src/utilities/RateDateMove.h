// The rate date job of the data management window: each product's earliest rate definition (of
// any kind) dated before the open year's first day is dated on that day, so that the year's
// rate look-ups find it; a product with a rate on that day already is left alone, so a second
// run changes nothing. One transaction on the masters file.
#pragma once

#include "YearEndFiles.h"

namespace RateDateMove {

YearEnd::StepReport run(const YearEnd::OpenYear& open);

} // namespace RateDateMove
