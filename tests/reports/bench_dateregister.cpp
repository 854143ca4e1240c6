// Benchmark: a year's date-wise sales register (the summary of the bills' vouchers, day by day)
// laid out on the benchmark year, beside the plain SQLite queries for the same figures: the
// vouchers with their parties in date order, and the day totals. Asserts only the figures.
#include "BenchClock.h"
#include "BigYear.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "RegisterRun.h"
#include "ReportEngine.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>
#include <cmath>

// Lays out one summary register of sales bills and times it beside two plain queries over the same
// year. The slot initTestCase fills m_files first; yearOfSales then builds a single request and
// has BenchClock::inBothStates run the comparison for each state it passes. The document is
// declared outside the timed lambda, so the last one built survives for the closing check of its
// printed total against a sum over File1.
class BenchDateRegister : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void yearOfSales();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchDateRegister::initTestCase()
{
    m_files = BigYear::make(m_t);
}

void BenchDateRegister::yearOfSales()
{
    // Neither the choice nor the request is handed a database, so the year and master files are
    // named through the globals, after the reset.
    resetGlobals();
    g().strYearDb = m_t.path("T1_2.sdb");
    g().strMasterDb = m_t.path("M1.sdb");
    RegisterRun::Choice c;
    c.form = RegisterRun::Form::Summary;
    c.docId = 7;
    c.from = QDate(2023, 4, 1);
    c.to = QDate(2024, 3, 31);
    c.companyId = 1;
    c.yearId = 2;
    const Printing::ReportRequest rq = RegisterRun::request(RegisterRun::plan(c));

    Printing::ReportDocument doc;
    const QList<QSqlDatabase> files{m_files.year, m_files.masters};
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        const QString line = BenchClock::compare(
            QStringLiteral("date-wise sales register of %1 bills").arg(BigYear::documents()), state,
            [&] { doc = Printing::buildReport(rq); },
            {{QStringLiteral("the bills with their parties"),
              [&] {
                  // The dates are ISO text, so between compares them in calendar order and takes
                  // in both end days.
                  QSqlQuery q =
                      db::exec(m_files.year,
                               "select DocDate, DocPref, DocNo, ActId, DocAmt from File1 where NewId = 1 "
                               "and OldId = 2 and DocId = 7 and DocDate between ? and ? "
                               "order by DocDate, DocPref, DocNo",
                               {QStringLiteral("2023-04-01"), QStringLiteral("2024-03-31")});
                  double total = 0;
                  // SQLite produces rows as they are stepped, so the loop must run to the end for
                  // the time to cover the whole read.
                  while (q.next())
                      total += q.value(4).toDouble();
                  QVERIFY(total > 0);
              }},
             {QStringLiteral("the day totals"),
              [&] {
                  QSqlQuery q =
                      db::exec(m_files.year,
                               "select DocDate, sum(DocAmt) from File1 where NewId = 1 and OldId = 2 "
                               "and DocId = 7 and DocDate between ? and ? group by DocDate",
                               {QStringLiteral("2023-04-01"), QStringLiteral("2024-03-31")});
                  int days = 0;
                  while (q.next())
                      ++days;
                  QVERIFY(days > 0);
              }}},
            files);
        qInfo().noquote() << line;
    });

    // This sum has no date filter, so it matches the register only while every such bill is dated
    // within the period.
    const double total =
        db::scalar(m_files.year, "select sum(DocAmt) from File1 where DocId = 7 and NewId = 1 and OldId = 2")
            .toDouble();
    const QStringList last = doc.pages.last().texts();
    const qsizetype at = last.lastIndexOf(QStringLiteral("Total"));
    QVERIFY(at >= 0 && at + 1 < last.size());
    QVERIFY2(std::abs(last.at(at + 1).toDouble() - total) < 0.006, qPrintable(last.at(at + 1)));
}

ZENTAVO_TEST_MAIN(BenchDateRegister)
#include "bench_dateregister.moc"
