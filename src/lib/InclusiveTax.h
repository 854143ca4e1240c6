// Where a company's rates include the tax (tax pick-up 3, "Rates are inclusive of tax"), a line of a
// sales-side document holds its tax (SPDet.Disc2Val) and its admin charge (SPDet.InsVal) inside
// its amount. Nothing on the bill records this: the company's setting as it is now decides, as the
// document's net already reads it (LibRG::GetDocNetAmount). The sales-side kinds are the sales and
// sales returns with the cash memo; the excise manufacturing invoice (224) always takes its tax
// from the product master and is never inclusive, and purchases, challans, orders, quotations and
// goods received notes are priced without the tax whatever the setting.
//
// So such a line's taxable value is its amount after the line discounts (with any excise) less
// its tax, and neither its tax nor its admin charge is added to any line total, gross or net.
#pragma once

#include <QList>

namespace InclusiveTax {

inline constexpr int kTaxPickUpInclusive = 3;

// The sales-side kinds whose lines the setting makes inclusive, in number order.
const QList<int>& kinds();

// True for a line of a document of the kind under the tax pick-up given.
bool applies(int docId, int taxPickUp);

} // namespace InclusiveTax
