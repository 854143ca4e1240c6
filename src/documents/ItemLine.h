// One line of a sales document as figures: what the item grid shows in its cells, held as numbers
// that are already rounded the way their cell text is written (two decimals for money, whole
// rupees for a rounded duty or tax), so that the window, a saved document reopened and a
// recalculation give the same paisa. The window copies a grid row into one of these and back; the
// save takes the figures as they stand.
#pragma once

#include <QtGlobal>

namespace Documents {

struct ItemLine
{
    // Quantities, in the line's unit.
    double qty1 = 0.0;    // the pack quantity (first quantity column)
    double qty = 0.0;     // "Qty"
    double freeQty = 0.0; // "Free Qty": only the stock checks read it
    double ltr = 0.0;     // "Ltr": quantity x litres per unit

    // Rates, rupees per unit unless the rate factor says otherwise.
    double rate = 0.0;      // "Rate": the price of rateFac units when rateFac > 0
    double rateFac = 0.0;   // rate factor; 0 or less: the rate is of one unit
    double subRate = 0.0;   // "Sub Rate" of a sub dealer; no formula
    double mrp = 0.0;       // "MRP"; no formula
    double basicRate = 0.0; // "Basic Rate": the rate without tax when rates include tax
    double exumRate = 0.0;  // "Exum. Rate": per-unit amount left out of the taxable value

    // Money, rupees.
    double amount = 0.0;     // "Amount": quantity x price of one unit
    double discRate = 0.0;   // "Disc Rate": per cent, per litre or per unit by the discount option
    double discValue = 0.0;  // "Disc value"
    double disc2Rate = 0.0;  // "Disc2 %"
    double disc2Val = 0.0;   // "Disc2 Val"
    double subTot = 0.0;     // "SubTot": the taxable value of the line
    double exciseRate = 0.0; // "Excise %" of amount less both discounts
    double exciseVal = 0.0;  // "Excise Val"
    double exPerUnit = 0.0;  // "Ex Duty Per Unit": the excise duty of one unit
    double ecRate = 0.0;     // "EC %" of the excise value
    double ecVal = 0.0;      // "EC Val"
    double heCessRate = 0.0; // "HECess %" of the excise value
    double heCessVal = 0.0;  // "HECess Val"
    double addRate = 0.0;    // "Add%" of amount less discounts plus the duties
    double addVal = 0.0;     // "Add Val"
    double taxRate = 0.0;    // "Tax Rate", per cent
    double taxVal = 0.0;     // "Tax Val"
    double adminChrg = 0.0;  // "Admin Chrg": what a tax-inclusive total holds beyond basic value and tax
    double totAmount = 0.0;  // "Tot Amount"

    // Keys the checks read.
    qint64 prdId = 0;           // product; 0 none
    qint64 batchId = 0;         // stock entry (batch) the line draws on; 0 none
    double batchBalance = 0.0;  // what that batch still holds for this line
    qint64 taxTypeId = 0;       // tax type; 0 none chosen
    double litresPerUnit = 0.0; // the product's litres per unit (its "Liters" extra field)

    // The price of one unit: the rate divided by the rate factor when that is above 0.
    double unitPrice() const { return rateFac > 0 ? rate / rateFac : rate; }
};

} // namespace Documents
