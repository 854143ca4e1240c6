// Benchmark: the ledger of the busiest account of a year of 100,000 documents, against a plain
// SQLite query that sums that account's postings. It prints the times and the ratios; it asserts
// only the figures (the ledger's last balance is the account's closing balance), never a time.
//
// Two yardsticks: the sum as first written (SQLite walks every voucher of the period by date and
// looks for the account's line in each), and the same sum driven by the account's own lines
// (File2_Act), the fastest a plain query reads them.
#include "BigYear.h"
#include "LedgerBuild.h"
#include "LibActBal01.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QElapsedTimer>
#include <QTest>

class BenchLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void busiestAccount();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchLedger::initTestCase()
{
    m_files = BigYear::make(m_t);
}

void BenchLedger::busiestAccount()
{
    LedgerBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.actId = 20;
    o.companyId = 1;
    o.yearId = 2;

    QElapsedTimer plain;
    plain.start();
    const double sum =
        db::scalar(
            m_files.year,
            "SELECT SUM(CASE WHEN File2.ActEffect = '1' THEN File2.Amt ELSE -File2.Amt END) FROM File1 "
            "JOIN File2 ON File1.File1Id = File2.File1Id WHERE File1.NewId = 1 AND File1.OldId = 2 AND "
            "File2.ActId = 20 AND File1.DocDate >= ? AND File1.DocDate <= ?",
            {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)})
            .toDouble();
    const qint64 plainMs = plain.elapsed();

    QElapsedTimer byLines;
    byLines.start();
    const double sumByLines =
        db::scalar(
            m_files.year,
            "SELECT SUM(CASE WHEN File2.ActEffect = '1' THEN File2.Amt ELSE -File2.Amt END) FROM File2 "
            "CROSS JOIN File1 ON File1.File1Id = File2.File1Id WHERE File1.NewId = 1 AND File1.OldId = 2 "
            "AND File2.ActId = 20 AND File1.DocDate >= ? AND File1.DocDate <= ?",
            {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)})
            .toDouble();
    const qint64 byLinesMs = byLines.elapsed();
    QVERIFY(qAbs(sumByLines - sum) < 0.005);

    LedgerBuild::Session s;
    QElapsedTimer build;
    build.start();
    const qint64 run = LedgerBuild::build(s, o, m_files);
    const qint64 buildMs = build.elapsed();

    const double last =
        db::scalar(m_files.work, "SELECT BalAmt FROM ActLedg WHERE RunId = ? ORDER BY SrNo DESC LIMIT 1",
                   {run})
            .toDouble();
    const double closing = LibActBal01::GetAccountBalance(20, o.to, "CL", m_files.year, 1, 2);
    QVERIFY(qAbs(last - closing) < 0.005);
    QVERIFY(qAbs(-5000 + sum - closing) < 0.005);
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM ActLedg WHERE RunId = ?", {run}).toInt(), 100001);
    qInfo("ledger of 100,000 postings: build %lld ms, plain sum %lld ms, ratio %.1f; sum by the account's "
          "lines "
          "%lld ms, ratio %.1f",
          buildMs, plainMs, plainMs > 0 ? double(buildMs) / double(plainMs) : 0.0, byLinesMs,
          byLinesMs > 0 ? double(buildMs) / double(byLinesMs) : 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchLedger)
#include "bench_ledger.moc"
