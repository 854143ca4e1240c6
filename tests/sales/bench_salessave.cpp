// Benchmark: the save of a 50-line invoice with every posting (stock journal, accounts voucher
// with discount, tax and rounding lines, the party's bill-wise item, both links and a salesman's
// commission voucher) into a year of ZENTAVO_BENCH_DOCS saved invoices (BenchYear: small inside
// the test run; 100,000 by hand is a busy shop's year). It reports the time of one save
// (QBENCHMARK; the goal at 100,000 is under 20 ms) and asserts only what the saves wrote. A year
// filled from empty by invoices of 3 to 5 lines for 500 parties (BenchYear::fill) shows the first
// and the last thousand saves beside plain writes of the same rows.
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
    void yearFills();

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

namespace {

constexpr qint64 kFillFirstParty = 1000;
constexpr int kFillParties = 500;
constexpr qint64 kFillFirstProduct = 300;
constexpr int kFillProducts = 200;

// Invoice i of n: dated through the year in order, 3 to 5 lines, line k of k units.
SalesSave::Document fillInvoice(int i, int n)
{
    SalesSave::Document d = invoice();
    d.header.docNo = i;
    d.header.date = QDate(2024, 4, 1).addDays(qint64(i - 1) * 365 / n);
    d.header.dueDate = d.header.date;
    d.header.partyId = kFillFirstParty + i % kFillParties;
    d.header.partyName = QStringLiteral("Party %1").arg(d.header.partyId);
    double gross = 0;
    for (int k = 1; k <= 3 + i % 3; ++k) {
        d.lines << line(k, kFillFirstProduct + (i * 7 + k * 13) % kFillProducts, k, 10 + i % 7);
        gross += k * (10 + i % 7);
    }
    d.footer.gross = d.footer.net = gross;
    return d;
}

// The rows the save writes for invoice i, written plainly in one transaction: header and lines,
// stock journal and lines, voucher and its line, both links and the bill-wise item; keys the
// largest plus one.
void fillPlainWrite(const QSqlDatabase& y, int i)
{
    db::Transaction tx(y);
    auto next = [&y](const char* table, const char* key) {
        return db::scalar(y, QStringLiteral("select coalesce(max(%1), 0) + 1 from %2")
                                 .arg(QLatin1String(key), QLatin1String(table)))
            .toLongLong();
    };
    const qint64 party = kFillFirstParty + i % kFillParties;
    const qint64 no =
        db::scalar(y, "select coalesce(max(DocNo), 0) + 1 from SP where NewId = 1 and OldId = 2 and "
                      "DocId = 7 and upper(trim(coalesce(DocPref, ''))) = 'A'")
            .toLongLong();
    const qint64 sp = next("SP", "SPId");
    db::exec(y,
             "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id, Act2Id) values (?, "
             "'A', ?, 1, 2, 7, '2024-05-10', ?, 2)",
             {sp, no, party});
    const qint64 sf1 = next("SF1", "SF1Id");
    db::exec(
        y,
        "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) values (?, 'A', ?, "
        "1, 2, 7, '2024-05-10', ?)",
        {sf1, no, party});
    QList<db::Params> rows, stock;
    const qint64 det = next("SPDet", "SpDetId");
    const qint64 sf2 = next("SF2", "SF2Id");
    for (int k = 1; k <= 3 + i % 3; ++k) {
        const qint64 prd = kFillFirstProduct + (i * 7 + k * 13) % kFillProducts;
        rows << db::Params{det + k, sp, k, prd, k, 10 + i % 7};
        stock << db::Params{sf2 + k, sf1, k, prd, -k};
    }
    db::execBatch(y, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate) values (?, ?, ?, ?, ?, ?)",
                  rows);
    db::execBatch(y, "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty) values (?, ?, ?, ?, ?)", stock);
    const qint64 f1 = next("File1", "File1Id");
    db::exec(
        y,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, ActEffect, DocAmt) "
        "values (?, 'A', ?, 1, 2, 7, '2024-05-10', ?, '1', 100)",
        {f1, no, party});
    db::exec(
        y,
        "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt, ChqNo) values (?, ?, 2, '2', 100, '')",
        {next("File2", "File2Id"), f1});
    const qint64 link = next("MdlsDefM", "MdlDefMId");
    db::execBatch(
        y, "insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values (?, 1, ?, ?, ?)",
        {{link, sp, 1, f1}, {link + 1, sp, 2, sf1}});
    db::exec(y,
             "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, File1Id, ActId, "
             "ActEffect, DocAmt) values (?, 1, 2, 1, 7, 'A', ?, '2024-05-10', ?, ?, '1', 100)",
             {next("AgA1", "AgA1Id"), no, f1, party});
    tx.commit();
}

} // namespace

void BenchSalesSave::yearFills()
{
    const int docs = BenchYear::fillDocuments();
    TestDb t;
    const Files f = make(t);
    BenchYear::fillMasters(f.master, QStringLiteral("Party"), kFillFirstParty, kFillParties, 4,
                           kFillFirstProduct, kFillProducts);
    QString refused;
    const BenchYear::FillTimes times = BenchYear::fill(
        docs,
        [&](int i) {
            SalesSave::Document d = fillInvoice(i, docs);
            const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), d, context(), {});
            if (r.outcome != SalesSaveStore::Outcome::Saved && refused.isEmpty())
                refused = r.refusal.text;
        },
        [&f](int i) { fillPlainWrite(f.year, i); });
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    qInfo("%s", qPrintable(times.report(
                    QStringLiteral("%1 invoices of 3-5 lines saved into an empty year").arg(docs))));
    // Every save took its own number; each document has its bill-wise item.
    const int written = docs + 2 * times.block;
    QCOMPARE(db::scalar(f.year, "select count(*) - count(distinct DocNo) from SP where DocId = 7").toInt(),
             0);
    QCOMPARE(db::scalar(f.year, "select count(*) from SP where DocId = 7").toInt(), written);
    QCOMPARE(db::scalar(f.year, "select count(*) from AgA1 where ActEffect = '1'").toInt(), written);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchSalesSave)
#include "bench_salessave.moc"
