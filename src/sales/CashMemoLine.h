// The rules of a cash memo line, as plain functions over the line record: a quantity or rate gives
// the amount, an amount gives the rate, a discount or tax rate gives its value and a value its
// rate, and every rule ends with the line total (amount less discount plus tax). Each figure is
// rounded to the paisa as its cell shows it. A rate worked out over a base of 0 keeps the rate the
// line had: no division by zero reaches a cell.
#pragma once

#include "LineCalc.h"

#include <QStringList>

namespace Sales::CashMemoLine {

// Enters a typed figure: quantity, rate and amount must be above 0 and a tax rate not below 0
// (refused without a word, the editor stays open); discounts and tax values are taken as typed.
Documents::LineCalc::Outcome enter(Documents::LineCalc::Field field, const Documents::ItemLine& line,
                                   double typed);

// The grid columns the key check reads, by number.
struct GateColumns
{
    int product = -1; // the hidden product key
    int qty = -1;
    int amount = -1;
    int firstFigure = -1;      // the first column that waits for a product (the stock)
    int firstAfterQty = -1;    // the first that waits for a quantity (the unit)
    int firstAfterAmount = -1; // the first that waits for an amount (the discount rate)
};

// Whether a key typed on a cell of the line may open its editor: the line's product first, then
// its quantity, then its amount, each with its message.
Documents::Refusal keyGate(const GateColumns& at, int col, const QStringList& cells);

} // namespace Sales::CashMemoLine
