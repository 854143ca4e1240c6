// The final statements' rows: the worked example, gross loss, detail, expense groups without
// flags, group order, the balance sheet with partners' shares, a loss, no capital account, and
// the stock values and capital stored in the settings file.
#include "Globals.h"
#include "StatementBuild.h"
#include "StatementFixture.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "WorkProgress.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QTest>

using StatementBuildRow = StatementBuild::Row;

namespace {

// Shows a side as text, amount and [group/account]. A side neither taken nor holding text becomes
// "-", while a line that has text but no amount says "none", so a missing amount is not mistaken
// for 0.00. A partner's line reads "Balance = 6000.00 Cr none [1/50]".
QString statementSideText(const StatementBuild::Side& s)
{
    if (!s.taken() && s.text.trimmed().isEmpty())
        return QStringLiteral("-");
    return QStringLiteral("%1 %2 [%3/%4]")
        .arg(s.text, s.amount ? QString::number(*s.amount, 'f', 2) : QStringLiteral("none"))
        .arg(s.grpId)
        .arg(s.actId);
}

// "srNo sec | left | right" per row.
QStringList statementRowTexts(const QList<StatementBuildRow>& rows)
{
    QStringList list;
    for (const StatementBuildRow& r : rows)
        list << QStringLiteral("%1 %2 | %3 | %4")
                    .arg(r.srNo)
                    .arg(r.sec)
                    .arg(statementSideText(r.left), statementSideText(r.right));
    return list;
}

// Adds up one side, taking only what counted() accepts. Lines that merely explain another line
// must stay out: in the partners' balance sheet the left is 12600, the Capital Account alone,
// although 7560 and 5040 stand beneath it as its parts.
double statementTotal(const QList<StatementBuildRow>& rows, bool left)
{
    double t = 0;
    for (const StatementBuildRow& r : rows) {
        const StatementBuild::Side& s = left ? r.left : r.right;
        if (s.counted())
            t += s.value();
    }
    return t;
}

// Keeps the texts a build shows.
class StatementLabels : public WorkProgress
{
public:
    // The answer is always true and the numbers are ignored; only the label texts are kept, in the
    // order they arrive, for stepTexts() to compare.
    bool step(int, int) override { return true; }
    void setLabel(const QString& text) override { labels << text; }
    void finish() override {}
    QStringList labels;
};

} // namespace

// Each test makes its own database and StatementFixture, changes a few records where its case
// needs it, and compares the built rows as text. The fixture's figures are shared by all
// expectations: opening stock 1000 and closing stock 2000 are passed in by the caller, the rest
// comes from the vouchers and opening balances. A change to the fixture therefore moves the
// numbers in nearly all of them.
class TstStatementBuild : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The reset has to come first, as it would otherwise wipe the year dates set here.
        resetGlobals();
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void workedExample();
    void grossLossAndDetail();
    void midYearLeavesOpeningBalancesOut();
    void expenseGroupsWithoutFlagsAndByGroupId();
    void emptyYear();
    void balanceSheetWithPartners();
    void balanceSheetOnEntryDays_data();
    void balanceSheetOnEntryDays();
    void singlePartnerLoss();
    void noCapitalAccountStillTallies();
    void failingWriteLeavesNothing();
    void stepTexts();
};

// Section 1 gives 8000 + 2000 - 1000 - 5000 - 200 = 3800, section 2 takes that over and gives 3800
// + 300 - 1500 = 2600. In both sections the right side starts on the second row, so the first row
// shows "-" there.
void TstStatementBuild::workedExample()
{
    TestDb t;
    StatementFixture fx(t);
    const QList<StatementBuildRow> rows =
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false);
    QCOMPARE(statementRowTexts(rows),
             (QStringList{"1 1 | Opening stock 1000.00 [0/0] | -",
                          "2 1 | Purchase Accounts 5000.00 [7/0] | Sales Accounts 8000.00 [6/0]",
                          "3 1 | Direct Expenses 200.00 [9/0] | Closing stock 2000.00 [0/0]",
                          "4 2 | Indirect Expenses 1500.00 [10/0] | -",
                          "5 2 | - | Indirect Incomes 300.00 [12/0]"}));
    const QList<StatementBuild::SectionDiff> diffs = StatementBuild::sectionDiffs(rows);
    QCOMPARE(diffs.size(), 2);
    // preDiff is what the sections before have left over, so it is 0 for the first one and the
    // gross profit of 3800 for the second.
    QCOMPARE(diffs[0].preDiff, 0.0);
    QCOMPARE(diffs[1].sec, 2);
    QCOMPARE(diffs[1].preDiff, 3800.0);
    // yearResult has to reach the figure the rows imply without being given the rows, so both ways
    // of calculating are held together here.
    QCOMPARE(StatementBuild::yearResult(fx.files, StatementFixture::year(), 1000, 2000), 2600.0);
    // Written and read back as one run with its differences.
    StatementBuild::Session s;
    // Rows are read back by the run number that writeRun returns, and the section differences are
    // stored under the same number.
    const qint64 run = StatementBuild::writeRun(s, fx.files.work, rows);
    QCOMPARE(statementRowTexts(StatementBuild::readRows(fx.files.work, run)), statementRowTexts(rows));
    QCOMPARE(db::scalar(fx.files.work, "SELECT PreDiff FROM PLStdDiff WHERE RunId = ? AND Sec = 2", {run})
                 .toDouble(),
             3800.0);
}

void TstStatementBuild::grossLossAndDetail()
{
    TestDb t;
    StatementFixture fx(t);
    // A second purchase and a sale of 0 net for one account: with detail the accounts follow
    // their group, an account of 0 is left out.
    TestData::Masters(fx.files.masters).account(4, "Import Purchase", 7).account(5, "Idle Purchase", 7);
    // Brings the purchases from 5000 to 9000, enough to turn the gross profit into a loss.
    fx.voucher(6, "2023-09-01", 4, "2", 4000);
    // Stock values of 0 give no stock rows, so the list starts with the purchases.
    const QList<StatementBuildRow> rows =
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 0, 0, true);
    // Only the five rows of section 1 are compared. Import Purchase (4) stands before Purchase
    // Account (3), so accounts are not listed by their id, and account 5 without entries is
    // absent. Group and account lines both show amounts, the latter being the former's breakdown.
    QCOMPARE(statementRowTexts(rows).mid(0, 5),
             (QStringList{"1 1 | Purchase Accounts 9000.00 [7/0] | -",
                          "2 1 | Import Purchase 4000.00 [7/4] | Sales Accounts 8000.00 [6/0]",
                          "3 1 | Purchase Account 5000.00 [7/3] | Sales Account 8000.00 [6/2]",
                          "4 1 | Direct Expenses 200.00 [9/0] | -", "5 1 | Freight 200.00 [9/40] | -"}));
    // Purchases and freight exceed the sales: a gross loss of 1200 carried to the left.
    QCOMPARE(StatementBuild::sectionDiffs(rows).at(1).preDiff, -1200.0);
}

void TstStatementBuild::midYearLeavesOpeningBalancesOut()
{
    TestDb t;
    StatementFixture fx(t);
    // 700 brought forward on Rent counts from the year's first day only.
    TestData::Year(fx.files.year).openingBalance(41, 10, 700);
    // From 1 July on, just the rent of 1500 and the commission of 300 remain. Section 1 then has
    // no rows at all, and the numbering starts at 1 with section 2.
    StatementBuild::Period p = StatementFixture::year();
    p.from = QDate(2023, 7, 1);
    QCOMPARE(statementRowTexts(StatementBuild::profitAndLossRows(fx.files, p, 0, 0, false)),
             (QStringList{"1 2 | Indirect Expenses 1500.00 [10/0] | -",
                          "2 2 | - | Indirect Incomes 300.00 [12/0]"}));
    // Over the full year the 700 is added to the 1500 of rent, giving 2200.
    QCOMPARE(
        statementRowTexts(StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 0, 0, false))
            .at(2),
        QString("3 2 | Indirect Expenses 2200.00 [10/0] | -"));
}

void TstStatementBuild::expenseGroupsWithoutFlagsAndByGroupId()
{
    TestDb t;
    StatementFixture fx(t);
    // An expense group without flags is an indirect expense; two groups of one name (an older
    // file may hold them) stay apart.
    db::exec(fx.files.masters, "DROP INDEX ActGrpMstUniqueName");
    // Both kinds of missing flags are covered, a null for group 31 and an empty text for group 32.
    // Group 31 repeats the name of group 10, which the unique index would refuse, hence its
    // removal beforehand.
    TestData::Masters(fx.files.masters)
        .group(31, "Indirect Expenses", "EXPN", {{"ActGrpExt", QVariant()}})
        .group(32, "Office", "EXPN", {{"ActGrpExt", ""}})
        .account(60, "Bank charges", 31)
        .account(61, "Stationery", 32);
    fx.voucher(6, "2023-09-01", 60, "2", 50);
    fx.voucher(7, "2023-09-02", 61, "2", 70);
    const QList<StatementBuildRow> rows =
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false);
    // The first three rows are those of workedExample and are skipped. Groups 10 and 31 keep
    // separate lines and amounts, which shows that the rows are gathered by group id and not by
    // name.
    QCOMPARE(statementRowTexts(rows).mid(3),
             (QStringList{"4 2 | Indirect Expenses 1500.00 [10/0] | -",
                          "5 2 | Indirect Expenses 50.00 [31/0] | Indirect Incomes 300.00 [12/0]",
                          "6 2 | Office 70.00 [32/0] | -"}));
    // 2600 less the new expenses of 50 and 70.
    QCOMPARE(StatementBuild::yearResult(fx.files, StatementFixture::year(), 1000, 2000), 2480.0);
}

// No vouchers and no stock values: the result is an empty list, not rows of zeros, and empty rows
// in turn give no section differences.
void TstStatementBuild::emptyYear()
{
    TestDb t;
    StatementFixture fx(t);
    db::exec(fx.files.year, "delete from File1");
    db::exec(fx.files.year, "delete from File2");
    QVERIFY(StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 0, 0, true).isEmpty());
    QVERIFY(StatementBuild::sectionDiffs({}).isEmpty());
}

// The result of 2600 is split by the partners' shares: 60% is 1560, so Anil has 6000 + 1560 =
// 7560, and 40% is 1040, so Binod has 4000 + 1040 = 5040. Together they make the 12600 of the
// Capital Account, which equals cash of 10600 and closing stock of 2000.
void TstStatementBuild::balanceSheetWithPartners()
{
    TestDb t;
    StatementFixture fx(t);
    const StatementBuild::BalanceSheet sheet =
        StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, false);
    QCOMPARE(sheet.result, 2600.0);
    QVERIFY(!sheet.capitalAccountMissing);
    QCOMPARE(statementRowTexts(sheet.rows),
             (QStringList{
                 "1 1 | Capital Account 12600.00 [1/0] | Cash-in-hand 10600.00 [2/0]",
                 "2 1 | Anil 's Capital 7560.00 [1/50] | -", "3 1 | Balance = 6000.00 Cr none [1/50] | -",
                 "4 1 | Add profit 60% = 1560 none [1/50] | -", "5 1 | Binod 's Capital 5040.00 [1/51] | -",
                 "6 1 | Balance = 4000.00 Cr none [1/51] | -", "7 1 | Add profit 40% = 1040 none [1/51] | -",
                 "8 1 | - | Closing stock value. 2000.00 [0/0]"}));
    // The two sides are equal.
    QCOMPARE(statementTotal(sheet.rows, true), 12600.0);
    QCOMPARE(statementTotal(sheet.rows, false), 12600.0);
    // The result and each partner's capital go to the settings file; a second run updates them.
    const StatementBuild::StockValues values{1000, 2000};
    // Saved twice on purpose: the counts of one StkSet row and two StkSet1 rows, one for each
    // partner, fail if the second call inserts again.
    StatementBuild::saveBalanceSheetValues(fx.files.settings, 1, 2, values, sheet);
    StatementBuild::saveBalanceSheetValues(fx.files.settings, 1, 2, values, sheet);
    QCOMPARE(db::scalar(fx.files.settings, "SELECT COUNT(*) FROM StkSet").toInt(), 1);
    QCOMPARE(
        db::scalar(fx.files.settings, "SELECT Prof FROM StkSet WHERE NewId = 1 AND OldId = 2").toDouble(),
        2600.0);
    QCOMPARE(db::scalar(fx.files.settings, "SELECT ClStkVal FROM StkSet").toDouble(), 2000.0);
    QCOMPARE(db::scalar(fx.files.settings, "SELECT COUNT(*) FROM StkSet1").toInt(), 2);
    QCOMPARE(db::scalar(fx.files.settings, "SELECT Amt FROM StkSet1 WHERE ActId = 50").toDouble(), 7560.0);
    QCOMPARE(db::scalar(fx.files.settings, "SELECT Amt FROM StkSet1 WHERE ActId = 51").toDouble(), 5040.0);
    // With detail, the cash account follows its group on the right.
    const StatementBuild::BalanceSheet detailed =
        StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, true);
    QCOMPARE(statementRowTexts(detailed.rows).at(1),
             QString("2 1 | Anil 's Capital 7560.00 [1/50] | Cash 10600.00 [2/1]"));
}

// Both periods begin or end on days that have entries, to show that the To day itself is included.
// The sides column is the total expected on the left and on the right alike.
void TstStatementBuild::balanceSheetOnEntryDays_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<double>("result");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<double>("sides");
    // From the purchase of 10 April to the rent of 10 July: the commission of 10 August is not in.
    // Result 8000 + 2000 - 1000 - 5000 - 200 - 1500 = 2300; cash 9000 - 5000 - 200 + 8000 - 1500.
    QTest::newRow("10 April to 10 July")
        << QDate(2023, 4, 10) << QDate(2023, 7, 10) << 2300.0
        << QStringList{"1 1 | Capital Account 12300.00 [1/0] | Cash-in-hand 10300.00 [2/0]",
                       "2 1 | Anil 's Capital 7380.00 [1/50] | -",
                       "3 1 | Balance = 6000.00 Cr none [1/50] | -",
                       "4 1 | Add profit 60% = 1380 none [1/50] | -",
                       "5 1 | Binod 's Capital 4920.00 [1/51] | -",
                       "6 1 | Balance = 4000.00 Cr none [1/51] | -",
                       "7 1 | Add profit 40% = 920 none [1/51] | -",
                       "8 1 | - | Closing stock value. 2000.00 [0/0]"}
        << 12300.0;
    // To the commission's day: everything of the year is in.
    QTest::newRow("10 May to 10 August")
        << QDate(2023, 5, 10) << QDate(2023, 8, 10) << 2600.0
        << QStringList{"1 1 | Capital Account 12600.00 [1/0] | Cash-in-hand 10600.00 [2/0]",
                       "2 1 | Anil 's Capital 7560.00 [1/50] | -",
                       "3 1 | Balance = 6000.00 Cr none [1/50] | -",
                       "4 1 | Add profit 60% = 1560 none [1/50] | -",
                       "5 1 | Binod 's Capital 5040.00 [1/51] | -",
                       "6 1 | Balance = 4000.00 Cr none [1/51] | -",
                       "7 1 | Add profit 40% = 1040 none [1/51] | -",
                       "8 1 | - | Closing stock value. 2000.00 [0/0]"}
        << 12600.0;
}

// The second row begins on 10 May, after the purchase of 10 April, and still expects the full
// 2600. The balance sheet thus counts all entries up to To, whatever From says, whereas the profit
// and loss rows drop what lies before From.
void TstStatementBuild::balanceSheetOnEntryDays()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(double, result);
    QFETCH(QStringList, expected);
    QFETCH(double, sides);
    TestDb t;
    StatementFixture fx(t);
    StatementBuild::Period p = StatementFixture::year();
    p.from = from;
    p.to = to;
    const StatementBuild::BalanceSheet sheet = StatementBuild::balanceSheet(fx.files, p, 1000, 2000, false);
    QCOMPARE(sheet.result, result);
    QCOMPARE(statementRowTexts(sheet.rows), expected);
    QCOMPARE(statementTotal(sheet.rows, true), sides);
    QCOMPARE(statementTotal(sheet.rows, false), sides);
}

void TstStatementBuild::singlePartnerLoss()
{
    TestDb t;
    StatementFixture fx(t);
    // Binod's capital moves to Anil, who takes the whole result; no closing stock makes a loss.
    db::exec(fx.files.masters, "delete from ActMst where ActId = 51");
    // The share must become 100, or part of the result would be assigned to nobody once Binod is
    // gone. His 4000 is moved as well: credit balances are stored negative, so Anil's opening
    // amount becomes -10000.
    db::exec(fx.files.masters, "update ActExt set CapShare = 100 where ActId = 50");
    db::exec(fx.files.year, "update OpBal set OpAmt = -10000 where ActId = 50");
    db::exec(fx.files.year, "delete from OpBal where ActId = 51");
    // Raises the rent from 1500 to 4600, and lowers the cash from 10600 to 7500.
    fx.voucher(6, "2023-09-01", 41, "2", 3100);
    const StatementBuild::BalanceSheet sheet =
        StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 0, false);
    // 0 - 1000 - (5000 + 200 - 8000 + 4600 - 300) = -2500
    QCOMPARE(sheet.result, -2500.0);
    // The loss reduces the capital: 10000 - 2500 = 7500, which is also the cash left. The minus
    // sign directly follows the equals sign in the text, unlike the space in "Add profit 60% =
    // 1560".
    QCOMPARE(statementRowTexts(sheet.rows).mid(0, 4),
             (QStringList{"1 1 | Capital Account 7500.00 [1/0] | Cash-in-hand 7500.00 [2/0]",
                          "2 1 | Anil 's Capital 7500.00 [1/50] | -",
                          "3 1 | Balance = 10000.00 Cr none [1/50] | -",
                          "4 1 | Deduct loss 100% =-2500 none [1/50] | -"}));
    QCOMPARE(statementTotal(sheet.rows, true), statementTotal(sheet.rows, false));
}

void TstStatementBuild::noCapitalAccountStillTallies()
{
    TestDb t;
    StatementFixture fx(t);
    // The capital stands in the opening difference account instead.
    db::exec(fx.files.masters, "delete from ActMst where ActGrpId = 1");
    // Moves the whole opening capital of 10000 to account 13 with no group, and the next statement
    // removes Binod's part so that it is not counted twice.
    db::exec(fx.files.year, "update OpBal set ActId = 13, ActGrpId = 0, OpAmt = -10000 where ActId = 50");
    db::exec(fx.files.year, "delete from OpBal where ActId = 51");
    const StatementBuild::BalanceSheet sheet =
        StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, false);
    QVERIFY(sheet.capitalAccountMissing);
    QVERIFY(sheet.capital.isEmpty());
    // Without partners the result stands on the left by itself. The opening difference keeps its
    // negative sign on the right and is counted there: 10600 + 2000 - 10000 = 2600, so both sides
    // still agree.
    QCOMPARE(statementRowTexts(sheet.rows),
             (QStringList{"1 1 | Net Profit 2600.00 [0/0] | Cash-in-hand 10600.00 [2/0]",
                          "2 1 | - | Closing stock value. 2000.00 [0/0]",
                          "3 1 | - | Opening Balance Difference  -10000.00 [0/0]"}));
    QCOMPARE(statementTotal(sheet.rows, true), 2600.0);
    QCOMPARE(statementTotal(sheet.rows, false), 2600.0);
    QCOMPARE(
        StatementBuild::noCapitalAccountText(),
        QString("Please create capital account.\nThere is no any capital account. The balance sheet may not "
                "tally."));
}

// A run and its differences are written together or not at all. After the failed second write no
// rows may remain in PLStd, not even those of the first successful run, and the session must hold
// run 0 again.
void TstStatementBuild::failingWriteLeavesNothing()
{
    TestDb t;
    StatementFixture fx(t);
    const QList<StatementBuildRow> rows =
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false);
    StatementBuild::Session s;
    StatementBuild::writeRun(s, fx.files.work, rows);
    // Only inserts into PLStdDiff are refused, so the rows for PLStd raise no error themselves and
    // still have to be undone.
    db::exec(fx.files.work, "CREATE TRIGGER PLStdDiffFails BEFORE INSERT ON PLStdDiff "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    QVERIFY_THROWS_EXCEPTION(db::DbError, StatementBuild::writeRun(s, fx.files.work, rows));
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM PLStd").toInt(), 0);
    QCOMPARE(s.runId(), qint64(0));
}

// The texts are compared exactly, dots included: the first profit and loss label has none, and
// those of the balance sheet have a space before them. The balance sheet shows just its own two
// steps, although it works out the year's result too.
void TstStatementBuild::stepTexts()
{
    TestDb t;
    StatementFixture fx(t);
    StatementLabels pl;
    StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false, &pl);
    QCOMPARE(pl.labels, (QStringList{"Step 1 of 5", "Step 2 of 5...", "Step 3 of 5...", "Step 4 of 5...",
                                     "Step 5 of 5..."}));
    StatementLabels bs;
    StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, false, &bs);
    QCOMPARE(bs.labels, (QStringList{"Step 1 of 2 ...", "Step 2 of 2 ..."}));
}

ZENTAVO_TEST_GUILESS_MAIN(TstStatementBuild)
#include "tst_statementbuild.moc"
