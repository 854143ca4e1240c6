/*
 * Reads a party's items of one company and year, works out what is still open on each, and settles
 * items of one side against a bill of the other, or undoes that. An item's open amount is its
 * DocAmt less the AdjAmt of the AgA2 rows pointing at it; load() derives it and adjust() compares
 * it again before writing. Nothing is kept between calls, so the amounts loaded earlier come back
 * in through billAmount and Applied::oriAmt. The check functions only return a message, and
 * checkAdjust() has to pass before adjust() is called. Each writing function runs in its own
 * transaction.
 */
#include "BillWiseSettle.h"

#include "BillWise.h"
#include "BillWiseRows.h"
#include "FurModTemp.h"
#include "LibFun01.h"
#include "Rounding.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace BillWiseSettle {
namespace {

using BillWise::paisa;

// Only the first ten characters are parsed, so a value stored with a time part still yields its
// date; null or other text gives an invalid QDate.
QDate dateOf(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// An entry's key, date, document, prefix and number from the first five columns of a row of AgA1
// or AgA2.
Entry entryFrom(const QSqlQuery& q)
{
    Entry e;
    e.key = q.value(0).toLongLong();
    e.date = dateOf(q.value(1));
    e.docId = q.value(2).toInt();
    e.docPref = q.value(3).toString();
    e.docNo = q.value(4).toLongLong();
    return e;
}

// Never returns, so the code after a failed check can rely on the row or amount it has just
// tested.
[[noreturn]] void collision(const QString& what)
{
    throw db::CollisionError(db::kCollisionMessage, 0, what, QStringLiteral("Bill wise settlement"));
}

// Party condition on the masters file: the group type is none of the non-party types.
const QString kPartyJoin = QStringLiteral(
    "from ActMst join ActGrpMst on ActGrpMst.ActGrpId = ActMst.ActGrpId where ActMst.NewId = ? and "
    "upper(coalesce(ActGrpType, '')) not in ('CASH', 'BANK', 'EXPN', 'PURC', 'SALE', 'INCO') ");

// The first party whose byColumn, trimmed and in any case, is the text: its id (0 when none),
// and into *otherValue the value of the expression other.
qint64 findPartyWhere(const QSqlDatabase& cnMaster, int companyId, const char* byColumn, const char* other,
                      const QString& text, QString* otherValue)
{
    // The two column expressions are spliced into the SQL, so callers pass fixed text only, while
    // the user's text is bound. The company comes first in the bindings because its placeholder
    // sits in kPartyJoin. With duplicate codes or names the lowest ActId wins.
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("select ActMst.ActId, %1 ").arg(QLatin1String(other)) + kPartyJoin +
                               QStringLiteral("and upper(trim(coalesce(%1, ''))) = ? order by ActMst.ActId")
                                   .arg(QLatin1String(byColumn)),
                           {companyId, text.trimmed().toUpper()});
    // On no match *otherValue keeps whatever the caller had in it.
    if (!q.next())
        return 0;
    if (otherValue)
        *otherValue = q.value(1).toString();
    return q.value(0).toLongLong();
}

} // namespace

QString Entry::docText() const
{
    return docId == -1 ? QString() : docPref + QString::number(docNo);
}

QString Entry::typeCode() const
{
    return FurModTemp::GetDocTypeCode(docId);
}

// One item can land in two lists. With DocAmt 100 and 40 settled it is listed as open with 60 and
// as adjusted with amount 40 and oriAmt 100; with 100 settled it is only in adjusted; with nothing
// settled it is only open.
Party load(const QSqlDatabase& cn, int companyId, int yearId, qint64 actId)
{
    Party p;
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral(
            "select AgA1Id, DocDate, DocId, coalesce(DocPref, ''), DocNo, ActEffect, DocAmt, "
            "coalesce((select sum(AdjAmt) from AgA2 where +AgA2.NewId = ? and AgA2.AgA1Id = AgA1.AgA1Id), 0) "
            "from AgA1 where NewId = ? and OldId = ? and ActId = ? order by DocDate, AgA1Id"),
        {companyId, companyId, yearId, actId});
    while (q.next()) {
        Entry e = entryFrom(q);
        const QString side = q.value(5).toString();
        const double docAmt = paisa(q.value(6).toDouble());
        const double settled = paisa(q.value(7).toDouble());
        const double open = paisa(docAmt - settled);
        // An over-settled item is reported by its document text only and can be neither picked nor
        // ticked.
        if (open < 0) {
            p.negatives << e.docPref + QString::number(e.docNo);
            continue;
        }
        // A side other than "1" (debit) or "2" (credit) keeps an item out of both open lists,
        // though it can still appear among the adjusted ones.
        if (open > 0 && (side == QLatin1String("1") || side == QLatin1String("2"))) {
            e.amount = e.oriAmt = open;
            if (side == QLatin1String("1")) {
                p.debit << e;
                p.totalDr = paisa(p.totalDr + open);
            } else {
                p.credit << e;
                p.totalCr = paisa(p.totalCr + open);
            }
        }
        if (!Rounding::samePaisa(open, docAmt)) {
            // The open lists hold their own copy by now, so the entry can be given its second
            // meaning here.
            e.amount = settled;
            e.oriAmt = docAmt;
            p.adjusted << e;
        }
    }
    return p;
}

QList<Entry> settlements(const QSqlDatabase& cn, int companyId, qint64 aga1Id)
{
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("select AgA2Id, DocDate, DocId, coalesce(DocPref, ''), DocNo, AdjAmt from AgA2 "
                       "where +NewId = ? and AgA1Id = ? order by DocDate, AgA2Id"),
        {companyId, aga1Id});
    QList<Entry> list;
    while (q.next()) {
        Entry e = entryFrom(q);
        e.amount = e.oriAmt = paisa(q.value(5).toDouble());
        list << e;
    }
    return list;
}

// A blank code would match parties that have no code, so callers test for blank text first.
qint64 findPartyByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code, QString* name)
{
    return findPartyWhere(cnMaster, companyId, "ActUsrCode1", "ActName", code, name);
}

qint64 findPartyByName(const QSqlDatabase& cnMaster, int companyId, const QString& name, QString* code)
{
    return findPartyWhere(cnMaster, companyId, "ActName", "coalesce(ActUsrCode1, '')", name, code);
}

QStringList partyNames(const QSqlDatabase& cnMaster, int companyId)
{
    QSqlQuery q = db::exec(
        cnMaster, QStringLiteral("select ActName ") + kPartyJoin + QStringLiteral("order by ActName"),
        {companyId});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString checkAmount(double value, double oriAmt, double othersTicked, double billAmount, bool applyingDebit)
{
    value = paisa(value);
    if (value <= 0)
        return QStringLiteral("Amount can not be zero.");
    if (paisa(value - oriAmt) > 0)
        return QStringLiteral("Amount can not be more than original amount.");
    if (paisa(othersTicked + value - billAmount) > 0)
        return applyingDebit
                   ? QStringLiteral("Total Amount can not be more than selected Adjusted Cr amount.")
                   : QStringLiteral("Total Amount can not be more than selected Adjusted Dr amount.");
    return QString();
}

// A total below the bill is accepted and leaves the rest open: 40 and 35 against 100 leave 25.
QString checkAdjust(int applyingRows, const QList<Applied>& ticked, double billAmount, bool billIsDebit)
{
    if (applyingRows == 0 || ticked.isEmpty())
        return QStringLiteral("You have not selected any record for adjustment.");
    double total = 0;
    for (const Applied& a : ticked)
        total = paisa(total + a.amount);
    if (paisa(total - billAmount) > 0)
        return billIsDebit ? QStringLiteral("Total of Cr amount is more than Adjusted Dr Amount.")
                           : QStringLiteral("Total of Dr amount is more than Adjusted Cr Amount.");
    return QString();
}

// The bill's own AgA1 row is not touched; its open amount falls because AgA2 rows are added or
// raised against it. The ticked items' AgA1 rows shrink instead, since that money is no longer on
// account. The sum of the amounts is not compared with the bill here, so checkAdjust() must have
// passed.
void adjust(const QSqlDatabase& cn, int companyId, int locId, qint64 billId, double billAmount,
            bool billIsDebit, const QList<Applied>& ticked)
{
    // The adjustments carry the side of the ticked items, which is opposite to the bill's.
    const QString side = billIsDebit ? QStringLiteral("2") : QStringLiteral("1");
    db::Transaction tx(cn);
    if (!Rounding::samePaisa(BillWise::outstanding(cn, billId), billAmount))
        collision(QStringLiteral("bill changed"));
    for (const Applied& a : ticked) {
        if (a.amount <= 0 || paisa(a.amount - a.oriAmt) > 0)
            throw std::invalid_argument("amount outside the item's outstanding");
        // Read afresh for each item, after the earlier ones were written. An item listed twice
        // with 30 of 50 therefore collides on its second pass, where 20 is left.
        if (!Rounding::samePaisa(BillWise::outstanding(cn, a.aga1Id), a.oriAmt))
            collision(QStringLiteral("item changed"));
        // The document's columns are fetched now because the AgA1 row may be deleted at the end of
        // this pass.
        QSqlQuery r = db::exec(
            cn,
            QStringLiteral("select OldId, DocId, coalesce(DocPref, ''), DocNo, DocDate, DueDate, File1Id, "
                           "GrpId, ActId, DocAmt from AgA1 where AgA1Id = ?"),
            {a.aga1Id});
        if (!r.next())
            collision(QStringLiteral("item removed"));
        const int oldId = r.value(0).toInt();
        const int docId = r.value(1).toInt();
        const QString pref = r.value(2).toString();
        const qint64 docNo = r.value(3).toLongLong();
        const double amount = paisa(a.amount);
        // A document has one row per bill and side: if it settled 30 earlier and 20 now, that row
        // grows to 50. The prefix is compared in the form prefixKey() gives it.
        const QVariant existing = db::scalar(
            cn,
            QStringLiteral(
                "select AgA2Id from AgA2 where NewId = ? and OldId = ? and AgA1Id = ? and DocId = ? and "
                "DocNo = ? and upper(trim(coalesce(DocPref, ''))) = ? and ActEffect = ? order by AgA2Id"),
            {companyId, oldId, billId, docId, docNo, BillWise::Rows::prefixKey(pref), side});
        qint64 aga2Id = 0;
        if (existing.isValid() && !existing.isNull()) {
            aga2Id = existing.toLongLong();
            db::exec(cn, QStringLiteral("update AgA2 set AdjAmt = round(AdjAmt + ?, 2) where AgA2Id = ?"),
                     {amount, aga2Id});
        } else {
            aga2Id = LibFun01::GetNextId(cn, QStringLiteral("Select max(AgA2Id) from AgA2"),
                                         QStringLiteral("Bill wise settlement"));
            // Only the key, company, year and amounts go in here; the update below fills the rest
            // for new and existing rows alike.
            db::exec(cn,
                     QStringLiteral(
                         "insert into AgA2 (AgA2Id, NewId, OldId, DocAmt, AdjAmt) values (?, ?, ?, ?, ?)"),
                     {aga2Id, companyId, oldId, paisa(billAmount), amount});
        }
        db::exec(cn,
                 QStringLiteral(
                     "update AgA2 set AgA1Id = ?, LocId = ?, DocId = ?, DocPref = ?, DocNo = ?, DocDate = ?, "
                     "DueDate = ?, File1Id = ?, GrpId = ?, ActId = ?, ActEffect = ?, AgA2Ext = '' "
                     "where AgA2Id = ?"),
                 {billId, locId, docId, pref, docNo, r.value(4), r.value(5), r.value(6), r.value(7),
                  r.value(8), side, aga2Id});
        // DocAmt drops by the applied amount only, so settlements the item itself carries stay
        // covered. With DocAmt 100, 40 settled and 60 applied, 40 is left and the row stays with
        // nothing open; applying all of an unsettled item deletes the row.
        const double left = paisa(r.value(9).toDouble() - amount);
        if (left <= 0)
            db::exec(cn, QStringLiteral("delete from AgA1 where AgA1Id = ?"), {a.aga1Id});
        else
            db::exec(cn, QStringLiteral("update AgA1 set DocAmt = ? where AgA1Id = ?"), {left, a.aga1Id});
    }
    tx.commit();
}

// Every settlement is handed back before the rows are deleted, because handBack() leaves the AgA2
// row in place. A bill of 100 settled by 40 and 60 is open with 100 again, and both documents get
// their money back on account. A bill whose settlements are already gone passes without a
// collision.
void removeBills(const QSqlDatabase& cn, const QList<qint64>& billIds)
{
    db::Transaction tx(cn);
    for (qint64 bill : billIds) {
        // The extension passed on starts with eight blanks, meaning no owner, followed by the
        // adjustment's own; the side must match as well for an existing item to grow.
        for (const BillWise::Rows::Adjustment& x : BillWise::Rows::adjustmentsAgainst(cn, bill))
            BillWise::Rows::handBack(cn, x, x.adjAmt, BillWise::Rows::ownerMark(QString()) + x.ext, true);
        db::exec(cn, QStringLiteral("delete from AgA2 where AgA1Id = ?"), {bill});
    }
    tx.commit();
}

// Unlike removeBills(), a row that no longer exists raises a collision, as handing it back again
// would credit its document twice. The same id given twice ends that way too. The commit comes
// after the last id, so the list goes through as a whole.
void removeSettlements(const QSqlDatabase& cn, const QList<qint64>& aga2Ids)
{
    db::Transaction tx(cn);
    for (qint64 id : aga2Ids) {
        bool found = false;
        const BillWise::Rows::Adjustment x = BillWise::Rows::adjustment(cn, id, &found);
        if (!found)
            collision(QStringLiteral("settlement removed"));
        BillWise::Rows::handBack(cn, x, x.adjAmt, BillWise::Rows::ownerMark(QString()) + x.ext, true);
        db::exec(cn, QStringLiteral("delete from AgA2 where AgA2Id = ?"), {id});
    }
    tx.commit();
}

} // namespace BillWiseSettle
