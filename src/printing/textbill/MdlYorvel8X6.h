// A customer's 8x6 tax invoice with litre columns: the tax invoice heading titled by cash or
// credit with the company's report heading line, item lines with the second quantity (litres)
// and the discount rate, and a closing with the VAT declaration beside the figures, the quantity
// and litre totals and the report heading's lines. Written to "Yrvl8X6.txt".
#pragma once

#include "TextBillEngine.h"

namespace MdlYorvel8X6 {

const TextBill::Layout& layout();

// Prints document spId of kind docKind.
TextBill::Outcome PrintBill(int docKind, qint64 spId);

} // namespace MdlYorvel8X6
