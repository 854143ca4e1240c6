// The trial balance and schedule builds: rows, serial numbers, as-on dates, runs replaced and
// deleted, a failing build that leaves nothing, and the group look-ups.
#include "Globals.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "TrialFixture.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QTest>

#include <memory>

namespace {

// "SrNo|Amt|ActId|ActGrpId" per row of a run, in serial order.
QStringList trialBuildRows(const QSqlDatabase& work, qint64 run)
{
    QSqlQuery q =
        db::exec(work, "SELECT SrNo, Amt, ActId, ActGrpId FROM TBStd WHERE RunId = ? ORDER BY SrNo", {run});
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toDouble(), 0, 'f', 2)
                    .arg(q.value(2).toLongLong())
                    .arg(q.value(3).toLongLong());
    return rows;
}

// Every field of rows read back or held: "SrNo|Amt|ActId|ActGrpId|ActName|GrpName".
QStringList trialBuildFields(const QList<TrialBuild::Row>& rows)
{
    QStringList out;
    for (const TrialBuild::Row& r : rows)
        out << QStringList{QString::number(r.srNo),
                           QString::number(r.amt, 'f', 2),
                           QString::number(r.actId),
                           QString::number(r.actGrpId),
                           r.actName,
                           r.grpName}
                   .join(u'|');
    return out;
}

int trialBuildCount(const QSqlDatabase& work)
{
    return db::scalar(work, "SELECT COUNT(*) FROM TBStd").toInt();
}

} // namespace

class TstTrialBuild : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void trialRows_data();
    void trialRows();
    void scheduleRows();
    void runsReplacedAndDeleted();
    void nothingToReadKeepsTheRun();
    void failingBuildLeavesNothing();
    void readOrders();
    void groupLookups();
    void heldRowsAreWhatTheTableGets_data();
    void heldRowsAreWhatTheTableGets();
};

void TstTrialBuild::trialRows_data()
{
    QTest::addColumn<QDate>("asOn");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<double>("total");
    // Zeta Stores (SrNo 3) nets to 0 and leaves a gap; the account without a group comes last.
    QTest::newRow("year end") << QDate(2024, 3, 31)
                              << QStringList{"0|11300.00|1|2",   "1|-300.00|12|4",  "2|8750.00|10|4",
                                             "4|-11500.00|20|6", "5|-1250.00|21|8", "6|-7000.00|13|0"}
                              << 20050.0;
    // The sale of 1 March is not yet in.
    QTest::newRow("end of February") << QDate(2024, 2, 29)
                                     << QStringList{"0|11300.00|1|2",   "1|-300.00|12|4",  "2|8250.00|10|4",
                                                    "4|-11000.00|20|6", "5|-1250.00|21|8", "6|-7000.00|13|0"}
                                     << 19550.0;
    // As on the day of the last sale: the 500 of 1 March is in.
    QTest::newRow("as on 1 March") << QDate(2024, 3, 1)
                                   << QStringList{"0|11300.00|1|2",   "1|-300.00|12|4",  "2|8750.00|10|4",
                                                  "4|-11500.00|20|6", "5|-1250.00|21|8", "6|-7000.00|13|0"}
                                   << 20050.0;
    // As on the day of the two receipts: both are in, Anand has nothing yet.
    QTest::newRow("as on 15 June") << QDate(2023, 6, 15)
                                   << QStringList{"0|11000.00|1|2", "2|8250.00|10|4", "4|-11000.00|20|6",
                                                  "5|-1250.00|21|8", "6|-7000.00|13|0"}
                                   << 19250.0;
    // Only the opening balances: Zeta, Anand, Sales and VAT have none.
    QTest::newRow("before any posting")
        << QDate(2023, 4, 30) << QStringList{"0|2000.00|1|2", "2|5000.00|10|4", "6|-7000.00|13|0"} << 7000.0;
}

void TstTrialBuild::trialRows()
{
    QFETCH(QDate, asOn);
    QFETCH(QStringList, rows);
    QFETCH(double, total);
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    const qint64 run = TrialBuild::buildTrialBalance(s, fx.files, asOn, 1, 2);
    QCOMPARE(s.runId(), run);
    QCOMPARE(trialBuildRows(fx.files.work, run), rows);
    // Debits and credits agree.
    QCOMPARE(
        db::scalar(fx.files.work, "SELECT SUM(Amt) FROM TBStd WHERE RunId = ? AND Amt > 0", {run}).toDouble(),
        total);
    QCOMPARE(db::scalar(fx.files.work, "SELECT -SUM(Amt) FROM TBStd WHERE RunId = ? AND Amt < 0", {run})
                 .toDouble(),
             total);
}

void TstTrialBuild::scheduleRows()
{
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    // By name, numbered without gaps over the rows written: Zeta (0) gets none.
    const qint64 run = TrialBuild::buildSchedule(s, fx.files, QDate(2024, 3, 31), 4, 1, 2);
    QCOMPARE(trialBuildRows(fx.files.work, run), (QStringList{"1|-300.00|12|4", "2|8750.00|10|4"}));
}

void TstTrialBuild::runsReplacedAndDeleted()
{
    TestDb t;
    TrialFixture fx(t);
    auto trial = std::make_unique<TrialBuild::Session>();
    auto schedule = std::make_unique<TrialBuild::Session>();
    const qint64 first = TrialBuild::buildTrialBalance(*trial, fx.files, QDate(2024, 3, 31), 1, 2);
    const qint64 sched = TrialBuild::buildSchedule(*schedule, fx.files, QDate(2024, 3, 31), 4, 1, 2);
    QCOMPARE(trialBuildCount(fx.files.work), 6 + 2);
    // A second run of a window leaves only its own second run, the other window's untouched.
    const qint64 second = TrialBuild::buildTrialBalance(*trial, fx.files, QDate(2024, 3, 31), 1, 2);
    QVERIFY(second != first);
    QCOMPARE(trialBuildRows(fx.files.work, first).size(), 0);
    QCOMPARE(trialBuildRows(fx.files.work, second).size(), 6);
    const qint64 sched2 = TrialBuild::buildSchedule(*schedule, fx.files, QDate(2024, 3, 31), 2, 1, 2);
    QCOMPARE(trialBuildRows(fx.files.work, sched).size(), 0);
    QCOMPARE(trialBuildRows(fx.files.work, sched2), QStringList{"1|11300.00|1|2"});
    // Closing a window deletes its rows.
    trial.reset();
    QCOMPARE(trialBuildCount(fx.files.work), 1);
    schedule.reset();
    QCOMPARE(trialBuildCount(fx.files.work), 0);
}

void TstTrialBuild::nothingToReadKeepsTheRun()
{
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    const qint64 run = TrialBuild::buildSchedule(s, fx.files, QDate(2024, 3, 31), 4, 1, 2);
    // A group without accounts changes nothing.
    QCOMPARE(TrialBuild::buildSchedule(s, fx.files, QDate(2024, 3, 31), 9, 1, 2), run);
    QCOMPARE(trialBuildRows(fx.files.work, run).size(), 2);
    // A run whose every balance is 0 has an id and no rows.
    const qint64 none = TrialBuild::buildSchedule(s, fx.files, QDate(2023, 4, 30), 6, 1, 2);
    QVERIFY(none > 0 && none != run);
    QCOMPARE(trialBuildCount(fx.files.work), 0);
}

void TstTrialBuild::failingBuildLeavesNothing()
{
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    TrialBuild::buildTrialBalance(s, fx.files, QDate(2024, 3, 31), 1, 2);
    // The write fails on its fourth row, after three were added.
    db::exec(fx.files.work, "CREATE TRIGGER TBStdFails BEFORE INSERT ON TBStd WHEN NEW.ActId = 20 "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             TrialBuild::buildTrialBalance(s, fx.files, QDate(2024, 3, 31), 1, 2));
    QCOMPARE(trialBuildCount(fx.files.work), 0);
    QCOMPARE(s.runId(), qint64(0));
}

void TstTrialBuild::readOrders()
{
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    const qint64 run = TrialBuild::buildTrialBalance(s, fx.files, QDate(2024, 3, 31), 1, 2);
    auto names = [&](TrialBuild::Order order) {
        QStringList list;
        for (const TrialBuild::Row& r : TrialBuild::readRows(fx.files, run, order))
            list << r.grpName + u'/' + r.actName;
        return list;
    };
    QCOMPARE(
        names(TrialBuild::Order::GroupThenAccount),
        (QStringList{"/Opening balance difference", "Cash-in-hand/Cash", "Sundry Debtors/Ramesh Traders",
                     "Sundry Debtors/Anand Agencies", "Sales Accounts/Sales", "Duties & Taxes/VAT Output"}));
    QCOMPARE(
        names(TrialBuild::Order::Serial),
        (QStringList{"Cash-in-hand/Cash", "Sundry Debtors/Anand Agencies", "Sundry Debtors/Ramesh Traders",
                     "Sales Accounts/Sales", "Duties & Taxes/VAT Output", "/Opening balance difference"}));
}

void TstTrialBuild::groupLookups()
{
    TestDb t;
    TrialFixture fx(t);
    QCOMPARE(TrialBuild::groupByCode(fx.files.masters, 1, " sd "), qint64(4));
    QCOMPARE(TrialBuild::groupByName(fx.files.masters, 1, "sundry debtors"), qint64(4));
    // Typed text is a value, never part of the statement.
    QCOMPARE(TrialBuild::groupByName(fx.files.masters, 1, "x' OR '1'='1"), qint64(0));
    QCOMPARE(TrialBuild::groupByCode(fx.files.masters, 2, "SD"), qint64(0));
    QCOMPARE(TrialBuild::groupName(fx.files.masters, 6), QString("Sales Accounts"));
    QCOMPARE(TrialBuild::groupOfAccount(fx.files.masters, 21), qint64(8));
}

void TstTrialBuild::heldRowsAreWhatTheTableGets_data()
{
    QTest::addColumn<qint64>("group"); // 0: the trial balance
    QTest::addColumn<QDate>("asOn");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("trial balance, year end") << qint64(0) << QDate(2024, 3, 31) << 6;
    QTest::newRow("trial balance, 15 June") << qint64(0) << QDate(2023, 6, 15) << 5;
    QTest::newRow("schedule of debtors") << qint64(4) << QDate(2024, 3, 31) << 2;
    QTest::newRow("schedule, every balance 0") << qint64(6) << QDate(2023, 4, 30) << 0;
}

void TstTrialBuild::heldRowsAreWhatTheTableGets()
{
    QFETCH(qint64, group);
    QFETCH(QDate, asOn);
    QFETCH(int, rowCount);
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    const QList<TrialBuild::Row> held = group ? TrialBuild::scheduleRows(s, fx.files, asOn, group, 1, 2)
                                              : TrialBuild::trialBalanceRows(s, fx.files, asOn, 1, 2);
    QCOMPARE(int(held.size()), rowCount);
    QCOMPARE(trialBuildFields(s.rows), trialBuildFields(held));
    // Held, not written: the table is empty until an output asks for the run id.
    QVERIFY(s.holdsRows());
    QVERIFY(s.runId() > 0);
    QCOMPARE(trialBuildCount(fx.files.work), 0);
    const qint64 run = s.tableRunId();
    QCOMPARE(run, s.runId());
    QCOMPARE(trialBuildCount(fx.files.work), rowCount);
    // In every order the screens and prints use, the held rows are the rows read back.
    for (TrialBuild::Order order :
         {TrialBuild::Order::GroupThenAccount, TrialBuild::Order::GroupThenSerial, TrialBuild::Order::Serial})
        QCOMPARE(trialBuildFields(TrialBuild::sorted(held, order)),
                 trialBuildFields(TrialBuild::readRows(fx.files, run, order)));
    // A second ask writes nothing more.
    QCOMPARE(s.tableRunId(), run);
    QCOMPARE(trialBuildCount(fx.files.work), rowCount);
}

ZENTAVO_TEST_GUILESS_MAIN(TstTrialBuild)
#include "tst_trialbuild.moc"
