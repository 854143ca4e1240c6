/*
 * Ties the lines of an excise invoice to the RG entries they are sold out of, in two stages. While
 * a line is being filled, entries() lists the product's entries with their remaining quantity,
 * pickRefusal() vets the chosen one and pick() turns it into line values. At the save, resolve()
 * finds the entry of each issue and checks the balances, and writeIssues() then stores one
 * movement per issue, so resolve() has to succeed first. The picker, a loaded line and the save
 * take their balance from the same RGMods code, with the invoice's own issues left out, so they
 * agree on what is free.
 */
#include "ExciseSaleRows.h"

#include "DocumentWriter.h"
#include "ExcisePurchaseRows.h"
#include "RgEntryBalance.h"
#include "RgEntryRemaining.h"
#include "Rounding.h"
#include "db/Query.h"

namespace ExciseSaleRows {

namespace {

// Entry numbers are compared by this key, so " a12 " and "A12" count as the same entry.
QString exciseSaleKey(const QString& entryNo)
{
    return entryNo.trimmed().toUpper();
}

Documents::Refusal exciseSaleRefusal(const QString& text)
{
    return Documents::Refusal::info(text, QStringLiteral("Validation message"));
}

} // namespace

// The left joins keep an entry whose receipt, purchase or purchase line is missing; its quantities
// and rates then read as 0. Sorting by the number value puts "9" before "10", and entries with
// equal numbers follow their PrdEntId.
QList<RgEntry> entries(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 prdId,
                       const QDate& invoiceDate, qint64 invoiceId)
{
    QList<RgEntry> list;
    // The entry's receipt: its first receipt movement with the purchase line behind it.
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral(
            "select e.PrdEntId, coalesce(e.RgEntNo, ''), coalesce(e.RgPgNo, ''), r.SpId, r.SpDetId, "
            "r.PrdQty, coalesce(SP.Act2Id, 0), coalesce(d.ExRate, 0), coalesce(d.ExPUnit, 0), "
            "coalesce(d.EduRate, 0) "
            "from PrdEnt e left join PrdEntDet r on r.PrdEntDetId = (select f.PrdEntDetId from "
            "PrdEntDet f where f.PrdEntId = e.PrdEntId and f.DocId in (") +
            RGMods::kRgReceiptKinds +
            QStringLiteral(") order by f.SpId, f.SpDetId, f.PrdEntDetId limit 1) "
                           "left join SP on SP.SPId = r.SpId left join SPDet d on d.SPDetId = r.SpDetId "
                           "where e.PrdId = ? order by cast(e.RgEntNo as real), e.PrdEntId"),
        {prdId});
    while (q.next()) {
        RgEntry e;
        e.prdEntId = q.value(0).toLongLong();
        e.entryNo = q.value(1).toString();
        e.pageNo = q.value(2).toString();
        e.purchaseId = q.value(3).toLongLong();
        e.purchaseLineId = q.value(4).toLongLong();
        e.purchaseQty = q.value(5).toDouble();
        // The purchase's party is looked up by a query of its own because ActMst is read through
        // the masters connection. A purchase without a party (0) leaves the name empty.
        const qint64 supplier = q.value(6).toLongLong();
        e.exRate = q.value(7).toDouble();
        e.exPerUnit = q.value(8).toDouble();
        e.cessRate = q.value(9).toDouble();
        if (supplier > 0)
            e.supplier =
                db::scalar(cnMaster, QStringLiteral("select ActName from ActMst where ActId = ?"), {supplier})
                    .toString();
        list << e;
    }
    // Rounding to three decimals removes the residue of binary fractions: receipts of 0.1 and 0.2
    // less an issue of 0.3 can leave about 0.00000000000000006, which pickRefusal() would
    // otherwise take for stock.
    for (RgEntry& e : list)
        e.remaining =
            Rounding::halfAwayFromZero(RGMods::entryRemaining(cnYear, e.prdEntId, invoiceDate, invoiceId), 3);
    return list;
}

// Uses the same balance and rounding as entries(), so a reloaded line shows the figure the picker
// would show for that entry.
double lineAvailable(const QSqlDatabase& cnYear, qint64 prdId, const QString& entryNo, const QString& pageNo,
                     const QDate& invoiceDate, qint64 invoiceId)
{
    const qint64 entry = ExcisePurchaseRows::findEntry(cnYear, prdId, entryNo, pageNo);
    return entry > 0
               ? Rounding::halfAwayFromZero(RGMods::entryRemaining(cnYear, entry, invoiceDate, invoiceId), 3)
               : 0;
}

// The first failing test decides the message: a different entry number, then no stock, then an
// exhausted entry. Page numbers are not compared, so lines on two pages of entry 12 pass the first
// test.
Documents::Refusal pickRefusal(const RgEntry& entry, double stock, const QStringList& otherEntryNos)
{
    for (const QString& other : otherEntryNos) {
        if (!other.trimmed().isEmpty() && exciseSaleKey(other) != exciseSaleKey(entry.entryNo))
            return exciseSaleRefusal(QStringLiteral("Please select products from one entry number only!"));
    }
    if (stock <= 0)
        return exciseSaleRefusal(QStringLiteral("There is no stock of this product."));
    if (entry.remaining <= 0)
        return exciseSaleRefusal(QStringLiteral("Nothing is left of this entry to sell."));
    return {};
}

Picked pick(const RgEntry& entry, double stock)
{
    Picked p;
    p.entryNo = entry.entryNo;
    p.pageNo = entry.pageNo;
    p.available = entry.remaining;
    // The smaller of stock and remaining: stock 5 with 8 left gives 5, and stock 8 with 5 left
    // also gives 5. A stock of 0 or less would fall through to the whole remainder, so
    // pickRefusal() has to be asked first.
    p.qty = (stock > 0 && stock < entry.remaining) ? stock : entry.remaining;
    p.exRate = entry.exRate;
    p.exPerUnit = entry.exPerUnit;
    p.exTotal = Rounding::halfAwayFromZero(entry.exPerUnit * p.qty, 2);
    p.purchaseId = entry.purchaseId;
    p.cessRate = entry.cessRate;
    // The cess is taken on the duty already rounded: 3.333 per unit on 4 units is 13.332, kept as
    // 13.33, and a cess of 2 percent on that is 0.2666, kept as 0.27.
    p.cessValue = Rounding::halfAwayFromZero(p.exTotal * entry.cessRate / 100, 2);
    return p;
}

// Changes the caller's list: prdEntId is filled in for writeIssues(). On a refusal the lines
// before the failing one already have theirs set, so the list should not be written.
Documents::Refusal resolve(const QSqlDatabase& cnYear, const Invoice& invoice, QList<Issue>& issues)
{
    QList<RGMods::EntryDraw> draws;
    for (Issue& i : issues) {
        i.prdEntId = ExcisePurchaseRows::findEntry(cnYear, i.prdId, i.entryNo, i.pageNo);
        if (i.prdEntId <= 0)
            return exciseSaleRefusal(
                QStringLiteral("Line %1: entry %2, page %3 is no RG entry of its product.")
                    .arg(i.line)
                    .arg(i.entryNo.trimmed(), i.pageNo.trimmed()));
        draws << RGMods::EntryDraw{i.line, i.prdEntId, i.qty};
    }
    // The balances are tested only after all lines have their entry, because lines on the same
    // entry draw from it together. The result is a line number, and 0 means that none is
    // overdrawn.
    if (const int line = RGMods::firstOverdrawnLine(cnYear, draws, invoice.date, invoice.spId))
        return exciseSaleRefusal(
            QStringLiteral("Line %1 sells more than its RG entry holds on the invoice date.").arg(line));
    return {};
}

void writeIssues(const QSqlDatabase& cnYear, const Invoice& invoice, const QList<Issue>& issues)
{
    QList<DocumentWriter::Row> movements;
    for (const Issue& i : issues) {
        // DocDate is stored as an ISO day because GetRGEntryBalance() compares its first ten
        // characters as text.
        movements << DocumentWriter::Row{{QStringLiteral("PrdEntId"), i.prdEntId},
                                         {QStringLiteral("NewId"), invoice.companyId},
                                         {QStringLiteral("OldId"), invoice.yearId},
                                         {QStringLiteral("DocId"), kIssueKind},
                                         {QStringLiteral("SpId"), invoice.spId},
                                         {QStringLiteral("SpDetId"), i.spDetId},
                                         {QStringLiteral("SF1Id"), invoice.sf1Id},
                                         {QStringLiteral("SF2Id"), i.sf2Id},
                                         {QStringLiteral("DocDate"), invoice.date.toString(Qt::ISODate)},
                                         {QStringLiteral("DocPref"), invoice.prefix},
                                         {QStringLiteral("DocNo"), invoice.docNo},
                                         {QStringLiteral("PrdQty"), i.qty},
                                         {QStringLiteral("UnitId"), i.unitId},
                                         {QStringLiteral("PrdRate"), i.rate}};
    }
    if (!movements.isEmpty())
        DocumentWriter::insertRows(
            cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"),
            DocumentWriter::nextId(cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId")),
            movements);
}

void removeIssues(const QSqlDatabase& cnYear, qint64 spId)
{
    // The kind is part of the condition so that movements of another kind under the same SpId
    // stay.
    db::exec(cnYear, QStringLiteral("delete from PrdEntDet where SpId = ? and DocId = ?"),
             {spId, kIssueKind});
}

} // namespace ExciseSaleRows
