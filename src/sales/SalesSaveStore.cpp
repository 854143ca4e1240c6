#include "SalesSaveStore.h"

#include "AmountRange.h"
#include "ChallanStock.h"
#include "DocumentNumbers.h"
#include "DocumentWriter.h"
#include "InclusiveTax.h"
#include "JZUtil01Rates.h"
#include "OrderGuard.h"
#include "ReferenceCheck.h"
#include "SalesDelete.h"
#include "SalesGrid.h"
#include "SalesImport.h"
#include "SalesKind.h"
#include "SalesPosting.h"
#include "SalesReturnKind.h"
#include "SalesSaveRows.h"
#include "SourceUse.h"
#include "VoucherWriter.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QHash>

#include <optional>

namespace SalesSaveStore {

namespace {

using Entry::Party;

constexpr int kDocumentModule = 2;

SalesPosting::Charges storeCharges(const SalesSave::Footer& f, const QList<SalesSave::Line>& lines,
                                   bool duties)
{
    SalesPosting::Charges c;
    c.net = f.net;
    c.round = f.round;
    c.footerDiscount = f.discVal;
    c.footerTax = f.sTaxVal;
    c.lineTax = f.lineTaxTotal;
    for (const SalesSave::Line& l : lines) {
        c.lineDiscount += l.discValue + l.disc2Value;
        if (duties) {
            c.excise += l.exciseValue;
            c.eduCess += l.eduCessValue;
            c.heCess += l.heCessValue;
        }
    }
    if (duties) {
        c.addOther = f.aoVal;
        c.lessOther = f.loVal;
    }
    return c;
}

Entry::Identity storeIdentity(const SalesSave::Header& h)
{
    return {h.prefix, h.docNo, h.date, h.dueDate};
}

// The salesman's commission voucher of a bill, as made before the save: its salesman (0 none), the
// amount of his margin, the sales account debited and the narration.
struct StoreCommission
{
    bool posts = false; // the kind writes commission vouchers
    qint64 salesmanId = 0;
    qint64 salesmanGrp = 0;
    double amount = 0;
    QDate date;
    Entry::Account salesAccount;
    QString narration;
};

// Inside the save: the voucher renewed while there is a salesman and a margin, removed with its
// link otherwise. A renewed voucher keeps its number.
void storeCommission(const QSqlDatabase& cnYear, const SalesSave::Context& ctx, const StoreCommission& c,
                     qint64 spId)
{
    const qint64 link =
        DocumentWriter::findLink(cnYear, kDocumentModule, spId, DocumentWriter::AccountsEngine,
                                 DocumentWriter::kCommissionVoucherKind);
    const qint64 file1Id = DocumentWriter::linkedVoucher(cnYear, link);
    if (c.salesmanId <= 0 || c.amount <= 0) {
        VoucherWriter::removeAccountsVoucher(cnYear, file1Id);
        if (link > 0)
            DocumentWriter::removeLink(cnYear, link);
        return;
    }
    VoucherWriter::AccountsVoucher v;
    QSqlQuery stored =
        db::exec(cnYear, QStringLiteral("select DocPref, DocNo from File1 where File1Id = ?"), {file1Id});
    if (stored.next()) {
        v.docPref = stored.value(0).toString();
        v.docNo = stored.value(1).toLongLong();
    } else {
        const QVariant last = db::scalar(
            cnYear,
            QStringLiteral("select max(DocNo) from File1 where DocId = ? and NewId = ? and OldId = ?"),
            {DocumentWriter::kCommissionVoucherKind, ctx.companyId, ctx.yearId});
        v.docNo = last.isNull() ? 1 : last.toLongLong() + 1;
    }
    v.companyId = ctx.companyId;
    v.yearId = ctx.yearId;
    v.sttsId = ctx.sttsId;
    v.sManId = c.salesmanId;
    v.date = c.date;
    v.docTime = QString();
    v.docId = DocumentWriter::kCommissionVoucherKind;
    v.grpId = c.salesAccount.grpId;
    v.actId = c.salesAccount.id;
    v.effect = VoucherWriter::kDebit;
    v.amount = c.amount;
    v.docRmk = c.narration;
    v.lines << VoucherWriter::PostingLine{QString(), c.salesmanId, c.salesmanGrp, VoucherWriter::kCredit,
                                          c.amount,  c.narration};
    const qint64 written = VoucherWriter::writeAccountsVoucher(cnYear, file1Id, v, ctx.today);
    DocumentWriter::writeLink(
        cnYear, link, {kDocumentModule, c.date, spId, DocumentWriter::AccountsEngine, QString(), written});
}

// The rates of the lines remembered after the commit: the salesman's sub rate, and the party's
// (a general one for a cash party) rate per stock unit; then their discount rates.
JZUtil01::RateMemory storeRates(const SalesSave::Document& doc, const QList<SalesSave::Line>& lines,
                                const SalesSave::Context& ctx)
{
    JZUtil01::RateMemory memory(ctx.companyId, doc.settings.intAutoGenRate, doc.settings.intAutoPartyRate);
    const SalesSave::Header& h = doc.header;
    const qint64 party = h.cash || h.partyId == SalesSaveRows::kCashAccount ? 0 : h.partyId;
    const bool lorry = doc.docId == Sales::kLorryReceipt;
    for (const SalesSave::Line& l : lines) {
        const JZUtil01::RateLineValues values{l.mrp, l.taxRate, l.taxTypeId, 0};
        if (!lorry && h.salesmanId > 0)
            memory.add(l.productId, h.date, h.salesmanId, JZUtil01::SaleRateKind, l.subRate, values);
        memory.add(l.productId, h.date, party, JZUtil01::SaleRateKind, l.stockRate, values);
    }
    SalesSaveRows::addDiscounts(memory, doc, lines);
    return memory;
}

// The grid's columns of figures: quantities, rates, amounts, duties and taxes.
QList<int> storeFigureColumns()
{
    QList<int> columns;
    for (int c = SalesGrid::kQty1; c <= SalesGrid::kTotal; ++c)
        if (c != SalesGrid::kUnit && c != SalesGrid::kTaxType)
            columns << c;
    return columns << SalesGrid::kRateFactor;
}

// The masters the document names, for the check that none was deleted meanwhile.
QList<ReferenceCheck::Reference> storeReferences(const SalesSave::Document& doc,
                                                 const QList<SalesSave::Line>& lines)
{
    const SalesSave::Header& h = doc.header;
    QList<ReferenceCheck::Reference> refs{
        ReferenceCheck::account(QStringLiteral("party"), h.partyName, h.partyId),
        ReferenceCheck::account(QStringLiteral("sales account"), QString(), h.salesAccountId),
        ReferenceCheck::account(QStringLiteral("salesman"), QString(), h.salesmanId)};
    for (const SalesSave::Line& l : lines)
        refs << ReferenceCheck::product(QStringLiteral("product on line %1").arg(l.serial), l.product,
                                        l.productId);
    return refs;
}

} // namespace

bool postsStock(int docId)
{
    return docId != Sales::kProforma && docId != Sales::kLorryReceipt;
}

bool postsAccounts(int docId, const Sales::InvoiceSettings& settings, bool cash)
{
    switch (docId) {
    case Sales::kSalesInvoice:
    case Sales::kSalesReturn:
    case Sales::kExciseInvoice:
    case Sales::kLabourInvoice:
        return true;
    case Sales::kDeliveryChallan:
        return settings.intChallanEffect == 1;
    case Sales::kLorryReceipt:
        return cash;
    default:
        return false;
    }
}

bool postsCommission(int docId, const Sales::InvoiceSettings& settings)
{
    if (settings.intSubDealer != 1)
        return false;
    return docId == Sales::kSalesInvoice || docId == Sales::kExciseInvoice ||
           (docId == Sales::kDeliveryChallan && settings.intChallanEffect == 1);
}

double commissionAmount(const QList<SalesSave::Line>& lines)
{
    double sum = 0;
    for (const SalesSave::Line& l : lines)
        sum += (l.stockRate - l.subRate) * l.qty - l.discValue - l.disc2Value + l.taxValue;
    return sum;
}

namespace {

// Every figure a document's lines and footer store, for the range check.
QList<AmountRange::Figure> storeFigures(const QList<QStringList>& lines, const SalesSave::Footer& f)
{
    QList<AmountRange::Figure> figures = AmountRange::lineFigures(lines, storeFigureColumns());
    for (const double v : {f.gross, f.discRate, f.discVal, f.sTaxRate, f.sTaxVal, f.lineTaxTotal, f.mandiTax,
                           f.trptRate, f.trptVal, f.aoRate, f.aoVal, f.loRate, f.loVal, f.advance,
                           f.advFreight, f.round, f.net, f.totalQty})
        figures << AmountRange::Figure{QStringLiteral("the footer"), v};
    return figures;
}

} // namespace

namespace {

// What the save reads before it starts: the groups of the party, the sales account and the
// salesman, the saved return the bill carries again (its key) and the return an edit removes (its
// bill-wise identity).
struct StoreBefore
{
    qint64 partyGrp = 0;
    qint64 salesGrp = 0;
    qint64 salesmanGrp = 0;
    qint64 returnId = 0;
    std::optional<BillWise::Document> returnGoing;
};

StoreBefore storeBefore(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                        const SalesSave::Document& doc)
{
    const SalesSave::Header& h = doc.header;
    StoreBefore b;
    const QList<qint64> groups =
        SalesPosting::accountGroups(cnMaster, {h.partyId, h.salesAccountId, h.salesmanId});
    b.partyGrp = groups[0];
    b.salesGrp = groups[1];
    b.salesmanGrp = groups[2];
    if (doc.spId <= 0 || (!doc.attachedReturn && !doc.removeReturn))
        return b;
    // The return the stored bill names: carried again under its key, or removed by this save (its
    // bill-wise identity, so that its items are not offered for settlement).
    const Entry::Store store;
    const qint64 link = Entry::readStored(cnYear, store, doc.spId).linkId;
    const Entry::Stored ret = link > 0 ? Entry::readStored(cnYear, store, link) : Entry::Stored{};
    if (!ret.found || ret.docId != Sales::kSalesReturn)
        return b;
    if (doc.attachedReturn)
        b.returnId = link;
    if (doc.removeReturn) {
        BillWise::Document going;
        going.docId = Sales::kSalesReturn;
        going.docPref = ret.identity.prefix;
        going.docNo = ret.identity.docNo;
        b.returnGoing = going;
    }
    return b;
}

// The header of the return a bill carries: its own prefix, number and narration, the rest the bill's.
SalesSave::Header storeReturnHeader(const SalesSave::Document& doc)
{
    const SalesSave::Header& bill = doc.header;
    SalesSave::Header h = doc.attachedReturn->header;
    // A return of a challan is always a credit return.
    h.cash = bill.cash && doc.docId != Sales::kDeliveryChallan;
    h.partyId = bill.partyId;
    h.salesAccountId = bill.salesAccountId;
    h.dueDays = bill.dueDays;
    h.dueDate = bill.dueDate;
    h.noStockUpdate = bill.noStockUpdate;
    h.freightType = bill.freightType;
    h.freightVal = bill.freightVal;
    if (!h.date.isValid())
        h.date = bill.date;
    return h;
}

// One sales document of the save, the bill or the return it carries, as the engine's request: its
// header columns beside the engine's, its lines by the kind's column table, its stock lines, and
// the quantity break-up and batch movements written after its stock journal. What it writes is made
// from the document here; inside the transaction the hooks only write what was made. texts: the
// lines as typed, stored as they stand; lines: their figures, read once.
Entry::SaveRequest storeRequest(const QSqlDatabase& cnYear, const SalesSave::Context& ctx,
                                const Sales::InvoiceSettings& settings, const Entry::DocumentKind& kind,
                                const SalesSave::Header& h, const SalesSave::Footer& f,
                                const QList<QStringList>& texts, const QList<SalesSave::Line>& lines,
                                const QMap<int, QList<SalesSave::BreakUpRow>>& breakUps,
                                const StoreBefore& before, bool carried)
{
    const DocumentWriter::Row columns = SalesSaveRows::headerColumns(settings, h, f, kind.docId, ctx, false);
    Entry::SaveRequest r;
    r.identity = storeIdentity(h);
    r.party = h.cash ? Party{Entry::kCashAccount, Entry::kCashGroup} : Party{h.partyId, before.partyGrp};
    r.partyId = h.partyId;
    r.mainAccount = {h.salesAccountId, before.salesGrp};
    r.noStockUpdate = h.noStockUpdate;
    // The return a bill carries has no duties, and its stock lines no free quantity.
    r.charges = storeCharges(f, lines, !carried);
    r.taxKind = f.taxKind;
    r.narration = SalesSave::storedNarration(settings, f, h);
    r.lines = texts;
    r.figures = storeFigures(texts, f);
    const QList<VoucherWriter::StockLine> stock =
        SalesSaveRows::stockLines(lines, !carried && settings.intFreeQtyOption == 1);
    const QList<DocumentWriter::Row> rows = SalesSaveRows::lineRows(kind, texts, lines);
    const SalesSaveRows::LineRows quantities = SalesSaveRows::breakUpRows(lines, breakUps);
    const SalesSaveRows::LineRows batches =
        carried ? SalesSaveRows::LineRows() : SalesSaveRows::batchRows(settings, kind.docId, ctx, lines);
    Entry::SaveRequest base;
    base.party = r.party;
    base.mainAccount = r.mainAccount;
    base.narration = r.narration;
    // The window worked the lines out by this tax pick-up (a saved document's by its record): the
    // document records whether its rates held the tax, and its return with it.
    base.taxIncluded = InclusiveTax::heldAt(settings.intTaxPickMode);
    r.headerRow = [&kind, ctx, base, columns](const Entry::Identity& identity, bool newDocument) {
        DocumentWriter::Row row = Entry::headerRow(kind, ctx, base, identity, newDocument) + columns;
        // A new document names nothing yet; a saved one keeps what names it.
        if (newDocument)
            row << qMakePair(QStringLiteral("LinkId"), QVariant(0));
        return row;
    };
    // The lines' rows name the document first (SpId), its key once written.
    r.lineRows = [rows](qint64 id) {
        QList<DocumentWriter::Row> named = rows;
        for (DocumentWriter::Row& row : named)
            row.first().second = id;
        return named;
    };
    r.stockLines = [stock] { return stock; };
    r.removeLines = [cnYear](qint64 id) { SalesSaveRows::removeLines(cnYear, id); };
    r.afterStock = [cnYear, quantities, batches](const Entry::Written& w) {
        SalesSaveRows::writeLineRows(cnYear, w, quantities, batches);
    };
    return r;
}

// The bill's request: besides its document, the masters it names, the challans it takes (refused
// when another bill took one meanwhile) with their links, the salesman's commission voucher and
// the return its edit removes. billId: where the bill's key is kept once written.
Entry::SaveRequest storeBill(const Connections& cn, const SalesSave::Context& ctx,
                             const SalesSave::Document& doc, const QList<SalesSave::Line>& lines,
                             const Entry::DocumentKind& kind, const StoreBefore& before, qint64& billId)
{
    const SalesSave::Header& h = doc.header;
    Entry::SaveRequest r = storeRequest(cn.cnYear, ctx, doc.settings, kind, h, doc.footer, doc.lines, lines,
                                        doc.breakUps, before, false);
    r.id = doc.spId;
    r.lineKeys = doc.lineKeys;
    r.loaded = doc.loaded;
    r.accounts = postsAccounts(doc.docId, doc.settings, h.cash);
    // A product, party, sales account or salesman another PC deleted while the bill was open.
    r.references = storeReferences(doc, lines);
    // A return the bill carries is checked before the bill's settlement is asked for.
    if (doc.attachedReturn)
        r.figures << storeFigures(doc.attachedReturn->lines, doc.attachedReturn->footer);
    QList<qint64> picked;
    for (const SalesSave::Line& l : lines)
        picked << l.challanId;
    const QList<qint64> challans = QList<qint64>{h.challanId} + picked;
    // The challans' lines move no stock (the challans moved it); the lines typed beside them do.
    r.lineChallans = Entry::challanOfLines(
        picked, h.challanId, Entry::challansAmong(cn.cnYear, picked, SourceUse::challanKinds()));
    // Each challan as the window shows it, for the refusal that names one deleted meanwhile.
    QHash<qint64, QString> challanNumbers{{h.challanId, h.dcNo}};
    for (const QStringList& line : doc.lines)
        if (const auto id = qint64(SalesSave::cell(line, SalesGrid::kChallanId)); id > 0)
            challanNumbers.insert(id, line.value(SalesGrid::kChallanNo));
    const StoreCommission commission{postsCommission(doc.docId, doc.settings),
                                     h.salesmanId,
                                     before.salesmanGrp,
                                     h.salesmanId > 0 ? commissionAmount(lines) : 0.0,
                                     h.date,
                                     r.mainAccount,
                                     r.narration};
    // A challan the bill takes (typed into its challan box or picked for a line) that another PC
    // deleted, or that another bill took meanwhile, on another PC or in another window: the bill
    // is refused, so that it never names a challan that is gone and no challan is billed twice.
    // Read inside the transaction; the bill being saved again is left out.
    const QSqlDatabase cnYear = cn.cnYear;
    const qint64 spId = doc.spId;
    const bool removeReturn = doc.removeReturn;
    // The order the bill is made from, likewise: a bill never names an order that is gone.
    const qint64 orderId = h.orderId;
    const QString orderNo = h.poNo;
    // A challan another PC saved again since the window read it in (its lines, quantities, rates
    // or reading changed) would be billed at what it no longer says: the collision message, and
    // the operator takes it in again.
    r.checkInside = [cnYear, challans, challanNumbers, spId, orderId, orderNo, marks = doc.challanMarks] {
        if (const qint64 gone = SourceUse::firstGone(cnYear, challans, SourceUse::challanKinds(), spId))
            return ReferenceCheck::deleted(QStringLiteral("challan"), challanNumbers.value(gone));
        if (OrderGuard::gone(cnYear, SalesImport::kOrderKinds.kinds, orderId, spId))
            return ReferenceCheck::deleted(QStringLiteral("order"), orderNo);
        if (SourceUse::firstTaken(cnYear, challans, spId) > 0)
            return Documents::Refusal::info(QString(SalesImport::kAlreadyBilled),
                                            QStringLiteral("Validation Message"));
        return StaleEdit::sourceRefusal(cnYear, StaleEdit::kSalesTables, challans, marks,
                                        QStringLiteral("challan"), challanNumbers);
    };
    r.removeLines = [cnYear](qint64 id) {
        SalesSaveRows::removeLines(cnYear, id);
        SourceUse::freeChallans(cnYear, id);
    };
    // The challans taken, picked for a line or typed, name the bill, so that no second bill takes them.
    const qint64 typed = h.challanId;
    r.afterHeader = [cnYear, picked, typed, &billId](const Entry::Written& w) {
        billId = w.id;
        Entry::linkSources(cnYear, QList<qint64>(picked) << typed, w.id, SourceUse::challanKinds());
    };
    r.afterAccounts = [cn, ctx, commission, removeReturn](const Entry::Written& w) {
        if (commission.posts)
            storeCommission(cn.cnYear, ctx, commission, w.id);
        if (removeReturn) {
            // The return the bill names now, read inside the save's transaction.
            const qint64 linked =
                db::scalar(cn.cnYear, QStringLiteral("select LinkId from SP where SPId = ?"), {w.id})
                    .toLongLong();
            SalesDelete::removeAttachedReturn(cn.cnYear, cn.cnMaster, linked, ctx);
            db::write(cn.cnYear, QStringLiteral("update SP set LinkId = 0 where SPId = ?"), {w.id});
        }
    };
    return r;
}

// The request of the return the bill carries: saved again under its key when the stored bill
// carries it, else new (numbered among the returns alone); it names the bill as the bill names it
// and posts on the return's side for the bill kinds that post.
Entry::SaveRequest storeReturn(const SalesSave::Context& ctx, const SalesSave::Document& doc,
                               const QList<SalesSave::Line>& lines, const Entry::DocumentKind& kind,
                               const SalesSave::Header& h, const StoreBefore& before, const qint64& billId,
                               const QSqlDatabase& cnYear)
{
    const SalesSave::AttachedReturn& ret = *doc.attachedReturn;
    Entry::SaveRequest r = storeRequest(cnYear, ctx, doc.settings, kind, h, ret.footer, ret.lines, lines,
                                        ret.breakUps, before, true);
    r.id = before.returnId;
    r.accounts = doc.docId == Sales::kSalesInvoice || doc.docId == Sales::kSalesReturn ||
                 (doc.docId == Sales::kDeliveryChallan && doc.settings.intChallanEffect == 1);
    r.headerRow = [row = r.headerRow, &billId](const Entry::Identity& identity, bool newDocument) {
        DocumentWriter::Row header = row(identity, newDocument);
        header.removeIf([](const auto& column) { return column.first == u"LinkId"; });
        return header << qMakePair(QStringLiteral("LinkId"), QVariant(billId));
    };
    return r;
}

// The bill's settlement: the items of a return the save removes are not offered, as they are about
// to go (the save itself removes the return, read again inside its transaction).
Settle storeSettle(const Settle& settle, const std::optional<BillWise::Document>& going)
{
    if (!going)
        return settle;
    return [settle, going = *going](BillWise::Proposal& p) {
        BillWise::leaveOut(p, going);
        if (settle)
            return settle(p);
        BillWise::autoAdjust(p);
        return BillWise::Outcome::Saved;
    };
}

} // namespace

Result save(const Connections& cn, SalesSave::Document& doc, const SalesSave::Context& ctx,
            const Settle& settle)
{
    return save(cn, doc, Sales::documentKind(doc.docId, doc.settings), ctx, settle);
}

Result save(const Connections& cn, SalesSave::Document& doc, const Entry::DocumentKind& kind,
            const SalesSave::Context& ctx, const Settle& settle)
{
    Result result;
    // The lines' figures, read from the grid's texts once.
    const QList<SalesSave::Line> lines = SalesSave::readLines(doc.lines);
    const QList<SalesSave::Line> returnLines =
        doc.attachedReturn ? SalesSave::readLines(doc.attachedReturn->lines) : QList<SalesSave::Line>();
    StoreBefore before;
    try {
        before = storeBefore(cn.cnYear, cn.cnMaster, doc);
    } catch (const db::DbError& e) {
        result.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return result;
    }
    // The memory of rates and discounts, written only once the document is saved.
    const JZUtil01::RateMemory rates = storeRates(doc, lines, ctx);
    const Entry::DocumentKind returnKind =
        doc.attachedReturn ? SalesReturn::documentKind(kind.columns) : Entry::DocumentKind();
    qint64 billId = 0;
    // The return the bill carries, written after it (it names the bill).
    Entry::SaveRequest carried;
    if (doc.attachedReturn)
        carried =
            storeReturn(ctx, doc, returnLines, returnKind, storeReturnHeader(doc), before, billId, cn.cnYear);
    Entry::SaveRequest bill = storeBill(cn, ctx, doc, lines, kind, before, billId);
    // An edit writes back as stored what the operator left as it was shown.
    if (doc.asShown && doc.spId > 0 && doc.asShown->spId == doc.spId) {
        const SalesSave::Document& shown = *doc.asShown;
        Entry::SaveRequest asShown =
            storeRequest(cn.cnYear, ctx, shown.settings, kind, shown.header, shown.footer, shown.lines,
                         SalesSave::readLines(shown.lines), shown.breakUps, before, false);
        asShown.lineKeys = shown.lineKeys;
        bill.asShown = std::make_shared<const Entry::SaveRequest>(std::move(asShown));
        if (doc.attachedReturn && shown.attachedReturn && before.returnId > 0)
            carried.asShown = std::make_shared<const Entry::SaveRequest>(
                storeReturn(ctx, shown, SalesSave::readLines(shown.attachedReturn->lines), returnKind,
                            storeReturnHeader(shown), before, billId, cn.cnYear));
    }
    Entry::SaveResult saved;
    if (doc.attachedReturn) {
        const Entry::PairResult pair = Entry::savePair(cn, ctx, kind, bill, returnKind, carried, settle);
        saved = pair.first;
        saved.outcome = pair.outcome;
        saved.refusal = pair.refusal;
        result.returnId = pair.outcome == Entry::Outcome::Saved ? pair.attached.written.id : 0;
    } else {
        saved = Entry::save(cn, ctx, kind, bill, storeSettle(settle, before.returnGoing));
    }
    if (!Entry::takeSaveResult(result, saved))
        return result;
    result.rateMemoryFailed = !rates.apply(cn.cnMaster);
    return result;
}

} // namespace SalesSaveStore
