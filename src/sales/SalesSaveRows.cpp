/*
 * Turns a sales document into the column rows the save stores, and handles the break-up and batch
 * rows that hang below its lines. The row builders touch no database: batchRows and breakUpRows
 * pair each row with the position of its line, because the stored keys do not exist yet.
 * writeLineRows runs after the document and its lines are written and fills those keys in from
 * Entry::Written. The remaining functions read and clear the break-ups in the work database,
 * delete a document's stored lines and pass its discounts to the rate memory.
 */
#include "SalesSaveRows.h"

#include "ItemColumns.h"
#include "JZUtil01Rates.h"
#include "db/Query.h"

namespace SalesSaveRows {

// An invalid date becomes a null QVariant, so the column is stored as NULL and not as an empty
// text.
QVariant storedDate(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
}

// A negative key is stored as 0, the value for no challan.
qint64 storedChallan(const SalesSave::Header& h)
{
    return qMax<qint64>(0, h.challanId);
}

// CNTId takes the party named on a cash bill as well, so the customer's name is not lost when the
// cash account is posted.
DocumentWriter::Row namedParty(const SalesSave::Header& h)
{
    return {{QStringLiteral("CNTId"), h.partyId}, {QStringLiteral("DueDays"), h.dueDays}};
}

DocumentWriter::Row referenceFields(const SalesSave::Header& h)
{
    // The challan number is cut to 20 characters; the other texts go in at full length.
    return {{QStringLiteral("DcNo"), h.dcNo.left(20)},
            {QStringLiteral("DcDate"), storedDate(h.dcDate)},
            {QStringLiteral("PONo"), h.poNo},
            {QStringLiteral("PODate"), storedDate(h.poDate)},
            {QStringLiteral("DispThrough"), h.dispThrough},
            {QStringLiteral("DispDocNo"), h.dispDocNo},
            {QStringLiteral("DispDocDate"), storedDate(h.dispDocDate)},
            {QStringLiteral("Destination"), h.destination},
            {QStringLiteral("TermsDelevary"), h.termsDelivery}};
}

// Without footerTax the rate and value are stored as 0 while the tax kind is kept: a footer with 5
// percent and 50.00 then stores 0 and 0.
DocumentWriter::Row discountTaxFields(const SalesSave::Footer& f, bool footerTax)
{
    return {{QStringLiteral("DiscRate"), f.discRate},
            {QStringLiteral("DiscVal"), f.discVal},
            {QStringLiteral("STaxType"), f.taxKind},
            {QStringLiteral("STaxRate"), footerTax ? f.sTaxRate : 0.0},
            {QStringLiteral("STaxVal"), footerTax ? f.sTaxVal : 0.0}};
}

// TPTName, LinkId and FreightType are left out of the row when they do not apply, rather than
// being set to a blank or 0. The other columns are present for each kind of document.
DocumentWriter::Row headerColumns(const Sales::InvoiceSettings& settings, const SalesSave::Header& h,
                                  const SalesSave::Footer& f, int docId, const SalesSave::Context& ctx,
                                  bool newDocument)
{
    using DocumentWriter::Row;
    const bool lorry = docId == Sales::kLorryReceipt;
    // A lorry receipt keeps its footer tax whatever the tax place setting says.
    const bool footerTax = lorry || settings.intTaxPlace == 1;
    Row row = namedParty(h);
    if (lorry || settings.intShowTransporter == 1)
        row << qMakePair(QStringLiteral("TPTName"), QVariant(h.tptName.left(50)));
    // BillDate, like LRDate further down, is the day of saving from the context and not the
    // document's date. A lorry receipt stores its transport and other charges as plain amounts, so
    // their rates become 0, and its less-other value is 0 as well.
    row << referenceFields(h)
        << Row{{QStringLiteral("BillNo"), lorry ? h.billNo.left(20) : QString()},
               {QStringLiteral("BillDate"), storedDate(ctx.today)}}
        << discountTaxFields(f, footerTax)
        << Row{{QStringLiteral("SurRate"), 0},
               {QStringLiteral("SurVal"), f.mandiTax},
               {QStringLiteral("TOTRate"), lorry ? 0.0 : f.trptRate},
               {QStringLiteral("TOTVal"), f.trptVal},
               {QStringLiteral("AddOthRate"), lorry ? 0.0 : f.aoRate},
               {QStringLiteral("AddOthVal"), f.aoVal},
               {QStringLiteral("LessOthRate"), lorry ? 0.0 : f.loRate},
               {QStringLiteral("LessOthVal"), lorry ? 0.0 : f.loVal},
               {QStringLiteral("AmtRct"), 0}};
    // LinkId on a saved bill can name its attached return, which balanceWithoutDocument looks up.
    // Writing 0 on an edit would cut that link, so it is set on a new document only.
    if (newDocument)
        row << qMakePair(QStringLiteral("LinkId"), QVariant(0));
    row << Row{{QStringLiteral("RoundUp"), f.round},
               {QStringLiteral("IssDate"), storedDate(h.issDate)},
               {QStringLiteral("IssTime"), h.issTime},
               {QStringLiteral("RemvDate"), storedDate(h.remvDate)},
               {QStringLiteral("RemvTime"), h.remvTime},
               {QStringLiteral("File1Id"), 0},
               {QStringLiteral("VehNo"), h.vehNo},
               {QStringLiteral("LRNo"), QString()},
               {QStringLiteral("LRDate"), storedDate(ctx.today)}};
    if (h.freightType > 0)
        row << qMakePair(QStringLiteral("FreightType"), QVariant(h.freightType));
    // UpStk is a text code: "2" leaves the stock alone, "1" updates it. Add1 and Add2 are typed as
    // amounts, so their rates are 0.
    row << Row{{QStringLiteral("FreightVal"), h.freightVal},
               {QStringLiteral("DCGRN"), storedChallan(h)},
               {QStringLiteral("UpStk"), h.noStockUpdate ? QStringLiteral("2") : QStringLiteral("1")},
               {QStringLiteral("SttsId"), h.addressId},
               {QStringLiteral("SManId"), h.salesmanId},
               {QStringLiteral("OrdLinkId"), h.orderId},
               {QStringLiteral("Add1Rate"), 0},
               {QStringLiteral("Add2Rate"), 0},
               {QStringLiteral("Add1Val"), f.advance},
               {QStringLiteral("Add2Val"), f.advFreight}};
    return row;
}

// texts and lines must describe the same grid lines in the same order, with lines at least as long
// as texts, since both are read at the same index.
QList<DocumentWriter::Row> lineRows(const Entry::DocumentKind& kind, const QList<QStringList>& texts,
                                    const QList<SalesSave::Line>& lines)
{
    QList<DocumentWriter::Row> rows;
    for (qsizetype i = 0; i < texts.size(); ++i)
        rows << Entry::storedLine(kind, texts[i], 0, lines[i].serial);
    return rows;
}

// With 10 sold and 2 free the stock line carries 12 when withFree is set and 10 otherwise; the
// rate per stock unit is the same in both cases.
QList<VoucherWriter::StockLine> stockLines(const QList<SalesSave::Line>& lines, bool withFree)
{
    QList<VoucherWriter::StockLine> out;
    for (const SalesSave::Line& l : lines)
        out << VoucherWriter::StockLine{l.serial, l.productId, l.qty + (withFree ? l.freeQty : 0.0), l.unitId,
                                        l.stockRate};
    return out;
}

LineRows batchRows(const Sales::InvoiceSettings& settings, int docId, const SalesSave::Context& ctx,
                   const QList<SalesSave::Line>& lines)
{
    LineRows rows;
    // Batches are kept under this setting alone, the same one that makes check compare the
    // quantities with the batch balance.
    if (settings.intExumRateOption != 1)
        return rows;
    for (int i = 0; i < lines.size(); ++i) {
        const SalesSave::Line& l = lines[i];
        if (l.batchId <= 0)
            continue;
        // Free goods are included, the same sum check compares with the batch balance, so what is
        // stored is what was checked.
        const double qty = l.qty + l.freeQty;
        const double rate = l.stockRate;
        // The number paired with the row is the line's position, not its serial: if the lines at
        // positions 0 and 2 have batches, the rows carry 0 and 2. checksBatchBalance finds the
        // rows again by PrdEntId, NewId, OldId and SpId and sums PrdQty, so these columns must
        // keep their meaning.
        rows << qMakePair(i, DocumentWriter::Row{{QStringLiteral("PrdEntId"), l.batchId},
                                                 {QStringLiteral("NewId"), ctx.companyId},
                                                 {QStringLiteral("OldId"), ctx.yearId},
                                                 {QStringLiteral("GdnId"), 1},
                                                 {QStringLiteral("LocId"), ctx.locId},
                                                 {QStringLiteral("DocId"), docId},
                                                 {QStringLiteral("PrdQty"), qty},
                                                 {QStringLiteral("UnitId"), l.unitId},
                                                 {QStringLiteral("PrdRate"), rate},
                                                 {QStringLiteral("BasRate"), rate},
                                                 {QStringLiteral("BasQty"), qty},
                                                 {QStringLiteral("Qty1"), 0},
                                                 {QStringLiteral("Qty2"), 0},
                                                 {QStringLiteral("Qty3"), 0},
                                                 {QStringLiteral("Rate1"), 0},
                                                 {QStringLiteral("Rate2"), 0},
                                                 {QStringLiteral("MrpRate"), 0},
                                                 {QStringLiteral("CostId"), 0},
                                                 {QStringLiteral("UserId"), ctx.userId},
                                                 {QStringLiteral("Ext"), QStringLiteral(" ")},
                                                 {QStringLiteral("ExumRate"), l.exumRate}});
    }
    return rows;
}

LineRows breakUpRows(const QList<SalesSave::Line>& lines,
                     const QMap<int, QList<SalesSave::BreakUpRow>>& breakUps)
{
    LineRows rows;
    // breakUps is keyed by serial number while the rows are paired with positions, so the change
    // from one to the other happens here. A line without a break-up adds no rows, and a break-up
    // whose serial matches no line is dropped.
    for (int i = 0; i < lines.size() && !breakUps.isEmpty(); ++i) {
        const int srNo = lines[i].serial;
        for (const SalesSave::BreakUpRow& b : breakUps.value(srNo)) {
            rows << qMakePair(i, DocumentWriter::Row{{QStringLiteral("Qty1"), b.qty[0]},
                                                     {QStringLiteral("Qty2"), b.qty[1]},
                                                     {QStringLiteral("Qty3"), b.qty[2]},
                                                     {QStringLiteral("Qty4"), b.qty[3]},
                                                     {QStringLiteral("Qty5"), b.qty[4]},
                                                     {QStringLiteral("PrdId"), b.prdId},
                                                     {QStringLiteral("Extra"), b.extra},
                                                     {QStringLiteral("SrNo"), srNo},
                                                     {QStringLiteral("TempId"), 0}});
        }
    }
    return rows;
}

// Needs the keys in w, so it can run only once the document and its lines are stored. The position
// paired with each row picks the line's key out of w.lineIds.
void writeLineRows(const QSqlDatabase& cn, const Entry::Written& w, const LineRows& breakUps,
                   const LineRows& batches)
{
    QList<DocumentWriter::Row> rows;
    for (const auto& [line, row] : breakUps)
        rows << (DocumentWriter::Row{{QStringLiteral("SpDetId"), w.lineIds.value(line)},
                                     {QStringLiteral("SpId"), w.id}}
                 << row);
    // A key is asked for only when there are rows to insert.
    if (!rows.isEmpty())
        DocumentWriter::insertRows(
            cn, QStringLiteral("SPDetQty"), QStringLiteral("SpDetQtyId"),
            DocumentWriter::nextId(cn, QStringLiteral("SPDetQty"), QStringLiteral("SpDetQtyId")), rows);
    // The list is used again for the other table; without clearing it the break-up rows would go
    // into PrdEntDet too.
    rows.clear();
    // Without a stock voucher sf1Id is not above 0, and SF2Id is then stored as 0. Date, prefix
    // and number come from the identity the document was written under, not from the header as
    // typed.
    for (const auto& [line, row] : batches)
        rows << (row + DocumentWriter::Row{{QStringLiteral("SpId"), w.id},
                                           {QStringLiteral("SpDetId"), w.lineIds.value(line)},
                                           {QStringLiteral("SF1Id"), w.sf1Id},
                                           {QStringLiteral("SF2Id"), w.sf1Id > 0 ? w.sf2Ids.value(line) : 0},
                                           {QStringLiteral("DocDate"), storedDate(w.identity.date)},
                                           {QStringLiteral("DocPref"), w.identity.prefix},
                                           {QStringLiteral("DocNo"), w.identity.docNo}});
    if (!rows.isEmpty())
        DocumentWriter::insertRows(
            cn, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"),
            DocumentWriter::nextId(cn, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId")), rows);
}

QMap<int, QList<SalesSave::BreakUpRow>> breakUpsFromWork(const QSqlDatabase& cnWork, qint64 windowKey,
                                                         qint64 spId, bool attachedReturn)
{
    // The reading loop takes the values by position: the serial at 0, the five quantities at 1 to
    // 5, then PrdId at 6 and Extra at 7.
    const QString columns =
        QStringLiteral("select SrNo, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, Extra from SPDetQty where ");
    // attachedReturn is tested first because a return may hang on a saved bill, where spId is
    // above 0 too. TempId tells a return's rows (2) from a new document's (1), a saved document's
    // rows are found by SpId, and TempLanId limits all three to one window.
    QSqlQuery q =
        attachedReturn
            ? db::exec(cnWork,
                       columns + QStringLiteral("TempId = 2 and TempLanId = ? order by SrNo, SpDetQtyId"),
                       {windowKey})
        : spId > 0
            ? db::exec(cnWork,
                       columns + QStringLiteral("SpId = ? and TempLanId = ? order by SrNo, SpDetQtyId"),
                       {spId, windowKey})
            : db::exec(cnWork,
                       columns + QStringLiteral("TempId = 1 and TempLanId = ? order by SrNo, SpDetQtyId"),
                       {windowKey});
    QMap<int, QList<SalesSave::BreakUpRow>> rows;
    while (q.next()) {
        SalesSave::BreakUpRow b;
        for (int i = 0; i < 5; ++i)
            b.qty[i] = q.value(1 + i).toDouble();
        b.prdId = q.value(6).toLongLong();
        b.extra = q.value(7).toLongLong();
        // The query sorts by serial and then by key, so appending keeps the rows of a line in key
        // order.
        rows[q.value(0).toInt()] << b;
    }
    return rows;
}

void clearWorkBreakUps(const QSqlDatabase& cnWork, qint64 windowKey)
{
    // The window key alone decides, so the rows of the bill and of its attached return go
    // together.
    DocumentWriter::deleteWhere(cnWork, QStringLiteral("SPDetQty"), QStringLiteral("TempLanId"), windowKey);
}

// The header row in SP stays. Break-up and batch rows carry the document's SpId themselves, so
// they are found without going through SPDet. A batch row left behind would still be added back by
// checksBatchBalance at the next edit.
void removeLines(const QSqlDatabase& cn, qint64 spId)
{
    DocumentWriter::deleteWhere(cn, QStringLiteral("SPDet"), QStringLiteral("SpId"), spId);
    DocumentWriter::deleteWhere(cn, QStringLiteral("SPDetQty"), QStringLiteral("SpId"), spId);
    DocumentWriter::deleteWhere(cn, QStringLiteral("PrdEntDet"), QStringLiteral("SpId"), spId);
}

void addDiscounts(JZUtil01::RateMemory& memory, const SalesSave::Document& doc,
                  const QList<SalesSave::Line>& lines)
{
    if (doc.docId == Sales::kLorryReceipt)
        return;
    const SalesSave::Header& h = doc.header;
    QList<qint64> accounts;
    if (h.salesmanId > 0)
        accounts << h.salesmanId;
    // Account 0 stands for cash, whether the bill is marked as cash or names the cash account as
    // its party. A cash bill with salesman 12 therefore remembers each discount twice, under 12
    // and under 0.
    accounts << (h.cash || h.partyId == kCashAccount ? 0 : h.partyId);
    for (const SalesSave::Line& l : lines) {
        // The first discount decides: a line with a first rate of 0 and a second of 3 is not
        // remembered.
        if (l.discRate <= 0)
            continue;
        for (qint64 actId : accounts)
            memory.addDiscount(l.productId, h.date, actId, l.discRate, l.disc2Rate);
    }
}

} // namespace SalesSaveRows
