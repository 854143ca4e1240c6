/*
 * Turns a query's rows into a list of keys, then runs the caller's step on each key and sorts the
 * documents into committed and failed. The list is read in full before the walk, so a step may
 * change the rows it was picked from.
 */
#include "DocumentWalk.h"

#include "WorkProgress.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QDate>
#include <QSqlQuery>

namespace DocumentWalk {

QList<qint64> keys(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    QList<qint64> out;
    QSqlQuery q = db::exec(cn, sql, params);
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

QString name(const QSqlRecord& r)
{
    // One arg call fills all four places in a single pass, so a per cent sign in DocPref is not
    // taken for a place.
    return QStringLiteral("%1%2 (kind %3) of %4")
        .arg(r.value(QStringLiteral("DocPref")).toString().trimmed(),
             QString::number(r.value(QStringLiteral("DocNo")).toLongLong()),
             QString::number(r.value(QStringLiteral("DocId")).toInt()),
             r.value(QStringLiteral("DocDate")).toDate().toString(QStringLiteral("dd-MM-yyyy")));
}

QStringList Result::namesOf(int outcome) const
{
    QStringList out;
    // Relies on walk adding to both lists together: index i is the same document in each.
    for (int i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i] == outcome)
            out << names[i];
    }
    return out;
}

Result walk(const QSqlDatabase& cn, const QList<qint64>& keys, bool stopAtFailure, WorkProgress* progress,
            const Step& step)
{
    Result result;
    ProgressPace pace;
    const int total = int(keys.size());
    for (int i = 0; i < total; ++i) {
        if (progress && pace.due(i, total))
            progress->step(i, total);
        // Names a document that fails before the step has named it, by its key: "document 412".
        QString name = QStringLiteral("document %1").arg(keys[i]);
        try {
            db::Transaction tx(cn);
            const int outcome = step(keys[i], name);
            tx.commit();
            // A commit that throws skips both lines, leaving the document among the failures
            // alone.
            result.outcomes << outcome;
            result.names << name;
        } catch (const std::exception& e) {
            Failure f{name, 0, QString::fromUtf8(e.what())};
            if (const auto* d = dynamic_cast<const db::DbError*>(&e)) {
                f.number = d->number();
                f.error = d->description();
            }
            result.failures << f;
            // Leaves only the loop: earlier commits stand and the progress box is still finished.
            if (stopAtFailure)
                break;
        }
    }
    if (progress)
        progress->finish();
    return result;
}

} // namespace DocumentWalk
