/*
 * Keeps each company's ordered list of units. The list rows live in the settings database and the
 * unit names in the masters database, so reading fetches the ids first and then looks up each name
 * separately. Writing replaces all rows of one company in a transaction and leaves other
 * companies' rows alone.
 */
#include "QtySetUnits.h"

#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace QtySetUnits {

QList<QPair<QString, qint64>> allUnits(const QSqlDatabase& masters)
{
    QList<QPair<QString, qint64>> units;
    QSqlQuery q =
        db::exec(masters, QStringLiteral("SELECT UnitSName, UnitId FROM UnitMst ORDER BY UnitSName, UnitId"));
    while (q.next())
        units.append({q.value(0).toString(), q.value(1).toLongLong()});
    return units;
}

qint64 findByShortName(const QSqlDatabase& masters, const QString& text)
{
    // When several units share the short name, the lowest UnitId wins.
    return LibFun01::GetFieldValue(
               masters,
               QStringLiteral("SELECT UnitId FROM UnitMst WHERE UPPER(TRIM(UnitSName)) = ? ORDER BY UnitId"),
               {text.trimmed().toUpper()})
        .raw()
        .toLongLong();
}

Stored read(const QSqlDatabase& settings, const QSqlDatabase& masters, int companyId)
{
    Stored s;
    QList<qint64> ids;
    QSqlQuery q = db::exec(
        settings, QStringLiteral("SELECT UnitId FROM QtySet WHERE NewId = ? ORDER BY QtySetId"), {companyId});
    while (q.next())
        ids << q.value(0).toLongLong();
    // Taken from the stored rows before any name lookup. Stored ids 4, 9, 2 with unit 9 gone give
    // units 4 and 2, missingIds 9 and any true.
    s.any = !ids.isEmpty();
    for (qint64 id : ids) {
        QSqlQuery u =
            db::exec(masters, QStringLiteral("SELECT UnitSName FROM UnitMst WHERE UnitId = ?"), {id});
        if (u.next())
            s.units << Unit{id, u.value(0).toString()};
        else
            s.missingIds << id;
    }
    return s;
}

void save(const QSqlDatabase& settings, int companyId, const QList<qint64>& unitIds)
{
    db::Transaction tx(settings);
    db::exec(settings, QStringLiteral("DELETE FROM QtySet WHERE NewId = ?"), {companyId});
    // The key is fetched again after each insert, so it takes the row just written into account.
    // read() sorts by this key. An empty unitIds leaves the company without rows, as removeAll()
    // does.
    for (qint64 unitId : unitIds) {
        // The key is the table's: it is the primary key of the whole table, whatever the company.
        const qint64 id = LibFun01::GetNextId(settings, QStringLiteral("SELECT MAX(QtySetId) FROM QtySet"),
                                              QStringLiteral("QtySet"));
        db::exec(
            settings,
            QStringLiteral("INSERT INTO QtySet (QtySetId, NewId, UnitId, QtySetExt1) VALUES (?, ?, ?, '')"),
            {id, companyId, unitId});
    }
    tx.commit();
}

void removeAll(const QSqlDatabase& settings, int companyId)
{
    db::Transaction tx(settings);
    db::exec(settings, QStringLiteral("DELETE FROM QtySet WHERE NewId = ?"), {companyId});
    tx.commit();
}

} // namespace QtySetUnits
