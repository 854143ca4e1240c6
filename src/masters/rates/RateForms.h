// The windows of the dated product rates, added to the form registry by their form names: the
// product rate form, the change, deletion and bulk update of rates, the price list and the
// purchase rate report.
#pragma once

namespace RateForms {

void registerForms();

} // namespace RateForms
