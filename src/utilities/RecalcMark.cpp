/*
 * Keeps a row in RecalcRun for each recalculation in progress, numbered from RecalcRunCounter.
 * start commits the row and returns its number, which the caller hands to finish to delete it,
 * along with earlier rows of the same company and year that the run covered. standing looks for
 * one number, while unfinished accepts any row of the company's year, so a run still going on
 * counts there too.
 */
#include "RecalcMark.h"

#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <algorithm>

namespace RecalcMark {

namespace {

// Joins the kinds in start and splits them in finish, so a kind's own text must not contain it.
const QString kKindSeparator = QStringLiteral(", ");

} // namespace

qint64 start(const QSqlDatabase& cnYear, int companyId, int yearId, const QDateTime& at,
             const QStringList& kinds)
{
    db::Transaction tx(cnYear);
    // Counted on from the last number given or the highest row, whichever is higher: a row a run
    // of an older build wrote keeps its number too.
    db::exec(cnYear,
             QStringLiteral("INSERT OR IGNORE INTO RecalcRunCounter (CounterId, LastRunId) VALUES (1, 0)"));
    // With LastRunId at 4 and a highest row of 7 the next number is 8; with 9 and 7 it is 10.
    db::exec(cnYear,
             QStringLiteral("UPDATE RecalcRunCounter SET LastRunId = max(coalesce(LastRunId, 0), (SELECT "
                            "coalesce(max(RecalcRunId), 0) FROM RecalcRun)) + 1 WHERE CounterId = 1"));
    const qint64 mark =
        db::scalar(cnYear, QStringLiteral("SELECT LastRunId FROM RecalcRunCounter WHERE CounterId = 1"))
            .toLongLong();
    db::exec(
        cnYear,
        QStringLiteral("INSERT INTO RecalcRun (RecalcRunId, NewId, OldId, StartedAt, Kinds) VALUES (?, ?, ?, "
                       "?, ?)"),
        {mark, companyId, yearId, at.toString(Qt::ISODate), kinds.join(kKindSeparator)});
    tx.commit();
    return mark;
}

void finish(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 mark, const QStringList& kindsRun)
{
    db::Transaction tx(cnYear);
    QList<qint64> covered{mark};
    QSqlQuery earlier = db::exec(
        cnYear,
        QStringLiteral(
            "SELECT RecalcRunId, Kinds FROM RecalcRun WHERE NewId = ? AND OldId = ? AND RecalcRunId < ?"),
        {companyId, yearId, mark});
    while (earlier.next()) {
        const QStringList kinds = earlier.value(1).toString().split(kKindSeparator, Qt::SkipEmptyParts);
        // After a run of Sales and Purchase, an earlier row "Sales" is covered but "Sales, Patti"
        // stays. A row with no kinds counts as covered, since all_of is true of an empty list.
        if (std::all_of(kinds.cbegin(), kinds.cend(),
                        [&kindsRun](const QString& k) { return kindsRun.contains(k, Qt::CaseInsensitive); }))
            covered << earlier.value(0).toLongLong();
    }
    // Releases the SELECT on RecalcRun before rows of that table are deleted.
    earlier = QSqlQuery();
    for (qint64 id : covered)
        db::exec(cnYear, QStringLiteral("DELETE FROM RecalcRun WHERE RecalcRunId = ?"), {id});
    tx.commit();
}

bool standing(const QSqlDatabase& cnYear, qint64 mark)
{
    return db::exists(cnYear, QStringLiteral("SELECT 1 FROM RecalcRun WHERE RecalcRunId = ?"), {mark});
}

bool unfinished(const QSqlDatabase& cnYear, int companyId, int yearId)
{
    return db::exists(cnYear, QStringLiteral("SELECT 1 FROM RecalcRun WHERE NewId = ? AND OldId = ?"),
                      {companyId, yearId});
}

void tellIfUnfinished(const QSqlDatabase& cnYear, int companyId, int yearId)
{
    bool left = false;
    try {
        left = unfinished(cnYear, companyId, yearId);
    } catch (const db::DbError&) {
        return;
    }
    if (left)
        Msg::info(QString(kUnfinished));
}

} // namespace RecalcMark
