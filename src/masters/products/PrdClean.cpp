/*
 * Finds the products whose ids turn up in none of a company's year files, and deletes chosen ones
 * from the masters file. usedProducts collects the ids over the year files, unused takes them away
 * from the PrdMst list, and remove collects them afresh before it deletes. A non-empty missingFile
 * means the collected ids are incomplete: remove then stops, while unused sees only the id set, so
 * its caller has to test missingFile first.
 */
#include "PrdClean.h"

#include "PrdYearUse.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace PrdClean {

namespace {

// The columns of a file's tables that name a product: PrdId, or a name ending in it (the excise
// rows' ExPrdId), as "table"."column" ready for a query.
QStringList cleanProductColumns(const QSqlDatabase& cn)
{
    // The names come from the file's own catalogue, never from input.
    QSqlQuery q = db::exec(cn, "select m.name, c.name from sqlite_master m, pragma_table_info(m.name) c "
                               "where m.type = 'table' and c.name like '%PrdId' order by m.name, c.name");
    // Both names are quoted, as in "SF2"."PrdId", so that any table or column name from the
    // catalogue can stand in the SQL text.
    QStringList columns;
    while (q.next())
        columns << QStringLiteral("\"%1\".\"%2\"").arg(q.value(0).toString(), q.value(1).toString());
    return columns;
}

} // namespace

Used usedProducts(const QSqlDatabase& cnSys, const QString& dataFolder, int companyId)
{
    Used used;
    for (const QString& name : PrdYearUse::yearFiles(cnSys, companyId)) {
        const QString path = QDir(dataFolder).filePath(name);
        if (name.isEmpty() || !QFileInfo::exists(path)) {
            used.missingFile = name;
            return used;
        }
        // Remembered so that only a connection opened here is closed again; a year file that was
        // already open stays open for its other users.
        const bool wasOpen = db::isOpen(path);
        // The connection handle and its queries end with this block, before the close below. A
        // database error halfway through a file marks that file too, since its remaining columns
        // were not read.
        try {
            const QSqlDatabase cn = db::openDataFile(path, db::FileKind::Year);
            for (const QString& column : cleanProductColumns(cn)) {
                // Cuts the table back out of the quoted pair: "SF2"."PrdId" is cut at index 5, the
                // dot, which leaves "SF2" with its quotes.
                const QString table = column.left(column.indexOf(QLatin1String(".\"")));
                QSqlQuery q = db::exec(cn, QStringLiteral("select distinct %1 from %2").arg(column, table));
                while (q.next())
                    used.ids.insert(q.value(0).toLongLong());
            }
        } catch (const db::DbError&) {
            used.missingFile = name;
        }
        if (!wasOpen)
            db::close(path);
        if (!used.missingFile.isEmpty())
            return used;
    }
    return used;
}

QList<Product> unused(const QSqlDatabase& masters, int companyId, const QSet<qint64>& used)
{
    QSqlQuery q =
        db::exec(masters, "select PrdId, PrdName from PrdMst where NewId = ? order by PrdName", {companyId});
    QList<Product> list;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (!used.contains(id))
            list << Product{id, q.value(1).toString()};
    }
    return list;
}

Outcome remove(const QSqlDatabase& masters, const QSqlDatabase& cnSys, const QString& dataFolder,
               int companyId, const QList<qint64>& ids, const QDateTime& at)
{
    Outcome out;
    // Read before the transaction: the year files are other files, and no write lock is held
    // while they are read.
    const Used used = usedProducts(cnSys, dataFolder, companyId);
    if (!used.missingFile.isEmpty()) {
        out.missingFile = used.missingFile;
        return out;
    }
    db::Transaction tx(masters);
    for (qint64 id : ids) {
        // An id may have come into use after the list was shown, so it is tested against the fresh
        // set, reported in nowUsed and kept.
        if (used.ids.contains(id)) {
            out.nowUsed << id;
            continue;
        }
        QSqlQuery p =
            db::exec(masters,
                     "select ifnull(PrdName, ''), PrdId1, PrdId2, PrdId3, PrdId4, PrdId5 from PrdMst "
                     "where PrdId = ? and NewId = ?",
                     {id, companyId});
        if (!p.next())
            continue; // deleted meanwhile
        // The values follow the column order of the PrdDel insert below: id, name, five part
        // names, then date, time and key. A change in one needs the same change in the other.
        db::Params log{id, p.value(0).toString()};
        QList<qint64> parts;
        // The part ids and names are read before the deletes, because the log row and the clean-up
        // of the parts still need them afterwards. For part 2 the query reads PrdName2 from
        // PrdMst2 by PrdId2.
        for (int part = 1; part <= 5; ++part) {
            const qint64 partId = p.value(part).toLongLong();
            parts << partId;
            log << db::scalar(masters,
                              QStringLiteral("select PrdName%1 from PrdMst%1 where PrdId%1 = ?").arg(part),
                              {partId})
                       .toString();
        }
        db::exec(masters, "delete from PrdMst where PrdId = ?", {id});
        db::exec(masters, "delete from PrdDetFld where PrdId = ?", {id});
        db::exec(masters, "delete from PrdSource where PrdId = ?", {id});
        db::exec(masters, "delete from PrdCodRng where PrdId = ?", {id});
        // The product's own rates; group rates use the PrdId column under another DefType.
        db::exec(masters, "delete from PrtyWRate where PrdId = ? and DefType = '1'", {id});
        // Runs after the product's own PrdMst row is gone; otherwise that row would count as a
        // user and the part would stay. When two chosen products share a part, the first leaves it
        // and the second removes it.
        for (int part = 1; part <= 5; ++part) {
            const qint64 partId = parts.at(part - 1);
            // A name part another product still uses stays.
            if (partId > 0 &&
                !db::exists(masters, QStringLiteral("select 1 from PrdMst where PrdId%1 = ?").arg(part),
                            {partId}))
                db::exec(masters, QStringLiteral("delete from PrdMst%1 where PrdId%1 = ?").arg(part),
                         {partId});
        }
        // Read again for each product, so it counts the log row just inserted: an empty PrdDel
        // gives 1, then 2.
        const qint64 logId =
            db::scalar(masters, "select ifnull(max(PrdDelId), 0) + 1 from PrdDel").toLongLong();
        db::exec(
            masters,
            "insert into PrdDel (PrdId, PrdName, PrdName1, PrdName2, PrdName3, PrdName4, PrdName5, DelDate, "
            "DelTime, PrdDelId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            log + db::Params{at.date().toString(Qt::ISODate), at.time().toString(QStringLiteral("HH:mm")),
                             logId});
        ++out.deleted;
    }
    tx.commit();
    return out;
}

} // namespace PrdClean
