// Every line of the open year's receipts and payments given the cheque number, cheque date and
// drawn-on bank of its voucher. A voucher without a cheque date or a bank is left alone and
// named in the report; the copy is one transaction on the year's file, rolled back and reported
// whole when it fails.
#pragma once

#include "YearEndFiles.h"

class WorkProgress;

namespace ChequeDetailsCopy {

YearEnd::StepReport run(const YearEnd::OpenYear& open, WorkProgress* progress = nullptr);

} // namespace ChequeDetailsCopy
