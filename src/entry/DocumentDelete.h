// The delete of a saved document of any kind, in one transaction on the year file: its vouchers
// and links, its party's bill-wise items, its lines and its header. A document another PC already
// deleted counts as deleted; a file another PC holds gives the collision message and nothing is
// removed; any other failure the kind's own box (DocumentKind::deleteFailure).
#pragma once

#include "DocumentSave.h"

namespace Entry {

struct DeleteResult
{
    bool deleted = false;
    Documents::Refusal refusal;
};

// Inside a delete's transaction: the document's postings, lines and header. removeInside (when
// set) runs first, for what the kind keeps besides (break-ups, batch movements, links).
void removeDocument(const Connections& cn, const Context& ctx, const DocumentKind& kind, const Stored& stored,
                    qint64 id);

// loaded (when set): the document as the window loaded it; the delete is refused when the row
// under its key is no longer it. checkInside (when set) decides inside the transaction, before
// anything is removed, whether the document may go (what later documents use of it): a refusal
// removes nothing.
DeleteResult remove(const Connections& cn, const Context& ctx, const DocumentKind& kind, qint64 id,
                    const StaleEdit::Loaded& loaded = {},
                    const std::function<void(const Stored&)>& removeInside = {},
                    const std::function<Documents::Refusal(const Stored&)>& checkInside = {});

} // namespace Entry
