#include "VoucherSave.h"

#include <optional>

#include "DocumentDelete.h"
#include "DocumentNumbers.h"
#include "DocumentSave.h"
#include "DocumentWriter.h"
#include "ReferenceCheck.h"
#include "VoucherDocument.h"
#include "VoucherLinks.h"
#include "VoucherWriter.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSet>

namespace Vouchers {

namespace {

constexpr int kCommissionModule = 17;

// One party line's settlement, chosen before the transaction.
struct VoucherParty
{
    BillWise::Proposal proposal;
    bool saveNegative = false;
    double amount = 0;
};

// The accounts the stored voucher posts its lines to.
// An account a voucher posts to, on its side ("1" debit, "2" credit).
struct VoucherPosting
{
    qint64 actId = 0;
    QString effect;
    bool operator==(const VoucherPosting&) const = default;
};

// What a stored voucher posts: its header, then its lines in stored order.
QList<VoucherPosting> storedPostings(const QSqlDatabase& cnYear, qint64 file1Id)
{
    QList<VoucherPosting> out;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select ActId, trim(coalesce(ActEffect, '')) from File1 where File1Id = ? "
                                "union all select * from (select ActId, trim(coalesce(ActEffect, '')) "
                                "from File2 where File1Id = ? order by File2Id)"),
                 {file1Id, file1Id});
    while (q.next())
        out << VoucherPosting{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

// The header's side: the kind's, or on a voucher whose header takes either side its own.
QString headerSide(const VoucherKind& kind, const Voucher& v)
{
    return kind.lineSides && !v.effect.isEmpty() ? v.effect : kind.headerEffect;
}

// The receipt's bill or the payment's commission entry follows the voucher's total (0 on delete).
void writeLinkedAmount(const QSqlDatabase& cnYear, const VoucherKind& kind, const VoucherLink& link,
                       double amount, bool removed)
{
    if (link.documentId <= 0)
        return;
    if (kind.docId == kReceiptKind && link.mdlId != kCommissionModule) {
        db::write(cnYear, QStringLiteral("update SP set AmtRct = ? where SPId = ?"),
                  {amount, link.documentId});
    } else if (kind.docId == kPaymentKind && link.mdlId == kCommissionModule) {
        if (removed)
            db::write(cnYear, QStringLiteral("delete from CommEnt where CommEntId = ?"), {link.documentId});
        else
            db::write(cnYear, QStringLiteral("update CommEnt set Commission = ? where CommEntId = ?"),
                      {amount, link.documentId});
    } else if (kind.docId == kJournalKind) {
        if (removed)
            clearJournalLink(cnYear, link);
        else
            writeJournalLink(cnYear, link, amount);
    }
}

// Every account the voucher writes: its header's, each line's (and a personal line's person),
// and each cheque's drawn-on bank.
QList<ReferenceCheck::Reference> voucherReferences(const VoucherKind& kind, const Voucher& v)
{
    QList<ReferenceCheck::Reference> refs{
        ReferenceCheck::account(QStringLiteral("account"), QString(), v.actId)};
    if (kind.drawnBank)
        refs << ReferenceCheck::account(QStringLiteral("drawn-on bank"), QString(), v.drawnBank);
    for (qsizetype i = 0; i < v.lines.size(); ++i) {
        const VoucherLine& line = v.lines.at(i);
        const QString onLine = QStringLiteral(" on line %1").arg(i + 1);
        refs << ReferenceCheck::account(QStringLiteral("account") + onLine, QString(), line.actId)
             << ReferenceCheck::account(QStringLiteral("account") + onLine, QString(), line.underActId)
             << ReferenceCheck::account(QStringLiteral("drawn-on bank") + onLine, QString(), line.drawnBank);
    }
    return refs;
}

} // namespace

BillWise::Document billWiseDocument(const Entry::Context& ctx, const VoucherKind& kind, const QString& prefix,
                                    qint64 number, const QDate& date, qint64 file1Id, qint64 actId,
                                    const QString& effect)
{
    return BillWise::Document{ctx.companyId,
                              ctx.yearId,
                              ctx.locId,
                              kind.docId,
                              prefix,
                              number,
                              date,
                              ctx.today,
                              file1Id,
                              actId,
                              effect.isEmpty() ? kind.lineEffect : effect};
}

// What no box of the window lets through, refused before anything is read, whoever calls the save:
// a prefix past the box's length, a figure that is not a number or past the program's range, a
// line of less than nothing.
static Documents::Refusal voucherSaveInputRefusal(const VoucherKind& kind, const Voucher& v)
{
    Documents::Refusal r = Entry::prefixRefusal(v.prefix);
    if (r) {
        r.focus = QStringLiteral("txtDocNo0");
        return r;
    }
    QList<AmountRange::Figure> figures{{QStringLiteral("the amount"), v.enteredAmount}};
    for (int i = 0; i < v.lines.size(); ++i)
        figures << AmountRange::Figure{QStringLiteral("line %1").arg(i + 1), v.lines[i].amount};
    if ((r = AmountRange::refusal(figures)))
        return r;
    for (int i = 0; i < v.lines.size(); ++i)
        if (v.lines[i].amount < 0)
            return Documents::Refusal::info(kind.zeroAmount, QStringLiteral("Validation Message"),
                                            QStringLiteral("Fg"), i, kind.at.amount);
    return Documents::Refusal::none();
}

namespace {

// A file another PC holds is said as a voucher always said it: the collision message alone.
Documents::Refusal voucherRefusal(const Documents::Refusal& r)
{
    return r.title == QLatin1String(StaleEdit::kCollisionTitle)
               ? StaleEdit::refusalFor(StaleEdit::State::Changed)
               : r;
}

// The voucher's own part of a save on the engine's run: the settlement of every party line chosen
// before the transaction, the voucher written whole (File1 to File4) in place of a document's
// rows, and inside the same transaction the settlement applied, the linked document and the kind's
// rows beside.
struct VoucherSaveRun
{
    const Entry::Connections& cn;
    const Entry::Context& ctx;
    const VoucherKind& kind;
    const Voucher& v;
    const Entry::Settle& settle;
    QList<VoucherParty> parties;
    QList<qint64> removedParties;
    double headerAmount = 0;

    bool prepare(const Entry::Stored& stored);
    qint64 write(const Entry::Written& w) const;
    void afterWrite(const Entry::Written& w);
};

bool VoucherSaveRun::prepare(const Entry::Stored& stored)
{
    const bool isNew = v.file1Id <= 0;
    const QString prefix = isNew ? v.prefix : stored.identity.prefix;
    const qint64 number = isNew ? v.number : stored.identity.docNo;
    const QList<VoucherPosting> before =
        isNew ? QList<VoucherPosting>() : storedPostings(cn.cnYear, v.file1Id);

    // What the voucher posts now: a party header (journal) first, then the lines. A party
    // posted before on the same side is settled as edited; one whose side changed (or that is
    // gone) has its old settlement removed and is settled afresh.
    const QString headerEffect = headerSide(kind, v);
    QList<QPair<VoucherPosting, double>> current;
    current << qMakePair(VoucherPosting{v.actId, headerEffect}, headerAmount);
    for (const VoucherLine& line : v.lines)
        current << qMakePair(VoucherPosting{line.postedAccount(), kind.sideOf(line.effect)}, line.amount);
    for (const VoucherPosting& was : before) {
        bool kept = false;
        for (const auto& [now, amount] : current)
            kept = kept || now == was;
        if (!kept && !removedParties.contains(was.actId) && kind.billWise &&
            BillWise::isParty(cn.cnMaster, was.actId))
            removedParties << was.actId;
    }
    {
        // Read as the save will find them: with the removed settlements already gone (a
        // scratch transaction, rolled back before any dialog shows).
        std::optional<db::Transaction> scratch;
        if (!removedParties.isEmpty()) {
            scratch.emplace(cn.cnYear);
            for (const qint64 account : removedParties)
                BillWise::removeDocument(cn.cnYear, billWiseDocument(ctx, kind, prefix, number, v.date,
                                                                     v.file1Id, account, QString()));
        }
        for (const auto& [posting, amount] : current) {
            if (!kind.billWise || !BillWise::isParty(cn.cnMaster, posting.actId))
                continue;
            const bool edited = before.contains(posting) && !removedParties.contains(posting.actId);
            VoucherParty party;
            party.amount = amount;
            party.proposal = BillWise::read(
                cn.cnMaster, cn.cnYear,
                billWiseDocument(ctx, kind, prefix, number, v.date, v.file1Id, posting.actId, posting.effect),
                amount, edited ? BillWise::Status::Edited : BillWise::Status::New,
                settle ? BillWise::Reach::AllOpenItems : BillWise::Reach::WhatTheAmountSettles);
            party.saveNegative = edited && party.proposal.needsSaveNegative();
            parties << party;
        }
    }
    for (VoucherParty& party : parties) {
        if (party.saveNegative)
            continue;
        if (!settle)
            BillWise::autoAdjust(party.proposal);
        else if (settle(party.proposal) == BillWise::Outcome::Cancelled)
            return false;
    }
    return true;
}

qint64 VoucherSaveRun::write(const Entry::Written& w) const
{
    VoucherWriter::AccountsVoucher av;
    av.docPref = w.identity.prefix;
    av.docNo = w.identity.docNo;
    av.companyId = ctx.companyId;
    av.yearId = ctx.yearId;
    av.sttsId = ctx.sttsId;
    av.date = v.date;
    av.docId = kind.docId;
    av.grpId = v.grpId;
    av.actId = v.actId;
    av.effect = headerSide(kind, v);
    av.amount = headerAmount;
    av.docRmk = v.narration;
    av.chqNo = v.chqNo;
    av.chqDate = v.chqDate;
    av.drawnBank = kind.drawnBank ? v.drawnBank : 0;
    av.linkId = v.link.kind;
    av.match = VoucherWriter::LineMatch::Replace;
    if (kind.denominations)
        av.notes = Denominations::toStore(v.notes);
    for (const VoucherLine& line : v.lines) {
        VoucherWriter::PostingLine p;
        p.actId = line.postedAccount();
        p.grpId =
            db::scalar(cn.cnMaster, QStringLiteral("select ActGrpId from ActMst where ActId = ?"), {p.actId})
                .toLongLong();
        p.effect = kind.sideOf(line.effect);
        p.amount = line.amount;
        p.persId = line.underActId > 0 ? line.actId : 0;
        p.chqNo = line.chqNo;
        p.chqDate = line.chqDate;
        p.drawnBank = line.drawnBank;
        av.lines << p;
    }
    return VoucherWriter::writeAccountsVoucher(cn.cnYear, v.file1Id, av, ctx.today);
}

void VoucherSaveRun::afterWrite(const Entry::Written& w)
{
    const qint64 number = w.identity.docNo;
    for (const qint64 account : removedParties)
        BillWise::removeDocument(cn.cnYear, billWiseDocument(ctx, kind, w.identity.prefix, number, v.date,
                                                             w.id, account, QString()));
    for (VoucherParty& party : parties) {
        BillWise::Document doc = party.proposal.doc;
        // A new voucher whose typed number was taken is saved under the next one: what was read
        // about the typed number's own item belongs to the other voucher.
        if (party.proposal.status == BillWise::Status::New && doc.docNo != number) {
            party.proposal.storedOwnId = 0;
            party.proposal.storedOwnAmt = 0;
        }
        doc.docNo = number;
        doc.file1Id = w.id;
        if (party.saveNegative) {
            BillWise::saveNegative(cn.cnYear, doc, party.amount);
        } else {
            party.proposal.doc = doc;
            BillWise::apply(cn.cnYear, party.proposal);
        }
    }
    writeLinkedAmount(cn.cnYear, kind, v.link, headerAmount, false);
    if (kind.hooks.writeBeside)
        kind.hooks.writeBeside(cn.cnYear, cn.cnMaster, ctx, v, w.id);
}

} // namespace

SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx, const VoucherKind& kind,
                const Voucher& v, const StaleEdit::Loaded& loaded, const Entry::Settle& settle)
{
    SaveResult r;
    if ((r.refusal = voucherSaveInputRefusal(kind, v)))
        return r;
    VoucherSaveRun run{cn, ctx, kind, v, settle, {}, {}, kind.lineSides ? v.enteredAmount : v.total()};
    Entry::SaveRequest request;
    request.id = v.file1Id;
    request.loaded = loaded;
    request.identity.prefix = v.prefix;
    request.identity.docNo = v.number;
    request.identity.date = v.date;
    request.narration = v.narration;
    request.references = voucherReferences(kind, v);
    // A journal made by a sales bill is checked against the bill before and inside the transaction.
    bool linkChecked = false;
    request.prepare = [&](const Entry::Stored& stored) {
        if (kind.docId == kJournalKind && (r.refusal = linkRefusal(cn.cnYear, v.link))) {
            linkChecked = true;
            return false;
        }
        return run.prepare(stored);
    };
    if (kind.docId == kJournalKind)
        request.checkInside = [&] { return linkRefusal(cn.cnYear, v.link); };
    request.writeDocument = [&run](const Entry::Written& w) { return run.write(w); };
    request.afterAccounts = [&run](const Entry::Written& w) { run.afterWrite(w); };
    const Entry::SaveResult saved = Entry::save(cn, ctx, documentKind(kind), request, {});
    if (linkChecked)
        return r;
    r.outcome = saved.outcome == Entry::Outcome::Saved       ? Outcome::Saved
                : saved.outcome == Entry::Outcome::Cancelled ? Outcome::Cancelled
                                                             : Outcome::Refused;
    r.refusal = voucherRefusal(saved.refusal);
    if (r.outcome == Outcome::Saved) {
        r.file1Id = saved.written.id;
        r.number = saved.written.identity.docNo;
    }
    return r;
}

Documents::Refusal remove(const Entry::Connections& cn, const Entry::Context& ctx, const VoucherKind& kind,
                          const StaleEdit::Loaded& loaded)
{
    // Inside the engine's delete, after its stale-edit check: the settlements, the voucher whole,
    // its link and what the linked document and the kind keep of it.
    const auto removeVoucher = [&](const Entry::Stored&) {
        const std::optional<Loaded> now = load(cn.cnYear, loaded.id);
        if (!now)
            return;
        const Voucher& v = now->voucher;
        QList<qint64> done;
        for (const VoucherPosting& was : storedPostings(cn.cnYear, v.file1Id)) {
            if (done.contains(was.actId) || !kind.billWise || !BillWise::isParty(cn.cnMaster, was.actId))
                continue;
            done << was.actId;
            BillWise::removeDocument(cn.cnYear, billWiseDocument(ctx, kind, v.prefix, v.number, v.date,
                                                                 v.file1Id, was.actId, was.effect));
        }
        VoucherWriter::removeAccountsVoucher(cn.cnYear, v.file1Id);
        if (v.link.mdlDefMId > 0)
            DocumentWriter::removeLink(cn.cnYear, v.link.mdlDefMId);
        writeLinkedAmount(cn.cnYear, kind, v.link, 0, true);
        if (kind.hooks.removeBeside)
            kind.hooks.removeBeside(cn.cnYear, v.file1Id);
    };
    try {
        return voucherRefusal(
            Entry::remove(cn, ctx, documentKind(kind), loaded.id, loaded, removeVoucher).refusal);
    } catch (const std::exception& e) {
        return Entry::saveFailure(e);
    }
}

} // namespace Vouchers
