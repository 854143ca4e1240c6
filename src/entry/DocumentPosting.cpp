/*
 * Carries a document's postings to the accounts, the party's bill-wise items and the stock.
 * prepare reads the existing links and settles the bill-wise proposal into the Voucher without
 * writing; postAccounts and postStock then write from that Voucher and put the voucher keys they
 * get back into it. linkStock stores the key postStock left, so it must come after it.
 * removePostings works without a Voucher and finds what to remove through the links and the
 * document's identity.
 */
#include "DocumentPosting.h"

#include "ChallanStock.h"
#include "DocumentWriter.h"
#include "StockGroupCopies.h"
#include "VoucherWriter.h"
#include "db/Query.h"

#include <stdexcept>

namespace Entry {

bool prepare(const Connections& cn, const Context& ctx, Voucher& p, int mdlId, qint64 id, int docId,
             const Identity& doc, Side side, qint64 loadedParty, const Settle& settle)
{
    // A new document has no links to look up, so the Voucher's link and voucher keys stay as the
    // caller handed them in.
    if (id > 0) {
        p.accountsLink = DocumentWriter::findLink(cn.cnYear, mdlId, id, DocumentWriter::AccountsEngine);
        p.file1Id = DocumentWriter::linkedVoucher(cn.cnYear, p.accountsLink);
        p.stockLink = DocumentWriter::findLink(cn.cnYear, mdlId, id, DocumentWriter::StockEngine);
        p.sf1Id = DocumentWriter::linkedVoucher(cn.cnYear, p.stockLink);
    }
    // Built after the link look-up because it carries file1Id, and before the proposal, which is
    // read by it.
    p.identity =
        BillWise::Document{ctx.companyId, ctx.yearId,  ctx.locId, docId,         doc.prefix,       doc.docNo,
                           doc.date,      doc.dueDate, p.file1Id, p.party.actId, partyEffect(side)};
    // The items of the party the document was saved for go when the party changed or the
    // document no longer posts to the accounts.
    if (id > 0 && loadedParty > 0 && (loadedParty != p.party.actId || !p.accounts)) {
        // Only noted here; postAccounts does the removal. With party 12 loaded and 15 now chosen,
        // the copy names 12 while p.identity names 15.
        BillWise::Document old = p.identity;
        old.actId = loadedParty;
        p.removeItems = old;
    }
    if (!p.accounts || !p.billWise || !BillWise::isParty(cn.cnMaster, p.party.actId))
        return true;
    // A saved document moved to another party counts as New for that party, since its earlier
    // items belong to the old one.
    const bool edited = id > 0 && loadedParty == p.party.actId;
    BillWise::Proposal proposal = BillWise::read(cn.cnMaster, cn.cnYear, p.identity, p.charges.net,
                                                 edited ? BillWise::Status::Edited : BillWise::Status::New);
    // This case comes first, so neither settle nor autoAdjust runs for it; postAccounts then calls
    // saveNegative instead of applying the proposal.
    if (edited && proposal.needsSaveNegative()) {
        p.saveNegative = true;
    } else if (settle && settle(proposal) == BillWise::Outcome::Cancelled) {
        // Returning here leaves p.proposal unset and tells the caller that the operator cancelled.
        // Nothing has been written by prepare at this point.
        return false;
    } else if (!settle) {
        // Without a settle callback there is nobody to ask, so the proposal is adjusted
        // automatically.
        BillWise::autoAdjust(proposal);
    }
    p.proposal = proposal;
    return true;
}

QList<VoucherWriter::PostingLine> voucherLines(const Voucher& v, const Account& mainAccount, Side side)
{
    // A family's own lines (SaveRequest::postingLines) stand in for the shared ones.
    return v.lines ? v.lines(v.accts) : postingLines(mainAccount, v.charges, v.accts, side);
}

void postAccounts(const Connections& cn, const Context& ctx, Voucher& p, int mdlId, qint64 id, int docId,
                  const Identity& doc, const Account& mainAccount, const QString& narration, Side side)
{
    // Nothing is written for a document whose posting definition names an account that is gone.
    if (p.accounts) {
        // This check stands before the first removal or write of the function, so a missing
        // account stops it with the old postings untouched.
        if (const QString missing = missingAccount(cn.cnSet, cn.cnMaster, p.accts); !missing.isEmpty())
            throw std::runtime_error(missing.toStdString());
    }
    if (p.removeItems)
        BillWise::removeDocument(cn.cnYear, *p.removeItems);
    if (!p.accounts) {
        // The document does not post to the accounts: a voucher or link left from an earlier save
        // is removed, and a document that never had one skips this.
        if (p.file1Id > 0 || p.accountsLink > 0) {
            VoucherWriter::removeAccountsVoucher(cn.cnYear, p.file1Id);
            DocumentWriter::removeLink(cn.cnYear, p.accountsLink);
        }
        return;
    }
    const QList<VoucherWriter::PostingLine> lines = voucherLines(p, mainAccount, side);
    const VoucherWriter::AccountsVoucher v{.docPref = doc.prefix,
                                           .docNo = doc.docNo,
                                           .companyId = ctx.companyId,
                                           .yearId = ctx.yearId,
                                           .sttsId = ctx.sttsId,
                                           .date = doc.date,
                                           .docId = docId,
                                           .grpId = p.party.grpId,
                                           .actId = p.party.actId,
                                           .effect = partyEffect(side),
                                           .amount = p.charges.net,
                                           .docRmk = narration,
                                           .lines = lines,
                                           .ownKinds = p.ownLineKinds};
    // The key returned replaces the one passed in, and both the bill-wise identity and the link
    // below need it, so the voucher is written before either.
    p.file1Id = VoucherWriter::writeAccountsVoucher(cn.cnYear, p.file1Id, v, ctx.today);

    // prepare made p.identity before the voucher was written and with the number as typed; prefix,
    // number and voucher key are taken again from what is being saved.
    BillWise::Document identity = p.identity;
    identity.docPref = doc.prefix;
    identity.docNo = doc.docNo;
    identity.file1Id = p.file1Id;
    if (p.saveNegative) {
        BillWise::saveNegative(cn.cnYear, identity, p.charges.net);
    } else if (p.proposal) {
        // A new document whose typed number was taken meanwhile is saved under the next one: what
        // was read about the typed number's own item belongs to the other document.
        if (p.proposal->status == BillWise::Status::New && identity.docNo != p.identity.docNo) {
            // For example, 57 was typed and 58 is saved: the stored item read for 57 must not be
            // taken as this document's own.
            p.proposal->storedOwnId = 0;
            p.proposal->storedOwnAmt = 0;
        }
        p.proposal->doc = identity;
        BillWise::apply(cn.cnYear, *p.proposal);
    }
    // The link ties the document's key to the voucher, which is how a later prepare or
    // removePostings finds it.
    p.accountsLink = DocumentWriter::writeLink(
        cn.cnYear, p.accountsLink,
        {mdlId, doc.date, id, DocumentWriter::AccountsEngine, ctx.engnDat, p.file1Id});
}

QList<qint64> postStock(const Connections& cn, const Context& ctx, Voucher& p, int mdlId, qint64 id,
                        int docId, const Identity& doc, qint64 partyId, bool noStockUpdate,
                        const QList<VoucherWriter::StockLine>& lines, const QList<qint64>& lineChallans)
{
    // One flag per document line, in line order; the loops below index it by the same i as lines.
    const QList<bool> moving = linesMovingStock(noStockUpdate, lineChallans, lines.size());
    QList<VoucherWriter::StockLine> moved;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (moving[i])
            moved << lines[i];
    QList<qint64> sf2Ids;
    // The old voucher goes when updating is off and nothing moves, or when there are lines but
    // none of them moves stock. A document without any lines and with updating on takes the other
    // branch and writes a voucher with no lines.
    if (moved.isEmpty() && (noStockUpdate || !lines.isEmpty())) {
        VoucherWriter::removeStockVoucher(cn.cnYear, p.sf1Id);
        p.sf1Id = 0;
        // The result still has one entry per document line, 0 meaning no stock row.
        sf2Ids.fill(0, lines.size());
    } else {
        const VoucherWriter::StockVoucher v{.docPrefix = doc.prefix,
                                            .docNo = doc.docNo,
                                            .companyId = ctx.companyId,
                                            .yearId = ctx.yearId,
                                            .sttsId = ctx.sttsId.toInt(),
                                            .docId = docId,
                                            .date = doc.date,
                                            .partyId = partyId,
                                            .lines = moved};
        const VoucherWriter::StockWritten w = VoucherWriter::writeStockVoucher(cn.cnYear, p.sf1Id, v);
        p.sf1Id = w.sf1Id;
        // next walks the written rows while i walks the document's lines: with flags yes, no, yes
        // and written keys 41 and 42 the result is 41, 0, 42.
        qsizetype next = 0;
        for (qsizetype i = 0; i < lines.size(); ++i)
            sf2Ids << (moving[i] ? w.sf2Ids.value(next++) : 0);
        // Needs the rows in place, since it selects them in SF2 by the voucher key just returned.
        StockGroupCopies::stamp(cn.cnYear, cn.cnMaster, QStringLiteral("SF2"), QStringLiteral("SF1Id = ?"),
                                {w.sf1Id});
    }
    return sf2Ids;
}

void linkStock(const Connections& cn, const Context& ctx, Voucher& p, int mdlId, qint64 id,
               const Identity& doc)
{
    p.stockLink = DocumentWriter::writeLink(
        cn.cnYear, p.stockLink, {mdlId, doc.date, id, DocumentWriter::StockEngine, ctx.engnDat, p.sf1Id});
}

void removePostings(const Connections& cn, const Context& ctx, int mdlId, qint64 id, int docId,
                    const Identity& doc, qint64 partyId)
{
    // The bill-wise items are named by kind, prefix, number and party, not by a voucher key, so
    // this step does not depend on the links read below.
    if (BillWise::isParty(cn.cnMaster, partyId)) {
        BillWise::removeDocument(cn.cnYear, {.newId = ctx.companyId,
                                             .oldId = ctx.yearId,
                                             .locId = ctx.locId,
                                             .docId = docId,
                                             .docPref = doc.prefix,
                                             .docNo = doc.docNo,
                                             .actId = partyId});
    }
    const qint64 accounts = DocumentWriter::findLink(cn.cnYear, mdlId, id, DocumentWriter::AccountsEngine);
    const qint64 stock = DocumentWriter::findLink(cn.cnYear, mdlId, id, DocumentWriter::StockEngine);
    // The vouchers are reached through their links, so the links are removed only afterwards.
    VoucherWriter::removeAccountsVoucher(cn.cnYear, DocumentWriter::linkedVoucher(cn.cnYear, accounts));
    VoucherWriter::removeStockVoucher(cn.cnYear, DocumentWriter::linkedVoucher(cn.cnYear, stock));
    for (const qint64 link : {accounts, stock}) {
        if (link > 0)
            DocumentWriter::removeLink(cn.cnYear, link);
    }
    // Every journal voucher the document passed (a bill's salesman commission, a return's charges
    // moved off its sales account) goes with its link: none is left behind without its document.
    while (const qint64 journal =
               DocumentWriter::findLink(cn.cnYear, mdlId, id, DocumentWriter::AccountsEngine,
                                        DocumentWriter::kCommissionVoucherKind)) {
        // Each pass removes the link it found, so the next look-up returns another one, or 0,
        // which ends the loop. Dropping removeLink would find the same link again and again.
        VoucherWriter::removeAccountsVoucher(cn.cnYear, DocumentWriter::linkedVoucher(cn.cnYear, journal));
        DocumentWriter::removeLink(cn.cnYear, journal);
    }
}

} // namespace Entry
