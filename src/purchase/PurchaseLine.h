// One line of a purchase document as figures. A purchase line carries every figure of a sales line
// (quantity, rate, amount, the first two discounts, exempted rate, taxable sub-total, excise and
// its two cesses, tax and total: the same meaning, so the shared row steps work on it) and what
// only a purchase has: a third discount, an extra charge, the landing cost per unit and the
// profit against the sales rate. Figures are held as their cells write them (money to the paisa).
//
// Where the grid's columns lie (PurchaseGrid::Column): qty1 5 "Doc Qty", qty 6 "Rec Qty", freeQty
// 7, rate 10, amount 11, discRate/discValue 12/13, disc2Rate/disc2Val 14/15, exumRate 18, subTot
// 19, exciseRate/exciseVal 20/21, ecRate/ecVal 22/23, heCessRate/heCessVal 24/25, taxRate/taxVal
// 27/28, totAmount 31, mrp 34.
#pragma once

#include "ItemLine.h"

namespace Purchase {

struct PurchaseLine : Documents::ItemLine
{
    double qty4 = 0.0;        // fourth quantity (column 4); no formula
    double disc3Rate = 0.0;   // "Disc3 %" of amount less the first two discounts
    double disc3Val = 0.0;    // "Disc3 Val"
    double extraRate = 0.0;   // extra-charge rate (column 29); no formula
    double extraVal = 0.0;    // extra-charge value (column 30), rupees
    double landingCost = 0.0; // "Landing Cost": rupees per unit after discounts, line tax and footer charges
    double salesRate = 0.0;   // "Sales Rate", rupees per unit
    double profit = 0.0;      // "Profit": (sales rate - landing cost) x received quantity

    // The three discounts of the line together.
    double discounts() const { return discValue + disc2Val + disc3Val; }
    // Excise and the two cesses together.
    double duties() const { return exciseVal + ecVal + heCessVal; }
};

} // namespace Purchase
