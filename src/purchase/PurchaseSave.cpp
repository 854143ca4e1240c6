/*
 * Saves a purchase by filling one Entry::SaveRequest with values and callbacks and handing it to
 * Entry::save. The callbacks share the document, the context and the local savedAs, which the
 * header callback sets and the line callback reads for the batch code, so the header row has to be
 * built before the line rows. Batch and excise rows wait for the stock step, because they carry
 * the ids that Entry::Written brings back. Rows and totals come from the grid lines, read as
 * numbers through cell. The lines' rates are remembered last, after a successful save.
 */
#include "PurchaseSave.h"

#include "DocumentNumbers.h"

#include "DocumentWriter.h"
#include "ItemColumns.h"
#include "JZUtil01Rates.h"
#include "PurchaseColumns.h"
#include "PurchaseGrid.h"
#include "PurchaseImport.h"
#include "PurchaseKind.h"
#include "ReferenceCheck.h"
#include "SourceUse.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <algorithm>

namespace PurchaseSave {

namespace {

namespace G = PurchaseGrid;
using PurchaseColumns::cell;

// Dates are bound as ISO text: 5 March 2024 becomes 2024-03-05. An invalid date becomes an empty
// QString, so a caller may pass an unset date.
QVariant purchaseSaveDate(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(QString());
}

// Whether a line enters stock: received plus free quantity above 0.
bool purchaseSaveStocked(const QStringList& l)
{
    // The sum is tested, not each quantity, so a line with 0 received and 5 free counts as
    // stocked. The stock lines and the batch rows both use this one test; if they differed, the
    // stock ids would be paired with the wrong lines.
    return cell(l, G::kQty) + cell(l, G::kFreeQty) > 0;
}

// Gives one entry per stocked line, in document order. purchaseSaveBatches relies on that count
// and order when it hands the returned stock ids back to the lines.
QList<VoucherWriter::StockLine> purchaseSaveStockLines(const Document& doc)
{
    // The free quantity is added to the stock quantity just under option 1: 10 received and 2 free
    // go in as 12, otherwise as 10.
    const bool free = doc.settings.intFreeQtyOpt == 1;
    QList<VoucherWriter::StockLine> out;
    for (const QStringList& l : doc.lines) {
        // The test ignores the free-quantity option. A line of free goods alone therefore keeps
        // its entry, with quantity 0 when the option is off, and the ids after it stay aligned.
        if (!purchaseSaveStocked(l))
            continue;
        out << VoucherWriter::StockLine{int(cell(l, G::kSerial)), qint64(cell(l, G::kProductId)),
                                        cell(l, G::kQty) + (free ? cell(l, G::kFreeQty) : 0.0),
                                        qint64(cell(l, G::kUnitId)), cell(l, G::kRate)};
    }
    return out;
}

// The batch rows of the lines with an exempted rate: one PrdEnt row per company, product and batch
// code (found trimmed, without case), one PrdEntDet movement per line with received plus free
// quantity. A line without a stock line names no SF2 line (0).
void purchaseSaveBatches(const QSqlDatabase& cn, const Document& doc, const Entry::Context& ctx,
                         const Entry::Written& w)
{
    // One code serves the whole document. Two lines of the same product therefore share a PrdEnt
    // row: the second line's select finds the row the first one inserted.
    const QString code = batchCode(w.identity.prefix, w.identity.docNo, doc.header.billDate);
    QList<DocumentWriter::Row> movements;
    // Counts stocked lines, while i counts all lines. With lines A and C stocked and B at quantity
    // 0 there are two stock ids, and C takes index 1 although its i is 2.
    int stockIndex = 0;
    for (int i = 0; i < doc.lines.size(); ++i) {
        const QStringList& l = doc.lines[i];
        // The index has to move on before the exempted-rate test below skips the line, because a
        // stocked line without that rate has used up a stock id too. value() gives 0 instead of
        // failing when the list is shorter.
        const qint64 sf2Id = purchaseSaveStocked(l) ? w.sf2Ids.value(stockIndex++) : 0;
        const double exum = cell(l, G::kExumRate);
        if (exum <= 0)
            continue;
        const qint64 prdId = qint64(cell(l, G::kProductId));
        QVariant found =
            db::scalar(cn,
                       QStringLiteral("select PrdEntId from PrdEnt where NewId = ? and PrdId = ? and "
                                      "upper(trim(RgEntNo)) = upper(trim(?))"),
                       {ctx.companyId, prdId, code});
        // A null or empty result converts to 0, which the next test takes as no such batch yet.
        qint64 prdEntId = found.toLongLong();
        if (prdEntId <= 0) {
            prdEntId = DocumentWriter::nextId(cn, QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"));
            DocumentWriter::insertRow(cn, QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"), prdEntId,
                                      {{QStringLiteral("NewId"), ctx.companyId},
                                       {QStringLiteral("PrdId"), prdId},
                                       {QStringLiteral("RgEntNo"), code}});
        }
        // Runs for a found batch as well as a new one, so the batch keeps the rate of the last
        // line written. Two lines of one product at 5 and 7 leave 7 here, while each movement
        // below keeps its own rate in ExumRate. The 15 significant digits write 12.5 as 12.5,
        // without trailing zeros.
        db::write(cn, QStringLiteral("update PrdEnt set PrdExt3 = ? where PrdEntId = ?"),
                  {QString::number(exum, 'g', 15), prdEntId});
        // The free quantity counts here whatever the free-quantity option says, unlike in the
        // stock lines: 10 received and 2 free make a movement of 12.
        const double qty = cell(l, G::kQty) + cell(l, G::kFreeQty);
        // SpDetId is looked up by the line's position in the document. That works because the
        // save's line callback makes exactly one row per line, in the same order.
        movements << DocumentWriter::Row{{QStringLiteral("PrdEntId"), prdEntId},
                                         {QStringLiteral("NewId"), ctx.companyId},
                                         {QStringLiteral("OldId"), ctx.yearId},
                                         {QStringLiteral("GdnId"), 1},
                                         {QStringLiteral("LocId"), ctx.locId},
                                         {QStringLiteral("DocId"), doc.docId},
                                         {QStringLiteral("SpId"), w.id},
                                         {QStringLiteral("SpDetId"), w.lineIds.value(i)},
                                         {QStringLiteral("SF1Id"), w.sf1Id},
                                         {QStringLiteral("SF2Id"), sf2Id},
                                         {QStringLiteral("DocDate"), purchaseSaveDate(w.identity.date)},
                                         {QStringLiteral("DocPref"), doc.header.prefix},
                                         {QStringLiteral("DocNo"), w.identity.docNo},
                                         {QStringLiteral("PrdQty"), qty},
                                         {QStringLiteral("BasQty"), qty},
                                         {QStringLiteral("UnitId"), qint64(cell(l, G::kUnitId))},
                                         {QStringLiteral("PrdRate"), cell(l, G::kRate)},
                                         {QStringLiteral("BasRate"), cell(l, G::kRate)},
                                         {QStringLiteral("UserId"), ctx.userId},
                                         {QStringLiteral("Ext"), QStringLiteral(" ")},
                                         {QStringLiteral("ExumRate"), exum}};
    }
    // Without movements no id is asked for and nothing is inserted.
    if (!movements.isEmpty())
        DocumentWriter::insertRows(
            cn, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"),
            DocumentWriter::nextId(cn, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId")),
            movements);
}

// The excise register of an excise manufacturing purchase, rewritten whole: one row per product
// with the figures of its lines summed (a re-save drops the rows of products no longer on it).
void purchaseSaveExcise(const QSqlDatabase& cn, const Document& doc, const Entry::Context& ctx,
                        const Entry::Written& w)
{
    // The delete comes before the test of the kind, so a save of another kind also clears the rows
    // under its own id and kind. It must precede the insert below, or a second save would double
    // the register.
    db::write(cn, QStringLiteral("delete from Ex1 where ExTrnId = ? and ExDocId = ?"), {w.id, doc.docId});
    if (doc.docId != Purchase::kExciseMfgPurchase)
        return;
    // Quantity and amounts add up over a product's lines. The unit and the three rates are
    // overwritten by each line, so the last line of the product decides them.
    struct Sum
    {
        qint64 unitId = 0;
        double qty = 0, amount = 0, assVal = 0, exAmt = 0, etAmt = 0, heAmt = 0;
        double exRate = 0, etRate = 0, heRate = 0;
    };
    // A QHash has no dependable order, so the products are also listed as they first appear, and
    // the register rows follow the document.
    QList<qint64> order;
    QHash<qint64, Sum> sums;
    for (const QStringList& l : doc.lines) {
        const qint64 prdId = qint64(cell(l, G::kProductId));
        // Has to be asked before sums[prdId] below, which inserts an empty entry and would make
        // every product look already known.
        if (!sums.contains(prdId))
            order << prdId;
        Sum& s = sums[prdId];
        const double qty = cell(l, G::kQty);
        s.unitId = qint64(cell(l, G::kUnitId));
        s.qty += qty;
        // Free goods are left out, since qty is the received quantity alone. Lines of 10 at 50 and
        // 30 at 70 add up to 2600 over 40, which gives the row a rate of 65; a total quantity of 0
        // gives a rate of 0 instead of a division.
        s.amount += qty * cell(l, G::kRate);
        // The assessable value takes off the three line discounts as amounts, not rates: 10 at 50
        // with discounts of 20, 5 and 0 adds 475.
        s.assVal += qty * cell(l, G::kRate) - cell(l, G::kDiscValue) - cell(l, G::kDisc3Value) -
                    cell(l, G::kDisc2Value);
        s.exRate = cell(l, G::kExciseRate);
        s.exAmt += cell(l, G::kExciseValue);
        s.etRate = cell(l, G::kEcRate);
        s.etAmt += cell(l, G::kEcValue);
        s.heRate = cell(l, G::kHECessRate);
        s.heAmt += cell(l, G::kHECessValue);
    }
    QList<DocumentWriter::Row> rows;
    for (const qint64 prdId : order) {
        const Sum& s = sums[prdId];
        rows << DocumentWriter::Row{{QStringLiteral("ExDocPref"), w.identity.prefix.trimmed()},
                                    {QStringLiteral("ExDocNo"), w.identity.docNo},
                                    {QStringLiteral("NewId"), ctx.companyId},
                                    {QStringLiteral("OldId"), ctx.yearId},
                                    {QStringLiteral("ExDocId"), doc.docId},
                                    {QStringLiteral("ExDocDate"), purchaseSaveDate(w.identity.date)},
                                    {QStringLiteral("LocId"), ctx.locId},
                                    {QStringLiteral("CostId"), 0},
                                    {QStringLiteral("DocType"), QStringLiteral("PURC")},
                                    {QStringLiteral("ExTrnId"), w.id},
                                    {QStringLiteral("ExActId"), doc.header.partyId},
                                    {QStringLiteral("ExPrdId"), prdId},
                                    {QStringLiteral("ExQty"), s.qty},
                                    {QStringLiteral("ExUnitId"), s.unitId},
                                    // The rate of the summed lines: their amount over their quantity.
                                    {QStringLiteral("Rate"), s.qty != 0 ? s.amount / s.qty : 0.0},
                                    {QStringLiteral("AssVal"), s.assVal},
                                    {QStringLiteral("ExRate"), s.exRate},
                                    {QStringLiteral("ExAmt"), s.exAmt},
                                    {QStringLiteral("ETRate"), s.etRate},
                                    {QStringLiteral("ETAmt"), s.etAmt},
                                    {QStringLiteral("HERate"), s.heRate},
                                    {QStringLiteral("HEAmt"), s.heAmt}};
    }
    if (!rows.isEmpty())
        DocumentWriter::insertRows(cn, QStringLiteral("Ex1"), QStringLiteral("Ex1Id"),
                                   DocumentWriter::nextId(cn, QStringLiteral("Ex1"), QStringLiteral("Ex1Id")),
                                   rows);
}

// The rates of the lines remembered after the commit, for the party (a general one for cash).
JZUtil01::RateMemory purchaseSaveRates(const Document& doc, const Entry::Context& ctx)
{
    // This gathers the rates without applying them. The caller runs apply on the result once the
    // document is saved, so a refused save leaves the remembered rates alone.
    JZUtil01::RateMemory memory(ctx.companyId, doc.settings.intUpdGenRate, doc.settings.intUpdPartyRate);
    const qint64 party = doc.header.cash ? 0 : doc.header.partyId;
    for (const QStringList& l : doc.lines) {
        memory.add(
            qint64(cell(l, G::kProductId)), doc.header.date, party, JZUtil01::PurchaseRateKind,
            cell(l, G::kRate),
            {cell(l, G::kMrp), cell(l, G::kTaxRate), int(cell(l, G::kTaxTypeId)), cell(l, G::kSalesRate)});
    }
    return memory;
}

QList<ReferenceCheck::Reference> purchaseSaveReferences(const Document& doc)
{
    QList<ReferenceCheck::Reference> refs{
        ReferenceCheck::account(QStringLiteral("party"), doc.header.partyName, doc.header.partyId),
        ReferenceCheck::account(QStringLiteral("purchase account"), QString(), doc.header.accountId)};
    for (const QStringList& l : doc.lines)
        refs << ReferenceCheck::product(QStringLiteral("product on line %1").arg(l.value(G::kSerial)),
                                        l.value(G::kProduct), qint64(cell(l, G::kProductId)));
    return refs;
}

// A goods received note the document takes (picked for a line, or kept from its load) that
// another purchase took meanwhile, on another PC or in another window: the save is refused, so
// that no note is billed twice. Read inside the save's transaction; the document being saved
// again is left out.
Documents::Refusal purchaseSaveGrnTaken(const QSqlDatabase& cnYear, const Document& doc)
{
    // The note of the header and those of the lines go into one list. Zeros and repeats are not
    // filtered out here, so a line without a note adds a 0.
    QList<qint64> notes{doc.header.grnId};
    for (const QStringList& l : doc.lines)
        notes << qint64(cell(l, G::kGrnId));
    return SourceUse::firstTaken(cnYear, notes, doc.spId) > 0
               ? Documents::Refusal::info(QString(PurchaseImport::kNoteUsed),
                                          QStringLiteral("Validation Message"))
               : Documents::Refusal::none();
}

} // namespace

// Joins the parts without separators: prefix A, number 12 and bill date 5 March 2024 give
// A1220240305. An invalid bill date adds nothing. The line rows and the batch rows each build the
// code through this function, so a change of format reaches both.
QString batchCode(const QString& prefix, qint64 docNo, const QDate& billDate)
{
    return prefix + QString::number(docNo) + billDate.toString(QStringLiteral("yyyyMMdd"));
}

// Act1Id and Grp1Id come from the party the entry is posted to, which is the cash account for a
// cash purchase, while CNTId keeps the header's own party. So a cash purchase can still name its
// supplier.
DocumentWriter::Row headerRow(const Document& doc, const Entry::Context& ctx, const Entry::Party& party,
                              qint64 accountGroup, const Entry::Identity& identity, bool newDocument)
{
    const Header& h = doc.header;
    const Footer& f = doc.footer;
    // Fills date columns that have no field of their own in the header, such as DispDocDate,
    // IssDate and LRDate. Each save supplies the current day from the context again.
    const QVariant today = purchaseSaveDate(ctx.today);
    DocumentWriter::Row row;
    // The prefix and number are part of the row just for a new document; for an existing one the
    // row does not mention them.
    if (newDocument)
        row << DocumentWriter::Row{{QStringLiteral("DocPref"), identity.prefix.trimmed()},
                                   {QStringLiteral("DocNo"), identity.docNo}};
    row << DocumentWriter::Row{
        {QStringLiteral("NewId"), ctx.companyId},
        {QStringLiteral("OldId"), ctx.yearId},
        {QStringLiteral("DocId"), doc.docId},
        {QStringLiteral("DocDate"), purchaseSaveDate(identity.date)},
        {QStringLiteral("Grp1Id"), party.grpId},
        {QStringLiteral("Act1Id"), party.actId},
        {QStringLiteral("Grp2Id"), accountGroup},
        {QStringLiteral("Act2Id"), h.accountId},
        {QStringLiteral("CNTId"), h.partyId},
        {QStringLiteral("DueDays"), h.dueDays},
        {QStringLiteral("DcNo"), h.grnNo},
        {QStringLiteral("DcDate"), purchaseSaveDate(h.grnDate)},
        {QStringLiteral("PONo"), h.orderNo},
        {QStringLiteral("PODate"), purchaseSaveDate(h.orderDate)},
        {QStringLiteral("BillNo"), h.billNo},
        {QStringLiteral("BillDate"), purchaseSaveDate(h.billDate)},
        {QStringLiteral("DispThrough"), h.dispThrough},
        {QStringLiteral("DispDocNo"), h.dispDocNo},
        {QStringLiteral("DispDocDate"), today},
        {QStringLiteral("Destination"), QString()},
        {QStringLiteral("TermsDelevary"), QString()},
        {QStringLiteral("DiscRate"), f.discRate},
        {QStringLiteral("DiscVal"), f.discVal},
        {QStringLiteral("SPDisc2Rate"), f.disc2Rate},
        {QStringLiteral("SPDisc2Val"), f.disc2Val},
        {QStringLiteral("STaxType"), f.taxKind},
        {QStringLiteral("STaxRate"), f.sTaxRate},
        {QStringLiteral("STaxVal"), f.sTaxVal},
        {QStringLiteral("SurRate"), 0},
        {QStringLiteral("SurVal"), 0},
        {QStringLiteral("TOTRate"), f.trptRate},
        {QStringLiteral("TOTVal"), f.trptVal},
        {QStringLiteral("AddOthRate"), f.aoRate},
        {QStringLiteral("AddOthVal"), f.aoVal},
        {QStringLiteral("LessOthRate"), f.loRate},
        {QStringLiteral("LessOthVal"), f.loVal},
        {QStringLiteral("AmtRct"), 0},
        {QStringLiteral("LinkId"), h.orderId},
        // The order guard reads the order a purchase was made from here: LinkId alone may hold
        // other links.
        {QStringLiteral("OrdLinkId"), h.orderId},
        {QStringLiteral("RoundUp"), f.round},
        {QStringLiteral("IssDate"), today},
        {QStringLiteral("IssTime"), QStringLiteral("00:00")},
        {QStringLiteral("RemvDate"), today},
        {QStringLiteral("RemvTime"), QStringLiteral("00:00")},
        {QStringLiteral("DocRmk"), h.narration},
        {QStringLiteral("File1Id"), 0},
        {QStringLiteral("VehNo"), QString()},
        {QStringLiteral("LRNo"), QString()},
        {QStringLiteral("LRDate"), today},
        {QStringLiteral("FreightVal"), 0},
        {QStringLiteral("FreightType"), QString()},
        {QStringLiteral("TPTName"), QString()},
        {QStringLiteral("UpStk"), h.noStockUpdate ? QStringLiteral("2") : QStringLiteral("1")},
        {QStringLiteral("SttsId"), ctx.sttsId},
        {QStringLiteral("DCGRN"), h.grnId}};
    return row;
}

// Footer figures are copied and line figures are summed. With the tax placed per product
// (intTaxPlace 2), the line tax is also split by tax class; lineTax still holds the full sum, so
// the split is a breakdown and must not be added to it.
Entry::Charges charges(const Document& doc)
{
    const Footer& f = doc.footer;
    const bool perProduct = doc.settings.intTaxPlace == 2;
    Entry::Charges c;
    c.net = f.net;
    c.round = f.round;
    c.footerDiscount = f.discVal;
    c.footerTax = f.sTaxVal;
    c.addOther = f.aoVal;
    c.lessOther = f.loVal;
    for (const QStringList& l : doc.lines) {
        c.lineDiscount += cell(l, G::kDiscValue);
        c.lineTax += cell(l, G::kTaxValue);
        c.excise += cell(l, G::kExciseValue);
        c.eduCess += cell(l, G::kEcValue);
        c.heCess += cell(l, G::kHECessValue);
        if (!perProduct)
            continue;
        // Each line's tax goes with the class it names, in the order the classes first come.
        const QString kind = l.value(G::kTaxTypeId).trimmed();
        // A class is matched by its trimmed text. Lines of class 3 with tax 10, class 5 with 4 and
        // class 3 with 6 give 16 for class 3, then 4 for class 5, and a lineTax of 20.
        auto found = std::find_if(c.lineTaxByClass.begin(), c.lineTaxByClass.end(),
                                  [&kind](const Entry::ClassTax& t) { return t.taxKind == kind; });
        if (found == c.lineTaxByClass.end())
            c.lineTaxByClass << Entry::ClassTax{kind, cell(l, G::kTaxValue)};
        else
            found->amount += cell(l, G::kTaxValue);
    }
    return c;
}

// The footer's class applies when the tax is placed in the footer (intTaxPlace 1). Otherwise the
// request names no class, and under setting 2 the classes travel in the charges.
QString taxKind(const Document& doc)
{
    return doc.settings.intTaxPlace == 1 ? doc.footer.taxKind : QString();
}

// Changes doc in one place: the header takes the saved number after success. On a refusal or a
// failed save the function returns early, with doc as it was and no rates remembered.
Result save(const Entry::Connections& cn, Document& doc, const Entry::Context& ctx,
            const Entry::Settle& settle)
{
    Result result;
    Header& h = doc.header;
    // The assignment is intended: the refusal is stored and tested in one step. It comes before
    // any database work, so a bad prefix costs nothing to turn down.
    if ((result.refusal = Entry::prefixRefusal(h.prefix.trimmed())))
        return result;
    const Entry::DocumentKind kind = Purchase::documentKind(doc.docId, doc.settings);

    // The callbacks below hold references to locals such as savedAs, kind, accountGroup and r
    // itself. The request may therefore be used during this call, but must not be kept or run
    // after it returns.
    Entry::SaveRequest r;
    r.id = doc.spId;
    r.loaded = doc.loaded;
    r.references = purchaseSaveReferences(doc);
    // This is the identity asked for. The one actually used arrives through the header callback,
    // and the batch codes must follow that one.
    r.identity = {h.prefix.trimmed(), h.docNo, h.date, h.dueDate};
    r.partyId = h.partyId;
    r.noStockUpdate = h.noStockUpdate;
    r.renumber = doc.renumber;
    r.charges = charges(doc);
    // The footer's rates and the figures the charges leave out are stored too: each in the range.
    const Footer& f = doc.footer;
    // discVal, sTaxVal, aoVal and loVal are absent because the charges already carry them. A new
    // stored footer figure belongs in one of the two places, or its range goes unchecked.
    for (const double v :
         {f.discRate, f.disc2Rate, f.disc2Val, f.sTaxRate, f.trptRate, f.trptVal, f.aoRate, f.loRate})
        r.figures << AmountRange::Figure{QStringLiteral("the footer"), v};
    r.taxKind = taxKind(doc);
    r.narration = h.narration;
    r.lines = doc.lines;
    // The first refusal wins: an order that is gone is reported before a note that is already
    // used.
    r.checkInside = [&cn, &doc] {
        // The order the purchase is made from, deleted on another PC after it was read in: a
        // purchase never names an order that is gone.
        if (OrderGuard::gone(cn.cnYear, PurchaseImport::kOrderKinds.kinds, doc.header.orderId, doc.spId))
            return ReferenceCheck::deleted(QStringLiteral("order"), doc.header.orderNo);
        return purchaseSaveGrnTaken(cn.cnYear, doc);
    };
    qint64 accountGroup = 0;
    // These lookups run before Entry::save, so a database error here is turned into a refusal on
    // the spot. A cash purchase takes the fixed cash account and group without a lookup for the
    // party, but the purchase account's group is read either way.
    try {
        r.party = h.cash ? Entry::Party{Entry::kCashAccount, Entry::kCashGroup}
                         : Entry::Party{h.partyId, Entry::accountGroup(cn.cnMaster, h.partyId)};
        accountGroup = Entry::accountGroup(cn.cnMaster, h.accountId);
    } catch (const db::DbError& e) {
        result.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return result;
    }
    r.mainAccount = {h.accountId, accountGroup};
    Entry::Identity savedAs; // the prefix and number the header takes, for the batch codes
    // Besides building the row, this records the identity for the line callback. Run the other way
    // round, the line rows would get a batch code made from an empty prefix and number.
    r.headerRow = [&](const Entry::Identity& identity, bool newDocument) {
        savedAs = identity;
        return headerRow(doc, ctx, r.party, accountGroup, identity, newDocument);
    };
    // Undoes what an earlier save attached to the document: its lines, its batch movements and its
    // hold on goods received notes. The PrdEnt batches themselves stay, since other movements may
    // name them. The excise rows are not touched here, because purchaseSaveExcise deletes its own.
    r.removeLines = [&](qint64 id) {
        DocumentWriter::deleteWhere(cn.cnYear, QStringLiteral("SPDet"), QStringLiteral("SpId"), id);
        DocumentWriter::deleteWhere(cn.cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("SpId"), id);
        // Releases every note linked to this purchase, so a note taken off the lines becomes free
        // for another one. It has to come before afterHeader, which links the notes still on the
        // lines. The kind test keeps other documents with the same LinkId out of it.
        db::write(cn.cnYear, QStringLiteral("update SP set LinkId = 0 where DocId = ? and LinkId = ?"),
                  {PurchaseImport::kNoteKind, id});
    };
    r.afterHeader = [&](const Entry::Written& w) {
        Entry::linkLineSources(cn.cnYear, doc.lines, G::kGrnId, w.id, {PurchaseImport::kNoteKind});
    };
    r.lineRows = [&](qint64 id) {
        // The batch code takes the number the document is saved under.
        const QString code = batchCode(savedAs.prefix, savedAs.docNo, h.billDate);
        QList<DocumentWriter::Row> rows;
        // Each line gives one row, numbered from 1 by its position, even when its quantity is 0.
        // Skipping a line here would shift the line ids that purchaseSaveBatches looks up by
        // index.
        for (int i = 0; i < doc.lines.size(); ++i)
            rows << PurchaseColumns::lineRow(kind, doc.settings, doc.lines[i], id, i + 1, code);
        return rows;
    };
    r.stockLines = [&] { return purchaseSaveStockLines(doc); };
    // Batch movements are left out when the purchase does not update stock, but the excise
    // register is written either way.
    r.afterStock = [&](const Entry::Written& w) {
        if (!h.noStockUpdate)
            purchaseSaveBatches(cn.cnYear, doc, ctx, w);
        purchaseSaveExcise(cn.cnYear, doc, ctx, w);
    };
    r.afterAccounts = [&](const Entry::Written& w) {
        ExtraFieldValues::write(cn.cnYear, ExtraFieldValues::Owner::Document, w.id, doc.extraFields);
    };

    // The callbacks above run inside this call. A result that takeSaveResult does not accept ends
    // the function before the number and the rates are touched.
    const Entry::SaveResult saved = Entry::save(cn, ctx, kind, r, settle);
    if (!Entry::takeSaveResult(result, saved))
        return result;
    h.docNo = result.docNo;
    // The memory of rates, only now that the document is saved.
    result.rateMemoryFailed = !purchaseSaveRates(doc, ctx).apply(cn.cnMaster);
    return result;
}

} // namespace PurchaseSave
