#include "SalesOrderSave.h"

#include "DocumentWriter.h"
#include "SalesGrid.h"
#include "SalesPosting.h"
#include "SalesSaveRows.h"
#include "SalesSaveStore.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace SalesOrderSave {

namespace {

QVariant orderDate(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

QString orderText(const QStringList& line, int col)
{
    return col < line.size() ? line.at(col) : QString();
}

DocumentWriter::Row orderHeader(const SalesSave::Document& doc, const SalesSave::Context& ctx,
                                const SalesSaveRows::Party& party, qint64 salesGrp, qint64 orderLinkId)
{
    using DocumentWriter::Row;
    const SalesSave::Header& h = doc.header;
    const SalesSave::Footer& f = doc.footer;
    const bool footerTax = doc.settings.intTaxPlace == 1;
    // The note of the quantity is rebuilt from the narration alone, so a re-save never eats it.
    SalesSave::Header note = h;
    note.narration = SalesSave::narrationOf(h.narration);
    return Row{{QStringLiteral("NewId"), ctx.companyId},
               {QStringLiteral("OldId"), ctx.yearId},
               {QStringLiteral("DocId"), doc.docId},
               {QStringLiteral("DocDate"), orderDate(h.date)},
               {QStringLiteral("Grp1Id"), party.grpId},
               {QStringLiteral("Act1Id"), party.actId},
               {QStringLiteral("Grp2Id"), salesGrp},
               {QStringLiteral("Act2Id"), h.salesAccountId},
               {QStringLiteral("CNTId"), h.partyId},
               {QStringLiteral("DueDays"), h.dueDays},
               {QStringLiteral("DcNo"), h.dcNo.left(20)},
               {QStringLiteral("DcDate"), orderDate(h.dcDate)},
               {QStringLiteral("PONo"), h.poNo},
               {QStringLiteral("PODate"), orderDate(h.poDate)},
               {QStringLiteral("DispThrough"), h.dispThrough},
               {QStringLiteral("DispDocNo"), h.dispDocNo},
               {QStringLiteral("DispDocDate"), orderDate(h.dispDocDate)},
               {QStringLiteral("Destination"), h.destination},
               {QStringLiteral("TermsDelevary"), h.termsDelivery},
               {QStringLiteral("BillNo"), QString()},
               {QStringLiteral("BillDate"), orderDate(ctx.today)},
               {QStringLiteral("DiscRate"), f.discRate},
               {QStringLiteral("DiscVal"), f.discVal},
               {QStringLiteral("STaxType"), f.taxKind},
               {QStringLiteral("STaxRate"), footerTax ? f.sTaxRate : 0.0},
               {QStringLiteral("STaxVal"), footerTax ? f.sTaxVal : 0.0},
               {QStringLiteral("SurRate"), 0},
               {QStringLiteral("SurVal"), 0},
               {QStringLiteral("TOTRate"), 0},
               {QStringLiteral("TOTVal"), 0},
               {QStringLiteral("AddOthRate"), f.aoRate},
               {QStringLiteral("AddOthVal"), f.aoVal},
               {QStringLiteral("LessOthRate"), f.loRate},
               {QStringLiteral("LessOthVal"), f.loVal},
               {QStringLiteral("AmtRct"), 0},
               {QStringLiteral("LinkId"), orderLinkId},
               {QStringLiteral("RoundUp"), f.round},
               {QStringLiteral("IssDate"), orderDate(ctx.today)},
               {QStringLiteral("IssTime"), QStringLiteral("00:00")},
               {QStringLiteral("RemvDate"), orderDate(ctx.today)},
               {QStringLiteral("RemvTime"), QStringLiteral("00:00")},
               {QStringLiteral("DocRmk"), SalesSave::storedNarration(doc.settings, f, note)},
               {QStringLiteral("File1Id"), 0},
               {QStringLiteral("VehNo"), QString()},
               {QStringLiteral("LRNo"), QString()},
               {QStringLiteral("LRDate"), orderDate(ctx.today)},
               {QStringLiteral("FreightType"), h.freightType},
               {QStringLiteral("FreightVal"), h.freightVal},
               {QStringLiteral("TPTName"), h.dispThrough},
               {QStringLiteral("UpStk"), h.noStockUpdate ? QStringLiteral("2") : QStringLiteral("1")},
               {QStringLiteral("SttsId"), h.addressId},
               {QStringLiteral("DCGRN"), h.challanId},
               {QStringLiteral("SManId"), h.salesmanId}};
}

DocumentWriter::Row orderLine(const SalesSave::Document& doc, const QStringList& l, qint64 orderId)
{
    using SalesSave::cell;
    namespace G = SalesGrid;
    const bool footerTax = doc.settings.intTaxPlace == 1;
    return DocumentWriter::Row{
        {QStringLiteral("SpOrdId"), orderId},
        {QStringLiteral("SrNo"), qint64(cell(l, G::kSerial))},
        {QStringLiteral("PrdId"), qint64(cell(l, G::kProductId))},
        {QStringLiteral("UnitId"), qint64(cell(l, G::kUnitId))},
        {QStringLiteral("Qty"), cell(l, G::kQty)},
        {QStringLiteral("Rate"), SalesSave::stockRate(l)},
        {QStringLiteral("Disc1Rate"), cell(l, G::kDiscRate)},
        {QStringLiteral("Disc1Val"), cell(l, G::kDiscValue)},
        {QStringLiteral("Disc2Rate"), cell(l, G::kTaxRate)},
        {QStringLiteral("Disc2Val"), cell(l, G::kTaxValue)},
        {QStringLiteral("ExRate"), 0},
        {QStringLiteral("ExPUnit"), 0},
        {QStringLiteral("MrpRate"), 0},
        {QStringLiteral("Qty1"), 0},
        {QStringLiteral("Qty4"), 0},
        {QStringLiteral("SalRate"), 0},
        {QStringLiteral("RgEntNo"), orderText(l, G::kBatch)},
        {QStringLiteral("RetlCode"), orderText(l, G::kBatch)},
        {QStringLiteral("RgPgNo"), QString()},
        {QStringLiteral("PrdExt4"), QString()},
        {QStringLiteral("PrdExt3"), orderText(l, G::kRemarks)},
        {QStringLiteral("PrdExt5"), footerTax ? QStringLiteral("0") : orderText(l, G::kTaxTypeId).trimmed()},
        {QStringLiteral("Qty2"), cell(l, G::kLitres)},
        {QStringLiteral("Qty3"), cell(l, G::kFreeQty)},
        {QStringLiteral("ExumRate"), doc.settings.intExumRateOption == 1 ? cell(l, G::kExumRate) : 0.0},
        {QStringLiteral("LnkDocNo"), QString(orderText(l, G::kChallanNo) + QLatin1Char(' '))},
        {QStringLiteral("LnkTrnId"), qint64(cell(l, G::kChallanId))},
        {QStringLiteral("SubRate"), cell(l, G::kSubRate)}};
}

} // namespace

qint64 findOrder(const QSqlDatabase& cnYear, int companyId, int yearId, int docId, const QString& prefix,
                 qint64 number)
{
    return db::scalar(cnYear,
                      QStringLiteral(
                          "select SPOrdId from SPOrd where NewId = ? and OldId = ? and DocId = ? and "
                          "upper(trim(coalesce(DocPref, ''))) = ? and DocNo = ? order by SPOrdId limit 1"),
                      {companyId, yearId, docId, prefix.trimmed().toUpper(), number})
        .toLongLong();
}

Result save(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const SalesSave::Document& doc,
            const SalesSave::Context& ctx, qint64 orderLinkId)
{
    Result result;
    const SalesSave::Header& h = doc.header;
    const bool newOrder = doc.spId <= 0;
    qint64 id = doc.spId;
    try {
        const SalesSaveRows::Party party =
            h.cash ? SalesSaveRows::Party{SalesSaveRows::kCashAccount, SalesSaveRows::kCashGroup}
                   : SalesSaveRows::Party{h.partyId, SalesPosting::accountGroup(cnMaster, h.partyId)};
        const qint64 salesGrp = SalesPosting::accountGroup(cnMaster, h.salesAccountId);
        db::Transaction tx(cnYear);
        qint64 docNo = h.docNo;
        DocumentWriter::Row header = orderHeader(doc, ctx, party, salesGrp, orderLinkId);
        if (newOrder) {
            id = DocumentWriter::nextId(cnYear, QStringLiteral("SPOrd"), QStringLiteral("SPOrdId"));
            docNo = DocumentWriter::freeNumber(
                cnYear, {QStringLiteral("SPOrd"), ctx.companyId, ctx.yearId, {doc.docId}, h.prefix}, h.docNo);
            header.prepend({QStringLiteral("DocNo"), docNo});
            header.prepend({QStringLiteral("DocPref"), h.prefix});
            DocumentWriter::insertRow(cnYear, QStringLiteral("SPOrd"), QStringLiteral("SPOrdId"), id, header);
        } else {
            if (!DocumentWriter::updateRow(cnYear, QStringLiteral("SPOrd"), QStringLiteral("SPOrdId"), id,
                                           header)) {
                result.refusal = Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                                          QString(SalesSaveStore::kDeletedByOther),
                                                          QStringLiteral("Message"));
                return result;
            }
            docNo = db::scalar(cnYear, QStringLiteral("select DocNo from SPOrd where SPOrdId = ?"), {id})
                        .toLongLong();
            DocumentWriter::deleteWhere(cnYear, QStringLiteral("SPOrdDet"), QStringLiteral("SpOrdId"), id);
        }
        QList<DocumentWriter::Row> lines;
        for (const QStringList& l : doc.lines) {
            const qint64 source = qint64(SalesSave::cell(l, SalesGrid::kChallanId));
            if (source > 0)
                db::exec(cnYear, QStringLiteral("update SPOrd set LinkId = ? where SPOrdId = ?"),
                         {id, source});
            lines << orderLine(doc, l, id);
        }
        if (!lines.isEmpty())
            DocumentWriter::insertRows(
                cnYear, QStringLiteral("SPOrdDet"), QStringLiteral("SpOrdDetId"),
                DocumentWriter::nextId(cnYear, QStringLiteral("SPOrdDet"), QStringLiteral("SpOrdDetId")),
                lines);
        tx.commit();
        result.saved = true;
        result.orderId = id;
        result.docNo = docNo;
    } catch (const db::DbError& e) {
        result.refusal =
            db::isCollision(e)
                ? Documents::Refusal::info(QString(db::kCollisionMessage) + QStringLiteral(" Id:\r\n") +
                                               QString::number(id),
                                           QString(SalesSaveStore::kCollisionTitle))
                : Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                           QStringLiteral("(Saving): ") + e.description() + QLatin1Char(' ') +
                                               QString::number(e.number()) + QLatin1Char(' ') + e.source() +
                                               QStringLiteral("\r\rPlease save this bill after some time."),
                                           QStringLiteral("Informative message"));
    }
    return result;
}

} // namespace SalesOrderSave
