// The ledger build: rows, running balance, grouping, interest, refusals and runs kept apart.
#include "LedgerBuild.h"
#include "LedgerFixture.h"
#include "LibActBal01.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "WorkProgress.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using LedgerBuildRow = LedgerBuild::Row;

namespace {

// One row as the tests compare it.
QString ledgerBuildRowText(const LedgerBuild::Rows& rows, const LedgerBuildRow& r)
{
    // The single values and the group of eight texts fill the markers in number order, so the
    // order of the arg calls is the order of the columns: group, date, number, type, indicator,
    // particulars, narration, cheque number, bank, inner amount, debit, credit, balance, trnId,
    // docId. A detail row has no valid date, which prints as an empty field.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15")
        .arg(r.docGroup)
        .arg(r.docDate.toString(Qt::ISODate), rows.docNo(r), rows.docType(r), rows.docInd(r),
             rows.particulars(r), rows.narration(r), rows.chNo(r), rows.chBank(r))
        .arg(r.innerCol)
        .arg(r.drAmt)
        .arg(r.crAmt)
        .arg(r.balAmt)
        .arg(r.trnId)
        .arg(r.docId);
}

// Reads the run back from ActLedg, so it suits runs made by build. Rows that a session still holds
// in memory after LedgerBuild::rows would not be found here.
QStringList ledgerBuildRows(const LedgerBuild::Files& f, qint64 runId)
{
    QStringList out;
    const LedgerBuild::Rows rows = LedgerBuild::readRows(f.work, "ActLedg", runId);
    for (const LedgerBuildRow& r : rows)
        out << ledgerBuildRowText(rows, r);
    return out;
}

// Every column a row is read back with, the page, the number and the interest's presence too.
QString ledgerBuildRowWhole(const LedgerBuild::Rows& rows, const LedgerBuildRow& r)
{
    // Interest is printed with 17 significant digits, enough to tell any two different doubles
    // apart. Its presence is a column of its own, since a row without interest and a row with
    // interest 0 would otherwise look the same.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(r.srNo)
        .arg(r.pageNo)
        .arg(ledgerBuildRowText(rows, r))
        .arg(r.hasInterest ? QStringLiteral("i") : QStringLiteral("-"))
        .arg(r.interest, 0, 'g', 17)
        .arg(r.mdlId)
        .arg(r.isOpening())
        .arg(r.isDetail());
}

// Counts the rows of all runs together, so a result of 0 means that no session has anything in the
// table.
int ledgerBuildCount(const QSqlDatabase& work)
{
    return db::scalar(work, "SELECT COUNT(*) FROM ActLedg").toInt();
}

} // namespace

// The tests reach the builder in two ways. build writes the rows to ActLedg and returns the run's
// number; rows returns them from memory and leaves the table empty until the session's tableRunId
// is called. A Session owns one run at a time: its next build replaces that run, and its
// destruction deletes it. The class has no data members, so no test depends on another.
class TstLedgerBuild : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partyLedger();
    void storedTextsAsTheRowsShowThem_data();
    void storedTextsAsTheRowsShowThem();
    void periodsOnEntryDays_data();
    void periodsOnEntryDays();
    void accountOnHeaderAndLine_data();
    void accountOnHeaderAndLine();
    void namesOfManyAccounts();
    void sameDayInVoucherOrder();
    void progressOncePerDay();
    void noDetailsGivesSummaryRow();
    void interestAtRateToDate();
    void interestZeroWhenUnticked();
    void refusals_data();
    void refusals();
    void unknownCode();
    void filterOnAccount();
    void failingBuildLeavesNothing();
    void twoWindowsKeepTheirRuns();
    void heldRowsAreWhatTheTableGets_data();
    void heldRowsAreWhatTheTableGets();
    void rowsKeepTheirOrderAndPlaceAcrossBlocks_data();
    void rowsKeepTheirOrderAndPlaceAcrossBlocks();
    void failedTableWriteKeepsTheRows();
};

// The balance runs 5000 + 11250 = 16250, - 8000 = 8250, - 250 = 8000, - 350 = 7650. The sale's two
// lines, 10000 and 1250, stand in the inner column only and add up to the head's 11250, so they do
// not count a second time.
void TstLedgerBuild::partyLedger()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    const qint64 run = LedgerBuild::build(s, LedgerFixture::partyYear(), fx.files);
    const QStringList expected = {
        "0|2023-04-01|||0|Opening Balance||||0|5000|0|0|0|0",
        "1|2023-05-10|S/1|SALE| |(As per following detail)|Sale on credit|||0|11250|0|16250|1|7",
        "1|||| |Sales|Goods sold|||10000|0|0|0|1|7",
        "1||||1|VAT Output||||1250|0|0|0|1|7",
        // The journal's header is Rent: each of its two lines is a posting of its own.
        "0|2023-06-15|R/1|RCPT| |Cash|Part payment|123456|State Bank|0|0|8000|8250|2|67",
        "0|2023-08-01|J/1|JV| |Rent|Rent adjusted|||0|0|250|8000|4|64",
        "0|2023-08-01|J/1|JV| |Rent|Rent adjusted|||0|0|350|7650|4|64",
    };
    QCOMPARE(ledgerBuildRows(fx.files, run), expected);
    // The closing balance is worked out a second time by separate code straight from the year file
    // and must equal the last running balance.
    QCOMPARE(LibActBal01::GetAccountBalance(10, QDate(2024, 3, 31), "CL", fx.files.year, 1, 2), 7650.0);

    // The period's totals leave out the opening row and the grand totals include it: 11250 against
    // 5000 + 11250 = 16250. The credits are 8000 + 250 + 350 = 8600, and 16250 - 8600 is the
    // closing 7650.
    const LedgerBuild::Totals tot = LedgerBuild::totals(LedgerBuild::readRows(fx.files.work, "ActLedg", run));
    QCOMPARE(tot.periodDr, 11250.0);
    QCOMPARE(tot.periodCr, 8600.0);
    QCOMPARE(tot.grandDr, 16250.0);
    QCOMPARE(tot.grandCr, 8600.0);

    // The cash book of the same year: the receipt's header posts cash, one single row.
    LedgerBuild::Options cash = LedgerFixture::partyYear();
    // Building again on the same session replaces the party's run, so everything read from that
    // run has to be checked before this point. Cash runs 2000 + 8000 - 1500 = 8500.
    cash.actId = 1;
    const QStringList cashRows = ledgerBuildRows(fx.files, LedgerBuild::build(s, cash, fx.files));
    QCOMPARE(cashRows,
             (QStringList{
                 "0|2023-04-01|||0|Opening Balance||||0|2000|0|0|0|0",
                 "0|2023-06-15|R/1|RCPT| |Ramesh Traders|Part payment|123456|State Bank|0|8000|0|10000|2|67",
                 "0|2023-07-01|P/1|PMNT| |Rent||||0|0|1500|8500|3|16"}));
}

void TstLedgerBuild::storedTextsAsTheRowsShowThem_data()
{
    QTest::addColumn<QStringList>("changes"); // run on the year file before the build
    QTest::addColumn<bool>("trimPrefix");
    QTest::addColumn<int>("narrationWidth");
    QTest::addColumn<QList<int>>("rowsAt");
    QTest::addColumn<QStringList>("expected");
    // Vouchers are found by prefix, not by a fixed key. Both File1 and File2 have a File1Id
    // column, so the same condition can change a voucher's head or, with an amount added, one of
    // its lines.
    const QString sale = "File1Id = (SELECT File1Id FROM File1 WHERE DocPref = 'S/' AND OldId = 2)";
    const QString receipt = "File1Id = (SELECT File1Id FROM File1 WHERE DocPref = 'R/')";
    const QString journal = "File1Id = (SELECT File1Id FROM File1 WHERE DocPref = 'J/')";
    const QString saleHead =
        "1|2023-05-10|S/1|SALE| |(As per following detail)|Sale on credit|||0|11250|0|16250|1|7";
    // The %1 stands for the narration, which the cases on the receipt fill in.
    const QString receiptRow = "0|2023-06-15|R/1|RCPT| |Cash|%1|123456|State Bank|0|0|8000|8250|2|67";
    // Rows of Ramesh's ledger: 0 opening, 1 the sale's head, 2-3 its lines, 4 the receipt, 5-6
    // the journal's two lines.
    QTest::newRow("side flags stored with blanks")
        << QStringList{"UPDATE File1 SET ActEffect = ' 1 ' WHERE " + sale,
                       "UPDATE File2 SET ActEffect = '2 ' WHERE " + sale + " AND Amt = 10000",
                       "UPDATE File2 SET ActEffect = ' 2' WHERE " + journal + " AND Amt = 350"}
        << true << 255 << QList<int>{1, 2, 6}
        << QStringList{saleHead, "1|||| |Sales|Goods sold|||10000|0|0|0|1|7",
                       "0|2023-08-01|J/1|JV| |Rent|Rent adjusted|||0|0|350|7650|4|64"};
    // The row is still shown, but its amount goes to neither side and the balance stays at the
    // 8000 of the row before.
    QTest::newRow("a side flag neither debit nor credit")
        << QStringList{"UPDATE File2 SET ActEffect = '3' WHERE " + journal + " AND Amt = 350"} << true << 255
        << QList<int>{6} << QStringList{"0|2023-08-01|J/1|JV| |Rent|Rent adjusted|||0|0|0|8000|4|64"};
    QTest::newRow("prefix with blanks, trimmed")
        << QStringList{"UPDATE File1 SET DocPref = ' S/ ' WHERE " + sale} << true << 255 << QList<int>{1}
        << QStringList{saleHead};
    // Only the prefix differs from the case above. Untrimmed, ' S/ ' followed by 1 gives ' S/ 1',
    // with both blanks kept.
    QTest::newRow("prefix with blanks, as stored")
        << QStringList{"UPDATE File1 SET DocPref = ' S/ ' WHERE " + sale} << false << 255 << QList<int>{1}
        << QStringList{
               "1|2023-05-10| S/ 1|SALE| |(As per following detail)|Sale on credit|||0|11250|0|16250|1|7"};
    // The prefix is 19 characters long, so the number 1 just fits as the twentieth.
    QTest::newRow("prefix and number cut to 20")
        << QStringList{"UPDATE File1 SET DocPref = 'SALES/2023-24/NORTH' WHERE " + sale} << true << 255
        << QList<int>{1}
        << QStringList{
               "1|2023-05-10|SALES/2023-24/NORTH1|SALE| |(As per following detail)|Sale on credit|||0|"
               "11250|0|16250|1|7"};
    // One slash more makes the prefix 20 characters long by itself, and the cut falls before the
    // number.
    QTest::newRow("prefix cut to 20, number gone")
        << QStringList{"UPDATE File1 SET DocPref = 'SALES/2023-24/NORTH/' WHERE " + sale} << true << 255
        << QList<int>{1}
        << QStringList{
               "1|2023-05-10|SALES/2023-24/NORTH/|SALE| |(As per following detail)|Sale on credit|||0|"
               "11250|0|16250|1|7"};
    // Two blanks and 260 letters show the order of the steps. Trimming first and then cutting to
    // 254 leaves 254 letters; cutting first would leave 252.
    const QString longNarration = "  " + QString(260, u'n');
    QTest::newRow("one narration on two vouchers, cut to the bank book's width")
        << QStringList{"UPDATE File1 SET DocRmk = '" + longNarration + "' WHERE " + receipt,
                       "UPDATE File1 SET DocRmk = '" + longNarration + "' WHERE " + journal}
        << true << 254 << QList<int>{4, 5}
        << QStringList{receiptRow.arg(QString(254, u'n')),
                       "0|2023-08-01|J/1|JV| |Rent|" + QString(254, u'n') + "|||0|0|250|8000|4|64"};
    // U+00A0 is not an ASCII blank, yet it is trimmed from both ends like one. The ordinary blanks
    // inside the text stay.
    QTest::newRow("narration beyond ASCII between no-break spaces")
        << QStringList{QString::fromUtf8("UPDATE File1 SET DocRmk = '\u00a0Bikri \u20b9 8000 "
                                         "\u0928\u0915\u0926\u00a0' WHERE ") +
                       receipt}
        << true << 255 << QList<int>{4}
        << QStringList{receiptRow.arg(QString::fromUtf8("Bikri \u20b9 8000 \u0928\u0915\u0926"))};
    // The time is dropped from the date shown, and the receipt keeps its place as row 4.
    QTest::newRow("a date stored with its time of day")
        << QStringList{"UPDATE File1 SET DocDate = '2023-06-15 10:30:00' WHERE " + receipt} << true << 255
        << QList<int>{4} << QStringList{receiptRow.arg("Part payment")};
}

void TstLedgerBuild::storedTextsAsTheRowsShowThem()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, trimPrefix);
    QFETCH(int, narrationWidth);
    QFETCH(QList<int>, rowsAt);
    QFETCH(QStringList, expected);
    TestDb t;
    LedgerFixture fx(t);
    // The changes must be in the year file before the build reads it.
    for (const QString& sql : changes)
        db::exec(fx.files.year, sql);
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.trimPrefix = trimPrefix;
    o.narrationWidth = narrationWidth;
    LedgerBuild::Session s;
    const LedgerBuild::Rows rows = LedgerBuild::rows(s, o, fx.files);
    // None of the changes may add or lose a row; the indices in rowsAt depend on these seven.
    QCOMPARE(rows.size(), 7);
    QStringList got;
    for (const int at : rowsAt)
        got << ledgerBuildRowText(rows, rows[at]);
    QCOMPARE(got, expected);
}

// Both ends of each period fall on days that have vouchers, so a bound that left out its own day
// would lose a row or move its amount into the opening balance. The closing balances, 7650 and
// 8500, are those of the whole year, because nothing is posted to either account after these
// periods.
void TstLedgerBuild::periodsOnEntryDays_data()
{
    QTest::addColumn<qint64>("actId");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected");
    // The party from the day of the receipt to the day of the journal: the sale of 10 May is in
    // the opening balance (5000 + 11250), both days' vouchers are in the period.
    QTest::newRow("party, 15 Jun to 1 Aug")
        << qint64(10) << QDate(2023, 6, 15) << QDate(2023, 8, 1)
        << QStringList{"0|2023-06-15|||0|Opening Balance||||0|16250|0|0|0|0",
                       "0|2023-06-15|R/1|RCPT| |Cash|Part payment|123456|State Bank|0|0|8000|8250|2|67",
                       "0|2023-08-01|J/1|JV| |Rent|Rent adjusted|||0|0|250|8000|4|64",
                       "0|2023-08-01|J/1|JV| |Rent|Rent adjusted|||0|0|350|7650|4|64"};
    // Cash from the receipt to the payment: 2000 before, 8000 in, 1500 out.
    QTest::newRow("cash, 15 Jun to 1 Jul")
        << qint64(1) << QDate(2023, 6, 15) << QDate(2023, 7, 1)
        << QStringList{
               "0|2023-06-15|||0|Opening Balance||||0|2000|0|0|0|0",
               "0|2023-06-15|R/1|RCPT| |Ramesh Traders|Part payment|123456|State Bank|0|8000|0|10000|2|67",
               "0|2023-07-01|P/1|PMNT| |Rent||||0|0|1500|8500|3|16"};
}

void TstLedgerBuild::periodsOnEntryDays()
{
    QFETCH(qint64, actId);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, expected);
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.actId = actId;
    o.from = from;
    o.to = to;
    QCOMPARE(ledgerBuildRows(fx.files, LedgerBuild::build(s, o, fx.files)), expected);
}

// The opening balance of 7650 in the first case is the party's balance after the journal of 1
// August, the day before the period starts.
void TstLedgerBuild::accountOnHeaderAndLine_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("expected");
    // J/2 of 1 Sep: the party's header debits 500, and one of its own lines credits the party 200
    // (the other 300 to rent). Its line of the party must be neither lost nor shown twice.
    QTest::newRow("in the period")
        << QDate(2023, 8, 2)
        << QStringList{"0|2023-08-02|||0|Opening Balance||||0|7650|0|0|0|0",
                       "1|2023-09-01|J/2|JV| |(As per following detail)|Set off|||0|500|0|8150|6|64",
                       "1|||| |Ramesh Traders|Party's share|CH-9|State Bank|200|0|0|0|6|64",
                       "1||||1|Rent||||300|0|0|0|6|64"};
    // Before the period both count in the opening balance: 7650 + 500 - 200.
    QTest::newRow("before the period")
        << QDate(2023, 9, 2) << QStringList{"0|2023-09-02|||0|Opening Balance||||0|7950|0|0|0|0"};
}

void TstLedgerBuild::accountOnHeaderAndLine()
{
    QFETCH(QDate, from);
    QFETCH(QStringList, expected);
    TestDb t;
    LedgerFixture fx(t);
    // The head's 500 equals its lines, 200 + 300. The party's line brings its own remark, cheque
    // number and bank, and the bank is stored as account 30 and shown by name. The remark on the
    // rent line is stored too, but the expected row has no narration.
    TestData::Year(fx.files.year)
        .posting(
            TestData::Posting(64, "J/", 2, "2023-09-01")
                .blankNotes()
                .account(10, 101, "1", 500)
                .set("DocRmk", "Set off")
                .line(10, 101, "2", 200, {{"DocRmk", "Party's share"}, {"ChqNo", "CH-9"}, {"DrawnBank", 30}})
                .line(22, 101, "2", 300, {{"DocRmk", "Not shown"}}));
    LedgerBuild::Session s;
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.from = from;
    QCOMPARE(ledgerBuildRows(fx.files, LedgerBuild::build(s, o, fx.files)), expected);
}

void TstLedgerBuild::namesOfManyAccounts()
{
    // One journal headed by the party with 1,001 lines, each to another account: more names than
    // one look-up of the masters reads, one of them long (particulars cut to 100, bank to 50), one
    // line to an account the masters do not have.
    TestDb t;
    LedgerFixture fx(t);
    TestData::Masters masters(fx.files.masters);
    const QString longName = "Shree Ganesh Wholesale Grain and Pulses Merchants of the Old Market Yard, "
                             "Gultekdi, Pune 411037 (Proprietor)";
    masters.account(2000, longName, 101);
    // Accounts 2001 to 2999 are 999 in number. With the long name before them and the missing
    // account after them, the journal has 1,001 lines.
    for (int id = 2001; id < 3000; ++id)
        masters.account(id, QStringLiteral("Party %1").arg(id), 101);
    TestData::Posting journal(64, "J/", 3, "2023-10-01");
    journal.blankNotes().account(10, 101, "1", 1001);
    // The same account serves as counter-account and as bank, so one stored name is seen under
    // both cuts.
    journal.line(2000, 101, "2", 1, {{"DrawnBank", 2000}});
    for (int id = 2001; id < 3000; ++id)
        journal.line(id, 101, "2", 1);
    // The account is in no master record. Its row must still appear, with an empty name, and must
    // not make the build fail.
    journal.line(99999, 101, "2", 1);
    TestData::Year(fx.files.year).posting(journal);

    LedgerBuild::Session s;
    const LedgerBuild::Rows rows = LedgerBuild::rows(s, LedgerFixture::partyYear(), fx.files);
    // Seven rows of the fixture's vouchers, one head row for the journal and one row for each of
    // its lines: 1009 in all. The journal is dated last, so its head is row 7 and its lines start
    // at row 8.
    QCOMPARE(rows.size(), 7 + 1 + 1001);
    QCOMPARE(rows.particulars(rows[2]), QStringLiteral("Sales"));
    QCOMPARE(rows.particulars(rows[4]), QStringLiteral("Cash"));
    QCOMPARE(rows.chBank(rows[4]), QStringLiteral("State Bank"));
    QCOMPARE(rows.particulars(rows[5]), QStringLiteral("Rent"));
    QCOMPARE(rows.particulars(rows[7]), QStringLiteral("(As per following detail)"));
    QCOMPARE(rows.particulars(rows[8]),
             QStringLiteral("Shree Ganesh Wholesale Grain and Pulses Merchants of the Old Market Yard, "
                            "Gultekdi, Pune 411037 (Pro"));
    // The fiftieth character is the blank after "Merchants". It stays, so the text is not trimmed
    // again after the cut.
    QCOMPARE(rows.chBank(rows[8]), QStringLiteral("Shree Ganesh Wholesale Grain and Pulses Merchants "));
    QStringList names;
    // Starts after the long name, which leaves the 999 numbered parties and the missing account.
    // Index n is account 2001 + n, so index 499 is Party 2500.
    for (qsizetype i = 9; i < rows.size(); ++i)
        names << rows.particulars(rows[i]);
    QCOMPARE(names.size(), 1000);
    QCOMPARE(names.at(0), QStringLiteral("Party 2001"));
    QCOMPARE(names.at(499), QStringLiteral("Party 2500"));
    QCOMPARE(names.at(500), QStringLiteral("Party 2501"));
    QCOMPARE(names.at(998), QStringLiteral("Party 2999"));
    QCOMPARE(names.at(999), QString());
    QCOMPARE(names.filter(QRegularExpression("^Party \\d{4}$")).size(), 999);
    // The 999 different names and the one empty name make 1000 distinct values. A name given to
    // two rows would lower the count.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 1000);
    // The head row debits 1001 on top of the 7650 before it.
    QCOMPARE(rows[7].balAmt, 8651.0);
}

// The vouchers are added in an order unlike the expected one, so the order in which they were
// stored cannot pass for the right result. R/2 with key 40 comes before J/5 with key 50, while R/3
// has the lower key 30 but comes last because of its time. The balances follow: 16250 - 30 =
// 16220, + 70 = 16290, - 20 = 16270.
void TstLedgerBuild::sameDayInVoucherOrder()
{
    // On the sale's day: vouchers the party heads and vouchers where it stands on a line, in the
    // order of their keys whatever kind they are; a date with its time of day after the bare date.
    TestDb t;
    LedgerFixture fx(t);
    TestData::Year(fx.files.year)
        .posting(TestData::Posting(64, "J/", 5, "2023-05-10")
                     .id(50)
                     .account(10, 101, "1", 70)
                     .line(22, 101, "2", 70))
        .posting(TestData::Posting(67, "R/", 2, "2023-05-10")
                     .id(40)
                     .account(1, 101, "1", 30)
                     .line(10, 101, "2", 30))
        .posting(TestData::Posting(67, "R/", 3, "2023-05-10 09:00")
                     .id(30)
                     .account(1, 101, "1", 20)
                     .line(10, 101, "2", 20));
    LedgerBuild::Session s;
    const LedgerBuild::Rows rows = LedgerBuild::rows(s, LedgerFixture::partyYear(), fx.files);
    QStringList got;
    for (const LedgerBuildRow& r : rows)
        got << rows.docNo(r) + "|" + rows.particulars(r) + "|" + QString::number(r.balAmt);
    QCOMPARE(got, (QStringList{"|Opening Balance|0", "S/1|(As per following detail)|16250", "|Sales|0",
                               "|VAT Output|0", "R/2|Cash|16220", "J/5|Rent|16290", "R/3|Cash|16270",
                               "R/1|Cash|8270", "J/1|Rent|8020", "J/1|Rent|7670"}));
}

// The period has 366 days, as it takes in 29 February 2024. The first day counts as 1, so 10 May
// is 30 + 10 = 40, 15 June is 30 + 31 + 15 = 76 and 1 August is 123.
void TstLedgerBuild::progressOncePerDay()
{
    // The steps a build gives its progress box: the day reached of the period's days.
    struct Steps : WorkProgress
    {
        QStringList seen;
        bool step(int done, int total) override
        {
            seen << QStringLiteral("%1/%2").arg(done).arg(total);
            return true;
        }
        void finish() override { seen << QStringLiteral("finished"); }
    };
    TestDb t;
    LedgerFixture fx(t);
    // A second voucher of the party on the sale's day, a third on the receipt's.
    TestData::Year(fx.files.year)
        .posting(
            TestData::Posting(7, "S/", 2, "2023-05-10").account(10, 101, "1", 100).line(20, 101, "2", 100))
        .posting(
            TestData::Posting(7, "S/", 3, "2023-06-15").account(10, 101, "1", 50).line(20, 101, "2", 50));
    LedgerBuild::Session s;
    Steps steps;
    const LedgerBuild::Rows rows = LedgerBuild::rows(s, LedgerFixture::partyYear(), fx.files, &steps);
    // Each added voucher has a single line and so makes one row, 7 + 2. Five vouchers on three
    // different days give three steps, and the finish comes once, after the last of them.
    QCOMPARE(rows.size(), 9);
    QCOMPARE(steps.seen, (QStringList{"40/366", "76/366", "123/366", "finished"}));
}

// Without details, the sale's head and two lines shrink to one row that shows the voucher type as
// its particulars. It still gets a group number, and its debit and balance are the same as with
// details.
void TstLedgerBuild::noDetailsGivesSummaryRow()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.noDetails = true;
    // Ending in May leaves the sale as the only voucher, the one with several lines.
    o.to = QDate(2023, 5, 31);
    QCOMPARE(ledgerBuildRows(fx.files, LedgerBuild::build(s, o, fx.files)),
             (QStringList{"0|2023-04-01|||0|Opening Balance||||0|5000|0|0|0|0",
                          "1|2023-05-10|S/1|SALE| |SALE|Sale on credit|||0|11250|0|16250|1|7"}));
    // Group numbers go on rising over the builds of one window.
    const LedgerBuild::Rows again =
        LedgerBuild::readRows(fx.files.work, "ActLedg", LedgerBuild::build(s, o, fx.files));
    // The second build replaces the rows of the first, but the counter belongs to the session, so
    // the sale is now group 2.
    QCOMPARE(again.at(1).docGroup, 2);
}

// The days run from the row's date to 31 December: 274 from 1 April, 235 from 10 May, 199 from 15
// June and 152 from 1 August. The opening row, for example, earns 5000 × 12 × 274 / 36500, about
// 450.41. The divisor is 365 days times 100 for the percentage.
void TstLedgerBuild::interestAtRateToDate()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.interestOn = true;
    o.rate = 12;
    o.to = QDate(2023, 12, 31);
    const LedgerBuild::Rows rows =
        LedgerBuild::readRows(fx.files.work, "ActLedg", LedgerBuild::build(s, o, fx.files));
    QCOMPARE(rows.size(), 7);
    // amount × rate × days to the To date / 36500, unrounded; credits negative; details none.
    QCOMPARE(rows[0].interest, 5000.0 * 12 * 274 / 36500);
    QCOMPARE(rows[1].interest, 11250.0 * 12 * 235 / 36500);
    QVERIFY(!rows[2].hasInterest);
    QVERIFY(!rows[3].hasInterest);
    QCOMPARE(rows[4].interest, -8000.0 * 12 * 199 / 36500);
    QCOMPARE(rows[5].interest, -250.0 * 12 * 152 / 36500);
    QCOMPARE(rows[6].interest, -350.0 * 12 * 152 / 36500);
    // The journal's 250 and 350 share the same 152 days and are taken together as 600. The total
    // comes to about 766.21.
    QCOMPARE(LedgerBuild::totals(rows).interest,
             (5000.0 * 274 + 11250.0 * 235 - 8000.0 * 199 - 600.0 * 152) * 12 / 36500);
    // A row dated on the To date earns nothing.
    QCOMPARE(LedgerBuild::interest(1000, 12, o.to, o.to), 0.0);
}

// The tick alone decides whether interest is worked out; a rate left over in the options must have
// no effect.
void TstLedgerBuild::interestZeroWhenUnticked()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.interestOn = false;
    o.rate = 18; // typed, then the box unticked
    // The temporary Rows lives until the loop ends, so each r stays valid inside it. QCOMPARE
    // compares doubles relative to their size, so against 0.0 even a tiny remainder would fail.
    for (const LedgerBuildRow& r :
         LedgerBuild::readRows(fx.files.work, "ActLedg", LedgerBuild::build(s, o, fx.files)))
        QCOMPARE(r.interest, 0.0);
}

// An empty text with an empty focus means that the options are accepted; otherwise focus is the
// name of the control to return to. An empty rate field is represented by 0.0, and with interest
// on, both 0 and a negative rate are refused.
void TstLedgerBuild::refusals_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<bool>("interestOn");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    // Must stay the same date as the one refusals sets in the options, or the two date cases would
    // no longer lie on either side of the limit.
    const QDate to(2023, 9, 30);
    QTest::newRow("from a day after to")
        << to.addDays(1) << false << 0.0 << false << "ToDate Should be Greater than From Date"
        << "DTPToDt";
    QTest::newRow("equal dates accepted") << to << false << 0.0 << false << ""
                                          << "";
    QTest::newRow("interest, rate empty") << to << true << 0.0 << false << "Please enter rate of interest."
                                          << "txtIntRate";
    QTest::newRow("interest, rate negative")
        << to << true << -2.0 << false << "Please enter rate of interest."
        << "txtIntRate";
    QTest::newRow("filter without account")
        << to << false << 0.0 << true << "You had selected account filter. Please select account to filter."
        << "cmbActFilt";
}

// checkOptions works on the options alone, so this test needs no database.
void TstLedgerBuild::refusals()
{
    QFETCH(QDate, from);
    QFETCH(bool, interestOn);
    QFETCH(double, rate);
    QFETCH(bool, filterOn);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.from = from;
    o.to = QDate(2023, 9, 30);
    o.interestOn = interestOn;
    o.rate = rate;
    o.filterOn = filterOn;
    const Documents::Refusal r = LedgerBuild::checkOptions(o);
    QCOMPARE(r.text, text);
    QCOMPARE(r.focus, focus);
}

// The look-up ignores letter case and the blanks around the code, and answers 0 when nothing
// matches. The code belongs to a company: P10 is found in company 1 but not in company 2.
void TstLedgerBuild::unknownCode()
{
    TestDb t;
    LedgerFixture fx(t);
    QCOMPARE(LedgerBuild::accountByCode(fx.files.masters, 1, " p10 "), qint64(10));
    QCOMPARE(LedgerBuild::accountByName(fx.files.masters, 1, "ramesh traders"), qint64(10));
    // A quote is data, not SQL.
    QCOMPARE(LedgerBuild::accountByCode(fx.files.masters, 1, "P10' OR '1'='1"), qint64(0));
    QCOMPARE(LedgerBuild::accountByCode(fx.files.masters, 2, "P10"), qint64(0));
    QCOMPARE(LedgerBuild::unknownCode().text, QString("There is no Account with this code!"));
    QCOMPARE(LedgerBuild::unknownCode().focus, QString("txtActCode"));
}

void TstLedgerBuild::filterOnAccount()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.filterOn = true;
    // Account 21 is VAT Output, with 1250 of the sale's 11250. The expected row shows the whole
    // 11250, has group 0 and no detail rows, while the receipt and the journal, which do not touch
    // the account, drop out.
    o.filterActId = 21;
    // The sale's first line (Sales) is skipped; its second line alone posts VAT: one single row
    // carrying the voucher total and the filter account's name.
    QCOMPARE(ledgerBuildRows(fx.files, LedgerBuild::build(s, o, fx.files)),
             (QStringList{"0|2023-04-01|||0|Opening Balance||||0|5000|0|0|0|0",
                          "0|2023-05-10|S/1|SALE| |VAT Output|Sale on credit|||0|11250|0|16250|1|7"}));
}

void TstLedgerBuild::failingBuildLeavesNothing()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    // A complete first run makes the later check stricter: the failed build must leave neither its
    // own opening row nor the seven rows of the run it was replacing.
    const qint64 first = LedgerBuild::build(s, LedgerFixture::partyYear(), fx.files);
    QCOMPARE(ledgerBuildCount(fx.files.work), 7);
    // The names cannot be read: the build fails after its opening row was written.
    db::exec(fx.files.masters, "ALTER TABLE ActMst RENAME TO ActMstGone");
    QVERIFY_THROWS_EXCEPTION(db::DbError, LedgerBuild::build(s, LedgerFixture::partyYear(), fx.files));
    QCOMPARE(ledgerBuildCount(fx.files.work), 0);
    // Zero stands for a session without a run. The check below shows that a real run has a number
    // above zero, so the two cannot be confused.
    QCOMPARE(s.runId(), qint64(0));
    QVERIFY(first > 0);
}

void TstLedgerBuild::twoWindowsKeepTheirRuns()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Options cash = LedgerFixture::partyYear();
    cash.actId = 1;
    // Held by pointer so that the session can be destroyed in mid-test, as happens when its window
    // closes, while b goes on.
    auto a = std::make_unique<LedgerBuild::Session>();
    LedgerBuild::Session b;
    // Both runs are in the same ActLedg table and only their RunId keeps them apart, hence the
    // reads by run.
    const qint64 runA = LedgerBuild::build(*a, LedgerFixture::partyYear(), fx.files);
    const qint64 runB = LedgerBuild::build(b, cash, fx.files);
    QVERIFY(runA != runB);
    QCOMPARE(LedgerBuild::readRows(fx.files.work, "ActLedg", runA).size(), 7);
    QCOMPARE(LedgerBuild::readRows(fx.files.work, "ActLedg", runB).size(), 3);
    // A second build of window A replaces its own run only.
    const qint64 runA2 = LedgerBuild::build(*a, LedgerFixture::partyYear(), fx.files);
    QCOMPARE(LedgerBuild::readRows(fx.files.work, "ActLedg", runA).size(), 0);
    QCOMPARE(LedgerBuild::readRows(fx.files.work, "ActLedg", runB).size(), 3);
    // Closing window A deletes its rows; B's stay.
    a.reset();
    QCOMPARE(LedgerBuild::readRows(fx.files.work, "ActLedg", runA2).size(), 0);
    // The count over all runs shows that only the three cash rows of b are left.
    QCOMPARE(ledgerBuildCount(fx.files.work), 3);
}

// The test functions that follow are ordinary member definitions of the class above, so it makes
// no difference that they come after the main macro.
ZENTAVO_TEST_GUILESS_MAIN(TstLedgerBuild)
#include "tst_ledgerbuild.moc"

void TstLedgerBuild::rowsKeepTheirOrderAndPlaceAcrossBlocks_data()
{
    // The sizes lie at the edges of blocks of 4096 rows: empty, one row, exactly full, one over,
    // and 2 × 4096 + 5 = 8197. The debits are 10 × (1 + ... + n) = 5 × n × (n + 1), so 4096 rows
    // give 5 × 4096 × 4097 = 83906560.
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("debits"); // rows of 10, 20, 30...
    QTest::newRow("none") << 0 << 0.0;
    QTest::newRow("one") << 1 << 10.0;
    QTest::newRow("a block full") << 4096 << 83906560.0;
    QTest::newRow("one into the next block") << 4097 << 83947530.0;
    QTest::newRow("two blocks and some") << 8197 << 335995030.0;
}

// Rows are kept in blocks: every row is read back in the order made, under its own texts, and a
// row made early stays where it was while later ones are added (outputs keep pointers to rows).
void TstLedgerBuild::rowsKeepTheirOrderAndPlaceAcrossBlocks()
{
    QFETCH(int, count);
    QFETCH(double, debits);
    // The data rows are built around this number. If the block size changes, this check fails
    // first and shows that the counts above no longer lie at the edges.
    QCOMPARE(LedgerBuild::Rows::kBlockRows, 4096);
    LedgerBuild::Rows rows;
    const LedgerBuildRow* firstRow = nullptr;
    for (int i = 1; i <= count; ++i) {
        LedgerBuildRow r;
        r.srNo = i;
        r.drAmt = i * 10;
        // The row's texts are passed beside it and are read back through the Rows object. The
        // indicator "0" on the first row makes isOpening true for it further down.
        rows.append(r, {.docNo = QStringLiteral("S/%1").arg(i), .docInd = i == 1 ? "0" : " "});
        // The address is taken from the container after the append; r is a local that ends with
        // each pass of the loop.
        if (i == 1)
            firstRow = &rows.first();
    }
    QCOMPARE(rows.size(), count);
    QCOMPARE(rows.isEmpty(), count == 0);
    int expected = 0;
    // Goes through the iterator, so it also crosses from one block to the next; the count after
    // the loop catches an iteration that stops early.
    for (const LedgerBuildRow& r : rows) {
        ++expected;
        QCOMPARE(r.srNo, expected);
        QCOMPARE(rows.docNo(r), QStringLiteral("S/%1").arg(expected));
    }
    QCOMPARE(expected, count);
    // The checks below use the first and last row, which an empty container does not have.
    if (count == 0)
        return;
    QCOMPARE(&rows.first(), firstRow);
    QVERIFY(rows.first().isOpening());
    QCOMPARE(rows.last().srNo, count);
    QCOMPARE(rows[count - 1].drAmt, count * 10.0);
    // A copy shares the rows and texts: the session's and the window's are one run.
    const LedgerBuild::Rows copy = rows;
    QCOMPARE(&copy.last(), &rows.last());
    // The grand total takes in the opening row too, so the sum covers all rows from the first to
    // the last.
    QCOMPARE(LedgerBuild::totals(copy).grandDr, debits);
}

// The summary case has 5 rows and not 4, because the journal still gives one row for each of its
// two postings; only the sale's three rows become one. The filter leaves the opening row and the
// sale. A line count of 18 brings page numbers into the comparison, while 0 is used for the other
// cases.
void TstLedgerBuild::heldRowsAreWhatTheTableGets_data()
{
    QTest::addColumn<qint64>("actId");
    QTest::addColumn<bool>("noDetails");
    QTest::addColumn<bool>("interestOn");
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("party, details") << qint64(10) << false << false << false << 0 << 7;
    QTest::newRow("party, summary rows") << qint64(10) << true << false << false << 0 << 5;
    QTest::newRow("party, interest") << qint64(10) << false << true << false << 0 << 7;
    QTest::newRow("party, filter on account 21") << qint64(10) << false << false << true << 0 << 2;
    QTest::newRow("party, pages of 18 lines") << qint64(10) << false << false << false << 18 << 7;
    QTest::newRow("cash") << qint64(1) << false << false << false << 0 << 3;
}

void TstLedgerBuild::heldRowsAreWhatTheTableGets()
{
    QFETCH(qint64, actId);
    QFETCH(bool, noDetails);
    QFETCH(bool, interestOn);
    QFETCH(bool, filterOn);
    QFETCH(int, linesPerPage);
    QFETCH(int, rowCount);
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.actId = actId;
    o.noDetails = noDetails;
    o.interestOn = interestOn;
    // The rate and the filter account are set in all cases and take effect only where their flag
    // is on.
    o.rate = 12;
    o.filterOn = filterOn;
    o.filterActId = 21;
    o.linesPerPage = linesPerPage;
    const LedgerBuild::Rows held = LedgerBuild::rows(s, o, fx.files);
    QCOMPARE(held.size(), rowCount);
    // Shown from memory: the table has nothing until an output asks for it.
    QVERIFY(s.runId() > 0);
    QVERIFY(s.holdsRows());
    QCOMPARE(ledgerBuildCount(fx.files.work), 0);
    // This call writes the held rows to the table under the run number they already have, after
    // which the session no longer reports holding them. The copy in held can still be read, which
    // the comparison below relies on.
    const qint64 run = s.tableRunId();
    QCOMPARE(run, s.runId());
    QVERIFY(!s.holdsRows());
    QStringList inMemory, inTable;
    for (const LedgerBuildRow& r : held)
        inMemory << ledgerBuildRowWhole(held, r);
    const LedgerBuild::Rows read = LedgerBuild::readRows(fx.files.work, "ActLedg", run);
    for (const LedgerBuildRow& r : read)
        inTable << ledgerBuildRowWhole(read, r);
    QCOMPARE(inTable, inMemory);
    // Asked again, it writes nothing more.
    QCOMPARE(s.tableRunId(), run);
    QCOMPARE(ledgerBuildCount(fx.files.work), rowCount);
}

// Three rows go in before the trigger stops the fourth. In SQLite, RAISE(ABORT) undoes only the
// statement that it interrupts, so the count of 0 shows that the write as a whole is undone.
void TstLedgerBuild::failedTableWriteKeepsTheRows()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    const LedgerBuild::Rows held = LedgerBuild::rows(s, LedgerFixture::partyYear(), fx.files);
    QCOMPARE(held.size(), 7);
    // The work file refuses the fourth row: nothing of the write stays, the rows stay held.
    db::exec(fx.files.work, "CREATE TRIGGER HeldFails BEFORE INSERT ON ActLedg WHEN NEW.SrNo = 4 "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    QVERIFY_THROWS_EXCEPTION(db::DbError, s.tableRunId());
    QCOMPARE(ledgerBuildCount(fx.files.work), 0);
    // A failed build leaves the session without a run, but a failed write must not: the rows in
    // memory are then the only copy, and the next call to tableRunId writes them.
    QVERIFY(s.holdsRows());
    // Once the file takes rows again, the same run's rows go in whole.
    db::exec(fx.files.work, "DROP TRIGGER HeldFails");
    const qint64 run = s.runId();
    QCOMPARE(s.tableRunId(), run);
    QCOMPARE(LedgerBuild::readRows(fx.files.work, "ActLedg", run).size(), 7);
    QCOMPARE(ledgerBuildCount(fx.files.work), 7);
}
