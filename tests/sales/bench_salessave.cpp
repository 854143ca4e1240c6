// Benchmark: the save of a 50-line invoice with every posting (stock journal, accounts voucher
// with discount, tax and rounding lines, the party's bill-wise item, both links and a salesman's
// commission voucher) into a year of ZENTAVO_BENCH_DOCS saved invoices (BenchYear: small inside
// the test run; 100,000 by hand is a busy shop's year). It reports the time of one save
// (QBENCHMARK; the goal at 100,000 is under 20 ms) and asserts only what the saves wrote.
#include "BenchYear.h"
#include "SalesGrid.h"
#include "SalesSaveFixture.h"
#include "SalesSaveStore.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

using namespace SalesSaveFixture;

class BenchSalesSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void saveFiftyLineInvoice();

private:
    TestDb m_t;
    Files m_files;
    int m_docs = 0;
};

void BenchSalesSave::initTestCase()
{
    // The year file is kept in the benchmark cache; masters and settings are the fixture's.
    m_docs = BenchYear::documents();
    const int docs = m_docs;
    const BenchYear::Cache cache(m_t, QStringLiteral("salessave-v1"), docs, {QStringLiteral("T1_2.sdb")});
    m_files = make(m_t);
    if (cache.fromCache())
        return;
    const QDate from(2024, 4, 1);
    QList<db::Params> sp, spdet, sf1, sf2, file1, file2, links, aga1;
    for (int i = 1; i <= docs; ++i) {
        const QString date = from.addDays(i % 365).toString(Qt::ISODate);
        // 500 parties, the billed one among them: 200 documents each.
        const qint64 party = i % 500 == 0 ? kParty : 1000 + i % 500;
        sp << db::Params{i, "S", i, 7, date, party, 2, 110.0};
        spdet << db::Params{2 * i - 1, i, 1, kProduct, 2.0, 25.0}
              << db::Params{2 * i, i, 2, kOtherProduct, 1.0, 50.0};
        sf1 << db::Params{i, "S", i, 7, date, party};
        sf2 << db::Params{2 * i - 1, i, 1, kProduct, 2.0} << db::Params{2 * i, i, 2, kOtherProduct, 1.0};
        file1 << db::Params{i, "S", i, 7, date, party, "1", 110.0};
        file2 << db::Params{3 * i - 2, i, 2, "2", 100.0, ""}
              << db::Params{3 * i - 1, i, kTaxAccount, "2", 10.0, "7"}
              << db::Params{3 * i, i, kDiscountAccount, "1", 0.0, "6"};
        links << db::Params{2 * i - 1, i, 1, i} << db::Params{2 * i, i, 2, i};
        aga1 << db::Params{i, 7, "S", i, date, i, party, 110.0};
    }
    const QSqlDatabase& y = m_files.year;
    db::Transaction tx(y);
    db::execBatch(
        y,
        "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id, Act2Id, RoundUp) "
        "values (?, ?, ?, 1, 2, ?, ?, ?, ?, ?)",
        sp);
    db::execBatch(y, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate) values (?, ?, ?, ?, ?, ?)",
                  spdet);
    db::execBatch(y,
                  "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) "
                  "values (?, ?, ?, 1, 2, ?, ?, ?)",
                  sf1);
    db::execBatch(y, "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty) values (?, ?, ?, ?, ?)", sf2);
    db::execBatch(
        y,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, ActEffect, "
        "DocAmt) values (?, ?, ?, 1, 2, ?, ?, ?, ?, ?)",
        file1);
    db::execBatch(
        y, "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt, ChqNo) values (?, ?, ?, ?, ?, ?)",
        file2);
    db::execBatch(
        y, "insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values (?, 2, ?, ?, ?)",
        links);
    db::execBatch(y,
                  "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, File1Id, "
                  "ActId, ActEffect, DocAmt) values (?, 1, 2, 1, ?, ?, ?, ?, ?, ?, '1', ?)",
                  aga1);
    tx.commit();
    db::exec(y, "analyze");
    cache.keep();
}

void BenchSalesSave::saveFiftyLineInvoice()
{
    SalesSave::Document base = invoice();
    base.settings.intSubDealer = 1;
    base.header.salesmanId = kSalesman;
    double gross = 0;
    for (int i = 1; i <= 50; ++i) {
        QStringList l = line(i, i % 2 ? kProduct : kOtherProduct, 2, 10 + i);
        set(l, SalesGrid::kSubRate, 9 + i);
        base.lines << l;
        gross += 2 * (10 + i);
    }
    base.footer.gross = gross;
    base.footer.discVal = 100.00;
    base.footer.taxKind = QStringLiteral("1");
    base.footer.sTaxVal = 80.25;
    base.footer.round = -0.25;
    base.footer.net = gross - 100.00 + 80.25 - 0.25;

    SalesSaveStore::Result r;
    QBENCHMARK
    {
        SalesSave::Document doc = base;
        doc.header.docNo = 1;
        r = SalesSaveStore::save(m_files.connections(), doc, context(), {});
    }
    QVERIFY2(r.outcome == SalesSaveStore::Outcome::Saved, qPrintable(r.refusal.text));
    QCOMPARE(db::scalar(m_files.year, "select count(*) from SPDet where SpId = ?", {r.spId}).toInt(), 50);
    QCOMPARE(voucherLines(m_files.year, voucherOf(m_files.year, r.spId)),
             QString("|2|2|3550.00;17|26|1|0.25;6|40|1|100.00;7|41|2|80.25"));
    // Every save made its own commission voucher, after the year's invoices.
    QCOMPARE(db::scalar(m_files.year, "select count(*) from File1 where DocId = 69").toInt(),
             db::scalar(m_files.year, "select count(*) from SP where SPId > ?", {m_docs}).toInt());
    QVERIFY(db::scalar(m_files.year, "select count(*) from File1 where DocId = 69").toInt() >= 1);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchSalesSave)
#include "bench_salessave.moc"
