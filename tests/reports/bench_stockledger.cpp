// Benchmark: the stock ledger of the busiest product of a year of 100,000 documents (each with
// its stock voucher), against a plain SQLite sum of that product's movements. It prints both
// times and their ratio and asserts only the figures: the ledger's last balance is the product's
// closing stock. It then times the date-wise stock of that product over the year: its last day's
// closing is the same closing stock. Last it times the party-wise ledger of one party's 200
// vouchers over every product it moved.
#include "BigYear.h"
#include "Globals.h"
#include "LibRG.h"
#include "StockDateWise.h"
#include "StockLedgerBuild.h"
#include "StockLedgerParty.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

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
    // Every fifth document moves product 1; the others spread over products 2..100. Every third
    // voucher is a purchase (8), the rest sales (7).
    QList<db::Params> products, sf1, sf2;
    for (int p = 1; p <= 100; ++p)
        products << db::Params{p, QStringLiteral("P%1").arg(p), QStringLiteral("Product %1").arg(p)};
    const QDate from(2023, 4, 1);
    for (int i = 1; i <= 100000; ++i) {
        const int kind = i % 3 == 0 ? 8 : 7;
        sf1 << db::Params{i, "S/", i, kind, from.addDays(i % 365).toString(Qt::ISODate), 1000 + i % 500};
        const int prd = i % 5 == 0 ? 1 : 2 + i % 99;
        sf2 << db::Params{i, i, prd, kind == 8 ? 3.0 : 1.0 + i % 2, 10.0 + i % 7};
    }
    {
        db::Transaction tx(m_files.masters);
        db::execBatch(m_files.masters,
                      "insert into PrdMst (PrdId, NewId, PrdCode, PrdName) values (?, 1, ?, ?)", products);
        tx.commit();
    }
    db::Transaction tx(m_files.year);
    db::exec(m_files.year, "insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, Rate) values "
                           "(1, 1, 2, 85, 1, 500, 9)");
    db::execBatch(m_files.year,
                  "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) values "
                  "(?, ?, ?, 1, 2, ?, ?, ?)",
                  sf1);
    db::execBatch(m_files.year, "insert into SF2 (SF2Id, SF1Id, PrdId, Qty, Rate) values (?, ?, ?, ?, ?)",
                  sf2);
    tx.commit();
    db::exec(m_files.year, "analyze");
}

void BenchStockLedger::busiestProduct()
{
    StockLedger::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.prdId = 1;
    o.prdCode = "P1";
    o.companyId = 1;
    o.yearId = 2;

    QElapsedTimer plain;
    plain.start();
    const double moved =
        db::scalar(m_files.year,
                   "SELECT SUM(CASE WHEN SF1.DocId = 8 THEN SF2.Qty ELSE -SF2.Qty END) FROM SF2 JOIN SF1 ON "
                   "SF1.SF1Id = SF2.SF1Id WHERE SF2.PrdId = 1 AND SF1.NewId = 1 AND SF1.OldId = 2 AND "
                   "SF1.DocDate >= ? AND SF1.DocDate <= ?",
                   {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)})
            .toDouble();
    const qint64 plainMs = plain.elapsed();

    StockLedger::Session s;
    QElapsedTimer build;
    build.start();
    const qint64 run = StockLedger::build(s, o, m_files);
    const qint64 buildMs = build.elapsed();

    const double last =
        db::scalar(m_files.work, "SELECT ClStk FROM StkLdgr WHERE RunId = ? ORDER BY TempId DESC LIMIT 1",
                   {run})
            .toDouble();
    const double closing = LibRG::GetProductStock(o.from, o.to, 1, m_files.year, "CL", 1, 2);
    QCOMPARE(last, closing);
    QCOMPARE(500 + moved, closing);
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM StkLdgr WHERE RunId = ?", {run}).toInt(), 20001);
    qInfo("stock ledger of 20,000 lines: build %lld ms, plain sum %lld ms, ratio %.1f", buildMs, plainMs,
          plainMs > 0 ? double(buildMs) / double(plainMs) : 0.0);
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
    QCOMPARE(rows.size(), 73); // every fifth document, so every fifth day
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows.at(i).opQty, rows.at(i - 1).clStk);
    QCOMPARE(rows.last().clStk, LibRG::GetProductStock(o.from, o.to, 1, m_files.year, "CL", 1, 2));
    qInfo("date-wise stock of 20,000 lines on 73 days: build %lld ms", buildMs);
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
    // Documents 3, 503, 1003, ...: 200 vouchers, none before the year's first day.
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM StkLdgr WHERE RunId = ?", {run}).toInt(), 200);
    qInfo("party-wise stock ledger of 200 vouchers: build %lld ms", buildMs);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchStockLedger)
#include "bench_stockledger.moc"
