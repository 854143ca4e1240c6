// Benchmark: a receipt's whole save from a busy customer, as the receipt window makes it with no
// dialog shown (Vouchers::save: the header, its line, the bill-wise settlement oldest first, the
// links), beside the same save from a customer of 200 bills. The year (BillWiseBenchYear): the
// busy customer has N sales bills of 100.00 and N / 10 receipts that settled all but the last
// N / 10 + 1 of them, each receipt a voucher of the year too; the small customer 200 bills in the
// same pattern; N bills of other parties, each settled by its receipt. A save that grows with what
// the party has settled shows as a ratio above 1.
//
// Each run saves a new cash receipt of 250.00 inside a transaction rolled back after it, so every
// run finds the same year. It prints the medians (BenchClock), warm and cold, in both states of the
// year's statistics, and asserts only the figures the saves wrote, never a time.
//
// N: ZENTAVO_BENCH_DOCS, 2,000 inside the test run. By hand, a customer of 20,000 bills:
//   ZENTAVO_BENCH_DOCS=20000 ZENTAVO_BENCH_RUNS=15 build-rel/tests/vouchers/tests_vouchers bench_receiptsave
#include "BenchClock.h"
#include "BenchYear.h"
#include "BillWiseBenchYear.h"
#include "StatementSteps.h"
#include "TestData.h"
#include "TestMain.h"
#include "VoucherFixture.h"
#include "VoucherKind.h"
#include "VoucherSave.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

#include <optional>

using namespace VoucherFixture;

class BenchReceiptSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void busyCustomer();
};

namespace {

constexpr qint64 kBusyCustomer = 170;
constexpr qint64 kSmallCustomer = 171;
using BillWiseBenchYear::kSmallPartyBills;

// What one save wrote, read inside its transaction before the rollback.
struct ReceiptSaved
{
    Vouchers::SaveResult result;
    bool nested = false;     // the save ran inside the benchmark's transaction
    QString settled;         // "<bill number>|<amount>" of each bill settled, oldest first
    QString posted;          // the voucher's header and line
    qint64 yearSteps = 0;    // SQLite's steps of the save on the year file, when counted
    qint64 mastersSteps = 0; // and on the masters
};

// A new cash receipt of 250.00 from the party on the last day of the year, saved and rolled back;
// counted: with the save's steps (which slow it down: never while it is timed).
ReceiptSaved receiptSave(const Files& f, const Entry::Context& ctx, qint64 party, qint64 number,
                         bool counted = false)
{
    Vouchers::Voucher v = voucher(kCashBox, {{party, 250.0}}, QStringLiteral("R"), number);
    v.date = v.chqDate = ctx.yearTo;
    ReceiptSaved saved;
    db::Transaction tx(f.year);
    std::optional<StatementSteps> yearSteps, mastersSteps;
    if (counted) {
        yearSteps.emplace(f.year);
        mastersSteps.emplace(f.master);
    }
    saved.result = Vouchers::save(f.connections(), ctx, Vouchers::receipt(), v, {}, {});
    if (counted) {
        saved.yearSteps = yearSteps->total();
        saved.mastersSteps = mastersSteps->total();
        yearSteps.reset();
        mastersSteps.reset();
    }
    saved.nested = db::Transaction::depth(f.year) == 1;
    saved.settled =
        TestData::rowsText(f.year,
                           QStringLiteral("select a.DocNo, printf('%.2f', j.AdjAmt) from AgA2 j join "
                                          "AgA1 a on a.AgA1Id = j.AgA1Id where j.File1Id = ? "
                                          "order by a.DocDate, a.AgA1Id"),
                           {saved.result.file1Id});
    saved.posted = TestData::rowsText(
        f.year,
        QStringLiteral(
            "select DocNo, ActId, ActEffect, printf('%.2f', DocAmt) from File1 where File1Id = ? "
            "union all select 0, ActId, ActEffect, printf('%.2f', Amt) from File2 where File1Id = ?"),
        {saved.result.file1Id, saved.result.file1Id});
    tx.rollback();
    return saved;
}

} // namespace

void BenchReceiptSave::busyCustomer()
{
    const int bills = std::max(BenchYear::documents(), kSmallPartyBills);
    TestDb t;
    const Files f = make(t);
    TestData::Masters(f.master)
        .account(kBusyCustomer, "Busy Traders", 4, {{QStringLiteral("ActUsrCode1"), QStringLiteral("BT")}})
        .account(kSmallCustomer, "Small Traders", 4, {{QStringLiteral("ActUsrCode1"), QStringLiteral("ST")}});
    Entry::Context ctx = context();
    ctx.today = ctx.yearTo;
    BillWiseBenchYear::write(f.year, {kBusyCustomer, kSmallCustomer, kCashBox}, bills, ctx.yearFrom);

    // The next free numbers: the busy customer's receipts took 1 to N / 10.
    const qint64 busyNo = bills / 10 + 1;
    const qint64 smallNo = qint64(bills) * 3 + 1;
    ReceiptSaved busy, small;
    // The save's work in each state, counted by SQLite whatever the machine's speed: (busy, small)
    // on the year file, then on the masters.
    QList<QPair<qint64, qint64>> steps;
    BenchClock::inBothStates(f.year, f.master, [&](const QString& state) {
        const ReceiptSaved busyCounted = receiptSave(f, ctx, kBusyCustomer, busyNo, true);
        const ReceiptSaved smallCounted = receiptSave(f, ctx, kSmallCustomer, smallNo, true);
        steps << qMakePair(busyCounted.yearSteps, smallCounted.yearSteps)
              << qMakePair(busyCounted.mastersSteps, smallCounted.mastersSteps);
        const QList<BenchClock::Median> saves =
            BenchClock::timeInTurn({[&] { busy = receiptSave(f, ctx, kBusyCustomer, busyNo); },
                                    [&] { small = receiptSave(f, ctx, kSmallCustomer, smallNo); }},
                                   {f.year, f.master, f.settings});
        qInfo("%s", qPrintable(BillWiseBenchYear::besideLine(QStringLiteral("receipt's whole save"), state,
                                                             bills, saves.at(0), saves.at(1))));
    });

    // The save does the same work for the busy customer as for the small one.
    QCOMPARE(steps.size(), 4);
    QVERIFY(steps.at(0).first > 0);
    for (const auto& [busySteps, smallSteps] : steps)
        QCOMPARE(busySteps, smallSteps);
    for (const ReceiptSaved* s : {&busy, &small}) {
        QCOMPARE(int(s->result.outcome), int(Vouchers::Outcome::Saved));
        QVERIFY(s->nested);
    }
    QCOMPARE(busy.result.number, busyNo);
    QCOMPARE(small.result.number, smallNo);
    // Oldest open bill first: the 60.00 left on the first, then 100.00, then 90.00 of the third.
    const auto settled = [](qint64 first) {
        return QStringLiteral("%1|60.00;%2|100.00;%3|90.00").arg(first).arg(first + 1).arg(first + 2);
    };
    QCOMPARE(busy.settled, settled(bills - bills / 10));
    QCOMPARE(small.settled, settled(bills + kSmallPartyBills - kSmallPartyBills / 10));
    QCOMPARE(busy.posted, QStringLiteral("%1|101|1|250.00;0|170|2|250.00").arg(busyNo));
    QCOMPARE(small.posted, QStringLiteral("%1|101|1|250.00;0|171|2|250.00").arg(smallNo));
    // Every save was rolled back.
    QCOMPARE(
        db::scalar(f.year, "select count(*) from File1 where DocNo in (?, ?)", {busyNo, smallNo}).toInt(), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchReceiptSave)
#include "bench_receiptsave.moc"
