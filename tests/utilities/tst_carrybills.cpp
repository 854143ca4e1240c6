// The carry of unadjusted bills into the next year: a bill's copy follows its remainder in the
// open year, next-year adjustments against it survive or come back as money on account, and a
// voucher's carried item is found again on every run.
#include "CarryBills.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

namespace {

constexpr qint64 kParty = 100;

// A receipt R/n (kind 67) applying the amount to the item, with its voucher in File1.
void receipt(const QSqlDatabase& cn, int yearId, qint64 aga1Id, qint64 number, const QString& date,
             double amount);

// Sale invoice S/5 of 10,000 to Ravi Traders, its open item, and receipt R/1 of 4,000 applied to it
// in the open year; returns the item.
qint64 invoiceWithReceipt(YearEndFixture& f)
{
    TestData::Year y(f.open.year);
    y.document(TestData::Doc(2, "S", 5).date("2008-05-10").party(kParty));
    y.billWiseItem(kParty, 2, "S", 5, "2008-05-10", 10000, {{"GrpId", 4}});
    const qint64 bill = y.lastId();
    receipt(f.open.year, 2, bill, 1, "2008-06-01", 4000);
    return bill;
}

// A receipt R/n (kind 67) applying the amount to the item, with its voucher in File1.
void receipt(const QSqlDatabase& cn, int yearId, qint64 aga1Id, qint64 number, const QString& date,
             double amount)
{
    TestData::Year y(cn, 1, yearId);
    y.posting(
        TestData::Posting(67, "R", number, date).account(1, 2, "1", amount).line(kParty, 4, "2", amount));
    y.row("AgA2", "AgA2Id", 0,
          {{"AgA1Id", aga1Id},
           {"NewId", 1},
           {"OldId", yearId},
           {"LocId", 1},
           {"DocId", 67},
           {"DocPref", "R"},
           {"DocNo", number},
           {"DocDate", date},
           {"ActId", kParty},
           {"GrpId", 4},
           {"ActEffect", "2"},
           {"DocAmt", amount},
           {"AdjAmt", amount}});
}

QString items(const YearEnd::NextYear& next)
{
    return TestData::rowsText(next.cn,
                              "select OldId, DocId, DocPref, DocNo, DocDate, ActEffect, DocAmt from AgA1 "
                              "order by AgA1Id");
}

QString adjustments(const YearEnd::NextYear& next)
{
    return TestData::rowsText(next.cn, "select AgA1Id, DocId, DocNo, AdjAmt from AgA2 order by AgA2Id");
}

qint64 copyId(const YearEnd::NextYear& next)
{
    return db::scalar(next.cn, "select AgA1Id from AgA1 where DocId = 2 and DocNo = 5").toLongLong();
}

} // namespace

class TstCarryBills : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openBillCarried();
    void settledBillReleasesNextYearReceipt();
    void furtherReceiptCutsCopy();
    void voucherItemSurvivesRerun_data();
    void voucherItemSurvivesRerun();
    void earlyCloseKeepsNextYearAdjustment();
};

void TstCarryBills::openBillCarried()
{
    TestDb t;
    YearEndFixture f(t);
    invoiceWithReceipt(f);
    const YearEnd::NextYear next = f.makeNext();
    CarryBills::updateUnadjustedBills(f.open, next);
    QCOMPARE(items(next), QString("2|2|S|5|2008-05-10|1|6000"));
    CarryBills::updateUnadjustedBills(f.open, next);
    QCOMPARE(items(next), QString("2|2|S|5|2008-05-10|1|6000"));
}

void TstCarryBills::settledBillReleasesNextYearReceipt()
{
    TestDb t;
    YearEndFixture f(t);
    const qint64 bill = invoiceWithReceipt(f);
    const YearEnd::NextYear next = f.makeNext();
    CarryBills::updateUnadjustedBills(f.open, next);
    receipt(next.cn, next.yearId, copyId(next), 1, "2009-04-20", 2000);
    // The rest is received in the open year after all.
    receipt(f.open.year, 2, bill, 2, "2009-03-20", 6000);
    CarryBills::updateUnadjustedBills(f.open, next);
    QCOMPARE(items(next), QString("8|67|R|1|2009-04-20|2|2000"));
    QCOMPARE(adjustments(next), QString());
}

void TstCarryBills::furtherReceiptCutsCopy()
{
    TestDb t;
    YearEndFixture f(t);
    const qint64 bill = invoiceWithReceipt(f);
    const YearEnd::NextYear next = f.makeNext();
    CarryBills::updateUnadjustedBills(f.open, next);
    QCOMPARE(items(next), QString("2|2|S|5|2008-05-10|1|6000"));
    // 5,000 more received in the open year after the copy of 6,000 was carried.
    receipt(f.open.year, 2, bill, 2, "2009-03-20", 5000);
    CarryBills::updateUnadjustedBills(f.open, next);
    QCOMPARE(items(next), QString("2|2|S|5|2008-05-10|1|1000"));
    QCOMPARE(adjustments(next), QString());
}

void TstCarryBills::voucherItemSurvivesRerun_data()
{
    QTest::addColumn<double>("settled"); // what the receipt's copy settles of a next-year bill
    QTest::addColumn<QString>("carried");
    QTest::newRow("on account") << 0.0 << "2|67|R|3|2008-09-01|2|1500";
    // Its copy holds what the receipt has left: 1,500 less the 600 it settled in the next year.
    QTest::newRow("partly settled in the next year") << 600.0 << "2|67|R|3|2008-09-01|2|900";
}

void TstCarryBills::voucherItemSurvivesRerun()
{
    QFETCH(double, settled);
    QFETCH(QString, carried);
    TestDb t;
    YearEndFixture f(t);
    // Receipt R/3 of 1,500 left on account in the open year.
    TestData::Year y(f.open.year);
    y.posting(
        TestData::Posting(67, "R", 3, "2008-09-01").account(1, 2, "1", 1500).line(kParty, 4, "2", 1500));
    y.billWiseItem(kParty, 67, "R", 3, "2008-09-01", 1500, {{"ActEffect", "2"}, {"GrpId", 4}});
    const YearEnd::NextYear next = f.makeNext();
    CarryBills::updateUnadjustedBills(f.open, next);
    QCOMPARE(items(next), QString("2|67|R|3|2008-09-01|2|1500"));
    const qint64 id = db::scalar(next.cn, "select AgA1Id from AgA1").toLongLong();
    if (settled > 0) {
        // The receipt settles a next-year bill S/1 of 800 under its own identity.
        TestData::Year n(next.cn, 1, next.yearId);
        n.billWiseItem(kParty, 2, "S", 1, "2009-04-15", 800, {{"GrpId", 4}});
        const qint64 bill = n.lastId();
        n.row("AgA2", "AgA2Id", 0,
              {{"AgA1Id", bill},
               {"NewId", 1},
               {"OldId", 2},
               {"LocId", 1},
               {"DocId", 67},
               {"DocPref", "R"},
               {"DocNo", 3},
               {"DocDate", "2009-04-20"},
               {"ActId", kParty},
               {"GrpId", 4},
               {"ActEffect", "2"},
               {"DocAmt", 1500},
               {"AdjAmt", settled}});
    }
    for (int run = 1; run <= 2; ++run) {
        CarryBills::updateUnadjustedBills(f.open, next);
        QCOMPARE(TestData::rowsText(
                     next.cn, "select OldId, DocId, DocPref, DocNo, DocDate, ActEffect, DocAmt from AgA1 "
                              "where DocId = 67 order by AgA1Id"),
                 carried);
        QCOMPARE(db::scalar(next.cn, "select AgA1Id from AgA1 where DocId = 67").toLongLong(), id);
        QCOMPARE(db::scalar(next.cn, "select coalesce(sum(AdjAmt), 0) from AgA2").toDouble(), settled);
    }
}

void TstCarryBills::earlyCloseKeepsNextYearAdjustment()
{
    TestDb t;
    YearEndFixture f(t);
    const qint64 bill = invoiceWithReceipt(f);
    f.open.to = QDate(2008, 9, 30);
    db::exec(f.open.sys, "update OldMst set OldToDt = ? where OldId = 2", {"2008-09-30"});
    const YearEnd::NextYear next = f.makeNext(QDate(2008, 10, 1), QDate(2009, 9, 30));
    CarryBills::updateUnadjustedBills(f.open, next);
    receipt(next.cn, next.yearId, copyId(next), 1, "2008-10-20", 2000);
    receipt(f.open.year, 2, bill, 2, "2008-09-25", 1000);
    CarryBills::updateUnadjustedBills(f.open, next);
    // The copy holds the remainder 5,000, of which 3,000 is still open; the next year's 2,000
    // adjustment stays.
    QCOMPARE(items(next), QString("2|2|S|5|2008-05-10|1|5000"));
    QCOMPARE(adjustments(next), QString("%1|67|1|2000").arg(copyId(next)));
    QCOMPARE(
        db::scalar(next.cn,
                   "select a.DocAmt - (select sum(AdjAmt) from AgA2 where AgA1Id = a.AgA1Id) from AgA1 a")
            .toDouble(),
        3000.0);
}

ZENTAVO_TEST_MAIN(TstCarryBills)
#include "tst_carrybills.moc"
