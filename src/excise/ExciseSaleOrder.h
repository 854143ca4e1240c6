// The sales order a reference left in the excise invoice's order box names: its party (asked first
// when the invoice names another), its date and its footer discount and VAT rates, the invoice's
// lines kept and every charge worked out again from its rate; and the check of a saved invoice's
// party against the order it names.
#pragma once

#include "VariantProfile.h"

namespace ExciseSaleOrder {

// The order box is TxtOrdNo; another box, or an empty text, takes nothing.
Entry::Profile::SourceTaken taken(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& box,
                                  const QString& text, const Entry::ProfileDocument& doc);

// A linked order of another party than the invoice's refuses the save.
Documents::Refusal partyRefusal(const QSqlDatabase& cnYear, const Entry::ProfileDocument& doc);

} // namespace ExciseSaleOrder
