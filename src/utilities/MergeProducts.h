// The product and rate steps of a merge of another company's masters into the open company. The
// product step adds the source products whose name the open company lacks, with their groups,
// name parts, suppliers, extra-field values and the rate rows kept under the product. The rate
// step adds the latest general rate of every item and the latest party-wise rate of every item
// and party, adding any product, group or party the destination lacks on the way; a rate whose
// item, party, type and date the destination already holds is left alone, so a second run adds
// nothing. Each step is one transaction on the destination's masters file, rolled back whole on a
// failure.
#pragma once

#include "MergeMasters.h"

namespace MergeProducts {

// "Product Main Groups Merged : n", the sub groups, the five name parts, then "Products Merged :
// n"; only the failure line when the step failed.
QList<MergeMasters::StepResult> products(const MergeMatch::Files& f);

// "Rates Merged : n".
MergeMasters::StepResult rates(const MergeMatch::Files& f);

} // namespace MergeProducts
