/*
 * Reads and writes the PrdCaption row of a company, found by NewId. read fills a Captions value
 * and drops surplus rows, check tests the typed texts, and save writes them. save does not call
 * check itself, so a caller that must refuse a blank first caption runs check before it.
 */
#include "PrdCaptions.h"

#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace PrdCaptions {

QString Captions::caption(int part) const
{
    if (!exists)
        return QStringLiteral("Part%1").arg(part);
    // Part 1 is index 0. value() gives an empty text for a part outside the list, where at() would
    // assert.
    return caps.value(part - 1);
}

Captions read(const QSqlDatabase& cn, int companyId)
{
    Captions c;
    QList<qint64> ids;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT PrdCapId, Cap1, Cap2, Cap3, Cap4, Cap5 FROM PrdCaption "
                                          "WHERE NewId = ? ORDER BY PrdCapId"),
                           {companyId});
    while (q.next()) {
        ids << q.value(0).toLongLong();
        // The lowest PrdCapId supplies the captions. save picks its row in the same order, so both
        // work on the same one.
        if (ids.size() == 1) {
            c.exists = true;
            for (int i = 0; i < 5; ++i)
                c.caps[i] = q.value(i + 1).toString();
        }
    }
    if (ids.size() > 1) {
        db::Transaction tx(cn);
        for (qsizetype i = 1; i < ids.size(); ++i)
            db::exec(cn, QStringLiteral("DELETE FROM PrdCaption WHERE PrdCapId = ?"), {ids.at(i)});
        tx.commit();
    }
    return c;
}

bool anyProduct(const QSqlDatabase& cn)
{
    return db::exists(cn, QStringLiteral("SELECT 1 FROM PrdMst WHERE PrdId > 0"));
}

QString check(const QStringList& caps)
{
    return caps.value(0).trimmed().isEmpty() ? QStringLiteral("Enter Caption Name.") : QString();
}

void save(const QSqlDatabase& cn, int companyId, int yearId, const QStringList& caps)
{
    db::Transaction tx(cn);
    qint64 id =
        db::scalar(cn, QStringLiteral("SELECT PrdCapId FROM PrdCaption WHERE NewId = ? ORDER BY PrdCapId"),
                   {companyId})
            .toLongLong();
    if (id <= 0) {
        id = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(PrdCapId) FROM PrdCaption"),
                                 QStringLiteral("PrdCaption"));
        // The new row gets only its key here; the UPDATE below fills it, so added and existing
        // rows share one statement.
        db::exec(cn, QStringLiteral("INSERT INTO PrdCaption (PrdCapId) VALUES (?)"), {id});
    }
    db::exec(
        cn,
        QStringLiteral(
            "UPDATE PrdCaption SET NewId = ?, OldId = ?, Cap1 = ?, Cap2 = ?, Cap3 = ?, Cap4 = ?, Cap5 = ? "
            "WHERE PrdCapId = ?"),
        {companyId, yearId, caps.value(0), caps.value(1), caps.value(2), caps.value(3), caps.value(4), id});
    tx.commit();
}

} // namespace PrdCaptions
