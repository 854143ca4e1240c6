// Benchmark: the standard and the customised tax summary of a whole year's sales, and the standard
// summary's workbook, against the plain GROUP BY of the same lines by bill, with and without the
// program's statistics. The year is TaxBenchYear's; it prints the medians and their ratios
// (BenchClock) and asserts only the figures, never a time: both summaries list every sales bill of
// the year once, and their bill amounts add up to the same sum.
#include "BenchClock.h"
#include "BigYear.h"
#include "LedgerBuild.h"
#include "TaxBenchYear.h"
#include "TaxSummary.h"
#include "TaxSummaryCustom.h"
#include "TaxSummarySheet.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QTemporaryDir>
#include <QTest>

class BenchTaxSummary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wholeYear();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchTaxSummary::initTestCase()
{
    m_files = BigYear::make(m_t);
    TaxBenchYear::write(m_files.year, BigYear::documents());
}

void BenchTaxSummary::wholeYear()
{
    const TaxSummary::Period year{QDate(2023, 4, 1), QDate(2024, 3, 31), 1, 2, TaxSummary::SalesAll};
    TaxSummary::Summary standard;
    TaxSummaryCustom::Summary custom;
    qint64 plainBills = 0;
    const auto plainRun = [&](const QString& sql) {
        return [&plainBills, sql, this] {
            plainBills = 0;
            db::RowReader q(m_files.year, sql);
            while (q.next())
                ++plainBills;
        };
    };
    const QString plain = QStringLiteral(
        "SELECT S.SPId, S.DocDate, S.Act1Id, S.STaxVal, SUM(D.Qty * D.Rate - D.Disc1Val - D.DiscVal3 - "
        "D.Disc3Val), "
        "SUM(D.Disc2Val), SUM(D.ExVal) FROM SP S JOIN SPDet D ON D.SpId = S.SPId "
        "WHERE S.NewId = 1 AND S.OldId = 2 AND S.DocDate >= '2023-04-01' AND S.DocDate < '2024-04-01' "
        "AND S.DocId IN (2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 142, "
        "146, "
        "148, 162, 163, 165, 186, 210, 224) GROUP BY S.SPId ORDER BY S.DocDate, S.SPId");
    QTemporaryDir dir;
    const QString workbook = dir.filePath(QStringLiteral("TaxInformation.xlsx"));
    const QList<BenchClock::Plain> plains{{"lines grouped by bill", plainRun(plain)}};
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        BenchClock::compare("standard tax summary", state,
                            [&] { standard = TaxSummary::build(m_files.year, m_files.masters, year); },
                            plains, {m_files.year, m_files.masters});
        BenchClock::compare(
            "customised tax summary", state,
            [&] { custom = TaxSummaryCustom::build(m_files.year, m_files.masters, year, {}); }, plains,
            {m_files.year, m_files.masters});
        BenchClock::compare("standard tax summary workbook", state,
                            [&] {
                                XlsxWriter::write(
                                    workbook, {TaxSummarySheet::sheet(standard, TaxSummary::allColumns(),
                                                                      TaxSummary::SalesAll,
                                                                      {year.from, year.to, "All Tax", ""})});
                            },
                            plains, {m_files.year, m_files.masters});
    });
    QCOMPARE(qint64(standard.bills.size()), plainBills);
    QCOMPARE(qint64(custom.bills.size()), plainBills);
    const double net = TaxSummary::figure(standard.totals, TaxSummary::ColNetAmt);
    QVERIFY2(
        qAbs(net - custom.totals.billAmount) < 0.01,
        qPrintable(
            QStringLiteral("%1 against %2").arg(net, 0, 'f', 2).arg(custom.totals.billAmount, 0, 'f', 2)));
    QVERIFY(QFileInfo::exists(workbook));
}

ZENTAVO_TEST_GUILESS_MAIN(BenchTaxSummary)
#include "bench_taxsummary.moc"
