// The goods received note a purchase form's voucher is made from (its GRN box, kept in DCGRN): the
// note names the voucher back in its LinkId, so that every purchase form and the purchase window
// see the note as used by the one rule (SourceUse). The link is written with the voucher, moved
// when a rewrite drops or changes the note, and cleared when the voucher is deleted.
#pragma once

#include "VariantProfile.h"

namespace Purchase {

// The notes that name the purchase lose their link. Throws db::DbError.
void unlinkNotes(const QSqlDatabase& cnYear, qint64 purchaseId);

// The save of a voucher made from a note: refused inside the transaction when another purchase took
// the note meanwhile; the note then names the voucher as saved.
void completeNoteSave(const Entry::ProfileDocument& doc, const Entry::Context& ctx,
                      const Entry::Connections& cn, Entry::SaveRequest& request);

} // namespace Purchase
