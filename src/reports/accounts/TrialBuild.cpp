#include "TrialBuild.h"

#include "LookupSql.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/RowWriter.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <tuple>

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

// Adds each row's signed amount (column 1) to its account (column 0).
void trialAddSums(QHash<qint64, double>& sums, db::RowReader& q)
{
    while (q.next())
        sums[q.integer(0)] += q.real(1);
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
    // The opening balances, the headers' own postings and the lines' postings, each read in its
    // table's order and summed per account here. The year's vouchers are nearly all on or before
    // the date, so a scan (the lines in the order they were saved, each header found by its key,
    // the next one on the same page) reads every page once and needs no sort; SQLite's own plans
    // (the headers by their kind index, each voucher's lines by theirs, then a sort for the GROUP
    // BY) read the same rows by two index searches each. The plan is fixed (NOT INDEXED, CROSS
    // JOIN), so that statistics, missing or stale, cannot change it.
    const QString until = LookupSql::dayAfter(asOn);
    QHash<qint64, double> sums;
    db::RowReader opening(
        year, QStringLiteral("SELECT ActId, OpAmt FROM OpBal NOT INDEXED WHERE NewId = ? AND OldId = ?"),
        {companyId, yearId});
    trialAddSums(sums, opening);
    db::RowReader headers(
        year,
        QStringLiteral("SELECT ActId, CASE ActEffect WHEN '1' THEN DocAmt WHEN '2' THEN -DocAmt "
                       "ELSE 0 END FROM File1 NOT INDEXED WHERE NewId = ? AND OldId = ? AND "
                       "DocDate < ?"),
        {companyId, yearId, until});
    trialAddSums(sums, headers);
    db::RowReader lines(
        year,
        QStringLiteral("SELECT File2.ActId, CASE File2.ActEffect WHEN '1' THEN File2.Amt WHEN '2' "
                       "THEN -File2.Amt ELSE 0 END FROM File2 NOT INDEXED CROSS JOIN File1 ON "
                       "File1.File1Id = File2.File1Id WHERE File1.NewId = ? AND File1.OldId = ? "
                       "AND File1.DocDate < ?"),
        {companyId, yearId, until});
    trialAddSums(sums, lines);
    for (auto it = sums.begin(); it != sums.end(); ++it)
        *it = Rounding::halfAwayFromZero(*it, 2);
    return sums;
}

namespace {

// The rows of a new run, held by the session until the table is read; the previous run goes first.
QList<Row>
trialHold(Session& s, const Files& f, const QList<TrialAccount>& accounts,
          const std::function<void(const TrialAccount&, const QHash<qint64, double>&, QList<Row>&)>& add,
          const QDate& asOn, int companyId, int yearId, WorkProgress* progress)
{
    const qint64 runId = s.restart(f.work);
    s.rows.clear();
    const QHash<qint64, double> balances = closingBalances(f.year, asOn, companyId, yearId);
    const QHash<QString, QString> accountNames =
        trialNames(f.masters, QStringLiteral("SELECT ActId, ActName FROM ActMst"));
    const QHash<QString, QString> groupNames =
        trialNames(f.masters, QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst"));
    QList<Row> rows;
    int done = 0;
    for (const TrialAccount& a : accounts) {
        const qsizetype before = rows.size();
        add(a, balances, rows);
        if (rows.size() > before) {
            Row& r = rows.last();
            r.actName = accountNames.value(QString::number(r.actId));
            r.grpName = groupNames.value(QString::number(r.actGrpId));
        }
        if (progress)
            progress->step(++done, int(accounts.size()));
    }
    s.rows = rows;
    s.hold(runId, [rows](const QSqlDatabase& work, qint64 id) {
        db::RowWriter out(
            work,
            QStringLiteral("INSERT INTO TBStd (RunId, SrNo, Amt, ActId, ActGrpId) VALUES (?, ?, ?, ?, ?)"));
        for (const Row& r : rows) {
            out << id << r.srNo << r.amt << r.actId << r.actGrpId;
            out.next();
        }
    });
    if (progress)
        progress->finish();
    return rows;
}

// The rows written at once; a failed write leaves no run and no rows to print from.
qint64 trialWriteNow(Session& s)
{
    try {
        return s.writeHeldNow();
    } catch (...) {
        s.rows.clear();
        throw;
    }
}

} // namespace

QList<Row> trialBalanceRows(Session& s, const Files& f, const QDate& asOn, int companyId, int yearId,
                            WorkProgress* progress)
{
    QList<TrialAccount> accounts = trialAccounts(f.masters, QStringLiteral("ActGrpId <> 0"), {});
    if (accounts.isEmpty())
        return s.rows;
    accounts += trialAccounts(f.masters, QStringLiteral("ActGrpId = 0"), {});
    int serial = 0;
    return trialHold(
        s, f, accounts,
        [&serial](const TrialAccount& a, const QHash<qint64, double>& balances, QList<Row>& rows) {
            const double amt = balances.value(a.actId);
            if (amt != 0)
                rows.append(Row{serial, amt, a.actId, a.actGrpId, {}, {}});
            ++serial; // an account with a zero balance still uses its number
        },
        asOn, companyId, yearId, progress);
}

QList<Row> scheduleRows(Session& s, const Files& f, const QDate& asOn, qint64 actGrpId, int companyId,
                        int yearId, WorkProgress* progress)
{
    const QList<TrialAccount> accounts = trialAccounts(f.masters, QStringLiteral("ActGrpId = ?"), {actGrpId});
    if (accounts.isEmpty())
        return s.rows;
    return trialHold(
        s, f, accounts,
        [](const TrialAccount& a, const QHash<qint64, double>& balances, QList<Row>& rows) {
            const double amt = balances.value(a.actId);
            if (amt != 0)
                rows.append(Row{int(rows.size()) + 1, amt, a.actId, a.actGrpId, {}, {}});
        },
        asOn, companyId, yearId, progress);
}

qint64 buildTrialBalance(Session& s, const Files& f, const QDate& asOn, int companyId, int yearId,
                         WorkProgress* progress)
{
    trialBalanceRows(s, f, asOn, companyId, yearId, progress);
    return trialWriteNow(s);
}

qint64 buildSchedule(Session& s, const Files& f, const QDate& asOn, qint64 actGrpId, int companyId,
                     int yearId, WorkProgress* progress)
{
    scheduleRows(s, f, asOn, actGrpId, companyId, yearId, progress);
    return trialWriteNow(s);
}

QList<Row> sorted(QList<Row> rows, Order order)
{
    // The keys readRows sorts by; each order is total (an account has one row a run).
    const auto key = [order](const Row& r) {
        switch (order) {
        case Order::GroupThenAccount:
            return std::tuple<bool, qint64, qint64>(false, r.actGrpId, r.actId);
        case Order::GroupThenSerial:
            return std::tuple<bool, qint64, qint64>(false, r.actGrpId, r.srNo);
        case Order::Serial:
            break;
        }
        return std::tuple<bool, qint64, qint64>(r.actGrpId == 0, 0, r.srNo);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&key](const Row& a, const Row& b) { return key(a) < key(b); });
    return rows;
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
