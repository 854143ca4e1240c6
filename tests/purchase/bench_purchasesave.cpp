// Benchmark: the save of a 50-line purchase with every posting (stock journal, batch movements,
// accounts voucher with discount, two tax classes on their own accounts and rounding, the
// supplier's bill-wise item, both links) into a year of ZENTAVO_BENCH_DOCS saved purchases
// (BenchYear: small inside the test run; 100,000 by hand is a busy shop's year), beside the plain
// SQLite writes of the same rows in one transaction (BenchClock; the goal at 100,000 is a median
// under 20 ms); and a year filled from empty by the program's own saves of purchases of 3 to 5
// lines (BenchYear::fill), the first and last thousand saves beside plain writes of the same
// rows. It prints the times and asserts only what the saves wrote.
#include "BenchClock.h"
#include "BenchYear.h"
#include "PurchaseSaveFixture.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

using namespace PurchaseSaveFixture;

namespace {

namespace G = PurchaseGrid;

constexpr int kBenchLines = 50;

PurchaseSave::Document benchPurchase()
{
    PurchaseSave::Document doc = manyLinePurchase(kBenchLines, [](int i) {
        QStringList l = purchaseSaveLine(i, i % 2 ? kSaveRice : kSaveWheat, 2, 10 + i);
        l[G::kDiscValue] = QStringLiteral("0.50");
        return l;
    });
    double gross = 0;
    for (int i = 1; i <= kBenchLines; ++i)
        gross += 2 * (10 + i);
    doc.footer.round = -0.25;
    doc.footer.net = gross - 25.00 + 50.00 - 0.25;
    return doc;
}

// The rows the save writes for a purchase of `lines` lines (line i of product(i)) from `party`,
// written plainly: header, lines, stock journal and lines, a batch and its movement per line,
// voucher and its five lines, two links, the bill-wise item; keys the largest plus one.
void benchPlainWrite(
    const QSqlDatabase& y, int lines = kBenchLines,
    const std::function<qint64(int)>& product = [](int i) { return i % 2 ? kSaveRice : kSaveWheat; },
    qint64 party = kSaveSupplier)
{
    db::Transaction tx(y);
    auto next = [&y](const char* table, const char* key) {
        return db::scalar(y, QStringLiteral("select coalesce(max(%1), 0) + 1 from %2")
                                 .arg(QLatin1String(key), QLatin1String(table)))
            .toLongLong();
    };
    const qint64 sp = next("SP", "SPId");
    // The series' next number through the numbers' index, as the plain query would best read it.
    const qint64 no =
        db::scalar(y, "select coalesce(max(DocNo), 0) + 1 from SP where NewId = 1 and OldId = 2 and "
                      "DocId = 8 and upper(trim(coalesce(DocPref, ''))) = 'PB'")
            .toLongLong();
    db::exec(y,
             "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id, Act2Id, RoundUp) "
             "values (?, 'PB', ?, 1, 2, 8, '2024-05-10', ?, ?, -0.25)",
             {sp, no, party, kSavePurchaseAccount});
    const qint64 sf1 = next("SF1", "SF1Id");
    db::exec(y,
             "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) "
             "values (?, 'PB', ?, 1, 2, 8, '2024-05-10', ?)",
             {sf1, no, party});
    QList<db::Params> rows, stock, batches, movements;
    const qint64 det = next("SPDet", "SpDetId");
    const qint64 sf2 = next("SF2", "SF2Id");
    const qint64 batch = next("PrdEnt", "PrdEntId");
    const qint64 ped = next("PrdEntDet", "PrdEntDetId");
    const QString code = QStringLiteral("PB%1").arg(no);
    for (int i = 1; i <= lines; ++i) {
        const qint64 prd = product(i);
        rows << db::Params{det + i, sp, i, prd, 2.0, 10.0 + i};
        stock << db::Params{sf2 + i, sf1, i, prd, 2.0};
        batches << db::Params{batch + i, prd, code};
        movements << db::Params{ped + i, batch + i, sp, det + i, sf2 + i, 2.0};
    }
    db::execBatch(y, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate) values (?, ?, ?, ?, ?, ?)",
                  rows);
    db::execBatch(y, "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty) values (?, ?, ?, ?, ?)", stock);
    db::execBatch(y, "insert into PrdEnt (PrdEntId, NewId, PrdId, RgEntNo) values (?, 1, ?, ?)", batches);
    db::execBatch(y,
                  "insert into PrdEntDet (PrdEntDetId, PrdEntId, NewId, OldId, DocId, SpId, SpDetId, SF2Id, "
                  "DocDate, PrdQty) values (?, ?, 1, 2, 8, ?, ?, ?, '2024-05-10', ?)",
                  movements);
    const qint64 f1 = next("File1", "File1Id");
    db::exec(
        y,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, ActEffect, DocAmt) "
        "values (?, 'PB', ?, 1, 2, 8, '2024-05-10', ?, '2', 3574.75)",
        {f1, no, party});
    const qint64 f2 = next("File2", "File2Id");
    db::execBatch(
        y, "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt, ChqNo) values (?, ?, ?, ?, ?, ?)",
        {{f2, f1, kSavePurchaseAccount, "1", 3550.00, ""},
         {f2 + 1, f1, kSaveDiscountAccount, "2", 25.00, "6"},
         {f2 + 2, f1, kSaveTaxAccount, "1", 25.00, "7"},
         {f2 + 3, f1, kSaveCstAccount, "1", 25.00, "7"},
         {f2 + 4, f1, 26, "2", 0.25, "17"}});
    const qint64 link = next("MdlsDefM", "MdlDefMId");
    db::execBatch(
        y, "insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values (?, 2, ?, ?, ?)",
        {{link, sp, 1, f1}, {link + 1, sp, 2, sf1}});
    db::exec(y,
             "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, File1Id, ActId, "
             "ActEffect, DocAmt) values (?, 1, 2, 1, 8, 'PB', ?, '2024-05-10', ?, ?, '2', 3574.75)",
             {next("AgA1", "AgA1Id"), no, f1, party});
    tx.commit();
}

// The year filled by the program's saves: 50 suppliers, 200 products, purchases of 3 to 5 lines.
constexpr int kFillSuppliers = 50;
constexpr int kFillProducts = 200;
constexpr qint64 kFillFirstSupplier = 1000;
constexpr qint64 kFillFirstProduct = 100;

int fillLines(int i)
{
    return 3 + i % 3;
}

qint64 fillProduct(int i, int line)
{
    return kFillFirstProduct + (i * 7 + line * 13) % kFillProducts;
}

qint64 fillSupplier(int i)
{
    return kFillFirstSupplier + i % kFillSuppliers;
}

// Purchase i of n: dated through the year in order, each line in a batch of its own.
PurchaseSave::Document fillPurchase(int i, int n)
{
    PurchaseSave::Document doc = manyLinePurchase(
        fillLines(i), [i](int k) { return purchaseSaveLine(k, fillProduct(i, k), 1 + k, 10 + i % 7); });
    doc.header.docNo = i;
    doc.header.date = QDate(2024, 4, 1).addDays(qint64(i - 1) * 365 / n);
    doc.header.dueDate = doc.header.date;
    doc.header.partyId = fillSupplier(i);
    doc.header.partyName = QStringLiteral("Supplier %1").arg(doc.header.partyId);
    double net = 0;
    for (const QStringList& l : doc.lines)
        net += l[G::kTotal].toDouble() + 1.0; // each line's tax
    doc.footer.net = net;
    return doc;
}

} // namespace

class BenchPurchaseSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void saveFiftyLinePurchase();
    void yearFills();

private:
    TestDb m_t;
    PurchaseSaveFiles m_files;
};

void BenchPurchaseSave::initTestCase()
{
    // The year file is kept in the benchmark cache; masters and settings are the fixture's.
    const int docs = BenchYear::documents();
    const BenchYear::Cache cache(m_t, QStringLiteral("purchasesave-v1"), docs, {QStringLiteral("T1_2.sdb")});
    m_files = purchaseSaveFiles(m_t, "disc+tax");
    if (cache.fromCache())
        return;
    const QDate from(2024, 4, 1);
    QList<db::Params> sp, spdet, sf1, sf2, file1, file2, links, aga1, ped;
    for (int i = 1; i <= docs; ++i) {
        const QString date = from.addDays(i % 365).toString(Qt::ISODate);
        // 500 suppliers, the benchmark's among them: 200 purchases each.
        const qint64 party = i % 500 == 0 ? kSaveSupplier : 1000 + i % 500;
        sp << db::Params{i, "PB", i, date, party, kSavePurchaseAccount};
        spdet << db::Params{2 * i - 1, i, 1, kSaveRice, 2.0, 25.0}
              << db::Params{2 * i, i, 2, kSaveWheat, 1.0, 50.0};
        sf1 << db::Params{i, "PB", i, date, party};
        sf2 << db::Params{2 * i - 1, i, 1, kSaveRice, 2.0} << db::Params{2 * i, i, 2, kSaveWheat, 1.0};
        ped << db::Params{i, i % 50 + 1, i, 2 * i - 1, 2 * i - 1, date};
        file1 << db::Params{i, "PB", i, date, party, 110.0};
        file2 << db::Params{2 * i - 1, i, kSavePurchaseAccount, "1", 100.0, ""}
              << db::Params{2 * i, i, kSaveTaxAccount, "1", 10.0, "7"};
        links << db::Params{2 * i - 1, i, 1, i} << db::Params{2 * i, i, 2, i};
        aga1 << db::Params{i, "PB", i, date, i, party, 110.0};
    }
    const QSqlDatabase& y = m_files.year;
    db::Transaction tx(y);
    db::execBatch(
        y,
        "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id, Act2Id, UpStk) "
        "values (?, ?, ?, 1, 2, 8, ?, ?, ?, '1')",
        sp);
    db::execBatch(y, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate) values (?, ?, ?, ?, ?, ?)",
                  spdet);
    db::execBatch(y,
                  "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) "
                  "values (?, ?, ?, 1, 2, 8, ?, ?)",
                  sf1);
    db::execBatch(y, "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty) values (?, ?, ?, ?, ?)", sf2);
    db::execBatch(
        y,
        "insert into PrdEntDet (PrdEntDetId, PrdEntId, NewId, OldId, DocId, SpId, SpDetId, SF2Id, DocDate, "
        "PrdQty, BasQty) values (?, ?, 1, 2, 8, ?, ?, ?, ?, 2, 2)",
        ped);
    db::execBatch(
        y,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, ActEffect, "
        "DocAmt) values (?, ?, ?, 1, 2, 8, ?, ?, '2', ?)",
        file1);
    db::execBatch(
        y, "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt, ChqNo) values (?, ?, ?, ?, ?, ?)",
        file2);
    db::execBatch(
        y, "insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values (?, 2, ?, ?, ?)",
        links);
    db::execBatch(y,
                  "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, File1Id, "
                  "ActId, ActEffect, DocAmt) values (?, 1, 2, 1, 8, ?, ?, ?, ?, ?, '2', ?)",
                  aga1);
    tx.commit();
    db::exec(y, "analyze");
    cache.keep();
}

void BenchPurchaseSave::saveFiftyLinePurchase()
{
    const PurchaseSave::Document base = benchPurchase();
    PurchaseSave::Result r;
    int saves = 0;
    BenchClock::compare(
        QStringLiteral("50-line purchase save"), QStringLiteral("%1 purchases").arg(BenchYear::documents()),
        [&] {
            PurchaseSave::Document doc = base;
            doc.header.docNo = 1;
            r = PurchaseSave::save(m_files.connections(), doc, purchaseSaveContext(), {});
            ++saves;
        },
        {{QStringLiteral("the same rows by plain inserts"), [this] { benchPlainWrite(m_files.year); }}},
        {m_files.year, m_files.master, m_files.settings});
    QVERIFY2(r.outcome == PurchaseSave::Outcome::Saved, qPrintable(r.refusal.text));
    QCOMPARE(db::scalar(m_files.year, "select count(*) from SPDet where SpId = ?", {r.spId}).toInt(),
             kBenchLines);
    QCOMPARE(db::scalar(m_files.year, "select count(*) from PrdEntDet where SpId = ?", {r.spId}).toInt(),
             kBenchLines);
    QCOMPARE(purchaseSaveVoucher(m_files.year, r.spId),
             QString("|50|1|3550.00;17|26|2|0.25;6|40|2|25.00;7|41|1|25.00;7|42|1|25.00"));
    // Every save took the next number of the series; none stored twice.
    QCOMPARE(
        db::scalar(m_files.year, "select count(*) - count(distinct DocNo) from SP where DocId = 8").toInt(),
        0);
    QVERIFY(saves >= 3);
}

// Purchases of 3 to 5 lines saved one after the other into an empty year: the last of them cost
// what the first did (the batch found by its code, the supplier's open items of the other side
// only, the statements kept prepared), beside plain writes of the same rows at both sizes.
void BenchPurchaseSave::yearFills()
{
    const int docs = BenchYear::fillDocuments();
    TestDb t;
    const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
    BenchYear::fillMasters(f.master, QStringLiteral("Supplier"), kFillFirstSupplier, kFillSuppliers, 5,
                           kFillFirstProduct, kFillProducts);
    QString refused;
    const BenchYear::FillTimes times = BenchYear::fill(
        docs,
        [&](int i) {
            PurchaseSave::Document doc = fillPurchase(i, docs);
            const PurchaseSave::Result r =
                PurchaseSave::save(f.connections(), doc, purchaseSaveContext(), {});
            if (r.outcome != PurchaseSave::Outcome::Saved && refused.isEmpty())
                refused = r.refusal.text;
        },
        [&f](int i) {
            benchPlainWrite(
                f.year, fillLines(i), [i](int k) { return fillProduct(i, k); }, fillSupplier(i));
        });
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    qInfo("%s", qPrintable(times.report(
                    QStringLiteral("%1 purchases of 3-5 lines saved into an empty year").arg(docs))));
    // Every save took its own number and wrote its lines, batches and bill-wise item.
    const QSqlDatabase& y = f.year;
    const int written = docs + 2 * times.block;
    QCOMPARE(db::scalar(y, "select count(*) - count(distinct DocNo) from SP where DocId = 8").toInt(), 0);
    QCOMPARE(db::scalar(y, "select count(*) from SP where DocId = 8").toInt(), written);
    QCOMPARE(
        db::scalar(y, "select count(*) from PrdEntDet where SpDetId in (select SpDetId from SPDet)").toInt(),
        db::scalar(y, "select count(*) from SPDet").toInt());
    QCOMPARE(db::scalar(y, "select count(*) from AgA1 where ActEffect = '2'").toInt(), written);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchPurchaseSave)
#include "bench_purchasesave.moc"
