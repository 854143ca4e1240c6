#include "SalesOrderSave.h"

#include "DocumentSave.h"
#include "DocumentWriter.h"
#include "InclusiveTax.h"
#include "OrderGuard.h"
#include "SalesGrid.h"
#include "SalesKind.h"
#include "SalesPosting.h"
#include "SalesSaveRows.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace SalesOrderSave {

namespace {

QString orderText(const QStringList& line, int col)
{
    return col < line.size() ? line.at(col) : QString();
}

// The line's PrdExt5: its tax kind code ("0" with tax in the footer; none, an empty cell or the
// "0" a line without one loads with, stores "") followed by what the stored field held from its
// third character on (a line loaded from the file carries it; a new line has none). With such a
// rest the code is padded to its two characters, so the rest stays where it was and the code is
// still read from the first two.
QString orderTaxField(const QStringList& line, bool footerTax)
{
    QString code = orderText(line, SalesGrid::kTaxTypeId).trimmed();
    if (footerTax)
        code = QStringLiteral("0");
    else if (code == u"0")
        code.clear();
    const QString rest = orderText(line, SalesGrid::kStoredTaxField).mid(2);
    return rest.isEmpty() ? code : code.left(2).leftJustified(2, QLatin1Char(' ')) + rest;
}

// The order's columns besides the engine's header row.
DocumentWriter::Row orderHeader(const SalesSave::Document& doc, const SalesSave::Context& ctx,
                                qint64 orderLinkId)
{
    using DocumentWriter::Row;
    const SalesSave::Header& h = doc.header;
    const SalesSave::Footer& f = doc.footer;
    const bool footerTax = doc.settings.intTaxPlace == 1;
    using SalesSaveRows::storedDate;
    return SalesSaveRows::namedParty(h) + SalesSaveRows::referenceFields(h) +
           Row{{QStringLiteral("BillNo"), QString()}, {QStringLiteral("BillDate"), storedDate(ctx.today)}} +
           SalesSaveRows::discountTaxFields(f, footerTax) +
           Row{{QStringLiteral("SurRate"), 0},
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
               {QStringLiteral("IssDate"), storedDate(ctx.today)},
               {QStringLiteral("IssTime"), QStringLiteral("00:00")},
               {QStringLiteral("RemvDate"), storedDate(ctx.today)},
               {QStringLiteral("RemvTime"), QStringLiteral("00:00")},
               {QStringLiteral("File1Id"), 0},
               {QStringLiteral("VehNo"), QString()},
               {QStringLiteral("LRNo"), QString()},
               {QStringLiteral("LRDate"), storedDate(ctx.today)},
               {QStringLiteral("FreightType"), h.freightType},
               {QStringLiteral("FreightVal"), h.freightVal},
               {QStringLiteral("TPTName"), h.dispThrough},
               {QStringLiteral("UpStk"), h.noStockUpdate ? QStringLiteral("2") : QStringLiteral("1")},
               {QStringLiteral("SttsId"), h.addressId},
               {QStringLiteral("DCGRN"), SalesSaveRows::storedChallan(h)},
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
        {QStringLiteral("PrdExt5"), orderTaxField(l, footerTax)},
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
    Entry::SaveRequest r;
    r.id = doc.spId;
    // The order as the window showed it: another PC's save or delete of it since is refused.
    r.loaded = doc.loaded;
    r.identity = {h.prefix, h.docNo, h.date, h.dueDate};
    try {
        r.party = h.cash ? Entry::Party{Entry::kCashAccount, Entry::kCashGroup}
                         : Entry::Party{h.partyId, SalesPosting::accountGroup(cnMaster, h.partyId)};
        r.mainAccount = {h.salesAccountId, SalesPosting::accountGroup(cnMaster, h.salesAccountId)};
    } catch (const db::DbError& e) {
        result.refusal = Entry::saveFailure(e.description(), e.number(), e.source());
        return result;
    }
    // The note of the quantity is rebuilt from the narration alone, so a re-save never eats it.
    SalesSave::Header note = h;
    note.narration = SalesSave::narrationOf(h.narration);
    r.narration = SalesSave::storedNarration(doc.settings, doc.footer, note);
    const Entry::DocumentKind kind = Sales::orderKind(doc.docId);
    // An order records whether its rates held the tax, so that a bill read from it takes its lines
    // as they were saved.
    r.taxIncluded = InclusiveTax::heldAt(doc.settings.intTaxPickMode);
    r.headerRow = [&](const Entry::Identity& identity, bool newOrder) {
        return Entry::headerRow(kind, ctx, r, identity, newOrder) + orderHeader(doc, ctx, orderLinkId);
    };
    // Lines taken over from another order mark that order as used.
    r.afterHeader = [&](const Entry::Written& w) {
        for (const QStringList& l : doc.lines) {
            const qint64 source = qint64(SalesSave::cell(l, SalesGrid::kChallanId));
            if (source > 0)
                db::exec(cnYear, QStringLiteral("update SPOrd set LinkId = ? where SPOrdId = ?"),
                         {w.id, source});
        }
    };
    r.lineRows = [&](qint64 id) {
        QList<DocumentWriter::Row> lines;
        for (const QStringList& l : doc.lines)
            lines << orderLine(doc, l, id);
        return lines;
    };
    // A bill may have been made from the order since Edit was pressed: asked again under the lock.
    if (r.id > 0)
        r.checkInside = [&cnYear, &doc, &r] {
            return OrderGuard::refusal(cnYear, doc.docId, r.id, OrderGuard::Change::Edit);
        };
    const Entry::SaveResult saved = Entry::save({cnYear, cnMaster, QSqlDatabase()}, ctx, kind, r, {});
    result.saved = saved.outcome == Entry::Outcome::Saved;
    result.refusal = saved.refusal;
    if (result.saved) {
        result.orderId = saved.written.id;
        result.docNo = saved.written.identity.docNo;
    }
    return result;
}

} // namespace SalesOrderSave
