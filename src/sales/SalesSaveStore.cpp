#include "SalesSaveStore.h"

#include "AmountRange.h"
#include "DocumentNumbers.h"
#include "DocumentWriter.h"
#include "JZUtil01Rates.h"
#include "ReferenceCheck.h"
#include "SalesDelete.h"
#include "SalesGrid.h"
#include "SalesHeaderStore.h"
#include "SalesImport.h"
#include "SalesKind.h"
#include "SalesPosting.h"
#include "SalesSaveRows.h"
#include "SourceUse.h"
#include "VoucherWriter.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <optional>

namespace SalesSaveStore {

namespace {

using Entry::Party;

constexpr int kDocumentModule = 2;

SalesPosting::Charges storeCharges(const SalesSave::Footer& f, const QList<QStringList>& lines, bool duties)
{
    using SalesSave::cell;
    SalesPosting::Charges c;
    c.net = f.net;
    c.round = f.round;
    c.footerDiscount = f.discVal;
    c.footerTax = f.sTaxVal;
    c.lineTax = f.lineTaxTotal;
    for (const QStringList& l : lines) {
        c.lineDiscount += cell(l, SalesGrid::kDiscValue) + cell(l, SalesGrid::kDisc2Value);
        if (duties) {
            c.excise += cell(l, SalesGrid::kExciseValue);
            c.eduCess += cell(l, SalesGrid::kEcValue);
            c.heCess += cell(l, SalesGrid::kHECessValue);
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

// The salesman's commission voucher of a bill: renewed while there is a salesman and a margin,
// removed with its link otherwise. A renewed voucher keeps its number.
void storeCommission(const Connections& cn, const SalesSave::Context& ctx, const SalesSave::Document& doc,
                     qint64 spId, qint64 salesGrp, const QString& narration)
{
    const SalesSave::Header& h = doc.header;
    const qint64 link =
        DocumentWriter::findLink(cn.cnYear, kDocumentModule, spId, DocumentWriter::AccountsEngine,
                                 DocumentWriter::kCommissionVoucherKind);
    const qint64 file1Id = DocumentWriter::linkedVoucher(cn.cnYear, link);
    const double amount = h.salesmanId > 0 ? commissionAmount(doc.lines) : 0.0;
    if (h.salesmanId <= 0 || amount <= 0) {
        VoucherWriter::removeAccountsVoucher(cn.cnYear, file1Id);
        if (link > 0)
            DocumentWriter::removeLink(cn.cnYear, link);
        return;
    }
    VoucherWriter::AccountsVoucher v;
    QSqlQuery stored =
        db::exec(cn.cnYear, QStringLiteral("select DocPref, DocNo from File1 where File1Id = ?"), {file1Id});
    if (stored.next()) {
        v.docPref = stored.value(0).toString();
        v.docNo = stored.value(1).toLongLong();
    } else {
        const QVariant last = db::scalar(
            cn.cnYear,
            QStringLiteral("select max(DocNo) from File1 where DocId = ? and NewId = ? and OldId = ?"),
            {DocumentWriter::kCommissionVoucherKind, ctx.companyId, ctx.yearId});
        v.docNo = last.isNull() ? 1 : last.toLongLong() + 1;
    }
    v.companyId = ctx.companyId;
    v.yearId = ctx.yearId;
    v.sttsId = ctx.sttsId;
    v.sManId = h.salesmanId;
    v.date = h.date;
    v.docTime = QString();
    v.docId = DocumentWriter::kCommissionVoucherKind;
    v.grpId = salesGrp;
    v.actId = h.salesAccountId;
    v.effect = VoucherWriter::kDebit;
    v.amount = amount;
    v.docRmk = narration;
    v.lines << VoucherWriter::PostingLine{QString(),
                                          h.salesmanId,
                                          SalesPosting::accountGroup(cn.cnMaster, h.salesmanId),
                                          VoucherWriter::kCredit,
                                          amount,
                                          narration};
    const qint64 written = VoucherWriter::writeAccountsVoucher(cn.cnYear, file1Id, v, ctx.today);
    DocumentWriter::writeLink(
        cn.cnYear, link, {kDocumentModule, h.date, spId, DocumentWriter::AccountsEngine, QString(), written});
}

// The rates of the lines remembered after the commit: the salesman's sub rate, and the party's
// (a general one for a cash party) rate per stock unit.
JZUtil01::RateMemory storeRates(const SalesSave::Document& doc, const SalesSave::Context& ctx)
{
    using SalesSave::cell;
    JZUtil01::RateMemory memory(ctx.companyId, doc.settings.intAutoGenRate, doc.settings.intAutoPartyRate);
    const SalesSave::Header& h = doc.header;
    const qint64 party = h.cash || h.partyId == SalesSaveRows::kCashAccount ? 0 : h.partyId;
    const bool lorry = doc.docId == Sales::kLorryReceipt;
    for (const QStringList& l : doc.lines) {
        const qint64 prdId = qint64(cell(l, SalesGrid::kProductId));
        const JZUtil01::RateLineValues values{cell(l, SalesGrid::kMrp), cell(l, SalesGrid::kTaxRate),
                                              int(cell(l, SalesGrid::kTaxTypeId)), 0};
        if (!lorry && h.salesmanId > 0)
            memory.add(prdId, h.date, h.salesmanId, JZUtil01::SaleRateKind, cell(l, SalesGrid::kSubRate),
                       values);
        memory.add(prdId, h.date, party, JZUtil01::SaleRateKind, SalesSave::stockRate(l), values);
    }
    return memory;
}

// The return attached to a bill, written in the bill's transaction: its own document (kind 11)
// with stock, accounts (for the bill kinds that post) and links, and the two documents naming
// each other. A return saved with an edited bill is rewritten; any other is posted as new.
struct StoreReturn
{
    qint64 retId = 0;
    bool edited = false;
    Entry::Voucher posting;
    qint64 salesGrp = 0;
};

bool storePrepareReturn(const Connections& cn, const SalesSave::Context& ctx, SalesSave::Document& doc,
                        const Entry::Stored& stored, StoreReturn& r, const Settle& settle)
{
    SalesSave::AttachedReturn& ret = *doc.attachedReturn;
    const SalesSave::Header& bill = doc.header;
    const Entry::Store store;
    if (stored.linkId > 0) {
        const Entry::Stored saved = Entry::readStored(cn.cnYear, store, stored.linkId);
        if (saved.found && saved.docId == Sales::kSalesReturn) {
            r.retId = stored.linkId;
            r.edited = true;
            ret.header.prefix = saved.identity.prefix;
            ret.header.docNo = saved.identity.docNo;
        }
    }
    // A return of a challan is always a credit return.
    ret.header.cash = bill.cash && doc.docId != Sales::kDeliveryChallan;
    ret.header.partyId = bill.partyId;
    ret.header.salesAccountId = bill.salesAccountId;
    ret.header.dueDays = bill.dueDays;
    ret.header.dueDate = bill.dueDate;
    ret.header.noStockUpdate = bill.noStockUpdate;
    ret.header.freightType = bill.freightType;
    ret.header.freightVal = bill.freightVal;
    if (!ret.header.date.isValid())
        ret.header.date = bill.date;
    Entry::Voucher& p = r.posting;
    p.party = ret.header.cash ? Party{Entry::kCashAccount, Entry::kCashGroup}
                              : Party{bill.partyId, SalesPosting::accountGroup(cn.cnMaster, bill.partyId)};
    p.accounts = doc.docId == Sales::kSalesInvoice || doc.docId == Sales::kSalesReturn ||
                 (doc.docId == Sales::kDeliveryChallan && doc.settings.intChallanEffect == 1);
    p.charges = storeCharges(ret.footer, ret.lines, false);
    if (p.accounts)
        p.accts = SalesPosting::findAccounts(cn.cnSet, cn.cnMaster, ctx.companyId, ctx.yearId,
                                             Sales::kSalesReturn, bill.date, ret.footer.taxKind, p.charges);
    r.salesGrp = SalesPosting::accountGroup(cn.cnMaster, bill.salesAccountId);
    const qint64 loaded = r.edited ? Entry::readStored(cn.cnYear, store, r.retId).party : 0;
    return Entry::prepare(cn, ctx, p, kDocumentModule, r.retId, Sales::kSalesReturn,
                          storeIdentity(ret.header), Entry::Side::SalesReturn, loaded, settle);
}

void storeWriteReturn(const Connections& cn, const SalesSave::Context& ctx, SalesSave::Document& doc,
                      qint64 billId, StoreReturn& r)
{
    SalesSave::AttachedReturn& ret = *doc.attachedReturn;
    SalesSave::Header& h = ret.header;
    Entry::Voucher& p = r.posting;
    const DocumentWriter::Row row = SalesSaveRows::headerRow(doc, h, ret.footer, Sales::kSalesReturn, ctx,
                                                             p.party, r.salesGrp, !r.edited);
    if (r.edited) {
        DocumentWriter::updateRow(cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId"), r.retId, row);
        SalesSaveRows::removeLines(cn.cnYear, r.retId);
    } else {
        r.retId = DocumentWriter::nextId(cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId"));
        // Only returns share the return's numbers.
        h.docNo = DocumentWriter::freeNumber(
            cn.cnYear, {QStringLiteral("SP"), ctx.companyId, ctx.yearId, {Sales::kSalesReturn}, h.prefix},
            h.docNo);
        DocumentWriter::insertRow(cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId"), r.retId,
                                  SalesSaveRows::headerRow(doc, h, ret.footer, Sales::kSalesReturn, ctx,
                                                           p.party, r.salesGrp, true));
    }
    db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = ? where SPId = ?"), {billId, r.retId});
    db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = ? where SPId = ?"), {r.retId, billId});
    const QList<qint64> lineIds = DocumentWriter::insertRows(
        cn.cnYear, QStringLiteral("SPDet"), QStringLiteral("SpDetId"),
        DocumentWriter::nextId(cn.cnYear, QStringLiteral("SPDet"), QStringLiteral("SpDetId")),
        SalesSaveRows::lineRows(Sales::documentKind(Sales::kSalesReturn, doc.settings), ret.lines, r.retId));
    SalesSaveRows::writeBreakUps(cn.cnYear, r.retId, ret.lines, lineIds, ret.breakUps);
    // A return's stock lines carry the quantity without the free quantity.
    const Entry::Identity identity = storeIdentity(h);
    Entry::postStock(cn, ctx, p, kDocumentModule, r.retId, Sales::kSalesReturn, identity, h.partyId,
                     h.noStockUpdate, SalesSaveRows::stockLines(ret.lines, false));
    Entry::postAccounts(cn, ctx, p, kDocumentModule, r.retId, Sales::kSalesReturn, identity,
                        {h.salesAccountId, r.salesGrp},
                        SalesSave::storedNarration(doc.settings, ret.footer, h), Entry::Side::SalesReturn);
    Entry::linkStock(cn, ctx, p, kDocumentModule, r.retId, identity);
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
QList<ReferenceCheck::Reference> storeReferences(const SalesSave::Document& doc)
{
    const SalesSave::Header& h = doc.header;
    QList<ReferenceCheck::Reference> refs{
        ReferenceCheck::account(QStringLiteral("party"), h.partyName, h.partyId),
        ReferenceCheck::account(QStringLiteral("sales account"), QString(), h.salesAccountId),
        ReferenceCheck::account(QStringLiteral("salesman"), QString(), h.salesmanId)};
    for (const QStringList& l : doc.lines)
        refs << ReferenceCheck::product(QStringLiteral("product on line %1").arg(l.value(SalesGrid::kSerial)),
                                        l.value(SalesGrid::kProduct),
                                        qint64(SalesSave::cell(l, SalesGrid::kProductId)));
    return refs;
}

// A challan the bill takes (typed into its challan box or picked for a line) that another bill
// took meanwhile, on another PC or in another window: the bill is refused, so that no challan is
// billed twice. Read inside the save's transaction; the bill being saved again is left out.
Documents::Refusal storeChallanTaken(const QSqlDatabase& cnYear, const SalesSave::Document& doc)
{
    QList<qint64> challans{doc.header.challanId};
    for (const QStringList& l : doc.lines)
        challans << qint64(SalesSave::cell(l, SalesGrid::kChallanId));
    return SourceUse::firstTaken(cnYear, challans, doc.spId) > 0
               ? Documents::Refusal::info(QString(SalesImport::kAlreadyBilled),
                                          QStringLiteral("Validation Message"))
               : Documents::Refusal::none();
}

// The return a bill's save removes (the one its stored row names), as the bill-wise identity its
// items carry; none when the bill removes no return or names none.
std::optional<BillWise::Document> storeReturnGoing(const QSqlDatabase& cnYear, const SalesSave::Document& doc)
{
    if (!doc.removeReturn || doc.spId <= 0)
        return std::nullopt;
    const Entry::Store store;
    const Entry::Stored bill = Entry::readStored(cnYear, store, doc.spId);
    const Entry::Stored ret =
        bill.linkId > 0 ? Entry::readStored(cnYear, store, bill.linkId) : Entry::Stored{};
    if (!ret.found || ret.docId != Sales::kSalesReturn)
        return std::nullopt;
    BillWise::Document going;
    going.docId = Sales::kSalesReturn;
    going.docPref = ret.identity.prefix;
    going.docNo = ret.identity.docNo;
    return going;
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

double commissionAmount(const QList<QStringList>& lines)
{
    using SalesSave::cell;
    double sum = 0;
    for (const QStringList& l : lines) {
        sum += (SalesSave::stockRate(l) - cell(l, SalesGrid::kSubRate)) * cell(l, SalesGrid::kQty) -
               cell(l, SalesGrid::kDiscValue) - cell(l, SalesGrid::kDisc2Value) +
               cell(l, SalesGrid::kTaxValue);
    }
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

Result save(const Connections& cn, SalesSave::Document& doc, const SalesSave::Context& ctx,
            const Settle& settle)
{
    Result result;
    SalesSave::Header& h = doc.header;
    const Entry::DocumentKind kind = Sales::documentKind(doc.docId, doc.settings);
    StoreReturn ret;
    qint64 salesGrp = 0;

    // The return a bill carries is written with it: its prefix and figures are checked as the bill's.
    if ((result.refusal = Entry::prefixRefusal(h.prefix)) ||
        (doc.attachedReturn && (result.refusal = Entry::prefixRefusal(doc.attachedReturn->header.prefix))))
        return result;
    QList<AmountRange::Figure> figures = storeFigures(doc.lines, doc.footer);
    if (doc.attachedReturn)
        figures << storeFigures(doc.attachedReturn->lines, doc.attachedReturn->footer);
    if ((result.refusal = AmountRange::refusal(figures)))
        return result;

    Entry::SaveRequest r;
    r.id = doc.spId;
    r.loaded = doc.loaded;
    // A product, party, sales account or salesman another PC deleted while the bill was open.
    r.references = storeReferences(doc);
    r.identity = storeIdentity(h);
    r.partyId = h.partyId;
    r.noStockUpdate = h.noStockUpdate;
    r.accounts = postsAccounts(doc.docId, doc.settings, h.cash);
    r.charges = storeCharges(doc.footer, doc.lines, true);
    r.taxKind = doc.footer.taxKind;
    r.lines = doc.lines;
    r.checkInside = [&cn, &doc] { return storeChallanTaken(cn.cnYear, doc); };
    try {
        r.party = h.cash ? Party{Entry::kCashAccount, Entry::kCashGroup}
                         : Party{h.partyId, SalesPosting::accountGroup(cn.cnMaster, h.partyId)};
        salesGrp = SalesPosting::accountGroup(cn.cnMaster, h.salesAccountId);
    } catch (const db::DbError& e) {
        result.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return result;
    }
    r.mainAccount = {h.salesAccountId, salesGrp};
    // The items of a return the save removes are not offered to settle the bill: they are about to
    // go. The save itself still removes the return (read again inside its transaction).
    std::optional<BillWise::Document> going;
    try {
        going = storeReturnGoing(cn.cnYear, doc);
    } catch (const db::DbError& e) {
        result.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return result;
    }
    const Settle billSettle = !going ? settle : Settle([&settle, &going](BillWise::Proposal& p) {
        BillWise::leaveOut(p, *going);
        if (settle)
            return settle(p);
        BillWise::autoAdjust(p);
        return BillWise::Outcome::Saved;
    });
    r.prepare = [&](const Entry::Stored& stored) {
        if (doc.spId > 0) {
            // An edit keeps the stored prefix and number.
            h.prefix = stored.identity.prefix;
            h.docNo = stored.identity.docNo;
        }
        return !doc.attachedReturn || storePrepareReturn(cn, ctx, doc, stored, ret, settle);
    };
    r.narration = SalesSave::storedNarration(doc.settings, doc.footer, h);
    r.headerRow = [&](const Entry::Identity& identity, bool newDocument) {
        h.prefix = identity.prefix;
        h.docNo = identity.docNo;
        return SalesSaveRows::headerRow(doc, h, doc.footer, doc.docId, ctx, r.party, salesGrp, newDocument);
    };
    r.removeLines = [&](qint64 id) {
        SalesSaveRows::removeLines(cn.cnYear, id);
        db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = 0 where DocId in (?, ?) and LinkId = ?"),
                 {Sales::kDeliveryChallan, 171, id});
    };
    r.afterHeader = [&](const Entry::Written& w) {
        Entry::linkLineSources(cn.cnYear, doc.lines, SalesGrid::kChallanId, w.id);
        // A challan imported by its typed number is taken too, so that no second bill takes it.
        if (h.challanId > 0)
            db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = ? where SPId = ? and DocId in (?, ?)"),
                     {w.id, h.challanId, Sales::kDeliveryChallan, 171});
    };
    r.lineRows = [&](qint64 id) { return SalesSaveRows::lineRows(kind, doc.lines, id); };
    r.stockLines = [&] { return SalesSaveRows::stockLines(doc.lines, doc.settings.intFreeQtyOption == 1); };
    r.afterStock = [&](const Entry::Written& w) {
        SalesSaveRows::writeBreakUps(cn.cnYear, w.id, doc.lines, w.lineIds, doc.breakUps);
        SalesSaveRows::writeBatchRows(cn.cnYear, doc, h, doc.docId, ctx, w.id, doc.lines, w.lineIds, w.sf1Id,
                                      w.sf2Ids);
    };
    r.afterAccounts = [&](const Entry::Written& w) {
        if (postsCommission(doc.docId, doc.settings))
            storeCommission(cn, ctx, doc, w.id, salesGrp, r.narration);
        if (doc.attachedReturn)
            storeWriteReturn(cn, ctx, doc, w.id, ret);
        if (doc.removeReturn) {
            // The return the bill names now, read inside the save's transaction.
            const qint64 linked =
                db::scalar(cn.cnYear, QStringLiteral("select LinkId from SP where SPId = ?"), {w.id})
                    .toLongLong();
            SalesDelete::removeAttachedReturn(cn.cnYear, cn.cnMaster, linked, ctx);
            db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = 0 where SPId = ?"), {w.id});
        }
    };

    const Entry::SaveResult saved = Entry::save(cn, ctx, kind, r, billSettle);
    if (!Entry::takeSaveResult(result, saved))
        return result;
    result.returnId = ret.retId;

    // The memory of rates and discounts, only now that the document is saved.
    const bool rates = storeRates(doc, ctx).apply(cn.cnMaster);
    const bool discounts = SalesSaveRows::rememberDiscounts(cn.cnMaster, doc, ctx);
    result.rateMemoryFailed = !rates || !discounts;
    return result;
}

} // namespace SalesSaveStore
