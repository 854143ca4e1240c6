// Benchmark: the VAT computation of the whole benchmark year, against the plain GROUP BY of the
// same lines by kind, tax code and rate, with and without the program's statistics. The year's
// documents get a header in SP and three lines in SPDet each (TaxBenchYear); it prints the
// medians and their ratios (BenchClock) and asserts only the figures, never a time: every VAT and CST amount
// of the year lands in the statement once.
#include "BenchClock.h"
#include "BigYear.h"
#include "LedgerBuild.h"
#include "TaxBenchYear.h"
#include "TestDb.h"
#include "TestMain.h"
#include "VatComputation.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QDate>
#include <QTest>

class BenchVatComputation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wholeYear();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchVatComputation::initTestCase()
{
    m_files = BigYear::make(m_t);
    TaxBenchYear::write(m_files.year, BigYear::documents());
    QCOMPARE(db::scalar(m_files.year, "SELECT COUNT(*) FROM SPDet").toInt(), 3 * BigYear::documents());
}

void BenchVatComputation::wholeYear()
{
    const VatComputation::Period year{QDate(2023, 4, 1), QDate(2024, 3, 31), 1, 2};
    VatComputation::Totals totals;
    double plainTax = 0;
    const QString plain = QStringLiteral(
        "SELECT S.DocId, trim(substr(ifnull(D.PrdExt5, ''), 1, 2)), D.Disc2Rate, "
        "SUM(D.Qty * D.Rate - D.Disc1Val - D.DiscVal3 - D.Disc3Val), SUM(D.Disc2Val), SUM(D.ExVal) "
        "FROM SP S JOIN SPDet D ON D.SpId = S.SPId "
        "WHERE S.NewId = 1 AND S.OldId = 2 AND S.DocDate >= '2023-04-01' AND S.DocDate < '2024-04-01' "
        "GROUP BY 1, 2, 3");
    const auto plainRun = [&](const QString& sql) {
        return [&plainTax, sql, this] {
            plainTax = 0;
            db::RowReader q(m_files.year, sql);
            while (q.next())
                plainTax += q.integer(0) == 207 ? 0 : q.real(4);
        };
    };
    QString crossJoin = plain;
    crossJoin.replace("JOIN SPDet", "CROSS JOIN SPDet");
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        BenchClock::compare("VAT computation", state,
                            [&] { totals = VatComputation::compute(m_files.year, year); },
                            {{"lines grouped by kind, code and rate", plainRun(plain)},
                             {"headers first", plainRun(crossJoin)}},
                            {m_files.year, m_files.masters});
    });
    // Every line tax of the counted kinds, and every VAT footer once, is in the statement.
    const double footers =
        db::scalar(m_files.year, "SELECT total(STaxVal) FROM SP WHERE STaxType = '1' AND DocId <> 207")
            .toDouble();
    double statement = 0;
    for (const VatComputation::ClassTotals& c : totals.classes) {
        for (const double v : c.vat)
            statement += v;
        statement += c.cstAll;
    }
    QVERIFY2(
        qAbs(statement - plainTax - footers) < 0.01,
        qPrintable(
            QStringLiteral("%1 against %2").arg(statement, 0, 'f', 2).arg(plainTax + footers, 0, 'f', 2)));
    QVERIFY(totals.of(VatComputation::DocClass::Sale).exDuty > 0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchVatComputation)
#include "bench_vatcomputation.moc"
