/*
 * Keeps a document line's pack rows in the work table SpDetQty, where the rows themselves carry
 * the state between calls. Reading and saving pick a line through the same condition, so what save
 * writes under a key, rowsOf finds under that key. Removing a grid line renumbers the rows below
 * it, which keeps SrNo in step with the grid.
 */
#include "PackQtyStore.h"

#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <limits>

namespace PackQtyStore {

namespace {

// The condition that picks a line's rows, with its bound values.
QString packLineWhere(const LineKey& key, db::Params& params)
{
    // A kind above 0 decides alone: SpId is then left out of the condition, even when the key
    // carries one.
    if (key.tempId > 0) {
        params << key.tempId << key.srNo << key.tempLanId;
        return QStringLiteral(" where TempId = ? and SrNo = ? and TempLanId = ?");
    }
    params << key.spId << key.srNo << key.tempLanId;
    return QStringLiteral(" where SpId = ? and SrNo = ? and TempLanId = ?");
}

} // namespace

// Three packs of 12 and two of 5 give packs 5 and qty 46; an empty list gives zeros.
Totals totals(const QList<PackRow>& rows)
{
    Totals t;
    for (const PackRow& r : rows) {
        t.packs += r.count;
        t.qty += r.count * r.qty;
    }
    return t;
}

QList<PackRow> rowsOf(const QSqlDatabase& cnWork, const LineKey& key)
{
    db::Params params;
    const QString where = packLineWhere(key, params);
    QSqlQuery q = db::exec(cnWork,
                           QStringLiteral("select Qty1, Qty2 from SpDetQty") + where +
                               QStringLiteral(" order by SpDetQtyId"),
                           params);
    QList<PackRow> out;
    while (q.next())
        out << PackRow{q.value(0).toDouble(), q.value(1).toDouble()};
    return out;
}

Totals save(const QSqlDatabase& cnWork, const LineKey& key, qint64 prdId, const QList<PackRow>& rows)
{
    // Delete and inserts stand or fall together, so a failed insert can't cost the line its old
    // rows. An empty list just clears the line.
    db::Transaction t(cnWork);
    db::Params params;
    const QString where = packLineWhere(key, params);
    db::exec(cnWork, QStringLiteral("delete from SpDetQty") + where, params);
    // Ids rise in list order, which is what lets rowsOf return the rows as entered by sorting on
    // SpDetQtyId.
    for (const PackRow& r : rows) {
        // The key is the largest plus one, read inside the transaction.
        const qint64 id =
            db::scalar(cnWork, QStringLiteral("select coalesce(max(SpDetQtyId), 0) + 1 from SpDetQty"))
                .toLongLong();
        db::exec(cnWork,
                 QStringLiteral(
                     "insert into SpDetQty (SpDetQtyId, SpDetId, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, "
                     "Extra, SpId, SrNo, TempId, TempLanId) values (?, 0, ?, ?, 0, 0, 0, ?, 1, ?, ?, ?, ?)"),
                 {id, r.count, r.qty, prdId, key.spId, key.srNo, key.tempId, key.tempLanId});
    }
    t.commit();
    return totals(rows);
}

void removeLine(const QSqlDatabase& cnWork, qint64 spId, qint64 tempLanId, int srNo, int lastSrNo, int tempId)
{
    // TempId >= 0 matches every kind; a given kind matches its own rows only.
    const qint64 kindFrom = tempId > 0 ? tempId : 0;
    // Without a kind the range runs from 0 to the largest int, and coalesce counts a null TempId
    // as 0. SpId is matched in either case, so it must be the one the rows were saved with.
    const qint64 kindTo = tempId > 0 ? tempId : std::numeric_limits<int>::max();
    db::Transaction t(cnWork);
    db::exec(cnWork,
             QStringLiteral("delete from SpDetQty where SpId = ? and SrNo = ? and TempLanId = ? and "
                            "coalesce(TempId, 0) between ? and ?"),
             {spId, srNo, tempLanId, kindFrom, kindTo});
    db::exec(cnWork,
             QStringLiteral("update SpDetQty set SrNo = SrNo - 1 where SpId = ? and TempLanId = ? and "
                            "SrNo > ? and SrNo <= ? and coalesce(TempId, 0) between ? and ?"),
             {spId, tempLanId, srNo, lastSrNo, kindFrom, kindTo});
    t.commit();
}

void clearKind(const QSqlDatabase& cnWork, qint64 tempLanId, int tempId)
{
    db::exec(cnWork, QStringLiteral("delete from SpDetQty where TempLanId = ? and TempId = ?"),
             {tempLanId, tempId});
}

void clearWindow(const QSqlDatabase& cnWork, qint64 tempLanId)
{
    db::exec(cnWork, QStringLiteral("delete from SpDetQty where TempLanId = ?"), {tempLanId});
}

} // namespace PackQtyStore
