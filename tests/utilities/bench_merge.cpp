// Benchmark: the merge of another company's year of sales bills and delivery challans into an empty
// year, beside the plainest SQLite statements for the same documents (the headers and lines copied
// whole from the attached source by INSERT ... SELECT) and beside the time the same documents take
// to be saved one by one by the sales save into a year of their own. It prints the medians, their
// ratios, the documents merged a second and the merge's peak memory, at two sizes (a tenth and the
// whole), so that a merge that grows faster than its documents shows; it asserts only the figures
// (every document merged, every challan and bill pointing to its merged counterpart, no master
// added twice), never a time.
//
// Size: ZENTAVO_BENCH_DOCS documents, kMergeBenchDocuments inside the test run; runs:
// ZENTAVO_BENCH_RUNS (BenchClock). At full size (a tenth of 10,000 and the whole 100,000):
//   ZENTAVO_BENCH_DOCS=100000 ZENTAVO_BENCH_RUNS=1 QTEST_FUNCTION_TIMEOUT=7200000
//     build-bench/tests/utilities/tests_utilities bench_merge
// (one command line).
#include "BenchClock.h"
#include "MergeFixture.h"
#include "MergeTransactions.h"
#include "SalesGrid.h"
#include "SalesSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <ctime>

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

// The same documents saved one by one by the sales save, each in its own transaction, into a year
// of their own (the sales save's small company, with the merge year's parties and products added):
// the time the shop took to save them, in ms. A bill that names a challan takes it, as the merge
// year's bills do.
qint64 mergeBenchSaves(int n)
{
    using namespace SalesSaveFixture;
    TestDb t;
    const Files files = make(t);
    {
        db::Transaction tx(files.master);
        TestData::Masters m(files.master);
        m.row("UnitMst", "UnitId", 2, {{"UnitName", "Nos"}});
        for (int a = 1100; a < 1150; ++a)
            m.account(a, QStringLiteral("Party %1").arg(a), 4);
        for (int p = 1100; p < 1300; ++p)
            m.product(p, QStringLiteral("Item %1").arg(p), {{"PrdUnit1Id", 1}});
        tx.commit();
    }
    QElapsedTimer timer;
    timer.start();
    qint64 challan = 0;
    for (int i = 1; i <= n; ++i) {
        const bool isChallan = i % 10 == 1 && i < n;
        SalesSave::Document d = invoice();
        d.docId = isChallan ? Sales::kDeliveryChallan : Sales::kSalesInvoice;
        d.header.prefix = isChallan ? QStringLiteral("D") : QStringLiteral("A");
        d.header.docNo = i;
        d.header.date = QDate(2024, 4, 1).addDays(qint64(i - 1) * 365 / n);
        d.header.dueDate = d.header.date;
        d.header.partyId = 1100 + i % 50;
        d.header.partyName = QStringLiteral("Party %1").arg(d.header.partyId);
        if (!isChallan && i % 10 == 2)
            d.header.challanId = challan;
        double gross = 0, qty = 0;
        for (int k = 0; k < 3 + i % 3; ++k) {
            QStringList l = line(k + 1, 1100 + (i * 7 + k * 13) % 200, 1 + k, 10 + i % 7);
            l[SalesGrid::kUnitId] = QString::number(k == 2 ? 2 : 1);
            d.lines << l;
            gross += (1 + k) * (10 + i % 7);
            qty += 1 + k;
        }
        d.footer.gross = d.footer.net = gross;
        d.footer.totalQty = qty;
        const SalesSaveStore::Result r = save(files, d);
        if (r.outcome != SalesSaveStore::Outcome::Saved)
            return -1;
        if (isChallan)
            challan = r.spId;
    }
    return timer.elapsed();
}

// The process's peak resident memory since the last reset, in kB (Linux; 0 elsewhere). The reset
// makes the peak the merge's own, not the year's generation before it.
void mergeBenchResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

qint64 mergeBenchPeakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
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
    const qint64 savedMs = mergeBenchSaves(docs);
    QVERIFY2(savedMs >= 0, "a document of the saves was refused");
    QList<qint64> program, plain, peakKb, cpu;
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

        mergeBenchResetPeak();
        const std::clock_t cpuStart = std::clock();
        timer.restart();
        const MergeTransactions::Outcome out = MergeTransactions::run(
            f.p, {MergeTransactions::Kind::DeliveryChallan, MergeTransactions::Kind::Sale});
        program << timer.nsecsElapsed() / 1000;
        cpu << qint64(std::clock() - cpuStart) * 1000000 / CLOCKS_PER_SEC;
        peakKb << mergeBenchPeakKb();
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
    // The processor's time as well: on a shared machine the wall clock also counts the waits for a
    // processor, the processor's time only the merge's own work.
    const qint64 c = mergeBenchMedian(cpu);
    qInfo("merge of %d documents: program %.2f ms, plain %.2f ms, ratio %.2f; %.0f documents a second "
          "(%.0f a second of processor time); peak memory %.1f MB; saved in %lld ms, merge %.2f of the saves",
          docs, p / 1000.0, q / 1000.0, q > 0 ? double(p) / double(q) : 0.0,
          p > 0 ? docs * 1e6 / double(p) : 0.0, c > 0 ? docs * 1e6 / double(c) : 0.0,
          mergeBenchMedian(peakKb) / 1024.0, savedMs, savedMs > 0 ? p / 1000.0 / double(savedMs) : 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchMerge)
#include "bench_merge.moc"
