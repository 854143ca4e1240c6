/*
 * Saves documents through the Entry engine on the open session's connections and context, so the
 * globals must be set up first. Both functions turn a profile into a kind and a save request and
 * hand the caller's settlement to the engine. twoInOnePair() also builds the two documents, and
 * for the netting form recalculates the bill's footer from the return's net.
 */
#include "SavedByForm.h"

#include "Globals.h"
#include "ProfileDocuments.h"
#include "SessionContext.h"

namespace SavedByForm {

qint64 bill(const Entry::Profile& p, const Entry::ProfileDocument& d, const Entry::Settle& settle)
{
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    const Entry::Context ctx = Entry::sessionContext();
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::SaveResult r = Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, d), settle);
    if (r.outcome != Entry::Outcome::Saved)
        qWarning("%s", qPrintable(r.refusal.text));
    return r.written.id;
}

Entry::PairResult twoInOnePair(Sales::TwoInOne form, const Pair& pair, const Entry::Settle& settle)
{
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    const Entry::Context ctx = Entry::sessionContext();
    const Entry::Profile p = Sales::twoInOneProfile(form);
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::DocumentKind returnKind = Entry::documentKind(*p.attached);
    Entry::ProfileDocument bill = ProfileDocuments::document(p, pair.prefix, 1, pair.date, pair.party,
                                                             {.count = 1, .qty = 3, .product = pair.product});
    // Replaces the builder's figures with 3 at 70.00, which makes 210.00.
    ProfileDocuments::setTaxedLines(p, bill, {{pair.product, 3, 70, 0}}, pair.round);
    if (pair.billChange)
        pair.billChange(p, bill);
    // Must be built before the netting below, which reads its net: 10.00 for the default quantity
    // of 1.
    const Entry::ProfileDocument carried =
        ProfileDocuments::document(*p.attached, pair.prefix, 1, pair.date, pair.party,
                                   {.count = 1, .qty = pair.returnQty, .product = pair.product});
    if (form == Sales::TwoInOne::Netted) {
        // The netting form's footer takes the return off the bill's gross: 210.00 less 10.00.
        Documents::ItemLine l;
        // Repeats the bill's line for the footer calculation, so a new quantity or rate in
        // setTaxedLines() above has to be made here as well, with the 210.
        l.qty = 3;
        l.rate = 70;
        l.amount = l.subTot = l.totAmount = 210;
        bill.footer.attachedNet = carried.footer.net;
        bill.footer.typed = -1;
        Entry::calcFooter(p, {l}, bill.footer, pair.round);
    }
    return Entry::savePair(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, bill), returnKind,
                           Entry::saveRequest(*p.attached, returnKind, ctx, cn, carried), settle);
}

} // namespace SavedByForm
