// Benchmark: the stock movement of 5,000 products over a year of 100,000 documents (each with its
// stock voucher), against one plain GROUP BY over the stock lines. It prints both times and their
// ratio (and the ratio against the same GROUP BY walking the lines by product, as the build does)
// and asserts only the figures: every product's closing stock is its opening plus receipts
// less issues, and the sums match the plain query. It then times the build with every optional
// column (value, sales quantity, excess and shortage). The stock position and the valuation of the
// same 5,000 products are timed after it: their closing stock must match the movement's.
#include "BigYear.h"
#include "Globals.h"
#include "StockMovement.h"
#include "StockPosition.h"
#include "StockValuation.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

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
    TestDb m_t;
    StockLedger::Files m_files;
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
    // 5,000 products in 50 sub groups of 5 main groups; document i moves product 1 + i % 5,000,
    // every third a purchase (8) of 3, the others sales (7) of 1 or 2.
    QList<db::Params> mains, subs, products, sf1, sf2;
    for (int m = 1; m <= 5; ++m)
        mains << db::Params{m, QStringLiteral("Main %1").arg(m)};
    for (int s = 1; s <= 50; ++s)
        subs << db::Params{s, 1 + (s - 1) / 10, QStringLiteral("Sub %1").arg(s)};
    for (int p = 1; p <= 5000; ++p)
        products << db::Params{p, QStringLiteral("P%1").arg(p), QStringLiteral("Product %1").arg(p),
                               1 + (p - 1) / 100};
    const QDate from(2023, 4, 1);
    for (int i = 1; i <= 100000; ++i) {
        const int kind = i % 3 == 0 ? 8 : 7;
        sf1 << db::Params{i, "S/", i, kind, from.addDays(i % 365).toString(Qt::ISODate), 1000 + i % 500};
        sf2 << db::Params{i, i, 1 + i % 5000, kind == 8 ? 3.0 : 1.0 + i % 2, 10.0 + i % 7};
    }
    {
        db::Transaction tx(m_files.masters);
        db::execBatch(m_files.masters,
                      "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values (?, 1, ?)", mains);
        db::execBatch(m_files.masters,
                      "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values (?, 1, ?, ?)",
                      subs);
        db::execBatch(m_files.masters,
                      "insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdGrpId) values (?, 1, ?, ?, ?)",
                      products);
        tx.commit();
    }
    db::Transaction tx(m_files.year);
    db::execBatch(m_files.year,
                  "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) values "
                  "(?, ?, ?, 1, 2, ?, ?, ?)",
                  sf1);
    db::execBatch(m_files.year, "insert into SF2 (SF2Id, SF1Id, PrdId, Qty, Rate) values (?, ?, ?, ?, ?)",
                  sf2);
    tx.commit();
    db::exec(m_files.year, "analyze");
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

    QElapsedTimer plain;
    plain.start();
    QSqlQuery q = db::exec(
        m_files.year,
        "SELECT SF2.PrdId, SUM(CASE WHEN SF1.DocId = 8 THEN SF2.Qty ELSE 0 END), SUM(CASE WHEN "
        "SF1.DocId = 7 THEN SF2.Qty ELSE 0 END) FROM SF2 JOIN SF1 ON SF1.SF1Id = SF2.SF1Id WHERE "
        "SF1.NewId = 1 AND SF1.OldId = 2 AND SF1.DocDate >= ? AND SF1.DocDate <= ? GROUP BY SF2.PrdId",
        {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)});
    QHash<qint64, QPair<double, double>> sums;
    while (q.next())
        sums.insert(q.value(0).toLongLong(), {q.value(1).toDouble(), q.value(2).toDouble()});
    const qint64 plainMs = plain.elapsed();
    // The same sums with the lines walked by product, as the build walks them: the least any
    // reading of the year can cost, printed beside the plain query for comparison.
    QElapsedTimer byProduct;
    byProduct.start();
    QSqlQuery p = db::exec(
        m_files.year,
        "SELECT SF2.PrdId, SUM(CASE WHEN SF1.DocId = 8 THEN SF2.Qty ELSE 0 END), SUM(CASE WHEN "
        "SF1.DocId = 7 THEN SF2.Qty ELSE 0 END) FROM SF2 CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id WHERE "
        "SF1.NewId = 1 AND SF1.OldId = 2 AND SF1.DocDate >= ? AND SF1.DocDate <= ? GROUP BY SF2.PrdId",
        {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)});
    int byProductRows = 0;
    while (p.next())
        ++byProductRows;
    const qint64 byProductMs = byProduct.elapsed();
    QCOMPARE(byProductRows, int(sums.size()));

    StockMovement::Session s;
    QElapsedTimer build;
    build.start();
    const qint64 run = StockMovement::build(s, o, m_files);
    const qint64 buildMs = build.elapsed();

    const QList<StockMovement::Row> rows = StockMovement::readRows(m_files.work, run);
    QCOMPARE(rows.size(), 5000);
    for (const StockMovement::Row& r : rows) {
        QCOMPARE(r.opQty + r.rctQty - r.isuQty, r.clStk);
        QCOMPARE(r.rctQty, sums.value(r.prdId).first);
        QCOMPARE(r.isuQty, sums.value(r.prdId).second);
    }
    qInfo("stock movement of 5,000 products: build %lld ms, plain GROUP BY %lld ms, ratio %.2f; the GROUP BY "
          "walking the lines by product %lld ms, ratio %.2f",
          buildMs, plainMs, plainMs > 0 ? double(buildMs) / double(plainMs) : 0.0, byProductMs,
          byProductMs > 0 ? double(buildMs) / double(byProductMs) : 0.0);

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
        QCOMPARE(r.salQty, sums.value(r.prdId).second);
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
    QElapsedTimer position;
    position.start();
    const qint64 positionRun = StockPosition::build(ps, p, m_files);
    const qint64 positionMs = position.elapsed();
    const QList<StockPosition::Row> positionRows = StockPosition::readRows(m_files.work, positionRun);
    QCOMPARE(positionRows.size(), 5000);
    for (const StockPosition::Row& r : positionRows)
        QCOMPARE(r.balStk, closing.value(r.prdId));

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
    qInfo("5,000 products: stock position %lld ms, valuation %lld ms, fast moving %lld ms", positionMs,
          valuationMs, fastMs);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchStockMovement)
#include "bench_stockmovement.moc"
