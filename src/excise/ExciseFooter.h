// The footer of the excise purchase: the gross of the lines (each line's amount less its own
// discounts, plus its duty and cess), the total duty, two discounts, the VAT, the surcharge on the
// VAT, the turnover tax, the sub-total and the net. Each of the five charges may be typed as a rate
// or as a value; the other side and every figure after it follow. Every figure is rounded to two
// places as its box shows it and the next works from it; there is no round-off of the net.
#pragma once

#include "ItemLine.h"

#include <QList>

namespace ExciseFooter {

// The charges in footer order.
enum Charge { Disc1, Disc2, Vat, Surcharge, Tot, kCharges };

struct Figures
{
    double gross = 0;       // unrounded sum of the lines
    double exciseTotal = 0; // the lines' duty totals
    double rates[kCharges] = {};
    double values[kCharges] = {};
    double subTotal = 0;
    double net = 0;
};

// The gross (each line's amount less its two discounts, plus its duty total and cess) and the duty
// total of the lines.
void sumLines(const QList<Documents::ItemLine>& lines, Figures& f);

// Works the charges out after an edit of box `code` (a charge's rate 2 x charge, its value
// 2 x charge + 1; -1 a change of the lines, every value from its rate), then the sub-total and
// the net. A derived rate whose base is 0 keeps its figure.
void calculate(Figures& f, int code);

// A stored voucher's net from its lines' gross and the stored values.
double storedNet(const Figures& f);

} // namespace ExciseFooter
