// The sales bill form read into the customer's invoice-cum-delivery-challan: what its controls
// show, saved or not (the party, number and date, the item grid, the footer's figures, the order,
// challan and dispatch boxes), and the print of the bill open in the program.
#pragma once

#include "mdlBillPrintBxr.h"

namespace Entry {
class VariantWindow;
} // namespace Entry

namespace SalesBillBxr {

// The bill on the form as its boxes show it: the grid's quantity, rate, discount rate and total
// amount of every row, the gross, discount, transport (the add-other value), rounding and net as
// written in the footer.
mdlBillPrintBxr::Bill billOnScreen(const Entry::VariantWindow& form);

// Prints the sales bill form (FrmSalesBill) open in the program, the active one when several are;
// refused with a message when none is open.
TextBill::Outcome PrintBill();

} // namespace SalesBillBxr
