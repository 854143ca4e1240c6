// The vouchers and opening figures of a merge: a voucher copied with its lines, sub-lines and
// counted notes under the open company's accounts, a party's amounts kept on account; a voucher
// that posts a source document passed over, and so is one already present; cash deposits and
// withdrawals on the cash account. Opening balances and stock added, added to, replaced or kept as
// chosen, a party's opening item moved by what its balance moved; none when the source year does
// not start within the open year.
#include "MergeFixture.h"
#include "MergeVouchers.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

// Merges vouchers, opening balances and opening stock from a source year of company 9 into the
// open year and compares rows and log lines. MergeFixture supplies the databases and
// TestData::Year fills the year tables; a test then calls MergeVouchers and reads the open year.
// The two companies number their accounts and products differently, so many expected values are
// translated ones: source account 33 becomes 41 where it is the first new account. New numbers are
// given as they are needed, so changing the order of calls or rows changes the values to expect.
class TstMergeVouchers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void receipts();
    void cashAndJournals();
    void openingBalances_data();
    void openingBalances();
    void openingStock_data();
    void openingStock();
    void sourceYearStartsOutside();
};

namespace {

// Puts two receipts into the source: R/1 with a cheque and a sub-line, which must be merged, and
// R/2, which must not.
void mergeVouchersReceipts(MergeFixture& f)
{
    TestData::Year y(f.p.sourceYear, 9, 5);
    y.posting(TestData::Posting(67, "R", 1, "2026-07-01")
                  .account(33, 3, "1", 50)
                  .set("DocRmk", "Against bill A1")
                  .line(31, 4, "2", 50, {{"ChqNo", "123456"}, {"DrawnBank", 33}}));
    // lastId is the voucher just posted, so it has to be read before the next posting. The
    // sub-line hangs from that voucher and its line, and the copy must point to the new rows.
    y.row("File3", "File3Id", 0, {{"File1Id", y.lastId()}, {"File2Id", 1}, {"PersId", 31}, {"Amt", 50}});
    // The receipt a counter bill of the source posted comes with the bill.
    y.posting(TestData::Posting(67, "R", 2, "2026-07-02").account(1, 2, "1", 80).line(31, 4, "2", 80));
    // This link row names the posting above as the result of another document, and that is what
    // makes the step pass it over.
    y.row("MdlsDefM", "MdlDefMId", 0,
          {{"MdlId", 2}, {"MdlFrTrnId", 5}, {"EngnId", 1}, {"EngnFrTrnId", y.lastId()}});
}

// The document kinds merged under the one log name Receipt Voucher; the receipts in these tests
// have kind 67.
const QList<int> kMergeVouchersReceipts{15, 67};

} // namespace

void TstMergeVouchers::receipts()
{
    TestDb t;
    MergeFixture f(t);
    mergeVouchersReceipts(f);
    const MergeMasters::StepResult r = MergeVouchers::vouchers(f.p, "Receipt Voucher", kMergeVouchersReceipts,
                                                               MergeVouchers::Kind::Vouchers);
    QCOMPARE(r.logLine, QStringLiteral("Receipt Voucher Merged : 1"));
    // State Bank came along as the open company's account 41.
    const QSqlDatabase& y = f.p.cn.cnYear;
    // NewId and OldId become 1 and 2, those of the open year, in place of 9 and 5. The account is
    // translated, while group 3, effect and amount are copied as they were.
    QCOMPARE(
        TestData::rowsText(y, "SELECT NewId, OldId, DocId, DocPref, DocNo, DocDate, ActId, GrpId, ActEffect, "
                              "DocAmt, DocRmk FROM File1"),
        QStringLiteral("1|2|67|R|1|2026-07-01|41|3|1|50|Against bill A1"));
    // DrawnBank holds an account number too, so it is translated like ActId: 33 becomes 41.
    QCOMPARE(
        TestData::rowsText(y, "SELECT File1Id, ActId, GrpId, ActEffect, Amt, ChqNo, DrawnBank FROM File2"),
        QStringLiteral("1|31|4|2|50|123456|41"));
    // What the source left NULL (no cheque date, no narration) stays NULL.
    QCOMPARE(TestData::rowsText(y, "SELECT quote(ChqDate), quote(DocRmk) FROM File2"),
             QStringLiteral("NULL|NULL"));
    QCOMPARE(TestData::rowsText(y, "SELECT File1Id, File2Id, PersId, Amt FROM File3"),
             QStringLiteral("1|1|31|50"));
    // The receipt leaves one item for party 31, with effect 2 and the amount of its line. The due
    // date is not the voucher's own date of 1 July.
    QCOMPARE(
        TestData::rowsText(y, "SELECT ActId, DocId, DocPref, DocNo, ActEffect, DocAmt, DueDate, File1Id FROM "
                              "AgA1"),
        QStringLiteral("31|67|R|1|2|50|2026-12-05|1"));
    // A second run finds it by kind, prefix and number.
    QCOMPARE(
        MergeVouchers::vouchers(f.p, "Receipt Voucher", kMergeVouchersReceipts, MergeVouchers::Kind::Vouchers)
            .logLine,
        QStringLiteral("Receipt Voucher Merged : 0"));
    // The lines and the party's items are checked besides the log's count: a second copy of them
    // would give 2 lines and 100 on account.
    QCOMPARE(db::scalar(y, "SELECT count(*) FROM File2").toInt(), 1);
    QCOMPARE(db::scalar(y, "SELECT sum(DocAmt) FROM AgA1").toDouble(), 50.0);
}

void TstMergeVouchers::cashAndJournals()
{
    TestDb t;
    MergeFixture f(t);
    TestData::Year y(f.p.sourceYear, 9, 5);
    // The withdrawal's line names source account 34 and a drawing bank. Merged, it stands on
    // account 1 of group 2 with DrawnBank 0, while effect and amount stay.
    y.posting(TestData::Posting(63, "W", 1, "2026-08-01")
                  .account(33, 3, "2", 20)
                  .line(34, 10, "1", 20, {{"DrawnBank", 33}}));
    y.posting(TestData::Posting(62, "C", 1, "2026-08-02").account(33, 3, "1", 600).line(34, 10, "2", 600));
    // Kept for the two note rows below, one of 500 and one of 100, which add up to the 600
    // deposited.
    const qint64 deposit = y.lastId();
    y.row("File4", "File4Id", 0, {{"File1Id", deposit}, {"Note", "500"}, {"Nos", 1}});
    y.row("File4", "File4Id", 0, {{"File1Id", deposit}, {"Note", "100"}, {"Nos", 1}});
    // Here account 34 is in a plain voucher, so it becomes the new account 42 and is not put on
    // cash: that replacement belongs to the two cash steps.
    y.posting(TestData::Posting(69, "J", 1, "2026-08-03")
                  .account(34, 10, "1", 100)
                  .line(31, 4, "2", 60)
                  .line(32, 5, "2", 40));
    // The order of the three calls fixes the numbers below: the withdrawal becomes voucher 1 and
    // brings the bank as 41, the deposit becomes voucher 2, and the journal adds accounts 42 and
    // 43.
    QCOMPARE(
        MergeVouchers::vouchers(f.p, "Cash Withdrawal", {63}, MergeVouchers::Kind::CashWithdrawals).logLine,
        QStringLiteral("Cash Withdrawal Merged : 1"));
    QCOMPARE(MergeVouchers::vouchers(f.p, "Cash Deposit", {62}, MergeVouchers::Kind::CashDeposits).logLine,
             QStringLiteral("Cash Deposit Merged : 1"));
    QCOMPARE(MergeVouchers::vouchers(f.p, "JV", {64, 69}, MergeVouchers::Kind::Vouchers).logLine,
             QStringLiteral("JV Merged : 1"));
    const QSqlDatabase& d = f.p.cn.cnYear;
    QCOMPARE(
        TestData::rowsText(d, "SELECT f.DocId, f.ActId, f.DrawnBank, l.ActId, l.GrpId, l.ActEffect, l.Amt, "
                              "l.DrawnBank FROM File1 f JOIN File2 l ON l.File1Id = f.File1Id ORDER BY "
                              "l.File2Id"),
        QStringLiteral("63|41|0|1|2|1|20|0;62|41|0|1|2|2|600|0;69|42|0|31|4|2|60|0;69|42|0|43|5|2|40|0"));
    // Both notes hang from File1Id 2, the number the deposit got in the open year.
    QCOMPARE(TestData::rowsText(d, "SELECT File1Id, Note, Nos FROM File4 ORDER BY File4Id"),
             QStringLiteral("2|500|1;2|100|1"));
    // Each party of the journal keeps its own line on account; cash and bank keep nothing.
    QCOMPARE(
        TestData::rowsText(d, "SELECT ActId, DocId, ActEffect, DocAmt, DueDate FROM AgA1 ORDER BY ActId"),
        QStringLiteral("31|69|2|60|2026-12-05;43|69|2|40|2026-12-05"));
}

void TstMergeVouchers::openingBalances_data()
{
    // The choice travels as a plain int and is cast back in the test, so the enum needs no
    // registration with Qt's meta types.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("balances");
    QTest::addColumn<QString>("items");
    // Party 31 has 1000 here and 250 in the source: Add gives 1250, Replace 250, and Skip leaves
    // 1000. The other two accounts have no balance yet and are added whatever the choice. The
    // balance of -300 becomes an item of 300 with effect 2, and account 13 gets no item.
    QTest::newRow("add") << int(MergeYear::Opening::Add) << "13|500;31|1250;41|-300"
                         << "31|1|1250;41|2|300";
    QTest::newRow("replace") << int(MergeYear::Opening::Replace) << "13|500;31|250;41|-300"
                             << "31|1|250;41|2|300";
    QTest::newRow("skip") << int(MergeYear::Opening::Skip) << "13|500;31|1000;41|-300"
                          << "31|1|1000;41|2|300";
}

void TstMergeVouchers::openingBalances()
{
    QFETCH(int, choice);
    QFETCH(QString, balances);
    QFETCH(QString, items);
    TestDb t;
    MergeFixture f(t);
    f.p.opening = MergeYear::Opening(choice);
    // The balance and the opening item, document kind -1, start equal at 1000. Replace changes the
    // balance by 250 - 1000 = -750 and moves the item by the same, so the two still agree.
    TestData::Year(f.p.cn.cnYear).openingBalance(31, 4, 1000).billWiseItem(31, -1, "", 0, "2026-04-01", 1000);
    // Source account 32 becomes 41 in this test, not 43 as in the journal, because no other new
    // account comes before it.
    TestData::Year(f.p.sourceYear, 9, 5)
        .openingBalance(31, 250)
        .openingBalance(32, -300)
        .openingBalance(13, 500);
    const std::optional<MergeMasters::StepResult> r = MergeVouchers::openingBalances(f.p);
    QVERIFY(r);
    // The count is 2 for the three choices alike: it covers the balances that were added, not the
    // change to party 31.
    QCOMPARE(r->logLine, QStringLiteral("Opening Balance Merged : 2"));
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT ActId, OpAmt FROM OpBal ORDER BY ActId"), balances);
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT ActId, ActEffect, DocAmt FROM AgA1 WHERE DocId = -1 ORDER BY "
                                "ActId"),
             items);
}

void TstMergeVouchers::openingStock_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<double>("rice");
    // Rice has 5 here and 12 in the source, so Add gives 5 + 12 = 17, Replace 12 and Skip 5.
    QTest::newRow("add") << int(MergeYear::Opening::Add) << 17.0;
    QTest::newRow("replace") << int(MergeYear::Opening::Replace) << 12.0;
    QTest::newRow("skip") << int(MergeYear::Opening::Skip) << 5.0;
}

void TstMergeVouchers::openingStock()
{
    QFETCH(int, choice);
    QFETCH(double, rice);
    TestDb t;
    MergeFixture f(t);
    f.p.opening = MergeYear::Opening(choice);
    TestData::Masters(f.p.masters.source, 9).productGroup(7, "Grains", 3);
    // Puts source product 11 into Grains, so that the group comes along and the merged stock row
    // can name it.
    db::exec(f.p.masters.source, "UPDATE PrdMst SET PrdGrpId = 7 WHERE PrdId = 11");
    // Rice is present under another opening kind.
    TestData::Year(f.p.cn.cnYear)
        .row("OpStk", "OpStkId", 0,
             {{"NewId", 1}, {"OldId", 2}, {"DocId", 84}, {"PrdId", 5}, {"Qty", 5}, {"SrNo", 4}});
    // Source product 10 is the open company's rice, product 5, which has stock already. Product 11
    // ends as product 6 and has none, so it alone is counted as merged.
    for (const auto& [prd, qty] : {std::pair{10, 12}, std::pair{11, 7}})
        TestData::Year(f.p.sourceYear, 9, 5)
            .row("OpStk", "OpStkId", 0,
                 {{"NewId", 9},
                  {"OldId", 5},
                  {"DocId", 85},
                  {"PrdId", prd},
                  {"Qty", qty},
                  {"UnitId", 1},
                  {"Rate", 30},
                  {"PrdGrpId", 7},
                  {"PrdGrpMnId", 3}});
    const std::optional<MergeMasters::StepResult> r = MergeVouchers::openingStock(f.p);
    QVERIFY(r);
    QCOMPARE(r->logLine, QStringLiteral("Opening Stock Merged : 1"));
    // The open row has kind 84 and the source's has 85, yet they are taken as the same stock: the
    // product decides, and no second rice row is made.
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT Qty FROM OpStk WHERE PrdId = 5").toDouble(), rice);
    // Looked up by name, because the test does not fix the number the merged group gets.
    const QString grains =
        db::scalar(f.p.masters.dest, "SELECT PrdGrpId FROM PrdGrpMst WHERE PrdGrpName = 'Grains'").toString();
    // The new row takes serial number 5, one above the 4 already present, and keeps its own kind
    // 85.
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT DocId, SrNo, PrdId, Qty, UnitId, Rate, RefId, PrdGrpId, "
                                "PrdGrpMnId FROM OpStk WHERE PrdId <> 5"),
             QStringLiteral("85|5|6|7|1|30|1|") + grains + QStringLiteral("|0"));
}

void TstMergeVouchers::sourceYearStartsOutside()
{
    TestDb t;
    MergeFixture f(t);
    TestData::Year(f.p.sourceYear, 9, 5).openingBalance(31, 250);
    // The dates lie one day before and one day after a year from 1 April 2026 to 31 March 2027.
    // Both functions then return no result at all, not a count of 0, so a caller must test the
    // optional before reading a log line from it.
    for (const QDate& from : {QDate(2026, 3, 31), QDate(2027, 4, 1)}) {
        f.p.sourceFrom = from;
        QVERIFY(!MergeVouchers::openingBalances(f.p));
        QVERIFY(!MergeVouchers::openingStock(f.p));
    }
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM OpBal").toInt(), 0);
}

ZENTAVO_TEST_MAIN(TstMergeVouchers)
#include "tst_mergevouchers.moc"
