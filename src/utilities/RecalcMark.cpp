#include "RecalcMark.h"

#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace RecalcMark {

void start(const QSqlDatabase& cnYear, int companyId, int yearId, const QDateTime& at,
           const QStringList& kinds)
{
    db::Transaction tx(cnYear);
    db::exec(
        cnYear,
        QStringLiteral("INSERT INTO RecalcRun (RecalcRunId, NewId, OldId, StartedAt, Kinds) VALUES ((SELECT "
                       "coalesce(max(RecalcRunId), 0) + 1 FROM RecalcRun), ?, ?, ?, ?)"),
        {companyId, yearId, at.toString(Qt::ISODate), kinds.join(QStringLiteral(", "))});
    tx.commit();
}

void finish(const QSqlDatabase& cnYear, int companyId, int yearId)
{
    db::Transaction tx(cnYear);
    db::exec(cnYear, QStringLiteral("DELETE FROM RecalcRun WHERE NewId = ? AND OldId = ?"),
             {companyId, yearId});
    tx.commit();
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
