#include "SalesSaveStore.h"

#include "AmountRange.h"
#include "DocumentWriter.h"
#include "JZUtil01Rates.h"
#include "ReferenceCheck.h"
#include "SalesGrid.h"
#include "SalesHeaderStore.h"
#include "SalesPosting.h"
#include "SalesSaveRows.h"
#include "VoucherWriter.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <optional>

namespace SalesSaveStore {

namespace {

using SalesSaveRows::Party;

constexpr int kDocumentModule = 2;

// One voucher of the save with its party's settlement: the bill's, or its attached return's.
struct StorePosting
{
    bool accounts = false;
    SalesPosting::Charges charges;
    SalesPosting::Accounts accts;
    Party party;
    BillWise::Document identity; // the party's bill-wise identity of this document
    std::optional<BillWise::Proposal> proposal;
    bool saveNegative = false;
    std::optional<BillWise::Document> removeItems; // an old party's items, or a posting that goes away
    qint64 file1Id = 0;                            // stored vouchers and links (0 none)
    qint64 sf1Id = 0;
    qint64 accountsLink = 0;
    qint64 stockLink = 0;
};

// What is stored of a document before the save rewrites it.
struct StoreStored
{
    bool found = false;
    QString prefix;
    qint64 docNo = 0;
    qint64 party = 0;
    qint64 linkId = 0;
    int docId = 0;
};

StoreStored storeRead(const QSqlDatabase& cn, qint64 spId)
{
    StoreStored s;
    if (spId <= 0)
        return s;
    QSqlQuery q = db::exec(
        cn, QStringLiteral("select DocPref, DocNo, Act1Id, LinkId, DocId from SP where SPId = ?"), {spId});
    if (q.next()) {
        s.found = true;
        s.prefix = q.value(0).toString();
        s.docNo = q.value(1).toLongLong();
        s.party = q.value(2).toLongLong();
        s.linkId = q.value(3).toLongLong();
        s.docId = q.value(4).toInt();
    }
    return s;
}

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
            c.excise += cell(l, SalesSave::kExciseValueCol);
            c.eduCess += cell(l, SalesSave::kEduValueCol);
            c.heCess += cell(l, SalesGrid::kHECessValue);
        }
    }
    if (duties) {
        c.addOther = f.aoVal;
        c.lessOther = f.loVal;
    }
    return c;
}

Documents::Refusal storeCollision(qint64 id)
{
    return Documents::Refusal::info(QString(db::kCollisionMessage) + QStringLiteral(" Id:\r\n") +
                                        QString::number(id),
                                    QString(kCollisionTitle));
}

Documents::Refusal storeFailure(const QString& description, int number, const QString& source)
{
    return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                    QStringLiteral("(Saving): ") + description + QLatin1Char(' ') +
                                        QString::number(number) + QLatin1Char(' ') + source +
                                        QStringLiteral("\r\rPlease save this bill after some time."),
                                    QStringLiteral("Informative message"));
}

// Prepares the posting of one voucher before the transaction: the accounts, the stored vouchers,
// and the party's settlement chosen by the user. False when the user cancelled the settlement.
bool storePrepare(const Connections& cn, const SalesSave::Context& ctx, StorePosting& p, qint64 spId,
                  int docId, const SalesSave::Header& h, bool returnSides, qint64 loadedParty,
                  const Settle& settle)
{
    if (spId > 0) {
        p.accountsLink =
            DocumentWriter::findLink(cn.cnYear, kDocumentModule, spId, DocumentWriter::AccountsEngine);
        p.file1Id = DocumentWriter::linkedVoucher(cn.cnYear, p.accountsLink);
        p.stockLink = DocumentWriter::findLink(cn.cnYear, kDocumentModule, spId, DocumentWriter::StockEngine);
        p.sf1Id = DocumentWriter::linkedVoucher(cn.cnYear, p.stockLink);
    }
    p.identity = BillWise::Document{ctx.companyId,
                                    ctx.yearId,
                                    ctx.locId,
                                    docId,
                                    h.prefix,
                                    h.docNo,
                                    h.date,
                                    h.dueDate,
                                    p.file1Id,
                                    p.party.actId,
                                    SalesPosting::partyEffect(returnSides)};
    // The items of the party the document was saved for go when the party changed or the
    // document no longer posts to the accounts.
    if (spId > 0 && loadedParty > 0 && (loadedParty != p.party.actId || !p.accounts)) {
        BillWise::Document old = p.identity;
        old.actId = loadedParty;
        p.removeItems = old;
    }
    if (!p.accounts || !BillWise::isParty(cn.cnMaster, p.party.actId))
        return true;
    const bool edited = spId > 0 && loadedParty == p.party.actId;
    BillWise::Proposal proposal = BillWise::read(cn.cnMaster, cn.cnYear, p.identity, p.charges.net,
                                                 edited ? BillWise::Status::Edited : BillWise::Status::New);
    if (edited && proposal.needsSaveNegative()) {
        p.saveNegative = true;
    } else if (settle && settle(proposal) == BillWise::Outcome::Cancelled) {
        return false;
    } else if (!settle) {
        BillWise::autoAdjust(proposal);
    }
    p.proposal = proposal;
    return true;
}

// Writes the accounts voucher, the settlement and the accounts link of one document inside the
// transaction; or removes a posting the document no longer has.
void storePostAccounts(const Connections& cn, const SalesSave::Context& ctx, StorePosting& p, qint64 spId,
                       int docId, const SalesSave::Header& h, qint64 salesGrp, const QString& narration,
                       bool returnSides)
{
    if (p.removeItems)
        BillWise::removeDocument(cn.cnYear, *p.removeItems);
    if (!p.accounts) {
        if (p.file1Id > 0 || p.accountsLink > 0) {
            VoucherWriter::removeAccountsVoucher(cn.cnYear, p.file1Id);
            DocumentWriter::removeLink(cn.cnYear, p.accountsLink);
        }
        return;
    }
    VoucherWriter::AccountsVoucher v;
    v.docPref = h.prefix;
    v.docNo = h.docNo;
    v.companyId = ctx.companyId;
    v.yearId = ctx.yearId;
    v.sttsId = ctx.sttsId;
    v.date = h.date;
    v.docId = docId;
    v.grpId = p.party.grpId;
    v.actId = p.party.actId;
    v.effect = SalesPosting::partyEffect(returnSides);
    v.amount = p.charges.net;
    v.docRmk = narration;
    v.lines = SalesPosting::postingLines({h.salesAccountId, salesGrp}, p.charges, p.accts, returnSides);
    p.file1Id = VoucherWriter::writeAccountsVoucher(cn.cnYear, p.file1Id, v, ctx.today);

    BillWise::Document identity = p.identity;
    identity.docPref = h.prefix;
    identity.docNo = h.docNo;
    identity.file1Id = p.file1Id;
    if (p.saveNegative) {
        BillWise::saveNegative(cn.cnYear, identity, p.charges.net);
    } else if (p.proposal) {
        // A new document whose typed number was taken meanwhile is saved under the next one: what
        // was read about the typed number's own item belongs to the other document.
        if (p.proposal->status == BillWise::Status::New && identity.docNo != p.identity.docNo) {
            p.proposal->storedOwnId = 0;
            p.proposal->storedOwnAmt = 0;
        }
        p.proposal->doc = identity;
        BillWise::apply(cn.cnYear, *p.proposal);
    }
    p.accountsLink = DocumentWriter::writeLink(
        cn.cnYear, p.accountsLink,
        {kDocumentModule, h.date, spId, DocumentWriter::AccountsEngine, ctx.engnDat, p.file1Id});
}

// The stock journal of a document and its stock link (also when the stock is not updated).
QList<qint64> storePostStock(const Connections& cn, const SalesSave::Context& ctx, StorePosting& p,
                             qint64 spId, int docId, const SalesSave::Header& h,
                             const QList<QStringList>& lines, bool withFree)
{
    QList<qint64> sf2Ids;
    if (h.noStockUpdate) {
        VoucherWriter::removeStockVoucher(cn.cnYear, p.sf1Id);
        p.sf1Id = 0;
    } else {
        VoucherWriter::StockVoucher v;
        v.docPrefix = h.prefix;
        v.docNo = h.docNo;
        v.companyId = ctx.companyId;
        v.yearId = ctx.yearId;
        v.sttsId = ctx.sttsId.toInt();
        v.docId = docId;
        v.date = h.date;
        v.partyId = h.partyId;
        v.lines = SalesSaveRows::stockLines(lines, withFree);
        const VoucherWriter::StockWritten w = VoucherWriter::writeStockVoucher(cn.cnYear, p.sf1Id, v);
        p.sf1Id = w.sf1Id;
        sf2Ids = w.sf2Ids;
    }
    p.stockLink = DocumentWriter::writeLink(
        cn.cnYear, p.stockLink,
        {kDocumentModule, h.date, spId, DocumentWriter::StockEngine, ctx.engnDat, p.sf1Id});
    return sf2Ids;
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
    StorePosting posting;
    qint64 salesGrp = 0;
};

bool storePrepareReturn(const Connections& cn, const SalesSave::Context& ctx, SalesSave::Document& doc,
                        const StoreStored& stored, StoreReturn& r, const Settle& settle)
{
    SalesSave::AttachedReturn& ret = *doc.attachedReturn;
    const SalesSave::Header& bill = doc.header;
    if (stored.linkId > 0) {
        const StoreStored saved = storeRead(cn.cnYear, stored.linkId);
        if (saved.found && saved.docId == Sales::kSalesReturn) {
            r.retId = stored.linkId;
            r.edited = true;
            ret.header.prefix = saved.prefix;
            ret.header.docNo = saved.docNo;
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
    StorePosting& p = r.posting;
    p.party = ret.header.cash ? Party{SalesSaveRows::kCashAccount, SalesSaveRows::kCashGroup}
                              : Party{bill.partyId, SalesPosting::accountGroup(cn.cnMaster, bill.partyId)};
    p.accounts = doc.docId == Sales::kSalesInvoice || doc.docId == Sales::kSalesReturn ||
                 (doc.docId == Sales::kDeliveryChallan && doc.settings.intChallanEffect == 1);
    p.charges = storeCharges(ret.footer, ret.lines, false);
    if (p.accounts)
        p.accts = SalesPosting::findAccounts(cn.cnSet, cn.cnMaster, ctx.companyId, ctx.yearId,
                                             Sales::kSalesReturn, bill.date, ret.footer.taxKind, p.charges);
    r.salesGrp = SalesPosting::accountGroup(cn.cnMaster, bill.salesAccountId);
    const qint64 loaded = r.edited ? storeRead(cn.cnYear, r.retId).party : 0;
    return storePrepare(cn, ctx, p, r.retId, Sales::kSalesReturn, ret.header, true, loaded, settle);
}

void storeWriteReturn(const Connections& cn, const SalesSave::Context& ctx, SalesSave::Document& doc,
                      qint64 billId, StoreReturn& r)
{
    SalesSave::AttachedReturn& ret = *doc.attachedReturn;
    SalesSave::Header& h = ret.header;
    StorePosting& p = r.posting;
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
        SalesSaveRows::lineRows(doc, ret.lines, r.retId));
    SalesSaveRows::writeBreakUps(cn.cnYear, r.retId, ret.lines, lineIds, ret.breakUps);
    // A return's stock lines carry the quantity without the free quantity.
    storePostStock(cn, ctx, p, r.retId, Sales::kSalesReturn, h, ret.lines, false);
    storePostAccounts(cn, ctx, p, r.retId, Sales::kSalesReturn, h, r.salesGrp,
                      SalesSave::storedNarration(doc.settings, ret.footer, h), true);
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

} // namespace

bool postsStock(int docId)
{
    return docId != Sales::kProforma && docId != Sales::kLorryReceipt;
}

bool postsAccounts(int docId, const Sales::SalesSettings& settings, bool cash)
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

bool postsCommission(int docId, const Sales::SalesSettings& settings)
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

Result save(const Connections& cn, SalesSave::Document& doc, const SalesSave::Context& ctx,
            const Settle& settle)
{
    Result result;
    SalesSave::Header& h = doc.header;
    const bool newDoc = doc.spId <= 0;
    qint64 id = doc.spId;
    const SalesSave::Footer& f = doc.footer;
    QList<AmountRange::Figure> figures = AmountRange::lineFigures(doc.lines, storeFigureColumns());
    for (const double v : {f.gross, f.discVal, f.sTaxVal, f.lineTaxTotal, f.mandiTax, f.trptVal, f.aoVal,
                           f.loVal, f.advance, f.advFreight, f.round, f.net, f.totalQty})
        figures << AmountRange::Figure{QStringLiteral("the footer"), v};
    if ((result.refusal = AmountRange::refusal(figures)))
        return result;
    try {
        // Before the transaction: what is stored, the accounts and the settlements the user chooses.
        const StoreStored stored = storeRead(cn.cnYear, doc.spId);
        const StaleEdit::Loaded loaded = newDoc || doc.loaded.id == doc.spId
                                             ? doc.loaded
                                             : StaleEdit::read(cn.cnYear, StaleEdit::kSalesTables, doc.spId);
        if (!newDoc && (result.refusal = StaleEdit::refusal(cn.cnYear, StaleEdit::kSalesTables, loaded)))
            return result;
        if (!newDoc) {
            // An edit keeps the stored prefix and number.
            h.prefix = stored.prefix;
            h.docNo = stored.docNo;
        }
        StorePosting bill;
        bill.party = h.cash ? Party{SalesSaveRows::kCashAccount, SalesSaveRows::kCashGroup}
                            : Party{h.partyId, SalesPosting::accountGroup(cn.cnMaster, h.partyId)};
        const qint64 salesGrp = SalesPosting::accountGroup(cn.cnMaster, h.salesAccountId);
        bill.accounts = postsAccounts(doc.docId, doc.settings, h.cash);
        bill.charges = storeCharges(doc.footer, doc.lines, true);
        if (bill.accounts)
            bill.accts = SalesPosting::findAccounts(cn.cnSet, cn.cnMaster, ctx.companyId, ctx.yearId,
                                                    doc.docId, h.date, doc.footer.taxKind, bill.charges);
        const bool returnSides = doc.docId == Sales::kSalesReturn;
        if (!storePrepare(cn, ctx, bill, doc.spId, doc.docId, h, returnSides, stored.party, settle)) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        StoreReturn ret;
        if (doc.attachedReturn && !storePrepareReturn(cn, ctx, doc, stored, ret, settle)) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        const QString narration = SalesSave::storedNarration(doc.settings, doc.footer, h);

        db::Transaction tx(cn.cnYear);
        if (!newDoc && (result.refusal = StaleEdit::refusal(cn.cnYear, StaleEdit::kSalesTables, loaded)))
            return result;
        if ((result.refusal = ReferenceCheck::refusal(cn.cnMaster, storeReferences(doc))))
            return result;
        if (newDoc) {
            id = DocumentWriter::nextId(cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId"));
            h.docNo = DocumentWriter::freeNumber(cn.cnYear,
                                                 {QStringLiteral("SP"),
                                                  ctx.companyId,
                                                  ctx.yearId,
                                                  {doc.docId, SalesHeaderStore::kDeletedBillKind},
                                                  h.prefix},
                                                 h.docNo);
            DocumentWriter::insertRow(
                cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId"), id,
                SalesSaveRows::headerRow(doc, h, doc.footer, doc.docId, ctx, bill.party, salesGrp, true));
        } else {
            const DocumentWriter::Row row =
                SalesSaveRows::headerRow(doc, h, doc.footer, doc.docId, ctx, bill.party, salesGrp, false);
            if (!DocumentWriter::updateRow(cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId"), id,
                                           row)) {
                result.refusal = Documents::Refusal::with(
                    Documents::Refusal::Icon::Warning, QString(kDeletedByOther), QStringLiteral("Message"));
                return result;
            }
            SalesSaveRows::removeLines(cn.cnYear, id);
            db::exec(cn.cnYear,
                     QStringLiteral("update SP set LinkId = 0 where DocId in (?, ?) and LinkId = ?"),
                     {Sales::kDeliveryChallan, 171, id});
        }
        for (const QStringList& l : doc.lines) {
            const qint64 challan = qint64(SalesSave::cell(l, SalesGrid::kChallanId));
            if (challan > 0)
                db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = ? where SPId = ?"), {id, challan});
        }
        // A challan imported by its typed number is taken too, so that no second bill takes it.
        if (h.challanId > 0)
            db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = ? where SPId = ? and DocId in (?, ?)"),
                     {id, h.challanId, Sales::kDeliveryChallan, 171});
        const QList<qint64> lineIds = DocumentWriter::insertRows(
            cn.cnYear, QStringLiteral("SPDet"), QStringLiteral("SpDetId"),
            DocumentWriter::nextId(cn.cnYear, QStringLiteral("SPDet"), QStringLiteral("SpDetId")),
            SalesSaveRows::lineRows(doc, doc.lines, id));
        SalesSaveRows::writeBreakUps(cn.cnYear, id, doc.lines, lineIds, doc.breakUps);
        QList<qint64> sf2Ids;
        if (postsStock(doc.docId))
            sf2Ids = storePostStock(cn, ctx, bill, id, doc.docId, h, doc.lines,
                                    doc.settings.intFreeQtyOption == 1);
        SalesSaveRows::writeBatchRows(cn.cnYear, doc, h, doc.docId, ctx, id, doc.lines, lineIds, bill.sf1Id,
                                      sf2Ids);
        storePostAccounts(cn, ctx, bill, id, doc.docId, h, salesGrp, narration, returnSides);
        if (postsCommission(doc.docId, doc.settings))
            storeCommission(cn, ctx, doc, id, salesGrp, narration);
        if (doc.attachedReturn)
            storeWriteReturn(cn, ctx, doc, id, ret);
        tx.commit();

        result.outcome = Outcome::Saved;
        result.spId = id;
        result.docNo = h.docNo;
        result.returnId = ret.retId;
    } catch (const db::DbError& e) {
        if (db::isCollision(e))
            result.refusal = storeCollision(id);
        else
            result.refusal = storeFailure(e.description(), e.number(), e.source());
        return result;
    } catch (const std::exception& e) {
        result.refusal = storeFailure(QString::fromUtf8(e.what()), 0, QStringLiteral("Zentavo"));
        return result;
    }

    // The memory of rates and discounts, only now that the document is saved.
    const bool rates = storeRates(doc, ctx).apply(cn.cnMaster);
    const bool discounts = SalesSaveRows::rememberDiscounts(cn.cnMaster, doc, ctx);
    result.rateMemoryFailed = !rates || !discounts;
    return result;
}

} // namespace SalesSaveStore
