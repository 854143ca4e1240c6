/*
 * Brings one company's carried bills in the next year's file into step with the open year, in two
 * passes under one transaction. The first walks the party accounts and drops carried items and
 * adjustments whose source sourceExists cannot find; the second walks the open-year items and
 * adds, resizes or deletes their copies. Copies are found by the eight identity values, not by
 * AgA1Id, because a copy has a row key of its own. Before an item is deleted, releaseAgainst
 * clears the adjustments that point at it.
 */
#include "CarryBills.h"

#include "BillWise.h"
#include "BillWiseRows.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace CarryBills {
namespace {

using BillWise::Rows::Adjustment;
using BillWise::Rows::Item;

// itemOf reads these columns by position, so a column added or moved here must be moved there too.
// The text ends after the table name with a space so that each caller can append its own WHERE.
const QString kItemColumns = QStringLiteral(
    "SELECT AgA1Id, NewId, OldId, LocId, DocId, coalesce(DocPref, ''), DocNo, DocDate, DueDate, "
    "File1Id, GrpId, ActId, trim(coalesce(ActEffect, '')), DocAmt, coalesce(AgA1Ext, '') FROM AgA1 ");

// The identity of a document on an account, as the item and adjustment look-ups compare it.
const QString kIdentity = QStringLiteral(
    "NewId = ? AND OldId = ? AND LocId = ? AND DocId = ? AND upper(trim(coalesce(DocPref, ''))) = ? "
    "AND DocNo = ? AND ActId = ? AND trim(coalesce(ActEffect, '')) = ?");

// Amounts are doubles, so each difference is rounded to two decimals before it is compared. The
// 0.004 used as tolerance below is under half of the smallest unit, 0.01, so it absorbs binary
// noise but never hides a real difference.
double billPaisa(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

// The query must already stand on a row of kItemColumns. Dates are cut to ten characters so that a
// stored time part does not spoil the ISO parse; an empty date becomes an invalid QDate.
Item itemOf(const QSqlQuery& q)
{
    Item it;
    it.aga1Id = q.value(0).toLongLong();
    it.newId = q.value(1).toInt();
    it.oldId = q.value(2).toInt();
    it.locId = q.value(3).toInt();
    it.docId = q.value(4).toInt();
    it.docPref = q.value(5).toString();
    it.docNo = q.value(6).toLongLong();
    it.docDate = QDate::fromString(q.value(7).toString().left(10), Qt::ISODate);
    it.dueDate = QDate::fromString(q.value(8).toString().left(10), Qt::ISODate);
    it.file1Id = q.value(9).toLongLong();
    it.grpId = q.value(10).toLongLong();
    it.actId = q.value(11).toLongLong();
    it.effect = q.value(12).toString();
    it.amount = q.value(13).toDouble();
    it.ext = q.value(14).toString();
    return it;
}

// The values stand in the order of the eight placeholders in kIdentity. The prefix and side are
// normalised here because the SQL side compares trimmed text, the prefix in upper case as well.
db::Params identityOf(const BillWise::Rows::BillColumns& c)
{
    return {c.newId, c.oldId, c.locId,           c.docId, BillWise::Rows::prefixKey(c.docPref),
            c.docNo, c.actId, c.effect.trimmed()};
}

// The document behind a carried row is still in the open year: a document, an accounts voucher,
// or for kind -1 the account's opening balance.
bool sourceExists(const YearEnd::OpenYear& open, const BillWise::Rows::BillColumns& c)
{
    // An opening balance is matched on company, year and account alone; the row's number and
    // prefix play no part.
    if (c.docId == -1)
        return db::exists(open.year,
                          QStringLiteral("SELECT 1 FROM OpBal WHERE NewId = ? AND OldId = ? AND ActId = ?"),
                          {c.newId, c.oldId, c.actId});
    // A match in either table is enough. File1 holds its kind as text, which is why the number is
    // turned into a string for that look-up, while SP compares it as a number. Location, account
    // and side are not compared.
    const QString key = BillWise::Rows::prefixKey(c.docPref);
    return db::exists(open.year,
                      QStringLiteral("SELECT 1 FROM SP WHERE NewId = ? AND OldId = ? AND DocId = ? AND "
                                     "upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ?"),
                      {c.newId, c.oldId, c.docId, key, c.docNo}) ||
           db::exists(
               open.year,
               QStringLiteral("SELECT 1 FROM File1 WHERE NewId = ? AND OldId = ? AND trim(DocId) = ? AND "
                              "upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ?"),
               {c.newId, c.oldId, QString::number(c.docId), key, c.docNo});
}

// Gives back to the applying documents up to `excess` of what they applied against the item,
// latest first; a row given back whole is deleted. Returns what was given back.
double releaseAgainst(const QSqlDatabase& cn, const Item& item, double excess)
{
    // Walks the list from its end and takes from each row the smaller of its amount and what is
    // still to be released. With rows of 300 and 500 and an excess of 600, the 500 is given back
    // whole and deleted, then 100 comes off the 300, leaving 200. An excess of 1e15 is the
    // callers' way of saying everything.
    QList<Adjustment> against = BillWise::Rows::adjustmentsAgainst(cn, item.aga1Id);
    double given = 0;
    for (auto it = against.crbegin(); it != against.crend() && excess > 0.004; ++it) {
        const double take = billPaisa(std::min(it->adjAmt, excess));
        BillWise::Rows::handBack(cn, *it, take, BillWise::Rows::ownerMark(item.ext) + it->ext, false);
        if (take >= it->adjAmt - 0.004)
            db::exec(cn, QStringLiteral("DELETE FROM AgA2 WHERE AgA2Id = ?"), {it->aga2Id});
        else
            db::exec(cn, QStringLiteral("UPDATE AgA2 SET AdjAmt = round(AdjAmt - ?, 2) WHERE AgA2Id = ?"),
                     {take, it->aga2Id});
        excess = billPaisa(excess - take);
        given += take;
    }
    return given;
}

// The statement must yield one value; the callers wrap SUM in coalesce so that no matching rows
// count as zero.
double sumOf(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    return billPaisa(db::scalar(cn, sql, params).toDouble());
}

} // namespace

YearEnd::StepReport updateUnadjustedBills(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                          WorkProgress* progress)
{
    YearEnd::StepReport report{QStringLiteral("Unadjusted bills"), {}, false};
    const QSqlDatabase& cn = next.cn;
    db::Transaction tx(cn, {open.year});
    int removed = 0, added = 0, changed = 0, settled = 0;

    // 1. Carried rows of party accounts whose document has gone from the open year.
    QList<qint64> parties;
    {
        // The account type is coalesced because NULL NOT IN (...) is NULL in SQL, which would
        // silently drop accounts without a type. kNonPartyTypes is spliced into the statement as
        // text, so it must stay a valid SQL list.
        QSqlQuery q =
            db::exec(open.masters,
                     QStringLiteral("SELECT ActMst.ActId FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                                    "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND "
                                    "upper(trim(coalesce(ActGrpType, ''))) NOT IN (") +
                         QString(BillWise::kNonPartyTypes) + QStringLiteral(") ORDER BY ActMst.ActId"),
                     {open.companyId});
        while (q.next())
            parties << q.value(0).toLongLong();
    }
    int done = 0;
    for (qint64 actId : parties) {
        if (progress)
            progress->step(++done, int(parties.size()));
        // The rows are collected before anything is changed, since the loop below deletes from the
        // same table. The OldId filter limits the pass to rows that carry the open year's
        // identity, leaving the next year's own items alone.
        QList<Item> items;
        {
            QSqlQuery q =
                db::exec(cn,
                         kItemColumns + QStringLiteral("WHERE ActId = ? AND NewId = ? AND OldId = ? "
                                                       "ORDER BY AgA1Id"),
                         {actId, open.companyId, open.yearId});
            while (q.next())
                items << itemOf(q);
        }
        for (const Item& item : items) {
            if (sourceExists(open, item))
                continue;
            // This must come before the DELETE: the adjustments to give back are found through the
            // item's key.
            releaseAgainst(cn, item, 1e15);
            db::exec(cn, QStringLiteral("DELETE FROM AgA1 WHERE AgA1Id = ?"), {item.aga1Id});
            ++removed;
        }
        // Despite its name, the list holds every adjustment of the account with the open year's
        // identity; the check in the loop decides which go. It is read after the item pass, so
        // rows deleted there are no longer in it.
        QList<qint64> gone;
        {
            QSqlQuery q = db::exec(cn,
                                   QStringLiteral("SELECT AgA2Id FROM AgA2 WHERE ActId = ? AND NewId = ? AND "
                                                  "OldId = ? ORDER BY AgA2Id"),
                                   {actId, open.companyId, open.yearId});
            while (q.next())
                gone << q.value(0).toLongLong();
        }
        for (qint64 id : gone) {
            const Adjustment x = BillWise::Rows::adjustment(cn, id, nullptr);
            if (sourceExists(open, x))
                continue;
            // Here the applying document itself is missing, so the row is simply deleted and
            // nothing is handed back to it.
            db::exec(cn, QStringLiteral("DELETE FROM AgA2 WHERE AgA2Id = ?"), {id});
            ++removed;
        }
    }

    // 2. Every open-year item brought to its remainder.
    QList<Item> bills;
    {
        // There is no OldId filter here, so items that came into the open year from earlier years
        // are brought to their remainder as well.
        QSqlQuery q = db::exec(open.year, kItemColumns + QStringLiteral("WHERE NewId = ? ORDER BY AgA1Id"),
                               {open.companyId});
        while (q.next())
            bills << itemOf(q);
    }
    done = 0;
    for (const Item& b : bills) {
        if (progress)
            progress->step(++done, int(bills.size()));
        // A bill of 1000 with 600 adjusted in the open year gives r = 400. The plus sign before
        // NewId does not change the value; in SQLite it keeps an index on that column from being
        // chosen, leaving the search to AgA1Id.
        const double r = billPaisa(
            b.amount -
            sumOf(open.year,
                  QStringLiteral("SELECT coalesce(SUM(AdjAmt), 0) FROM AgA2 WHERE AgA1Id = ? AND +NewId = ?"),
                  {b.aga1Id, open.companyId}));
        // An item adjusted beyond its amount is passed over entirely. A remainder of exactly zero
        // goes on, because its copy still has to be emptied and deleted below.
        if (r < 0)
            continue;
        const db::Params identity = identityOf(b);
        // What the document itself applied in the next year stands first; only an excess over the
        // remainder is taken back from it.
        double v = sumOf(cn, QStringLiteral("SELECT coalesce(SUM(AdjAmt), 0) FROM AgA2 WHERE ") + kIdentity,
                         identity);
        if (v > r) {
            // With r = 400 and rows of 300 and 200, v is 500 and the excess 100: the first row
            // drops to 200 and the second stays. Rows are trimmed from the lowest key up, the
            // opposite direction to releaseAgainst.
            double excess = billPaisa(v - r);
            QSqlQuery q = db::exec(cn,
                                   QStringLiteral("SELECT AgA2Id, AdjAmt FROM AgA2 WHERE ") + kIdentity +
                                       QStringLiteral(" ORDER BY AgA2Id"),
                                   identity);
            QList<QPair<qint64, double>> rows;
            while (q.next())
                rows << qMakePair(q.value(0).toLongLong(), q.value(1).toDouble());
            for (const auto& [id, adj] : rows) {
                if (excess <= 0.004)
                    break;
                const double take = billPaisa(std::min(adj, excess));
                if (take >= adj - 0.004)
                    db::exec(cn, QStringLiteral("DELETE FROM AgA2 WHERE AgA2Id = ?"), {id});
                else
                    db::exec(cn,
                             QStringLiteral("UPDATE AgA2 SET AdjAmt = round(AdjAmt - ?, 2) WHERE AgA2Id = ?"),
                             {take, id});
                excess = billPaisa(excess - take);
            }
            v = r;
            ++changed;
        }
        // Cannot be negative, since v was brought down to r above. With r = 400 and v = 150 the
        // copy has to stand at 250.
        const double target = billPaisa(r - v);

        QList<Item> copies;
        {
            QSqlQuery q = db::exec(
                cn, kItemColumns + QStringLiteral("WHERE ") + kIdentity + QStringLiteral(" ORDER BY AgA1Id"),
                identity);
            while (q.next())
                copies << itemOf(q);
        }
        if (copies.isEmpty()) {
            if (target > 0) {
                Item copy = b;
                // The key read from the open year means nothing in this file; the one that
                // insertItem returns is used from here on.
                copy.aga1Id = 0;
                copy.amount = target;
                const qint64 id = BillWise::Rows::insertItem(cn, copy);
                // The remark is fetched separately because kItemColumns does not read it, so the
                // Item passed to insertItem cannot carry it.
                db::exec(cn, QStringLiteral("UPDATE AgA1 SET DocRmk = ? WHERE AgA1Id = ?"),
                         {db::scalar(open.year,
                                     QStringLiteral("SELECT coalesce(DocRmk, '') FROM AgA1 WHERE AgA1Id = ?"),
                                     {b.aga1Id})
                              .toString(),
                          id});
                ++added;
            }
            continue;
        }
        // One copy per bill: a second one (left by an older run) joins the first.
        for (int i = copies.size() - 1; i >= 1; --i) {
            // The duplicate's amount is not added to the first copy, which is set to the full
            // target just below; only what was applied against the duplicate needs handing back.
            // Counting down to index 1 keeps the copy with the lowest key.
            releaseAgainst(cn, copies[i], 1e15);
            db::exec(cn, QStringLiteral("DELETE FROM AgA1 WHERE AgA1Id = ?"), {copies[i].aga1Id});
        }
        Item copy = copies.first();
        // Writing only on a real difference lets a repeat run leave the row and the count alone.
        // Having had duplicates forces the write even if the first copy's amount already fits.
        if (std::abs(copy.amount - target) > 0.004 || copies.size() > 1) {
            db::exec(
                cn,
                QStringLiteral("UPDATE AgA1 SET DocAmt = ?, DocDate = ?, DueDate = ?, File1Id = ?, GrpId = ? "
                               "WHERE AgA1Id = ?"),
                {target, BillWise::Rows::isoDate(b.docDate), BillWise::Rows::isoDate(b.dueDate), b.file1Id,
                 b.grpId, copy.aga1Id});
            copy.amount = target;
            ++changed;
        }
        // Measured against the new target: with 400 applied and a target of 250, 150 goes back.
        // When the target is zero, all of it is released, so the deletion below leaves no
        // adjustment pointing at a missing item.
        const double against = sumOf(
            cn, QStringLiteral("SELECT coalesce(SUM(AdjAmt), 0) FROM AgA2 WHERE AgA1Id = ?"), {copy.aga1Id});
        if (against > target + 0.004)
            releaseAgainst(cn, copy, billPaisa(against - target));
        if (target <= 0.004) {
            db::exec(cn, QStringLiteral("DELETE FROM AgA1 WHERE AgA1Id = ?"), {copy.aga1Id});
            ++settled;
        }
    }
    tx.commit();
    report.lines << QStringLiteral(
                        "Updating Account Adjustments done: %1 bills carried, %2 changed, %3 settled, "
                        "%4 removed.")
                        .arg(added)
                        .arg(changed)
                        .arg(settled)
                        .arg(removed);
    return report;
}

} // namespace CarryBills
