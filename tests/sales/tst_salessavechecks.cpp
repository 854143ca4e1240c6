// The checks before a sales save, in their order: what each refuses with, where the cursor goes,
// the batch rules, and the credit limit (refused, asked, or allowed; an edited bill's own posting
// not counted twice).
#include "SalesGrid.h"
#include "SalesSaveChecks.h"
#include "SalesSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace SalesSaveFixture;

// Drives SalesSaveChecks over documents built by the fixture and compares what comes back: the
// refusal with its title, focus and row, and the flags of the credit limit. The two table-driven
// tests start from roundedInvoice() and alter it as the data row says. The last two tests store a
// bill first and check it again under the spId that save() returned, because the outcome depends
// on what the year file holds as well as on the document in memory. A test that needs files makes
// its own TestDb, so no test relies on another having run; normaliseDates() works on the document
// alone and has none.
class TstSalesSaveChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusals_data();
    void refusals();
    void datesNormalised();
    void creditLimit_data();
    void creditLimit();
    void editedBillNotCountedTwice();
    void returnRemovedBySaveNotCounted();
};

// A row with an empty text is a bill that must pass; the others name the whole refusal, so a
// changed word in a message fails here.
void TstSalesSaveChecks::refusals_data()
{
    // The key that refusals() compares in its if chain. A key without a branch there leaves the
    // bill unaltered and so behaves like the first row.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    // Counts from 1: the balance rows put the batch on lines[0] and expect row 1. It is -1 when
    // the bill passes or the refusal points at no single line.
    QTest::addColumn<int>("row");

    QTest::newRow("complete bill passes") << ""
                                          << ""
                                          << ""
                                          << "" << -1;
    QTest::newRow("no party") << "party"
                              << "Please select the party."
                              << "Validation message"
                              << "TxtParty" << -1;
    QTest::newRow("no number") << "number"
                               << "Please enter the document number."
                               << "Validation message"
                               << "txtDocNo" << -1;
    QTest::newRow("no sales account") << "account"
                                      << "please select Sales Account."
                                      << "Message"
                                      << "txtActCode" << -1;
    QTest::newRow("challan of another party") << "challan"
                                              << "Party Name of DC and Sales Invoice is not matching."
                                              << "Validation Message"
                                              << "CmbParty" << -1;
    QTest::newRow("only the entry row") << "lines"
                                        << "Please select at least one product."
                                        << "Validation message"
                                        << "Fg" << -1;
    QTest::newRow("one batch on two lines") << "batch"
                                            << "Product with same Batch no already selected."
                                            << "Validation Message"
                                            << "Fg" << 1;
    QTest::newRow("batch above its balance") << "balance"
                                             << "Product Quantity is more than balance quantity"
                                             << "Message"
                                             << "Fg" << 1;
    // The pieces on hand at the bill's own date would be enough, 3 for 2. With the later issue 4
    // are wanted of 3, so the check must look past the bill's date.
    QTest::newRow("back-dated bill counts a later issue") << "laterIssue"
                                                          << "Product Quantity is more than balance quantity"
                                                          << "Message"
                                                          << "Fg" << 1;
    // The boundary of the balance rule: 3 pieces out of 3 are allowed, while the row above with 4
    // is refused.
    QTest::newRow("batch's whole balance passes") << "wholeBalance"
                                                  << ""
                                                  << ""
                                                  << "" << -1;
    QTest::newRow("gross 0") << "gross"
                             << "The gross value of voucher is zero."
                             << "Validation message"
                             << "Fg" << -1;
    // A return of quantity 0 (or of no number) has no gross either: nothing is posted without lines.
    QTest::newRow("return with gross 0") << "returnGross"
                                         << "The gross value of voucher is zero."
                                         << "Validation message"
                                         << "Fg" << -1;
    // Only the net is cleared here, so the refusal cannot come from the gross check.
    QTest::newRow("net 0") << "net"
                           << "The net value is zero."
                           << "Validation message"
                           << "Fg" << -1;
    QTest::newRow("challan with gross 0 passes") << "challanGross"
                                                 << ""
                                                 << ""
                                                 << "" << -1;
    QTest::newRow("due date before the date")
        << "due"
        << "The due date should be greather than or equal to document date"
        << "Validation message"
        << "DTPDueDate" << -1;
}

void TstSalesSaveChecks::refusals()
{
    QFETCH(QString, change);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    QFETCH(int, row);
    TestDb t;
    const Files f = make(t);
    // A challan of the other party, and a batch (PrdEnt 5) opened with 3 pieces.
    TestData::Year(f.year)
        .document(TestData::Doc(10, "C", 1).id(9).party(kOtherParty))
        .row("PrdEntDet", "PrdEntDetId", 1,
             {{"PrdEntId", 5},
              {"NewId", 1},
              {"OldId", 2},
              {"DocId", 85},
              {"PrdQty", 3},
              {"BasQty", 3},
              {"LocId", 1}});
    // The challan and the batch are stored for every row. The branches below tie the bill to them,
    // by challanId or by kBatchId.
    SalesSave::Document doc = roundedInvoice();
    if (change == "party")
        doc.header.partyId = 0;
    else if (change == "number")
        doc.header.docNo = 0;
    else if (change == "account")
        doc.header.salesAccountId = 0;
    else if (change == "challan")
        doc.header.challanId = 9;
    else if (change == "lines")
        doc.lines.clear();
    else if (change == "batch") {
        // The added line is for kOtherProduct: batch id 5 is what the two lines are made to share.
        // This branch leaves intExumRateOption as the fixture set it, unlike the balance branches.
        doc.lines << line(2, kOtherProduct, 1, 10);
        set(doc.lines[0], SalesGrid::kBatchId, 5);
        set(doc.lines[1], SalesGrid::kBatchId, 5);
    } else if (change == "balance") {
        doc.settings.intExumRateOption = 1;
        // The rates keep the line's amount steady while the quantity changes: 4 × 375.025 and 2 ×
        // 750.05 are both 1500.10, and 3 × 500.0333 is 1500.0999, which rounds to it. The footer
        // can therefore stay untouched.
        doc.lines[0] = line(1, kProduct, 4, 375.025);
        set(doc.lines[0], SalesGrid::kBatchId, 5);
    } else if (change == "laterIssue") {
        // 2 of the 3 went out on 20 May: a bill of 2 dated 10 May would leave that issue short.
        SalesSave::Document later = batchInvoice(2, QDate(2024, 5, 20), 2, 5);
        // Must be stored before the check runs, as the later issue is found in the year file and
        // not in doc.
        save(f, later);
        doc.settings.intExumRateOption = 1;
        doc.lines[0] = line(1, kProduct, 2, 750.05);
        set(doc.lines[0], SalesGrid::kBatchId, 5);
    } else if (change == "wholeBalance") {
        doc.settings.intExumRateOption = 1;
        doc.lines[0] = line(1, kProduct, 3, 500.0333);
        set(doc.lines[0], SalesGrid::kBatchId, 5);
    } else if (change == "gross")
        doc.footer.gross = 0;
    else if (change == "returnGross") {
        // Gross and net are both 0 and the gross message is expected, which pins the gross check
        // before the net one.
        doc.docId = Sales::kSalesReturn;
        doc.footer.gross = 0;
        doc.footer.net = 0;
    } else if (change == "net")
        doc.footer.net = 0;
    else if (change == "challanGross") {
        // The same zeros as the return above, under another docId, must pass: neither the gross
        // nor the net check may refuse a challan.
        doc.docId = Sales::kDeliveryChallan;
        doc.footer.gross = 0;
        doc.footer.net = 0;
    } else if (change == "due")
        doc.header.dueDate = doc.header.date.addDays(-1);
    const SalesSaveChecks::Result r = SalesSaveChecks::check(f.year, f.master, doc, context());
    QCOMPARE(r.refusal.text, text);
    QCOMPARE(r.refusal.title, title);
    QCOMPARE(r.refusal.focus, focus);
    QCOMPARE(r.refusal.row, row);
    // This test gives the party no credit limit, so a question here would come from a wrong
    // branch.
    QCOMPARE(r.askCreditLimit, false);
}

void TstSalesSaveChecks::datesNormalised()
{
    SalesSave::Document doc = invoice();
    // After the end of the year, so the date is pulled back to 31 March 2025.
    doc.header.date = QDate(2025, 6, 1);
    doc.header.dueDays = "15";
    // An account of 0 that is not shown is filled in with 2, so the operator is not refused over a
    // box he cannot see.
    doc.header.salesAccountId = 0;
    doc.header.salesAccountShown = false;
    SalesSaveChecks::normaliseDates(doc, context().yearFrom, context().yearTo);
    QCOMPARE(doc.header.date, QDate(2025, 3, 31));
    // Counted from the corrected date: 31 March and 15 days is 15 April, where 1 June would have
    // given 16 June. The due date itself may lie past the year's end.
    QCOMPARE(doc.header.dueDate, QDate(2025, 4, 15));
    QCOMPARE(doc.header.salesAccountId, qint64(2));
}

// Worked against the limit of 1000 and the opening balance of 900 that creditLimit() stores. Rule
// 1 asks, 2 refuses and 3 allows.
void TstSalesSaveChecks::creditLimit_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("password");
    QTest::addColumn<double>("net");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("needsPassword");

    QTest::newRow("refusing setting, over the limit") << 2 << 0 << 200.0 << false << true << false << false;
    // 900 + 100 is exactly 1000: reaching the limit is allowed, and only going above it is
    // refused.
    QTest::newRow("up to the limit passes") << 2 << 0 << 100.0 << false << false << false << false;
    QTest::newRow("asking setting asks") << 1 << 0 << 200.0 << false << false << true << false;
    // The password setting does not replace the question; both flags are expected together.
    QTest::newRow("asking with the password") << 1 << 1 << 200.0 << false << false << true << true;
    QTest::newRow("allowing setting") << 3 << 0 << 200.0 << false << false << false << false;
    // The same 200 that the first row refuses, so the cash flag alone makes the difference.
    QTest::newRow("cash bill raises no balance") << 2 << 0 << 200.0 << true << false << false << false;
}

void TstSalesSaveChecks::creditLimit()
{
    QFETCH(int, rule);
    QFETCH(int, password);
    QFETCH(double, net);
    QFETCH(bool, cash);
    QFETCH(bool, refused);
    QFETCH(bool, asked);
    QFETCH(bool, needsPassword);
    TestDb t;
    const Files f = make(t);
    TestData::Masters(f.master).creditLimit(kParty, 1000);
    TestData::Year(f.year).openingBalance(kParty, 900);
    SalesSave::Document doc = roundedInvoice();
    doc.settings.intCreditLimitRule = rule;
    doc.settings.intCreditLimitPwd = password;
    doc.header.cash = cash;
    // The gross keeps the fixture's value, so the rows show that the limit is measured with the
    // net.
    doc.footer.net = net;
    const SalesSaveChecks::Result r = SalesSaveChecks::check(f.year, f.master, doc, context());
    // The balance quoted is the one before this bill, 900 and not 1100, as on the bill's date. A
    // refusal and a question carry the same wording.
    const QString text =
        "The credit limit of Ravi Traders is 1000.00 Dr and as on 10-May-2024 the balance is 900.00 Dr"
        "\r\rWith this bill the balance of this customer will exceed the credit limit.";
    QCOMPARE(r.refusal.refused(), refused);
    if (refused) {
        QCOMPARE(r.refusal.text, text);
        QCOMPARE(r.refusal.title, QString("Credit limit control"));
    }
    QCOMPARE(r.askCreditLimit, asked);
    QCOMPARE(r.needsPassword, needsPassword);
    // The question's text travels in creditText, apart from the refusal, which stays unset when
    // the operator is only asked.
    if (asked)
        QCOMPARE(r.creditText, text);
}

// A party with a credit limit of 1000 and an opening balance of 700 Dr, and a bill to it of 2 × 100
// under the refusing setting.
static SalesSave::Document salesSaveChecksLimitedBill(const Files& f)
{
    // Writes to both files besides returning the bill, so it has to run before the first check or
    // save of a test.
    TestData::Masters(f.master).creditLimit(kParty, 1000);
    TestData::Year(f.year).openingBalance(kParty, 700);
    SalesSave::Document doc = invoice();
    doc.settings.intCreditLimitRule = 2;
    // The line and the footer agree at 200 because both callers really save this bill.
    doc.lines << line(1, kProduct, 2, 100);
    doc.footer.gross = 200;
    doc.footer.net = 200;
    return doc;
}

void TstSalesSaveChecks::editedBillNotCountedTwice()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = salesSaveChecksLimitedBill(f);
    QVERIFY(SalesSaveChecks::check(f.year, f.master, doc, context()).mayGoOn());
    // The spId marks the bill as the stored one. Left at 0, the next check would take it for a new
    // bill and reach 700 + 200 + 250 = 1150.
    doc.spId = save(f, doc).spId;
    // The bill raised to 250: 700 + 250 stays within 1000; counting the stored 200 as well would not.
    doc.footer.gross = 250;
    // Changed in memory only; the year file still holds the bill at 200.
    doc.footer.net = 250;
    const SalesSaveChecks::Result r = SalesSaveChecks::check(f.year, f.master, doc, context());
    QVERIFY2(r.mayGoOn(), qPrintable(r.refusal.text));
    // Takes the id and not the document, so what is left out is the stored 200, whatever the
    // footer now says.
    QCOMPARE(SalesSaveChecks::balanceWithoutDocument(f.year, kParty, doc.header.date, doc.spId, context()),
             700.0);
    // A second bill of 350 sees the first one: 700 + 200 + 350 is over the limit.
    SalesSave::Document other = doc;
    other.spId = 0;
    other.footer.net = 350;
    QVERIFY(SalesSaveChecks::check(f.year, f.master, other, context()).refusal.refused());
}

// A bill saved with its return, saved again with the return deleted: the return's credit goes in
// the same save, so the balance asked about is the one without it.
void TstSalesSaveChecks::returnRemovedBySaveNotCounted()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = salesSaveChecksLimitedBill(f);
    // 3 at 50, a credit of 150 that save() stores together with the bill.
    doc.attachedReturn = returnOf(doc, 1, 3, 50);
    doc.spId = save(f, doc).spId;
    // Empties the document only. The stored return still counts until removeReturn is set, so a
    // missing attachment by itself does not mean deletion.
    doc.attachedReturn.reset();
    doc.footer.gross = 350;
    doc.footer.net = 350;
    // The return kept: 700 - 150 + 350 = 900 stays within 1000.
    QVERIFY(SalesSaveChecks::check(f.year, f.master, doc, context()).mayGoOn());
    QCOMPARE(SalesSaveChecks::balanceWithoutDocument(f.year, kParty, doc.header.date, doc.spId, context()),
             550.0);
    // The return removed: 700 + 350 is over it, and the text gives the balance without the return.
    doc.removeReturn = true;
    const SalesSaveChecks::Result r = SalesSaveChecks::check(f.year, f.master, doc, context());
    QCOMPARE(
        r.refusal.text,
        QString(
            "The credit limit of Ravi Traders is 1000.00 Dr and as on 10-May-2024 the balance is 700.00 Dr"
            "\r\rWith this bill the balance of this customer will exceed the credit limit."));
    // The last argument leaves the stored return out along with the bill, giving the same 700 that
    // the refusal quotes.
    QCOMPARE(
        SalesSaveChecks::balanceWithoutDocument(f.year, kParty, doc.header.date, doc.spId, context(), true),
        700.0);
}

// The Q_OBJECT class is declared in this .cpp, so moc's output has to be included after it, in the
// same source.
ZENTAVO_TEST_GUILESS_MAIN(TstSalesSaveChecks)
#include "tst_salessavechecks.moc"
