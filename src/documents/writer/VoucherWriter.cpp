/*
 * Writes stock vouchers to SF1 and SF2, and accounts vouchers to File1 with their lines in File2,
 * person rows in File3 and counted notes in File4. A save updates the header under the given key
 * or inserts one under a new key, then brings the rows below it into line, using the key the
 * header ended up with. Accounts vouchers must balance to the paisa before anything is written. No
 * transaction is begun here, so after a failure part way it is up to the caller to roll back.
 */
#include "VoucherWriter.h"

#include "AmountRange.h"
#include "DocumentWriter.h"
#include "Rounding.h"
#include "db/KeptStatements.h"
#include "db/Query.h"

#include <cmath>
#include <stdexcept>

namespace VoucherWriter {

namespace {

const QString kSF1 = QStringLiteral("SF1");
const QString kSF2 = QStringLiteral("SF2");
const QString kFile1 = QStringLiteral("File1");
const QString kFile2 = QStringLiteral("File2");
const QString kFile3 = QStringLiteral("File3");
const QString kFile4 = QStringLiteral("File4");

// Turns an amount into whole paise, so that sums are exact integers: 10.5 becomes 1050.
qint64 voucherPaise(double amount)
{
    // Past the range the paise would not fit in 64 bits and the balance check would mean nothing.
    if (!AmountRange::inRange(amount))
        throw std::out_of_range(
            "An amount of the accounts voucher is outside what this program can keep: amounts "
            "may be at most 999999999999.99. Please correct it; nothing was saved.");
    // The product can fall just short of a whole number, as 1.15 * 100.0 gives 114.99999999999999;
    // llround brings it to 115, where a plain cast would cut it to 114.
    return std::llround(Rounding::halfAwayFromZero(amount, 2) * 100.0);
}

} // namespace

// Saves the voucher under sf1Id, or under a new key when sf1Id is 0 or less or its row is gone.
// The caller has to keep the returned keys, since both the header's and the lines' may differ from
// the ones before.
StockWritten writeStockVoucher(const QSqlDatabase& cn, qint64 sf1Id, const StockVoucher& v)
{
    const DocumentWriter::Row header{{QStringLiteral("DocPrefix"), v.docPrefix},
                                     {QStringLiteral("DocNo"), v.docNo},
                                     {QStringLiteral("NewId"), v.companyId},
                                     {QStringLiteral("OldId"), v.yearId},
                                     {QStringLiteral("SttsId"), v.sttsId},
                                     {QStringLiteral("DocId"), v.docId},
                                     {QStringLiteral("DocDate"), v.date.toString(Qt::ISODate)},
                                     {QStringLiteral("PartyId"), v.partyId}};
    StockWritten written;
    if (sf1Id > 0 && DocumentWriter::updateRow(cn, kSF1, QStringLiteral("SF1Id"), sf1Id, header)) {
        written.sf1Id = sf1Id;
        // Old lines go before nextId is asked for SF2, so the new keys are counted from what
        // remains.
        DocumentWriter::deleteWhere(cn, kSF2, QStringLiteral("SF1Id"), sf1Id);
    } else {
        written.sf1Id =
            DocumentWriter::insertRow(cn, kSF1, QStringLiteral("SF1Id"),
                                      DocumentWriter::nextId(cn, kSF1, QStringLiteral("SF1Id")), header);
    }
    QList<DocumentWriter::Row> lines;
    for (const StockLine& l : v.lines) {
        lines << DocumentWriter::Row{
            {QStringLiteral("SF1Id"), written.sf1Id}, {QStringLiteral("SrNo"), l.srNo},
            {QStringLiteral("PrdId"), l.prdId},       {QStringLiteral("Qty"), l.qty},
            {QStringLiteral("UnitId"), l.unitId},     {QStringLiteral("Rate"), l.rate}};
    }
    written.sf2Ids = DocumentWriter::insertRows(
        cn, kSF2, QStringLiteral("SF2Id"), DocumentWriter::nextId(cn, kSF2, QStringLiteral("SF2Id")), lines);
    return written;
}

void removeStockVoucher(const QSqlDatabase& cn, qint64 sf1Id)
{
    if (sf1Id <= 0)
        return;
    DocumentWriter::deleteWhere(cn, kSF2, QStringLiteral("SF1Id"), sf1Id);
    DocumentWriter::deleteWhere(cn, kSF1, QStringLiteral("SF1Id"), sf1Id);
}

// Debits count as plus and any other effect as minus, header and lines together. A debit header of
// 118.00 with credit lines of 100.00 and 18.00 gives 11800 - 10000 - 1800 = 0. Each amount is
// rounded on its own: a debit header of 100.00 against three credit lines of 33.333 gives 10000 -
// 3 * 3333 = 1 and does not balance.
qint64 imbalancePaise(const AccountsVoucher& v)
{
    qint64 sum = v.effect == kDebit ? voucherPaise(v.amount) : -voucherPaise(v.amount);
    for (const PostingLine& l : v.lines)
        sum += l.effect == kDebit ? voucherPaise(l.amount) : -voucherPaise(l.amount);
    return sum;
}

namespace {

// The stored lines of a voucher that a ByKind re-save matches: each wanted line takes the stored
// line of its kind and account, else one of its kind whose account changed; the rest go.
void writeLinesByKind(const QSqlDatabase& cn, qint64 file1Id, bool existed, const QList<PostingLine>& lines,
                      const QString& todayText, const QStringList& ownKinds)
{
    struct StoredLine
    {
        qint64 id = 0;
        QString kind;
        qint64 actId = 0;
    };
    QList<StoredLine> stored;
    if (existed) {
        db::KeptStatement read(cn,
                               QStringLiteral("select File2Id, trim(coalesce(ChqNo, '')), ActId from File2 "
                                              "where File1Id = ? order by File2Id"));
        QSqlQuery& q = read.run({file1Id});
        while (q.next()) {
            // Only the first two characters of ChqNo count as the kind, so a stored "ABC" compares
            // as "AB".
            const QString kind = q.value(1).toString().left(2).trimmed();
            // A line of a kind outside ownKinds is never put in the list, so this save neither
            // rewrites nor deletes it. An empty ownKinds claims every line of the voucher.
            if (ownKinds.isEmpty() || ownKinds.contains(kind))
                stored << StoredLine{q.value(0).toLongLong(), kind, q.value(2).toLongLong()};
        }
    }
    auto take = [&stored](const PostingLine& l) -> qint64 {
        for (bool sameAccount : {true, false}) {
            for (int i = 0; i < stored.size(); ++i) {
                if (stored[i].kind == l.kind && (!sameAccount || stored[i].actId == l.actId))
                    return stored.takeAt(i).id;
            }
        }
        return 0;
    };
    QList<qint64> keptIds;
    QList<DocumentWriter::Row> added;
    QList<QPair<qint64, DocumentWriter::Row>> kept;
    for (const PostingLine& l : lines) {
        // These columns are written to kept and new lines alike. ChqDate, DrawnBank and DocRmk are
        // not among them, so a kept line holds on to what is stored there.
        const DocumentWriter::Row values{{QStringLiteral("GrpId"), l.grpId},
                                         {QStringLiteral("ActId"), l.actId},
                                         {QStringLiteral("ActEffect"), l.effect},
                                         {QStringLiteral("Amt"), Rounding::halfAwayFromZero(l.amount, 2)},
                                         {QStringLiteral("ChqNo"), l.kind}};
        if (const qint64 id = take(l); id > 0) {
            kept << qMakePair(id, values);
            continue;
        }
        DocumentWriter::Row row{{QStringLiteral("File1Id"), file1Id}};
        row << values;
        row << DocumentWriter::Row{{QStringLiteral("ChqDate"), todayText},
                                   {QStringLiteral("DrawnBank"), 0},
                                   {QStringLiteral("DocRmk"), l.docRmk}};
        added << row;
    }
    // What is still in the list was claimed by no wanted line.
    for (const StoredLine& gone : stored)
        DocumentWriter::deleteWhere(cn, kFile2, QStringLiteral("File2Id"), gone.id);
    for (const auto& [id, values] : kept)
        DocumentWriter::updateRow(cn, kFile2, QStringLiteral("File2Id"), id, values);
    DocumentWriter::insertRows(cn, kFile2, QStringLiteral("File2Id"),
                               DocumentWriter::nextId(cn, kFile2, QStringLiteral("File2Id")), added);
}

// A Replace re-save: the lines and person rows written again, in the voucher's order.
void writeLinesReplacing(const QSqlDatabase& cn, qint64 file1Id, const QList<PostingLine>& lines,
                         const QString& todayText)
{
    // Person rows carry the File2Id of their line, so they go before the lines do.
    DocumentWriter::deleteWhere(cn, kFile3, QStringLiteral("File1Id"), file1Id);
    DocumentWriter::deleteWhere(cn, kFile2, QStringLiteral("File1Id"), file1Id);
    // Both counters are read once and advanced in memory, which holds only while nobody else
    // inserts into File2 or File3; the caller's transaction has to see to that.
    qint64 file2Id = DocumentWriter::nextId(cn, kFile2, QStringLiteral("File2Id"));
    qint64 file3Id = DocumentWriter::nextId(cn, kFile3, QStringLiteral("File3Id"));
    for (const PostingLine& l : lines) {
        const double amount = Rounding::halfAwayFromZero(l.amount, 2);
        // A typed line's ChqNo holds its own cheque; a document's line keeps its kind there.
        const QString chqNo = l.kind.isEmpty() ? l.chqNo : l.kind;
        const QString chqDate = l.chqDate.isValid() ? l.chqDate.toString(Qt::ISODate) : todayText;
        DocumentWriter::insertRow(cn, kFile2, QStringLiteral("File2Id"), file2Id,
                                  {{QStringLiteral("File1Id"), file1Id},
                                   {QStringLiteral("GrpId"), l.grpId},
                                   {QStringLiteral("ActId"), l.actId},
                                   {QStringLiteral("ActEffect"), l.effect},
                                   {QStringLiteral("Amt"), amount},
                                   {QStringLiteral("ChqNo"), chqNo},
                                   {QStringLiteral("ChqDate"), chqDate},
                                   {QStringLiteral("DrawnBank"), l.drawnBank},
                                   {QStringLiteral("DocRmk"), l.docRmk}});
        // The person row takes l.chqNo even where the line's own ChqNo holds a kind, so the typed
        // cheque is still kept here.
        if (l.persId > 0) {
            DocumentWriter::insertRow(cn, kFile3, QStringLiteral("File3Id"), file3Id++,
                                      {{QStringLiteral("File2Id"), file2Id},
                                       {QStringLiteral("File1Id"), file1Id},
                                       {QStringLiteral("PersId"), l.persId},
                                       {QStringLiteral("ActEffect"), l.effect},
                                       {QStringLiteral("Amt"), amount},
                                       {QStringLiteral("ChqNo"), l.chqNo},
                                       {QStringLiteral("ChqDate"), chqDate},
                                       {QStringLiteral("DrawnBank"), l.drawnBank}});
        }
        // Advanced only now, because the person row above needs the key of its own line.
        ++file2Id;
    }
}

} // namespace

// Saves an accounts voucher and returns the key it is stored under, which is a new one when
// file1Id is 0 or less or its row is gone.
qint64 writeAccountsVoucher(const QSqlDatabase& cn, qint64 file1Id, const AccountsVoucher& v,
                            const QDate& today)
{
    // Checked before the first write. The sum passes the header's and each line's amount through
    // voucherPaise(), so an amount out of range throws here too, with nothing stored yet.
    if (imbalancePaise(v) != 0)
        throw std::logic_error("the accounts voucher does not balance");
    // A header without lines balances too, and posts nothing: no save may store one.
    if (v.lines.isEmpty())
        throw std::logic_error("the accounts voucher has no lines");
    const QString todayText = today.toString(Qt::ISODate);
    const QString chqDate = v.chqDate.isValid() ? v.chqDate.toString(Qt::ISODate) : todayText;
    const DocumentWriter::Row header{{QStringLiteral("DocPref"), v.docPref},
                                     {QStringLiteral("DocNo"), v.docNo},
                                     {QStringLiteral("NewId"), v.companyId},
                                     {QStringLiteral("OldId"), v.yearId},
                                     {QStringLiteral("SttsId"), v.sttsId},
                                     {QStringLiteral("SManId"), v.sManId},
                                     {QStringLiteral("DocDate"), v.date.toString(Qt::ISODate)},
                                     {QStringLiteral("DocTime"), v.docTime},
                                     {QStringLiteral("DocId"), v.docId},
                                     {QStringLiteral("GrpId"), v.grpId},
                                     {QStringLiteral("ActId"), v.actId},
                                     {QStringLiteral("ActEffect"), v.effect},
                                     {QStringLiteral("DocAmt"), Rounding::halfAwayFromZero(v.amount, 2)},
                                     {QStringLiteral("DocRmk"), v.docRmk},
                                     {QStringLiteral("ChqNo"), v.chqNo},
                                     {QStringLiteral("ChqDate"), chqDate},
                                     {QStringLiteral("DrawnBank"), v.drawnBank},
                                     {QStringLiteral("LnId"), 0},
                                     {QStringLiteral("LinkId"), v.linkId}};
    // existed also tells writeLinesByKind() whether there can be stored lines to match; for a
    // header just inserted it reads none.
    const bool existed =
        file1Id > 0 && DocumentWriter::updateRow(cn, kFile1, QStringLiteral("File1Id"), file1Id, header);
    if (!existed)
        file1Id =
            DocumentWriter::insertRow(cn, kFile1, QStringLiteral("File1Id"),
                                      DocumentWriter::nextId(cn, kFile1, QStringLiteral("File1Id")), header);
    // Only Replace rewrites person rows and counted notes. A save by kind does not look at v.notes
    // and writes nothing to File3 or File4.
    if (v.match == LineMatch::Replace) {
        writeLinesReplacing(cn, file1Id, v.lines, todayText);
        DocumentWriter::deleteWhere(cn, kFile4, QStringLiteral("File1Id"), file1Id);
        qint64 file4Id = DocumentWriter::nextId(cn, kFile4, QStringLiteral("File4Id"));
        for (const CountedNote& n : v.notes)
            DocumentWriter::insertRow(cn, kFile4, QStringLiteral("File4Id"), file4Id++,
                                      {{QStringLiteral("File1Id"), file1Id},
                                       {QStringLiteral("Note"), n.note},
                                       {QStringLiteral("Nos"), n.nos}});
    } else
        writeLinesByKind(cn, file1Id, existed, v.lines, todayText, v.ownKinds);
    return file1Id;
}

void removeAccountsVoucher(const QSqlDatabase& cn, qint64 file1Id)
{
    if (file1Id <= 0)
        return;
    // The header goes last, so its dependent rows never stand without it between the steps.
    DocumentWriter::deleteWhere(cn, kFile4, QStringLiteral("File1Id"), file1Id);
    DocumentWriter::deleteWhere(cn, kFile3, QStringLiteral("File1Id"), file1Id);
    DocumentWriter::deleteWhere(cn, kFile2, QStringLiteral("File1Id"), file1Id);
    DocumentWriter::deleteWhere(cn, kFile1, QStringLiteral("File1Id"), file1Id);
}

} // namespace VoucherWriter
