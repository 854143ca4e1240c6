// Batch balances and checks, excise opening balances, code-range product search, party effect,
// and the last-value look-ups from saved documents.
#include "FailedCall.h"
#include "Globals.h"
#include "LibFun01Rates.h"
#include "LibFun03Party.h"
#include "MdlExumRateTmp.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"

using namespace MdlExumRateTmp;

// Checks batch stock, excise and rate look-ups against small databases filled in the tests, so the
// expected figures can be worked out from the inserted rows. Some of the functions under test take
// the connection as an argument; the excise and product-range ones take none, so their tests put
// one into g() first. init() resets g() and selects company 1 and year 2, which the rows repeat as
// NewId 1 and OldId 2. The batch tests share batchFixture(), and a test with a _data() partner
// runs once for each row declared there.
class TstBatchParty : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so a connection
    // or path put into g() by one test does not carry over to the next.
    void init()
    {
        // The reset has to come first, or it would wipe the ids and dates set below.
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void batchParts();
    void checkBatchIssues_data();
    void checkBatchIssues();
    void checkBatchIssuesFrom();
    void exciseOpeningBalances();
    void exciseFailureReportsAndPropagates();
    void codeRange();
    void partyEffect_data();
    void partyEffect();
    void lastRates();
    void lastSaleRateFromPreviousYear();
    void lastPurchaseLine();
};

namespace {

// Batch 3: opening 0 (DocId 85 row of 0), purchase 10 on 1 May (SP 1), sale 8 on 10 May (SP 2),
// sale 5 on 12 May of a document that did not update the stock (SP 3).
QSqlDatabase batchFixture(TestDb& t)
{
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    db::exec(
        cn,
        "insert into SP (SPId, NewId, OldId, DocId, DocDate, UpStk) values "
        "(1, 1, 2, 8, '2023-05-01', '1'), (2, 1, 2, 7, '2023-05-10', '1'), (3, 1, 2, 7, '2023-05-12', '2')");
    // SpId ties a line to its SP row, which holds UpStk. The opening line has SpId 0 and no SP
    // row, so a plain join on SP would drop it.
    db::exec(cn,
             "insert into PrdEntDet (PrdEntDetId, PrdEntId, NewId, OldId, GdnId, LocId, DocId, SpId, "
             "DocDate, BasQty) "
             "values (1, 3, 1, 2, 1, 1, 85, 0, '2023-04-01', 0), (2, 3, 1, 2, 1, 1, 8, 1, '2023-05-01', 10), "
             "(3, 3, 1, 2, 1, 1, 7, 2, '2023-05-10', 8), (4, 3, 1, 2, 1, 1, 7, 3, '2023-05-12', 5)");
    return cn;
}

} // namespace

void TstBatchParty::batchParts()
{
    TestDb t;
    QSqlDatabase cn = batchFixture(t);
    const QDate may10(2023, 5, 10);
    // The two zeros stand where later calls pass godown and location. The rows are stored under 1
    // and 1, so zero here means no restriction.
    QCOMPARE(GetBatchBalance(cn, Receipts, 1, 2, 3, may10, 0, 0, "CL"), 10.0);
    QCOMPARE(GetBatchBalance(cn, Issues, 1, 2, 3, may10, 0, 0, "CL"), 8.0);
    // The sale of 8 is dated 10 May itself: "CL" counts the day asked for, while "op" stops before
    // it.
    QCOMPARE(GetBatchBalance(cn, Issues, 1, 2, 3, may10, 0, 0, "op"), 0.0);
    QCOMPARE(GetBatchBalance(cn, Issues, 1, 2, 3, QDate(2024, 3, 31), 1, 1, "CL"),
             8.0);                                                          // UpStk 2 not counted
    QCOMPARE(GetBatchBalance(cn, Issues, 1, 2, 3, may10, 2, 0, "CL"), 0.0); // other godown
    QCOMPARE(GetBatchBalance(cn, Receipts, 1, 2, 99, may10, 0, 0, "CL"), 0.0);
    // A part number or a mode that is not known gives 0 rather than an error.
    QCOMPARE(GetBatchBalance(cn, 4, 1, 2, 3, may10, 0, 0, "CL"), 0.0);
    QCOMPARE(GetBatchBalance(cn, Receipts, 1, 2, 3, may10, 0, 0, "XX"), 0.0);
    // The fixture's opening quantity is 0, which could not be told from a row that was not found,
    // so it is raised to 4 first.
    db::exec(cn, "update PrdEntDet set BasQty = 4 where PrdEntDetId = 1");
    QCOMPARE(GetBatchBalance(cn, Opening, 1, 2, 3, QDate(2023, 4, 1), 0, 0, "OP"), 4.0); // no date condition
}

void TstBatchParty::checkBatchIssues_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("newQty");
    QTest::addColumn<bool>("ok");
    // With an opening of 0, a purchase of 7 cannot cover the sale of 8 on 10 May: 7 - 8 = -1. A
    // purchase of 8 leaves exactly 0, which is allowed. The sale of 5 on 12 May has UpStk '2' and
    // must stay out, or the second row would end at -5 and fail.
    QTest::newRow("purchase cut to 7") << QDate(2023, 5, 1) << 7.0 << false;
    QTest::newRow("purchase cut to 8") << QDate(2023, 5, 1) << 8.0 << true;
    // A quantity of 0 passes here because the counted sale lies before 1 June, so there is no
    // later issue left to cover.
    QTest::newRow("no issue on or after the date") << QDate(2023, 6, 1) << 0.0 << true;
}

void TstBatchParty::checkBatchIssues()
{
    QFETCH(QDate, date);
    QFETCH(double, newQty);
    QFETCH(bool, ok);
    TestDb t;
    QSqlDatabase cn = batchFixture(t);
    QCOMPARE(CheckBatchIssues(cn, 1, 2, date, 1, 1, 3, "1", 8, newQty), ok);
}

void TstBatchParty::checkBatchIssuesFrom()
{
    TestDb t;
    QSqlDatabase cn = batchFixture(t);
    // Moving the purchase past the sale of 10 May leaves that sale uncovered.
    QVERIFY(!CheckBatchIssuesFrom(cn, 1, 2, QDate(2023, 5, 1), QDate(2023, 5, 11), 1, 1, 3, "1", 8));
    // A purchase dated the same day as the sale still covers it, so 10 May is the latest date that
    // passes.
    QVERIFY(CheckBatchIssuesFrom(cn, 1, 2, QDate(2023, 5, 1), QDate(2023, 5, 10), 1, 1, 3, "1", 8));
    QVERIFY(CheckBatchIssuesFrom(cn, 1, 2, QDate(2023, 5, 1), QDate(2023, 4, 20), 1, 1, 3, "1", 8));
}

void TstBatchParty::exciseOpeningBalances()
{
    TestDb t;
    g().cnYear = t.make("T1_2.sdb", db::FileKind::Year);
    // Kind 225 adds to the balance and 226 takes from it. Row 4 belongs to year 3, and its 9999
    // would show at once if the year were not filtered.
    db::exec(g().cnYear,
             "insert into Ex1 (Ex1Id, NewId, OldId, ExDocId, ExDocDate, ExAmt, ETAmt, HEAmt) values "
             "(1, 1, 2, 225, '2023-04-05', 1000, 20, 10), (2, 1, 2, 226, '2023-04-20', 300, 6, 3), "
             "(3, 1, 2, 225, '2023-05-01', 500, 10, 5), (4, 1, 3, 225, '2023-04-05', 9999, 0, 0)");
    db::exec(g().cnYear,
             "insert into PLA (PLAId, NewId, OldId, PLADate, CrAmtEX, DrAmtEX, CrAmtHE, DrAmtHE) values "
             "(1, 1, 2, '2023-04-01', 800, 0, 8, 0), (2, 1, 2, '2023-04-20', 0, 250, 0, 2.5)");
    // Entries dated on the day asked for are left out: 1000 - 300 = 700, without the 500 of 1 May.
    // One day later that entry counts, so the second amount is 20 - 6 + 10 = 24.
    QCOMPARE(LibFun03::GetOpeningCenvatBalance(1, QDate(2023, 5, 1)), 700.0);
    QCOMPARE(LibFun03::GetOpeningCenvatBalance(2, QDate(2023, 5, 2)), 24.0);
    QCOMPARE(LibFun03::GetOpeningCenvatBalance(3, QDate(2023, 4, 20)), 10.0);
    // Selector 4 matches none of the three amounts and gives 0.
    QCOMPARE(LibFun03::GetOpeningCenvatBalance(4, QDate(2023, 5, 2)), 0.0);
    QCOMPARE(LibFun03::GetOpeningPlaBalance(1, QDate(2023, 4, 1)), 0.0);
    // The PLA balance is debits less credits, so money paid in shows as negative: 0 - 800 = -800,
    // then -800 + 250 = -550 once the debit of 20 April is in the past. The HE columns give 2.5 -
    // 8 = -5.5.
    QCOMPARE(LibFun03::GetOpeningPlaBalance(1, QDate(2023, 4, 20)), -800.0);
    QCOMPARE(LibFun03::GetOpeningPlaBalance(1, QDate(2023, 4, 21)), -550.0);
    QCOMPARE(LibFun03::GetOpeningPlaBalance(3, QDate(2023, 4, 21)), -5.5);
}

void TstBatchParty::exciseFailureReportsAndPropagates()
{
    TestDb t;
    g().cnYear = t.make("T1_2.sdb", db::FileKind::Year);
    // Without its table the query must fail, which drives the error path. The recorder is set up
    // before the call so that it catches the message, and the count of 1 shows that the failure is
    // reported once.
    db::exec(g().cnYear, "drop table PLA");
    MsgRecorder boxes;
    QVERIFY(failsAndReports([&] { LibFun03::GetOpeningPlaBalance(2, QDate(2023, 5, 1)); }));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith("(Op Bal PLA ECess) "));
}

void TstBatchParty::codeRange()
{
    TestDb t;
    g().cnMaster = t.make("M1.sdb", db::FileKind::Masters);
    // Field 6 holds the start of a product's range and field 7 its end, both as text. The blank in
    // ' 1600' matters: compared as text it sorts before the digits, and 1500 would then lie past
    // the end of product 7.
    db::exec(g().cnMaster, "insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values "
                           "(1, 12, 6, '1000'), (2, 12, 7, '1999'), (3, 7, 6, '1400'), (4, 7, 7, ' 1600'), "
                           "(5, 4, 6, '1')");
    // 1500 lies in both ranges, 1000 to 1999 and 1400 to 1600, and product 7 is expected. 1700 is
    // past 1600, so product 12 is left.
    QCOMPARE(LibFun03::FindProductByCodeRange(1500), qint64(7));
    QCOMPARE(LibFun03::FindProductByCodeRange(1700), qint64(12));
    QCOMPARE(LibFun03::FindProductByCodeRange(5), qint64(0)); // product 4 has no end
    QCOMPARE(LibFun03::FindProductByCodeRange(2000), qint64(0));
}

void TstBatchParty::partyEffect_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<int>("effect");
    const int rows[][2] = {{7, 1},  {8, 2},  {11, 2}, {12, 1},  {67, 2},
                           {68, 1}, {10, 0}, {77, 0}, {225, 2}, {224, 1}};
    for (const auto& r : rows)
        QTest::addRow("kind %d", r[0]) << r[0] << r[1];
}

void TstBatchParty::partyEffect()
{
    QFETCH(int, docId);
    QFETCH(int, effect);
    QCOMPARE(LibFun03::GetPartyEffectOfDocType(docId), effect);
}

void TstBatchParty::lastRates()
{
    TestDb t;
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    // SP 2 and SP 3 share the latest date but have different parties, which tests both the tie on
    // the date and the party filter.
    db::exec(
        cn,
        "insert into SP (SPId, NewId, OldId, DocId, DocDate, Act1Id) values "
        "(1, 1, 2, 77, '2023-05-01', 40), (2, 1, 2, 77, '2023-06-01', 41), (3, 1, 2, 77, '2023-06-01', 40), "
        "(4, 1, 2, 8, '2023-06-01', 50)");
    db::exec(cn,
             "insert into SPDet (SpDetId, SpId, PrdId, Rate, Disc1Rate, PrdExt5, SalRate, SalesRate) values "
             "(1, 1, 5, 100, 2, '1 VAT', 0, 0), (2, 2, 5, 120, 0, '', 0, 0), (3, 3, 5, 110, 5, '10', 0, 0), "
             "(4, 4, 5, 80, 0, NULL, 95, 99)");
    using namespace LibFun01;
    QCOMPARE(GetLastRates(cn, 5, 77, 1, 2, 1, LastRate, 40), 110.0); // higher SpId on the latest date
    QCOMPARE(GetLastRates(cn, 5, 77, 1, 2, 1, LastRate, 0), 110.0);
    // Party 41 has its own discount of 0; without the party filter the 5 of SP 3 would come back.
    QCOMPARE(GetLastRates(cn, 5, 77, 1, 2, 1, LastDisc1Rate, 41), 0.0);
    // The tax type is stored as the text '10' and is returned as a number.
    QCOMPARE(GetLastRates(cn, 5, 77, 1, 2, 1, LastTaxType, 40), 10.0);
    QCOMPARE(GetLastRates(cn, 5, 77, 1, 2, 1, LastRate, 42), 0.0); // never quoted to the party
    QCOMPARE(GetLastRates(cn, 5, 8, 1, 2, 1, LastSaleRate, 0), 95.0);
    // The last argument switches the source from SalRate (95) to SalesRate (99).
    QCOMPARE(GetLastRates(cn, 5, 8, 1, 2, 1, LastSaleRate, 0, QString(), true), 99.0);
    // With document kind 0 the kinds come from the list. Kind 8 is second in it, after a blank,
    // and must still match.
    QCOMPARE(GetLastRates(cn, 5, 0, 1, 2, 1, LastSaleRate, 0, "13, 8"), 95.0);
    QCOMPARE(GetLastRates(cn, 5, 8, 1, 2, 1, 3, 0), 0.0); // unknown selector
}

void TstBatchParty::lastSaleRateFromPreviousYear()
{
    TestDb t;
    // The earlier year's file is found through OldMst in the system database and opened from this
    // folder, so both must be set before the look-up.
    g().strDataPath = t.path("");
    g().cnSys = t.make("VMSYSDB.MDB", db::FileKind::System);
    db::exec(
        g().cnSys,
        "insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) values "
        "(1, 1, '2022-04-01', '2023-03-31', 'T1_1.sdb'), (2, 1, '2023-04-01', '2024-03-31', 'T1_2.sdb')");
    QSqlDatabase last = t.make("T1_1.sdb", db::FileKind::Year);
    db::exec(last, "insert into SP (SPId, NewId, OldId, DocId, DocDate) values (1, 1, 1, 8, '2023-02-01')");
    db::exec(last, "insert into SPDet (SpDetId, SpId, PrdId, SalRate) values (1, 1, 5, 60)");
    // Closed here so that the isOpen() check further down tells whether the look-up closed the
    // file it opened itself.
    db::close(t.path("T1_1.sdb"));
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    QCOMPARE(LibFun01::GetLastRates(cn, 5, 8, 1, 2, 1, LibFun01::LastSaleRate, 0), 60.0);
    QVERIFY(!db::isOpen(t.path("T1_1.sdb")));
    QCOMPARE(LibFun01::GetLastRates(cn, 5, 8, 1, 2, 1, LibFun01::LastSaleRate, 40),
             0.0); // a party: no search
    // Product 6 is in neither year, so the search ends with 0.
    QCOMPARE(LibFun01::GetLastRates(cn, 6, 8, 1, 2, 1, LibFun01::LastSaleRate, 0), 0.0);
}

void TstBatchParty::lastPurchaseLine()
{
    TestDb t;
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    // The four rates are percentages that each apply to L, the line value after its own discounts,
    // and do not compound. Together they make 1 - 0.10 + 0.05 + 0.02 - 0.01 = 0.96.
    db::exec(cn,
             "insert into SP (SPId, NewId, OldId, DocId, DiscRate, STaxRate, AddOthRate, LessOthRate) values "
             "(1, 1, 2, 8, 10, 5, 2, 1)");
    db::exec(cn, "insert into SPDet (SpDetId, SpId, PrdId, Qty, Rate, Disc1Val, Disc2Val) values "
                 "(1, 1, 5, 4, 50, 10, 10), (2, 1, 6, -2, 30, 0, 0)");
    // L = 200 - 20 = 180; V = 180 - 18 + 9 + 3.6 - 1.8 = 172.8; per unit 43.2
    QCOMPARE(LibFun01::GetLastPurchaseLine(1, 5, cn), 43.2);
    // L = -2 * 30 = -60, and -60 * 0.96 = -57.6, which is not divided by the quantity.
    QCOMPARE(LibFun01::GetLastPurchaseLine(1, 6, cn), -57.6); // no positive quantity: the whole line value
    QCOMPARE(LibFun01::GetLastPurchaseLine(1, 7, cn), 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstBatchParty)
#include "tst_batchparty.moc"
