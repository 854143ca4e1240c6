/*
 * Repairs the bill-wise tables of a year file, holding open items (AgA1) and the adjustments
 * applied to them (AgA2) against documents in SP, vouchers in File1 and File2 and opening balances
 * in OpBal. rebuild runs twelve steps in a fixed order, and runStep gives each its own
 * transaction, so a failed step is undone and reported while the others stand. The first nine
 * remove or release wrong rows; the last three trim, top up and add against the posting lines and
 * build on what is left. removeUnadjustedBills is a separate pass in one transaction.
 */
#include "BillWiseRepair.h"

#include "BillWiseRows.h"
#include "FormErrors.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <functional>

namespace BillWiseRepair {
namespace {

using BillWise::Rows::Adjustment;
using BillWise::Rows::prefixKey;

// Sums of doubles drift, so 0.1 + 0.2 is brought back to 0.3 before it is compared or stored.
double repairPaisa(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

// An AgA1 or AgA2 row as the checks read it.
struct BillRow
{
    // AgA1Id or AgA2Id, by the table the row came from. release() reads just id and ext of an
    // item, which is why removeUnadjustedBills can leave the other fields at their defaults.
    qint64 id = 0;
    // newId is the company and oldId the year. docId is the kind of document, not a row key; a
    // document is found by kind, prefix and number together.
    int newId = 0, oldId = 0, locId = 0, docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QString docDate;
    qint64 file1Id = 0;
    qint64 actId = 0;
    QString effect;
    double amount = 0; // DocAmt of an item, AdjAmt of an adjustment
    QString ext;
};

// Reads the rows of the open company, year and location into a list before it returns, so the
// steps can delete and update the same table while they loop. kinds goes into the SQL text as it
// is and must be a comma-separated list of numbers from the code; an empty one leaves the kind
// open, as step 6 needs.
QList<BillRow> rowsOf(const YearEnd::OpenYear& open, const QString& table, const QString& kinds)
{
    // The two tables differ here in the names of their key, amount and extension columns; the
    // order of the selected columns is the same, so one reading loop serves both.
    const bool items = table == QLatin1String("AgA1");
    QString sql =
        QStringLiteral(
            "SELECT %1, NewId, OldId, LocId, DocId, coalesce(DocPref, ''), DocNo, DocDate, File1Id, "
            "ActId, trim(coalesce(ActEffect, '')), %2, coalesce(%3, '') FROM %4 WHERE NewId = ? "
            "AND OldId = ? AND LocId = ?")
            .arg(items ? QStringLiteral("AgA1Id") : QStringLiteral("AgA2Id"),
                 items ? QStringLiteral("DocAmt") : QStringLiteral("AdjAmt"),
                 items ? QStringLiteral("AgA1Ext") : QStringLiteral("AgA2Ext"), table);
    if (!kinds.isEmpty())
        sql += QStringLiteral(" AND DocId IN (") + kinds + u')';
    QSqlQuery q =
        db::exec(open.year, sql + QStringLiteral(" ORDER BY 1"), {open.companyId, open.yearId, open.locId});
    QList<BillRow> rows;
    while (q.next()) {
        BillRow r;
        r.id = q.value(0).toLongLong();
        r.newId = q.value(1).toInt();
        r.oldId = q.value(2).toInt();
        r.locId = q.value(3).toInt();
        r.docId = q.value(4).toInt();
        r.docPref = q.value(5).toString();
        r.docNo = q.value(6).toLongLong();
        r.docDate = q.value(7).toString();
        r.file1Id = q.value(8).toLongLong();
        r.actId = q.value(9).toLongLong();
        r.effect = q.value(10).toString();
        r.amount = q.value(11).toDouble();
        r.ext = q.value(12).toString();
        rows << r;
    }
    return rows;
}

// What others applied against the item goes back to them; the item goes unless kept. Without
// withAccount an applying document's own item under any account takes the amount.
void release(const QSqlDatabase& cn, const BillRow& item, bool withAccount, bool keepItem)
{
    // The amount is given back first and the adjustment deleted after it, both inside the caller's
    // transaction, so a failure between the two cannot lose the amount or count it twice.
    for (const Adjustment& x : BillWise::Rows::adjustmentsAgainst(cn, item.id)) {
        const QString ext = BillWise::Rows::ownerMark(item.ext) + x.ext;
        if (withAccount) {
            BillWise::Rows::handBack(cn, x, x.adjAmt, ext, false);
        } else {
            // ActId is left out of the search on purpose of this mode, and the lowest AgA1Id wins
            // when the document has several items. The prefix is compared trimmed and in upper
            // case, so " ab" and "AB" are the same prefix.
            const QVariant own = db::scalar(
                cn,
                QStringLiteral(
                    "SELECT AgA1Id FROM AgA1 WHERE NewId = ? AND OldId = ? AND DocId = ? AND "
                    "upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ? AND LocId = ? ORDER BY AgA1Id"),
                {x.newId, x.oldId, x.docId, prefixKey(x.docPref), x.docNo, x.locId});
            // Without an item of its own the document is served as in the other mode. With one,
            // the amount is added to it: an item of 200 that gets 300 back stands at 500.
            if (own.isNull())
                BillWise::Rows::handBack(cn, x, x.adjAmt, ext, false);
            else
                db::exec(cn, QStringLiteral("UPDATE AgA1 SET DocAmt = round(DocAmt + ?, 2) WHERE AgA1Id = ?"),
                         {repairPaisa(x.adjAmt), own});
        }
        db::exec(cn, QStringLiteral("DELETE FROM AgA2 WHERE AgA2Id = ?"), {x.aga2Id});
    }
    if (!keepItem)
        db::exec(cn, QStringLiteral("DELETE FROM AgA1 WHERE AgA1Id = ?"), {item.id});
}

// Removes the adjustment alone and changes no open item; giving amounts back is the work of
// release().
void deleteAdjustment(const QSqlDatabase& cn, const BillRow& row)
{
    db::exec(cn, QStringLiteral("DELETE FROM AgA2 WHERE AgA2Id = ?"), {row.id});
}

// Does not compare the account, so a document that has moved to another party still counts as
// existing. documentOfOtherParty answers that part.
bool documentExists(const YearEnd::OpenYear& open, const BillRow& r)
{
    return db::exists(open.year,
                      QStringLiteral("SELECT 1 FROM SP WHERE NewId = ? AND OldId = ? AND DocId = ? AND "
                                     "upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ?"),
                      {r.newId, r.oldId, r.docId, prefixKey(r.docPref), r.docNo});
}

// True when the document is there under a different Act1Id. A document that is gone gives false,
// which is why step 1 asks documentExists as well.
bool documentOfOtherParty(const YearEnd::OpenYear& open, const BillRow& r)
{
    return db::exists(open.year,
                      QStringLiteral("SELECT 1 FROM SP WHERE NewId = ? AND OldId = ? AND DocId = ? AND "
                                     "upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ? AND Act1Id <> ?"),
                      {r.newId, r.oldId, r.docId, prefixKey(r.docPref), r.docNo, r.actId});
}

// The voucher still posts the account: on a line, or for journals and notes on its own account.
bool voucherPostsAccount(const YearEnd::OpenYear& open, const BillRow& r)
{
    if (db::exists(open.year,
                   QStringLiteral("SELECT 1 FROM File1 JOIN File2 ON File1.File1Id = File2.File1Id WHERE "
                                  "File1.File1Id = ? AND File2.ActId = ?"),
                   {r.file1Id, r.actId}))
        return true;
    // For kinds 67 and 68 a matching line is required; for the other kinds the account on the
    // voucher's header is enough.
    return r.docId != 67 && r.docId != 68 &&
           db::exists(open.year, QStringLiteral("SELECT 1 FROM File1 WHERE File1Id = ? AND ActId = ?"),
                      {r.file1Id, r.actId});
}

// Asks for a row of the account in that company and year; the amount of the balance plays no part.
bool openingBalanceExists(const YearEnd::OpenYear& open, const BillRow& r)
{
    return db::exists(open.year,
                      QStringLiteral("SELECT 1 FROM OpBal WHERE NewId = ? AND OldId = ? AND ActId = ?"),
                      {r.newId, r.oldId, r.actId});
}

// A step over rows: each row the test finds wrong is repaired; the count goes into the report.
YearEnd::StepReport runStep(const YearEnd::OpenYear& open, int number, const QString& what,
                            WorkProgress* progress, const std::function<int()>& body)
{
    YearEnd::StepReport report{QStringLiteral("Checking step %1 of 12...").arg(number), {}, false};
    if (progress)
        progress->setLabel(report.title);
    try {
        // Declared inside the try block, so when the body throws, the transaction ends uncommitted
        // before the handler builds its report. The exception stops here, and rebuild goes on to
        // the next step.
        db::Transaction tx(open.year);
        const int repaired = body();
        tx.commit();
        report.lines << QStringLiteral("%1: %2").arg(what).arg(repaired);
    } catch (const std::exception& e) {
        report.failed = true;
        report.lines << what + QStringLiteral(": not done, nothing of this step was written: ") +
                            FormErrors::describe(e);
    }
    // Reached after a failed step too, so the progress moves on either way.
    if (progress)
        progress->step(number, 12);
    return report;
}

// The posting lines of the kind in the open year, as the three checks read them.
struct PostingLine
{
    qint64 file1Id = 0;
    QString docPref;
    qint64 docNo = 0;
    QString docDate;
    // docAmt is the voucher's amount from File1 and amt the amount of this line from File2. A
    // voucher of 1000 posted as 600 and 400 gives two entries, both with docAmt 1000.
    double docAmt = 0;
    double amt = 0;
    qint64 actId = 0;
    qint64 grpId = 0;
    QString effect;
};

// Gives one entry for each File2 line, so a voucher with three lines appears three times. The list
// is complete before the repairs start to write.
QList<PostingLine> postingLines(const YearEnd::OpenYear& open, int kind)
{
    // trim() yields text, so the kind is bound as text too and like is compared with like.
    QSqlQuery q = db::exec(
        open.year,
        QStringLiteral("SELECT File1.File1Id, coalesce(File1.DocPref, ''), File1.DocNo, File1.DocDate, "
                       "File1.DocAmt, File2.Amt, File2.ActId, File2.GrpId, "
                       "trim(coalesce(File2.ActEffect, '')) FROM File1 JOIN File2 ON "
                       "File1.File1Id = File2.File1Id WHERE File1.NewId = ? AND File1.OldId = ? "
                       "AND trim(File1.DocId) = ? ORDER BY File2.File2Id"),
        {open.companyId, open.yearId, QString::number(kind)});
    QList<PostingLine> lines;
    while (q.next())
        lines << PostingLine{q.value(0).toLongLong(), q.value(1).toString(),   q.value(2).toLongLong(),
                             q.value(3).toString(),   q.value(4).toDouble(),   q.value(5).toDouble(),
                             q.value(6).toLongLong(), q.value(7).toLongLong(), q.value(8).toString()};
    return lines;
}

// The document's rows of a table for the account: kind, prefix, number, account and company.
double documentSum(const YearEnd::OpenYear& open, const QString& expr, const QString& table, int kind,
                   const PostingLine& l)
{
    // expr and table are put into the SQL text and must come from the code. SUM over no rows is
    // null, which coalesce turns into 0, so a document without rows counts as nothing applied or
    // open.
    return repairPaisa(
        db::scalar(open.year,
                   QStringLiteral("SELECT coalesce(%1, 0) FROM %2 WHERE DocId = ? AND "
                                  "upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ? AND ActId = ? "
                                  "AND NewId = ?")
                       .arg(expr, table),
                   {kind, prefixKey(l.docPref), l.docNo, l.actId, open.companyId})
            .toDouble());
}

// The due date of the document the voucher posts (its date plus its due days), else its own date.
QString dueDateOf(const YearEnd::OpenYear& open, const PostingLine& l)
{
    // The link row leads from the voucher to its document in SP. A document of 2024-04-01 with 30
    // due days falls due on 2024-05-01; empty or unreadable due days count as 0. Without a link,
    // or with a date that does not parse, the voucher's own date is used.
    QSqlQuery q =
        db::exec(open.year,
                 QStringLiteral("SELECT SP.DocDate, SP.DueDays FROM MdlsDefM JOIN SP ON SP.SPId = "
                                "MdlsDefM.MdlFrTrnId WHERE MdlsDefM.EngnId = 1 AND MdlsDefM.EngnFrTrnId = ?"),
                 {l.file1Id});
    if (q.next()) {
        const QDate d = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        if (d.isValid())
            return d.addDays(q.value(1).toString().trimmed().toInt()).toString(Qt::ISODate);
    }
    return l.docDate.left(10);
}

// Adds amount to the document's open item for the account, or adds the item.
void addToOpenItem(const YearEnd::OpenYear& open, int kind, const PostingLine& l, double amount)
{
    // Looks for an item the document already has for this account, so that topping up does not
    // leave it with a second one. The lowest key is taken when there are several.
    const QVariant own =
        db::scalar(open.year,
                   QStringLiteral("SELECT AgA1Id FROM AgA1 WHERE NewId = ? AND OldId = ? AND LocId = ? "
                                  "AND DocId = ? AND ActId = ? AND upper(trim(coalesce(DocPref, ''))) "
                                  "= ? AND DocNo = ? ORDER BY AgA1Id"),
                   {open.companyId, open.yearId, open.locId, kind, l.actId, prefixKey(l.docPref), l.docNo});
    if (!own.isNull()) {
        db::exec(open.year, QStringLiteral("UPDATE AgA1 SET DocAmt = round(DocAmt + ?, 2) WHERE AgA1Id = ?"),
                 {repairPaisa(amount), own});
        return;
    }
    // The new item takes account, group and side from the posting line, and company, year and
    // location from the open year, the same values the search above uses. A later call for the
    // same document and account therefore finds it.
    BillWise::Rows::Item item;
    item.newId = open.companyId;
    item.oldId = open.yearId;
    item.locId = open.locId;
    item.docId = kind;
    item.docPref = l.docPref;
    item.docNo = l.docNo;
    item.docDate = QDate::fromString(l.docDate.left(10), Qt::ISODate);
    item.dueDate = QDate::fromString(dueDateOf(open, l), Qt::ISODate);
    item.grpId = l.grpId;
    item.actId = l.actId;
    item.effect = l.effect;
    item.amount = amount;
    item.ext = QStringLiteral("");
    BillWise::Rows::insertItem(open.year, item);
}

int excessRepairs(const YearEnd::OpenYear& open, int kind)
{
    int repaired = 0;
    for (const PostingLine& l : postingLines(open, kind)) {
        // The slack of 0.004 swallows rounding noise but is smaller than one hundredth, so 1000.01
        // against 1000 still counts as too much.
        if (documentSum(open, QStringLiteral("SUM(AdjAmt)"), QStringLiteral("AgA2"), kind, l) <=
            l.amt + 0.004)
            continue;
        QSqlQuery q = db::exec(
            open.year,
            QStringLiteral("SELECT AgA2Id, AdjAmt FROM AgA2 WHERE NewId = ? AND OldId = ? AND LocId = ? "
                           "AND DocId = ? AND ActId = ? AND upper(trim(coalesce(DocPref, ''))) = ? "
                           "AND DocNo = ? ORDER BY AgA2Id"),
            {open.companyId, open.yearId, open.locId, kind, l.actId, prefixKey(l.docPref), l.docNo});
        QList<qint64> beyond;
        double total = 0;
        while (q.next()) {
            // Adjustments are kept in key order while they fit. For a line of 1000 with 600, 300
            // and 200 the running total goes 600, 900, 1100, so the third is deleted whole and 900
            // stays. Once one is beyond, those after it go as well, even if a small one would
            // still fit.
            total = repairPaisa(total + q.value(1).toDouble());
            if (!beyond.isEmpty() || total > l.amt + 0.004)
                beyond << q.value(0).toLongLong();
        }
        // Deleted after the reading loop has ended, so the query does not run over a table that is
        // changing under it.
        for (qint64 id : beyond)
            db::exec(open.year, QStringLiteral("DELETE FROM AgA2 WHERE AgA2Id = ?"), {id});
        repaired += int(beyond.size());
    }
    return repaired;
}

int shortRepairs(const YearEnd::OpenYear& open, int kind)
{
    int repaired = 0;
    for (const PostingLine& l : postingLines(open, kind)) {
        // What is still open plus what has been applied should make up the posting line. With 250
        // open and 600 applied against 1000 the total is 850, and the missing 150 raises the open
        // item to 400.
        const double total =
            repairPaisa(documentSum(open, QStringLiteral("SUM(DocAmt)"), QStringLiteral("AgA1"), kind, l) +
                        documentSum(open, QStringLiteral("SUM(AdjAmt)"), QStringLiteral("AgA2"), kind, l));
        // A total of 0 is passed over here; an account with no rows in either table is left to
        // missingRepairs.
        if (total <= 0 || total >= l.amt - 0.004)
            continue;
        addToOpenItem(open, kind, l, repairPaisa(l.amt - total));
        ++repaired;
    }
    return repaired;
}

int missingRepairs(const YearEnd::OpenYear& open, int kind)
{
    int repaired = 0;
    for (const PostingLine& l : postingLines(open, kind)) {
        const db::Params p{kind, prefixKey(l.docPref), l.docNo, l.actId, open.companyId};
        const QString where =
            QStringLiteral(" WHERE DocId = ? AND upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ? "
                           "AND ActId = ? AND NewId = ?");
        // Tests for rows, not amounts, so a row of 0 counts as present. The test runs afresh for
        // each line: after an item has been added, a second line of the same voucher and account
        // finds it and adds nothing.
        if (db::exists(open.year, QStringLiteral("SELECT 1 FROM AgA1") + where, p) ||
            db::exists(open.year, QStringLiteral("SELECT 1 FROM AgA2") + where, p))
            continue;
        addToOpenItem(open, kind, l, l.docAmt);
        ++repaired;
    }
    return repaired;
}

} // namespace

// The order matters. Adjustments that lost their document or account are deleted (steps 1 and 3)
// before items are released (steps 2 and 4), since release() would otherwise give amounts back to
// documents that should have none. A failed step shows in its own report, so the caller has to
// look through the list for failures.
QList<YearEnd::StepReport> rebuild(const YearEnd::OpenYear& open, WorkProgress* progress, int postingKind)
{
    const QSqlDatabase& cn = open.year;
    const QString docs = kDocumentKinds;
    const QString vouchers = kVoucherKinds;
    QList<YearEnd::StepReport> reports;
    // The step bodies capture by reference, which holds because runStep calls them before it
    // returns. Each reads its rows inside its own transaction and so sees what the steps before it
    // have committed.
    reports << runStep(open, 1, QStringLiteral("Adjustments of bills gone or of another party deleted"),
                       progress, [&] {
                           int n = 0;
                           for (const BillRow& r : rowsOf(open, QStringLiteral("AgA2"), docs))
                               if (!documentExists(open, r) || documentOfOtherParty(open, r)) {
                                   deleteAdjustment(cn, r);
                                   ++n;
                               }
                           return n;
                       });
    // The item is removed here, and the amounts other documents applied to it go back to them
    // under their account. An item whose document is missing altogether is not touched by this
    // test.
    reports << runStep(open, 2, QStringLiteral("Open items of bills of another party released"), progress,
                       [&] {
                           int n = 0;
                           for (const BillRow& r : rowsOf(open, QStringLiteral("AgA1"), docs))
                               if (documentOfOtherParty(open, r)) {
                                   release(cn, r, true, false);
                                   ++n;
                               }
                           return n;
                       });
    reports << runStep(open, 3,
                       QStringLiteral("Adjustments of vouchers no longer posting the account deleted"),
                       progress, [&] {
                           int n = 0;
                           for (const BillRow& r : rowsOf(open, QStringLiteral("AgA2"), vouchers))
                               if (!voucherPostsAccount(open, r)) {
                                   deleteAdjustment(cn, r);
                                   ++n;
                               }
                           return n;
                       });
    reports << runStep(open, 4,
                       QStringLiteral("Open items of vouchers no longer posting the account released"),
                       progress, [&] {
                           int n = 0;
                           for (const BillRow& r : rowsOf(open, QStringLiteral("AgA1"), vouchers))
                               if (!voucherPostsAccount(open, r)) {
                                   release(cn, r, true, false);
                                   ++n;
                               }
                           return n;
                       });
    // Compares the side on the voucher's header with the side of the item. Both are trimmed, the
    // item's already in rowsOf, so padding alone does not make them differ.
    reports << runStep(
        open, 5, QStringLiteral("Open items of vouchers on the other side released"), progress, [&] {
            int n = 0;
            for (const BillRow& r : rowsOf(open, QStringLiteral("AgA1"), vouchers))
                if (db::exists(
                        cn,
                        QStringLiteral(
                            "SELECT 1 FROM File1 WHERE trim(DocId) = ? AND upper(trim(coalesce(DocPref, "
                            "''))) = ? AND DocNo = ? AND ActId = ? AND trim(coalesce(ActEffect, '')) <> ?"),
                        {QString::number(r.docId), prefixKey(r.docPref), r.docNo, r.actId, r.effect})) {
                    release(cn, r, true, false);
                    ++n;
                }
            return n;
        });
    reports << runStep(
        open, 6, QStringLiteral("Open items beyond their document's amount released"), progress, [&] {
            int n = 0;
            // The empty list of kinds takes in items of every kind in the open company, year and
            // location.
            for (const BillRow& r : rowsOf(open, QStringLiteral("AgA1"), QString())) {
                const db::Params p{prefixKey(r.docPref), r.docNo, r.actId, r.docId, r.newId};
                const QString where =
                    QStringLiteral(" FROM AgA2 WHERE upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ? "
                                   "AND ActId = ? AND DocId = ? AND NewId = ?");
                // Adds up what this document has applied elsewhere, found by its own prefix,
                // number, kind and account, not what others applied to its item.
                const double applied = repairPaisa(
                    db::scalar(cn, QStringLiteral("SELECT coalesce(SUM(AdjAmt), 0)") + where, p).toDouble());
                // AgA2 carries the document's full amount beside the adjusted one; the adjustment
                // with the lowest key supplies it. A document without adjustments gives 0 and is
                // passed over by the test below.
                const double amount =
                    db::scalar(
                        cn, QStringLiteral("SELECT DocAmt") + where + QStringLiteral(" ORDER BY AgA2Id"), p)
                        .toDouble();
                // For a document of 1000 with 700 applied, an open item of 300 just fits, while
                // one of 400 makes 1100 and is released.
                if (amount > 0 && repairPaisa(r.amount + applied) > amount + 0.004) {
                    release(cn, r, true, false);
                    ++n;
                }
            }
            return n;
        });
    // Runs release() in its other mode: the own item of an applying document is looked up without
    // regard to the account, and the bill itself stays in AgA1. The count is of bills, not of
    // adjustments given back.
    reports << runStep(
        open, 7, QStringLiteral("Bills settled under another account given back"), progress, [&] {
            int n = 0;
            for (const BillRow& r : rowsOf(open, QStringLiteral("AgA1"), docs))
                if (db::exists(cn, QStringLiteral("SELECT 1 FROM AgA2 WHERE AgA1Id = ? AND ActId <> ?"),
                               {r.id, r.actId})) {
                    release(cn, r, false, true);
                    ++n;
                }
            return n;
        });
    // Kind -1 marks opening entries, which have no document or voucher to be held against, so the
    // account's opening balance takes that place here and in step 9.
    reports << runStep(open, 8, QStringLiteral("Opening adjustments without an opening balance deleted"),
                       progress, [&] {
                           int n = 0;
                           for (const BillRow& r : rowsOf(open, QStringLiteral("AgA2"), QStringLiteral("-1")))
                               if (!openingBalanceExists(open, r)) {
                                   deleteAdjustment(cn, r);
                                   ++n;
                               }
                           return n;
                       });
    reports << runStep(open, 9, QStringLiteral("Opening items without an opening balance released"), progress,
                       [&] {
                           int n = 0;
                           for (const BillRow& r : rowsOf(open, QStringLiteral("AgA1"), QStringLiteral("-1")))
                               if (!openingBalanceExists(open, r)) {
                                   release(cn, r, true, false);
                                   ++n;
                               }
                           return n;
                       });
    // The last three steps feed each other. A lone adjustment of 1200 against a line of 1000 is
    // deleted here; if the account has no open item, step 11 finds a total of 0 and passes it
    // over, and step 12 then adds the missing item. Run in another order, the gap left by a
    // deletion would stay open.
    reports << runStep(open, 10, QStringLiteral("Adjustments beyond a posting line deleted"), progress,
                       [&] { return excessRepairs(open, postingKind); });
    reports << runStep(open, 11, QStringLiteral("Short open items made up"), progress,
                       [&] { return shortRepairs(open, postingKind); });
    reports << runStep(open, 12, QStringLiteral("Missing open items added"), progress,
                       [&] { return missingRepairs(open, postingKind); });
    if (progress)
        progress->finish();
    return reports;
}

// Releases bills whose date lies outside the open year. The whole pass is one transaction, so an
// error on a late bill also undoes the ones before it.
YearEnd::StepReport removeUnadjustedBills(const YearEnd::OpenYear& open, WorkProgress* progress)
{
    YearEnd::StepReport report{QStringLiteral("Last year's unadjusted bills"), {}, false};
    try {
        db::Transaction tx(open.year);
        // ISO dates sort as text in date order, and substr cuts off a time. For a year from
        // 2024-04-01 to 2025-03-31 a bill of 2024-03-31 is taken and one of 2024-04-01 stays; a
        // date after the year's end is taken too, and a row without a date is not.
        QSqlQuery q = db::exec(
            open.year,
            QStringLiteral("SELECT AgA1Id, coalesce(AgA1Ext, '') FROM AgA1 WHERE NewId = ? AND "
                           "LocId = ? AND DocId IN (") +
                QString(kDocumentKinds) +
                QStringLiteral(") AND (substr(DocDate, 1, 10) < ? OR substr(DocDate, 1, 10) > ?) "
                               "ORDER BY AgA1Id"),
            {open.companyId, open.locId, open.from.toString(Qt::ISODate), open.to.toString(Qt::ISODate)});
        // The keys are collected first, because release() deletes from AgA1 and can change the
        // amounts of other items there. No amounts are kept in the list, so none can go stale
        // during the loop.
        QList<BillRow> items;
        while (q.next()) {
            BillRow r;
            r.id = q.value(0).toLongLong();
            r.ext = q.value(1).toString();
            items << r;
        }
        int done = 0;
        for (const BillRow& r : items) {
            release(open.year, r, true, false);
            // done advances for the progress display alone; the report below counts the collected
            // items, so it is right without a progress window too.
            if (progress)
                progress->step(++done, int(items.size()));
        }
        tx.commit();
        report.lines << QStringLiteral("%1 bills of last year removed.").arg(items.size());
    } catch (const std::exception& e) {
        report.failed = true;
        report.lines << QStringLiteral("(Updating bill wise adjustement last year) nothing was changed: ") +
                            FormErrors::describe(e);
    }
    // Called after success and failure alike, so the progress display is closed off in both cases.
    if (progress)
        progress->finish();
    return report;
}

} // namespace BillWiseRepair
