// Benchmark: the stock movement and the stock position of the benchmark year's 5,000 products,
// each against the fastest plain SQLite GROUP BY over the stock lines (BenchClock prints the
// medians and ratios, with and without the program's statistics): the window's build (rows held
// for its screen), the build that writes them to the work table, and the window's print up to its
// first page (the held build and the template's read of its rows, from memory and, as before,
// through the work table). It asserts only the figures: every product's closing stock is its
// opening plus receipts less issues, the sums match the plain query's, the position's closing
// stock is the movement's, and the print reads every row. It then times the movement with every
// optional column (value, sales quantity, excess and shortage), the valuation and the fast moving
// list of the same products.
#include "BenchClock.h"
#include "BigYear.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "ReportData.h"
#include "ReportTemplate.h"
#include "StockMovement.h"
#include "StockPosition.h"
#include "StockPositionTemplate.h"
#include "StockValuation.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

class BenchStockMovement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fiveThousandProducts();
    void positionAndValuation();

private:
    // Every product's receipts (purchases, 8) and issues (sales, 7) of the year by the plain query
    // over `from`, and how many products it gave.
    std::function<void()> plainSums(const QString& from);
    TestDb m_t;
    StockLedger::Files m_files;
    // The engine's read of a template's rows, what a window pays before it lays out a page; the
    // rows read go to m_printed.
    void readForPrint(const Printing::ReportRequest& rq);
    QHash<qint64, QPair<double, double>> m_sums;
    int m_printed = 0;
};

void BenchStockMovement::initTestCase()
{
    const LedgerBuild::Files big = BigYear::make(m_t);
    m_files = StockLedger::Files{big.year, big.masters, big.work,
                                 m_t.make("VMDATSet1.mdb", db::FileKind::Catalogue)};
    resetGlobals();
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnSet1 = m_files.catalogue;
}

std::function<void()> BenchStockMovement::plainSums(const QString& from)
{
    return [this, from] {
        m_sums.clear();
        db::RowReader q(
            m_files.year,
            "SELECT SF2.PrdId, SUM(CASE WHEN SF1.DocId = 8 THEN SF2.Qty ELSE 0 END), SUM(CASE WHEN "
            "SF1.DocId = 7 THEN SF2.Qty ELSE 0 END) " +
                from +
                " WHERE SF1.NewId = 1 AND SF1.OldId = 2 AND SF1.DocDate >= '2023-04-01' AND "
                "SF1.DocDate < '2024-04-01' GROUP BY SF2.PrdId");
        while (q.next())
            m_sums.insert(q.integer(0), {q.real(1), q.real(2)});
    };
}

void BenchStockMovement::readForPrint(const Printing::ReportRequest& rq)
{
    const Printing::ReportTemplate tpl =
        Printing::ReportTemplate::load(Printing::findTemplate(rq.reportFileName()));
    m_printed = int(Printing::loadReportData(tpl, rq, nullptr).rows.size());
}

void BenchStockMovement::fiveThousandProducts()
{
    StockMovement::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.companyId = 1;
    o.yearId = 2;
    for (int s = 1; s <= 50; ++s)
        o.groups << s;
    StockMovement::ensureDefaults(o.codes);

    StockMovement::Session s;
    qint64 run = 0;
    QList<StockMovement::Row> held;
    // The templates read the work file.
    g().cnWork = m_files.work;
    g().strWorkDb = m_t.path("DataWork.mdb");
    const QList<BenchClock::Plain> plains{
        {"join", plainSums("FROM SF2 JOIN SF1 ON SF1.SF1Id = SF2.SF1Id")},
        {"lines scanned", plainSums("FROM SF2 NOT INDEXED CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id")},
        {"lines by product",
         plainSums("FROM SF2 INDEXED BY SF2_PrdId CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id")}};
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        // The window's build: the rows held for its screen, written when a template reads them.
        BenchClock::compare("stock movement of 5,000 products", state,
                            [&] { held = StockMovement::rows(s, o, m_files); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
        // What the window pays before it lays out a page: the held build and the engine's read of
        // the rows from memory; then the same through the work table, as the window printed before.
        BenchClock::compare("stock movement as its window prints it", state,
                            [&] {
                                held = StockMovement::rows(s, o, m_files);
                                readForPrint(StockMovement::templateRequest(s, o, QString(), 2, QString()));
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
        BenchClock::compare(
            "stock movement printed through the work table", state,
            [&] {
                held = StockMovement::rows(s, o, m_files);
                readForPrint(StockMovement::templateRequest(s.tableRunId(), o, QString(), 2, QString()));
            },
            plains, {m_files.year, m_files.masters, m_files.work});
        // The build that writes its rows at once (the window's before they were held).
        BenchClock::compare("stock movement written to the work table", state,
                            [&] { run = StockMovement::build(s, o, m_files); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
    });
    QCOMPARE(m_printed, 5000);
    const QList<StockMovement::Row> rows = StockMovement::readRows(m_files.work, run);
    QCOMPARE(rows.size(), 5000);
    QCOMPARE(held.size(), 5000);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(held[i].prdId, rows[i].prdId);
        QCOMPARE(held[i].clStk, rows[i].clStk);
    }
    QCOMPARE(m_sums.size(), db::scalar(m_files.year, "SELECT COUNT(DISTINCT PrdId) FROM SF2").toInt());
    for (const StockMovement::Row& r : rows) {
        QCOMPARE(r.opQty + r.rctQty - r.isuQty, r.clStk);
        QCOMPARE(r.rctQty, m_sums.value(r.prdId).first);
        QCOMPARE(r.isuQty, m_sums.value(r.prdId).second);
    }

    // Every column asked for: the value by the last purchase rate, the sales and the excess and
    // shortage columns. Every issue of this year is a sale.
    StockMovement::Options every = o;
    every.withValue = true;
    every.salesQuantity = true;
    every.excessShortage = true;
    StockMovement::Session full;
    QElapsedTimer fullTime;
    fullTime.start();
    const qint64 fullRun = StockMovement::build(full, every, m_files);
    const qint64 fullMs = fullTime.elapsed();
    const QList<StockMovement::Row> fullRows = StockMovement::readRows(m_files.work, fullRun);
    QCOMPARE(fullRows.size(), 5000);
    for (const StockMovement::Row& r : fullRows) {
        QCOMPARE(r.salQty, m_sums.value(r.prdId).second);
        QCOMPARE(r.excQty + r.shrtQty, 0.0);
    }
    qInfo("with value, sales quantity, excess and shortage: build %lld ms", fullMs);
}

void BenchStockMovement::positionAndValuation()
{
    StockMovement::Options m;
    m.from = QDate(2023, 4, 1);
    m.to = QDate(2024, 3, 31);
    m.companyId = 1;
    m.yearId = 2;
    for (int s = 1; s <= 50; ++s)
        m.groups << s;
    StockMovement::ensureDefaults(m.codes);
    StockMovement::Session ms;
    QHash<qint64, double> closing;
    for (const StockMovement::Row& r :
         StockMovement::readRows(m_files.work, StockMovement::build(ms, m, m_files)))
        closing.insert(r.prdId, r.clStk);

    StockPosition::Options p;
    p.asOn = m.to;
    p.companyId = 1;
    p.yearId = 2;
    p.groups = m.groups;
    StockPosition::Session ps;
    qint64 positionRun = 0;
    g().cnWork = m_files.work;
    g().strWorkDb = m_t.path("DataWork.mdb");
    QList<StockPosition::Row> positionHeld;
    const QList<BenchClock::Plain> plains{
        {"join", plainSums("FROM SF2 JOIN SF1 ON SF1.SF1Id = SF2.SF1Id")},
        {"lines scanned", plainSums("FROM SF2 NOT INDEXED CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id")}};
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        BenchClock::compare("stock position of 5,000 products", state,
                            [&] { positionHeld = StockPosition::rows(ps, p, m_files); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
        BenchClock::compare("stock position as its window prints it", state,
                            [&] {
                                positionHeld = StockPosition::rows(ps, p, m_files);
                                readForPrint(StockPositionTemplate::request(ps, p.asOn, QString(), 2));
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
        BenchClock::compare("stock position printed through the work table", state,
                            [&] {
                                positionHeld = StockPosition::rows(ps, p, m_files);
                                readForPrint(
                                    StockPositionTemplate::request(ps.tableRunId(), p.asOn, QString(), 2));
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
        BenchClock::compare("stock position written to the work table", state,
                            [&] { positionRun = StockPosition::build(ps, p, m_files); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
    });
    QCOMPARE(m_printed, 5000);
    const QList<StockPosition::Row> positionRows = StockPosition::readRows(m_files.work, positionRun);
    QCOMPARE(positionRows.size(), 5000);
    QCOMPARE(positionHeld.size(), 5000);
    for (qsizetype i = 0; i < positionRows.size(); ++i) {
        QCOMPARE(positionHeld[i].prdId, positionRows[i].prdId);
        QCOMPARE(positionHeld[i].balStk, positionRows[i].balStk);
    }
    for (const StockPosition::Row& r : positionRows) {
        QCOMPARE(r.balStk, closing.value(r.prdId));
        const double opening = r.prdId == BigYear::kBusiestProduct ? 500 : 0;
        QCOMPARE(r.balStk, opening + m_sums.value(r.prdId).first - m_sums.value(r.prdId).second);
    }

    StockValuation::Options v;
    v.from = m.from;
    v.to = m.to;
    v.companyId = 1;
    v.yearId = 2;
    StockValuation::Session vs;
    QElapsedTimer valuation;
    valuation.start();
    const qint64 valuationRun = StockValuation::build(vs, v, m_files);
    const qint64 valuationMs = valuation.elapsed();
    QCOMPARE(
        db::scalar(m_files.work, "SELECT COUNT(*) FROM TempTbl1 WHERE RunId = ?", {valuationRun}).toInt(),
        5000);

    v.kind = StockValuation::Kind::Fast;
    StockValuation::Session fs;
    QElapsedTimer fast;
    fast.start();
    StockValuation::build(fs, v, m_files);
    const qint64 fastMs = fast.elapsed();
    qInfo("5,000 products: valuation %lld ms, fast moving %lld ms", valuationMs, fastMs);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchStockMovement)
#include "bench_stockmovement.moc"
