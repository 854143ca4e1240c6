/*
 * Reads a stored purchase or purchase order into the document value that the save takes, and
 * deletes a purchase. load goes from the header row to the party and account names in the master
 * file, then to the item lines, whose names, units and stock are looked up afresh. For a document
 * other than an order it finally checks the raw line rows for values the settings hide. remove
 * hands its own clean-up and the batch check to the shared delete run as two callbacks.
 */
#include "PurchaseLoad.h"

#include "DocumentLoad.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "MdlExumRateTmp.h"
#include "PurchaseColumns.h"
#include "PurchaseGrid.h"
#include "PurchaseKind.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlRecord>

namespace PurchaseLoad {

namespace {

namespace G = PurchaseGrid;

// Stored dates may carry a time after the day, so the first ten characters are parsed. A null or
// unreadable value gives an invalid QDate, not an error.
QDate purchaseLoadDate(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Code and name of an account ("" each when none).
QPair<QString, QString> purchaseLoadAccount(const QSqlDatabase& master, qint64 id)
{
    QSqlQuery q =
        db::exec(master, QStringLiteral("select ActUsrCode1, ActName from ActMst where ActId = ?"), {id});
    return q.next() ? qMakePair(q.value(0).toString(), q.value(1).toString())
                    : qMakePair(QString(), QString());
}

} // namespace

QString otherSettingMessage()
{
    return QStringLiteral(
        "This voucher has been saved in different 'Entry form setting'.\n"
        "If you do not save this in this current setting then the old values would be there as "
        "it was in old setting.\n"
        "If you really want to keep this setting then you must save this voucher after edit.");
}

Shown load(const Entry::Connections& cn, const Entry::Context& ctx, int docId,
           const Purchase::PurchaseSettings& settings, qint64 id)
{
    Shown shown;
    const bool order = docId == Purchase::kPurchaseOrder;
    Entry::DocumentKind kind = Purchase::documentKind(docId, settings);
    // An order's lines keep the purchase's columns (those an order lacks read as 0), so they are
    // read back by the purchase's load rules.
    if (order)
        PurchaseColumns::addStored(kind, settings);
    QSqlQuery q = db::exec(
        cn.cnYear,
        QStringLiteral("select * from %1 where %2 = ?").arg(kind.store.header, kind.store.headerKey), {id});
    // A key that exists but belongs to another document kind is answered like a missing one: found
    // stays false and the rest of Shown is empty.
    if (!q.next() || !kind.holds(q.value(kind.store.kind).toInt()))
        return shown;
    shown.found = true;
    const QSqlRecord r = q.record();
    // QSqlRecord gives an invalid QVariant for a column the table lacks, which these readers turn
    // into an empty text or 0. That lets one list of assignments serve both SP and SPOrd, although
    // an order has no OrdLinkId, for instance.
    auto text = [&r](const char* column) { return r.value(QString::fromLatin1(column)).toString(); };
    auto number = [&r](const char* column) { return r.value(QString::fromLatin1(column)).toDouble(); };
    auto key = [&r](const char* column) { return r.value(QString::fromLatin1(column)).toLongLong(); };
    PurchaseSave::Document& d = shown.doc;
    d.docId = docId;
    d.settings = settings;
    d.spId = id;
    d.loaded = StaleEdit::read(cn.cnYear, kind.store.staleTables(), id);
    PurchaseSave::Header& h = d.header;
    h.prefix = text("DocPref");
    h.docNo = key("DocNo");
    h.date = purchaseLoadDate(r.value(QStringLiteral("DocDate")));
    h.dueDays = text("DueDays");
    // The due date is worked out from the days, not read. Days of "30" move the date on by 30,
    // "15.5" by 15, and a blank or unreadable text by 0, so the document falls due on its own
    // date.
    h.dueDate = h.date.addDays(qint64(h.dueDays.toDouble()));
    const qint64 act1 = key("Act1Id");
    h.cash = act1 == Entry::kCashAccount;
    // A cash purchase can still name a party through CNTId. With CNTId 0 and Act1Id 57 the party
    // is account 57, which for a cash purchase is the cash account itself.
    h.partyId = key("CNTId") > 0 ? key("CNTId") : act1;
    h.accountId = key("Act2Id");
    h.dispDocNo = text("DispDocNo");
    h.dispThrough = text("DispThrough");
    h.grnNo = text("DcNo");
    h.grnId = key("DCGRN");
    h.grnDate = purchaseLoadDate(r.value(QStringLiteral("DcDate")));
    h.orderNo = text("PONo");
    h.orderDate = purchaseLoadDate(r.value(QStringLiteral("PODate")));
    // A purchase saved before it named its order in OrdLinkId still names it in LinkId.
    h.orderId = key("OrdLinkId") > 0 ? key("OrdLinkId") : key("LinkId");
    h.billNo = text("BillNo");
    h.billDate = purchaseLoadDate(r.value(QStringLiteral("BillDate")));
    // Only the text 2 turns the stock update off; a null or any other value leaves it on.
    h.noStockUpdate = text("UpStk") == QLatin1String("2");
    h.narration = text("DocRmk");
    PurchaseSave::Footer& f = d.footer;
    f.discRate = number("DiscRate");
    f.discVal = number("DiscVal");
    f.taxKind = text("STaxType");
    // With the tax on the lines, the stored footer tax is not taken over, so it cannot count
    // beside the line tax.
    if (settings.intTaxPlace == 1) {
        f.sTaxRate = number("STaxRate");
        f.sTaxVal = number("STaxVal");
    }
    f.aoRate = number("AddOthRate");
    f.aoVal = number("AddOthVal");
    f.trptRate = number("TOTRate");
    f.trptVal = number("TOTVal");
    f.loRate = number("LessOthRate");
    f.loVal = number("LessOthVal");
    f.disc2Rate = number("SPDisc2Rate");
    f.disc2Val = number("SPDisc2Val");
    f.round = number("RoundUp");

    const auto party = purchaseLoadAccount(cn.cnMaster, h.partyId);
    shown.partyCode = party.first;
    shown.partyName = h.partyName = party.second;
    const auto account = purchaseLoadAccount(cn.cnMaster, h.accountId);
    shown.accountCode = account.first;
    shown.accountName = account.second;

    d.lines = Entry::load(cn.cnYear, kind, id).lines;
    // Orders and bills are keyed in different tables, so one id can name one of each. The owner
    // keeps their extra fields apart.
    d.extraFields = ExtraFieldValues::read(
        cn.cnYear, order ? ExtraFieldValues::Owner::Order : ExtraFieldValues::Owner::Document, id);
    // The cells are assigned in place by column number, and operator[] does not lengthen a list,
    // so the loaded lines must already reach the highest column written here.
    for (QStringList& l : d.lines) {
        const qint64 prdId = qint64(PurchaseColumns::cell(l, G::kProductId));
        QSqlQuery p = db::exec(
            cn.cnMaster, QStringLiteral("select PrdCode, PrdName from PrdMst where PrdId = ?"), {prdId});
        if (p.next()) {
            l[G::kCode] = p.value(0).toString();
            l[G::kProduct] = p.value(1).toString();
        }
        l[G::kUnit] =
            db::scalar(cn.cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"),
                       {qint64(PurchaseColumns::cell(l, G::kUnitId))})
                .toString();
        // Stock is asked for as of the document's own date, not today's, so an old purchase shows
        // the balance of its day.
        l[G::kStock] =
            LibFun01::FormatNumber(LibRG::GetProductStock(h.date, h.date, prdId, cn.cnYear,
                                                          QStringLiteral("CL"), ctx.companyId, ctx.yearId),
                                   2);
    }
    if (order)
        return shown; // an order keeps none of the columns the settings may hide
    // The rows are read again in full because the question is what they hold in columns these
    // settings hide. One such line is enough, so the loop ends there.
    QSqlQuery lines = db::exec(cn.cnYear, QStringLiteral("select * from SPDet where SpId = ?"), {id});
    while (lines.next() && !shown.otherSetting)
        shown.otherSetting = PurchaseColumns::hiddenValues(settings, lines.record());
    return shown;
}

Documents::Refusal batchesInUse(const QSqlDatabase& cnYear, const Entry::Context& ctx, int docId, qint64 id,
                                const QDate& date)
{
    const Documents::Refusal used = Documents::Refusal::with(
        Documents::Refusal::Icon::Critical,
        QStringLiteral("Can't Delete. Some Transactions are using this entry."), QString());
    try {
        QSqlQuery q =
            db::exec(cnYear,
                     QStringLiteral("select distinct PrdEntId from PrdEntDet where SpId = ? and DocId = ? "
                                    "order by PrdEntId"),
                     {id, docId});
        while (q.next()) {
            // The closing 0 is the quantity the purchase would leave in the batch once deleted. A
            // purchase that opened no batch gives no rows here and is not refused.
            if (!MdlExumRateTmp::CheckBatchIssues(cnYear, ctx.companyId, ctx.yearId, date, 1, ctx.locId,
                                                  q.value(0).toLongLong(), QString::number(id), docId, 0))
                return used;
        }
    } catch (const db::DbError&) {
        return used; // a check that cannot read refuses rather than let the delete through
    }
    return Documents::Refusal::none();
}

Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx, int docId, qint64 id,
                           const StaleEdit::Loaded& loaded)
{
    const Entry::DocumentKind kind = Purchase::documentKind(docId);
    return Entry::remove(
        cn, ctx, kind, id, loaded,
        [&](const Entry::Stored&) {
            DocumentWriter::deleteWhere(cn.cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("SpId"), id);
            db::exec(cn.cnYear, QStringLiteral("delete from Ex1 where ExTrnId = ? and ExDocId = ?"),
                     {id, docId});
            // Without this the notes would go on naming a purchase that no longer exists and would
            // still count as taken.
            db::exec(cn.cnYear, QStringLiteral("update SP set LinkId = 0 where DocId = 9 and LinkId = ?"),
                     {id});
            ExtraFieldValues::remove(cn.cnYear, ExtraFieldValues::Owner::Document, id);
        },
        [&](const Entry::Stored& stored) {
            // The check uses the date stored in the database, which may differ from the one the
            // window shows.
            return batchesInUse(cn.cnYear, ctx, docId, id, stored.identity.date);
        });
}

} // namespace PurchaseLoad
