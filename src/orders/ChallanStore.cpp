/*
 * Checks, saves, loads and deletes the two delivery challans and the goods received note, which
 * share the SP header table and differ by document kind. A save builds a common request from the
 * document, adds the header row and the guard against bills, and hands it to Entry::save; a load
 * takes the common part through readFamily, then reads the remaining header columns and works the
 * totals out again. The form's rules are in check, which save does not call, so a caller has to
 * run it first. Editing and deleting both ask usedRefusal whether a bill has already taken the
 * document.
 */
#include "ChallanStore.h"

#include "AccountsPosting.h"
#include "DocumentNumbers.h"
#include "FooterCalc.h"
#include "LeadingNumber.h"
#include "LibFun01Rates.h"
#include "SourceUse.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace ChallanStore {

namespace {

using Orders::kChallan;
using Orders::kChallan171;
using Orders::kGoodsReceived;

// The document holds its figures as text. The rules, the header row and the totals all convert
// them here, so the same text counts as the same number in each.
double challanNumber(const QString& text)
{
    return NumberText::leadingNumber(text);
}

// The header's columns besides the key, prefix and number (those only on a new row).
DocumentWriter::Row challanHeaderRow(const Entry::DocumentKind& kind, const Entry::Context& ctx,
                                     const Challan& c, qint64 partyGroup, const Entry::Identity& identity,
                                     bool newDocument)
{
    const Header& h = c.header;
    // Date columns that a kind has no box for are filled with this day; the computer's date stands
    // in when the context carries none.
    const QVariant today = storedDate(ctx.today.isValid() ? ctx.today : QDate::currentDate());
    // The two flags grade the kinds: a goods received note has neither set, frmDC171 has dispatch
    // alone, and kChallan has both. A column outside a kind's flags is written as blank, 0 or
    // today, whatever the document holds.
    const bool dispatch = kind.docId != kGoodsReceived; // both challans carry dispatch and freight
    const bool challan = kind.docId == kChallan;
    DocumentWriter::Row row;
    // On an edit the prefix and number are left out of the row, so the stored ones stay as they
    // are.
    if (newDocument)
        row << DocumentWriter::Row{{QStringLiteral("DocPref"), identity.prefix},
                                   {QStringLiteral("DocNo"), identity.docNo}};
    row << DocumentWriter::Row{{QStringLiteral("NewId"), ctx.companyId},
                               {QStringLiteral("OldId"), ctx.yearId},
                               {QStringLiteral("DocId"), kind.docId},
                               {QStringLiteral("DocDate"), storedDate(identity.date)},
                               {QStringLiteral("Grp1Id"), partyGroup},
                               {QStringLiteral("Act1Id"), c.partyId},
                               {QStringLiteral("Grp2Id"), kMainGroup},
                               {QStringLiteral("Act2Id"), kMainAccount},
                               {QStringLiteral("CNTId"), 0},
                               {QStringLiteral("DueDays"), h.dueDays},
                               {QStringLiteral("DcNo"), QString()},
                               {QStringLiteral("DcDate"), today},
                               {QStringLiteral("PONo"), h.orderNo},
                               {QStringLiteral("PODate"), storedDate(h.orderDate)},
                               {QStringLiteral("DispThrough"), dispatch ? h.dispThrough : QString()},
                               {QStringLiteral("DispDocNo"), dispatch ? h.dispDocNo : QString()},
                               {QStringLiteral("DispDocDate"), dispatch ? storedDate(h.dispDocDate) : today},
                               {QStringLiteral("Destination"), dispatch ? h.destination : QString()},
                               {QStringLiteral("TermsDelevary"), dispatch ? h.termsDelivery : QString()},
                               {QStringLiteral("BillNo"), challan ? h.billNo : QString()},
                               {QStringLiteral("BillDate"), challan ? storedDate(h.billDate) : today},
                               {QStringLiteral("DiscRate"), challan ? challanNumber(h.discRate) : 0.0},
                               {QStringLiteral("DiscVal"), challan ? challanNumber(h.discValue) : 0.0},
                               {QStringLiteral("STaxType"), QString()}};
    // None of these kinds has a value for these columns, so they are set to 0 on an edit as well
    // as on a new row.
    for (const char* zero :
         {"STaxRate", "STaxVal", "SurRate", "SurVal", "TOTRate", "TOTVal", "AddOthRate", "AddOthVal",
          "LessOthRate", "LessOthVal", "AmtRct", "LinkId", "File1Id", "DCGRN"})
        row.append({QLatin1String(zero), 0});
    // TPTName repeats the text of DispThrough, so one box feeds both columns. The rounding belongs
    // to kChallan, the kind whose net takes it in when load works the totals out.
    row << DocumentWriter::Row{{QStringLiteral("RoundUp"), challan ? challanNumber(h.round) : 0.0},
                               {QStringLiteral("IssDate"), today},
                               {QStringLiteral("RemvDate"), today},
                               {QStringLiteral("IssTime"), QStringLiteral("00:00")},
                               {QStringLiteral("RemvTime"), QStringLiteral("00:00")},
                               {QStringLiteral("DocRmk"), h.narration},
                               {QStringLiteral("VehNo"), QString()},
                               {QStringLiteral("LRNo"), QString()},
                               {QStringLiteral("LRDate"), today},
                               {QStringLiteral("FreightVal"), dispatch ? challanNumber(h.freightValue) : 0.0},
                               {QStringLiteral("TPTName"), dispatch ? h.dispThrough : QString()},
                               {QStringLiteral("SttsId"), ctx.sttsId},
                               {QStringLiteral("UpStk"), QStringLiteral("1")}};
    // Another freight type keeps what the row holds (a new row: no type, 0).
    if (dispatch && h.freightType == QLatin1String("To Pay"))
        row.append({QStringLiteral("FreightType"), 1});
    else if (dispatch && h.freightType == QLatin1String("Paid"))
        row.append({QStringLiteral("FreightType"), 2});
    return row;
}

// The reverse of the codes written by challanHeaderRow. Any other stored value is shown as it is:
// "0" loads as "0", matches neither caption at the next save, and so the column is left untouched.
QString challanFreightText(const QString& stored)
{
    if (stored == QLatin1String("1"))
        return QStringLiteral("To Pay");
    if (stored == QLatin1String("2"))
        return QStringLiteral("Paid");
    return stored;
}

} // namespace

// Dates are stored as ISO text, the form load parses. An invalid date becomes a null value, so an
// empty date box comes back empty.
QVariant storedDate(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
}

// Stops at the first rule broken, so the order here is the order in which the operator is told.
// Each refusal built here names the control it concerns, and one about a line also gives its row
// and column, counted from 0.
Documents::Refusal check(const Orders::Variant& v, const Challan& c)
{
    using Documents::Refusal;
    const QString title = QStringLiteral("Validation message");
    if (const Refusal prefix = Entry::prefixRefusal(c.identity.prefix))
        return prefix;
    if (c.partyId <= 0)
        return Refusal::info(QStringLiteral("Please select the party."), title, QStringLiteral("TxtParty"));
    if (c.identity.docNo <= 0)
        return Refusal::info(QStringLiteral("Please enter the document number."), title,
                             QStringLiteral("txtDocNo"));
    if (c.lines.isEmpty())
        return Refusal::info(QStringLiteral("Please select at least one product."), title,
                             QStringLiteral("Fg"));
    const bool amounts = v.docId == kChallan171;
    for (int i = 0; i < c.lines.size(); ++i) {
        // checkedColumn is the variant's own choice, and the wording follows it: the amount for
        // frmDC171, the quantity for the others. Zero and negative figures are both refused.
        if (challanNumber(c.lines[i].value(v.checkedColumn)) <= 0)
            return Refusal::info(amounts ? QStringLiteral("Amount can not be zero.")
                                         : QStringLiteral("Quantity can not be zero."),
                                 QStringLiteral("Validation Message"), QStringLiteral("Fg"), i,
                                 v.checkedColumn);
        // A negative rate would store a line worth less than nothing, as a negative quantity would.
        if (v.at.rate >= 0 && challanNumber(c.lines[i].value(v.at.rate)) < 0)
            return Refusal::info(QStringLiteral("Rate can not be negative."),
                                 QStringLiteral("Validation Message"), QStringLiteral("Fg"), i, v.at.rate);
    }
    // The net is tested for frmDC171 alone; the other kinds may be saved with a net of zero.
    if (amounts && challanNumber(c.net) <= 0)
        return Refusal::info(QStringLiteral("The Net value can not be zero."), title, QStringLiteral("Fg"));
    // With its due date box hidden, kChallan has no date the operator could correct, so the rule
    // is passed over.
    if (v.docId == kChallan && !c.header.dueDateShown)
        return Refusal::none();
    // frmGRN and frmDC work the due date out of the due days first; frmDC171 takes its picker.
    const QDate due = v.docId == kChallan171
                          ? c.header.dueDate
                          : c.identity.date.addDays(qint64(challanNumber(c.header.dueDays)));
    // The same day is allowed: for a document of the 10th, due days 0 gives the 10th and passes,
    // while -1 gives the 9th and is refused. An invalid picker date sorts before any valid one and
    // is refused too.
    if (due < c.identity.date)
        return Refusal::info(QStringLiteral("The due date should be greather than or equal to document date"),
                             title, QStringLiteral("DTPDueDate"));
    return Refusal::none();
}

// Looks the bill up afresh at each call, so a call made under the save's or delete's lock sees
// what was stored until then. The document kind decides whether the message speaks of a purchase
// voucher or a sales bill, and change decides its opening words.
Documents::Refusal usedRefusal(const QSqlDatabase& cnYear, int docId, qint64 id, Change change)
{
    const SourceUse::Bill bill = SourceUse::takenBy(cnYear, id, docId);
    if (!bill.found())
        return Documents::Refusal::none();
    const bool note = docId == kGoodsReceived;
    const QString text =
        (change == Change::Edit ? QStringLiteral("Can't Edit/Update. ") : QStringLiteral("Can't Delete. ")) +
        (note ? QStringLiteral("Purchase Voucher '") : QStringLiteral("Sales bill '")) +
        SourceUse::description(bill) +
        (note ? QStringLiteral("' is prepared using this GRN.")
              : QStringLiteral("' is prepared using this challan."));
    return Documents::Refusal::with(Documents::Refusal::Icon::Critical, text, QString());
}

// Builds the part of a save request that does not depend on the header's columns; the main
// account, header row and inside check are added by save. When the party's group cannot be read,
// refusal is set and the request stays unfilled, so callers must test refusal before using it.
FamilyRequest familyRequest(const Entry::Connections& cn, const Entry::DocumentKind& kind, const Challan& c)
{
    FamilyRequest f;
    try {
        // The party's group is read from the masters before the save's transaction.
        f.partyGroup = Entry::accountGroup(cn.cnMaster, c.partyId);
    } catch (const db::DbError& e) {
        f.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return f;
    }
    Entry::SaveRequest& r = f.request;
    r.id = c.id;
    // The state readFamily took through StaleEdit goes back unchanged, so that the save can
    // compare it with what is stored now.
    r.loaded = c.loaded;
    r.identity = c.identity;
    r.party = {c.partyId, f.partyGroup};
    r.partyId = c.partyId;
    r.accounts = false;
    r.narration = c.header.narration;
    // The lines are stored (and journalled) under their place in the grid, from 1.
    r.lines = c.lines;
    // Renumbers the request's copy and leaves the document's own lines alone: lines numbered 1 and
    // 3 after a deletion are stored as 1 and 2. The emptiness test keeps the write to cell 0
    // within the list.
    for (int i = 0; i < r.lines.size(); ++i) {
        if (!r.lines[i].isEmpty())
            r.lines[i][0] = QString::number(i + 1);
    }
    // The kind must be one that Orders::variant knows, since its column layout tells where a line
    // keeps its product id.
    const Orders::Variant* v = Orders::variant(kind.docId);
    r.references << ReferenceCheck::account(QStringLiteral("party"), QString(), c.partyId);
    // The party and every line's product are listed for the reference check. Lines are named from
    // 1, as the operator counts them.
    for (int i = 0; i < c.lines.size(); ++i) {
        r.references << ReferenceCheck::product(QStringLiteral("product on line %1").arg(i + 1),
                                                c.lines[i].value(2),
                                                qint64(challanNumber(c.lines[i].value(v->at.productId))));
    }
    return f;
}

// Fills the part of a document that the kinds share: identity, party, lines, narration and the
// state for the stale check. Returns false before touching c when the document is not there; the
// other header fields are left to the caller.
bool readFamily(const Entry::Connections& cn, const Entry::Context& ctx, const Entry::DocumentKind& kind,
                qint64 id, Challan& c)
{
    // Read ahead of the full load because the line source needs the document's date.
    const Entry::Stored stored = Entry::readStored(cn.cnYear, kind.store, id);
    if (!stored.found)
        return false;
    Entry::LineSource source;
    source.year = cn.cnYear;
    source.master = cn.cnMaster;
    source.date = stored.identity.date;
    source.companyId = ctx.companyId;
    source.yearId = ctx.yearId;
    source.headerId = id;
    const Entry::Loaded loaded = Entry::load(cn.cnYear, kind, id, source);
    // Tested again, since the document can be deleted between the two reads.
    if (!loaded.header.found)
        return false;
    c.id = id;
    c.loaded = StaleEdit::read(cn.cnYear, kind.store.staleTables(), id);
    c.identity = loaded.header.identity;
    c.partyId = loaded.header.party;
    c.lines = loaded.lines;
    c.header.narration = loaded.narration;
    return true;
}

// Works for new and stored documents alike. A new one has id 0 and cannot have been taken by a
// bill, so the inside check is set for stored ones alone.
Entry::SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx,
                       const Entry::DocumentKind& kind, const Challan& c)
{
    FamilyRequest f = familyRequest(cn, kind, c);
    if (f.refusal) {
        Entry::SaveResult failed;
        failed.refusal = f.refusal;
        return failed;
    }
    Entry::SaveRequest& r = f.request;
    r.mainAccount = {kMainAccount, kMainGroup};
    // Passed as a function because Entry::save supplies the identity and says whether the row is
    // new; the row uses that identity, not c.identity. The references it captures are good for
    // this call, in which Entry::save runs, and must not be kept longer.
    r.headerRow = [&kind, &ctx, &c, partyGroup = f.partyGroup](const Entry::Identity& identity,
                                                               bool newDocument) {
        return challanHeaderRow(kind, ctx, c, partyGroup, identity, newDocument);
    };
    // A bill may have taken the challan since Edit was pressed: asked again under the lock.
    if (c.id > 0)
        r.checkInside = [&cn, &kind, &c] { return usedRefusal(cn.cnYear, kind.docId, c.id, Change::Edit); };
    return Entry::save(cn, ctx, kind, r, {});
}

// Returns found as false, with an empty document, when the id is not stored. Otherwise the
// document is ready to be shown, changed and given back to save.
Shown load(const Entry::Connections& cn, const Entry::Context& ctx, const Entry::DocumentKind& kind,
           qint64 id)
{
    Shown shown;
    if (!(shown.found = readFamily(cn, ctx, kind, id, shown.challan)))
        return shown;
    Challan& c = shown.challan;
    Header& h = c.header;
    // The shared read brings back no more of the header than identity, party and narration, so the
    // row is read once more for the rest.
    QSqlQuery q = db::exec(cn.cnYear, QStringLiteral("select * from SP where SPId = ?"), {id});
    if (q.next()) {
        auto text = [&q](const char* column) { return q.value(QLatin1String(column)).toString(); };
        // The first ten characters are the date: "2024-05-01T00:00:00" is read as 2024-05-01. An
        // empty column gives an invalid date, which storedDate writes back as null.
        auto date = [&q](const char* column) {
            return QDate::fromString(q.value(QLatin1String(column)).toString().left(10), Qt::ISODate);
        };
        auto money = [&q](const char* column) {
            return Documents::FooterCalc::moneyText(q.value(QLatin1String(column)).toDouble());
        };
        h.dueDays = text("DueDays");
        // The header row has no due date column, so the date is derived from the stored days: a
        // document of 1 May with 30 due days falls due on 31 May.
        h.dueDate = c.identity.date.addDays(qint64(challanNumber(h.dueDays)));
        h.orderNo = text("PONo");
        h.orderDate = date("PODate");
        if (kind.docId != kGoodsReceived) {
            h.dispThrough = text("DispThrough");
            h.dispDocNo = text("DispDocNo");
            h.dispDocDate = date("DispDocDate");
            h.destination = text("Destination");
            h.termsDelivery = text("TermsDelevary");
            h.freightType = challanFreightText(text("FreightType"));
            h.freightValue =
                Documents::FooterCalc::plainText(q.value(QStringLiteral("FreightVal")).toDouble());
        }
        // For the other kinds these fields stay empty, matching the blanks and zeros that
        // challanHeaderRow writes for them.
        if (kind.docId == kChallan) {
            h.billNo = text("BillNo");
            h.billDate = date("BillDate");
            h.discRate = money("DiscRate");
            h.discValue = money("DiscVal");
            h.round = money("RoundUp");
        }
    }
    // The labels: frmDC's gross is the sum of the line totals and its net less the discount plus
    // the rounding; frmDC171's net the sum of the line totals, frmGRN's of the amounts.
    const Orders::Variant* v = Orders::variant(kind.docId);
    // The goods received note adds up the amount column, both challans the line total.
    const int summed = kind.docId == kGoodsReceived ? v->at.amount : v->at.total;
    double sum = 0;
    for (const QStringList& l : c.lines)
        sum += challanNumber(l.value(summed));
    // The stored discount value is subtracted, and its rate is not applied again: a gross of 1000,
    // a discount of 50 and a rounding of 0.40 give 950.40. The gross is read back from its own
    // text so that the net agrees with the figure shown.
    if (kind.docId == kChallan) {
        shown.gross = Documents::FooterCalc::moneyText(sum);
        sum = challanNumber(shown.gross) - challanNumber(h.discValue) + challanNumber(h.round);
    }
    shown.net = Documents::FooterCalc::moneyText(sum);
    // Kept in the document too, because check reads the net from there.
    c.net = shown.net;
    return shown;
}

// Deletes a document unless a bill has taken it or Entry::remove refuses. Failures of the database
// come back as a refusal, not as an exception.
Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx,
                           const Entry::DocumentKind& kind, qint64 id, const StaleEdit::Loaded& loaded)
{
    Entry::DeleteResult result;
    try {
        // The used check and the delete under one lock: a bill saved meanwhile is seen.
        db::Transaction tx(cn.cnYear);
        // The assignment is meant: the refusal is kept in the result and tested at once. Returning
        // here leaves the transaction without a commit, as does a delete that Entry::remove turned
        // down.
        if ((result.refusal = usedRefusal(cn.cnYear, kind.docId, id, Change::Delete)))
            return result;
        result = Entry::remove(cn, ctx, kind, id, loaded);
        if (result.deleted)
            tx.commit();
    } catch (const db::DbError& e) {
        // The commit itself can throw after Entry::remove has reported success, so the flag must
        // be taken back or the caller would believe the document gone.
        result.deleted = false;
        // A collision with another user gets its own message; any other error is shown with its
        // description, number and source.
        result.refusal = db::isCollision(e)
                             ? Entry::collision(id)
                             : Documents::Refusal::info(QStringLiteral("(Deleting) ") + e.description() +
                                                            QLatin1Char(' ') + QString::number(e.number()) +
                                                            QLatin1Char(' ') + e.source(),
                                                        QStringLiteral("Infomation message"));
    }
    return result;
}

// Gives the party's latest quoted figures for a product within the company and year. Without a
// party, a product or a matching quotation line, found stays false and the figures keep their
// defaults. Database errors are left to the caller.
QuotedFigures quotedFigures(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 partyId,
                            qint64 prdId)
{
    QuotedFigures q;
    if (partyId <= 0 || prdId <= 0)
        return q;
    // Asked separately because a figure of 0 alone could not tell a product never quoted from one
    // quoted at 0.
    q.found =
        db::scalar(cnYear,
                   QStringLiteral("SELECT 1 FROM SP JOIN SPDet ON SPDet.SPId = SP.SPId WHERE SP.NewId = ? "
                                  "AND SP.OldId = ? AND SP.DocId = ? AND SP.Act1Id = ? AND "
                                  "SPDet.PrdId = ? LIMIT 1"),
                   {companyId, yearId, Orders::kQuotation, partyId, prdId})
            .isValid();
    if (!q.found)
        return q;
    // The values themselves come from the one reading of a document kind's newest line.
    const auto value = [&](int which) {
        // One call fetches one figure, chosen by which; all other arguments are the same, so the
        // four figures are looked up under the same conditions.
        return LibFun01::GetLastRates(cnYear, prdId, Orders::kQuotation, companyId, yearId, 1, which,
                                      partyId);
    };
    q.rate = value(LibFun01::LastRate);
    q.discRate = value(LibFun01::LastDisc1Rate);
    // A quotation's tax rate is read from the second discount figure, the first being the discount
    // proper.
    q.taxRate = value(LibFun01::LastDisc2Rate);
    // The class code comes through the same reader as the rates and is cast back to a whole number
    // for the lookup of its text.
    q.taxClass = int(value(LibFun01::LastTaxType));
    return q;
}

} // namespace ChallanStore
