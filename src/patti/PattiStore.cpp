/*
 * Checks, saves, loads and deletes one patti, leaving the transaction, numbering and line writing
 * to the Entry engine and the voucher to PattiPosting. A save runs the checks, works out the
 * figures once, reads the party's group, and then gives the engine a request whose callbacks
 * supply the header row, the account check and the posting. A load returns the stored patti with a
 * snapshot of its tables, which the caller hands back on a later save or delete so that a change
 * made in between is noticed.
 */
#include "PattiStore.h"

#include "AccountsPosting.h"
#include "DocumentDelete.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "PattiKind.h"
#include "PattiPosting.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace PattiStore {

namespace {

using PattiFigures::figure;

// A text box's value as stored: trimmed, an empty one as a single blank.
QString pattiStoredText(const QString& text)
{
    // load() trims again, so the blank comes back as an empty box: "  ab " is stored as "ab", and
    // "" is stored as " " and read as "".
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// The place in this list is the deduction's index in PattiFigures, the commission first.
// pattiHeader writes and load reads through the same list, so a changed order would put stored
// amounts under the wrong deduction.
const char* const kDeductionColumns[PattiFigures::kDeductions] = {"ComAmt",  "HamAmt", "KirAmt", "TolAmt",
                                                                  "ChatAmt", "WarAmt", "OthExp", "Ext1"};

// The number and prefix come from the engine's identity, not from the patti as typed, because a
// new patti may have been moved on to another number.
DocumentWriter::Row pattiHeader(const Entry::Context& ctx, const Patti& p, qint64 groupId,
                                const Entry::Identity& identity, bool newPatti)
{
    const PattiFigures::Figures f = figures(p);
    DocumentWriter::Row row;
    // Only a new patti writes its prefix and number; an edit leaves the stored ones as they are.
    if (newPatti)
        row << DocumentWriter::Row{{QStringLiteral("DocPref"), pattiStoredText(identity.prefix)},
                                   {QStringLiteral("DocNo"), identity.docNo}};
    row << DocumentWriter::Row{{QStringLiteral("NewId"), ctx.companyId},
                               {QStringLiteral("OldId"), ctx.yearId},
                               {QStringLiteral("DocId"), PattiPosting::kPattiKind},
                               {QStringLiteral("DocDate"), identity.date.toString(Qt::ISODate)},
                               {QStringLiteral("DueDays"), 0},
                               {QStringLiteral("Act1Id"), p.partyId},
                               {QStringLiteral("Grp1Id"), groupId},
                               {QStringLiteral("Act2Id"), 0},
                               {QStringLiteral("Grp2Id"), 0},
                               {QStringLiteral("DocRmk"), pattiStoredText(p.narration)},
                               {QStringLiteral("TotAmt"), f.total},
                               {QStringLiteral("TotExp"), f.totalDeductions},
                               {QStringLiteral("NetAmt"), f.net},
                               {QStringLiteral("ComPer"), f.commissionPercent}};
    for (int i = 0; i < PattiFigures::kDeductions; ++i)
        row.append({QLatin1String(kDeductionColumns[i]), f.deductions[i]});
    row << DocumentWriter::Row{{QStringLiteral("VehicleNo"), pattiStoredText(p.vehicleNo)},
                               {QStringLiteral("DispThrough"), pattiStoredText(p.dispatchThrough)}};
    return row;
}

} // namespace

// Only the amount cell of each line counts here; quantity and rate are not multiplied again.
// save() and the window's print both go through this, so the stored net and the printed words
// follow one calculation.
PattiFigures::Figures figures(const Patti& p)
{
    QList<double> amounts;
    for (const QStringList& l : p.lines)
        amounts << figure(l.value(PattiKind::Amount));
    return PattiFigures::calculate(amounts, p.commissionPercent, p.deductions);
}

Documents::Refusal check(const Patti& p)
{
    using Documents::Refusal;
    if (const Refusal prefix = Entry::prefixRefusal(p.prefix))
        return prefix;
    if (p.partyId <= 0)
        return Refusal::info(QStringLiteral("Please select the party."), kValidationTitle,
                             QStringLiteral("TxtParty"));
    // Text that is no number reaches here as 0 and is refused the same way as an empty box.
    if (p.docNo <= 0)
        return Refusal::info(QStringLiteral("Please enter the document number."), kValidationTitle,
                             QStringLiteral("TxtDocNo"));
    if (p.lines.isEmpty())
        return Refusal::info(QStringLiteral("Please select at least one product."), kValidationTitle,
                             QStringLiteral("Fg"));
    // The first line with a quantity of zero or less stops the check, and its index and column
    // travel in the refusal so that the window can point at the cell.
    for (int i = 0; i < p.lines.size(); ++i) {
        if (figure(p.lines[i].value(PattiKind::Qty)) <= 0)
            return Refusal::info(QStringLiteral("Quantity can not be zero."),
                                 QStringLiteral("Validation Message"), QStringLiteral("Fg"), i,
                                 PattiKind::Qty);
    }
    // An unset due date is let through, and so is one equal to the patti's date.
    if (p.dueDate.isValid() && p.dueDate < p.date)
        return Refusal::info(QStringLiteral("The due date should be greather than or equal to document date"),
                             kValidationTitle, QStringLiteral("DTPDueDate"));
    return {};
}

Saved save(const Entry::Connections& cn, const Entry::Context& ctx, const Patti& p)
{
    Saved out;
    // The assignment is meant: the refusal is kept in the result, and it counts as true when there
    // is something to refuse.
    if ((out.refusal = check(p)))
        return out;
    const Entry::DocumentKind& k = PattiKind::kind();
    const PattiFigures::Figures f = figures(p);
    Entry::SaveRequest r;
    r.id = p.id;
    r.loaded = p.loaded;
    r.identity = {p.prefix.trimmed(), p.docNo, p.date, p.dueDate};
    r.partyId = p.partyId;
    r.narration = p.narration;
    r.lines = p.lines;
    r.figures << AmountRange::Figure{QStringLiteral("the total"), f.total}
              << AmountRange::Figure{QStringLiteral("the deductions"), f.totalDeductions};
    // With the total and the deductions' sum before them, the eight deductions bring the list of
    // figures to ten.
    for (const double d : f.deductions)
        r.figures << AmountRange::Figure{QStringLiteral("a deduction"), d};
    r.references << ReferenceCheck::account(QStringLiteral("party"), p.partyName, p.partyId);
    for (int i = 0; i < p.lines.size(); ++i)
        r.references << ReferenceCheck::product(QStringLiteral("product on line %1").arg(i + 1),
                                                p.lines[i].value(PattiKind::Name),
                                                qint64(figure(p.lines[i].value(PattiKind::ProductId))));
    // Read before the engine starts, since both the header row and the voucher need it; a failed
    // read ends the save with nothing written.
    qint64 groupId = 0;
    try {
        groupId = Entry::accountGroup(cn.cnMaster, p.partyId);
    } catch (const db::DbError& e) {
        out.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return out;
    }
    // The callbacks hold references to this function's locals, the request itself among them, so
    // they may run only until this function returns.
    r.headerRow = [&](const Entry::Identity& identity, bool newPatti) {
        return pattiHeader(ctx, p, groupId, identity, newPatti);
    };
    // The deductions' accounts, told as the recalculation tells them, before anything is written.
    r.checkInside = [&] {
        const QString missing =
            PattiPosting::missingAccount(cn, ctx.companyId, ctx.yearId, r.identity.date, f.deductions);
        return missing.isEmpty() ? Documents::Refusal::none() : Entry::missingAccountRefusal(missing);
    };
    // The voucher takes id, prefix, number and date from what was written, not from the patti as
    // typed. If 41 was typed but the patti was stored as 42, the voucher must carry 42.
    r.afterAccounts = [&](const Entry::Written& w) {
        PattiPosting::Patti posted;
        posted.id = w.id;
        posted.prefix = w.identity.prefix;
        posted.docNo = w.identity.docNo;
        posted.date = w.identity.date;
        posted.vendor = {p.partyId, groupId};
        posted.net = f.net;
        posted.deductions = f.deductions;
        PattiPosting::post(cn, ctx, posted);
    };
    const Entry::SaveResult s = Entry::save(cn, ctx, k, r, {});
    out.refusal = s.refusal;
    out.saved = s.outcome == Entry::Outcome::Saved;
    // Id, number and net stay 0 unless the engine reports Saved, so a caller must look at saved
    // before using them.
    if (out.saved) {
        out.id = s.written.id;
        out.docNo = s.written.identity.docNo;
        out.net = f.net;
    }
    return out;
}

std::optional<Patti> load(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Entry::Context& ctx,
                          qint64 id)
{
    // Kind, company and year are part of the condition, so the key of another kind of document or
    // of another year finds nothing instead of opening here.
    QSqlQuery h =
        db::exec(cnYear,
                 QStringLiteral("select * from Patti1 where Patti1Id = ? and DocId = ? and NewId = ? "
                                "and OldId = ?"),
                 {id, PattiPosting::kPattiKind, ctx.companyId, ctx.yearId});
    if (id <= 0 || !h.next())
        return std::nullopt;
    const Entry::DocumentKind& k = PattiKind::kind();
    Patti p;
    p.id = id;
    // The snapshot that a later save or delete compares with the tables to see whether the patti
    // has changed since.
    p.loaded = StaleEdit::read(cnYear, k.store.staleTables(), id);
    p.prefix = h.value(QStringLiteral("DocPref")).toString().trimmed();
    p.docNo = h.value(QStringLiteral("DocNo")).toLongLong();
    // Ten characters hold the ISO date, so a stored "2024-04-05 00:00:00" is read as 2024-04-05;
    // with its time the text would not fit the format.
    p.date = QDate::fromString(h.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);
    // The header is saved with zero due days, so the due date read back is the patti's own date.
    p.dueDate = p.date;
    p.partyId = h.value(QStringLiteral("Act1Id")).toLongLong();
    p.narration = h.value(QStringLiteral("DocRmk")).toString().trimmed();
    p.vehicleNo = h.value(QStringLiteral("VehicleNo")).toString().trimmed();
    p.dispatchThrough = h.value(QStringLiteral("DispThrough")).toString().trimmed();
    p.commissionPercent = h.value(QStringLiteral("ComPer")).toDouble();
    for (int i = 0; i < PattiFigures::kDeductions; ++i)
        p.deductions[i] = h.value(QLatin1String(kDeductionColumns[i])).toDouble();
    Entry::LineSource source;
    source.year = cnYear;
    source.master = cnMaster;
    source.date = p.date;
    source.companyId = ctx.companyId;
    source.yearId = ctx.yearId;
    source.headerId = id;
    p.lines = Entry::load(cnYear, k, id, source).lines;
    return p;
}

Documents::Refusal remove(const Entry::Connections& cn, const Entry::Context& ctx, qint64 id,
                          const StaleEdit::Loaded& loaded)
{
    // The callback removes the voucher within the engine's delete, and the patti's id is all it
    // needs from it.
    const Entry::DeleteResult d =
        Entry::remove(cn, ctx, PattiKind::kind(), id, loaded,
                      [&](const Entry::Stored&) { PattiPosting::remove(cn.cnYear, id); });
    return d.refusal;
}

double rateFactor(const QSqlDatabase& cnMaster, qint64 prdId)
{
    const double f =
        figure(db::scalar(cnMaster,
                          QStringLiteral("select PrdFldVal from PrdDetFld where PrdId = ? and PrdFldId = 9"),
                          {prdId})
                   .toString());
    // A missing, zero or negative factor comes back as 0, so callers have a single value to test:
    // "2.5" gives 2.5, and "-2" gives 0.
    return f > 0 ? f : 0;
}

} // namespace PattiStore
