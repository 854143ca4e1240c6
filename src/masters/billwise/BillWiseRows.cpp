/*
 * Reads and writes single rows of AgA1 and AgA2 on the caller's connection, without opening a
 * transaction. Adjustments are loaded by item or by their own id through one shared column list.
 * When a settlement is undone, handBack returns its amount to the document that made it, raising
 * that document's item or inserting one through insertItem.
 */
#include "BillWiseRows.h"

#include "BillWise.h"
#include "LibFun01.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

#include <QSqlQuery>

namespace BillWise::Rows {
namespace {

// fromQuery reads these columns by position, so any change in their order or number must be made
// there too.
const QString kAdjColumns =
    QStringLiteral("select AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, coalesce(DocPref, ''), DocNo, "
                   "DocDate, DueDate, File1Id, "
                   "GrpId, ActId, ActEffect, AdjAmt, coalesce(AgA2Ext, '') from AgA2 ");

Adjustment fromQuery(const QSqlQuery& q)
{
    Adjustment x;
    x.aga2Id = q.value(0).toLongLong();
    x.aga1Id = q.value(1).toLongLong();
    x.newId = q.value(2).toInt();
    x.oldId = q.value(3).toInt();
    x.locId = q.value(4).toInt();
    x.docId = q.value(5).toInt();
    x.docPref = q.value(6).toString();
    x.docNo = q.value(7).toLongLong();
    // The first ten characters drop a time part: "2024-04-01 00:00:00" gives 2024-04-01.
    x.docDate = QDate::fromString(q.value(8).toString().left(10), Qt::ISODate);
    x.dueDate = QDate::fromString(q.value(9).toString().left(10), Qt::ISODate);
    x.file1Id = q.value(10).toLongLong();
    x.grpId = q.value(11).toLongLong();
    x.actId = q.value(12).toLongLong();
    x.effect = q.value(13).toString();
    x.adjAmt = q.value(14).toDouble();
    x.ext = q.value(15).toString();
    return x;
}

} // namespace

// Must normalise as the SQL upper(trim(...)) in handBack does: " ab " becomes "AB" on both sides.
QString prefixKey(const QString& prefix)
{
    // Never a null text: that would bind as NULL and match no row.
    const QString key = prefix.trimmed().toUpper();
    return key.isNull() ? QStringLiteral("") : key;
}

QString isoDate(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString ownerMark(const QString& ext)
{
    return mdlTextPrint::AlignText(8, ext.left(8).trimmed(), 0);
}

qint64 insertItem(const QSqlDatabase& cn, const Item& item)
{
    // An id already set is kept; 0 draws a new one. The id used is returned.
    const qint64 id = item.aga1Id != 0
                          ? item.aga1Id
                          : LibFun01::GetNextId(cn, QStringLiteral("Select Max(AgA1Id) from AgA1"),
                                                QStringLiteral("Bill wise"));
    db::write(cn,
              QStringLiteral(
                  "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, DueDate, "
                  "File1Id, GrpId, ActId, ActEffect, DocAmt, DocRmk, AgA1Ext) "
                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?)"),
              {id, item.newId, item.oldId, item.locId, item.docId, item.docPref, item.docNo,
               isoDate(item.docDate), isoDate(item.dueDate), item.file1Id, item.grpId, item.actId,
               item.effect, paisa(item.amount), item.ext});
    return id;
}

// The list is complete before it is returned, so a caller may change or delete these rows while
// walking through it.
QList<Adjustment> adjustmentsAgainst(const QSqlDatabase& cn, qint64 aga1Id)
{
    QSqlQuery q = db::exec(cn, kAdjColumns + QStringLiteral("where AgA1Id = ? order by AgA2Id"), {aga1Id});
    QList<Adjustment> list;
    while (q.next())
        list << fromQuery(q);
    return list;
}

Adjustment adjustment(const QSqlDatabase& cn, qint64 aga2Id, bool* found)
{
    QSqlQuery q = db::exec(cn, kAdjColumns + QStringLiteral("where AgA2Id = ?"), {aga2Id});
    const bool ok = q.next();
    if (found)
        *found = ok;
    return ok ? fromQuery(q) : Adjustment{};
}

// Only AgA1 changes here; the adjustment row itself is left to the caller. If 400 is handed back
// to a document whose item stands at 600, the item becomes 1000. withEffect narrows the search to
// an item on the adjustment's own side.
void handBack(const QSqlDatabase& cn, const Adjustment& x, double amount, const QString& ext, bool withEffect)
{
    QString sql = QStringLiteral(
        "select AgA1Id from AgA1 where NewId = ? and OldId = ? and LocId = ? and DocId = ? and "
        "upper(trim(coalesce(DocPref, ''))) = ? and DocNo = ? and ActId = ?");
    db::Params params{x.newId, x.oldId, x.locId, x.docId, prefixKey(x.docPref), x.docNo, x.actId};
    if (withEffect) {
        sql += QStringLiteral(" and ActEffect = ?");
        params << x.effect;
    }
    // If several items match, the order puts the lowest id first.
    const QVariant own = db::scalar(cn, sql + QStringLiteral(" order by AgA1Id"), params);
    if (own.isValid() && !own.isNull()) {
        db::write(cn, QStringLiteral("update AgA1 set DocAmt = round(DocAmt + ?, 2) where AgA1Id = ?"),
                  {paisa(amount), own.toLongLong()});
        return;
    }
    // The bill comes back as the adjustment names it.
    Item item;
    // Copies just the columns both row types share; the amount comes from the parameter, since it
    // may be less than the whole adjustment.
    static_cast<BillColumns&>(item) = x;
    item.amount = amount;
    item.ext = ext;
    insertItem(cn, item);
}

} // namespace BillWise::Rows
