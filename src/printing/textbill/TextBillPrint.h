// Printing a saved document in the text layout a company chose for its kind: the call that the
// entry forms' Save & Print and the print dialogs make once they know the text-format code.
#pragma once

#include "TextBillEngine.h"

namespace TextBill {

// Prints document spId of kind docKind in the layout of the text-format code (PrnFrmt.FrmtName of
// format kind 2): "1" full width, "4" receipt, "5" 6x6, "6" customer 6x6, "7" 5x6, "10" retail
// memo, "14" and "32" the 8x6 bill, "16" the 8x6 bill with discounts, "17" the customer's
// retail memo, "18" the customer's pre-printed bill, "19" and "20" the customers' 8x6 tax invoices, "34",
// "37" to "41", "47" and "52" the variants of the selectable tax invoice. An unknown code prints nothing and
// says so.
Outcome print(int docKind, qint64 spId, const QString& formatCode);

// Whether the layout of the text-format code prints documents of the kind.
bool printsKind(const QString& formatCode, int docKind);

// The refusal of a code of no layout (or none chosen), naming where to choose one.
QString invalidFormatText();

// As above, in the layout the open company chose for the kind (its text-format code).
Outcome print(int docKind, qint64 spId);

// The text-format code the open company chose for the kind; "" when none.
QString formatCode(int docKind);

} // namespace TextBill
