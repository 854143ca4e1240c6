/*
 * Recalculates a cash memo line after one figure is typed, and decides whether a cell may be typed
 * in yet. Entry starts at the changed figure and works onward through amount, discount, tax and
 * total, so later figures rest on earlier ones already rounded. Nothing is stored here: the caller
 * gets a changed copy of the line.
 */
#include "CashMemoLine.h"

#include "LeadingNumber.h"

namespace Sales::CashMemoLine {

namespace {

using Documents::ItemLine;
using Documents::LineCalc::money;

// The tax on the amount less the discount, then the total.
void cashMemoLineTaxAndTotal(ItemLine& l)
{
    l.taxVal = money((l.amount - l.discValue) * l.taxRate / 100.0);
    l.totAmount = money(l.amount - l.discValue + l.taxVal);
}

// The discount of the amount at the line's rate, then the tax and total.
void cashMemoLineFromAmount(ItemLine& l)
{
    // Amount 200 at 10% gives a discount of 20; 5% tax on the remaining 180 is 9, and the total
    // 189.
    l.discValue = money(l.amount * l.discRate / 100.0);
    cashMemoLineTaxAndTotal(l);
}

} // namespace

// Works on a copy; a refused figure returns before accepted is set, with no recalculated line.
Documents::LineCalc::Outcome enter(Documents::LineCalc::Field field, const ItemLine& line, double v)
{
    using Field = Documents::LineCalc::Field;
    Documents::LineCalc::Outcome out;
    ItemLine l = line;
    switch (field) {
    case Field::Qty:
        if (v <= 0.0)
            return out;
        l.qty = v;
        l.amount = money(l.qty * l.rate);
        cashMemoLineFromAmount(l);
        break;
    case Field::Rate:
        if (v <= 0.0)
            return out;
        // The amount of the rate the cell shows, so a memo read back gives the same amount.
        l.rate = money(v);
        // 10.004 typed for 3 pieces becomes 10.00 and gives 30.00, not 30.01.
        l.amount = money(l.rate * l.qty);
        cashMemoLineFromAmount(l);
        break;
    case Field::Amount:
        if (v <= 0.0)
            return out;
        l.amount = money(v);
        // Amount 100 for 3 pieces gives rate 33.33, and the amount stays 100.
        if (l.qty != 0.0)
            l.rate = money(l.amount / l.qty);
        cashMemoLineFromAmount(l);
        break;
    case Field::DiscRate:
        l.discRate = money(v);
        l.discValue = money(v * l.amount / 100.0);
        cashMemoLineTaxAndTotal(l);
        break;
    case Field::DiscValue:
        l.discValue = money(v);
        if (l.amount != 0.0)
            l.discRate = money(l.discValue * 100.0 / l.amount);
        cashMemoLineTaxAndTotal(l);
        break;
    case Field::TaxRate:
        if (v < 0.0)
            return out;
        l.taxRate = money(v);
        cashMemoLineTaxAndTotal(l);
        break;
    case Field::TaxVal: {
        l.taxVal = money(v);
        const double base = l.amount - l.discValue;
        if (base != 0.0)
            l.taxRate = money(l.taxVal * 100.0 / base);
        // The typed tax is kept and not worked out again from the rounded rate: 33.33 on 1000
        // gives 3.33%, which would turn it into 33.30.
        l.totAmount = money(base + l.taxVal);
        break;
    }
    default:
        return out;
    }
    out.accepted = true;
    out.line = l;
    return out;
}

// The conditions add up to the right: a column past the amount must pass all three, and the first
// one that fails gives the message.
Documents::Refusal keyGate(const GateColumns& at, int col, const QStringList& cells)
{
    const QString title = QStringLiteral("Validation Message");
    if (col >= at.firstFigure && cells.value(at.product).trimmed().isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please select the product first."),
                                        QStringLiteral("Validation message"));
    if (col >= at.firstAfterQty && NumberText::leadingNumber(cells.value(at.qty)) == 0.0)
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                        QStringLiteral("Quantity can not be zero."), title);
    if (col >= at.firstAfterAmount && NumberText::leadingNumber(cells.value(at.amount)) == 0.0)
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                        QStringLiteral("Amount can not be zero."), title);
    return Documents::Refusal::none();
}

} // namespace Sales::CashMemoLine
