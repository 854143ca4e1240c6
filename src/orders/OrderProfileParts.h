// The pieces the order family's profiles are made of: the column table by key over a variant's
// grid, the footer's charges and header boxes, the order as the family's store takes it, and the
// store's hooks under a challan form or the goods received note.
#pragma once

#include "OrderKind.h"
#include "OrderStore.h"
#include "VariantProfile.h"

namespace Orders {

// The line's own tax rate (the challan's and the quotation's), a figure the engine knows no name for.
inline constexpr QLatin1StringView kOrderTaxRateKey = QLatin1StringView("taxRate");

// The key of the grid column at its place, by where the variant's figures lie; "" a column no
// rule reads by name.
QString orderProfileKey(const Variant& v, int number);

// The profile's column table over the kind's grid: each column's key, caption, width and editor.
QList<Entry::ProfileColumn> orderProfileColumns(const Entry::DocumentKind& kind, const Variant& v);

Entry::ProfileCharge orderProfileCharge(Entry::ChargeKind kind, const char* caption, Entry::ChargeBase base,
                                        int sign, const char* rateName, const char* valueName);

// The order as the family's store takes it: the boxes' texts, the footer's figures by charge.
OrderStore::Order orderProfileOrder(const Entry::Profile& p, const Entry::ProfileDocument& d);

Entry::ProfileHeaderBox orderProfileBox(const char* name, const char* label, const char* caption,
                                        const char* stored, bool date);

// The family's own key rules: the product first, then a quantity above nothing.
void orderProfileKeys(Entry::Profile& p, const Variant& v);

// The family's store under a challan form or the goods received note: its checks and save, and
// its guard of a document a bill (or a purchase voucher) was made from.
void challanStoreHooks(Entry::Profile& p, const Variant& v);

// The form's own header boxes of the family's frame (OrderFrame) with the header columns that keep
// them.
QList<Entry::ProfileHeaderBox> orderProfileBoxes(int docId);

// A profile of the variant over its kind: form name, caption, column table, the remark box and the
// group a party added from the name box goes to.
Entry::Profile familyProfile(const Variant& v, Entry::DocumentKind kind);

// Letters and the minus sign cannot be typed into the footer's charges; "1/2" reads as 1.
void chargesTakeFiguresOnly(Entry::Profile& p);

} // namespace Orders
