#include "TrialBuild.h"

#include "LookupSql.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace TrialBuild {

namespace {

struct TrialAccount
{
    qint64 actId = 0;
    qint64 actGrpId = 0;
};

QList<TrialAccount> trialAccounts(const QSqlDatabase& masters, const QString& where, const db::Params& params)
{
    // The masters file belongs to one company: its accounts are not filtered by company.
    QSqlQuery q = db::exec(masters,
                           QStringLiteral("SELECT ActId, ActGrpId FROM ActMst WHERE ") + where +
                               QStringLiteral(" ORDER BY ActGrpId, ActName, ActId"),
                           params);
    QList<TrialAccount> list;
    while (q.next())
        list.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    return list;
}

void trialAddSums(QHash<qint64, double>& sums, QSqlQuery q)
{
    while (q.next())
        sums[q.value(0).toLongLong()] += q.value(1).toDouble();
}

QHash<QString, QString> trialNames(const QSqlDatabase& masters, const QString& sql)
{
    QHash<QString, QString> names;
    QSqlQuery q = db::exec(masters, sql);
    while (q.next())
        names.insert(q.value(0).toString(), q.value(1).toString());
    return names;
}

} // namespace

QHash<qint64, double> closingBalances(const QSqlDatabase& year, const QDate& asOn, int companyId, int yearId)
{
    // Three grouped sums (opening balances, header postings, line postings), each over its own
    // table with its own plan, added per account here.
    const QString until = LookupSql::dayAfter(asOn);
    QHash<qint64, double> sums;
    trialAddSums(sums, db::exec(year,
                                QStringLiteral("SELECT ActId, SUM(OpAmt) FROM OpBal WHERE NewId = ? AND "
                                               "OldId = ? GROUP BY ActId"),
                                {companyId, yearId}));
    trialAddSums(sums, db::exec(year,
                                QStringLiteral("SELECT ActId, SUM(CASE ActEffect WHEN '1' THEN DocAmt WHEN "
                                               "'2' THEN -DocAmt ELSE 0 END) FROM File1 WHERE NewId = ? AND "
                                               "OldId = ? AND DocDate < ? GROUP BY ActId"),
                                {companyId, yearId, until}));
    trialAddSums(
        sums, db::exec(year,
                       QStringLiteral("SELECT File2.ActId, SUM(CASE File2.ActEffect WHEN '1' THEN File2.Amt "
                                      "WHEN '2' THEN -File2.Amt ELSE 0 END) FROM File2 JOIN File1 ON "
                                      "File1.File1Id = File2.File1Id WHERE File1.NewId = ? AND File1.OldId "
                                      "= ? AND File1.DocDate < ? GROUP BY File2.ActId"),
                       {companyId, yearId, until}));
    for (auto it = sums.begin(); it != sums.end(); ++it)
        *it = Rounding::halfAwayFromZero(*it, 2);
    return sums;
}

namespace {

// Writes the rows of a new run: the previous run goes first, then every row in one transaction.
qint64 trialWriteRun(ReportRuns::Session& run, const QSqlDatabase& work,
                     const QList<db::Params>& rowsWithoutRun)
{
    const qint64 runId = run.restart(work);
    QList<db::Params> rows;
    rows.reserve(rowsWithoutRun.size());
    for (const db::Params& r : rowsWithoutRun)
        rows << (db::Params{runId} + r);
    db::Transaction tx(work);
    db::execBatch(
        work, QStringLiteral("INSERT INTO TBStd (RunId, SrNo, Amt, ActId, ActGrpId) VALUES (?, ?, ?, ?, ?)"),
        rows);
    tx.commit();
    run.setRunId(runId);
    return runId;
}

} // namespace

qint64 buildTrialBalance(Session& s, const Files& f, const QDate& asOn, int companyId, int yearId,
                         WorkProgress* progress)
{
    QList<TrialAccount> accounts = trialAccounts(f.masters, QStringLiteral("ActGrpId <> 0"), {});
    if (accounts.isEmpty())
        return s.runId();
    accounts += trialAccounts(f.masters, QStringLiteral("ActGrpId = 0"), {});
    const QHash<qint64, double> balances = closingBalances(f.year, asOn, companyId, yearId);
    QList<db::Params> rows;
    int serial = 0;
    for (const TrialAccount& a : accounts) {
        const double amt = balances.value(a.actId);
        if (amt != 0)
            rows << db::Params{serial, amt, a.actId, a.actGrpId};
        ++serial; // an account with a zero balance still uses its number
        if (progress)
            progress->step(serial, int(accounts.size()));
    }
    trialWriteRun(s, f.work, rows);
    if (progress)
        progress->finish();
    return s.runId();
}

qint64 buildSchedule(Session& s, const Files& f, const QDate& asOn, qint64 actGrpId, int companyId,
                     int yearId, WorkProgress* progress)
{
    const QList<TrialAccount> accounts = trialAccounts(f.masters, QStringLiteral("ActGrpId = ?"), {actGrpId});
    if (accounts.isEmpty())
        return s.runId();
    const QHash<qint64, double> balances = closingBalances(f.year, asOn, companyId, yearId);
    QList<db::Params> rows;
    int done = 0;
    for (const TrialAccount& a : accounts) {
        const double amt = balances.value(a.actId);
        if (amt != 0)
            rows << db::Params{int(rows.size()) + 1, amt, a.actId, a.actGrpId};
        if (progress)
            progress->step(++done, int(accounts.size()));
    }
    trialWriteRun(s, f.work, rows);
    if (progress)
        progress->finish();
    return s.runId();
}

QList<Row> readRows(const Files& f, qint64 runId, Order order)
{
    QString orderBy;
    switch (order) {
    case Order::GroupThenAccount:
        orderBy = QStringLiteral("ActGrpId, ActId");
        break;
    case Order::GroupThenSerial:
        orderBy = QStringLiteral("ActGrpId, SrNo");
        break;
    case Order::Serial:
        orderBy = QStringLiteral("ActGrpId = 0, SrNo");
        break;
    }
    const QHash<QString, QString> accounts =
        trialNames(f.masters, QStringLiteral("SELECT ActId, ActName FROM ActMst"));
    const QHash<QString, QString> groups =
        trialNames(f.masters, QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst"));
    QSqlQuery q = db::exec(
        f.work,
        QStringLiteral("SELECT SrNo, Amt, ActId, ActGrpId FROM TBStd WHERE RunId = ? ORDER BY ") + orderBy,
        {runId});
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.srNo = q.value(0).toInt();
        r.amt = q.value(1).toDouble();
        r.actId = q.value(2).toLongLong();
        r.actGrpId = q.value(3).toLongLong();
        r.actName = accounts.value(QString::number(r.actId));
        r.grpName = groups.value(QString::number(r.actGrpId));
        rows.append(r);
    }
    return rows;
}

qint64 groupOfAccount(const QSqlDatabase& masters, qint64 actId)
{
    return db::scalar(masters, QStringLiteral("SELECT ActGrpId FROM ActMst WHERE ActId = ?"), {actId})
        .toLongLong();
}

namespace {

qint64 trialGroupWhere(const QSqlDatabase& masters, int companyId, const QString& column, const QString& text)
{
    // The column comes from the code; the typed text is bound.
    return db::scalar(masters,
                      QStringLiteral("SELECT ActGrpId FROM ActGrpMst WHERE NewId = ? AND upper(trim(%1)) = ?")
                          .arg(column),
                      {companyId, text.trimmed().toUpper()})
        .toLongLong();
}

} // namespace

qint64 groupByCode(const QSqlDatabase& masters, int companyId, const QString& code)
{
    return trialGroupWhere(masters, companyId, QStringLiteral("ActGrpCode"), code);
}

qint64 groupByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    return trialGroupWhere(masters, companyId, QStringLiteral("ActGrpName"), name);
}

QString groupName(const QSqlDatabase& masters, qint64 actGrpId)
{
    return db::scalar(masters, QStringLiteral("SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = ?"),
                      {actGrpId})
        .toString();
}

QString groupCode(const QSqlDatabase& masters, qint64 actGrpId)
{
    return db::scalar(masters, QStringLiteral("SELECT ActGrpCode FROM ActGrpMst WHERE ActGrpId = ?"),
                      {actGrpId})
        .toString();
}

} // namespace TrialBuild
