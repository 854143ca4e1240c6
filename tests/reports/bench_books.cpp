// Benchmark: the day book of a year of 100,000 documents (one voucher row and two line rows
// each), against a plain SQLite query that counts and sums the year's postings. It prints both
// times; it asserts only the figures (every row written, debits and credits as the journal has
// them), never a time.
#include "BigYear.h"
#include "DayBookBuild.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QElapsedTimer>
#include <QTest>

class BenchBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dayBookOfTheYear();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchBooks::initTestCase()
{
    m_files = BigYear::make(m_t);
}

void BenchBooks::dayBookOfTheYear()
{
    DayBookBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.companyId = 1;
    o.yearId = 2;

    QElapsedTimer plain;
    plain.start();
    const double heads =
        db::scalar(m_files.year,
                   "SELECT SUM(DocAmt) FROM File1 WHERE NewId = 1 AND OldId = 2 AND DocDate >= ? "
                   "AND DocDate <= ?",
                   {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)})
            .toDouble();
    const double lines =
        db::scalar(m_files.year,
                   "SELECT SUM(File2.Amt) FROM File2 JOIN File1 ON File2.File1Id = File1.File1Id "
                   "WHERE File1.NewId = 1 AND File1.OldId = 2 AND File1.DocDate >= ? AND "
                   "File1.DocDate <= ?",
                   {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)})
            .toDouble();
    const qint64 plainMs = plain.elapsed();

    ReportRuns::Run run({"JVTempReg"});
    QElapsedTimer build;
    build.start();
    const DayBookBuild::Result r = DayBookBuild::build(run, o, m_files);
    const qint64 buildMs = build.elapsed();

    QCOMPARE(r.vouchers, 100000);
    QVERIFY(r.withoutLines.isEmpty());
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM JVTempReg WHERE RunId = ?", {r.runId}).toInt(),
             300000);
    // Every sale debits its party and credits its lines: the day book's sides are the journal's.
    const double dr =
        db::scalar(m_files.work, "SELECT SUM(DrAmt) FROM JVTempReg WHERE RunId = ?", {r.runId}).toDouble();
    const double cr =
        db::scalar(m_files.work, "SELECT SUM(CrAmt) FROM JVTempReg WHERE RunId = ?", {r.runId}).toDouble();
    QVERIFY(qAbs(dr - heads) < 0.005);
    QVERIFY(qAbs(cr - lines) < 0.005);
    qInfo("day book of 100,000 vouchers: build %lld ms, plain sums %lld ms", buildMs, plainMs);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchBooks)
#include "bench_books.moc"
