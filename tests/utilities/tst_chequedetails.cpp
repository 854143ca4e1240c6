// The cheque details copy: every line of a receipt or payment takes its voucher's cheque number,
// date and bank; a voucher without a date or bank is left alone and named; other kinds, companies
// and years are not touched; a second run changes nothing more.
#include "ChequeDetailsCopy.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

// Four vouchers go into one year database and the copy runs over them twice, with the same report
// and the same line rows expected after each run. Only voucher 1 meets every condition. The lines
// of the other three hold marker texts as their cheque number, so a wrong overwrite shows as a
// lost marker.
class TstChequeDetails : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linesTakeTheVouchersCheque();
};

void TstChequeDetails::linesTakeTheVouchersCheque()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    // The second line starts with a number and bank of its own, "old" and 9, which the voucher's
    // values must replace.
    y.posting(TestData::Posting(67, "R", 1, "2008-06-01")
                  .id(1)
                  .set("ChqNo", "004512")
                  .set("ChqDate", "2008-05-30")
                  .set("DrawnBank", 103)
                  .account(103, 5, "1", 600)
                  .line(100, 4, "2", 100)
                  .line(100, 4, "2", 200, {{"ChqNo", "old"}, {"DrawnBank", 9}})
                  .line(100, 4, "2", 300));
    // Has a number and a bank but no date, so its line must not even take the number 77.
    y.posting(TestData::Posting(68, "P", 2, "2008-06-02")
                  .id(2)
                  .set("ChqNo", "77")
                  .set("DrawnBank", 103)
                  .account(103, 5, "2", 50)
                  .line(102, 9, "1", 50, {{"ChqNo", "kept"}}));
    // All three cheque details are present, so only the voucher's kind keeps it out.
    y.posting(TestData::Posting(69, "J", 3, "2008-06-03")
                  .id(3)
                  .set("ChqNo", "9")
                  .set("ChqDate", "2008-06-03")
                  .set("DrawnBank", 103)
                  .account(102, 9, "1", 10)
                  .line(104, 1, "2", 10, {{"ChqNo", "journal"}}));
    // Same kind, number and date as voucher 1, with complete cheque details, but written under
    // year 7 in the same database.
    TestData::Year other(f.open.year, 1, 7);
    other.posting(TestData::Posting(67, "R", 1, "2008-06-01")
                      .id(4)
                      .set("ChqNo", "5")
                      .set("ChqDate", "2008-06-01")
                      .set("DrawnBank", 103)
                      .account(103, 5, "1", 5)
                      .line(100, 4, "2", 5, {{"ChqNo", "other year"}}));

    // The second run still reports 1 voucher although its lines already match, so the report
    // counts vouchers handled, not rows that differed.
    for (int run = 1; run <= 2; ++run) {
        const YearEnd::StepReport r = ChequeDetailsCopy::run(f.open);
        QVERIFY(!r.failed);
        QCOMPARE(r.lines, QStringList({"1 vouchers' lines given their cheque details.",
                                       "Left alone, the voucher has no cheque date or bank:",
                                       "    Payment P2 of 2008-06-02"}));
        // Three rows are the three line() calls; the account() side is not among them. A null in
        // any column would make the joined text null, and group_concat would drop that row from
        // the result.
        QCOMPARE(db::scalar(f.open.year,
                            "SELECT group_concat(ChqNo || '|' || ChqDate || '|' || DrawnBank, ';') FROM "
                            "(SELECT * FROM File2 WHERE File1Id = 1 ORDER BY File2Id)")
                     .toString(),
                 "004512|2008-05-30|103;004512|2008-05-30|103;004512|2008-05-30|103");
        // Vouchers 2, 3 and 4 have one line each, so the order by File1Id gives the markers in
        // that order.
        QCOMPARE(db::scalar(f.open.year,
                            "SELECT group_concat(ChqNo, ',') FROM (SELECT ChqNo FROM File2 WHERE "
                            "File1Id IN (2, 3, 4) ORDER BY File1Id)")
                     .toString(),
                 "kept,journal,other year");
    }
}

ZENTAVO_TEST_MAIN(TstChequeDetails)
#include "tst_chequedetails.moc"
