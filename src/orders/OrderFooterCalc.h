// The footer of the order and challan family: the gross of the lines, the document's discounts
// and charges (each a rate and a value; the box typed last keeps its figure and its partner is
// derived), the net and the company's rounding of it. The goods received note, the challan of
// kind 171 and the quotation show only the net; the challan of kind 10 a discount and a rounded
// net; the sales order a discount and sales tax, add-other and less-other charges on the gross
// after the discount (not rounded); the purchase order an SSI discount, a second discount (the
// less-other pair) on the gross after the first, sales tax on what remains, and a rounded net.
//
// The figures are those of the sales footer record; `taxableTotal` holds the base of the sales
// tax. A rate is derived from a typed value only over a base above 0; otherwise the value stays
// and its rate is left as it was.
#pragma once

#include "ItemFooter.h"
#include "ItemLine.h"
#include "OrderKind.h"

#include <QHash>

namespace OrderFooterCalc {

// The gross of the lines: their totals, or their amounts on the goods received note.
double grossOf(const Orders::Variant& variant, const QList<Documents::ItemLine>& lines);

// Recomputes the footer from the lines, its boxes and the box typed last (intFooterEdited).
void calcFooter(const Orders::Variant& variant, const QList<Documents::ItemLine>& lines,
                Documents::ItemFooter& footer, const Documents::NetRounding& roundNet);

// The figure that must not be 0 for a box to recompute the footer while it is typed into: the
// gross, or on the purchase order the sub-total for the sales tax pair.
double typingGuard(const Orders::Variant& variant, const Documents::ItemFooter& footer,
                   Documents::FooterEdited box);

// The footer's boxes as the operator types into them. A key other than Enter typed into a box (or
// Delete) makes it the box typed last (`typed`); a key typed into the grid makes none the box typed
// last. Each box remembers the value it last applied (-1 after New, so a first value always counts).
struct Boxes
{
    QHash<int, double> remembered; // by box (FooterEdited); a box not in it remembers -1

    double rememberedOf(Documents::FooterEdited box) const { return remembered.value(box, -1.0); }
};

void typed(Documents::ItemFooter& footer, Documents::FooterEdited box);

// The box's text changed (typed or written): the footer takes its leading number; while the box is
// the one typed last, its value is new and the typing guard is not 0, the footer is recomputed.
// Whether it was.
bool textChanged(const Orders::Variant& variant, const QList<Documents::ItemLine>& lines,
                 Documents::ItemFooter& footer, Boxes& boxes, Documents::FooterEdited box,
                 const QString& text, const Documents::NetRounding& roundNet);

// The box is left: recomputed as on a change but without the guard; returns the box's text
// rewritten with two decimals.
QString boxLeft(const Orders::Variant& variant, const QList<Documents::ItemLine>& lines,
                Documents::ItemFooter& footer, Boxes& boxes, Documents::FooterEdited box, const QString& text,
                const Documents::NetRounding& roundNet);

} // namespace OrderFooterCalc
