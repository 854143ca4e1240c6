/*
 * Builds documents from an entry profile and saves or deletes them through the Entry engine with
 * no form open. Every save and delete derives its DocumentKind from the profile, passes the
 * fixture's files in the order year, master, settings, and runs under the year-two context. The
 * pair functions take the second kind from the profile's attached profile, so bill and return go
 * through one engine call.
 */
#include "SalesBillProfileFixture.h"

#include "ProfileDocuments.h"
#include "SalesBillProfile.h"
#include "SaveContext.h"
#include "TwoInOneProfiles.h"

namespace SalesBillProfileFixture {

Entry::ProfileDocument bill(qint64 docNo, int lineCount, double qty, qint64 id,
                            const StaleEdit::Loaded& loaded)
{
    return document(Sales::salesBillProfile(), QStringLiteral("A"), docNo, lineCount, qty, id, loaded);
}

Entry::ProfileDocument document(const Entry::Profile& p, const QString& prefix, qint64 docNo, int lineCount,
                                double qty, qint64 id, const StaleEdit::Loaded& loaded)
{
    Entry::ProfileDocument d = ProfileDocuments::document(
        p, prefix, docNo, QDate(2024, 5, 10), SalesSaveFixture::kParty,
        {lineCount, qty, SalesSaveFixture::kProduct, SalesSaveFixture::kOtherProduct}, id, loaded);
    // Set after the builder has run, so bill() and the documents made for pairs are cash alike.
    d.cash = true;
    return d;
}

Entry::SaveResult save(const SalesSaveFixture::Files& f, const Entry::ProfileDocument& doc)
{
    return save(f, Sales::salesBillProfile(), doc);
}

Entry::SaveResult save(const SalesSaveFixture::Files& f, const Entry::Profile& p,
                       const Entry::ProfileDocument& doc)
{
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::Context ctx = SaveContext::yearTwo();
    // No settlement is passed, unlike SavedByForm::bill, which hands on its caller's.
    return Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, doc), {});
}

} // namespace SalesBillProfileFixture

namespace SalesBillProfileFixture {

Entry::PairResult savePair(const SalesSaveFixture::Files& f, const Entry::ProfileDocument& bill,
                           const Entry::ProfileDocument& carried, Sales::TwoInOne form)
{
    const Entry::Profile p = Sales::twoInOneProfile(form);
    const Entry::DocumentKind kind = Entry::documentKind(p);
    // The form's profile must have an attached one, as it is dereferenced here and again for the
    // carried request.
    const Entry::DocumentKind attachedKind = Entry::documentKind(*p.attached);
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::Context ctx = SaveContext::yearTwo();
    return Entry::savePair(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, bill), attachedKind,
                           Entry::saveRequest(*p.attached, attachedKind, ctx, cn, carried), {});
}

Entry::DeleteResult removePair(const SalesSaveFixture::Files& f, qint64 id, const StaleEdit::Loaded& loaded)
{
    // The pair is removed under the full form's kinds, whichever form saved it.
    const Entry::Profile p = Sales::twoInOneProfile(Sales::TwoInOne::Full);
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::DocumentKind attachedKind = Entry::documentKind(*p.attached);
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::Context ctx = SaveContext::yearTwo();
    return Entry::remove(cn, ctx, kind, id, loaded, [&](const Entry::Stored& bill) {
        const Entry::Stored carried = Entry::readStored(cn.cnYear, attachedKind.store, bill.linkId);
        // A LinkId naming a document of a kind other than the attached profile's leaves that
        // document in place.
        if (bill.linkId > 0 && carried.found && carried.docId == p.attached->docId)
            Entry::removeDocument(cn, ctx, attachedKind, carried, bill.linkId);
    });
}

} // namespace SalesBillProfileFixture
