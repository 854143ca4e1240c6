// The carry of pending excise register entries: the year's issues taken from the entries first in,
// first out in the entries' numeric order, the rest carried as opening documents that keep the
// entry's number; a rerun adds no rows.
#include "CarryExcise.h"
#include "ExciseDuty.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

namespace {

// A purchase P/n that took stock, its line of Rice with the register entry, the entry and its
// receipt movement.
void receipt(YearEndFixture& f, const QString& entry, double qty, const QString& upStk = "1")
{
    TestData::Year y(f.open.year);
    // The entry's number doubles as the purchase's document number, while RgEntNo keeps the text
    // as given.
    const qint64 number = entry.toLongLong();
    y.document(TestData::Doc(1, "P", number)
                   .date("2008-05-01")
                   .party(101)
                   .set("UpStk", upStk)
                   .line(TestData::Line(10, qty).rate(40).unit(1).set("RgEntNo", entry).set("RgPgNo", "3")));
    // Read before the next insert, because the same call returns the register entry's id further
    // down.
    const qint64 spId = y.lastId();
    y.row("PrdEnt", "PrdEntId", 0, {{"NewId", 1}, {"OldId", 2}, {"PrdId", 10}, {"RgEntNo", entry}});
    const qint64 entryId = y.lastId();
    // The movement is written whatever upStk is, so an entry whose purchase took no stock still
    // shows a received quantity here, and the SP row's UpStk is what sets it apart.
    y.row("PrdEntDet", "PrdEntDetId", 0,
          {{"PrdEntId", entryId},
           {"NewId", 1},
           {"OldId", 2},
           {"DocId", 1},
           {"SpId", spId},
           {"DocDate", "2008-05-01"},
           {"PrdQty", qty}});
}

} // namespace

// Each test runs its carry twice against the same next year, so a step that adds to its earlier
// rows instead of replacing or finding them fails.
class TstCarryExcise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pendingEntriesCarried();
    void dutyBalancesOpenTheNextYear();
};

void TstCarryExcise::pendingEntriesCarried()
{
    TestDb t;
    YearEndFixture f(t);
    // Entered out of order on purpose: sorted as text, "10" would come before "5" and the issues
    // would be taken from the wrong entries.
    receipt(f, "5", 100);
    receipt(f, "10", 20);
    receipt(f, "7", 50);
    receipt(f, "9", 30);
    receipt(f, "12", 40, "0"); // took no stock: received nothing
    // 120 issued uses up entry 5 (100) and takes 20 of entry 7, which leaves 30 of 7, 30 of 9 and
    // 20 of 10. In text order 10 and 5 would be used up and two entries carried, not three.
    TestData::Year(f.open.year).stockVoucher(90, 2, "S", 1, "2008-09-01", 100, {TestData::Line(10, 120)});
    const YearEnd::NextYear next = f.makeNext();
    const YearEnd::StepReport r = CarryExcise::carryPendingEntries(f.open, next);
    QCOMPARE(r.lines.value(0), QString("Updating Pending Excise Entry Numbers done: 3 entries carried."));
    // The entry is joined by product and entry number, not by an id, so a carried line without its
    // matching entry drops out of the result and a duplicate entry shows up as an extra row.
    const QString sql = "select SP.DocId, SP.DocNo, SP.DocDate, SP.UpStk, SPDet.Qty, SPDet.Rate, "
                        "SPDet.RgEntNo, SPDet.RgPgNo, "
                        "PrdEntDet.PrdQty, PrdEntDet.DocNo from SP join SPDet on SPDet.SpId = SP.SPId join "
                        "PrdEnt on PrdEnt.PrdId = "
                        "SPDet.PrdId and PrdEnt.RgEntNo = SPDet.RgEntNo join PrdEntDet on PrdEntDet.PrdEntId "
                        "= PrdEnt.PrdEntId "
                        "order by SP.DocNo";
    // The carried documents keep the purchase's date, rate and page, and both the line and the
    // movement hold the remaining quantity.
    const QString carried = "174|7|2008-05-01|1|30|40|7|3|30|7;174|9|2008-05-01|1|30|40|9|3|30|9;"
                            "174|10|2008-05-01|1|20|40|10|3|20|10";
    QCOMPARE(TestData::rowsText(next.cn, sql), carried);
    CarryExcise::carryPendingEntries(f.open, next);
    QCOMPARE(TestData::rowsText(next.cn, sql), carried);
    // Three entries with one row in each of four tables. Whole tables are counted because the join
    // above would not show stray rows.
    QCOMPARE(db::scalar(next.cn, "select count(*) from SP").toInt() +
                 db::scalar(next.cn, "select count(*) from SPDet").toInt() +
                 db::scalar(next.cn, "select count(*) from PrdEnt").toInt() +
                 db::scalar(next.cn, "select count(*) from PrdEntDet").toInt(),
             12);
}

// The year's CENVAT and PLA balances, its own opening rows counted, open the next year; a rerun
// writes the same two rows again.
void TstCarryExcise::dutyBalancesOpenTheNextYear()
{
    TestDb t;
    YearEndFixture f(t);
    {
        // The block ends the transaction object before more rows are written on the same
        // connection.
        db::Transaction tx(f.open.year);
        ExciseDuty::writeOpening(f.open.year, 1, 2, QDate(2008, 4, 1), {100, 2, 1}, {50, 0, 0});
        tx.commit();
    }
    TestData::Year y(f.open.year);
    y.row("Ex1", "Ex1Id", 0,
          {{"NewId", 1},
           {"OldId", 2},
           {"ExDocId", 225},
           {"ExDocDate", "2008-06-01"},
           {"ExAmt", 500},
           {"ETAmt", 10}});
    // Dated the day before the next year opens, so the last day must be counted.
    y.row("Ex1", "Ex1Id", 0,
          {{"NewId", 1}, {"OldId", 2}, {"ExDocId", 226}, {"ExDocDate", "2009-03-31"}, {"ExAmt", 200}});
    y.row("PLA", "PLAId", 0,
          {{"NewId", 1}, {"OldId", 2}, {"PLADate", "2008-07-01"}, {"DocType", "TR-6"}, {"CrAmtEX", 1000}});
    y.row("PLA", "PLAId", 0,
          {{"NewId", 1}, {"OldId", 2}, {"PLADate", "2009-01-01"}, {"DocType", "SALE"}, {"DrAmtEX", 400}});
    const YearEnd::NextYear next = f.makeNext();
    for (int run = 0; run < 2; ++run) {
        const YearEnd::StepReport r = CarryExcise::carryDutyBalances(f.open, next);
        QVERIFY(!r.failed);
        // CENVAT is 100 + 500 - 200 = 400 and 2 + 10 = 12, with the last 1 coming from the opening
        // row alone; PLA is 50 + 1000 - 400 = 650.
        QCOMPARE(r.lines.join('|'), QString("CENVAT credit brought in: 400.00 / 12.00 / 1.00|"
                                            "PLA balance brought in: 650.00 / 0.00 / 0.00"));
    }
    QCOMPARE(TestData::rowsText(
                 next.cn, "select NewId, OldId, ExDocId, DocType, ExDocDate, ExAmt, ETAmt, HEAmt from Ex1"),
             QString("1|%1|227|OPEN|2009-04-01|400|12|1").arg(next.yearId));
    QCOMPARE(TestData::rowsText(next.cn, "select NewId, OldId, DocType, PLADate, CrAmtEX, DrAmtEX from PLA"),
             QString("1|%1|OPEN|2009-04-01|650|0").arg(next.yearId));
    // The opening row is dated 2009-04-01 itself, yet it must count in the balance before that
    // day.
    QCOMPARE(ExciseDuty::cenvatBefore(next.cn, 1, next.yearId, QDate(2009, 4, 1)),
             (ExciseDuty::Heads{400, 12, 1}));
}

ZENTAVO_TEST_MAIN(TstCarryExcise)
#include "tst_carryexcise.moc"
