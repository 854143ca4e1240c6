// Benchmark: the stock ledger of the busiest product of the benchmark year (a line every fifth
// document), against the fastest plain SQLite query that reads the same lines in the ledger's
// order with their running balance (BenchClock prints the medians and ratios): the window's held
// build, the build written to the work table, and the window's print up to its first page (the
// held build and the template's read of its lines, from memory and, as before, through the work
// table). It asserts only the figures: the ledger's last balance is the product's closing stock
// and the plain query's, and the print reads every line. It then times the date-wise stock of
// that product over the year (its last day's closing is the same closing stock) and the
// party-wise ledger of one party's vouchers over every product it moved.
#include "BenchClock.h"
#include "BigYear.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "LibRG.h"
#include "ReportData.h"
#include "ReportTemplate.h"
#include "StockDateWise.h"
#include "StockLedgerBuild.h"
#include "StockLedgerParty.h"
#include "StockLedgerTemplate.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QElapsedTimer>
#include <QTest>

class BenchStockLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void busiestProduct();
    void busiestProductDateWise();
    void onePartyEveryProduct();

private:
    TestDb m_t;
    StockLedger::Files m_files;
};

void BenchStockLedger::initTestCase()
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

void BenchStockLedger::busiestProduct()
{
    StockLedger::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.prdId = BigYear::kBusiestProduct;
    o.prdCode = "P1";
    o.companyId = 1;
    o.yearId = 2;

    StockLedger::Session s;
    qint64 run = 0;
    double plainBalance = 0;
    int plainRows = 0;
    // The product's lines with their vouchers, in the ledger's order, the balance run on.
    const auto plainQuery = [&](const QString& from) {
        return [&, from] {
            db::RowReader q(
                m_files.year,
                "SELECT SF1.SF1Id, SF1.DocDate, SF1.DocPrefix, SF1.DocNo, SF1.PartyId, SF2.Qty, "
                "SF1.DocId, SF2.Rate " +
                    from +
                    " WHERE SF2.PrdId = 1 AND SF1.NewId = 1 AND SF1.OldId = 2 AND SF1.DocDate >= "
                    "'2023-04-01' AND SF1.DocDate < '2024-04-01' ORDER BY SF1.DocDate, SF1.SF1Id, "
                    "SF2.SrNo, SF2.SF2Id");
            plainBalance = 500;
            plainRows = 0;
            while (q.next()) {
                plainBalance += q.integer(6) == 8 ? q.real(5) : -q.real(5);
                q.text(1);
                q.text(2);
                ++plainRows;
            }
        };
    };
    const QList<BenchClock::Plain> plains{
        {"join", plainQuery("FROM SF2 JOIN SF1 ON SF1.SF1Id = SF2.SF1Id")},
        {"lines by product", plainQuery("FROM SF2 CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id")}};
    StockLedger::Lines held;
    int printed = 0;
    // What the print engine reads for the template before it lays out a page, from the work file.
    g().cnWork = m_files.work;
    g().strWorkDb = m_t.path("DataWork.mdb");
    const auto readForPrint = [&](const Printing::ReportRequest& rq) {
        const Printing::ReportTemplate tpl =
            Printing::ReportTemplate::load(Printing::findTemplate(rq.reportFileName()));
        printed = int(Printing::loadReportData(tpl, rq, nullptr).rows.size());
    };
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        // The window's build: the lines held for the template, which writes them when it reads.
        BenchClock::compare("stock ledger of the busiest product", state,
                            [&] { held = StockLedger::lines(s, o, m_files); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
        // What the window pays before it lays out a page: the held build and the engine's read of
        // the lines from memory.
        BenchClock::compare("stock ledger as its window prints it", state,
                            [&] {
                                held = StockLedger::lines(s, o, m_files);
                                readForPrint(StockLedgerTemplate::request(StockLedgerTemplate::Kind::Plain, s,
                                                                          o.from, o.to, 2));
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
        // The same through the work table, as the window printed before: written, then read back.
        BenchClock::compare("stock ledger printed through the work table", state,
                            [&] {
                                held = StockLedger::lines(s, o, m_files);
                                readForPrint(StockLedgerTemplate::request(StockLedgerTemplate::Kind::Plain,
                                                                          s.tableRunId(), o.from, o.to, 2));
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
        // The build that writes its lines at once (every build before they were held).
        BenchClock::compare("stock ledger written to the work table", state,
                            [&] { run = StockLedger::build(s, o, m_files); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
    });
    QCOMPARE(printed, plainRows + 1);
    QCOMPARE(held.size(), plainRows + 1);
    QCOMPARE(*held.last().clStk, plainBalance);
    const double last =
        db::scalar(m_files.work, "SELECT ClStk FROM StkLdgr WHERE RunId = ? ORDER BY TempId DESC LIMIT 1",
                   {run})
            .toDouble();
    const double closing = LibRG::GetProductStock(o.from, o.to, 1, m_files.year, "CL", 1, 2);
    QCOMPARE(last, closing);
    QCOMPARE(plainBalance, closing);
    QCOMPARE(plainRows, BigYear::documents() / 5);
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM StkLdgr WHERE RunId = ?", {run}).toInt(),
             plainRows + 1);
}

void BenchStockLedger::busiestProductDateWise()
{
    StockDateWise::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.products = {{1, "Product 1"}};
    StockDateWise::Session s;
    QElapsedTimer build;
    build.start();
    const qint64 run = StockDateWise::build(s, o, m_files);
    const qint64 buildMs = build.elapsed();
    const QList<StockDateWise::Row> rows = StockDateWise::readRows(m_files.work, run);
    // A row a day the product moved on.
    QCOMPARE(rows.size(), db::scalar(m_files.year, "SELECT COUNT(DISTINCT SF1.DocDate) FROM SF2 JOIN SF1 ON "
                                                   "SF1.SF1Id = SF2.SF1Id WHERE SF2.PrdId = 1")
                              .toInt());
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows.at(i).opQty, rows.at(i - 1).clStk);
    QCOMPARE(rows.last().clStk, LibRG::GetProductStock(o.from, o.to, 1, m_files.year, "CL", 1, 2));
    qInfo("date-wise stock of %d lines on %lld days: build %lld ms", BigYear::documents() / 5,
          static_cast<long long>(rows.size()), buildMs);
}

void BenchStockLedger::onePartyEveryProduct()
{
    StockLedger::PartyOptions o;
    o.period.from = QDate(2023, 4, 1);
    o.period.to = QDate(2024, 3, 31);
    o.period.companyId = 1;
    o.period.yearId = 2;
    o.partyId = 1003;
    o.partyName = "Party 1003";
    StockLedger::Session s;
    QElapsedTimer build;
    build.start();
    const qint64 run = StockLedger::buildParty(s, o, m_files);
    const qint64 buildMs = build.elapsed();
    // Documents 3, 503, 1003, ...: one voucher in 500, none before the year's first day.
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM StkLdgr WHERE RunId = ?", {run}).toInt(),
             BigYear::documents() / 500);
    qInfo("party-wise stock ledger of %d vouchers: build %lld ms", BigYear::documents() / 500, buildMs);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchStockLedger)
#include "bench_stockledger.moc"
