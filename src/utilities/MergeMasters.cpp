/*
 * Copies account groups, accounts, terms, units and product fields from the source company into
 * the open one, a step for each master. A step hands `runStep` a query on the source and a
 * callback that decides, row by row, whether a destination row must be written; `runStep` owns the
 * transaction, the count and the log line. The callbacks ask MergeMatch for a row of the same name
 * and let it translate the columns that name other masters. `run` calls the steps in a fixed order
 * and hands back their results up to and including a failed one.
 */
#include "MergeMasters.h"

#include "DocumentWriter.h"
#include "WorkProgress.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <functional>

namespace MergeMasters {

namespace {

// Keys 1 to 30 of groups and accounts are the fixed ones every company holds.
constexpr qint64 kFirstOwnKey = 31;

QString mergeMastersText(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column)).toString();
}

// The next key of the table, raised to 31 while the table holds low keys alone: one filled up to
// 12 offers 13 and gets 31, one filled up to 45 gets 46.
qint64 mergeMastersOwnKey(const MergeMatch::Files& f, const QString& table, const QString& key)
{
    return std::max(DocumentWriter::nextId(f.dest, table, key), kFirstOwnKey);
}

} // namespace

StepResult runStep(const MergeMatch::Files& f, const QString& title, const QString& tag,
                   const QString& sourceSql, const db::Params& params,
                   const std::function<bool(const QSqlRecord&)>& one)
{
    StepResult r;
    try {
        // Lives inside the try block, so an exception from the query or the callback destroys it
        // uncommitted before the catch body runs, and the rows inserted so far go with it.
        db::Transaction tx(f.dest);
        QSqlQuery q = db::exec(f.source, sourceSql, params);
        while (q.next()) {
            // A callback that found the row already there gives false: the count stays and the
            // loop goes on to the next source row.
            if (one(q.record()))
                ++r.added;
        }
        tx.commit();
        r.logLine = QStringLiteral("%1 Merged : %2").arg(title).arg(r.added);
    } catch (const std::exception& e) {
        // Replaces the whole result, so the count falls back to 0: a step that added 7 rows and
        // fails on the eighth reports none, in line with the rollback.
        r = failed(tag, e);
    }
    return r;
}

StepResult failed(const QString& tag, const std::exception& e)
{
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    StepResult r;
    r.failed = true;
    // The three texts go in through a single arg call, so a percent sign followed by a digit
    // inside the error text is not taken for a placeholder. The number, with its leading blank,
    // appears for a DbError alone.
    r.logLine = QStringLiteral("(%1) %2%3 - nothing of this step was merged")
                    .arg(tag, d ? d->description() : QString::fromUtf8(e.what()),
                         d ? QStringLiteral(" %1").arg(d->number()) : QString());
    return r;
}

StepResult accountGroups(const MergeMatch::Files& f)
{
    // Source keys up to 30 are left out of the query because the destination holds those fixed
    // groups already.
    return runStep(
        f, QStringLiteral("Account Groups"), QStringLiteral("Merging Act Groups"),
        QStringLiteral("SELECT * FROM ActGrpMst WHERE ActGrpId > 30 AND NewId = ? ORDER BY ActGrpId"),
        {f.sourceCompanyId}, [&f](const QSqlRecord& r) {
            const QString name = mergeMastersText(r, "ActGrpName");
            if (MergeMatch::idOfName(f, MergeMatch::Master::AccountGroup, name) > 0)
                return false;
            DocumentWriter::insertRow(
                f.dest, QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId"),
                mergeMastersOwnKey(f, QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId")),
                MergeMatch::declared(f, QStringLiteral("ActGrpMst"), r, MergeMatch::Look::FindOrAdd)
                    << qMakePair(QStringLiteral("ActGrpName"), QVariant(name))
                    << qMakePair(QStringLiteral("ActGrpType"), QVariant(mergeMastersText(r, "ActGrpType")))
                    << qMakePair(QStringLiteral("ActGrpCode"), QVariant(mergeMastersText(r, "ActGrpCode"))));
            return true;
        });
}

StepResult accounts(const MergeMatch::Files& f)
{
    return runStep(
        f, QStringLiteral("Accounts"), QStringLiteral("Merging Accounts"),
        QStringLiteral("SELECT * FROM ActMst WHERE ActId > 30 AND NewId = ? ORDER BY ActId"),
        {f.sourceCompanyId}, [&f](const QSqlRecord& r) {
            const qint64 sourceId = r.value(QStringLiteral("ActId")).toLongLong();
            const QString name = mergeMastersText(r, "ActName");
            qint64 id = MergeMatch::idOfName(f, MergeMatch::Master::Account, name);
            const bool add = id == 0;
            if (add) {
                id = mergeMastersOwnKey(f, QStringLiteral("ActMst"), QStringLiteral("ActId"));
                // Its group found or added first.
                DocumentWriter::insertRow(
                    f.dest, QStringLiteral("ActMst"), QStringLiteral("ActId"), id,
                    MergeMatch::declared(f, QStringLiteral("ActMst"), r, MergeMatch::Look::FindOrAdd)
                        << qMakePair(QStringLiteral("ActName"), QVariant(name))
                        << qMakePair(QStringLiteral("ActType"), QVariant(mergeMastersText(r, "ActType")))
                        << qMakePair(QStringLiteral("ActUsrCode1"),
                                     QVariant(mergeMastersText(r, "ActUsrCode1")))
                        << qMakePair(QStringLiteral("ActUsrCode2"), r.value(QStringLiteral("ActUsrCode2")))
                        << qMakePair(QStringLiteral("Mstts"), r.value(QStringLiteral("Mstts"))));
            }
            // Runs for a found account too, so one that exists without a detail row gets the
            // source's. Such an account is not counted, since `add` tells of the account row
            // alone.
            MergeMatch::copyAccountDetails(f, sourceId, id);
            return add;
        });
}

StepResult terms(const MergeMatch::Files& f)
{
    return runStep(f, QStringLiteral("Terms"), QStringLiteral("Merging Terms"),
                   QStringLiteral("SELECT * FROM TermMst ORDER BY TermId"), {}, [&f](const QSqlRecord& r) {
                       // Tested before `termId`, which returns a key for a found term as well;
                       // without this test the terms already present would be counted as added.
                       if (MergeMatch::idOfName(f, MergeMatch::Master::Term, mergeMastersText(r, "TermName")))
                           return false;
                       return MergeMatch::termId(f, r.value(QStringLiteral("TermId")).toLongLong()) > 0;
                   });
}

StepResult units(const MergeMatch::Files& f)
{
    return runStep(f, QStringLiteral("Units"), QStringLiteral("Merging Units"),
                   QStringLiteral("SELECT * FROM UnitMst ORDER BY UnitId"), {}, [&f](const QSqlRecord& r) {
                       // The same test as for terms. The query takes the whole table, as units
                       // carry no company column to filter by.
                       if (MergeMatch::idOfName(f, MergeMatch::Master::Unit, mergeMastersText(r, "UnitName")))
                           return false;
                       return MergeMatch::unitId(f, r.value(QStringLiteral("UnitId")).toLongLong()) > 0;
                   });
}

StepResult productFields(const MergeMatch::Files& f)
{
    return runStep(
        f, QStringLiteral("Product Fields"), QStringLiteral("Merging Product fields"),
        QStringLiteral("SELECT * FROM PrdFld WHERE NewId = ? ORDER BY PrdFldId"), {f.sourceCompanyId},
        [&f](const QSqlRecord& r) {
            const QString name = mergeMastersText(r, "PrdFldName");
            if (MergeMatch::idOfName(f, MergeMatch::Master::ProductField, name) > 0)
                return false;
            // The key has no floor of 31 here, as the fixed keys belong to groups and accounts. A
            // master this row names is looked up but not added.
            DocumentWriter::insertRow(
                f.dest, QStringLiteral("PrdFld"), QStringLiteral("PrdFldId"),
                DocumentWriter::nextId(f.dest, QStringLiteral("PrdFld"), QStringLiteral("PrdFldId")),
                MergeMatch::declared(f, QStringLiteral("PrdFld"), r, MergeMatch::Look::Find)
                    << qMakePair(QStringLiteral("PrdFldName"), QVariant(name)));
            return true;
        });
}

QList<StepResult> run(const MergeMatch::Files& f, WorkProgress* progress)
{
    // Groups come before accounts, so that the look-ups made for an account's group find the rows
    // the first step has committed.
    const std::function<StepResult(const MergeMatch::Files&)> steps[] = {accountGroups, accounts, terms,
                                                                         units, productFields};
    QList<StepResult> done;
    const int total = int(std::size(steps));
    for (int i = 0; i < total; ++i) {
        if (progress)
            progress->step(i, total);
        // The result is stored before it is tested, so the list ends with the failed step and its
        // error line can be logged.
        done << steps[i](f);
        if (done.last().failed)
            break;
    }
    // Reached after a failure as well, so the progress display is closed either way.
    if (progress)
        progress->finish();
    return done;
}

} // namespace MergeMasters
