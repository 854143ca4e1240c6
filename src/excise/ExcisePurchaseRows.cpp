/*
 * Ties a voucher's lines to their register entries in PrdEnt and their receipt movements in
 * PrdEntDet. writeReceipts resolves each line through findEntry, adds the entry when there is none
 * and inserts the movements as one batch, while removeReceipts deletes movements and leaves PrdEnt
 * alone. entriesIssued looks from the voucher's entries to the issues on them. The two key lists
 * are built by one function, from the stored lines and from the lines about to be saved, so that
 * they can be compared. The functions open no transaction themselves and keep no state between
 * calls.
 */
#include "ExcisePurchaseRows.h"

#include "DocumentWriter.h"
#include "RgEntryBalance.h"
#include "db/Query.h"

namespace ExcisePurchaseRows {

namespace {

// Product 12, entry " a7 ", page "3" and quantity 10 give "12|A7|3|10". Trimming and upper-casing
// follow findEntry, so a change of case or outer spaces does not read as another receipt. Fifteen
// significant digits keep the last-bit noise of a double out of the key.
QString excisePurchaseKey(qint64 prdId, const QString& entry, const QString& page, double qty)
{
    return QString::number(prdId) + QLatin1Char('|') + entry.trimmed().toUpper() + QLatin1Char('|') +
           page.trimmed().toUpper() + QLatin1Char('|') + QString::number(qty, 'g', 15);
}

} // namespace

void setColumn(DocumentWriter::Row& row, const QString& column, const QVariant& value)
{
    // The name is compared exactly, case included, and the first match is overwritten in place, so
    // the column keeps its position. Appending is left until the whole row has been searched,
    // which keeps a column from being named twice in the insert.
    for (auto& [name, v] : row) {
        if (name == column) {
            v = value;
            return;
        }
    }
    row.append({column, value});
}

qint64 findEntry(const QSqlDatabase& cnYear, qint64 prdId, const QString& entryNo, const QString& pageNo)
{
    // A null number in the file counts as empty and so matches an empty argument. When several
    // entries match, the lowest PrdEntId is taken, so repeated saves settle on the same entry.
    return db::scalar(cnYear,
                      QStringLiteral("select PrdEntId from PrdEnt where PrdId = ? and "
                                     "upper(trim(coalesce(RgEntNo, ''))) = ? and "
                                     "upper(trim(coalesce(RgPgNo, ''))) = ? order by PrdEntId limit 1"),
                      {prdId, entryNo.trimmed().toUpper(), pageNo.trimmed().toUpper()})
        .toLongLong();
}

void writeReceipts(const QSqlDatabase& cnYear, const Voucher& v, const QList<Receipt>& receipts)
{
    QList<DocumentWriter::Row> movements;
    for (const Receipt& r : receipts) {
        // Looked up line by line, after the inserts of the lines before: two lines with the same
        // product, entry and page share the entry that the first of them added.
        qint64 entry = findEntry(cnYear, r.prdId, r.entryNo, r.pageNo);
        if (entry <= 0) {
            entry = DocumentWriter::nextId(cnYear, QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"));
            DocumentWriter::insertRow(cnYear, QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"), entry,
                                      {{QStringLiteral("NewId"), v.companyId},
                                       {QStringLiteral("OldId"), v.yearId},
                                       {QStringLiteral("PrdId"), r.prdId},
                                       {QStringLiteral("RgEntNo"), r.entryNo},
                                       {QStringLiteral("RgPgNo"), r.pageNo},
                                       {QStringLiteral("PrdExt3"), QString()},
                                       {QStringLiteral("PrdExt4"), QString()},
                                       {QStringLiteral("PrdExt5"), QString()}});
        }
        // Quantity and rate are each written twice, as PrdQty and BasQty and as PrdRate and
        // BasRate, so the base figures equal the entered ones.
        movements << DocumentWriter::Row{{QStringLiteral("PrdEntId"), entry},
                                         {QStringLiteral("NewId"), v.companyId},
                                         {QStringLiteral("OldId"), v.yearId},
                                         {QStringLiteral("DocId"), v.docId},
                                         {QStringLiteral("SpId"), v.spId},
                                         {QStringLiteral("SpDetId"), r.spDetId},
                                         {QStringLiteral("SF1Id"), v.sf1Id},
                                         {QStringLiteral("SF2Id"), r.sf2Id},
                                         {QStringLiteral("DocDate"), v.date.toString(Qt::ISODate)},
                                         {QStringLiteral("DocPref"), v.prefix},
                                         {QStringLiteral("DocNo"), v.docNo},
                                         {QStringLiteral("PrdQty"), r.qty},
                                         {QStringLiteral("BasQty"), r.qty},
                                         {QStringLiteral("UnitId"), r.unitId},
                                         {QStringLiteral("PrdRate"), r.rate},
                                         {QStringLiteral("BasRate"), r.rate}};
    }
    // A voucher without lines writes nothing and asks for no id; otherwise nextId is asked once
    // for the whole batch.
    if (!movements.isEmpty())
        DocumentWriter::insertRows(
            cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"),
            DocumentWriter::nextId(cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId")),
            movements);
}

void removeReceipts(const QSqlDatabase& cnYear, qint64 spId)
{
    // The kind filter confines the delete to receipts, even if other movements carry the same
    // SpId. The list of kinds is joined in as SQL text because one bound value cannot stand for a
    // list.
    db::exec(cnYear,
             QStringLiteral("delete from PrdEntDet where SpId = ? and DocId in (") + RGMods::kRgReceiptKinds +
                 QStringLiteral(")"),
             {spId});
}

bool entriesIssued(const QSqlDatabase& cnYear, qint64 spId)
{
    // The inner select finds the entries this voucher received into, the outer one an issue on
    // them by whatever voucher. Entries can be shared, so an issue counts even when another
    // voucher's receipt on the same entry would cover it.
    return db::exists(cnYear,
                      QStringLiteral("select 1 from PrdEntDet i where i.DocId in (") + RGMods::kRgIssueKinds +
                          QStringLiteral(") and i.PrdEntId in (select r.PrdEntId from PrdEntDet r "
                                         "where r.SpId = ? and r.DocId in (") +
                          RGMods::kRgReceiptKinds + QStringLiteral(")) limit 1"),
                      {spId});
}

Documents::Refusal issuedRefusal()
{
    return Documents::Refusal::with(
        Documents::Refusal::Icon::Critical,
        QStringLiteral("Against this purchase voucher some sales has been made.\r\n"
                       "Therefore this voucher can not be deleted."),
        QStringLiteral("Message"));
}

QStringList storedReceipts(const QSqlDatabase& cnYear, qint64 spId)
{
    QStringList keys;
    // The order matters to a comparison with receiptKeys, which keeps the order of its argument:
    // the same lines in another sequence give a different list. SpDetId settles lines with equal
    // SrNo.
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select PrdId, RgEntNo, RgPgNo, Qty from SPDet where SpId = ? "
                                          "order by SrNo, SpDetId"),
                           {spId});
    while (q.next())
        keys << excisePurchaseKey(q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toDouble());
    return keys;
}

QStringList receiptKeys(const QList<Receipt>& receipts)
{
    QStringList keys;
    for (const Receipt& r : receipts)
        keys << excisePurchaseKey(r.prdId, r.entryNo, r.pageNo, r.qty);
    return keys;
}

} // namespace ExcisePurchaseRows
