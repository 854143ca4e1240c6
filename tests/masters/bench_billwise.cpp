// Benchmark: the bill-wise read a save and the recalculation make for every document of a party
// (the party's open items of the other side with what each has left), on a year where one party
// holds N sales bills, all settled by receipts but the last ten, and as many bills of other parties
// are settled too; beside the plainest SQLite statement for the same open items (the party's bills
// joined with their adjustments, grouped). Timed at a tenth and the whole of N, so that a read
// that grows with the year's adjustments, not the party's bills, shows; it prints the medians
// (BenchClock) and asserts only the figures, never a time.
//
// N: ZENTAVO_BENCH_DOCS, 2,000 inside the test run. By hand:
//   ZENTAVO_BENCH_DOCS=20000 ZENTAVO_BENCH_RUNS=5 build-bench/tests/masters/tests_masters bench_billwise
#include "BenchClock.h"
#include "BenchYear.h"
#include "BillWise.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/Transaction.h"

#include <QTest>

class BenchBillWise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openItems_data();
    void openItems();
};

namespace {

constexpr qint64 kBillWiseBenchParty = 100;
constexpr int kBillWiseBenchOpen = 10;

// Bill i of `bills` of the busy party (kind 7, B/i, 100.00, dated through the year in order) and
// bill i of party 101 + i % 99; each settled in full by receipt R/i but the busy party's last ten.
void billWiseBenchYear(const QSqlDatabase& year, int bills)
{
    QList<db::Params> items, adjustments;
    const QDate from(2026, 4, 1);
    for (int i = 1; i <= bills; ++i) {
        const QString date = from.addDays(qint64(i - 1) * 365 / bills).toString(Qt::ISODate);
        for (const qint64 party : {kBillWiseBenchParty, qint64(101 + i % 99)}) {
            const qint64 item = qint64(items.size()) + 1;
            items << db::Params{item, i, date, date, party};
            if (party != kBillWiseBenchParty || i <= bills - kBillWiseBenchOpen)
                adjustments << db::Params{qint64(adjustments.size()) + 1, item, i, date, date, party};
        }
    }
    db::Transaction tx(year);
    db::execBatch(year,
                  "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, DueDate, "
                  "ActId, ActEffect, DocAmt) values (?, 1, 2, 1, 7, 'B', ?, ?, ?, ?, '1', 100)",
                  items);
    db::execBatch(year,
                  "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
                  "DueDate, ActId, ActEffect, DocAmt, AdjAmt) values (?, ?, 1, 2, 1, 13, 'R', ?, ?, ?, ?, "
                  "'2', 100, 100)",
                  adjustments);
    tx.commit();
}

} // namespace

void BenchBillWise::openItems_data()
{
    QTest::addColumn<int>("bills");
    const int n = BenchYear::documents();
    QTest::newRow("a tenth") << std::max(kBillWiseBenchOpen, n / 10);
    QTest::newRow("whole") << n;
}

void BenchBillWise::openItems()
{
    QFETCH(int, bills);
    TestDb t;
    const QSqlDatabase masters = t.make("M1.sdb", db::FileKind::Masters);
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Masters(masters, 1).account(kBillWiseBenchParty, "Busy Traders", 4);
    billWiseBenchYear(year, bills);

    // A new receipt of 250.00 from the busy party.
    BillWise::Document receipt;
    receipt.newId = 1;
    receipt.oldId = 2;
    receipt.docId = 13;
    receipt.docPref = "R";
    receipt.docNo = bills + 1;
    receipt.docDate = receipt.dueDate = QDate(2027, 3, 31);
    receipt.actId = kBillWiseBenchParty;
    receipt.ownEffect = "2";
    BillWise::Proposal proposal;
    QList<qint64> plainOpen;
    const QList<BenchClock::Plain> plains{
        {"bills joined with their adjustments", [&] {
             plainOpen.clear();
             db::RowReader q(year,
                             "SELECT a.AgA1Id, a.DocAmt - coalesce(sum(j.AdjAmt), 0) FROM AgA1 a LEFT JOIN "
                             "AgA2 j ON j.AgA1Id = a.AgA1Id WHERE a.ActId = 100 AND a.ActEffect = '1' AND "
                             "a.NewId = 1 AND a.OldId = 2 GROUP BY a.AgA1Id ORDER BY a.DocDate, a.AgA1Id");
             while (q.next()) {
                 if (q.real(1) > 0)
                     plainOpen << q.integer(0);
             }
         }}};
    BenchClock::inBothStates(year, masters, [&](const QString& state) {
        BenchClock::compare(
            QStringLiteral("open items of a party of %1 bills").arg(bills), state,
            [&] { proposal = BillWise::read(masters, year, receipt, 250, BillWise::Status::New); }, plains,
            {year, masters});
    });
    QCOMPARE(proposal.lines.size(), kBillWiseBenchOpen);
    QCOMPARE(plainOpen.size(), kBillWiseBenchOpen);
    QCOMPARE(proposal.lines.first().aga1Id, plainOpen.first());
    QCOMPARE(proposal.lines.at(0).adjusted, 100.0);
    QCOMPARE(proposal.lines.at(2).adjusted, 50.0);
    QCOMPARE(proposal.lines.at(3).adjusted, 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchBillWise)
#include "bench_billwise.moc"
