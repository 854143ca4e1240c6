// Benchmark: the product drill-down on a year of 100,000 stock documents (5,000 products in 50 sub
// groups of 5 main groups; document i moves product 1 + i % 5,000, every third a purchase of 3,
// the others sales of 1 or 2). Each level from the main groups down to one product's months is
// timed beside the plain SQLite GROUP BY that gives the same closing figures, and the figures are
// checked against it. It prints the times; it asserts only the figures.
#include "PrdDrill.h"
#include "PrdFixture.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QElapsedTimer>
#include <QSqlQuery>

class BenchPrdDrill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void levels();
};

void BenchPrdDrill::levels()
{
    PrdFixture f;
    g().cnSet1 = f.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    QList<db::Params> mains, subs, products, sf1, sf2;
    for (int m = 1; m <= 5; ++m)
        mains << db::Params{m, QStringLiteral("Main %1").arg(m)};
    for (int s = 1; s <= 50; ++s)
        subs << db::Params{s, 1 + (s - 1) / 10, QStringLiteral("Sub %1").arg(s)};
    for (int p = 1; p <= 5000; ++p)
        products << db::Params{p, QStringLiteral("Product %1").arg(p, 4, 10, QLatin1Char('0')),
                               1 + (p - 1) / 100};
    const QDate from(2023, 4, 1);
    for (int i = 1; i <= 100000; ++i) {
        const int kind = i % 3 == 0 ? 8 : 7;
        const int prd = 1 + i % 5000;
        const int sub = 1 + (prd - 1) / 100;
        sf1 << db::Params{i, i, kind, from.addDays(i % 365).toString(Qt::ISODate)};
        sf2 << db::Params{i, i, prd, kind == 8 ? 3.0 : 1.0 + i % 2, sub, 1 + (sub - 1) / 10};
    }
    {
        db::Transaction tx(f.m);
        db::execBatch(f.m, "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values (?, 1, ?)", mains);
        db::execBatch(
            f.m, "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values (?, 1, ?, ?)", subs);
        db::execBatch(f.m, "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId) values (?, 1, ?, ?)",
                      products);
        tx.commit();
    }
    {
        // The year's 200,000 rows go in with a page cache that holds them all: with the default
        // one, its indexes' pages are written out and read back again many times over before the
        // commit. The drill-down is then timed with the cache a connection starts with.
        const QVariant cacheSize = db::scalar(f.year2, "PRAGMA cache_size");
        db::exec(f.year2, "PRAGMA cache_size = -262144");
        db::Transaction tx(f.year2);
        db::execBatch(f.year2,
                      "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate) values "
                      "(?, 'S', ?, 1, 2, ?, ?)",
                      sf1);
        db::execBatch(
            f.year2,
            "insert into SF2 (SF2Id, SF1Id, PrdId, Qty, PrdGrpId, PrdGrpMnId) values (?, ?, ?, ?, ?, ?)",
            sf2);
        tx.commit();
        db::exec(f.year2, QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize.toLongLong()));
    }
    db::exec(f.year2, "analyze");
    const PrdDrill::Scope scope = PrdDrill::openScope(QStringLiteral("'PURC'"), QStringLiteral("'SALE'"));

    // The plain query: closing stock per key of a level (purchases in, sales out).
    auto plain = [&](const QString& key, const QString& where, const db::Params& params, qint64* ms) {
        QElapsedTimer t;
        t.start();
        QSqlQuery q =
            db::exec(f.year2,
                     QStringLiteral("select SF2.%1, sum(case when SF1.DocId = 8 then SF2.Qty else -SF2.Qty "
                                    "end) from SF2 join SF1 on SF1.SF1Id = SF2.SF1Id where SF1.NewId = 1 and "
                                    "SF1.OldId = 2 %2 group by SF2.%1")
                         .arg(key, where),
                     params);
        QHash<qint64, double> sums;
        while (q.next())
            sums.insert(q.value(0).toLongLong(), q.value(1).toDouble());
        *ms = t.elapsed();
        return sums;
    };
    auto check = [](const QList<PrdDrill::Row>& rows, const QHash<qint64, double>& sums) {
        QCOMPARE(rows.size(), sums.size());
        for (const PrdDrill::Row& r : rows)
            QCOMPARE(r.closing, sums.value(r.id));
    };

    QElapsedTimer t;
    qint64 plainMs = 0;
    t.start();
    const auto mainRows = PrdDrill::mainGroups(scope);
    const qint64 mainMs = t.elapsed();
    check(mainRows, plain(QStringLiteral("PrdGrpMnId"), QString(), {}, &plainMs));
    qInfo("main groups: drill-down %lld ms, plain GROUP BY %lld ms", mainMs, plainMs);

    t.restart();
    const auto groupRows = PrdDrill::groups(scope, 1);
    const qint64 groupMs = t.elapsed();
    check(groupRows,
          plain(QStringLiteral("PrdGrpId"), QStringLiteral("and SF2.PrdGrpMnId = ?"), {1}, &plainMs));
    qInfo("sub groups of a main group: drill-down %lld ms, plain GROUP BY %lld ms", groupMs, plainMs);

    t.restart();
    const auto productRows = PrdDrill::products(scope, 1);
    const qint64 productMs = t.elapsed();
    check(productRows, plain(QStringLiteral("PrdId"), QStringLiteral("and SF2.PrdGrpId = ?"), {1}, &plainMs));
    qInfo("products of a sub group: drill-down %lld ms, plain GROUP BY %lld ms", productMs, plainMs);

    t.restart();
    const auto monthRows = PrdDrill::months(scope, 1);
    const qint64 monthMs = t.elapsed();
    const auto byProduct = plain(QStringLiteral("PrdId"), QStringLiteral("and SF2.PrdId = ?"), {1}, &plainMs);
    QCOMPARE(monthRows.size(), 12);
    QCOMPARE(monthRows.last().closing, byProduct.value(1));
    qInfo("months of a product: drill-down %lld ms, plain GROUP BY %lld ms", monthMs, plainMs);
}

ZENTAVO_TEST_MAIN(BenchPrdDrill)
#include "bench_prddrill.moc"
