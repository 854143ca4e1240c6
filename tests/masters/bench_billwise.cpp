// Benchmark: the bill-wise work of a new receipt from a busy customer. The customer has N sales
// bills of 100.00 through the year and N / 10 receipts, each settling the oldest bills still open,
// which leave the last N / 10 + 1 bills open (the first of them partly); beside it a customer of
// 200 bills and the same pattern, and as many bills of other parties, each settled by its receipt.
//
// Two comparisons, each in both states of the year's statistics:
// - the receipt's read of the pending bills (the adjustment dialog's list) beside the plainest
//   SQLite statement for the same open items (the party's bills joined with their adjustments,
//   grouped);
// - the receipt's whole bill-wise save with no dialog shown (read, oldest-first allocation, write;
//   rolled back after each run) for the busy customer beside the same save for the customer of 200 bills: a
//   save that grows with the bills a party has settled shows as a ratio above 1.
// It prints the medians (BenchClock) and asserts only the figures, never a time.
//
// N: ZENTAVO_BENCH_DOCS, 2,000 inside the test run. By hand, the busy customer of 20,000 bills:
//   ZENTAVO_BENCH_DOCS=20000 ZENTAVO_BENCH_RUNS=15 build-rel/tests/masters/tests_masters bench_billwise
#include "BenchClock.h"
#include "BenchYear.h"
#include "BillWise.h"
#include "BillWiseBenchYear.h"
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
    void busyCustomer();
};

namespace {

constexpr qint64 kBusyParty = 100;
constexpr qint64 kSmallParty = 200;
using BillWiseBenchYear::kSmallPartyBills;

// A new receipt of 250.00 from the party.
BillWise::Document benchReceipt(qint64 party, qint64 no)
{
    BillWise::Document receipt;
    receipt.newId = 1;
    receipt.oldId = 2;
    receipt.docId = 13;
    receipt.docPref = "R";
    receipt.docNo = no;
    receipt.docDate = receipt.dueDate = QDate(2027, 3, 31);
    receipt.actId = party;
    receipt.ownEffect = "2";
    return receipt;
}

// The receipt's bill-wise save, as a receipt's save with no dialog makes it: read, allocated
// oldest first, written; rolled back, so that every run finds the same year.
BillWise::Proposal benchSave(const QSqlDatabase& masters, const QSqlDatabase& year,
                             const BillWise::Document& d)
{
    db::Transaction tx(year);
    BillWise::Proposal p =
        BillWise::read(masters, year, d, 250, BillWise::Status::New, BillWise::Reach::WhatTheAmountSettles);
    BillWise::autoAdjust(p);
    BillWise::apply(year, p);
    tx.rollback();
    return p;
}

} // namespace

void BenchBillWise::busyCustomer()
{
    const int bills = std::max(BenchYear::documents(), kSmallPartyBills);
    TestDb t;
    const QSqlDatabase masters = t.make("M1.sdb", db::FileKind::Masters);
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Masters(masters, 1)
        .account(kBusyParty, "Busy Traders", 4)
        .account(kSmallParty, "Small Traders", 4);
    BillWiseBenchYear::write(year, {kBusyParty, kSmallParty}, bills, QDate(2026, 4, 1));

    const BillWise::Document receipt = benchReceipt(kBusyParty, bills / 10 + 1);
    BillWise::Proposal proposal;
    QList<QPair<qint64, double>> plainOpen;
    const QList<BenchClock::Plain> plains{
        {"bills joined with their adjustments", [&] {
             plainOpen.clear();
             db::RowReader q(year,
                             "SELECT a.AgA1Id, a.DocAmt - coalesce(sum(j.AdjAmt), 0) FROM AgA1 a LEFT JOIN "
                             "AgA2 j ON j.AgA1Id = a.AgA1Id WHERE a.ActId = 100 AND a.ActEffect = '1' AND "
                             "a.NewId = 1 AND a.OldId = 2 GROUP BY a.AgA1Id ORDER BY a.DocDate, a.AgA1Id");
             while (q.next()) {
                 if (q.real(1) > 0.004)
                     plainOpen << qMakePair(q.integer(0), q.real(1));
             }
         }}};
    BillWise::Proposal busySave, smallSave;
    const BillWise::Document smallReceipt = benchReceipt(kSmallParty, qint64(bills) * 3 + 1);
    BenchClock::inBothStates(year, masters, [&](const QString& state) {
        BenchClock::compare(
            QStringLiteral("pending bills of a party of %1 bills").arg(bills), state,
            [&] { proposal = BillWise::read(masters, year, receipt, 250, BillWise::Status::New); }, plains,
            {year, masters});
        const QList<BenchClock::Median> saves =
            BenchClock::timeInTurn({[&] { busySave = benchSave(masters, year, receipt); },
                                    [&] { smallSave = benchSave(masters, year, smallReceipt); }},
                                   {year, masters});
        qInfo("%s", qPrintable(BillWiseBenchYear::besideLine(QStringLiteral("receipt save"), state, bills,
                                                             saves.at(0), saves.at(1))));
    });

    // The list: every open bill, oldest first, the first with 60.00 left; the same as the plain
    // query's, item by item.
    const int open = bills / 10 + 1;
    QCOMPARE(proposal.lines.size(), open);
    QCOMPARE(plainOpen.size(), open);
    for (int i = 0; i < open; ++i) {
        QCOMPARE(proposal.lines.at(i).aga1Id, plainOpen.at(i).first);
        QCOMPARE(proposal.lines.at(i).openAmt, BillWise::paisa(plainOpen.at(i).second));
    }
    QCOMPARE(proposal.lines.at(0).aga1Id, qint64(bills - open + 1));
    QCOMPARE(proposal.lines.at(0).openAmt, 60.0);
    QCOMPARE(proposal.lines.at(1).openAmt, 100.0);
    QCOMPARE(proposal.lines.at(0).adjusted, 60.0);
    QCOMPARE(proposal.lines.at(1).adjusted, 100.0);
    QCOMPARE(proposal.lines.at(2).adjusted, 90.0);
    QCOMPARE(proposal.lines.at(3).adjusted, 0.0);
    // The saves settled the same bills as the list's allocation.
    QCOMPARE(busySave.lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(busySave.lines.at(i).aga1Id, proposal.lines.at(i).aga1Id);
        QCOMPARE(busySave.lines.at(i).adjusted, proposal.lines.at(i).adjusted);
    }
    QCOMPARE(smallSave.lines.size(), 3);
    QCOMPARE(smallSave.lines.at(0).aga1Id, qint64(bills + kSmallPartyBills - kSmallPartyBills / 10));
    QCOMPARE(smallSave.lines.at(0).adjusted, 60.0);
    QCOMPARE(smallSave.lines.at(2).adjusted, 90.0);
    // The saves were rolled back.
    QCOMPARE(
        db::scalar(year, "select count(*) from AgA2 where DocNo = ? and DocId = 13", {qint64(receipt.docNo)})
            .toInt(),
        0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchBillWise)
#include "bench_billwise.moc"
