// Benchmark: the VAT computation of the whole benchmark year, against the plain GROUP BY of the
// same lines by kind, tax code and rate, with and without the program's statistics. The year's
// documents get a header in SP and three lines in SPDet each (written here, document by
// document); it prints the medians and their ratios (BenchClock) and asserts only the figures,
// never a time: every VAT and CST amount of the year lands in the statement once.
#include "BenchClock.h"
#include "BigYear.h"
#include "LedgerBuild.h"
#include "TestDb.h"
#include "TestMain.h"
#include "VatComputation.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/RowWriter.h"
#include "db/Transaction.h"

#include <QDate>
#include <QTest>

namespace {

// Document i: kind by i % 10 (0-5 sale 7, 6 purchase 8, 7 sales return 11, 8 purchase return
// 12, 9 a deleted bill 207); odd documents keep a VAT footer at 4, 12.5 or 5 %, every seventh
// even one CST on its lines, the other even ones VAT on each line at 0, 4 or 12.5 %; every fifth
// document's first line carries excise.
void vatBenchDocuments(const QSqlDatabase& year, int docs)
{
    db::Transaction tx(year);
    db::RowWriter sp(
        year, "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id, STaxType, "
              "STaxRate, STaxVal, DiscVal, AddOthVal) values (?, 'V/', ?, 1, 2, ?, ?, ?, ?, ?, ?, ?, ?)");
    db::RowWriter det(
        year, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate, Disc1Val, Disc2Rate, "
              "Disc2Val, PrdExt5, ExVal, EduVal, HECessVal) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QDate from(2023, 4, 1);
    const int kinds[] = {7, 7, 7, 7, 7, 7, 8, 11, 12, 207};
    const double footerRates[] = {4, 12.5, 5};
    const double lineRates[] = {0, 4, 12.5};
    qint64 line = 0;
    for (int i = 1; i <= docs; ++i) {
        const bool footer = i % 2 == 1;
        const bool cst = !footer && i % 7 == 0;
        double gross = 0;
        for (int k = 0; k < 3; ++k) {
            const double qty = 1 + (i + k) % 5;
            const double rate = 10 + (i * 3 + k) % 90;
            const double disc = k == 1 ? 1.5 : 0;
            const double taxRate = footer ? 0 : cst ? 2 : lineRates[k];
            const double tax = footer ? 0 : (qty * rate - disc) * taxRate / 100;
            const double ex = i % 5 == 0 && k == 0 ? qty * rate * 0.08 : 0;
            gross += qty * rate - disc + tax + ex * 1.03;
            det << ++line << i << k + 1 << 2 + (i + k) % 4999 << qty << rate << disc << taxRate << tax
                << QString(footer ? "0"
                           : cst  ? "2"
                                  : "1")
                << ex << ex * 0.02 << ex * 0.01;
            det.next();
        }
        const double footerRate = footer ? footerRates[i % 3] : 0;
        sp << i << i << kinds[i % 10] << from.addDays(qint64(i - 1) * 366 / docs).toString(Qt::ISODate)
           << 1000 + i % 500 << QString(footer ? "1" : "") << footerRate << gross * footerRate / 100
           << (footer ? 2.0 : 0.0) << (footer ? 1.0 : 0.0);
        sp.next();
    }
    tx.commit();
}

} // namespace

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
    vatBenchDocuments(m_files.year, BigYear::documents());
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
