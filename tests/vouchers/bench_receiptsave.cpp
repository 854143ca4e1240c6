// Benchmark: a receipt's whole save from a busy customer (Vouchers::save: the header, its line,
// the bill-wise settlement, the links) beside the same save from a customer of 200 bills. The year
// (BillWiseBenchYear): the busy customer has N sales bills of 100.00 and N / 10 receipts that
// settled all but the last N / 10 + 1 of them, each receipt a voucher of the year too; the small
// customer 200 bills in the same pattern; N bills of other parties, each settled by its receipt.
//
// Two paths:
// - busyCustomer: the save with no dialog, the amount settled oldest first. A save that grows with
//   what the party has settled shows as a ratio above 1.
// - busyCustomerAtTheWindow: the save as the receipt window makes it, through the settle step it
//   passes, the bill-wise dialog's own run (FrmBilAdjDoc::run) with Save & Close pressed on what
//   the dialog offers (every open bill, the amount spread oldest first) as soon as it is ready, no
//   row drawn. The busy customer's open bills are many, so its save must read them all: the line
//   prints what its save costs above the small customer's beside the plain read of those bills
//   with their balances (through the file's settled mark and its index), and the dialog's list
//   (BillWise::read) and the dialog's own run on that list, each beside the same plain read.
//
// Each run saves a new cash receipt of 250.00 inside a transaction rolled back after it, so every
// run finds the same year. It prints the medians (BenchClock), warm and cold, in both states of the
// year's statistics, and asserts only the figures the saves wrote, never a time.
//
// N: ZENTAVO_BENCH_DOCS, 2,000 inside the test run. By hand, a customer of 20,000 bills:
//   ZENTAVO_BENCH_DOCS=20000 ZENTAVO_BENCH_RUNS=15 build-rel/tests/vouchers/tests_vouchers bench_receiptsave
#include "BenchClock.h"
#include "BenchYear.h"
#include "BillWise.h"
#include "BillWiseBenchYear.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "StatementSteps.h"
#include "TestData.h"
#include "TestMain.h"
#include "VoucherFixture.h"
#include "VoucherKind.h"
#include "VoucherSave.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/Transaction.h"

#include <QTableView>
#include <QTest>

#include <optional>

using namespace VoucherFixture;

class BenchReceiptSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void busyCustomer();
    void busyCustomerAtTheWindow();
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
// counted: with the save's steps (which slow it down: never while it is timed). settle: the
// window's settle step; empty, the save without a dialog.
ReceiptSaved receiptSave(const Files& f, const Entry::Context& ctx, qint64 party, qint64 number,
                         bool counted = false, const Entry::Settle& settle = {})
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
    saved.result = Vouchers::save(f.connections(), ctx, Vouchers::receipt(), v, {}, settle);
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

// The year of both paths: the two customers with their bills and receipts, the context of a save
// on the year's last day and the receipts' next free numbers (the busy customer's receipts took 1
// to N / 10).
struct ReceiptBench
{
    explicit ReceiptBench(int billsOfTheBusyOne) : bills(billsOfTheBusyOne), f(make(t))
    {
        TestData::Masters(f.master)
            .account(kBusyCustomer, "Busy Traders", 4,
                     {{QStringLiteral("ActUsrCode1"), QStringLiteral("BT")}})
            .account(kSmallCustomer, "Small Traders", 4,
                     {{QStringLiteral("ActUsrCode1"), QStringLiteral("ST")}});
        ctx = context();
        ctx.today = ctx.yearTo;
        BillWiseBenchYear::write(f.year, {kBusyCustomer, kSmallCustomer, kCashBox}, bills, ctx.yearFrom);
    }

    const int bills;
    TestDb t;
    const Files f;
    Entry::Context ctx;
    const qint64 busyNo = bills / 10 + 1;
    const qint64 smallNo = qint64(bills) * 3 + 1;
};

// What both saves wrote: saved inside the benchmark's transaction under the numbers asked, the
// oldest open bills settled (the 60.00 left on the first, then 100.00, then 90.00 of the third),
// the voucher's header and line; every save rolled back.
void compareSaves(const ReceiptBench& b, const ReceiptSaved& busy, const ReceiptSaved& small)
{
    for (const ReceiptSaved* s : {&busy, &small}) {
        QCOMPARE(int(s->result.outcome), int(Vouchers::Outcome::Saved));
        QVERIFY(s->nested);
    }
    QCOMPARE(busy.result.number, b.busyNo);
    QCOMPARE(small.result.number, b.smallNo);
    const auto settled = [](qint64 first) {
        return QStringLiteral("%1|60.00;%2|100.00;%3|90.00").arg(first).arg(first + 1).arg(first + 2);
    };
    QCOMPARE(busy.settled, settled(b.bills - b.bills / 10));
    QCOMPARE(small.settled, settled(b.bills + kSmallPartyBills - kSmallPartyBills / 10));
    QCOMPARE(busy.posted, QStringLiteral("%1|101|1|250.00;0|170|2|250.00").arg(b.busyNo));
    QCOMPARE(small.posted, QStringLiteral("%1|101|1|250.00;0|171|2|250.00").arg(b.smallNo));
    QCOMPARE(db::scalar(b.f.year, "select count(*) from File1 where DocNo in (?, ?)", {b.busyNo, b.smallNo})
                 .toInt(),
             0);
}

// The busy customer's open bills with their balances, read plainly: through the settled mark and
// its index, each bill's adjustments summed by its key.
const char* const kPlainOpenBills =
    "SELECT a.AgA1Id, a.DocDate, a.DocId, a.DocPref, a.DocNo, a.DocAmt - coalesce((SELECT sum(j.AdjAmt) "
    "FROM AgA2 j WHERE j.AgA1Id = a.AgA1Id), 0) FROM AgA1 a WHERE a.ActId = 170 AND a.ActEffect = '1' AND "
    "a.NewId = 1 AND a.OldId = 2 AND a.Settled = 0 ORDER BY a.DocDate, a.AgA1Id";

// "<what> [<state>]: busy B ms - small S ms = D ms beside plain P ms, ratio R; cold: ...": what
// the busy party's save costs above the small one's against the plain read, warm and cold.
QString aboveSmallLine(const QString& what, const QString& state, const BenchClock::Median& busy,
                       const BenchClock::Median& small, const BenchClock::Median& plain)
{
    const auto ms = [](qint64 us) { return QString::number(double(us) / 1000.0, 'f', 2); };
    const auto part = [&](qint64 b, qint64 s, qint64 p) {
        return QStringLiteral("busy %1 ms - small %2 ms = %3 ms beside plain %4 ms, ratio %5")
            .arg(ms(b), ms(s), ms(b - s), ms(p),
                 QString::number(p > 0 ? double(b - s) / double(p) : 0.0, 'f', 2));
    };
    return QStringLiteral("%1 [%2]: %3; cold: %4")
        .arg(what, state, part(busy.warm, small.warm, plain.warm), part(busy.cold, small.cold, plain.cold));
}

} // namespace

void BenchReceiptSave::busyCustomer()
{
    const ReceiptBench b(std::max(BenchYear::documents(), kSmallPartyBills));
    const Files& f = b.f;
    ReceiptSaved busy, small;
    // The save's work in each state, counted by SQLite whatever the machine's speed: (busy, small)
    // on the year file, then on the masters.
    QList<QPair<qint64, qint64>> steps;
    BenchClock::inBothStates(f.year, f.master, [&](const QString& state) {
        const ReceiptSaved busyCounted = receiptSave(f, b.ctx, kBusyCustomer, b.busyNo, true);
        const ReceiptSaved smallCounted = receiptSave(f, b.ctx, kSmallCustomer, b.smallNo, true);
        steps << qMakePair(busyCounted.yearSteps, smallCounted.yearSteps)
              << qMakePair(busyCounted.mastersSteps, smallCounted.mastersSteps);
        const QList<BenchClock::Median> saves =
            BenchClock::timeInTurn({[&] { busy = receiptSave(f, b.ctx, kBusyCustomer, b.busyNo); },
                                    [&] { small = receiptSave(f, b.ctx, kSmallCustomer, b.smallNo); }},
                                   {f.year, f.master, f.settings});
        qInfo("%s", qPrintable(BillWiseBenchYear::besideLine(QStringLiteral("receipt's whole save"), state,
                                                             b.bills, saves.at(0), saves.at(1))));
    });

    // The save does the same work for the busy customer as for the small one.
    QCOMPARE(steps.size(), 4);
    QVERIFY(steps.at(0).first > 0);
    for (const auto& [busySteps, smallSteps] : steps)
        QCOMPARE(busySteps, smallSteps);
    compareSaves(b, busy, small);
}

void BenchReceiptSave::busyCustomerAtTheWindow()
{
    const ReceiptBench b(std::max(BenchYear::documents(), kSmallPartyBills));
    const Files& f = b.f;
    const Entry::Context& ctx = b.ctx;
    const int bills = b.bills;

    // The window's settle step: the dialog's own run, Save & Close pressed on what it offers; the
    // rows its grid offered counted.
    qsizetype offered = 0;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&offered](QDialog& d) {
        auto& dialog = static_cast<FrmBilAdjDoc&>(d);
        offered = dialog.Fg->model()->rowCount();
        QVERIFY(dialog.CmdSaveClose_Click());
    });
    const Entry::Settle saveAndClose = [](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p); };
    ReceiptSaved busy, small;
    qsizetype busyOffered = 0, smallOffered = 0;
    BillWise::Proposal listed;
    BillWise::Outcome dialogRun = BillWise::Outcome::Cancelled;
    QList<QPair<qint64, double>> plainOpen;
    qint64 columnsRead = 0;
    const BillWise::Document dialogDoc =
        Vouchers::billWiseDocument(ctx, Vouchers::receipt(), QStringLiteral("R"), b.busyNo, ctx.yearTo, 0,
                                   kBusyCustomer, QStringLiteral("2"));
    BenchClock::inBothStates(f.year, f.master, [&](const QString& state) {
        const QList<BenchClock::Median> m = BenchClock::timeInTurn(
            {[&] {
                 busy = receiptSave(f, ctx, kBusyCustomer, b.busyNo, false, saveAndClose);
                 busyOffered = offered;
             },
             [&] {
                 small = receiptSave(f, ctx, kSmallCustomer, b.smallNo, false, saveAndClose);
                 smallOffered = offered;
             },
             [&] {
                 listed = BillWise::read(f.master, f.year, dialogDoc, 250, BillWise::Status::New,
                                         BillWise::Reach::AllOpenItems);
             },
             [&] {
                 // The dialog's own run on that list, Save & Close pressed: what the busy party's
                 // thousands of open bills cost the dialog itself.
                 BillWise::Proposal shown = listed;
                 dialogRun = FrmBilAdjDoc::run(shown);
             },
             [&] {
                 // Every column it selects read as SQLite holds it, nothing made of it.
                 plainOpen.clear();
                 columnsRead = 0;
                 db::RowReader q(f.year, QString::fromLatin1(kPlainOpenBills));
                 while (q.next()) {
                     columnsRead += q.integer(2) + q.integer(4) + qint64(q.utf8(1).size() + q.utf8(3).size());
                     if (q.real(5) > 0.004)
                         plainOpen << qMakePair(q.integer(0), q.real(5));
                 }
             }},
            {f.year, f.master, f.settings});
        qInfo("%s", qPrintable(BillWiseBenchYear::besideLine(QStringLiteral("receipt's save at the window"),
                                                             state, bills, m.at(0), m.at(1))));
        qInfo("%s", qPrintable(aboveSmallLine(QStringLiteral("busy party's save above the small one's, "
                                                             "beside the plain read of its open bills"),
                                              state, m.at(0), m.at(1), m.at(4))));
        qInfo("%s", qPrintable(BenchClock::report(
                        QStringLiteral("the dialog's list of a party of %1 bills").arg(bills), state, m.at(2),
                        m.at(4))));
        qInfo("%s",
              qPrintable(BenchClock::report(
                  QStringLiteral("the dialog's run on the open bills of a party of %1 bills").arg(bills),
                  state, m.at(3), m.at(4))));
    });

    // The dialog offered every open bill: the last N / 10 + 1 of the busy customer's, the last 21 of
    // the small one's; the list is the plain read's, bill by bill.
    const int open = bills / 10 + 1;
    QCOMPARE(busyOffered, qsizetype(open));
    QCOMPARE(smallOffered, qsizetype(kSmallPartyBills / 10 + 1));
    QCOMPARE(listed.lines.size(), qsizetype(open));
    QCOMPARE(plainOpen.size(), qsizetype(open));
    QVERIFY(columnsRead > 0);
    for (int i = 0; i < open; ++i) {
        QCOMPARE(listed.lines.at(i).aga1Id, plainOpen.at(i).first);
        QCOMPARE(listed.lines.at(i).openAmt, BillWise::paisa(plainOpen.at(i).second));
    }
    QCOMPARE(listed.lines.at(0).openAmt, 60.0);
    QCOMPARE(listed.lines.at(1).openAmt, 100.0);
    QCOMPARE(dialogRun, BillWise::Outcome::Saved);
    // Save & Close took the oldest-first spread.
    compareSaves(b, busy, small);
    Dialogs::reset();
}

ZENTAVO_TEST_MAIN(BenchReceiptSave)
#include "bench_receiptsave.moc"
