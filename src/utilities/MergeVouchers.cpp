/*
 * Copies vouchers, opening balances and opening stock from a source year's file into the open
 * year's. The three public steps give a per-row function to MergeYear::runStep, whose two
 * transactions cover the writes made here, so a row function may write several tables and simply
 * let an exception pass. Each row function has its own Mapper to turn the source's ids into the
 * open company's, and answers true only for a row it added, which is what the step counts. A
 * voucher is checked and translated in full before its first insert, because its lines and
 * sub-lines need the keys the parent inserts return. Bill-wise items come last, from the amounts
 * just written.
 */
#include "MergeVouchers.h"

#include "BillWise.h"
#include "DocumentWriter.h"
#include "VoucherWriter.h"
#include "db/Query.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace MergeVouchers {

namespace {

// The DocId by which openingStock() picks the source's rows. The search for a row the open year
// already holds leaves DocId out, so a product held there under another kind counts as held.
constexpr int kMergeVouchersOpeningStock = 85;
// The cash account and its group, the other side of every cash deposit and withdrawal.
constexpr qint64 kMergeVouchersCash = 1, kMergeVouchersCashGroup = 2;
// Accounts that never keep bill-wise items of their opening balance.
constexpr qint64 kMergeVouchersNoItems[] = {13, 14};

// The source row's columns but those named, as stored (a NULL stays NULL).
DocumentWriter::Row mergeVouchersCopy(const QSqlRecord& r, const QStringList& own)
{
    // The columns in `own` are those the caller appends itself with translated values, or that are
    // keys of the source. A column both copied and appended would be named twice in the insert.
    DocumentWriter::Row row;
    for (int i = 0; i < r.count(); ++i) {
        if (!own.contains(r.fieldName(i), Qt::CaseInsensitive))
            row << qMakePair(r.fieldName(i), r.isNull(i) ? QVariant() : r.value(i));
    }
    return row;
}

// The whole result is read before returning, so callers can run other queries and write while they
// walk the rows, with no cursor of this query in the way.
QList<QSqlRecord> mergeVouchersRows(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    QList<QSqlRecord> rows;
    QSqlQuery q = db::exec(cn, sql, params);
    while (q.next())
        rows << q.record();
    return rows;
}

// A NULL or an absent column reads as 0, which Mapper takes as "no master named" and does not
// report as missing.
qint64 mergeVouchersId(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column)).toLongLong();
}

// The result is used as the new row's key: callers store it in the child rows, so a parent has to
// be inserted before its children.
qint64 mergeVouchersInsert(const MergeYear::Place& p, const QString& table, const QString& key,
                           const DocumentWriter::Row& row)
{
    return DocumentWriter::insertRow(p.cn.cnYear, table, key, DocumentWriter::nextId(p.cn.cnYear, table, key),
                                     row);
}

// The amount of the account's opening item on one side.
double mergeVouchersOpeningItem(const MergeYear::Place& p, const BillWise::Document& d)
{
    // An opening item is known by DocId -1, a blank prefix and number 0, and ownEffect picks the
    // side. With no such item the sum is 0, so the caller treats "no item" and "nothing open"
    // alike.
    return db::scalar(
               p.cn.cnYear,
               QStringLiteral("SELECT coalesce(sum(DocAmt), 0) FROM AgA1 WHERE NewId = ? AND OldId = ? AND "
                              "LocId = ? AND DocId = -1 AND trim(coalesce(DocPref, '')) = '' AND DocNo = 0 "
                              "AND ActId = ? AND ActEffect = ?"),
               {d.newId, d.oldId, d.locId, d.actId, d.ownEffect})
        .toDouble();
}

// The party's opening bill-wise item moved by what its opening balance moved (a debit positive),
// so that the items still make up the balance; what others settled on it stays settled as far as
// the item still reaches.
void mergeVouchersMoveOpeningItem(const MergeYear::Place& p, qint64 actId, qint64 grpId, double delta)
{
    // The comparison with zero is exact, so it is made on the figure paisa() returns. A balance
    // kept as it was (Opening::Skip) gives 0 and leaves before any item is read or written.
    delta = BillWise::paisa(delta);
    if (delta == 0)
        return;
    const Entry::Context& c = p.ctx;
    // The account's item may stand on either side, so a document is prepared for both: effect 1
    // for the debit side, -1 for the credit side.
    const BillWise::Document dr =
        BillWise::openingBalanceDocument(c.companyId, c.yearId, c.locId, actId, 1, c.yearFrom);
    const BillWise::Document cr =
        BillWise::openingBalanceDocument(c.companyId, c.yearId, c.locId, actId, -1, c.yearFrom);
    const double drAmt = mergeVouchersOpeningItem(p, dr);
    const double crAmt = mergeVouchersOpeningItem(p, cr);
    // One signed figure, debit positive. A debit item of 1000 moved by 200 gives 1200, and moved
    // by -300 gives 700. A credit item of 400 moved by -100 gives -500.
    const double target = BillWise::paisa(drAmt - crAmt + delta);
    // Taken only when the credit side is empty and the result is still a debit. It also serves a
    // party with no item yet: 0 - 0 + 250 gives a new debit of 250.
    if (crAmt == 0 && target > 0) {
        // Both calls are given the new total, not the difference. An item that grows or stays
        // (1000 to 1200) goes through applyOnAccount, one that shrinks (1000 to 700) through
        // saveNegative.
        if (target >= drAmt)
            BillWise::applyOnAccount(p.cn.cnYear, dr, grpId, target);
        else
            BillWise::saveNegative(p.cn.cnYear, dr, target);
    } else if (drAmt == 0 && target < 0) {
        // The credit side mirrors the debit side. Its item is kept as a positive amount, so the
        // target is negated first: -500 against an item of 400 is growth to 500.
        if (-target >= crAmt)
            BillWise::applyOnAccount(p.cn.cnYear, cr, grpId, -target);
        else
            BillWise::saveNegative(p.cn.cnYear, cr, -target);
    } else {
        // The balance changed sides or came to nothing: the items go and the rest is on account.
        BillWise::removeDocument(p.cn.cnYear, dr);
        if (target != 0)
            BillWise::applyOnAccount(p.cn.cnYear, target > 0 ? dr : cr, grpId, std::abs(target));
    }
}

bool mergeVouchersStartsWithin(const MergeYear::Place& p)
{
    // Both ends count. For an open year of 2025-04-01 to 2026-03-31, a source year starting
    // 2025-04-01 qualifies and one starting 2024-04-01 does not. A start date that could not be
    // read is invalid and also answers false.
    return p.sourceFrom.isValid() && p.sourceFrom >= p.ctx.yearFrom && p.sourceFrom <= p.ctx.yearTo;
}

QString mergeVouchersEffect(const QVariant& v)
{
    // Whatever is not the debit mark, an empty value included, reads as credit. The result is one
    // of two fixed strings, so it can serve as part of the on-account key in mergeVouchersOne.
    return v.toString().trimmed() == VoucherWriter::kDebit ? VoucherWriter::kDebit : VoucherWriter::kCredit;
}

// One source voucher added to the open year; false when it was passed over.
bool mergeVouchersOne(const MergeYear::Place& p, const QSqlRecord& src, Kind kind, QStringList& notes)
{
    // The source's key serves only to read the voucher's postings, lines, sub-lines and notes. It
    // is never written to the open year, which gives the voucher a key of its own.
    const qint64 sourceId = mergeVouchersId(src, "File1Id");
    // The posting of a source document comes with the document's merge.
    if (db::exists(p.sourceYear,
                   QStringLiteral("SELECT 1 FROM MdlsDefM WHERE MdlId IN (2, 6) AND EngnId = 1 AND "
                                  "EngnFrTrnId = ?"),
                   {sourceId}))
        return false;
    // The posting passed over above leaves no trace in the log. The refusals from here on are
    // recorded in p.passed, because the user would otherwise miss those vouchers.
    const QVariant docId = src.value(QStringLiteral("DocId"));
    const QString prefix = src.value(QStringLiteral("DocPref")).toString();
    const qint64 docNo = mergeVouchersId(src, "DocNo");
    // Prefixes are compared trimmed and in upper case, so "a" and "A " clash. Vouchers inserted
    // earlier in this step are found too, so of two source vouchers with one number only the first
    // goes in. The test comes before any translation, so that no master is added for the sake of a
    // voucher already held.
    if (db::exists(
            p.cn.cnYear,
            QStringLiteral("SELECT 1 FROM File1 WHERE NewId = ? AND OldId = ? AND DocId = ? AND DocNo = ? "
                           "AND upper(trim(coalesce(DocPref, ''))) = ?"),
            {p.ctx.companyId, p.ctx.yearId, docId, docNo, prefix.trimmed().toUpper()})) {
        p.passed.present << MergeYear::numberName(prefix, docNo);
        return false;
    }
    const bool cash = kind != Kind::Vouchers;
    const QDate date =
        QDate::fromString(src.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);

    // One Mapper serves the whole voucher, so `missing` gathers over the header, lines and
    // sub-lines and is tested once, before anything is inserted.
    MergeYear::Mapper map{p, {}, {}};
    const qint64 actId = map.account(mergeVouchersId(src, "ActId"));
    // A cash voucher has no bank: 0 is stored and the source's bank is not translated, so it
    // cannot cause the voucher to be refused.
    const qint64 bank = cash ? 0 : map.account(mergeVouchersId(src, "DrawnBank"));
    const qint64 salesman = map.account(mergeVouchersId(src, "SManId"));
    // A line held in memory, already translated, until the voucher is known to be complete. Its
    // row still lacks File1Id and its sub-lines lack both parent keys; these are appended as the
    // parents are inserted.
    struct Line
    {
        DocumentWriter::Row row;
        qint64 actId = 0;
        QString effect;
        double amt = 0;
        QList<DocumentWriter::Row> subLines;
        qint64 sourceId = 0;
    };
    QList<Line> lines;
    // File2Id comes from the insert and File1Id from the new header. The other three are replaced
    // by translated ids.
    const QStringList lineOwn{QStringLiteral("File2Id"), QStringLiteral("File1Id"), QStringLiteral("ActId"),
                              QStringLiteral("GrpId"), QStringLiteral("DrawnBank")};
    for (const QSqlRecord& r : mergeVouchersRows(
             p.sourceYear, QStringLiteral("SELECT * FROM File2 WHERE File1Id = ? ORDER BY File2Id"),
             {sourceId})) {
        Line l;
        l.sourceId = mergeVouchersId(r, "File2Id");
        // On a cash voucher the line goes to the cash account whatever account the source line
        // names. That account is not looked up, so it cannot be reported as missing.
        l.actId = cash ? kMergeVouchersCash : map.account(mergeVouchersId(r, "ActId"));
        l.effect = mergeVouchersEffect(r.value(QStringLiteral("ActEffect")));
        l.amt = r.value(QStringLiteral("Amt")).toDouble();
        l.row = mergeVouchersCopy(r, lineOwn);
        l.row << qMakePair(QStringLiteral("ActId"), QVariant(l.actId))
              << qMakePair(QStringLiteral("GrpId"),
                           QVariant(cash ? kMergeVouchersCashGroup : map.group(l.actId)))
              << qMakePair(QStringLiteral("DrawnBank"),
                           QVariant(cash ? 0 : map.account(mergeVouchersId(r, "DrawnBank"))));
        // Sub-lines are read only for Kind::Vouchers; cash lines are written without any. PersId
        // is translated through account(), like the accounts themselves.
        if (!cash) {
            for (const QSqlRecord& s : mergeVouchersRows(
                     p.sourceYear,
                     QStringLiteral("SELECT * FROM File3 WHERE File1Id = ? AND File2Id = ? ORDER BY "
                                    "File3Id"),
                     {sourceId, l.sourceId})) {
                DocumentWriter::Row sub = mergeVouchersCopy(
                    s, {QStringLiteral("File3Id"), QStringLiteral("File2Id"), QStringLiteral("File1Id"),
                        QStringLiteral("PersId"), QStringLiteral("DrawnBank")});
                sub << qMakePair(QStringLiteral("PersId"),
                                 QVariant(map.account(mergeVouchersId(s, "PersId"))))
                    << qMakePair(QStringLiteral("DrawnBank"),
                                 QVariant(map.account(mergeVouchersId(s, "DrawnBank"))));
                l.subLines << sub;
            }
        }
        lines << l;
    }
    // Nothing of this voucher is in the open year's file yet, so returning here leaves no
    // half-written voucher. Masters added while translating its other accounts do stay. The note
    // names the missing master, while p.passed feeds the summary line.
    if (!map.missing.isEmpty()) {
        notes << MergeYear::rowName(docId.toInt(), prefix, docNo, date) +
                     QStringLiteral(" not merged: the source has no %1").arg(map.missing);
        p.passed.lacking << MergeYear::numberName(prefix, docNo);
        return false;
    }

    // DocId, DocPref, DocNo and DocDate are copied as the source has them, which is why the number
    // had to be free. Company, year and status come from the open context, and the accounts from
    // the translation above.
    DocumentWriter::Row header =
        mergeVouchersCopy(src, {QStringLiteral("File1Id"), QStringLiteral("NewId"), QStringLiteral("OldId"),
                                QStringLiteral("SttsId"), QStringLiteral("ActId"), QStringLiteral("GrpId"),
                                QStringLiteral("DrawnBank"), QStringLiteral("SManId")});
    header << qMakePair(QStringLiteral("NewId"), QVariant(p.ctx.companyId))
           << qMakePair(QStringLiteral("OldId"), QVariant(p.ctx.yearId))
           << qMakePair(QStringLiteral("SttsId"), QVariant(p.ctx.sttsId))
           << qMakePair(QStringLiteral("ActId"), QVariant(actId))
           << qMakePair(QStringLiteral("GrpId"), QVariant(map.group(actId)))
           << qMakePair(QStringLiteral("DrawnBank"), QVariant(bank))
           << qMakePair(QStringLiteral("SManId"), QVariant(salesman));
    const qint64 file1Id = mergeVouchersInsert(p, QStringLiteral("File1"), QStringLiteral("File1Id"), header);

    // A party's amounts on each side, kept on account once the voucher is written.
    QHash<QPair<qint64, QString>, double> onAccount;
    // QHash has no fixed order of iteration. This list keeps the keys as first met, so the items
    // are applied in the order of the voucher itself.
    QList<QPair<qint64, QString>> order;
    // Sums by account and side, for parties of Kind::Vouchers only. Two credit lines of 300 and
    // 200 for one party become a single 500, while a debit of 100 for the same party is kept as a
    // separate entry.
    const auto party = [&](qint64 account, const QString& effect, double amount) {
        if (kind != Kind::Vouchers || !BillWise::isParty(p.cn.cnMaster, account))
            return;
        const QPair<qint64, QString> key{account, effect};
        if (!onAccount.contains(key))
            order << key;
        onAccount[key] += amount;
    };
    // The header's account is one side of the voucher and counts with the full DocAmt; the
    // accounts of the lines are added as they are written below.
    party(actId, mergeVouchersEffect(src.value(QStringLiteral("ActEffect"))),
          src.value(QStringLiteral("DocAmt")).toDouble());
    for (Line& l : lines) {
        l.row << qMakePair(QStringLiteral("File1Id"), QVariant(file1Id));
        const qint64 file2Id =
            mergeVouchersInsert(p, QStringLiteral("File2"), QStringLiteral("File2Id"), l.row);
        // Sub-lines must wait for the File2Id just returned, as it ties them to their line under
        // the new keys.
        for (DocumentWriter::Row& sub : l.subLines) {
            sub << qMakePair(QStringLiteral("File1Id"), QVariant(file1Id))
                << qMakePair(QStringLiteral("File2Id"), QVariant(file2Id));
            mergeVouchersInsert(p, QStringLiteral("File3"), QStringLiteral("File3Id"), sub);
        }
        party(l.actId, l.effect, l.amt);
    }
    // Notes name no master, so they can be read this late: nothing in them could have refused the
    // voucher. Withdrawals and other vouchers do not get File4 rows.
    if (kind == Kind::CashDeposits) {
        for (const QSqlRecord& n :
             mergeVouchersRows(p.sourceYear,
                               QStringLiteral("SELECT Note, Nos FROM File4 WHERE File1Id = ? ORDER BY "
                                              "File4Id"),
                               {sourceId}))
            mergeVouchersInsert(p, QStringLiteral("File4"), QStringLiteral("File4Id"),
                                {{QStringLiteral("File1Id"), file1Id},
                                 {QStringLiteral("Note"), n.value(0)},
                                 {QStringLiteral("Nos"), n.value(1)}});
    }
    for (const auto& key : order) {
        // The item carries the source voucher's kind, prefix, number and date but the new File1Id
        // and the open company, year and location. It is applied once for each party and side,
        // with the summed amount.
        const BillWise::Document item{p.ctx.companyId, p.ctx.yearId, p.ctx.locId, docId.toInt(),
                                      prefix,          docNo,        date,        p.ctx.today,
                                      file1Id,         key.first,    key.second};
        BillWise::applyOnAccount(p.cn.cnYear, item, map.group(key.first), onAccount.value(key));
    }
    return true;
}

// One source opening balance: added for an account the open year lacks (true), else its amount
// taken as chosen; a party's opening item follows what the balance moved.
bool mergeVouchersOpeningBalance(const MergeYear::Place& p, const QSqlRecord& r, QStringList& notes)
{
    MergeYear::Mapper map{p, {}, {}};
    const qint64 actId = map.account(mergeVouchersId(r, "ActId"));
    // Tests the id and not map.missing, because a row whose ActId is 0 or NULL leaves `missing`
    // empty and would otherwise slip through.
    if (actId <= 0) {
        notes << QStringLiteral("Opening balance of account %1 not merged: the source has no such account")
                     .arg(mergeVouchersId(r, "ActId"));
        return false;
    }
    const double source = r.value(QStringLiteral("OpAmt")).toDouble();
    const qint64 grpId = map.group(actId);
    QSqlQuery have =
        db::exec(p.cn.cnYear,
                 QStringLiteral("SELECT OpBalId, OpAmt FROM OpBal WHERE NewId = ? AND OldId = ? AND "
                                "ActId = ? ORDER BY OpBalId LIMIT 1"),
                 {p.ctx.companyId, p.ctx.yearId, actId});
    // For an account the open year lacks, the balance moves from 0 to the source's figure, so its
    // opening item is built from the whole amount.
    double before = 0, after = source;
    const bool added = !have.next();
    if (!added) {
        before = have.value(1).toDouble();
        // With 1000 held and -250 in the source, Add gives 750, a move of -250. With 400 in the
        // source, Replace gives 400, a move of -600. Skip gives back the held figure and so no
        // move.
        after = BillWise::paisa(openingFigure(p.opening, before, source));
        db::exec(p.cn.cnYear, QStringLiteral("UPDATE OpBal SET OpAmt = ? WHERE OpBalId = ?"),
                 {after, have.value(0)});
    } else {
        mergeVouchersInsert(p, QStringLiteral("OpBal"), QStringLiteral("OpBalId"),
                            {{QStringLiteral("NewId"), p.ctx.companyId},
                             {QStringLiteral("OldId"), p.ctx.yearId},
                             {QStringLiteral("SttsId"), p.ctx.sttsId},
                             {QStringLiteral("DocPref"), r.value(QStringLiteral("DocPref")).toString()},
                             {QStringLiteral("DocNo"), r.value(QStringLiteral("DocNo"))},
                             {QStringLiteral("DocDate"), r.value(QStringLiteral("DocDate"))},
                             {QStringLiteral("ActId"), actId},
                             {QStringLiteral("ActGrpId"), grpId},
                             {QStringLiteral("OpAmt"), source},
                             {QStringLiteral("OpRmk"), r.value(QStringLiteral("OpRmk")).toString()}});
    }
    // The balance row is written for every account; only the bill-wise item is withheld, from the
    // listed accounts and from those that are not parties.
    if (std::find(std::begin(kMergeVouchersNoItems), std::end(kMergeVouchersNoItems), actId) ==
            std::end(kMergeVouchersNoItems) &&
        BillWise::isParty(p.cn.cnMaster, actId))
        mergeVouchersMoveOpeningItem(p, actId, grpId, after - before);
    // A changed balance answers false, so the step's count covers only added rows.
    return added;
}

// One source opening stock row: added for a product the open year lacks under any opening kind
// (true), with the open company's groups of the product; else its quantity taken as chosen.
bool mergeVouchersOpeningStock(const MergeYear::Place& p, const QSqlRecord& r, QStringList& notes)
{
    MergeYear::Mapper map{p, {}, {}};
    const qint64 prdId = map.product(mergeVouchersId(r, "PrdId"));
    const qint64 unitId = map.unit(mergeVouchersId(r, "UnitId"));
    // The second test catches a missing unit while the product is known. A product id of 0 leaves
    // `missing` empty, hence the separate wording in the note. A row naming no unit at all is not
    // refused.
    if (prdId <= 0 || !map.missing.isEmpty()) {
        notes << QStringLiteral("Opening stock of product %1 not merged: the source has no %2")
                     .arg(mergeVouchersId(r, "PrdId"))
                     .arg(map.missing.isEmpty() ? QStringLiteral("such product") : map.missing);
        return false;
    }
    const double source = r.value(QStringLiteral("Qty")).toDouble();
    QSqlQuery have =
        db::exec(p.cn.cnYear,
                 QStringLiteral("SELECT OpStkId, Qty FROM OpStk WHERE NewId = ? AND OldId = ? AND "
                                "PrdId = ? ORDER BY OpStkId LIMIT 1"),
                 {p.ctx.companyId, p.ctx.yearId, prdId});
    // Only Qty changes on a row already held. A product on two source rows is inserted by the
    // first and found here by the second: under Add, 5 and 3 end as 8 and count as one row added.
    if (have.next()) {
        db::exec(p.cn.cnYear, QStringLiteral("UPDATE OpStk SET Qty = ? WHERE OpStkId = ?"),
                 {openingFigure(p.opening, have.value(1).toDouble(), source), have.value(0)});
        return false;
    }
    // The source's group ids mean nothing in the open company, so both are read from its own
    // masters: the product gives its group, and the group its main group.
    const qint64 grpId =
        db::scalar(p.cn.cnMaster, QStringLiteral("SELECT PrdGrpId FROM PrdMst WHERE PrdId = ?"), {prdId})
            .toLongLong();
    const qint64 mainId =
        db::scalar(p.cn.cnMaster, QStringLiteral("SELECT PrdGrpMnId FROM PrdGrpMst WHERE PrdGrpId = ?"),
                   {grpId})
            .toLongLong();
    // DocId is not in the list, so the new row keeps the opening kind it was selected by. SrNo is
    // one above the highest in the whole table, not only in this company or year.
    DocumentWriter::Row row = mergeVouchersCopy(
        r, {QStringLiteral("OpStkId"), QStringLiteral("NewId"), QStringLiteral("OldId"),
            QStringLiteral("SrNo"), QStringLiteral("PrdId"), QStringLiteral("UnitId"),
            QStringLiteral("RefId"), QStringLiteral("PrdGrpId"), QStringLiteral("PrdGrpMnId")});
    row << qMakePair(QStringLiteral("NewId"), QVariant(p.ctx.companyId))
        << qMakePair(QStringLiteral("OldId"), QVariant(p.ctx.yearId))
        << qMakePair(QStringLiteral("SrNo"),
                     QVariant(db::scalar(p.cn.cnYear,
                                         QStringLiteral("SELECT coalesce(max(SrNo), 0) + 1 FROM OpStk"))
                                  .toLongLong()))
        << qMakePair(QStringLiteral("PrdId"), QVariant(prdId))
        << qMakePair(QStringLiteral("UnitId"), QVariant(unitId))
        << qMakePair(QStringLiteral("RefId"), QVariant(1))
        << qMakePair(QStringLiteral("PrdGrpId"), QVariant(grpId))
        << qMakePair(QStringLiteral("PrdGrpMnId"), QVariant(mainId));
    mergeVouchersInsert(p, QStringLiteral("OpStk"), QStringLiteral("OpStkId"), row);
    return true;
}

} // namespace

// With 100 held and 40 in the source, Add gives 140, Replace 40 and Skip 100. Nothing is rounded
// here; the balance step rounds the result itself, the stock step stores it as it is.
double openingFigure(MergeYear::Opening choice, double existing, double source)
{
    switch (choice) {
    case MergeYear::Opening::Add:
        return existing + source;
    case MergeYear::Opening::Replace:
        return source;
    case MergeYear::Opening::Skip:
        break;
    }
    return existing;
}

// The title also serves as the tag of failure and passed-over lines. The `true` limits the rows to
// dates within the open year. An empty list of kinds still yields a line, with a count of 0.
MergeMasters::StepResult vouchers(const MergeYear::Place& p, const QString& title, const QList<int>& kinds,
                                  Kind kind)
{
    return MergeYear::runStep(p, title, title, [&](QStringList& notes) {
        return MergeYear::eachRowOfKinds(
            p, QStringLiteral("File1"), QStringLiteral("File1Id"), kinds, true,
            [&](const QSqlRecord& r) { return mergeVouchersOne(p, r, kind, notes); });
    });
}

// The date test comes before runStep, so a source year that does not qualify opens no transaction
// and clears nothing in Place. The rows are read in one go, which gives the progress its total.
std::optional<MergeMasters::StepResult> openingBalances(const MergeYear::Place& p)
{
    if (!mergeVouchersStartsWithin(p))
        return std::nullopt;
    return MergeYear::runStep(
        p, QStringLiteral("Opening Balance"), QStringLiteral("Opening balance"), [&p](QStringList& notes) {
            return MergeYear::eachRow(
                p,
                mergeVouchersRows(
                    p.sourceYear,
                    QStringLiteral("SELECT * FROM OpBal WHERE NewId = ? AND OldId = ? ORDER BY OpBalId"),
                    {p.masters.sourceCompanyId, p.sourceYearId}),
                [&](const QSqlRecord& r) { return mergeVouchersOpeningBalance(p, r, notes); });
        });
}

// Works like openingBalances(), but reads only rows of the opening stock kind, since OpStk is also
// selected by DocId.
std::optional<MergeMasters::StepResult> openingStock(const MergeYear::Place& p)
{
    if (!mergeVouchersStartsWithin(p))
        return std::nullopt;
    return MergeYear::runStep(
        p, QStringLiteral("Opening Stock"), QStringLiteral("Opening stock"), [&p](QStringList& notes) {
            return MergeYear::eachRow(
                p,
                mergeVouchersRows(
                    p.sourceYear,
                    QStringLiteral("SELECT * FROM OpStk WHERE NewId = ? AND OldId = ? AND DocId = ? "
                                   "ORDER BY OpStkId"),
                    {p.masters.sourceCompanyId, p.sourceYearId, kMergeVouchersOpeningStock}),
                [&](const QSqlRecord& r) { return mergeVouchersOpeningStock(p, r, notes); });
        });
}

} // namespace MergeVouchers
