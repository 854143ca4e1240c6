// The bill-wise, credit limit and reminder templates laid out over runs of the small year: the
// rows and totals they print and the values the windows hand them.
#include "BillWiseFixture.h"
#include "BillWisePrint.h"
#include "CreditLimit.h"
#include "Globals.h"
#include "ReminderLetters.h"
#include "ReportEngine.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QTest>

namespace {

// The texts of every page, one string per page joined by "|".
QStringList billWisePrintPages(const Printing::ReportRequest& rq)
{
    // Neighbouring cells are joined in layout order, so one contains() check on "Total|10800.00"
    // proves both the values and that nothing was printed between them.
    const Printing::ReportDocument doc = Printing::buildReport(rq);
    QStringList out;
    for (const Printing::ReportPage& p : doc.pages)
        out << p.texts().join(u'|');
    return out;
}

// Call this after the fixture is built and before a request is made. The database paths point into
// the test's own folder, and the company name set here is the heading that oneReminderPerDebtor()
// looks for.
void billWisePrintGlobals(TestDb& t)
{
    resetGlobals();
    g().intCompId = 1;
    g().intYearId = 2;
    g().strCompName = "Velmora Test Co";
    g().strCompCity = "Pune";
    g().strWorkDb = t.path("DataWork.mdb");
    g().strMasterDb = t.path("M1.sdb");
}

} // namespace

// Most tests take the same path: fill a work table under a ReportRuns::Run, pass the run's id to a
// request, then lay the request out and search the page texts. The run must stay in scope until
// the pages are built, because ending a run removes its rows.
class TstBillWisePrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pendingBills();
    void adjustedBills();
    void letterCarriesTheAddress();
    void groupDetailAndSummary();
    void ageingColumnsAndFormulas();
    void creditLimitPrintsOnlyLimits();
    void oneReminderPerDebtor_data();
    void oneReminderPerDebtor();
    void fileNames();
};

void TstBillWisePrint::pendingBills()
{
    TestDb t;
    BillWiseFixture fx(t);
    billWisePrintGlobals(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::PendingOptions o;
    o.scope = BillWiseFixture::scope(QDate(2023, 7, 9));
    o.actId = 10;
    o.interestOn = true;
    o.rate = 18;
    BillWiseReport::buildPending(run, o, fx.files);
    // The rate is passed as the text of an input field. The blanks around " 18 " must be trimmed
    // before it goes into the caption, or the column would read "Int @  18 %".
    const Printing::ReportRequest rq =
        BillWisePrint::partyRequest(BillWisePrint::PartyReport::Pending, run.id(fx.files.work),
                                    "Ramesh Traders", 10, o.scope.asOn, " 18 ", fx.files.masters, {});
    QCOMPARE(rq.formula("Interest").toString(), QString("Int @ 18%"));
    QCOMPARE(rq.formula("OnDate").toString(), QString("09-Jul-2023"));
    const QStringList pages = billWisePrintPages(rq);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains("Pending bills of Ramesh Traders as on 09-Jul-2023"), qPrintable(pages[0]));
    // The interest is 11200 * 18 * 30 / 36500 = 165.698, printed as 165.70. The 30 days run from
    // the due date, 9 June, to 9 July.
    QVERIFY2(pages[0].contains("10/05/2023|S/1|SALE|09/06/2023|11800.00|11200.00|165.70"),
             qPrintable(pages[0]));
    QVERIFY2(pages[0].contains("15/06/2023|R'C/1|Rcpt|15/06/2023|-1000.00|-400.00"), qPrintable(pages[0]));
    // The receipt's open 400 is subtracted: 11200 - 400 = 10800. It earns no interest, so the
    // interest total equals that of the sale.
    QVERIFY2(pages[0].contains("Total|10800.00|165.70"), qPrintable(pages[0]));
}

void TstBillWisePrint::adjustedBills()
{
    TestDb t;
    BillWiseFixture fx(t);
    billWisePrintGlobals(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::buildAdjusted(run, BillWiseFixture::scope(QDate(2023, 7, 9)), 10, fx.files);
    const QStringList pages = billWisePrintPages(
        BillWisePrint::partyRequest(BillWisePrint::PartyReport::Adjusted, run.id(fx.files.work),
                                    "Ramesh Traders", 10, QDate(2023, 7, 9), "", fx.files.masters, {}));
    // Of the receipt's 1000, 600 was set against this bill, which takes it from 11800 to 11200.
    // The other 400 stays open and appears among the pending bills.
    QVERIFY2(pages[0].contains("10/05/2023|S/1|SALE|11800.00|11200.00|15/06/2023|RVWP R'C/1|600.00"),
             qPrintable(pages[0]));
    QVERIFY2(pages[0].contains("Total adjusted|600.00"), qPrintable(pages[0]));
}

void TstBillWisePrint::letterCarriesTheAddress()
{
    TestDb t;
    BillWiseFixture fx(t);
    billWisePrintGlobals(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::PendingOptions o;
    o.scope = BillWiseFixture::scope(QDate(2023, 7, 9));
    o.actId = 10;
    BillWiseReport::buildPending(run, o, fx.files);
    const Printing::ReportRequest rq =
        BillWisePrint::partyRequest(BillWisePrint::PartyReport::Letter, run.id(fx.files.work),
                                    "Ramesh Traders", 10, o.scope.asOn, "", fx.files.masters, {});
    // An empty rate leaves the interest formula out altogether instead of printing a caption
    // without a number.
    QVERIFY(!rq.hasFormula("Interest"));
    // The caller passes only the party's name and id, so the request has to fetch the address and
    // phone from the masters file itself.
    QCOMPARE(rq.formula("ActAdd1").toString(), QString("12 Market Road"));
    QCOMPARE(rq.formula("ActPhone").toString(), QString("020-5551234"));
    const QStringList pages = billWisePrintPages(rq);
    QVERIFY2(pages[0].contains("To,|Ramesh Traders|12 Market Road|Near Bus Stand"), qPrintable(pages[0]));
    QVERIFY2(pages[0].contains("Total due|10800.00"), qPrintable(pages[0]));
}

void TstBillWisePrint::groupDetailAndSummary()
{
    TestDb t;
    BillWiseFixture fx(t);
    billWisePrintGlobals(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::GroupOptions o;
    o.scope = BillWiseFixture::scope(QDate(2023, 7, 9));
    o.grpId = 4;
    o.side = BillWiseReport::Side::Receivable;
    BillWiseReport::buildGroup(run, o, fx.files);
    // The first argument chooses between the detail layout (false) and the summary (true); both
    // read the same kind of rows.
    const Printing::ReportRequest detail =
        BillWisePrint::groupRequest(false, run.id(fx.files.work), "Sundry Debtors", o.side, o.scope.asOn, {});
    QCOMPARE(detail.formula("AccountName").toString(), QString("Bills receivable of Sundry Debtors"));
    QCOMPARE(detail.reportFileName(), QString("rptBillWisGrp.rpt"));
    QStringList pages = billWisePrintPages(detail);
    // Only the receivable side is asked for, so the receipt's -400 is missing and both totals stay
    // at 11200.
    QVERIFY2(
        pages[0].contains("Ramesh Traders|10/05/2023|S/1|SALE|09/06/2023|11800.00|11200.00|Total of Ramesh "
                          "Traders|11200.00|Grand Total|11200.00"),
        qPrintable(pages[0]));
    o.side = BillWiseReport::Side::Both;
    // Building again under the same run replaces its rows. If they were added to the old ones, the
    // summary below would count three bills and not two.
    BillWiseReport::buildGroup(run, o, fx.files);
    const Printing::ReportRequest summary =
        BillWisePrint::groupRequest(true, run.id(fx.files.work), "Sundry Debtors", o.side, o.scope.asOn, {});
    QCOMPARE(summary.formula("AccountName").toString(), QString("Bills of Sundry Debtors"));
    pages = billWisePrintPages(summary);
    QVERIFY2(pages[0].contains("Ramesh Traders|2|10800.00|Grand Total|10800.00"), qPrintable(pages[0]));
    // Only the heading is read and no page is laid out, so the run id and group name need not
    // exist.
    QCOMPARE(BillWisePrint::groupRequest(true, 1, "X", BillWiseReport::Side::Payable, o.scope.asOn, {})
                 .formula("AccountName")
                 .toString(),
             QString("Bills payable of X"));
}

void TstBillWisePrint::ageingColumnsAndFormulas()
{
    TestDb t;
    BillWiseFixture fx(t);
    billWisePrintGlobals(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::AgeingOptions o;
    o.scope = BillWiseFixture::scope(QDate(2023, 7, 9));
    o.byGroup = true;
    o.id = 4;
    // The leading zero is deliberate input: the calculation needs the number 30, while the column
    // captions repeat "030" as typed.
    o.limits = {"030", "60", "90"};
    BillWiseReport::buildAgeing(run, o, fx.files);
    const Printing::ReportRequest rq = BillWisePrint::ageingRequest(
        true, false, run.id(fx.files.work), "Sundry Debtors", o.scope.asOn, o.limits, {});
    QCOMPARE(rq.reportFileName(), QString("rptBillWisAgeGrp.rpt"));
    // The day limits as numbers, the captions as typed.
    QCOMPARE(rq.formula("Days1").toString(), QString("30"));
    QCOMPARE(rq.formula("Days3").toString(), QString("90"));
    QCOMPARE(rq.formula("txtAmt1").toString(), QString("below 030"));
    QCOMPARE(rq.formula("txtAmt2").toString(), QString("030 to 60"));
    QCOMPARE(rq.formula("txtAmt3").toString(), QString("60 to 90"));
    QCOMPARE(rq.formula("txtAmt4").toString(), QString("above 90"));
    const QStringList pages = billWisePrintPages(rq);
    QVERIFY2(pages[0].contains("below 030|030 to 60|60 to 90|above 90"), qPrintable(pages[0]));
    // The sale is 60 days old. An upper limit belongs to its own column, so 60 falls under "030 to
    // 60" and not under "60 to 90".
    QVERIFY2(pages[0].contains("S/1|SALE|09/06/2023|60|11200.00|11200.00|"), qPrintable(pages[0]));
    QVERIFY2(pages[0].contains("R'C/1|Rcpt|15/06/2023|24|-400.00|-400.00|"), qPrintable(pages[0]));
    // The total is followed by the columns: -400 below 30 days from the receipt and 11200 in the
    // second from the sale, together 10800.
    QVERIFY2(pages[0].contains("Grand Total|10800.00|-400.00|11200.00"), qPrintable(pages[0]));
    const QStringList others = {"rptBillWisAge.rpt", "rptBillWisAgeSumm.rpt", "rptBillWisAgeGrpSumm.rpt"};
    QCOMPARE(BillWisePrint::ageingRequest(false, false, 1, "", o.scope.asOn, o.limits, {}).reportFileName(),
             others[0]);
    QCOMPARE(BillWisePrint::ageingRequest(false, true, 1, "", o.scope.asOn, o.limits, {}).reportFileName(),
             others[1]);
    // The first flag selects the group layout and the second the summary. The rows already built
    // serve both, so no new build is needed.
    const QStringList summary = billWisePrintPages(BillWisePrint::ageingRequest(
        true, true, run.id(fx.files.work), "Sundry Debtors", o.scope.asOn, o.limits, {}));
    QVERIFY2(summary[0].contains("Ramesh Traders|10800.00|-400.00|11200.00|Grand Total"),
             qPrintable(summary[0]));
}

void TstBillWisePrint::creditLimitPrintsOnlyLimits()
{
    TestDb t;
    BillWiseFixture fx(t);
    billWisePrintGlobals(t);
    ReportRuns::Run run({"ActBal"});
    CreditLimit::build(run, 4, QDate(2024, 3, 31), 1, 2, fx.balanceFiles());
    const QString title = CreditLimit::title("Sundry Debtors", QDate(2024, 3, 31));
    const QStringList pages = billWisePrintPages(CreditLimit::request(run.id(fx.files.work), title, 0));
    QVERIFY2(pages[0].contains("Credit Limit Report for Sundry Debtors as on Date 31-Mar-2024"),
             qPrintable(pages[0]));
    // Ramesh Traders owes 10800 against a limit of 10000, so 800 is printed as the excess. Suresh
    // Stores is in credit, so no excess follows its balance.
    QVERIFY2(pages[0].contains(
                 "Ramesh Traders|10000.00|10800.00Dr|800.00|Suresh Stores|5000.00|2500.00Cr|Accounts : 2"),
             qPrintable(pages[0]));
}

void TstBillWisePrint::oneReminderPerDebtor_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("heading");
    // Only paper 1 goes without the company name, as the letter head already carries it.
    QTest::newRow("letter head") << 1 << false;
    QTest::newRow("plain paper") << 2 << true;
    QTest::newRow("5 x 6") << 3 << true;
}

void TstBillWisePrint::oneReminderPerDebtor()
{
    QFETCH(int, paper);
    QFETCH(bool, heading);
    TestDb t;
    BillWiseFixture fx(t);
    billWisePrintGlobals(t);
    ReportRuns::Run run({"RemLet"});
    // fill() returns the id of the rows it wrote, and the request must be given that same id.
    const qint64 id = ReminderLetters::fill(
        run, fx.files.work,
        ReminderLetters::debtors(fx.files.year, fx.files.masters, QDate(2024, 3, 31), 1, 2));
    const QStringList pages = billWisePrintPages(ReminderLetters::request(id, paper, QDate(2024, 3, 31), 0));
    // Two debtors give two pages. Suresh Stores has a credit balance on the same date and gets no
    // letter.
    QCOMPARE(pages.size(), 2);
    // Comparing with the flag tests both directions: the name must be there on plain paper and
    // must be missing on letter head.
    QCOMPARE(pages[0].startsWith("Velmora Test Co|"), heading);
    QVERIFY2(pages[0].contains("Date : 31-03-2024|To,|Ramesh Traders|12 Market Road|Near Bus Stand|Pune"),
             qPrintable(pages[0]));
    QVERIFY2(pages[0].contains("Rs. 10,800.00"), qPrintable(pages[0]));
    QVERIFY2(pages[1].contains("To,|Kamal Agencies"), qPrintable(pages[1]));
    // Even a balance of 0.01 earns a letter, so there is no lower threshold above that amount.
    QVERIFY2(pages[1].contains("Rs. 0.01"), qPrintable(pages[1]));
}

void TstBillWisePrint::fileNames()
{
    // A name without an extension gets ".pdf"; one that has an extension is kept as it is.
    QVERIFY(BillWisePrint::filePath("Dues").endsWith("/program/Dues.pdf"));
    QVERIFY(BillWisePrint::filePath("dues.txt").endsWith("/program/dues.txt"));
    BillWisePrint::Output file{2, "Dues"};
    const Printing::ReportRequest rq =
        BillWisePrint::groupRequest(false, 1, "G", BillWiseReport::Side::Both, QDate(2023, 7, 9), file);
    // Only the request is examined here. Nothing is laid out, so no file is written.
    QCOMPARE(int(rq.destination()), 2);
    QCOMPARE(rq.printFileName(), BillWisePrint::filePath("Dues"));
}

ZENTAVO_TEST_MAIN(TstBillWisePrint)
#include "tst_billwiseprint.moc"
