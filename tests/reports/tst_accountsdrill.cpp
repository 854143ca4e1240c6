// The accounts drill-down: the rows of each level on the fixture year, exactly, and the window's
// Enter and Esc from groups down to a posting and back.
#include "AccountsDrill.h"
#include "FormRegistry.h"
#include "FurModTemp.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "ReportForms.h"
#include "StepsSeen.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TrialFixture.h"
#include "db/Query.h"
#include "frmActTally.h"

#include <QPushButton>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace {

// The dates here are the same as those init() puts into the globals. Direct calls take this scope
// and the window tests rely on the opened fixture, so both have to cover the same year for their
// figures to agree.
AccountsDrill::Scope drillScope(const TrialFixture& fx)
{
    return AccountsDrill::Scope{fx.files.year, fx.files.masters, 1, 2, QDate(2023, 4, 1), QDate(2024, 3, 31)};
}

// "text|debit|credit|balance" per row, as the window shows them.
QStringList drillTexts(const QList<AccountsDrill::SummaryRow>& rows)
{
    // Rows keep the order they were returned in, so a comparison pins the sorting as well as the
    // figures. Amounts pass through the same text helpers for every level, and a zero balance
    // comes out as "0.00 Dr".
    QStringList list;
    for (const AccountsDrill::SummaryRow& r : rows)
        list << QStringList{r.text, AccountsDrill::amountText(r.debit), AccountsDrill::amountText(r.credit),
                            AccountsDrill::balanceText(r.balance)}
                    .join(u'|');
    return list;
}

// "docNo|type|account|debit|credit|file1Id|docId" per posting.
QStringList drillPostings(const QList<AccountsDrill::PostingRow>& rows)
{
    QStringList list;
    // Debit and credit are written here as plain numbers, not through amountText, so a sale of
    // 10000 is expected as "10000" and an unused side as "0".
    for (const AccountsDrill::PostingRow& r : rows)
        list << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(r.docNo, r.type, r.account)
                    .arg(r.debit)
                    .arg(r.credit)
                    .arg(r.file1Id)
                    .arg(r.docId);
    return list;
}

} // namespace

// The first four tests call the level functions directly and compare whole rows. The rest drive
// frmActTally over the same fixture, so a failure in both halves points at the figures and a
// failure in the window tests alone points at the navigation. Each slot ending in _data supplies
// the rows for the slot of the same name.
class TstAccountsDrill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so globals
    // changed by one case, for instance by opening the fixture, do not reach the next.
    void init()
    {
        resetGlobals();
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void groupsAndAccounts();
    void twelveMonths_data();
    void twelveMonths();
    void daysOfAMonth_data();
    void daysOfAMonth();
    void postingsOfADay_data();
    void postingsOfADay();
    void windowFromAnAccount();
    void windowFromTheGroups();
    void openedByTheMenuAtTheGroups();
    void emptyLevelsSaySo();
};

void TstAccountsDrill::groupsAndAccounts()
{
    TestDb t;
    // The fixture is built on the TestDb and must be declared after it: locals are destroyed in
    // reverse order, so the database outlives the fixture. The other tests keep the same order.
    TrialFixture fx(t);
    // The empty group has no movement and no balance; the opening balances count as movement.
    QCOMPARE(drillTexts(AccountsDrill::groups(drillScope(fx))),
             (QStringList{"Cash-in-hand|11300.00|0.00|11300.00 Dr", "Duties & Taxes|0.00|1250.00|1250.00 Cr",
                          "Sales Accounts|0.00|11500.00|11500.00 Cr",
                          "Sundry Debtors|17750.00|9300.00|8450.00 Dr"}));
    // Zeta Stores nets to 0 but moved in the year.
    QCOMPARE(
        drillTexts(AccountsDrill::accounts(drillScope(fx), 4)),
        (QStringList{"Anand Agencies|0.00|300.00|300.00 Cr", "Ramesh Traders|16750.00|8000.00|8750.00 Dr",
                     "Zeta Stores|1000.00|1000.00|0.00 Dr"}));
    // An empty group gives an empty list and no error. The message about it is the window's job,
    // tested in emptyLevelsSaySo().
    QVERIFY(AccountsDrill::accounts(drillScope(fx), 9).isEmpty());
}

void TstAccountsDrill::twelveMonths_data()
{
    QTest::addColumn<qint64>("actId");
    QTest::addColumn<QStringList>("months");
    // A month without movement still gets a row and repeats the running balance, so July reads
    // "July|0.00|0.00|8250.00 Dr". The running balance goes 5000 + 11250 = 16250, less 8000 =
    // 8250, plus 500 = 8750, which is the year's balance of Ramesh Traders in groupsAndAccounts().
    const QString none = QStringLiteral("|0.00|0.00|");
    // The opening debit is part of April's debits.
    QTest::newRow("Ramesh Traders")
        << qint64(10) << QStringList{"April|5000.00|0.00|5000.00 Dr",  "May|11250.00|0.00|16250.00 Dr",
                                     "June|0.00|8000.00|8250.00 Dr",   "July" + none + "8250.00 Dr",
                                     "August" + none + "8250.00 Dr",   "September" + none + "8250.00 Dr",
                                     "October" + none + "8250.00 Dr",  "November" + none + "8250.00 Dr",
                                     "December" + none + "8250.00 Dr", "January" + none + "8250.00 Dr",
                                     "February" + none + "8250.00 Dr", "March|500.00|0.00|8750.00 Dr"};
    // Account 0, as a blank trial balance line opens it: twelve empty months.
    QStringList empty;
    // The names run from April because the rows follow the accounting year, not the calendar year.
    for (const char* m : {"April", "May", "June", "July", "August", "September", "October", "November",
                          "December", "January", "February", "March"})
        empty << QString::fromLatin1(m) + none + "0.00 Dr";
    QTest::newRow("account 0") << qint64(0) << empty;
}

void TstAccountsDrill::twelveMonths()
{
    QFETCH(qint64, actId);
    QFETCH(QStringList, months);
    TestDb t;
    TrialFixture fx(t);
    StepsSeen seen;
    const QList<AccountsDrill::SummaryRow> rows = AccountsDrill::months(drillScope(fx), actId, &seen);
    QCOMPARE(drillTexts(rows), months);
    // Each month read is told to the progress box: a busy account's year takes seconds.
    QCOMPARE(seen.steps, StepsSeen::everyStep(12));
    // January to March belong to the next calendar year, so each row carries its own year. days()
    // needs month and year together to find the right days.
    QCOMPARE(rows.first().month, 4);
    QCOMPARE(rows.first().year, 2023);
    QCOMPARE(rows.last().month, 3);
    QCOMPARE(rows.last().year, 2024);
}

void TstAccountsDrill::daysOfAMonth_data()
{
    QTest::addColumn<qint64>("actId");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("days");
    QTest::newRow("the year's first day carries the opening")
        << qint64(1) << 4 << 2023 << QStringList{"01-Apr-2023|2000.00|0.00|2000.00 Dr"};
    // Both receipts fall into one row: 8000 + 1000 = 9000. The balance is carried from before the
    // month, 2000 + 9000 = 11000, so days() cannot start a month from zero.
    QTest::newRow("two receipts on one day")
        << qint64(1) << 6 << 2023 << QStringList{"15-Jun-2023|9000.00|0.00|11000.00 Dr"};
    QTest::newRow("a sale") << qint64(10) << 5 << 2023
                            << QStringList{"10-May-2023|11250.00|0.00|16250.00 Dr"};
    // Unlike the months, days without postings are left out instead of being shown with zeros.
    QTest::newRow("a month without postings") << qint64(10) << 8 << 2023 << QStringList{};
}

void TstAccountsDrill::daysOfAMonth()
{
    QFETCH(qint64, actId);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QStringList, days);
    TestDb t;
    TrialFixture fx(t);
    StepsSeen seen;
    // Rows and steps are checked apart because they differ: August gives no row for account 10 and
    // still has to report 31 steps.
    QCOMPARE(drillTexts(AccountsDrill::days(drillScope(fx), actId, month, year, &seen)), days);
    // Each day read is told, with or without postings on it.
    QCOMPARE(seen.steps, StepsSeen::everyStep(QDate(year, month, 1).daysInMonth()));
}

void TstAccountsDrill::postingsOfADay_data()
{
    QTest::addColumn<qint64>("actId");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("postings");
    // The codes are looked up from the document numbers 7, 67 and 64, which are also the last
    // field of each expected posting.
    const QString sale = FurModTemp::GetDocTypeCode(7);
    const QString rcpt = FurModTemp::GetDocTypeCode(67);
    const QString jv = FurModTemp::GetDocTypeCode(64);
    // The header posts the account: one line per other posting, on the header's side.
    QTest::newRow("header posts") << qint64(10) << QDate(2023, 5, 10)
                                  << QStringList{"S/1|" + sale + "|Sales|10000|0|1|7",
                                                 "S/1|" + sale + "|VAT Output|1250|0|1|7"};
    // A line posts it: the header's account, on the line's side.
    QTest::newRow("line posts") << qint64(10) << QDate(2023, 6, 15)
                                << QStringList{"R/1|" + rcpt + "|Cash|0|8000|3|67"};
    QTest::newRow("two vouchers in order") << qint64(1) << QDate(2023, 6, 15)
                                           << QStringList{"R/1|" + rcpt + "|Ramesh Traders|8000|0|3|67",
                                                          "R/2|" + rcpt + "|Zeta Stores|1000|0|4|67"};
    // Header and line both post it: listed as the header's posting.
    QTest::newRow("header and line post it")
        << qint64(10) << QDate(2023, 8, 1) << QStringList{"J/1|" + jv + "|Ramesh Traders|100|0|8|64"};
    QTest::newRow("a day without postings") << qint64(10) << QDate(2023, 8, 2) << QStringList{};
}

void TstAccountsDrill::postingsOfADay()
{
    QFETCH(qint64, actId);
    QFETCH(QDate, day);
    QFETCH(QStringList, postings);
    TestDb t;
    TrialFixture fx(t);
    // The voucher is added for every data row but dated 1 August, a day the other rows do not ask
    // for, so their results stay as they are.
    TestData::Year(fx.files.year)
        .posting(TestData::Posting(64, "J/", 1, "2023-08-01").account(10, 4, "1", 100).line(10, 4, "2", 100));
    QCOMPARE(drillPostings(AccountsDrill::postings(drillScope(fx), actId, day)), postings);
}

void TstAccountsDrill::windowFromAnAccount()
{
    TestDb t;
    TrialFixture fx(t);
    // The window is given no scope, unlike the direct calls, so the fixture has to be opened
    // before the window is built.
    fx.open();
    MsgRecorder boxes;
    // The window has no parent and the test never deletes it. The QPointer turns null when the
    // window is destroyed, which is how the end of the test sees that it closed and freed itself.
    QPointer<frmActTally> w = new frmActTally;
    QList<QPair<qint64, int>> opened;
    // The callback records the request in place of opening a document. It captures the list by
    // reference, so the list must live as long as the window can call it.
    w->setOpenDocument([&](qint64 file1Id, int docId) { opened.append({file1Id, docId}); });
    // The account comes before the group: 10 is Ramesh Traders, 4 is Sundry Debtors. Starting at
    // this level also decides where Esc leaves the window.
    w->DecideDisp("YER", 10, 4);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* year = w->findChild<QTreeWidget*>("lwYear");
    QCOMPARE(w->currentList(), year);
    QCOMPARE(year->topLevelItemCount(), 12);
    QCOMPARE(w->findChild<QLabel*>("lblAct")->text(), QString("Ramesh Traders"));
    QCOMPARE(w->findChild<QLabel*>("lblGrp")->text(), QString("Sundry Debtors"));
    QCOMPARE(year->property("PrintTitle").toString(), QString("Monthly accounts summary of Ramesh Traders~"));
    QCOMPARE(year->property("Tag").toString(), QString("NOENTER"));
    QCOMPARE(year->topLevelItem(0)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));
    // A month without postings lists no day, and Enter there does nothing.
    year->setCurrentItem(year->topLevelItem(4));
    // Rows count from April as 0, so row 4 is August and row 1, used further down, is May.
    QTest::keyClick(year, Qt::Key_Return);
    // This pointer is fetched once and used again for May, so the window must refill the same list
    // and not replace it with a new one.
    auto* month = w->findChild<QTreeWidget*>("lwMonth");
    QCOMPARE(w->currentList(), month);
    QCOMPARE(month->topLevelItemCount(), 0);
    QTest::keyClick(month, Qt::Key_Return);
    QCOMPARE(w->currentList(), month);
    QTest::keyClick(month, Qt::Key_Escape);
    QCOMPARE(w->currentList(), year);
    // May: the day of the sale, its postings, the document behind one.
    year->setCurrentItem(year->topLevelItem(1));
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(month->topLevelItemCount(), 1);
    QCOMPARE(w->findChild<QLabel*>("lblMonth")->text(), QString("May"));
    // No row is selected first, so filling a list has to leave a current row for Enter to act on.
    // The same holds for the postings below.
    QTest::keyClick(month, Qt::Key_Return);
    auto* day = w->findChild<QTreeWidget*>("lwDay");
    QCOMPARE(w->currentList(), day);
    QCOMPARE(day->topLevelItemCount(), 2);
    QCOMPARE(day->topLevelItem(1)->text(3), QString("VAT Output"));
    QCOMPARE(day->topLevelItem(1)->text(4), QString("1250.00"));
    // In the postings list the side that is not used shows "0", not "0.00" as in the summaries.
    QCOMPARE(day->topLevelItem(1)->text(5), QString("0"));
    QCOMPARE(w->findChild<QLabel*>("lblDay")->text(), QString("10-May-2023"));
    QCOMPARE(day->property("PrintTitle").toString(),
             QString("Transactions of 10-May-2023 for Ramesh Traders~"));
    QCOMPARE(day->topLevelItem(1)->textAlignment(5), int(Qt::AlignRight | Qt::AlignVCenter));
    QTest::keyClick(day, Qt::Key_Return);
    // Both postings of the day belong to the same voucher, file1Id 1 and docId 7, so the expected
    // pair does not depend on which row is current.
    QCOMPARE(opened, (QList<QPair<qint64, int>>{{1, 7}}));
    // Esc climbs back: the days as they were, the months, then the window closes.
    QTest::keyClick(day, Qt::Key_Escape);
    QCOMPARE(w->currentList(), month);
    QCOMPARE(month->topLevelItemCount(), 1);
    QTest::keyClick(month, Qt::Key_Escape);
    QCOMPARE(w->currentList(), year);
    QTest::keyClick(year, Qt::Key_Escape);
    // The window was opened at the months, so Esc there has no level to return to and closes it.
    // QTRY_VERIFY keeps the event loop running until the deletion has taken place.
    QTRY_VERIFY(!w);
    QCOMPARE(boxes.count(), 0);
}

void TstAccountsDrill::windowFromTheGroups()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    MsgRecorder boxes;
    QPointer<frmActTally> w = new frmActTally;
    // The level is given in lower case here and as "GRP" by the menu test; both must lead to the
    // group list.
    w->DecideDisp("grp");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* groups = w->findChild<QTreeWidget*>("lwActGrp");
    QCOMPARE(w->currentList(), groups);
    QCOMPARE(groups->topLevelItemCount(), 4);
    // Groups are listed by name, so the last of the four is Sundry Debtors. Row 1 of its accounts
    // is then Ramesh Traders, whose April balance of 5000.00 Dr proves that the right account was
    // opened.
    groups->setCurrentItem(groups->topLevelItem(3));
    QTest::keyClick(groups, Qt::Key_Return);
    auto* accounts = w->findChild<QTreeWidget*>("lwAct");
    QCOMPARE(w->currentList(), accounts);
    QCOMPARE(accounts->topLevelItemCount(), 3);
    accounts->setCurrentItem(accounts->topLevelItem(1));
    QTest::keyClick(accounts, Qt::Key_Return);
    auto* year = w->findChild<QTreeWidget*>("lwYear");
    QCOMPARE(w->currentList(), year);
    QCOMPARE(year->topLevelItem(0)->text(3), QString("5000.00 Dr"));
    // Come down from the accounts, Esc goes back to them, then to the groups.
    QTest::keyClick(year, Qt::Key_Escape);
    // The same Esc closed the window in windowFromAnAccount(). Where it leads depends on the level
    // the window was opened at, not on the current list alone.
    QCOMPARE(w->currentList(), accounts);
    QTest::keyClick(accounts, Qt::Key_Escape);
    QCOMPARE(w->currentList(), groups);
    // The levels that only the window itself reaches change nothing; an unknown one closes.
    w->DecideDisp("MON");
    QCOMPARE(w->currentList(), groups);
    w->DecideDisp("XYZ");
    QTRY_VERIFY(!w);
    QCOMPARE(boxes.count(), 0);
}

void TstAccountsDrill::openedByTheMenuAtTheGroups()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    // Registration has to come before create(), which finds the window by its form name.
    ReportForms::registerForms();
    MsgRecorder boxes;
    // As "Accounts Info" asks for it.
    std::unique_ptr<QWidget> w(FormRegistry::create(FormRequest{.formName = QStringLiteral("frmActTally"),
                                                                .focus = QStringLiteral("lwActGrp"),
                                                                .startLevel = QStringLiteral("GRP")}));
    // The registry hands back a plain QWidget. The cast proves that the name leads to this window
    // class, and the check after it stops the test before a null pointer is used.
    auto* tally = qobject_cast<frmActTally*>(w.get());
    QVERIFY(tally);
    QCOMPARE(tally->currentList()->objectName(), QString("lwActGrp"));
    QCOMPARE(tally->currentList()->topLevelItemCount(), 4);
    // Every group read is counted, the empty one too.
    QCOMPARE(tally->findChild<QLabel*>("PicMsg")->text(), QString("Completed 5 A/c groups"));
    // Print with neither printing mode chosen does nothing.
    tally->findChild<QPushButton*>("cmdPrint")->click();
    QCOMPARE(boxes.count(), 0);
}

void TstAccountsDrill::emptyLevelsSaySo()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    MsgRecorder boxes;
    // Group 9 holds no account.
    frmActTally w;
    // This window is a local object, so the test must not take it down a path that closes and
    // deletes it, such as an unknown level name.
    w.DecideDisp("grp");
    QCOMPARE(boxes.count(), 0);
    w.DecideDisp(AccountsDrill::kAccounts, 0, 9);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("There are no accounts under this gruop."));
    QCOMPARE(boxes.last().title, QString("Informative message"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    // The four groups shown before must not remain in view when the new level turns out to be
    // empty.
    QCOMPARE(w.currentList()->topLevelItemCount(), 0);
    // A company without groups.
    db::exec(fx.files.masters, "delete from ActGrpMst");
    // Asking for the groups again must read the table again: rows kept from the first call would
    // hide that they are now gone.
    w.DecideDisp("grp");
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QString("There are no accounts groups."));
    QCOMPARE(boxes.last().title, QString("Informative message"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    QCOMPARE(w.currentList()->topLevelItemCount(), 0);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it.
ZENTAVO_TEST_MAIN(TstAccountsDrill)
#include "tst_accountsdrill.moc"
