// Benchmark: the registers on the benchmark year, a tenth of them journal vouchers and a
// tenth receipts. Times the journal register's build, the income summary of the year's 506 income
// accounts and the receipt register's pages; asserts only the figures, never a time.
#include "BigYear.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "RegisterBuild.h"
#include "RegisterSelection.h"
#include "ReportEngine.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QElapsedTimer>
#include <QTest>
#include <cmath>

// Turns part of the benchmark year into journal vouchers and receipts, then times one register
// build in each test and checks it against sums taken straight from the year file. The changes in
// initTestCase must come first, since the tests share m_files and count on its document types and
// account group. The journal and summary tests read their rows back from JVTempReg by run id,
// while the receipt test reads its total from the text of the last page laid out.
class BenchRegisters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void journalRegister();
    void incomeSummary();
    void receiptRegisterPages();

private:
    RegisterBuild::Period year() const;
    TestDb m_t;
    RegisterBuild::Files m_files;
};

void BenchRegisters::initTestCase()
{
    const LedgerBuild::Files f = BigYear::make(m_t);
    m_files = {f.year, f.masters, f.work};
    db::exec(m_files.year, "update File1 set SttsId = '1'");
    // Ids 10, 20, 30 become journals here and 1, 11, 21 receipts below, so the two sets never
    // overlap. Only the headers change; the lines in File2 stay as they were made.
    db::exec(m_files.year, "update File1 set DocId = 64, DocPref = 'J/' where File1Id % 10 = 0");
    db::exec(m_files.year, "update File1 set DocId = 67, DocPref = 'R/' where File1Id % 10 = 1");
    // The income summary's count of 506 rows depends on this group being of the income type.
    db::exec(m_files.masters, "update ActGrpMst set ActGrpType = 'INCO' where ActGrpId = 101");
}

RegisterBuild::Period BenchRegisters::year() const
{
    RegisterBuild::Period p;
    p.from = QDate(2023, 4, 1);
    p.to = QDate(2024, 3, 31);
    p.companyId = 1;
    p.yearId = 2;
    return p;
}

void BenchRegisters::journalRegister()
{
    ReportRuns::Run run({"JVTempReg"});
    QElapsedTimer timer;
    timer.start();
    const int vouchers = RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, year(), m_files);
    qInfo("journal register of %d vouchers: %lld ms", BigYear::documents() / 10,
          static_cast<long long>(timer.elapsed()));
    QCOMPARE(vouchers, BigYear::documents() / 10);
    const qint64 id = run.id(m_files.work);
    // Eleven rows a voucher on average: 100,000 documents give 10,000 journals and 110,000 rows.
    // Multiplying before dividing stays well within an int.
    QCOMPARE(db::scalar(m_files.work, "select count(*) from JVTempReg where RunId = ?", {id}).toInt(),
             11 * BigYear::documents() / 10);
    const double dr =
        db::scalar(m_files.work, "select sum(DrAmt) from JVTempReg where RunId = ?", {id}).toDouble();
    const double cr =
        db::scalar(m_files.work, "select sum(CrAmt) from JVTempReg where RunId = ?", {id}).toDouble();
    // The register sets every line against the voucher's own side, whichever side the line took.
    const double docs = db::scalar(m_files.year, "select sum(DocAmt) from File1 where DocId = 64").toDouble();
    const double lines = db::scalar(m_files.year, "select sum(File2.Amt) from File2 join File1 on "
                                                  "File1.File1Id = File2.File1Id where File1.DocId = 64")
                             .toDouble();
    // Debits are held to the header amounts and credits to the line amounts, each on its own, with
    // room for rounding in sums of doubles.
    QVERIFY(std::abs(dr - docs) < 0.005);
    QVERIFY(std::abs(cr - lines) < 0.005);
}

void BenchRegisters::incomeSummary()
{
    ReportRuns::Run run({"JVTempReg"});
    QElapsedTimer timer;
    timer.start();
    const int rows = RegisterBuild::buildSummary(run, RegisterBuild::Summary::Income, year(), m_files);
    qInfo("income summary of 506 accounts: %lld ms", static_cast<long long>(timer.elapsed()));
    QCOMPARE(rows, 506);
    // Sales: opening 5000 Cr, credited by every document's first line.
    const double sales = db::scalar(m_files.year, "select sum(Amt) from File2 where ActId = 20").toDouble();
    const qint64 id = run.id(m_files.work);
    // In the summary's rows File1Id carries the account's id, not a voucher's, so 20 picks out
    // Sales.
    QSqlQuery q = db::exec(
        m_files.work, "select OpAmt, DrAmt, CrAmt from JVTempReg where RunId = ? and File1Id = 20", {id});
    QVERIFY(q.next());
    // A credit opening is stored as a negative figure, whereas the period's credits in CrAmt are
    // positive.
    QCOMPARE(q.value(0).toDouble(), -5000.0);
    QCOMPARE(q.value(1).toDouble(), 0.0);
    QVERIFY(std::abs(q.value(2).toDouble() - sales) < 0.005);
}

void BenchRegisters::receiptRegisterPages()
{
    resetGlobals();
    g().strYearDb = m_t.path("T1_2.sdb");
    g().strMasterDb = m_t.path("M1.sdb");
    // Only the period, company and year are set; the defaults of the choice have to select the
    // receipts, DocId 67, that the total below sums.
    RegisterSelection::Choice c;
    c.from = QDate(2023, 4, 1);
    c.to = QDate(2024, 3, 31);
    c.companyId = 1;
    c.yearId = 2;
    QElapsedTimer timer;
    timer.start();
    const Printing::ReportDocument doc = Printing::buildReport(RegisterSelection::request(c));
    qInfo("receipt register of %d receipts: %lld pages in %lld ms", BigYear::documents() / 10,
          static_cast<long long>(doc.pages.size()), static_cast<long long>(timer.elapsed()));
    const double total =
        db::scalar(m_files.year, "select sum(File2.Amt) from File2 join File1 on File1.File1Id = "
                                 "File2.File1Id where File1.DocId = 67")
            .toDouble();
    const QStringList last = doc.pages.last().texts();
    const qsizetype at = last.indexOf(QStringLiteral("Total"));
    // A missing "Total" gives -1 and one at the very end has no amount after it; either stops the
    // test here, before at(at + 1) could run out of range.
    QVERIFY(at >= 0 && at + 1 < last.size());
    QVERIFY2(std::abs(last.at(at + 1).toDouble() - total) < 0.006, qPrintable(last.at(at + 1)));
}

ZENTAVO_TEST_MAIN(BenchRegisters)
#include "bench_registers.moc"
