// A customer's 8x6 tax invoice: the tax invoice heading with the buyer's address and transport,
// the 8x6 item lines with an exempt-rate line, and a closing with the VAT declaration beside the
// tax figures; quotations, goods received notes and challans as on the 8x6 bill. Written to
// "Tufa8X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlTufa8X6 {

const TextBill::Layout& layout();

// Prints document spId of kind docKind.
TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlTufa8X6
