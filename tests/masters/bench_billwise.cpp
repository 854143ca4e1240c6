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
constexpr int kSmallPartyBills = 200;

// The year's rows, written in two batches.
struct BenchRows
{
    QList<db::Params> items, adjustments;

    qint64 item(int no, const QString& date, qint64 party)
    {
        const qint64 id = qint64(items.size()) + 1;
        items << db::Params{id, no, date, date, party};
        return id;
    }
    void adjust(qint64 item, qint64 receipt, const QString& date, qint64 party, qint64 receiptPaisa,
                qint64 paisa)
    {
        adjustments << db::Params{
            qint64(adjustments.size()) + 1, item, receipt, date, date, party, double(receiptPaisa) / 100.0,
            double(paisa) / 100.0};
    }
};

// `bills` bills of 100.00 of the party (numbered from firstNo, dated through the year in order) and
// bills / 10 receipts (numbered from firstNo too) that settle them oldest first: together they
// settle all but the last bills / 10 + 1 bills and 40.00 of the first of those. A receipt is dated
// with the last bill it settles.
void billWiseBenchParty(BenchRows& rows, qint64 party, int bills, int firstNo)
{
    const QDate from(2026, 4, 1);
    const int receipts = bills / 10;
    const int open = receipts + 1;
    const qint64 settledPaisa = qint64(bills - open) * 10000 + 4000;
    QList<qint64> ids;
    QStringList dates;
    for (int i = 0; i < bills; ++i) {
        dates << from.addDays(qint64(i) * 365 / bills).toString(Qt::ISODate);
        ids << rows.item(firstNo + i, dates.last(), party);
    }
    int bill = 0;
    qint64 leftOnBill = 10000;
    for (int r = 0; r < receipts; ++r) {
        const qint64 amount = r + 1 < receipts ? settledPaisa / receipts
                                               : settledPaisa - (settledPaisa / receipts) * (receipts - 1);
        qint64 left = amount;
        QList<QPair<qint64, qint64>> parts;
        while (left > 0) {
            const qint64 part = std::min(left, leftOnBill);
            parts << qMakePair(ids.at(bill), part);
            left -= part;
            leftOnBill -= part;
            if (leftOnBill == 0) {
                ++bill;
                leftOnBill = 10000;
            }
        }
        const QString date = dates.at(std::min(bill, bills - 1));
        for (const auto& [item, part] : parts)
            rows.adjust(item, firstNo + r, date, party, amount, part);
    }
}

void billWiseBenchYear(const QSqlDatabase& year, int bills)
{
    BenchRows rows;
    billWiseBenchParty(rows, kBusyParty, bills, 1);
    billWiseBenchParty(rows, kSmallParty, kSmallPartyBills, bills + 1);
    // Other customers' bills, each settled in full by its receipt.
    const QDate from(2026, 4, 1);
    for (int i = 1; i <= bills; ++i) {
        const QString date = from.addDays(qint64(i - 1) * 365 / bills).toString(Qt::ISODate);
        const qint64 party = 301 + i % 99;
        const int no = bills + kSmallPartyBills + i;
        rows.adjust(rows.item(no, date, party), no, date, party, 10000, 10000);
    }
    db::Transaction tx(year);
    db::execBatch(year,
                  "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, DueDate, "
                  "ActId, ActEffect, DocAmt) values (?, 1, 2, 1, 7, 'B', ?, ?, ?, ?, '1', 100)",
                  rows.items);
    db::execBatch(year,
                  "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
                  "DueDate, ActId, ActEffect, DocAmt, AdjAmt) values (?, ?, 1, 2, 1, 13, 'R', ?, ?, ?, ?, "
                  "'2', ?, ?)",
                  rows.adjustments);
    tx.commit();
}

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

QString benchSaveLine(const QString& state, int bills, const BenchClock::Median& busy,
                      const BenchClock::Median& small)
{
    const auto ms = [](qint64 us) { return QString::number(double(us) / 1000.0, 'f', 2); };
    const auto ratio = [](qint64 a, qint64 b) {
        return QString::number(b > 0 ? double(a) / double(b) : 0.0, 'f', 2);
    };
    return QStringLiteral("receipt save, party of %1 bills beside one of %2 [%3]: %4 ms, %5 ms, ratio %6; "
                          "cold: %7 ms, %8 ms, ratio %9")
        .arg(bills)
        .arg(kSmallPartyBills)
        .arg(state, ms(busy.warm), ms(small.warm), ratio(busy.warm, small.warm), ms(busy.cold),
             ms(small.cold), ratio(busy.cold, small.cold));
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
    billWiseBenchYear(year, bills);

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
        qInfo("%s", qPrintable(benchSaveLine(state, bills, saves.at(0), saves.at(1))));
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
