// A customer's tax invoice in selectable variants, the variant being the company's text-format
// code: the plain invoice ("34" and any other), the scheme and VAT-summary variants "37", "38",
// "39", "41", the MRP variant "47", the wide-name variant "52" and the compact invoice "40" on
// short stationery. Quotations, goods received
// notes and challans print as on the customers' 8x6 tax invoice. Written to "Tufa8X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlKelomir {

const TextBill::Layout& layout();

// Prints document spId of kind docKind in the variant.
TextBill::Outcome PrintBill(int docKind, qint64 spId, int variant);

// The text-format codes this layout prints.
bool printsCode(const QString& code);

} // namespace MdlKelomir
