// Benchmark: a year of sales invoices and purchases saved by their windows' saves, the busy party's
// and supplier's bills settled by receipts and payments (RecalcBenchYear), then every box
// recalculated and posted again under three states of the company's options: none at all (a new
// company: every invoice and purchase worked out by the older form that gives it), the sales
// window's alone, and both windows'. Every row of the year file must be the
// same after each run as before. Two years are built, a small one and one twenty times its size,
// so that the cost of a sale and of a purchase at both sizes shows whether a document costs more
// as the year grows; each run is printed beside the time the year's documents took to save, and
// the plain SQLite read of the documents' rows.
// Size: ZENTAVO_BENCH_DOCS documents in the large year by hand (100,000 a busy year, the small one
// then 5,000), 120 and 40 inside the test run:
//   ZENTAVO_BENCH_DOCS=100000 QTEST_FUNCTION_TIMEOUT=7200000 build-rel/tests/utilities/tests_utilities
//   bench_recalc
#include "BenchClock.h"
#include "BenchYear.h"
#include "BooksText.h"
#include "ProgramForms.h"
#include "RecalcBenchYear.h"
#include "RecalcRun.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

namespace {

using RecalcBenchYear::Options;

struct BenchRecalcYear
{
    RecalcBenchYear::Year y;
    qint64 savedMs = 0, settledMs = 0;
    QByteArray rows; // the digest of every row before the runs
};

struct BenchRecalcRun
{
    qint64 salesUs = 0, purchasesUs = 0, allUs = 0;
    QString report; // what the sales' and the purchases' passes did
};

bool benchRecalcBuild(TestDb& t, BenchRecalcYear& b, int docs)
{
    RecalcBenchYear::prepare(t, b.y);
    QElapsedTimer clock;
    clock.start();
    if (!RecalcBenchYear::add(b.y, docs))
        return false;
    b.savedMs = clock.restart();
    RecalcBenchYear::settle(b.y);
    b.settledMs = clock.elapsed();
    b.rows = everyRowDigest(b.y.files.year);
    qInfo("year of %d documents: %d invoices and %d purchases saved in %lld ms (%.2f ms each), %d of the "
          "busy party's and supplier's bills settled in %lld ms",
          b.y.docs, b.y.sales, b.y.purchases, b.savedMs, double(b.savedMs) / b.y.docs, b.y.settled,
          b.settledMs);
    return true;
}

// Every box run under the options, as the window runs them, the sales' and the purchases' boxes
// timed on their own.
BenchRecalcRun benchRecalcRun(const RecalcBenchYear::Year& y, Options o)
{
    RecalcBenchYear::setOptions(y.files.settings, o);
    Recalc::Place place{{y.files.year, y.files.master, y.files.settings}, y.sys, {}};
    place.ctx = SalesSaveFixture::context();
    BenchRecalcRun out;
    QElapsedTimer all;
    all.start();
    for (int b = 0; b < Recalc::kBoxes; ++b) {
        const Recalc::Box box = Recalc::Box(b);
        // Read afresh before every pass, as the window does.
        const Recalc::Settings settings = Recalc::readSettings(y.files.settings, y.sys, 1, 2);
        QElapsedTimer pass;
        pass.start();
        const Recalc::PassResult r =
            box == Recalc::Box::Patti
                ? Recalc::recalcPattis(place)
                : Recalc::recalcDocuments(place, Recalc::kindsOf(box), Recalc::passOf(box), settings);
        const qint64 us = pass.nsecsElapsed() / 1000;
        if (!r.ok())
            qWarning("%s", qPrintable(Recalc::errorText(r)));
        if (box == Recalc::Box::Sales)
            out.salesUs = us;
        if (box == Recalc::Box::Purchase)
            out.purchasesUs = us;
        if (box == Recalc::Box::Sales || box == Recalc::Box::Purchase)
            out.report +=
                Recalc::passReport(Recalc::caption(box).remove(QLatin1Char('&')), r) + QLatin1Char(' ');
    }
    out.allUs = all.nsecsElapsed() / 1000;
    return out;
}

double benchRecalcEach(qint64 us, int count)
{
    return count > 0 ? double(us) / 1000.0 / count : 0.0;
}

} // namespace

class BenchRecalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void savedYearRecalculated();
};

// The recalculation works a document out by the form that saved it: the program's forms, as it
// registers them when it starts.
void BenchRecalc::initTestCase()
{
    ProgramForms::registerAll();
}

void BenchRecalc::savedYearRecalculated()
{
    const bool byHand = qEnvironmentVariableIsSet("ZENTAVO_BENCH_DOCS");
    const int large = byHand ? BenchYear::documents() : 120;
    const int small = byHand ? qMax(large / 20, 40) : 40;
    TestDb smallDb, largeDb;
    BenchRecalcYear years[2];
    QVERIFY(benchRecalcBuild(smallDb, years[0], small));
    QVERIFY(benchRecalcBuild(largeDb, years[1], large));
    for (const Options o : {Options::None, Options::SalesOnly, Options::Both}) {
        BenchRecalcRun runs[2];
        for (int s = 0; s < 2; ++s) {
            runs[s] = benchRecalcRun(years[s].y, o);
            QVERIFY2(everyRowDigest(years[s].y.files.year) == years[s].rows,
                     qPrintable(RecalcBenchYear::stateName(o)));
        }
        const RecalcBenchYear::Year &a = years[0].y, &b = years[1].y;
        const double sale[2] = {benchRecalcEach(runs[0].salesUs, a.sales),
                                benchRecalcEach(runs[1].salesUs, b.sales)};
        const double purchase[2] = {benchRecalcEach(runs[0].purchasesUs, a.purchases),
                                    benchRecalcEach(runs[1].purchasesUs, b.purchases)};
        const double saleGrowth = sale[0] > 0 ? sale[1] / sale[0] : 0;
        const double purchaseGrowth = purchase[0] > 0 ? purchase[1] / purchase[0] : 0;
        const qint64 savedA = years[0].savedMs, savedB = years[1].savedMs;
        qInfo("%s: a sale %.2f ms at %d documents, %.2f ms at %d (x%.2f); a purchase %.2f ms, %.2f ms "
              "(x%.2f, %.2f of the sales' growth); every box at %d documents %.2f s beside the saves' "
              "%.2f s (%.2f), at %d %.2f s beside %.2f s (%.2f)",
              qPrintable(RecalcBenchYear::stateName(o)), sale[0], a.docs, sale[1], b.docs, saleGrowth,
              purchase[0], purchase[1], purchaseGrowth, saleGrowth > 0 ? purchaseGrowth / saleGrowth : 0.0,
              b.docs, runs[1].allUs / 1e6, savedB / 1e3, savedB > 0 ? runs[1].allUs / 1000.0 / savedB : 0.0,
              a.docs, runs[0].allUs / 1e6, savedA / 1e3, savedA > 0 ? runs[0].allUs / 1000.0 / savedA : 0.0);
        qInfo("    at %d documents: %s", b.docs, qPrintable(runs[1].report.trimmed()));
    }
    const QSqlDatabase year = years[1].y.files.year;
    const BenchClock::Median plain = BenchClock::time(
        [&year] {
            QSqlQuery q =
                db::exec(year, "SELECT * FROM SP, SPDet WHERE SP.SPId = SPDet.SpId ORDER BY SP.SPId");
            while (q.next()) {
            }
        },
        {year});
    qInfo("the plain read of the %d documents' rows: %.2f ms", years[1].y.docs, plain.warm / 1000.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchRecalc)
#include "bench_recalc.moc"
