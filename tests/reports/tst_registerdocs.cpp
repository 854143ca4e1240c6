// The runs of the short, dispatch, shortage, pending-documents, salesman and one-document
// registers without a window: the documents each selection picks on the fixture year, their
// titles and templates, the pending documents' rows of a run, and whole pages compared text by text.
#include "ChallanRegisterFixture.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "PdfText.h"
#include "PendingDocuments.h"
#include "RegisterDocPlans.h"
#include "RegisterRun.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportTemplate.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// The common start of the choices in these tests: April 2008, company 1, year 1. Fields not set
// here keep the defaults of Choice, and a test changes only what its case is about.
RegisterRun::Choice registerDocsApril(RegisterRun::Form form, int docId)
{
    RegisterRun::Choice c;
    c.form = form;
    c.docId = docId;
    c.from = QDate(2008, 4, 1);
    c.to = QDate(2008, 4, 30);
    c.companyId = 1;
    c.yearId = 1;
    return c;
}

// The short register goes by shortKind, so the document kind is passed as -1. "All Account" is
// only the text for the title; no account id is set with it.
RegisterRun::Choice registerDocsShort(int kind,
                                      RegisterRun::ReportType type = RegisterRun::ReportType::Standard)
{
    RegisterRun::Choice c = registerDocsApril(RegisterRun::Form::ShortRegister, -1);
    c.shortKind = kind;
    c.reportType = type;
    c.accountText = QStringLiteral("All Account");
    return c;
}

// One row of TmpPend, with the dates kept as the text the table returns. A base document that
// nothing followed has nextKind 0 and an empty next number and party. The defaulted comparison is
// what lets QCOMPARE compare whole lists of rows.
struct RegisterDocsPending
{
    QString base;
    QString baseDate;
    QString baseParty;
    int nextKind;
    QString next;
    QString nextDate;
    QString nextParty;
    bool operator==(const RegisterDocsPending&) const = default;
};

// Reads the rows of one run only, in the order of their TmpPendId, so that a list can be compared
// place by place.
QList<RegisterDocsPending> registerDocsPendingRows(const QSqlDatabase& work, qint64 runId)
{
    QList<RegisterDocsPending> rows;
    QSqlQuery q = db::exec(work,
                           QStringLiteral("select BasDocNo, BasDocDate, BasDocParty, NextDocId, NextDocNo, "
                                          "NextDocDate, NextDocParty from TmpPend where RunId = ? order by "
                                          "TmpPendId"),
                           {runId});
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                     q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
    return rows;
}

} // namespace

namespace QTest {
// QCOMPARE uses this specialization to print the differing row when two lists don't match. Qt Test
// frees the returned text with delete[], hence the copy made by qstrdup().
template <> char* toString(const RegisterDocsPending& r)
{
    return qstrdup(QStringLiteral("%1 %2 %3 | %4 %5 %6 %7")
                       .arg(r.base, r.baseDate, r.baseParty)
                       .arg(r.nextKind)
                       .arg(r.next, r.nextDate, r.nextParty)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// One database and one fixture serve all tests of the class. The tests leave the fixture's
// documents alone and write only work rows kept under a run id, such as 5, 41, 51, 61 or 81. A
// test that changed a document would change what the tests after it see.
class TstRegisterDocs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_db = std::make_unique<TestDb>();
        // The fixture is built on the database, so the database has to exist first.
        m_fx = std::make_unique<ChallanRegisterFixture>(*m_db);
    }
    void cleanupTestCase()
    {
        // Taken down in the reverse order of the setup: the globals first, then the fixture, and
        // last the database it was built on.
        resetGlobals();
        m_fx.reset();
        m_db.reset();
    }
    // Runs before each test and each data row. cleanup() resets the globals after every one of
    // them, so the program has to be pointed at the fixture again each time.
    void init() { m_fx->useInProgram(*m_db); }
    void cleanup() { resetGlobals(); }
    void planSelectsDocuments_data();
    void planSelectsDocuments();
    void kindsWithoutRegisterAreRefused_data();
    void kindsWithoutRegisterAreRefused();
    void shortageFillsLocationsOfPurchasesOnly();
    void pendingChallans_data();
    void pendingChallans();
    void pendingRunKeepsOtherRuns();
    void pagesShowTheFigures_data();
    void pagesShowTheFigures();
    void quotationPrintsItsOwnTerms();
    void everyLayoutLaysOutItsTotal_data();
    void everyLayoutLaysOutItsTotal();

private:
    // Declared before the fixture, so that even without cleanupTestCase() the fixture would be
    // destroyed first, members being destroyed in reverse order of declaration.
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<ChallanRegisterFixture> m_fx;
};

// The expected documents are listed in sorted order, because the test sorts what it finds before
// comparing.
void TstRegisterDocs::planSelectsDocuments_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QStringList>("documents");

    using F = RegisterRun::Form;
    using T = RegisterRun::ReportType;
    // The leading space belongs to the text, since the period is appended straight after the
    // account's name.
    const QString period = QStringLiteral(" From 01-Apr-2008 To 30-Apr-2008");
    // With all accounts and the standard type the labour charges bill L/1 is not among the
    // documents. It appears only in the case for that report type below.
    QTest::newRow("short, sales, all accounts")
        << registerDocsShort(1) << "RptShortRegSal.rpt"
        << QStringLiteral("Sales Report of All Account") + period << QString()
        << QStringList{"C/1", "S/1", "S/3", "S/4", "T/1"};
    // The account's id narrows the documents to S/3 and T/1, while its text only goes into the
    // title, in the small letters it was given in.
    RegisterRun::Choice account = registerDocsShort(1);
    account.accountId = 40;
    account.accountText = QStringLiteral("sales a/c");
    QTest::newRow("short, sales, one account")
        << account << "RptShortRegSal.rpt" << QStringLiteral("Sales Report of sales a/c") + period
        << QString() << QStringList{"S/3", "T/1"};
    // With the account text empty the title reads "Sales Report of ", followed at once by the
    // period with its own leading space, so two spaces stand between "of" and "From". The party
    // alone narrows the list to S/3.
    RegisterRun::Choice untouched = registerDocsShort(1);
    untouched.accountText.clear();
    untouched.partyId = 7;
    QTest::newRow("short, sales, account box never left, one party")
        << untouched << "RptShortRegSal.rpt" << QStringLiteral("Sales Report of ") + period << QString()
        << QStringList{"S/3"};
    QTest::newRow("short, labour charges sales")
        << registerDocsShort(1, T::LabourCharges) << "RptShortRegSal.rpt"
        << QStringLiteral("Sales Report of All Account") + period << QString() << QStringList{"L/1"};
    // The sub dealer's name comes into the title before the account's. His id picks the documents,
    // here S/4 alone.
    RegisterRun::Choice dealer = registerDocsShort(7);
    dealer.subDealerId = 31;
    dealer.subDealerText = QStringLiteral("Bala");
    QTest::newRow("short, sub dealer's sales")
        << dealer << "RptSbDlrSal.rpt"
        << QStringLiteral("Sub dealer sales Report of Bala of All Account") + period << QString()
        << QStringList{"S/4"};
    // The excise type changes nothing for challans: the template is the one the sales register
    // uses. D/4 is missing because it is dated 2 May.
    QTest::newRow("short, challans, excise as standard")
        << registerDocsShort(5, T::ExciseManufacturing) << "RptShortRegSal.rpt"
        << QStringLiteral("Delivery challan Report of All Account") + period << QString()
        << QStringList{"D/1", "D/2", "D/3"};
    QTest::newRow("short, purchases") << registerDocsShort(3) << "RptShortReg.rpt"
                                      << QStringLiteral("Purchase Report of All Account") + period
                                      << QString() << QStringList{"P/1", "P/2", "Q/1"};
    // This kind is accepted, not refused, yet its plan has an empty title even though an account
    // text was given, and it selects no document.
    QTest::newRow("short, deleted bills: no title")
        << registerDocsShort(8) << "RptShortReg.rpt" << QString() << QString() << QStringList{};

    // This title writes its dates as 01-04-2008, the short register as 01-Apr-2008 and some
    // salesman layouts as 01/04/2008, so each form's format is pinned on its own. The plain
    // literal may stand in a QString column because Qt Test converts it.
    QTest::newRow("dispatch of challans")
        << registerDocsApril(F::Dispatch, 10) << "rptDispatch.rpt"
        << "Dispatch Report from 01-04-2008 To 30-04-2008" << QString() << QStringList{"D/1", "D/2"};
    // Within the same form the document kind changes both the template and the wording of the
    // title.
    QTest::newRow("dispatch of quotations")
        << registerDocsApril(F::Dispatch, 77) << "rptQuotReport.rpt"
        << "Quotation report from 01-04-2008 To 30-04-2008" << QString() << QStringList{"QT/1", "QT/2"};
    QTest::newRow("shortage of challans: the first product field")
        << registerDocsApril(F::Shortage, 10) << "rptDCRegWJ.rpt"
        << "Delivery Challan report from 01-04-2008 To 30-04-2008" << QString() << QStringList{"D/1", "D/2"};
    // Asking for kind 8 brings Q/1 as well, so the selection is wider than the one kind number
    // passed in.
    QTest::newRow("shortage of purchases: every purchase kind")
        << registerDocsApril(F::Shortage, 8) << "RptPurRegWJ122.rpt"
        << "Purchase report from 01-04-2008 To 30-04-2008" << QString() << QStringList{"P/1", "P/2", "Q/1"};

    // An empty list of picked bills means all bills, and the info line says so.
    QTest::newRow("salesman, products, all bills")
        << registerDocsApril(F::Salesman, 7) << "rptSMPrdSum.rpt"
        << "Sales Man Wise Product Wise Summary Report - from 01-04-2008 to 30-04-2008"
        << "Displaying Report of All Bills" << QStringList{"S/1", "S/3", "S/4"};
    // Picked bills and the chosen salesman both have to match. Three ids are picked, but only S/3
    // also belongs to salesman 30.
    RegisterRun::Choice picked = registerDocsApril(F::Salesman, 7);
    picked.pickedBills = {23, 1, 24};
    picked.selected = true;
    picked.selectedId = 30;
    QTest::newRow("salesman, products, picked bills of one salesman")
        << picked << "rptSMPrdSum.rpt"
        << "Sales Man Wise Product Wise Summary Report - from 01-04-2008 to 30-04-2008"
        << "Displaying Report of Selected Bills" << QStringList{"S/3"};
    // The picked bill 23 is ignored by this layout: all three bills are listed, and the info line
    // stays empty instead of speaking of selected bills.
    RegisterRun::Choice customers = registerDocsApril(F::Salesman, 7);
    customers.salesmanLayout = RegisterRun::SalesmanLayout::CustomerProductSummary;
    customers.pickedBills = {23};
    QTest::newRow("salesman, customers: picks count only for products")
        << customers << "rptSMCustPrdSum.rpt"
        << "Sales Man Wise, Customer Wise, Product Summary Report - from 01/04/2008 to 30/04/2008"
        << QString() << QStringList{"S/1", "S/3", "S/4"};
    // Selected is switched on but no id is given. That has to find no documents, not fall back to
    // all salesmen.
    RegisterRun::Choice nobody = registerDocsApril(F::Salesman, 7);
    nobody.salesmanLayout = RegisterRun::SalesmanLayout::Detail;
    nobody.selected = true;
    QTest::newRow("salesman, detail, Selected left empty")
        << nobody << "rptSMDetailsSum.rpt"
        << "Sales Man Wise Detail Summary Report - from 01-04-2008 to 30-04-2008" << QString()
        << QStringList{};
}

void TstRegisterDocs::planSelectsDocuments()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QString, templateName);
    QFETCH(QString, title);
    QFETCH(QString, info);
    QFETCH(QStringList, documents);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    // The refusal is compared first, so a choice that is turned down shows its reason in the
    // failure message and not just an empty template name.
    QCOMPARE(plan.refusal, QString());
    QCOMPARE(plan.templateName, templateName);
    QCOMPARE(plan.title, title);
    QCOMPARE(plan.info, info);
    // All these choices lie in 2008, so finding the year in the selection would mean that a date
    // had been written into its text.
    QVERIFY2(!plan.selection.contains(QStringLiteral("2008")), qPrintable(plan.selection));
    // The locations have to be filled before the request is read, and under the same run id, 5,
    // that is passed to request() below.
    if (plan.fillsLocations)
        RegisterRun::fillLocations(m_fx->files, 5, choice.from, choice.to, 1, 1);
    QStringList selected = DocRegisterFixture::documents(RegisterRun::request(plan, 0, {}, 5));
    // The case is about which documents are picked, not about their order.
    selected.sort();
    QCOMPARE(selected, documents);
}

// A kind can be good for one form and refused by another: 7 has a salesman register but no
// one-document print, and 8 has a shortage register but no salesman one.
void TstRegisterDocs::kindsWithoutRegisterAreRefused_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    using F = RegisterRun::Form;
    QTest::newRow("shortage, bill-number purchases (150)") << registerDocsApril(F::Shortage, 150);
    QTest::newRow("shortage, second challan form (171)") << registerDocsApril(F::Shortage, 171);
    QTest::newRow("dispatch, kind 2") << registerDocsApril(F::Dispatch, 2);
    QTest::newRow("salesman, purchases") << registerDocsApril(F::Salesman, 8);
    QTest::newRow("short register, indicator 9") << registerDocsShort(9);
    QTest::newRow("one document, kind 7") << registerDocsApril(F::Bill, 7);
}

void TstRegisterDocs::kindsWithoutRegisterAreRefused()
{
    QFETCH(RegisterRun::Choice, choice);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    // A refused plan carries no template name along with its message, and the message is the same
    // for every form tried here.
    QCOMPARE(plan.templateName, QString());
    QCOMPARE(plan.refusal, QStringLiteral("There is no register of this kind of document."));
}

void TstRegisterDocs::shortageFillsLocationsOfPurchasesOnly()
{
    // Kind 8's purchases of April bought Rice and Soap; the older kind 6 purchase's Wheat is not
    // among the locations, though that purchase is listed.
    QCOMPARE(RegisterRun::fillLocations(m_fx->files, 41, QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1), 2);
    QSqlQuery q = db::exec(
        m_fx->files.work,
        QStringLiteral("select TId, PrdId, Location from TempLocation where RunId = 41 order by TId"));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toString());
    // TId counts from 1 within the run. Product 13 has no place of its own and still gets a row,
    // so its text ends in a blank after the product id.
    QCOMPARE(rows, (QStringList{"1 11 Rack A", "2 13 "}));
}

// The found column is not the number of rows. It counts the challans of the period that were
// looked at: D/1, D/2 and D/3 make 3 whether pending or not, and D/4 of 2 May makes it 4. The rows
// hold only those that fit the pending flag.
void TstRegisterDocs::pendingChallans_data()
{
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("found");
    QTest::addColumn<QList<RegisterDocsPending>>("rows");
    // A pending challan has no bill date, so its row carries the day handed in as Fill::today in
    // that place. The expected text is therefore built from the current date too.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // D/2 is named by a sales return's DCGRN only: no bill took it.
    QTest::newRow("pending") << true << QDate(2008, 4, 30) << 3
                             << QList<RegisterDocsPending>{
                                    {"D/2", "2008-04-09", "Suresh & Co", 0, "", today, ""}};
    // D/1, taken by two bills, once with the first; D/3 by the bill its LinkId names.
    QTest::newRow("not pending") << false << QDate(2008, 4, 30) << 3
                                 << QList<RegisterDocsPending>{{"D/1", "2008-04-07", "Ramesh Traders", 7,
                                                                "S/3", "2008-04-15", "Ramesh Traders"},
                                                               {"D/3", "2008-04-11", "Ramesh Traders", 87,
                                                                "T/1", "2008-04-18", "Suresh & Co"}};
    QTest::newRow("May's challan") << true << QDate(2008, 5, 31) << 4
                                   << QList<RegisterDocsPending>{
                                          {"D/2", "2008-04-09", "Suresh & Co", 0, "", today, ""},
                                          {"D/4", "2008-05-02", "Suresh & Co", 0, "", today, ""}};
}

void TstRegisterDocs::pendingChallans()
{
    QFETCH(bool, pending);
    QFETCH(QDate, to);
    QFETCH(int, found);
    QFETCH(QList<RegisterDocsPending>, rows);
    // Every data row fills run 51 again on the same database, so the comparison also relies on
    // each fill clearing what the run held before.
    PendingDocuments::Fill f;
    f.baseKinds = {10, 89};
    f.pending = pending;
    f.from = QDate(2008, 4, 1);
    f.to = to;
    f.companyId = 1;
    f.yearId = 1;
    f.today = QDate::currentDate();
    QCOMPARE(PendingDocuments::fill(m_fx->files, 51, f), found);
    QCOMPARE(registerDocsPendingRows(m_fx->files.work, 51), rows);
}

void TstRegisterDocs::pendingRunKeepsOtherRuns()
{
    PendingDocuments::Fill f;
    f.baseKinds = {10, 89};
    f.from = QDate(2008, 4, 1);
    f.to = QDate(2008, 5, 31);
    f.companyId = 1;
    f.yearId = 1;
    f.today = QDate(2009, 1, 2);
    // The pending flag keeps its default here. Four challans are looked at in each run, and the
    // two rows kept for run 62 further down are all that is written for them.
    QCOMPARE(PendingDocuments::fill(m_fx->files, 61, f), 4);
    QCOMPARE(PendingDocuments::fill(m_fx->files, 62, f), 4);
    // The first run again, over a period without challans: its rows go, the other run's stay.
    f.from = QDate(2008, 6, 1);
    f.to = QDate(2008, 6, 3);
    // Even a fill that finds nothing must remove the old rows of its own run.
    QCOMPARE(PendingDocuments::fill(m_fx->files, 61, f), 0);
    QCOMPARE(registerDocsPendingRows(m_fx->files.work, 61).size(), 0);
    QCOMPARE(registerDocsPendingRows(m_fx->files.work, 62).size(), 2);
    // Goods received notes: none in the year.
    f.baseKinds = {3, 9, 78, 88, 94};
    // The end of the period is still 3 June, so moving the start back to 1 April covers all four
    // challans again. The 0 is then due to the other base kinds alone.
    f.from = QDate(2008, 4, 1);
    QCOMPARE(PendingDocuments::fill(m_fx->files, 61, f), 0);
}

// The expected texts are everything printed on the page, in order: company heading, title, column
// heads, figures, totals and page number. A moved or added field in a template therefore fails the
// case.
void TstRegisterDocs::pagesShowTheFigures_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QStringList>("texts");
    const QStringList heading{"Velmora Traders", "Pune"};
    // The total line adds up the two bills: 5.000 + 1.000 = 6.000 and 125.00 + 12.00 = 137.00.
    RegisterRun::Choice account = registerDocsShort(1);
    account.accountId = 40;
    account.accountText = QStringLiteral("Sales A/c");
    QTest::newRow("short register of one sales account")
        << account
        << heading + QStringList{"Sales Report of Sales A/c From 01-Apr-2008 To 30-Apr-2008",
                                 "Date",
                                 "Doc No",
                                 "Customer",
                                 "Qty",
                                 "Amount",
                                 "15/04/2008",
                                 "S/3",
                                 "Ramesh Traders",
                                 "5.000",
                                 "125.00",
                                 "18/04/2008",
                                 "T/1",
                                 "Suresh & Co",
                                 "1.000",
                                 "12.00",
                                 "Total",
                                 "6.000",
                                 "137.00",
                                 "Page 1 of 1"};
    // The customer and the sub dealer are printed as one text, joined by " / ".
    RegisterRun::Choice dealer = registerDocsShort(7);
    dealer.subDealerId = 31;
    dealer.subDealerText = QStringLiteral("Bala");
    QTest::newRow("sub dealer's sales")
        << dealer
        << heading +
               QStringList{"Sub dealer sales Report of Bala of All Account From 01-Apr-2008 To 30-Apr-2008",
                           "Date",
                           "Doc No",
                           "Customer / Sub Dealer",
                           "Qty",
                           "Amount",
                           "16/04/2008",
                           "S/4",
                           "Ramesh Traders / Bala",
                           "1.000",
                           "25.00",
                           "Total",
                           "1.000",
                           "25.00",
                           "Page 1 of 1"};
    // The run id is part of the choice, because the plan has to read the same rows that the test
    // fills under it before printing.
    RegisterRun::Choice pending = registerDocsApril(RegisterRun::Form::PendingDocuments, -1);
    pending.docType = 1;
    pending.pending = false;
    pending.runId = 71;
    QTest::newRow("non-pending challans")
        << pending
        << heading + QStringList{"Non-Pending DC Report from 01/04/2008 to 30/04/2008",
                                 "Date",
                                 "Doc No",
                                 "Party",
                                 "Bill Date",
                                 "Bill No",
                                 "Bill Party",
                                 "07/04/2008",
                                 "D/1",
                                 "Ramesh Traders",
                                 "15/04/2008",
                                 "S/3",
                                 "Ramesh Traders",
                                 "11/04/2008",
                                 "D/3",
                                 "Ramesh Traders",
                                 "18/04/2008",
                                 "T/1",
                                 "Suresh & Co",
                                 "2 documents",
                                 "Page 1 of 1"};
    // This form prints the challans alone, without bill columns. The period runs to the end of May
    // so that D/4 joins D/2.
    RegisterRun::Choice pendingDc = registerDocsApril(RegisterRun::Form::PendingChallans, -1);
    pendingDc.to = QDate(2008, 5, 31);
    pendingDc.runId = 8;
    QTest::newRow("pending challans by their keys")
        << pendingDc
        << heading + QStringList{"Pending DC Report from 01/04/2008 to 31/05/2008",
                                 "Date",
                                 "DC No",
                                 "Party",
                                 "09/04/2008",
                                 "D/2",
                                 "Suresh & Co",
                                 "02/05/2008",
                                 "D/4",
                                 "Suresh & Co",
                                 "2 pending challans",
                                 "Page 1 of 1"};
    // Bills without a salesman form a group of their own, printed first. Its 250.00 + 150.00 =
    // 400.00 is bill S/1, and the grand total is 400.00 + 125.00 + 25.00 = 550.00, with 15 + 5 + 1
    // = 21 pieces.
    RegisterRun::Choice salesman = registerDocsApril(RegisterRun::Form::Salesman, 7);
    QTest::newRow("salesman, products")
        << salesman
        << heading + QStringList{"Sales Man Wise Product Wise Summary Report - from 01-04-2008 to 30-04-2008",
                                 "Product",
                                 "Qty",
                                 "Amount",
                                 "Salesman : (No salesman)",
                                 "Rice",
                                 "10.000",
                                 "250.00",
                                 "Wheat",
                                 "5.000",
                                 "150.00",
                                 "Total of (No salesman)",
                                 "15.000",
                                 "400.00",
                                 "Salesman : Anil",
                                 "Rice",
                                 "5.000",
                                 "125.00",
                                 "Total of Anil",
                                 "5.000",
                                 "125.00",
                                 "Salesman : Bala",
                                 "Rice",
                                 "1.000",
                                 "25.00",
                                 "Total of Bala",
                                 "1.000",
                                 "25.00",
                                 "Grand Total",
                                 "21.000",
                                 "550.00",
                                 "Page 1 of 1"};
}

void TstRegisterDocs::pagesShowTheFigures()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QStringList, texts);
    const bool pendingChallans = choice.form == RegisterRun::Form::PendingChallans;
    // The two pending forms print from work rows, so these have to be written before the report is
    // built. The other forms need no such step.
    if (choice.form == RegisterRun::Form::PendingDocuments || pendingChallans) {
        PendingDocuments::Fill f;
        f.baseKinds = {10, 89};
        // The pending challans form always asks for pending ones, whatever the choice's own flag
        // says. The documents form follows the flag.
        f.pending = pendingChallans || choice.pending;
        f.from = choice.from;
        f.to = choice.to;
        f.companyId = 1;
        f.yearId = 1;
        // The two forms are prepared differently: one needs only the keys of the pending challans,
        // the other full rows with the bill that followed.
        if (pendingChallans)
            PendingDocuments::fillPendingIds(m_fx->files, choice.runId, f);
        else
            PendingDocuments::fill(m_fx->files, choice.runId, f);
    }
    const Printing::ReportDocument doc =
        Printing::buildReport(RegisterRun::request(RegisterRun::plan(choice)));
    // Checked before the texts, since first() must not be called on an empty list of pages.
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.pages.first().texts(), texts);
}

void TstRegisterDocs::quotationPrintsItsOwnTerms()
{
    HostRecorder host;
    RegisterRun::Choice c = registerDocsApril(RegisterRun::Form::Bill, 77);
    // The one-document form goes by this id. The year holds a second quotation in the same period,
    // which the last two checks rely on.
    c.documentId = 28;
    const RegisterRun::Plan plan = RegisterRun::plan(c);
    QCOMPARE(plan.templateName, QStringLiteral("RptQuatationSR.rpt"));
    const QString path = m_db->path(QStringLiteral("quotation.pdf"));
    QVERIFY(Printing::runReportReported(RegisterRun::request(plan, 2, path)));
    // The pages are joined into one text, so the checks below don't depend on where a page break
    // falls.
    const QString pdf = pdfPages(path).join(u' ');
    // The print puts a blank between prefix and number, "QT/ 1", where the registers show "QT/1".
    QVERIFY2(pdf.contains(QStringLiteral("Quotation No: QT/ 1")), qPrintable(pdf));
    QVERIFY2(pdf.contains(QStringLiteral("Terms and Conditions")), qPrintable(pdf));
    QVERIFY2(pdf.contains(QStringLiteral("Prices ex godown")), qPrintable(pdf));
    QVERIFY2(pdf.contains(QStringLiteral("Valid for 15 days")), qPrintable(pdf));
    // The terms and the number of another quotation must not get in, which would happen if either
    // were read without this document's id.
    QVERIFY2(!pdf.contains(QStringLiteral("Freight extra")), qPrintable(pdf));
    QVERIFY2(!pdf.contains(QStringLiteral("QT/ 2")), qPrintable(pdf));
}

void TstRegisterDocs::everyLayoutLaysOutItsTotal_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QString>("total");
    using F = RegisterRun::Form;
    // April's sales invoices (kind 7) come to 550.00: S/1 400, S/3 125, S/4 25.
    for (const RegisterRun::SalesmanLayoutRow& row : RegisterRun::salesmanLayouts()) {
        RegisterRun::Choice c = registerDocsApril(F::Salesman, 7);
        c.salesmanLayout = row.layout;
        QTest::newRow(row.templateName) << c << "550.00";
    }
    QTest::newRow("short, sales returns") << registerDocsShort(2) << "55.00";
    // No sub dealer is chosen here, so the total is far above the 25.00 of Bala's own register.
    QTest::newRow("short, sub dealers") << registerDocsShort(7) << "612.00";
    QTest::newRow("short, purchases") << registerDocsShort(3) << "3270.00";
    // Totals with three decimals are quantities, those with two are amounts. The same kind of
    // challan comes to 8.000 in the dispatch and 7.000 in the shortage register, so the two
    // figures can't be swapped.
    QTest::newRow("dispatch") << registerDocsApril(F::Dispatch, 10) << "8.000";
    QTest::newRow("shortage, challans") << registerDocsApril(F::Shortage, 10) << "7.000";
    QTest::newRow("shortage, purchases") << registerDocsApril(F::Shortage, 8) << "3270.00";
    // The shortage register of sales comes to 400.00, the amount of S/1 alone, and not to the
    // 550.00 of all the kind's invoices.
    QTest::newRow("shortage, sales") << registerDocsApril(F::Shortage, 7) << "400.00";
}

void TstRegisterDocs::everyLayoutLaysOutItsTotal()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QString, total);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    // Only plans that ask for it get locations. Run id 81 must match the one given to request() in
    // the next statement.
    if (plan.fillsLocations)
        RegisterRun::fillLocations(m_fx->files, 81, choice.from, choice.to, 1, 1);
    const Printing::ReportDocument doc = Printing::buildReport(RegisterRun::request(plan, 0, {}, 81));
    QVERIFY(!doc.pages.isEmpty());
    // The total has to be a whole text of its own on the last page: "1550.00" would not count as
    // "550.00". On failure all texts of that page are printed, parted by "|".
    QVERIFY2(doc.pages.last().texts().contains(total), qPrintable(doc.pages.last().texts().join(u'|')));
}

ZENTAVO_TEST_MAIN(TstRegisterDocs)
#include "tst_registerdocs.moc"
