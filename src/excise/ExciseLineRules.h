// The arithmetic of a line of the excise purchase: the figure typed into a column, the line it
// gives and what is refused. Quantity, rate, amount and the two discounts are linked for every
// supplier; the excise rate, duty per unit, duty total and the education cess are linked to each
// other fully only when the supplier is itself the manufacturer. For any other supplier a typed
// excise or cess rate works the duty and cess out from the line's total, as a change of the
// commercial figures does, while a typed duty or cess figure changes only its own (a duty per unit
// also gives the duty total, per unit times quantity), so that the figures of the supplier's bill
// can be keyed over them.
// Each figure is rounded as its cell shows it (money to two places, duties to four, rates to the
// rate places) before the next is worked out from it.
#pragma once

#include "LineCalc.h"

namespace ExciseLine {

using Documents::ItemLine;
using Documents::LineCalc::Field;

// The supplier kind (ActDet.MType) that means the supplier made the goods.
inline constexpr int kManufacturer = 1;

// Enters the typed figure into the line. Refused without a word: a quantity, rate or amount of 0 or
// less, a negative duty or cess figure. A base of 0 under a derived figure keeps that figure as it
// was and the rule goes on; the accepted outcome then carries the note to show (its tag names the
// rule). cellText is the typed figure as the edited cell shows it.
Documents::LineCalc::Outcome enter(Field field, const ItemLine& before, double typed, bool manufacturer,
                                   int rateDecimals);

// The check before a cell opens for typing, by the line's figures; none when it may be typed.
// column: the grid's column by the figure it holds (qty, rate, amount ...), as the grid orders them.
enum class Column {
    Code,
    Name,
    Qty,
    Unit,
    Rate,
    Amount,
    Disc1Rate,
    Disc1Val,
    Disc2Rate,
    Disc2Val,
    Total,
    ExRate,
    ExPerUnit,
    ExTotal,
    CessRate,
    CessVal,
    Entry,
    Page
};
Documents::Refusal canType(const ItemLine& line, bool hasProduct, Column column);

} // namespace ExciseLine
