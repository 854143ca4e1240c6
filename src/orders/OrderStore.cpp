/*
 * Checks, saves, reads back and deletes orders and quotations, turning the window's texts into
 * header rows and leaving the transaction to the entry engine. A save runs the check again, lets
 * ChallanStore prepare the request, and then adds its own hooks for the header row, the guard and
 * the terms. Loading goes the other way, from stored columns to box texts, and sums the lines
 * because no document total is stored. The quotation branches off throughout: it has terms and no
 * guard, while an order has a guard and no terms. The hooks hold the caller's arguments by
 * reference, so they may run only while the call that set them lasts.
 */
#include "OrderStore.h"

#include "DocumentNumbers.h"
#include "FooterCalc.h"
#include "LeadingNumber.h"
#include "OrderGuard.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace OrderStore {

namespace {

using Orders::kQuotation;
using Orders::kSalesOrder;

// The checks and the stored columns read a text through this one function, so a figure that passes
// the check is the figure that is written. Only the number at the start of the text counts: "1/2"
// gives 1.
double orderStoreNumber(const QString& text)
{
    return NumberText::leadingNumber(text);
}

// The order's header besides its key, prefix and number. The party goes into ActId and GrpId,
// and also into Act1Id and Grp1Id, where the searches and the bill's order look-up read a party.
DocumentWriter::Row orderStoreOrderRow(int docId, const Entry::Context& ctx, const Order& o,
                                       qint64 partyGroup)
{
    const ChallanStore::Header& h = o.header;
    // The context's day comes first; the PC's clock is used only when the context has no valid
    // date.
    const QVariant today = ChallanStore::storedDate(ctx.today.isValid() ? ctx.today : QDate::currentDate());
    const bool sales = docId == kSalesOrder;
    // NewId holds the company and OldId the year, whatever their names suggest. DocAmt is stored
    // as 0, so the order's total has to be summed from its lines by whoever needs it. A purchase
    // order has no customer number: its PONo is empty and its PODate, like EffDate on both orders,
    // is the day of the save, so a rewrite moves it.
    return DocumentWriter::Row{
        {QStringLiteral("NewId"), ctx.companyId},
        {QStringLiteral("OldId"), ctx.yearId},
        {QStringLiteral("SttsId"), ctx.sttsId},
        {QStringLiteral("OrdIsOpen"), QStringLiteral("1")},
        {QStringLiteral("SManId"), 0},
        {QStringLiteral("IdMark1"), QString()},
        {QStringLiteral("IdMark2"), QString()},
        {QStringLiteral("DocId"), docId},
        {QStringLiteral("DocDate"), ChallanStore::storedDate(o.identity.date)},
        {QStringLiteral("OrdType"), QString()},
        {QStringLiteral("EffDate"), today},
        {QStringLiteral("GrpId"), partyGroup},
        {QStringLiteral("ActId"), o.partyId},
        {QStringLiteral("Grp1Id"), partyGroup},
        {QStringLiteral("Act1Id"), o.partyId},
        {QStringLiteral("CNTId"), 0},
        {QStringLiteral("PONo"), sales ? h.orderNo : QString()},
        {QStringLiteral("PODate"), sales ? ChallanStore::storedDate(h.orderDate) : today},
        {QStringLiteral("DiscRate"), orderStoreNumber(h.discRate)},
        {QStringLiteral("DiscVal"), orderStoreNumber(h.discValue)},
        {QStringLiteral("ETRate"), 0},
        {QStringLiteral("ETVal"), 0},
        {QStringLiteral("STaxType"), QString()},
        {QStringLiteral("STaxRate"), orderStoreNumber(h.taxRate)},
        {QStringLiteral("STaxVal"), orderStoreNumber(h.taxValue)},
        {QStringLiteral("AddOthRate"), orderStoreNumber(h.addOtherRate)},
        {QStringLiteral("AddOthVal"), orderStoreNumber(h.addOtherValue)},
        {QStringLiteral("LessOthRate"), orderStoreNumber(h.lessOtherRate)},
        {QStringLiteral("LessOthVal"), orderStoreNumber(h.lessOtherValue)},
        {QStringLiteral("RoundUp"), sales ? 0.0 : orderStoreNumber(h.round)},
        {QStringLiteral("DocAmt"), 0},
        {QStringLiteral("DocRmk"), h.narration},
        {QStringLiteral("LinkId"), 0},
        {QStringLiteral("UserId"), ctx.userId}};
}

// The quotation's header besides its key, prefix and number: the party and the fixed sales
// account, the party's reference and date, every figure 0 (its net is not stored).
DocumentWriter::Row orderStoreQuotationRow(const Entry::Context& ctx, const Order& o, qint64 partyGroup)
{
    const ChallanStore::Header& h = o.header;
    const QVariant today = ChallanStore::storedDate(ctx.today.isValid() ? ctx.today : QDate::currentDate());
    // The party stands on side 1 and the sales account on side 2. The party's reference goes into
    // BillNo and BillDate, which is where load looks for it; PONo stays empty. Date columns the
    // quotation has no value for get today.
    DocumentWriter::Row row{{QStringLiteral("NewId"), ctx.companyId},
                            {QStringLiteral("OldId"), ctx.yearId},
                            {QStringLiteral("DocId"), kQuotation},
                            {QStringLiteral("DocDate"), ChallanStore::storedDate(o.identity.date)},
                            {QStringLiteral("Grp1Id"), partyGroup},
                            {QStringLiteral("Act1Id"), o.partyId},
                            {QStringLiteral("Grp2Id"), ChallanStore::kMainGroup},
                            {QStringLiteral("Act2Id"), ChallanStore::kMainAccount},
                            {QStringLiteral("DueDays"), QString()},
                            {QStringLiteral("DcNo"), QString()},
                            {QStringLiteral("DcDate"), today},
                            {QStringLiteral("PONo"), QString()},
                            {QStringLiteral("PODate"), today},
                            {QStringLiteral("DispThrough"), QString()},
                            {QStringLiteral("DispDocNo"), QString()},
                            {QStringLiteral("DispDocDate"), today},
                            {QStringLiteral("Destination"), QString()},
                            {QStringLiteral("TermsDelevary"), QString()},
                            {QStringLiteral("BillNo"), h.billNo},
                            {QStringLiteral("BillDate"), ChallanStore::storedDate(h.billDate)}};
    // The charge columns are named and set to 0, not left out, because an insert would give a
    // column left out the table's default, or null if it has none.
    for (const char* zero : {"DiscRate", "DiscVal", "STaxRate", "STaxVal", "SurRate", "SurVal", "TOTRate",
                             "TOTVal", "AddOthRate", "AddOthVal", "LessOthRate", "LessOthVal", "RoundUp"})
        row.append({QLatin1String(zero), 0});
    row << DocumentWriter::Row{
        {QStringLiteral("IssDate"), today},      {QStringLiteral("IssTime"), QStringLiteral("00:00")},
        {QStringLiteral("RemvDate"), today},     {QStringLiteral("RemvTime"), QStringLiteral("00:00")},
        {QStringLiteral("DocRmk"), h.narration}, {QStringLiteral("File1Id"), 0},
        {QStringLiteral("VehNo"), QString()},    {QStringLiteral("LRNo"), QString()},
        {QStringLiteral("LRDate"), today},       {QStringLiteral("FreightType"), 0},
        {QStringLiteral("FreightVal"), 0},       {QStringLiteral("TPTName"), QString()}};
    return row;
}

} // namespace

// The first rule that fails ends the check, so the order of the tests decides which message the
// user sees. Each refusal that sets a focus names the control by its form name, and one about a
// line adds row and column.
Documents::Refusal check(const Orders::Variant& v, const Order& o, const std::function<bool()>& goOn)
{
    using Documents::Refusal;
    const QString title = QStringLiteral("Validation message");
    const bool quotation = v.docId == kQuotation;
    // A Refusal counts as true when it holds one, so the condition both keeps the result and tests
    // it.
    if (const Refusal prefix = Entry::prefixRefusal(o.identity.prefix))
        return prefix;
    if (o.partyId <= 0)
        return Refusal::info(QStringLiteral("Please select the party."), title, QStringLiteral("TxtParty"));
    if (o.identity.docNo <= 0)
        return Refusal::info(QStringLiteral("Please enter the document number."), title,
                             QStringLiteral("txtDocNo"));
    // The question comes last in the condition, so it is put only for a sales order whose number
    // is blank after trimming. An empty goOn counts as consent.
    if (v.docId == kSalesOrder && o.header.orderNo.trimmed().isEmpty() && goOn && !goOn()) {
        // The user has just answered a question, so no further message follows; only the focus
        // moves to the box.
        Refusal quiet = Refusal::silent();
        quiet.focus = QStringLiteral("TxtOrderNo");
        return quiet;
    }
    if (o.lines.isEmpty())
        return Refusal::info(QStringLiteral("Please select at least one product."), title,
                             QStringLiteral("Fg"));
    // Stops at the first bad line: with totals of 150.00, 0 and 0 it reports index 1, and the
    // third line comes up only at the next try. A row with too few cells reads as empty text,
    // because value() does not fail on a missing index.
    for (int i = 0; i < o.lines.size(); ++i) {
        if (orderStoreNumber(o.lines[i].value(v.at.total)) <= 0)
            return quotation ? Refusal::info(QStringLiteral("Total Amount should not be zero."), title,
                                             QStringLiteral("Fg"), i, v.at.total)
                             : Refusal::info(QStringLiteral("Total Amount can not be zero."),
                                             QStringLiteral("Validation Message"), QStringLiteral("Fg"), i,
                                             v.at.total);
    }
    // A quotation is judged by its net alone and leaves here; the gross is tested only for the
    // orders.
    if (quotation) {
        if (orderStoreNumber(o.net) <= 0)
            return Refusal::info(QStringLiteral("The Net value of voucher is zero."), title,
                                 QStringLiteral("Fg"));
        return Refusal::none();
    }
    if (orderStoreNumber(o.gross) <= 0)
        return Refusal::info(QStringLiteral("The gross value of voucher is zero."), title,
                             QStringLiteral("Fg"));
    // The gross test does not cover this one: a gross of 500 with a discount of 500 passes above
    // and is refused here with a net of 0.
    if (orderStoreNumber(o.net) <= 0)
        return Refusal::info(QStringLiteral("The net value is zero."), title, QStringLiteral("Fg"));
    return Refusal::none();
}

Entry::SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx,
                       const Entry::DocumentKind& kind, const Order& o, const QList<OrderTerms::Term>& terms)
{
    // What the window checks before it saves is checked here too (the customer's order number was
    // asked about then): no caller stores what it refuses.
    if (const Orders::Variant* v = Orders::variant(kind.docId)) {
        // The question belongs to the window, so the answer here is a fixed yes; a no would refuse
        // a sales order without a customer number and show no reason. A refusal goes back inside
        // the result, before the engine is called.
        if (const Documents::Refusal refused = check(*v, o, [] { return true; })) {
            Entry::SaveResult failed;
            failed.refusal = refused;
            return failed;
        }
    }
    // Not const, because the hooks below are added to the request inside it. The refusal must be
    // looked at before the request is used.
    ChallanStore::FamilyRequest f = ChallanStore::familyRequest(cn, kind, o);
    if (f.refusal) {
        Entry::SaveResult failed;
        failed.refusal = f.refusal;
        return failed;
    }
    const bool quotation = kind.docId == kQuotation;
    const qint64 partyGroup = f.partyGroup;
    Entry::SaveRequest& r = f.request;
    // The engine calls this with the identity it settled on, and the number is taken from there
    // and not from the order. Prefix and number go in only for a new document; a rewrite leaves
    // both columns out, so they keep their stored values. The document's date still comes from the
    // order.
    r.headerRow = [&kind, &ctx, &o, partyGroup, quotation](const Entry::Identity& identity,
                                                           bool newDocument) {
        DocumentWriter::Row row;
        if (newDocument)
            row << DocumentWriter::Row{{QStringLiteral("DocPref"), identity.prefix},
                                       {QStringLiteral("DocNo"), identity.docNo}};
        row << (quotation ? orderStoreQuotationRow(ctx, o, partyGroup)
                          : orderStoreOrderRow(kind.docId, ctx, o, partyGroup));
        return row;
    };
    // A bill may have been made from the order since Edit was pressed: asked again under the lock.
    if (o.id > 0 && !quotation)
        r.checkInside = [&cn, &kind, &o] {
            // Set only for a rewrite, since a new order (id 0) cannot have a bill made from it
            // yet.
            return OrderGuard::refusal(cn.cnYear, kind.docId, o.id, OrderGuard::Change::Edit);
        };
    // Terms are stored under the document's key, which a new quotation has only once it is
    // written, so they wait for this hook. A caller that leaves the terms out passes an empty
    // list, so one that rewrites a quotation has to hand its terms over again.
    if (quotation)
        r.afterAccounts = [&cn, &terms](const Entry::Written& w) {
            OrderTerms::write(cn.cnYear, w.id, terms);
        };
    return Entry::save(cn, ctx, kind, r, {});
}

// The caller must test found before using the rest: it stays false when the document cannot be
// read or is of another kind.
Shown load(const Entry::Connections& cn, const Entry::Context& ctx, const Entry::DocumentKind& kind,
           qint64 id)
{
    Shown shown;
    // The stored kind is compared first, since a key alone does not prove that the row is of the
    // kind asked for. If it differs, the family's lines are not read at all.
    if (Entry::readStored(cn.cnYear, kind.store, id).docId != kind.docId ||
        !ChallanStore::readFamily(cn, ctx, kind, id, shown.order))
        return shown;
    shown.found = true;
    Order& o = shown.order;
    ChallanStore::Header& h = o.header;
    // A table or column name cannot be bound as a parameter, so both are filled in from the kind's
    // store; the id is bound.
    QSqlQuery q = db::exec(
        cn.cnYear,
        QStringLiteral("select * from %1 where %2 = ?").arg(kind.store.header, kind.store.headerKey), {id});
    if (q.next()) {
        // The three readers below work on the query's current row, so they may be called only
        // after next() has succeeded.
        auto text = [&q](const char* column) { return q.value(QLatin1String(column)).toString(); };
        // Takes the first ten characters, the ISO day, and so drops a time stored behind it. An
        // empty or unreadable value gives an invalid date.
        auto date = [&q](const char* column) {
            return QDate::fromString(q.value(QLatin1String(column)).toString().left(10), Qt::ISODate);
        };
        // A null column reads as 0 and is shown as such.
        auto money = [&q](const char* column) {
            return Documents::FooterCalc::moneyText(q.value(QLatin1String(column)).toDouble());
        };
        // These columns mirror the two row builders above. A box stored there but not read here
        // would come back empty, and the next save would write that blank over the stored value.
        if (kind.docId == kQuotation) {
            h.billNo = text("BillNo");
            h.billDate = date("BillDate");
        } else {
            h.orderNo = text("PONo");
            h.orderDate = date("PODate");
            h.discRate = money("DiscRate");
            h.discValue = money("DiscVal");
            h.taxRate = money("STaxRate");
            h.taxValue = money("STaxVal");
            h.addOtherRate = money("AddOthRate");
            h.addOtherValue = money("AddOthVal");
            h.lessOtherRate = money("LessOthRate");
            h.lessOtherValue = money("LessOthVal");
            h.round = money("RoundUp");
        }
    }
    // The gross: the sum of the line totals (the net is worked out by the window's footer).
    double sum = 0;
    for (const QStringList& l : o.lines)
        sum += orderStoreNumber(l.value(Orders::variant(kind.docId)->at.total));
    o.gross = Documents::FooterCalc::moneyText(sum);
    // Only a starting value. With lines of 100.00 and 50.50 and a discount of 10, gross and net
    // both read 150.50 here until the footer takes the discount off.
    o.net = o.gross;
    if (kind.docId == kQuotation)
        shown.terms = OrderTerms::read(cn.cnYear, cn.cnMaster, id);
    return shown;
}

Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx,
                           const Entry::DocumentKind& kind, qint64 id, const StaleEdit::Loaded& loaded)
{
    // The engine takes two hooks, and each kind uses one. The quotation uses the first to delete
    // its terms together with the document, which would otherwise leave them behind without an
    // owner.
    if (kind.docId == kQuotation)
        return Entry::remove(cn, ctx, kind, id, loaded,
                             [&cn, id](const Entry::Stored&) { OrderTerms::remove(cn.cnYear, id); });
    // A bill made from the order meanwhile is seen under the delete's lock.
    return Entry::remove(cn, ctx, kind, id, loaded, {}, [&cn, &kind, id](const Entry::Stored&) {
        // The first hook is empty for an order, as there are no terms to delete. Bills are looked
        // for again here because one may have been made after the window asked.
        return OrderGuard::refusal(cn.cnYear, kind.docId, id, OrderGuard::Change::Delete);
    });
}

} // namespace OrderStore
