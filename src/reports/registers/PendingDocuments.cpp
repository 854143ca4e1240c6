/*
 * Finds which base documents of a period have been taken by a bill and stores the result in the
 * work database under a run id. One query on the year database pairs each base document with its
 * bill, and both public functions read it. fill() writes full rows with party names from the
 * masters, while fillPendingIds() keeps only keys. Each collects its rows first, then replaces the
 * run's old rows in a single transaction.
 */
#include "PendingDocuments.h"

#include "DocumentSearch.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace PendingDocuments {

namespace {

// The number goes through an integer, so a null number becomes 0: prefix " DC " with 12 gives
// "DC12", and a null prefix gives "12".
QString pendingDocNo(const QVariant& prefix, const QVariant& number)
{
    return prefix.toString().trimmed() + QString::number(number.toLongLong());
}

// Each base document of the period with the bill that took it (null: pending), in date order.
QSqlQuery pendingBaseDocuments(const CompanyFiles& files, const Fill& f)
{
    // Only the first base kind decides which bill kinds count as taking, so the kinds of one fill
    // must share them. The test for an empty list protects first(), which needs an element.
    const QList<int> taking =
        f.baseKinds.isEmpty() ? QList<int>{} : DocumentSearch::takingKinds(f.baseKinds.first());
    // Parameters are positional: the taking kinds come first because their marks stand in the
    // join, ahead of the base kinds and the period in the "where".
    db::Params params;
    for (int k : taking)
        params << k;
    for (int k : f.baseKinds)
        params << k;
    // The query compares the first ten characters of the stored date, so "2008-04-30 10:15:00"
    // still falls in a period ending on 2008-04-30.
    params << f.companyId << f.yearId << f.from.toString(Qt::ISODate) << f.to.toString(Qt::ISODate);
    // Each base document with the bill that took it (null: pending).
    return db::exec(
        files.year,
        QStringLiteral(
            "select Base.SPId, Base.DocPref, Base.DocNo, substr(Base.DocDate, 1, 10), Base.Act1Id, "
            "Bill.DocId, Bill.DocPref, Bill.DocNo, substr(Bill.DocDate, 1, 10), Bill.CNTId "
            "from SP Base left join SP Bill on Bill.SPId = %1 "
            "where Base.DocId in (%2) and Base.NewId = ? and Base.OldId = ? "
            "and substr(Base.DocDate, 1, 10) >= ? and substr(Base.DocDate, 1, 10) <= ? "
            "order by Base.DocDate, Base.SPId")
            .arg(DocumentSearch::takingBillSql(QStringLiteral("Base"), int(taking.size())),
                 db::marks(f.baseKinds.size())),
        params);
}

} // namespace

int fill(const CompanyFiles& files, qint64 runId, const Fill& f, WorkProgress* progress)
{
    QSqlQuery q = pendingBaseDocuments(files, f);
    // Remembers names by account id, so each account is looked up once per fill however many
    // documents it has.
    QHash<qint64, QString> names;
    const auto name = [&](qint64 id) {
        if (!names.contains(id))
            names.insert(id, db::scalar(files.masters,
                                        QStringLiteral("select ActName from ActMst where ActId = ?"), {id})
                                 .toString()
                                 .trimmed());
        return names.value(id);
    };
    QList<db::Params> rows;
    int found = 0;
    while (q.next()) {
        // Counted before the filter, so the result can be above 0 although no row is written.
        ++found;
        const bool taken = !q.value(5).isNull();
        // Skips the half not asked for: with pending true the taken documents go, with pending
        // false the untaken ones.
        if (taken == f.pending)
            continue;
        db::Params row{runId, q.value(0).toLongLong(), pendingDocNo(q.value(1), q.value(2)),
                       q.value(3).toString(), name(q.value(4).toLongLong())};
        // Both branches add exactly four values, to fill the nine columns of the insert. A pending
        // row gets kind 0, an empty number, today's date and an empty party.
        if (taken)
            row << q.value(5).toInt() << pendingDocNo(q.value(6), q.value(7)) << q.value(8).toString()
                << name(q.value(9).toLongLong());
        else
            row << 0 << QString() << f.today.toString(Qt::ISODate) << QString();
        rows << row;
        if (progress)
            progress->step(found, 0);
    }
    db::Transaction tx(files.work);
    // Runs even when there are no new rows, so a repeated run with an empty result does not keep
    // the old ones.
    db::exec(files.work, QStringLiteral("delete from TmpPend where RunId = ?"), {runId});
    if (!rows.isEmpty())
        db::execBatch(
            files.work,
            QStringLiteral("insert into TmpPend (RunId, BasDocId, BasDocNo, BasDocDate, BasDocParty, "
                           "NextDocId, NextDocNo, NextDocDate, NextDocParty) values (?, ?, ?, ?, ?, ?, "
                           "?, ?, ?)"),
            rows);
    tx.commit();
    return found;
}

int fillPendingIds(const CompanyFiles& files, qint64 runId, const Fill& f, WorkProgress* progress)
{
    QSqlQuery q = pendingBaseDocuments(files, f);
    QList<db::Params> rows;
    int found = 0;
    while (q.next()) {
        ++found;
        // Column 5 is the bill's kind, null when the left join found no bill. The pending flag of
        // the request is not read here.
        if (q.value(5).isNull())
            rows << db::Params{runId, q.value(0).toLongLong()};
        if (progress)
            progress->step(found, 0);
    }
    db::Transaction tx(files.work);
    db::exec(files.work, QStringLiteral("delete from SPTmp where RunId = ?"), {runId});
    if (!rows.isEmpty())
        db::execBatch(files.work,
                      QStringLiteral("insert into SPTmp (RunId, SpTmpId, SourceId) values (?, ?, 0)"), rows);
    tx.commit();
    return found;
}

} // namespace PendingDocuments
