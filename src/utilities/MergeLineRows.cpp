/*
 * Copies the rows that hang on a merged document, with source ids replaced by the open year's. The
 * constructor prepares the statements and reads the next free keys; copy() then runs per document
 * in three passes: break-ups, field values, register movements. Source rows find their merged line
 * through line(), and a movement also passes entryOf(), which finds or adds the entry if one of
 * its receipts is merged. Caches and key counters are shared by the documents of a step, so one
 * Copier should serve the whole step. A document must arrive with its new keys filled in, since
 * they are written as given.
 */
#include "MergeLineRows.h"

#include "DocumentWriter.h"
#include "db/Statement.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace MergeLineRows {

namespace {

// The movements that put a quantity into an entry: purchases and goods received notes (1, 3, 8,
// 9), sales returns (11), excise opening stock (202) and entries carried in from the year before
// (174). Whether such a receipt is merged is decided by its document's kind.
const char* const kMergeLineRowsReceipts = "1, 3, 8, 9, 11, 174, 202";
// Opening stock's batch rows (85) belong to the opening stock, not to a document.
constexpr int kMergeLineRowsOpeningStock = 85;

// The document classes whose kinds count as merged when an entry's receipt is looked for. A class
// left out here makes entries received through its documents count as not merged, so their
// movements are dropped with a note.
const QStringList& mergeLineRowsClasses()
{
    static const QStringList classes{QStringLiteral("DLCH"), QStringLiteral("MRNS"), QStringLiteral("SALE"),
                                     QStringLiteral("SLRT"), QStringLiteral("PURC"), QStringLiteral("PRRT")};
    return classes;
}
// Joined to the copied kinds by its number, as it comes from none of the classes above.
constexpr int kMergeLineRowsQuotation = 77;

// Folds case and outer blanks the way findEntry folds the stored columns, so " a-12" and "A-12"
// give the same key. A null text matches a stored NULL or blank, because the query coalesces both
// sides to ''.
QString mergeLineRowsKey(const QVariant& text)
{
    return text.toString().trimmed().toUpper();
}

} // namespace

// The state of one step. Members are initialised in the order they are declared, not in the order
// of the initialiser list, so p must stay first and copiedKinds must stay ahead of entryReceived,
// whose initialiser fills it.
struct Copier::Impl
{
    struct Entry
    {
        qint64 id = 0;  // the open year's entry; 0 when it is not merged
        QString number; // the source entry's number, for the log
    };

    // Held by reference: the Place must outlive the Copier.
    const MergeYear::Place& p;
    db::Params copiedKinds; // the document kinds the merge copies, bound into the receipt check
    // The source.
    db::Statement breakUps, fields, movements, entry, entryReceived, field;
    // The open year and its masters.
    db::Statement findEntry, addEntry, addBreakUp, addField, addMovement, findFieldMaster, addFieldMaster;
    // The key the next inserted row takes, raised by one per insert. A row written to one of these
    // tables by other code during the step would not be counted and could collide.
    qint64 nextEntry, nextBreakUp, nextField, nextMovement, nextFieldMaster;
    // Entries that are not merged are kept too, with id 0, so their receipt check is not run
    // again.
    QHash<qint64, Entry> entries;          // by the source PrdEntId
    QHash<qint64, qint64> fieldIds;        // by the source SPFldId
    // Filled just for ids that the document's own lines do not name.
    QHash<qint64, qint64> products, units; // source id to the open company's, as looked up
    MergeMatch::Added added;

    explicit Impl(const MergeYear::Place& place);
    static qint64 translated(qint64 sourceId, const Document& d, qint64 Line::*source, qint64 Line::*dest,
                             QHash<qint64, qint64>& known, const std::function<qint64()>& lookUp);
    qint64 product(qint64 sourceId, const Document& d);
    qint64 unit(qint64 sourceId, const Document& d);
    Entry entryOf(qint64 sourceEntryId, const Document& d);
    qint64 fieldOf(qint64 sourceFieldId);
    const Line* line(const Document& d, qint64 sourceLineId, int sourceSrNo) const;
};

Copier::Impl::Impl(const MergeYear::Place& place)
    : p(place), breakUps(p.sourceYear,
                         QStringLiteral("SELECT SpDetId, SrNo, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, Extra, "
                                        "TempId FROM SPDetQty WHERE SpId = ? ORDER BY SpDetQtyId")),
      fields(p.sourceYear,
             QStringLiteral("SELECT SPFldId, SPFldVal, SPFldDocType FROM SPFldDet WHERE SPId = ? "
                            "AND trim(coalesce(SPFldDocType, '')) = '' ORDER BY SPFldDetId")),
      movements(p.sourceYear, QStringLiteral("SELECT * FROM PrdEntDet WHERE SpId = ? AND DocId <> ? ORDER BY "
                                             "PrdEntDetId")),
      entry(p.sourceYear,
            QStringLiteral("SELECT PrdId, RgEntNo, RgPgNo, PrdExt3, PrdExt4, PrdExt5, OldId FROM "
                           "PrdEnt WHERE PrdEntId = ?")),
      entryReceived(
          p.sourceYear,
          [this] {
              // The kinds are gathered while the SQL is built, because the number of marks in the
              // text must equal the number of values bound later. If the classes gave 12 kinds,
              // the one added below would make 13 marks.
              for (const QString& c : mergeLineRowsClasses())
                  for (const int k : MergeYear::kindsOfClass(p.catalogue, c))
                      copiedKinds << k;
              copiedKinds << kMergeLineRowsQuotation;
              // Two kinds are tested: the movement's must be a receipt, and its document's must be
              // one the merge copies. The date is cut to ten characters because a stored time
              // would push the last day out of the range: "2024-03-31 10:00" sorts after
              // "2024-03-31".
              return QStringLiteral(
                         "SELECT 1 FROM PrdEntDet d JOIN SP s ON s.SPId = d.SpId WHERE d.PrdEntId = ? "
                         "AND d.DocId IN (%1) AND s.NewId = ? AND s.OldId = ? AND s.DocId IN (%2) AND "
                         "substr(s.DocDate, 1, 10) BETWEEN ? AND ? LIMIT 1")
                  .arg(QLatin1String(kMergeLineRowsReceipts), db::marks(copiedKinds.size()));
          }()),
      field(p.masters.source, QStringLiteral("SELECT SPFldName, SPFldDocType, SPFldDocId, SPFldValId FROM "
                                             "SPFldMst WHERE SPFldId = ?")),
      findEntry(p.cn.cnYear, QStringLiteral("SELECT PrdEntId FROM PrdEnt WHERE PrdId = ? AND "
                                            "upper(trim(coalesce(RgEntNo, ''))) = coalesce(?, '') AND "
                                            "upper(trim(coalesce(RgPgNo, ''))) = coalesce(?, '') ORDER BY "
                                            "PrdEntId LIMIT 1")),
      addEntry(p.cn.cnYear,
               db::insertStatement(QStringLiteral("PrdEnt"),
                                   QStringLiteral("PrdEntId, NewId, OldId, PrdId, RgEntNo, RgPgNo, "
                                                  "PrdExt3, PrdExt4, PrdExt5"))),
      addBreakUp(p.cn.cnYear,
                 db::insertStatement(QStringLiteral("SPDetQty"),
                                     QStringLiteral("SpDetQtyId, SpDetId, Qty1, Qty2, Qty3, Qty4, "
                                                    "Qty5, PrdId, Extra, SpId, SrNo, TempId"))),
      addField(p.cn.cnYear,
               db::insertStatement(QStringLiteral("SPFldDet"),
                                   QStringLiteral("SPFldDetId, SPId, SPFldId, SPFldVal, SPFldDocType"))),
      addMovement(
          p.cn.cnYear,
          db::insertStatement(
              QStringLiteral("PrdEntDet"),
              QStringLiteral("PrdEntDetId, PrdEntId, NewId, OldId, GdnId, LocId, DocId, SpId, SpDetId, "
                             "SF1Id, SF2Id, DocDate, DocPref, DocNo, PrdQty, UnitId, PrdRate, BasRate, "
                             "BasQty, Qty1, Qty2, Qty3, Rate1, Rate2, MrpRate, CostId, UserId, Ext, "
                             "ExumRate"))),
      findFieldMaster(p.cn.cnMaster,
                      QStringLiteral("SELECT SPFldId FROM SPFldMst WHERE SPFldNewId IN (0, ?) AND "
                                     "SPFldDocId = ? AND upper(trim(SPFldName)) = ? ORDER BY "
                                     "SPFldId LIMIT 1")),
      addFieldMaster(p.cn.cnMaster,
                     db::insertStatement(QStringLiteral("SPFldMst"),
                                         QStringLiteral("SPFldId, SPFldNewId, SPFldDocType, SPFldDocId, "
                                                        "SPFldName, SPFldValId"))),
      // Only this step writes these tables while its transaction lasts: each key is read once and
      // counted on.
      nextEntry(DocumentWriter::nextId(p.cn.cnYear, QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"))),
      nextBreakUp(
          DocumentWriter::nextId(p.cn.cnYear, QStringLiteral("SPDetQty"), QStringLiteral("SpDetQtyId"))),
      nextField(
          DocumentWriter::nextId(p.cn.cnYear, QStringLiteral("SPFldDet"), QStringLiteral("SPFldDetId"))),
      nextMovement(
          DocumentWriter::nextId(p.cn.cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"))),
      nextFieldMaster(
          DocumentWriter::nextId(p.cn.cnMaster, QStringLiteral("SPFldMst"), QStringLiteral("SPFldId")))
{
}

// The open company's product or unit of a source id: the document's own lines name most of them;
// any other is looked up once per step.
qint64 Copier::Impl::translated(qint64 sourceId, const Document& d, qint64 Line::*source, qint64 Line::*dest,
                                QHash<qint64, qint64>& known, const std::function<qint64()>& lookUp)
{
    // Zero or less names no row and stays 0, without a lookup.
    if (sourceId <= 0)
        return 0;
    for (const Line& l : d.lines)
        if (l.*source == sourceId)
            return l.*dest;
    // A lookup that yields 0 is stored as well, so an id without a counterpart is looked up once.
    auto it = known.constFind(sourceId);
    if (it == known.constEnd())
        it = known.insert(sourceId, lookUp());
    return *it;
}

qint64 Copier::Impl::product(qint64 sourceId, const Document& d)
{
    // A product created by the lookup is recorded in added, which is shared by the whole step.
    return translated(sourceId, d, &Line::sourcePrdId, &Line::prdId, products,
                      [&] { return MergeMatch::productId(p.masters, sourceId, added); });
}

qint64 Copier::Impl::unit(qint64 sourceId, const Document& d)
{
    return translated(sourceId, d, &Line::sourceUnitId, &Line::unitId, units,
                      [&] { return MergeMatch::unitId(p.masters, sourceId); });
}

// The open year's entry of a source entry, found or added once per step.
Copier::Impl::Entry Copier::Impl::entryOf(qint64 sourceEntryId, const Document& d)
{
    // Also answers for entries already found not to be merged, whose id is 0.
    if (const auto it = entries.constFind(sourceEntryId); it != entries.constEnd())
        return *it;
    Entry e;
    QSqlQuery& src = entry.run({sourceEntryId});
    if (src.next()) {
        const QSqlRecord r = src.record();
        // The record is a copy, so the source query can be released before the lookups and inserts
        // below.
        src.finish();
        // Set before the receipt check, so that copy() can name an entry that is turned down. An
        // entry missing from the source keeps an empty number.
        e.number = r.value(QStringLiteral("RgEntNo")).toString().trimmed();
        // The order must follow the marks of entryReceived: entry, company, year, the kinds, then
        // the first and last day of the open year.
        db::Params received{sourceEntryId, p.masters.sourceCompanyId, p.sourceYearId};
        received << copiedKinds << p.ctx.yearFrom.toString(Qt::ISODate) << p.ctx.yearTo.toString(Qt::ISODate);
        const qint64 prdId = product(r.value(QStringLiteral("PrdId")).toLongLong(), d);
        if (prdId > 0 && entryReceived.scalar(received).isValid()) {
            const QVariant number = r.value(QStringLiteral("RgEntNo"));
            const QVariant page = r.value(QStringLiteral("RgPgNo"));
            // Source entries that agree in product, number and page end up on one entry, since a
            // row added earlier in the step is found here too. With several matches the lowest key
            // is taken. No match reads as 0 and leads to the insert.
            e.id = findEntry.scalar({prdId, mergeLineRowsKey(number), mergeLineRowsKey(page)}).toLongLong();
            if (e.id <= 0) {
                e.id = nextEntry++;
                // A source OldId above 0 becomes the open year's id, while 0 or NULL is written as
                // 0. Number and page are stored as the source spells them, not in the folded form
                // used for matching.
                addEntry.run(
                    {e.id, p.ctx.companyId,
                     r.value(QStringLiteral("OldId")).toLongLong() > 0 ? QVariant(p.ctx.yearId) : QVariant(0),
                     prdId, number, page, r.value(QStringLiteral("PrdExt3")),
                     r.value(QStringLiteral("PrdExt4")), r.value(QStringLiteral("PrdExt5"))});
            }
        }
    }
    entries.insert(sourceEntryId, e);
    return e;
}

// The open company's extra field of a source field: the same kind of document and name, added
// when missing; 0 when the source has no such field.
qint64 Copier::Impl::fieldOf(qint64 sourceFieldId)
{
    // A field missing from the source is remembered as 0 and not queried again.
    if (const auto it = fieldIds.constFind(sourceFieldId); it != fieldIds.constEnd())
        return *it;
    qint64 id = 0;
    QSqlQuery& src = field.run({sourceFieldId});
    if (src.next()) {
        const QSqlRecord r = src.record();
        src.finish();
        const QVariant docId = r.value(QStringLiteral("SPFldDocId"));
        const QString name = r.value(QStringLiteral("SPFldName")).toString().trimmed();
        // Fields shared by companies (SPFldNewId 0) match as well as the open company's own; the
        // lowest key wins.
        id = findFieldMaster.scalar({p.ctx.companyId, docId, name.toUpper()}).toLongLong();
        if (id <= 0) {
            id = nextFieldMaster++;
            addFieldMaster.run({id, p.ctx.companyId, r.value(QStringLiteral("SPFldDocType")), docId, name,
                                r.value(QStringLiteral("SPFldValId"))});
        }
    }
    fieldIds.insert(sourceFieldId, id);
    return id;
}

// The merged line of a source line, by its key, else by its serial number; null when none.
const Line* Copier::Impl::line(const Document& d, qint64 sourceLineId, int sourceSrNo) const
{
    // A positive key is matched by key alone: if no line has it, the result is null even when the
    // serial number would fit. The serial counts just for rows without a key. The pointer returned
    // points into d.lines and holds while that list is unchanged.
    for (const Line& l : d.lines)
        if (sourceLineId > 0 && l.sourceId == sourceLineId)
            return &l;
    for (const Line& l : d.lines)
        if (sourceLineId <= 0 && l.sourceSrNo == sourceSrNo)
            return &l;
    return nullptr;
}

Copier::Copier(const MergeYear::Place& p) : m(std::make_unique<Impl>(p)) {}

// Defined here because the unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
Copier::~Copier() = default;

// Must run inside the transaction the Copier was built in, as the keys it hands out were read
// there. Rows are written in source key order.
void Copier::copy(const Document& d, QStringList& notes)
{
    Impl& i = *m;
    // Each source read is taken whole before the writes of its rows.
    QList<QSqlRecord> rows;
    // Refills the shared rows list, so one pass must be finished with it before the next read.
    const auto read = [&rows](QSqlQuery& q) {
        rows.clear();
        while (q.next())
            rows << q.record();
        q.finish();
    };

    read(i.breakUps.run({d.sourceSpId}));
    for (const QSqlRecord& r : rows) {
        const Line* l = i.line(d, r.value(0).toLongLong(), r.value(1).toInt());
        // A break-up whose line was not merged is dropped without a note.
        if (!l)
            continue;
        // The values are read by position and follow the SELECT: 2 to 6 are Qty1 to Qty5, 7 the
        // product, 8 Extra and 9 TempId. Line key and serial come from the merged line, so the two
        // agree after renumbering.
        i.addBreakUp.run({i.nextBreakUp++, l->id, r.value(2), r.value(3), r.value(4), r.value(5), r.value(6),
                          i.product(r.value(7).toLongLong(), d), r.value(8), d.spId, l->srNo, r.value(9)});
    }

    // Reads just the values whose SPFldDocType is blank or NULL.
    read(i.fields.run({d.sourceSpId}));
    for (const QSqlRecord& r : rows) {
        const qint64 fieldId = i.fieldOf(r.value(0).toLongLong());
        if (fieldId <= 0) {
            notes << d.name +
                         QStringLiteral(": the value of field %1 not merged: the source has no such field")
                             .arg(r.value(0).toLongLong());
            continue;
        }
        i.addField.run({i.nextField++, d.spId, fieldId, r.value(1), r.value(2)});
    }

    read(i.movements.run({d.sourceSpId, kMergeLineRowsOpeningStock}));
    for (const QSqlRecord& r : rows) {
        // Movements are tied to lines by key alone; the serial of -1 keeps a movement without a
        // key from matching a numbered line.
        const Line* l = i.line(d, r.value(QStringLiteral("SpDetId")).toLongLong(), -1);
        if (!l)
            continue;
        const Copier::Impl::Entry e = i.entryOf(r.value(QStringLiteral("PrdEntId")).toLongLong(), d);
        if (e.id <= 0) {
            // The note gives the merged line's serial number, not the source's. Just the movement
            // is skipped; the line itself stands.
            notes << d.name +
                         QStringLiteral(" line %1 merged without its entry %2: the entry's receipt is not "
                                        "merged")
                             .arg(l->srNo)
                             .arg(e.number);
            continue;
        }
        // Read by column name, since the movements come from SELECT * and their column order
        // depends on the source table.
        const auto v = [&r](const char* column) { return r.value(QLatin1String(column)); };
        // Date, prefix and number come from the merged document rather than the source row, so the
        // movement agrees with its new header. The stock line is written just when there is a
        // stock journal; with sf1Id 0 both links are 0. DocId, GdnId and CostId are carried as
        // stored.
        i.addMovement.run({i.nextMovement++,
                           e.id,
                           i.p.ctx.companyId,
                           i.p.ctx.yearId,
                           v("GdnId"),
                           i.p.ctx.locId,
                           v("DocId"),
                           d.spId,
                           l->id,
                           d.sf1Id,
                           d.sf1Id > 0 ? l->sf2Id : 0,
                           d.date.toString(Qt::ISODate),
                           d.prefix,
                           d.docNo,
                           v("PrdQty"),
                           i.unit(v("UnitId").toLongLong(), d),
                           v("PrdRate"),
                           v("BasRate"),
                           v("BasQty"),
                           v("Qty1"),
                           v("Qty2"),
                           v("Qty3"),
                           v("Rate1"),
                           v("Rate2"),
                           v("MrpRate"),
                           v("CostId"),
                           i.p.ctx.userId,
                           v("Ext"),
                           v("ExumRate")});
    }
}

} // namespace MergeLineRows
