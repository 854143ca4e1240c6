// The bill-wise builds: pending and adjusted bills of a party, the bills of a group, the ageing
// analysis, and the checks of their windows; figures asserted exactly on a small year.
#include "BillWiseFixture.h"
#include "BillWiseReport.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

// One row as the tests compare it: the bill, its amounts and the adjusting document.
QString billWiseRowText(const BillWiseReport::Row& r)
{
    // Prefix and number are joined without a separator, "S/" and 1 giving "S/1". A row without an
    // adjusting document has empty texts and dates and the number 0, hence the ending
    // "||0|||0.00|0". Interest is not part of the text, so tests that care about it read the row
    // itself.
    return QStringLiteral("%1%2|%3|%4|%5|%6|%7|%8|%9%10|%11|%12|%13|%14")
        .arg(r.docPref)
        .arg(r.docNo)
        .arg(r.docDate.toString(Qt::ISODate), r.docType, r.dueDate.toString(Qt::ISODate))
        .arg(r.docAmt, 0, 'f', 2)
        .arg(r.balAmt, 0, 'f', 2)
        .arg(r.account, r.docPrefA)
        .arg(r.docNoA)
        .arg(r.docDateA.toString(Qt::ISODate), r.docTypeA)
        .arg(r.adjAmt, 0, 'f', 2)
        .arg(r.ageCol);
}

QStringList billWiseRows(const BillWiseFixture& fx, qint64 runId)
{
    QStringList out;
    // Only rows of the given run are read, in the order readRows() returns them, so the
    // comparisons cover the sorting too.
    for (const BillWiseReport::Row& r : BillWiseReport::readRows(fx.files.work, runId))
        out << billWiseRowText(r);
    return out;
}

// The common starting point is account 10 with interest at 18 percent. Tests that need something
// else change single fields of the returned copy.
BillWiseReport::PendingOptions billWisePending(const QDate& asOn)
{
    BillWiseReport::PendingOptions o;
    o.scope = BillWiseFixture::scope(asOn);
    o.actId = 10;
    o.interestOn = true;
    o.rate = 18;
    return o;
}

} // namespace

// Each build function writes its rows to TmpBW under a run and returns how many it wrote;
// readRows() fetches them back by the run's id. Most tests check the count as well as the content,
// so a row that is written but not counted, or the reverse, is noticed.
class TstBillWiseReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pendingWithInterest();
    void pendingBeforeTheReceipt();
    void pendingInterestOnlyWhenTicked();
    void pendingBillsOptions_data();
    void pendingBillsOptions();
    void adjustedBills();
    void adjustedAsOnBeforeTheReceipt();
    void groupBills_data();
    void groupBills();
    void ageingRows();
    void ageingColumns_data();
    void ageingColumns();
    void limitChecks_data();
    void limitChecks();
    void limitNumbers();
    void interestCheck_data();
    void interestCheck();
    void kindLabels_data();
    void kindLabels();
    void nextRunReplacesTheLast();
    void lookUpsTakeQuotes();
};

void TstBillWiseReport::pendingWithInterest()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    // The return value is the number of bills written: the sale and the receipt.
    QCOMPARE(BillWiseReport::buildPending(run, billWisePending(QDate(2023, 7, 9)), fx.files), 2);
    const qint64 id = run.id(fx.files.work);
    // The receipt shows its whole amount, though only 400 of it is its own open item.
    QCOMPARE(billWiseRows(fx, id), (QStringList{
                                       "S/1|2023-05-10|SALE|2023-06-09|11800.00|11200.00||0|||0.00|0",
                                       "R'C/1|2023-06-15|Rcpt|2023-06-15|-1000.00|-400.00||0|||0.00|0",
                                   }));
    const QList<BillWiseReport::Row> rows = BillWiseReport::readRows(fx.files.work, id);
    // 30 days past the due date, unrounded; a receipt earns none.
    QCOMPARE(rows[0].interest, 11200.0 * 18 * 30 / 36500);
    QCOMPARE(rows[0].curDate, QDate(2023, 7, 9));
    QCOMPARE(rows[1].interest, 0.0);
}

void TstBillWiseReport::pendingBeforeTheReceipt()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    // On 14 Jun the receipt of the 15th had settled nothing yet.
    QCOMPARE(BillWiseReport::buildPending(run, billWisePending(QDate(2023, 6, 14)), fx.files), 1);
    const QList<BillWiseReport::Row> rows = BillWiseReport::readRows(fx.files.work, run.id(fx.files.work));
    QCOMPARE(billWiseRowText(rows[0]), "S/1|2023-05-10|SALE|2023-06-09|11800.00|11800.00||0|||0.00|0");
    // Five days have passed since the due date of 9 June. The 600 paid on the 15th is not deducted
    // yet, so interest runs on the full 11800 and comes to about 29.10.
    QCOMPARE(rows[0].interest, 11800.0 * 18 * 5 / 36500);
}

void TstBillWiseReport::pendingInterestOnlyWhenTicked()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::PendingOptions o = billWisePending(QDate(2023, 7, 9));
    // The rate stays at 18, which shows that the flag alone switches the interest off.
    o.interestOn = false;
    BillWiseReport::buildPending(run, o, fx.files);
    for (const BillWiseReport::Row& r : BillWiseReport::readRows(fx.files.work, run.id(fx.files.work)))
        QCOMPARE(r.interest, 0.0);
}

void TstBillWiseReport::pendingBillsOptions_data()
{
    QTest::addColumn<int>("actId");
    // The enum travels through the data table as an int and is cast back in the test.
    QTest::addColumn<int>("bills");
    QTest::addColumn<QStringList>("docs");
    QTest::newRow("party, all") << 10 << int(BillWiseReport::Bills::All) << QStringList{"S/1", "R'C/1"};
    // A receipt is neither a sale nor a purchase, so either restriction drops it. For account 10
    // the purchase filter therefore leaves nothing.
    QTest::newRow("party, sales only") << 10 << int(BillWiseReport::Bills::Sales) << QStringList{"S/1"};
    QTest::newRow("party, purchase only") << 10 << int(BillWiseReport::Bills::Purchase) << QStringList{};
    QTest::newRow("supplier, purchase only")
        << 40 << int(BillWiseReport::Bills::Purchase) << QStringList{"P/1"};
    // Account 0 stands for no choice made and must give no rows, not the bills of every account.
    QTest::newRow("no account") << 0 << int(BillWiseReport::Bills::All) << QStringList{};
}

void TstBillWiseReport::pendingBillsOptions()
{
    QFETCH(int, actId);
    QFETCH(int, bills);
    QFETCH(QStringList, docs);
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::PendingOptions o = billWisePending(QDate(2023, 7, 9));
    o.actId = actId;
    o.bills = BillWiseReport::Bills(bills);
    // The number of expected documents doubles as the expected return value; the loop then checks
    // which documents they are and their order.
    QCOMPARE(BillWiseReport::buildPending(run, o, fx.files), docs.size());
    QStringList got;
    for (const BillWiseReport::Row& r : BillWiseReport::readRows(fx.files.work, run.id(fx.files.work)))
        got << r.docPref + QString::number(r.docNo);
    QCOMPARE(got, docs);
}

void TstBillWiseReport::adjustedBills()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    // The one row is the pairing of the sale with the receipt that settled part of it: 11800 - 600
    // = 11200.
    QCOMPARE(BillWiseReport::buildAdjusted(run, BillWiseFixture::scope(QDate(2023, 7, 9)), 10, fx.files), 1);
    const QList<BillWiseReport::Row> rows = BillWiseReport::readRows(fx.files.work, run.id(fx.files.work));
    // The bill's kind shortened as the lists show it, the receipt's catalogue code as it stands.
    QCOMPARE(billWiseRowText(rows[0]),
             "S/1|2023-05-10|SALE|2023-06-09|11800.00|11200.00||R'C/1|2023-06-15|RVWP|600.00|0");
    // The row keeps the id of the sale's item, which ties it to the bill and not to the receipt.
    QCOMPARE(rows[0].agId, fx.saleItem);
}

void TstBillWiseReport::adjustedAsOnBeforeTheReceipt()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    QCOMPARE(BillWiseReport::buildAdjusted(run, BillWiseFixture::scope(QDate(2023, 6, 14)), 10, fx.files), 0);
    // The table is counted directly, not through readRows(), so rows left under another run id
    // would be noticed as well.
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from TmpBW").toInt(), 0);
}

void TstBillWiseReport::groupBills_data()
{
    QTest::addColumn<int>("grpId");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("salesPurchase");
    QTest::addColumn<QStringList>("rows");
    // The account column is filled in group lists, where rows of several parties can stand
    // together; in the pending list of one party it is empty.
    const QString sale = "S/1|2023-05-10|SALE|2023-06-09|11800.00|11200.00|Ramesh Traders|0|||0.00|0";
    // By group the receipt shows only its own open item.
    const QString receipt = "R'C/1|2023-06-15|Rcpt|2023-06-15|-400.00|-400.00|Ramesh Traders|0|||0.00|0";
    // Amounts the party is owed are negative. The sign of the balance decides the side: 11200
    // counts as receivable, -400 and -3000 as payable.
    const QString purchase = "P/1|2023-05-01|PURC|2023-05-31|-5000.00|-3000.00|Mohan Supplies|0|||0.00|0";
    QTest::newRow("debtors, all") << 4 << int(BillWiseReport::Side::Both) << false
                                  << QStringList{sale, receipt};
    QTest::newRow("debtors, receivable")
        << 4 << int(BillWiseReport::Side::Receivable) << false << QStringList{sale};
    QTest::newRow("debtors, payable")
        << 4 << int(BillWiseReport::Side::Payable) << false << QStringList{receipt};
    // The receipt is payable by its sign but is not a sales or purchase bill, so the extra
    // restriction removes it.
    QTest::newRow("debtors, payable bills")
        << 4 << int(BillWiseReport::Side::Payable) << true << QStringList{};
    // With both sides asked for, the restriction has no effect and the receipt stays in.
    QTest::newRow("debtors, all ignores bills")
        << 4 << int(BillWiseReport::Side::Both) << true << QStringList{sale, receipt};
    QTest::newRow("creditors, payable bills")
        << 5 << int(BillWiseReport::Side::Payable) << true << QStringList{purchase};
    QTest::newRow("no group") << 0 << int(BillWiseReport::Side::Both) << false << QStringList{};
}

void TstBillWiseReport::groupBills()
{
    QFETCH(int, grpId);
    QFETCH(int, side);
    QFETCH(bool, salesPurchase);
    QFETCH(QStringList, rows);
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::GroupOptions o;
    o.scope = BillWiseFixture::scope(QDate(2023, 7, 9));
    o.grpId = grpId;
    o.side = BillWiseReport::Side(side);
    o.salesPurchaseOnly = salesPurchase;
    // The run is new for each data row, so the count and the rows read back must agree exactly.
    QCOMPARE(BillWiseReport::buildGroup(run, o, fx.files), rows.size());
    QCOMPARE(billWiseRows(fx, run.id(fx.files.work)), rows);
}

void TstBillWiseReport::ageingRows()
{
    TestDb t;
    BillWiseFixture fx(t);
    ReportRuns::Run run({"TmpBW"});
    BillWiseReport::AgeingOptions o;
    o.scope = BillWiseFixture::scope(QDate(2023, 7, 9));
    // This id is a group while byGroup is set and an account otherwise. The two must be changed
    // together, as the second half of the test does.
    o.id = 4;
    o.byGroup = true;
    o.limits = {"30", "60", "90"};
    QCOMPARE(BillWiseReport::buildAgeing(run, o, fx.files), 2);
    // The sale is 60 days old on the date, the receipt 24.
    QCOMPARE(billWiseRows(fx, run.id(fx.files.work)),
             (QStringList{"S/1|2023-05-10|SALE|2023-06-09|11800.00|11200.00|Ramesh Traders|0|||0.00|2",
                          "R'C/1|2023-06-15|Rcpt|2023-06-15|-400.00|-400.00|Ramesh Traders|0|||0.00|1"}));
    // One party's rows name its group; the purchase is 69 days old.
    o.byGroup = false;
    o.id = 40;
    // The same run is used again, so the two group rows must be gone before the purchase is read
    // back. At 69 days it lies between 60 and 90, in column 3.
    QCOMPARE(BillWiseReport::buildAgeing(run, o, fx.files), 1);
    QCOMPARE(billWiseRows(fx, run.id(fx.files.work)),
             QStringList{"P/1|2023-05-01|PURC|2023-05-31|-5000.00|-3000.00|Sundry Creditors|0|||0.00|3"});
}

void TstBillWiseReport::ageingColumns_data()
{
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("column");
    const QStringList std = {"30", "60", "90"};
    // Each limit is tested on the day itself and on the day after, since an upper limit still
    // belongs to its own column: 30 gives column 1 and 31 gives column 2.
    QTest::newRow("0") << std << 0 << 1;
    QTest::newRow("30") << std << 30 << 1;
    QTest::newRow("31") << std << 31 << 2;
    QTest::newRow("60") << std << 60 << 2;
    QTest::newRow("61") << std << 61 << 3;
    QTest::newRow("90") << std << 90 << 3;
    QTest::newRow("91") << std << 91 << 4;
    // Columns whose limit is empty are skipped. With only 30 given, everything older goes straight
    // to column 4, the open-ended one, and not to column 2.
    QTest::newRow("first only, 31") << QStringList{"30", "", ""} << 31 << 4;
    QTest::newRow("two limits, 61") << QStringList{"30", "60", ""} << 61 << 4;
}

void TstBillWiseReport::ageingColumns()
{
    QFETCH(QStringList, limits);
    QFETCH(int, days);
    QFETCH(int, column);
    QCOMPARE(BillWiseReport::ageingColumn(days, {limits[0], limits[1], limits[2]}), column);
}

void TstBillWiseReport::limitChecks_data()
{
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QString>("message");
    // An empty message means the limits are accepted. Limits may be left out from the end, as the
    // next two rows show, but not all three.
    QTest::newRow("defaults") << QStringList{"30", "60", "90"} << "";
    QTest::newRow("first only") << QStringList{"30", "", ""} << "";
    QTest::newRow("two only") << QStringList{"30", "60", ""} << "";
    QTest::newRow("all empty") << QStringList{"", "", ""} << "Please enter the ageing days.";
    QTest::newRow("negative") << QStringList{"30", "-60", "90"} << "Ageing days should not be less than zero";
    QTest::newRow("second not above first")
        << QStringList{"60", "30", "90"} << "Second ageing days sould be more than first.";
    // The limits have to rise strictly: 60 after 60 is refused just like a smaller number, since
    // the third column would cover no day.
    QTest::newRow("third not above second")
        << QStringList{"30", "60", "60"} << "Third ageing days sould be more than second.";
    // A first limit of 0 switches its check off; the second still checks the third.
    QTest::newRow("0, 10, 5") << QStringList{"0", "10", "5"}
                              << "Third ageing days sould be more than second.";
}

void TstBillWiseReport::limitChecks()
{
    QFETCH(QStringList, limits);
    QFETCH(QString, message);
    // The checks stop at the first problem, so a single text is enough to tell which rule refused
    // the input.
    QCOMPARE(BillWiseReport::checkLimits({limits[0], limits[1], limits[2]}).text, message);
}

void TstBillWiseReport::limitNumbers()
{
    // The text is reduced to a plain number: leading zeros go, an empty field becomes 0 and a
    // fraction is kept. The ageing print relies on this kind of value for its day limits, while
    // its captions keep the typed text.
    QCOMPARE(BillWiseReport::limitNumber("030"), QString("30"));
    QCOMPARE(BillWiseReport::limitNumber(""), QString("0"));
    QCOMPARE(BillWiseReport::limitNumber("45.5"), QString("45.5"));
}

void TstBillWiseReport::interestCheck_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("refused");
    QTest::newRow("ticked, empty") << true << 0.0 << true;
    QTest::newRow("ticked, 18") << true << 18.0 << false;
    // Without the tick the missing rate does not matter, so the window can leave the field empty.
    QTest::newRow("unticked, empty") << false << 0.0 << false;
}

void TstBillWiseReport::interestCheck()
{
    QFETCH(bool, ticked);
    QFETCH(double, rate);
    QFETCH(bool, refused);
    const Documents::Refusal r = BillWiseReport::checkInterest(ticked, rate);
    QCOMPARE(r.refused(), refused);
    // The texts are compared only for a refusal; an accepted input is judged by refused() alone.
    if (refused) {
        QCOMPARE(r.text, "You have asked to calculate interest but you have not given rate interest.");
        QCOMPARE(r.title, "Help message");
    }
}

void TstBillWiseReport::kindLabels_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("other");
    QTest::newRow("receipt") << "RVWP"
                             << "Rcpt"
                             << "Rcpt";
    // This is the one kind whose label differs between the two styles: the party lists shorten it
    // and the others keep the code.
    QTest::newRow("payment") << "PVWP"
                             << "Paynt"
                             << "PVWP";
    QTest::newRow("journal") << "JVCH"
                             << "J.V."
                             << "J.V.";
    QTest::newRow("debit note") << "DNWP"
                                << "Dr.Nt"
                                << "Dr.Nt";
    QTest::newRow("credit note") << "CRNT"
                                 << "Cr.Nt"
                                 << "Cr.Nt";
    // A code without a short form is returned unchanged.
    QTest::newRow("sale") << "SALE"
                          << "SALE"
                          << "SALE";
}

void TstBillWiseReport::kindLabels()
{
    QFETCH(QString, code);
    QFETCH(QString, party);
    QFETCH(QString, other);
    QCOMPARE(BillWiseReport::kindLabel(code, BillWiseReport::Labels::Party), party);
    QCOMPARE(BillWiseReport::kindLabel(code, BillWiseReport::Labels::Other), other);
}

void TstBillWiseReport::nextRunReplacesTheLast()
{
    TestDb t;
    BillWiseFixture fx(t);
    // Two runs share one table, as two open windows would. Their rows are told apart only by the
    // run id.
    ReportRuns::Run mine({"TmpBW"});
    ReportRuns::Run other({"TmpBW"});
    BillWiseReport::buildPending(mine, billWisePending(QDate(2023, 7, 9)), fx.files);
    BillWiseReport::buildPending(other, billWisePending(QDate(2023, 7, 9)), fx.files);
    BillWiseReport::buildPending(mine, billWisePending(QDate(2023, 6, 14)), fx.files);
    // After the first two builds there are 2 + 2 rows. The third build replaces the two rows of
    // its own run with one and leaves the other run alone, which makes 1 + 2 = 3.
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from TmpBW").toInt(), 3);
    QCOMPARE(BillWiseReport::readRows(fx.files.work, mine.id(fx.files.work)).size(), 1);
    mine.end();
    // Ending a run deletes its single row and nothing else, so the other run still reads back both
    // of its bills.
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from TmpBW").toInt(), 2);
    QCOMPARE(BillWiseReport::readRows(fx.files.work, other.id(fx.files.work)).size(), 2);
}

void TstBillWiseReport::lookUpsTakeQuotes()
{
    TestDb t;
    BillWiseFixture fx(t);
    // The name is found although it has blanks around it and is typed in lower case. The
    // apostrophe is part of the name and must reach the query as data.
    QCOMPARE(BillWiseReport::groupByName(fx.files.masters, 1, " traders' debtors "), 101);
    QCOMPARE(BillWiseReport::groupByCode(fx.files.masters, 1, "td'1"), 101);
    // The quotes in this text must not change the condition of the query. It is compared as a
    // name, matches no group and gives 0, the value for not found.
    QCOMPARE(BillWiseReport::groupByName(fx.files.masters, 1, "x' or '1'='1"), 0);
    // The same name gives 0 when the second argument is 2, so a group is found only under the
    // number it was stored with.
    QCOMPARE(BillWiseReport::groupByName(fx.files.masters, 2, "Traders' Debtors"), 0);
}

// These tests create no window, so this variant without a GUI is enough here. The moc include
// below is needed because the test class is defined in this source file.
ZENTAVO_TEST_GUILESS_MAIN(TstBillWiseReport)
#include "tst_billwisereport.moc"
