// The line calculation of the order and challan family: what a figure typed into a row's cell
// does to the row. Amount = quantity x rate; the discount is a percentage of the amount; the tax
// is charged on the amount less the discount; the total is amount - discount + tax. Of a rate and
// value pair, the one typed last stays and the other is derived from it. Every figure is written
// with two decimals (the challan's rate with its settings' decimals, a quantity as typed), and a
// later step reads it as written.
//
// A rate is never derived over a base of 0: a discount value typed on a line without an amount,
// a tax value on a line whose discount takes the whole amount, or an amount without a quantity is
// refused, and the row stays as it was.
#pragma once

#include "LineCalc.h"
#include "OrderKind.h"

namespace OrderLineCalc {

// Enters the typed figure into the line of the variant's grid. A refusal is silent (the editor
// keeps the text); an accepted figure gives the line as it now stands, and the footer follows.
// rateDecimals: the challan's rate places (0 or less: two); the other forms write two.
Documents::LineCalc::Outcome enter(const Orders::Variant& variant, Documents::LineCalc::Field field,
                                   const Documents::ItemLine& line, double typed, int rateDecimals = 2);

} // namespace OrderLineCalc
