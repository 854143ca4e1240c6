// The credit limit report and the reminder letters: the balances they store, what they print, the
// text file of the credit limit report, and the runs they keep.
#include "BillWiseFixture.h"
#include "CreditLimit.h"
#include "Globals.h"
#include "ReminderLetters.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QTest>

namespace {

// Gives one run's stored balances as "ActId:balance" in account order. The two fixed decimals let
// doubles be compared as text, so 0.01 on account 13 reads "13:0.01". Rows of other runs stay out
// of the list.
QStringList creditLimitBalances(const QSqlDatabase& work, qint64 runId)
{
    QStringList out;
    QSqlQuery q = db::exec(work, "select ActId, ActBal from ActBal where RunId = ? order by ActId", {runId});
    while (q.next())
        out << q.value(0).toString() + ":" + QString::number(q.value(1).toDouble(), 'f', 2);
    return out;
}

// Unlike creditLimitBalances, this reads the rows of every run, in the order they were inserted,
// so a test can see what one run does to another's rows. RunId is selected but left out of the
// text.
QStringList reminderRows(const QSqlDatabase& work)
{
    QStringList out;
    QSqlQuery q = db::exec(work, "select RunId, ActId, DrBal from RemLet order by RemLetRowId");
    while (q.next())
        out << q.value(1).toString() + ":" + QString::number(q.value(2).toDouble(), 'f', 2);
    return out;
}

} // namespace

// A test that needs data makes its own TestDb and fixture, so no test depends on rows left by
// another or on the order they run in.
class TstCreditLimit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function. The globals are shared by the whole process,
    // so they are reset first and then given the values that the text file's heading and the
    // reminder letter's request are checked against.
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().strCompName = "Velmora Test Co";
        g().strCompAdd1 = "1 Main Road";
        g().strCompCity = "Pune";
        g().strWorkDb = "/data/DataWork.mdb";
        g().strMasterDb = "/data/M1.sdb";
    }
    void balancesOfTheGroup();
    void onlyAccountsWithALimitPrint();
    void emptyGroupGivesEmptyRun();
    void groupCheck();
    void textFile();
    void fileNameGetsTxt();
    void debtorsWithADebitBalance();
    void reminderRuns();
    void previewAndPrintHandTheSameData();
};

void TstCreditLimit::balancesOfTheGroup()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"ActBal"});
    // The return value is the number of balances stored, one for each of the four accounts, the
    // zero one included.
    QCOMPARE(CreditLimit::build(run, 4, QDate(2024, 3, 31), 1, 2, fx.balanceFiles()), 4);
    // A credit balance is stored negative; a zero balance is stored too.
    QCOMPARE(creditLimitBalances(fx.files.work, run.id(fx.files.work)),
             (QStringList{"10:10800.00", "11:-2500.00", "12:0.00", "13:0.01"}));
    // As on a day before the receipt, the sale stands whole.
    CreditLimit::build(run, 4, QDate(2023, 6, 14), 1, 2, fx.balanceFiles());
    // The 1000.00 between 11800.00 here and 10800.00 above is the receipt. The run id is asked for
    // again after the second build instead of being kept from the first.
    QCOMPARE(creditLimitBalances(fx.files.work, run.id(fx.files.work)).first(), QString("10:11800.00"));
    // The count has no RunId filter on purpose: had the second build added its rows beside the
    // first ones, it would be 8.
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from ActBal").toInt(), 4);
}

void TstCreditLimit::onlyAccountsWithALimitPrint()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"ActBal"});
    CreditLimit::build(run, 4, QDate(2024, 3, 31), 1, 2, fx.balanceFiles());
    // The balances come from the work file and the names and limits from the masters, so the build
    // has to come first. Four balances are stored, but accounts 12 and 13 give no line.
    const QList<CreditLimit::Line> lines =
        CreditLimit::lines(fx.files.masters, fx.files.work, run.id(fx.files.work), 1);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].name, QString("Ramesh Traders"));
    QCOMPARE(lines[0].limit, 10000.0);
    QCOMPARE(lines[0].balance, 10800.0);
    // 10800 less the limit of 10000.
    QCOMPARE(lines[0].excess(), 800.0);
    QCOMPARE(lines[1].name, QString("Suresh Stores"));
    QCOMPARE(lines[1].balance, -2500.0);
    // The excess stops at zero: a balance of -2500 against a limit of 5000 does not give -7500.
    QCOMPARE(lines[1].excess(), 0.0);
}

void TstCreditLimit::emptyGroupGivesEmptyRun()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"ActBal"});
    // The apostrophe in the name checks that the lookup copes with a quote in its value.
    const qint64 group = BillWiseReport::groupByName(fx.files.masters, 1, "Traders' Debtors");
    QCOMPARE(group, 101);
    QCOMPARE(CreditLimit::build(run, group, QDate(2024, 3, 31), 1, 2, fx.balanceFiles()), 0);
    // A build that stores nothing still gives the run a positive id, so an empty report can be
    // told from one that was never built.
    QVERIFY(run.id(fx.files.work) > 0);
    QVERIFY(CreditLimit::lines(fx.files.masters, fx.files.work, run.id(fx.files.work), 1).isEmpty());
}

void TstCreditLimit::groupCheck()
{
    // Group id 0 stands for no choice. The refusal also names the control to go to, which is the
    // group box of the credit limit window.
    const Documents::Refusal r = CreditLimit::checkGroup(0);
    QCOMPARE(r.text, QString("Please select the Group."));
    QCOMPARE(r.title, QString("Validation message"));
    QCOMPARE(r.focus, QString("CmbGroup"));
    QVERIFY(CreditLimit::checkGroup(4).ok());
}

void TstCreditLimit::textFile()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"ActBal"});
    CreditLimit::build(run, 4, QDate(2024, 3, 31), 1, 2, fx.balanceFiles());
    const QString title = CreditLimit::title("Sundry Debtors", QDate(2024, 3, 31));
    QCOMPARE(title, QString("Credit Limit Report for Sundry Debtors as on Date 31-Mar-2024"));
    // Each line ends in CR LF and the rules are 80 characters wide. The heading lines are centred
    // on that width: "Pune" has (80 - 4) / 2 = 38 blanks before it. Balances print without a sign,
    // so -2500 becomes 2500.00Cr, and where nothing is over the limit the line stops after the
    // balance with no trailing blanks.
    const QByteArray expected =
        "                                Velmora Test Co\r\n"
        "                                  1 Main Road\r\n"
        "                                      Pune\r\n"
        "\r\n"
        "Credit Limit Report for Sundry Debtors as on Date 31-Mar-2024\r\n"
        "--------------------------------------------------------------------------------\r\n"
        "Account Name                          Credit Limit         Balance    Over Limit\r\n"
        "--------------------------------------------------------------------------------\r\n"
        "Ramesh Traders                            10000.00      10800.00Dr        800.00\r\n"
        "Suresh Stores                              5000.00       2500.00Cr\r\n"
        "--------------------------------------------------------------------------------\r\n";
    // Only the lines and the title are passed in; the company heading comes from the globals set
    // in init.
    QCOMPARE(CreditLimit::text(CreditLimit::lines(fx.files.masters, fx.files.work, run.id(fx.files.work), 1),
                               title),
             expected);
}

void TstCreditLimit::fileNameGetsTxt()
{
    // Blanks around the name are dropped and ".Txt" is added. The folder does not depend on the
    // name.
    const QFileInfo f(CreditLimit::filePath(" CRL "));
    QCOMPARE(f.fileName(), QString("CRL.Txt"));
    QCOMPARE(f.absolutePath(), QFileInfo(CreditLimit::filePath("x")).absolutePath());
    QVERIFY(f.absolutePath().endsWith("/program"));
}

void TstCreditLimit::debtorsWithADebitBalance()
{
    TestDb t;
    BillWiseFixture fx(t);
    const QList<ReminderLetters::Debtor> d =
        ReminderLetters::debtors(fx.files.year, fx.files.masters, QDate(2024, 3, 31), 1, 2);
    // Suresh owes nothing (a credit), Dinesh has 0; a paisa is owed.
    QCOMPARE(d.size(), 2);
    QCOMPARE(d[0].name, QString("Ramesh Traders"));
    QCOMPARE(d[0].balance, 10800.0);
    QCOMPARE(d[1].name, QString("Kamal Agencies"));
    QCOMPARE(d[1].balance, 0.01);
    // The balance includes the day's own documents.
    QCOMPARE(ReminderLetters::debtors(fx.files.year, fx.files.masters, QDate(2023, 5, 10), 1, 2)[0].balance,
             11800.0);
    // One day earlier the documents of 10 May must not count yet, and a single debtor is listed.
    QCOMPARE(ReminderLetters::debtors(fx.files.year, fx.files.masters, QDate(2023, 5, 9), 1, 2).size(), 1);
}

void TstCreditLimit::reminderRuns()
{
    TestDb t;
    BillWiseFixture fx(t);
    const QList<ReminderLetters::Debtor> d =
        ReminderLetters::debtors(fx.files.year, fx.files.masters, QDate(2024, 3, 31), 1, 2);
    ReportRuns::Run run({"RemLet"});
    // A second run alive on the same table. It is filled first, and its row "13:0.01" has to
    // outlast everything done to the other run.
    ReportRuns::Run other({"RemLet"});
    ReminderLetters::fill(other, fx.files.work, {d[1]});
    // Nothing ticked: an empty run of its own.
    const qint64 empty = ReminderLetters::fill(run, fx.files.work, {});
    QVERIFY(empty > 0);
    QCOMPARE(reminderRows(fx.files.work), QStringList{"13:0.01"});
    ReminderLetters::fill(run, fx.files.work, {d[0]});
    // Filling a run again replaces its rows; otherwise "10:10800.00" would be listed twice below.
    const qint64 second = ReminderLetters::fill(run, fx.files.work, {d[0]});
    QCOMPARE(reminderRows(fx.files.work), (QStringList{"13:0.01", "10:10800.00"}));
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from RemLet where RunId = ?", {second}).toInt(), 1);
    // Ending a run deletes its own rows and no others.
    run.end();
    QCOMPARE(reminderRows(fx.files.work), QStringList{"13:0.01"});
}

void TstCreditLimit::previewAndPrintHandTheSameData()
{
    // The first argument is the run id, which comes back as the only selection parameter, and the
    // last is the destination, 0 for preview and 1 for print. No database is opened: the paths are
    // only compared as text.
    const Printing::ReportRequest preview = ReminderLetters::request(7, 2, QDate(2024, 3, 31), 0);
    const Printing::ReportRequest print = ReminderLetters::request(7, 2, QDate(2024, 3, 31), 1);
    QCOMPARE(preview.dataFiles(), print.dataFiles());
    QCOMPARE(preview.dataFile(0), QString("/data/DataWork.mdb"));
    QCOMPARE(preview.dataFile(1), QString("/data/M1.sdb"));
    QCOMPARE(preview.reportFileName(), QString("RptRemLetPlain.Rpt"));
    QCOMPARE(preview.formula("OnDate").toString(), QString("31-03-2024"));
    // No phone is set in init, so only the separator is left.
    QCOMPARE(preview.formula("CompPhone").toString(), QString(" / "));
    QCOMPARE(preview.selectionParams(), QVariantList{7});
    QCOMPARE(int(print.destination()), 1);
}

ZENTAVO_TEST_GUILESS_MAIN(TstCreditLimit)
#include "tst_creditlimit.moc"
