// Benchmark: the merge of another company's year of sales bills and delivery challans into an empty
// year, beside the plainest SQLite statements for the same documents (the headers and lines copied
// whole from the attached source by INSERT ... SELECT). It prints the medians, their ratio and the
// documents merged a second, at two sizes (a tenth and the whole), so that a merge that grows
// faster than its documents shows; it asserts only the figures (every document merged, every
// challan and bill pointing to its merged counterpart, no master added twice), never a time.
//
// Size: ZENTAVO_BENCH_DOCS documents, kMergeBenchDocuments inside the test run; runs:
// ZENTAVO_BENCH_RUNS (BenchClock). At full size:
//   ZENTAVO_BENCH_DOCS=10000 ZENTAVO_BENCH_RUNS=3 QTEST_FUNCTION_TIMEOUT=7200000 \
//   build-bench/tests/utilities/tests_utilities bench_merge
#include "BenchClock.h"
#include "MergeFixture.h"
#include "MergeTransactions.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

class BenchMerge : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mergeYear_data();
    void mergeYear();
};

namespace {

// Small enough for the test run in a debug build, large enough to show a cost per document that
// grows with the year.
constexpr int kMergeBenchDocuments = 300;

int mergeBenchDocuments()
{
    const int docs = qEnvironmentVariableIntValue("ZENTAVO_BENCH_DOCS");
    return docs > 0 ? docs : kMergeBenchDocuments;
}

// The source's masters: parties 100..149 and products 100..299 (unit Kg or Nos); the open company
// already holds the first half of each under the same names, so the merge both finds and adds.
void mergeBenchMasters(MergeFixture& f)
{
    TestData::Masters source(f.p.masters.source, 9);
    TestData::Masters dest(f.p.masters.dest, 1);
    source.row("UnitMst", "UnitId", 2, {{"UnitName", "Nos"}});
    for (int a = 100; a < 150; ++a) {
        source.account(a, QStringLiteral("Party %1").arg(a), 4);
        if (a < 125)
            dest.account(a, QStringLiteral("PARTY %1").arg(a), 4);
    }
    for (int p = 100; p < 300; ++p) {
        source.product(p, QStringLiteral("Item %1").arg(p), {{"PrdUnit1Id", 1}});
        if (p < 200)
            dest.product(p, QStringLiteral("Item %1").arg(p), {{"PrdUnit1Id", 1}});
    }
}

// Document i (key i) of n, dated through the year in order: every tenth a delivery challan D/i
// naming the next document, a bill that names it back; the others sales bills A/i of 3 to 5 lines.
void mergeBenchYear(MergeFixture& f, int n)
{
    db::Transaction tx(f.p.sourceYear);
    TestData::Year y(f.p.sourceYear, 9, 5);
    for (int i = 1; i <= n; ++i) {
        const QString date = QDate(2026, 4, 1).addDays(qint64(i - 1) * 365 / n).toString(Qt::ISODate);
        const bool challan = i % 10 == 1 && i < n;
        TestData::Doc d(challan ? 10 : 7, challan ? "D" : "A", i);
        d.id(i).date(date).party(100 + i % 50);
        if (challan)
            d.set("LinkId", i + 1);
        else if (i % 10 == 2)
            d.set("DCGRN", i - 1);
        for (int k = 0; k < 3 + i % 3; ++k)
            d.line(TestData::Line(100 + (i * 7 + k * 13) % 200, 1 + k).rate(10 + i % 7).unit(k == 2 ? 2 : 1));
        y.document(d);
    }
    tx.commit();
}

qint64 mergeBenchMedian(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

void BenchMerge::mergeYear_data()
{
    QTest::addColumn<int>("docs");
    const int n = mergeBenchDocuments();
    QTest::newRow("a tenth") << std::max(10, n / 10);
    QTest::newRow("whole") << n;
}

void BenchMerge::mergeYear()
{
    QFETCH(int, docs);
    const int challans = (docs - 1 + 9) / 10;
    QList<qint64> program, plain;
    for (int run = 0; run < BenchClock::runs(); ++run) {
        TestDb t;
        MergeFixture f(t);
        mergeBenchMasters(f);
        mergeBenchYear(f, docs);

        // The plainest copy of the same documents: headers and lines, one statement each.
        QSqlDatabase floor = t.make("F1_2.sdb", db::FileKind::Year);
        db::exec(floor, "ATTACH DATABASE ? AS src", {t.path("T9_5.sdb")});
        QElapsedTimer timer;
        timer.start();
        {
            db::Transaction tx(floor);
            db::exec(floor, "INSERT INTO main.SP SELECT * FROM src.SP");
            db::exec(floor, "INSERT INTO main.SPDet SELECT * FROM src.SPDet");
            tx.commit();
        }
        plain << timer.nsecsElapsed() / 1000;
        db::exec(floor, "DETACH DATABASE src");

        timer.restart();
        const MergeTransactions::Outcome out = MergeTransactions::run(
            f.p, {MergeTransactions::Kind::DeliveryChallan, MergeTransactions::Kind::Sale});
        program << timer.nsecsElapsed() / 1000;
        QVERIFY2(!out.failed, qPrintable(out.lines.join('\n')));

        const QSqlDatabase& y = f.p.cn.cnYear;
        QCOMPARE(db::scalar(y, "SELECT COUNT(*) FROM SP").toInt(), docs);
        QCOMPARE(db::scalar(floor, "SELECT COUNT(*) FROM SPDet").toInt(),
                 db::scalar(y, "SELECT COUNT(*) FROM SPDet").toInt());
        // Every challan and its bill point to each other's merged keys.
        QCOMPARE(db::scalar(y,
                            "SELECT COUNT(*) FROM SP c JOIN SP b ON b.SPId = c.LinkId AND b.DCGRN = c.SPId "
                            "WHERE c.DocId = 10")
                     .toInt(),
                 challans);
        // No product or unit added twice.
        QCOMPARE(db::scalar(f.p.masters.dest,
                            "SELECT COUNT(*) - COUNT(DISTINCT upper(PrdName)) FROM PrdMst WHERE NewId = 1")
                     .toInt(),
                 0);
        QCOMPARE(db::scalar(f.p.masters.dest, "SELECT COUNT(*) FROM UnitMst").toInt(), 2);
    }
    const qint64 p = mergeBenchMedian(program), q = mergeBenchMedian(plain);
    qInfo("merge of %d documents: program %.2f ms, plain %.2f ms, ratio %.2f; %.0f documents a second", docs,
          p / 1000.0, q / 1000.0, q > 0 ? double(p) / double(q) : 0.0, p > 0 ? docs * 1e6 / double(p) : 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchMerge)
#include "bench_merge.moc"
