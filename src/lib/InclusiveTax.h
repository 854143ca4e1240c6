// Whether a document's line amounts hold their tax (SPDet.Disc2Val) and admin charge (SPDet.InsVal)
// is the document's own: the sales and sales-return windows, and a return made from such a bill,
// take the tax out of a rate that includes it while the company's tax pick-up is 3 ("Rates are
// inclusive of tax"), and their save records so in the header (SP.TaxIncl, SPOrd.TaxIncl = 1).
// Every form adds a line's tax on top whatever the setting, and the excise manufacturing invoice
// (224) and purchases never hold it: they record 0. The record stays with the document through
// every copy, and a later change of the setting changes no document's reading.
//
// So a line of a document that holds its tax has as its taxable value its amount after the line
// discounts (with any excise) less its tax, and neither its tax nor its admin charge is added to
// any line total, gross or net. Every reader of a document's figures asks here.
#pragma once

#include <QVariant>

namespace InclusiveTax {

inline constexpr int kTaxPickUpInclusive = 3;

// The header column that holds the record.
inline constexpr QLatin1StringView kColumn = QLatin1StringView("TaxIncl");

// True when a document whose header column reads so holds its lines' tax (NULL, 0: added on top).
bool holds(const QVariant& record);
bool holds(qint64 record);

// True when the column holds a record. NULL (an upgraded file whose year has not been opened yet)
// or an empty text (a copy that wrote a NULL as text) is none: the document's reading is still to
// be read from its own figures.
bool settled(const QVariant& record);

// Whether a document the sales or sales-return window worked out under this tax pick-up holds its
// tax (under 3), as its save records it.
bool heldAt(int taxPickMode);

// The tax pick-up a window works a saved document out by: 3 where it holds its tax; otherwise
// today's setting, unless that is 3 (the product master's rates then, 1), so that the document is
// shown, edited and saved as it was saved. A new document takes today's setting.
int pickUpFor(bool holdsTax, int today);

} // namespace InclusiveTax
