// Benchmark: the trial balance of a year of 100,000 documents and 1,000,000 posting lines,
// against one plain GROUP BY over the posting lines in SQLite, measured side by side (each the
// best of three runs). It prints both times and their ratio; it asserts only the figures (the
// run balances, and an account's row is its closing balance), never a time.
#include "BigYear.h"
#include "LibActBal01.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

class BenchTrial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void trialBalance();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchTrial::initTestCase()
{
    m_files = BigYear::make(m_t);
    // Four more pairs of lines per document, a debit to a party and the same credit to Sales, so
    // that the year holds 1,000,000 lines and still balances.
    QList<db::Params> lines;
    lines.reserve(800000);
    qint64 id = 200000;
    for (int i = 1; i <= 100000; ++i) {
        for (int k = 0; k < 4; ++k) {
            const double amt = 10 + (i + k) % 13;
            lines << db::Params{++id, i, 1000 + (i + 7 * k) % 500, "1", amt}
                  << db::Params{++id, i, 20, "2", amt};
        }
    }
    db::Transaction tx(m_files.year);
    db::execBatch(m_files.year,
                  "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, ?, ?, ?)",
                  lines);
    tx.commit();
    db::exec(m_files.year, "analyze");
    QCOMPARE(db::scalar(m_files.year, "SELECT COUNT(*) FROM File2").toInt(), 1000000);
}

void BenchTrial::trialBalance()
{
    const QDate asOn(2024, 3, 31);
    qint64 plainMs = std::numeric_limits<qint64>::max();
    qint64 buildMs = std::numeric_limits<qint64>::max();
    int groups = 0;
    qint64 run = 0;
    TrialBuild::Session s;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer plain;
        plain.start();
        QSqlQuery q =
            db::exec(m_files.year,
                     "SELECT File2.ActId, SUM(CASE File2.ActEffect WHEN '1' THEN File2.Amt ELSE -File2.Amt "
                     "END) FROM File2 JOIN File1 ON File1.File1Id = File2.File1Id WHERE File1.NewId = 1 AND "
                     "File1.OldId = 2 AND File1.DocDate < '2024-04-01' GROUP BY File2.ActId");
        groups = 0;
        while (q.next())
            ++groups;
        plainMs = std::min(plainMs, plain.elapsed());

        QElapsedTimer build;
        build.start();
        run = TrialBuild::buildTrialBalance(s, m_files, asOn, 1, 2);
        buildMs = std::min(buildMs, build.elapsed());
    }
    QCOMPARE(groups, 502);
    // Debits equal credits but for the large year's one-sided opening (Sales, 5000 Cr), within
    // half a paisa a row: the year's amounts carry a third decimal and each row is rounded to the
    // paisa. A party's row is its closing balance.
    const double debit =
        db::scalar(m_files.work, "SELECT SUM(Amt) FROM TBStd WHERE RunId = ? AND Amt > 0", {run}).toDouble();
    const double credit =
        db::scalar(m_files.work, "SELECT -SUM(Amt) FROM TBStd WHERE RunId = ? AND Amt < 0", {run}).toDouble();
    QVERIFY(qAbs(credit - debit - 5000) <= 0.005 * 502);
    const double party =
        db::scalar(m_files.work, "SELECT Amt FROM TBStd WHERE RunId = ? AND ActId = 1234", {run}).toDouble();
    QVERIFY(qAbs(party - LibActBal01::GetAccountBalance(1234, asOn, "CL", m_files.year, 1, 2)) < 0.005);
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM TBStd WHERE RunId = ?", {run}).toInt(), 502);
    qInfo("trial balance of 1,000,000 lines: build %lld ms, plain GROUP BY %lld ms, ratio %.2f", buildMs,
          plainMs, plainMs > 0 ? double(buildMs) / double(plainMs) : 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchTrial)
#include "bench_trial.moc"
