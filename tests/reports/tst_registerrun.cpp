// The run of the register parameter windows without a window: the plan of each register (its
// template, title and record selection) and the documents the selection picks on the fixture
// year, the period checks in each window's order, the product locations of the purchase register
// and the name look-ups.
#include "DocRegisterFixture.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "PdfText.h"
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

using RegisterRunForm = RegisterRun::Form;
using RegisterRunType = RegisterRun::ReportType;

// Test data columns are kept by meta type. The macros specialise a Qt template and so stand at
// global scope, before the unnamed namespace opens.
Q_DECLARE_METATYPE(RegisterRun::Form)
Q_DECLARE_METATYPE(RegisterRun::ReportType)

namespace {

// The common choice: April 2008 of company 1, year 1. Fields not set here keep their defaults,
// which matter to the cases: the general sales register is refused until a tax position is set,
// and the table-wise register takes every payment mode. The restaurant forms are given -1 as the
// kind of document.
RegisterRun::Choice registerRunApril(RegisterRunForm form, int docId,
                                     RegisterRunType type = RegisterRunType::Standard)
{
    RegisterRun::Choice c;
    c.form = form;
    c.docId = docId;
    c.reportType = type;
    c.from = QDate(2008, 4, 1);
    c.to = QDate(2008, 4, 30);
    c.companyId = 1;
    c.yearId = 1;
    return c;
}

} // namespace

// Database and fixture are built once and shared, while the globals are reset around each case. A
// case that needs the year open in the program therefore calls useInProgram itself. Because the
// location table is shared too, each test fills it under run numbers of its own.
class TstRegisterRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The year is only read (the location rows go under runs of their own): one for every case.
    void initTestCase()
    {
        // The fixture is built on the database, so the database comes first; cleanupTestCase lets
        // them go in the opposite order.
        m_db = std::make_unique<TestDb>();
        m_fx = std::make_unique<DocRegisterFixture>(*m_db);
    }
    void cleanupTestCase()
    {
        // The globals are reset first, while the fixture and its database still exist.
        resetGlobals();
        m_fx.reset();
        m_db.reset();
    }
    void init() { resetGlobals(); }
    // Qt Test runs this after a failed case as well, so a check that leaves a test early does not
    // pass its globals on to the next one.
    void cleanup() { resetGlobals(); }
    void planSelectsDocuments_data();
    void planSelectsDocuments();
    void kindWithoutReportIsRefused_data();
    void kindWithoutReportIsRefused();
    void periodChecks_data();
    void periodChecks();
    void locationsOfTheRunOnly();
    void namesLookedUpWithoutCase();
    void pagesShowTheFigures_data();
    void pagesShowTheFigures();
    void everyRegisterToPdf();

private:
    // The order of the two members matters: members are destroyed in reverse, so the fixture would
    // go before the database it works on even without the explicit resets.
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<DocRegisterFixture> m_fx;
};

// The column "kind" is the kind of document the plan settles on, which can differ from the one
// asked for. "documents" is compared in order, so a row also fixes the sorting of its register.
void TstRegisterRun::planSelectsDocuments_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("documents");

    using F = RegisterRunForm;
    using T = RegisterRunType;
    const QString april = QStringLiteral("01/04/2008 to 30/04/2008");
    QTest::newRow("summary, sales, standard")
        << registerRunApril(F::Summary, 7) << "RptSales.rpt"
        << "Date Wise Sales report - from " + april << 7 << QStringList{"C/1", "S/1"};
    // In the summary the report type narrows the documents while the kind stays 7. The general
    // register below turns the same request into kind 228, and an excise one into 224.
    QTest::newRow("summary, sales, labour charges")
        << registerRunApril(F::Summary, 7, T::LabourCharges) << "RptSales.rpt"
        << "Date Wise Sales with Labour Charges report - from " + april << 7 << QStringList{"L/1"};
    QTest::newRow("summary, sales, excise")
        << registerRunApril(F::Summary, 7, T::ExciseManufacturing) << "RptSales.rpt"
        << "Date Wise Sales Manufacturing report - from " + april << 7 << QStringList{"E/1"};
    // Labour charges are asked for on purpose: a return has no such variant, so the type is
    // ignored and R/1 is still found.
    QTest::newRow("summary, sales return: its own kind, no title")
        << registerRunApril(F::Summary, 11, T::LabourCharges) << "RptSales.rpt" << QString() << 11
        << QStringList{"R/1"};
    // A summary of kind 8 also takes in Q/1, the older purchase of kind 6. The purchase register
    // of one kind, further down, leaves it out.
    QTest::newRow("summary, purchase, standard")
        << registerRunApril(F::Summary, 8) << "RptSales.rpt"
        << "Date Wise Purchase report - from " + april << 8 << QStringList{"P/1", "Q/1", "P/2"};
    QTest::newRow("general purchase register")
        << registerRunApril(F::SalesDateWiseNew, 8) << "RptDateWisePur112.rpt"
        << "Date Wise Purchase report - from " + april << 8 << QStringList{"P/1", "Q/1", "P/2"};
    RegisterRun::Choice ginning = registerRunApril(F::SalesDateWiseNew, 8);
    // The mill flag changes the template and nothing else; title, kind and documents are those of
    // the row before.
    ginning.ginning = true;
    QTest::newRow("general purchase register of a ginning mill")
        << ginning << "RptGin.rpt"
        << "Date Wise Purchase report - from " + april << 8 << QStringList{"P/1", "Q/1", "P/2"};
    QTest::newRow("date-wise sales return register")
        << registerRunApril(F::SalesDateWiseNew, 11) << "RptDateWiseSalRet.rpt"
        << "Date Wise Sales Return report - from " + april << 11 << QStringList{"R/1"};
    // The fixture year has no quotation. The plan is still complete, and the selection gives an
    // empty list and no refusal.
    QTest::newRow("date-wise quotation register")
        << registerRunApril(F::SalesDatewise, 77) << "rptQuot.rpt"
        << "Date Wise Quotation report - from " + april << 77 << QStringList{};
    // The tax position chooses the template, 1 for tax in the footer and 2 for tax on the
    // products. Title, kind and documents stay the same between this row and the next.
    RegisterRun::Choice general = registerRunApril(F::SalesReport, 7, T::LabourCharges);
    general.taxPosition = 1;
    QTest::newRow("general, labour charges, tax in the footer")
        << general << "RptSalesReport.rpt"
        << "Sales with Labour Charges report - from " + april << 228 << QStringList{"L/1"};
    general.taxPosition = 2;
    QTest::newRow("general, labour charges, tax on products")
        << general << "RptSalRptPrdTax.rpt"
        << "Sales with Labour Charges report - from " + april << 228 << QStringList{"L/1"};
    general = registerRunApril(F::SalesReport, 7, T::ExciseManufacturing);
    general.taxPosition = 2;
    // A tax pick-up of 3 with tax on products leads a standard register to the "Rev" template, as
    // the next row shows. For excise the report type decides first, and the "Ex" template is used.
    general.taxPickUp = 3;
    QTest::newRow("general, excise, tax on products")
        << general << "RptSalRptPrdTaxEx.rpt"
        << QStringLiteral("Sales Manufacturing report from 01/04/2008 To 30/04/2008") << 224
        << QStringList{"E/1"};
    // The report type decides the kind, not the kind handed in: 228 with the standard type comes
    // back as 7 and selects C/1 and S/1, without the labour-charge bill L/1.
    general = registerRunApril(F::SalesReport, 228);
    general.taxPosition = 2;
    general.taxPickUp = 3;
    QTest::newRow("general, standard from a labour-charge run, rates with tax")
        << general << "RptSalRptPrdTaxRev.rpt" << QStringLiteral("Sales report from 01/04/2008 To 30/04/2008")
        << 7 << QStringList{"C/1", "S/1"};
    // No tax position is set here, yet the plan is not refused: that demand is made of the sales
    // register of kind 7. The excise type does not alter the kind or the title either.
    QTest::newRow("general purchase return keeps its kind")
        << registerRunApril(F::SalesReport, 12, T::ExciseManufacturing) << "RptSalesReport.rpt"
        << QStringLiteral("Purchase Return report from 01/04/2008 To 30/04/2008") << 12 << QStringList{};
    // Unlike the general register, this one keeps kind 7 for excise and separates the bills by the
    // selection alone. Its title writes the dates with dashes.
    QTest::newRow("cash / credit, sales, excise")
        << registerRunApril(F::SalesCashCredit, 7, T::ExciseManufacturing) << "RptSalCsCr.rpt"
        << QStringLiteral("Sales Register Manufacturing Cash / Credit From : 01-04-2008 To : 30-04-2008") << 7
        << QStringList{"E/1"};
    QTest::newRow("cash / credit, sales, standard: cash bills first")
        << registerRunApril(F::SalesCashCredit, 7) << "RptSalCsCr.rpt"
        << QStringLiteral("Sales Register Cash / Credit From : 01-04-2008 To : 30-04-2008") << 7
        << QStringList{"C/1", "S/1"};
    QTest::newRow("cash / credit, purchase, standard")
        << registerRunApril(F::SalesCashCredit, 8) << "RptSalCsCr.rpt"
        << QStringLiteral("Purchase Register Cash / Credit From : 01-04-2008 To : 30-04-2008") << 8
        << QStringList{"P/1", "Q/1", "P/2"};
    // The number after the slash is the one printed on the bill. Bill 1 occurs twice, on 05/04 and
    // 06/04, so the part before the slash is needed to tell 1/1 from 2/1.
    QTest::newRow("restaurant, column-wise: every bill")
        << registerRunApril(F::SalesColumn, -1) << "rptSalesColumn.rpt" << QString() << -1
        << QStringList{"1/1", "2/1", "1/2", "1/3"};
    RegisterRun::Choice cash = registerRunApril(F::SalesTable, -1);
    // The first flag stands for cash, and with the other three off just the bill of 300.00 is
    // left. The credit bill 1/2 and the card bill 1/3 drop out.
    cash.payModes = {1, 0, 0, 0};
    QTest::newRow("restaurant, table-wise, cash only")
        << cash << "rptSalesTbl.rpt" << QString() << -1 << QStringList{"1/1"};
    // With no mode switched off, the bills come table by table and not by date: 1/1 and 1/3 of
    // Table 1 precede 1/2 of Table 2. Bill 2/1 belongs to no table and is not listed.
    QTest::newRow("restaurant, table-wise, every mode: table bills by table")
        << registerRunApril(F::SalesTable, -1) << "rptSalesTbl.rpt" << QString() << -1
        << QStringList{"1/1", "1/3", "1/2"};
    QTest::newRow("purchase register of one kind")
        << registerRunApril(F::PurchaseReport, 8) << "rptPurReport150.rpt"
        << QStringLiteral("Purchase report from 01/04/2008 To 30/04/2008") << 8 << QStringList{"P/1", "P/2"};
    // All purchases of April are from this party. P/1 and P/2 stay out because they are of kind 8
    // and kind 6 is asked for, so both conditions have to hold together.
    RegisterRun::Choice party = registerRunApril(F::PurchaseParty, 6);
    party.selected = true;
    party.selectedId = 10;
    QTest::newRow("purchase register of one party")
        << party << "RptPrtyWse150.rpt"
        << "Party Wise Purchase report - from " + april << 6 << QStringList{"Q/1"};
    // Id 0 with the filter switched on means that no party was chosen. The register must then be
    // empty and must not widen to all parties.
    party.selectedId = 0;
    QTest::newRow("purchase register, Selected left empty")
        << party << "RptPrtyWse150.rpt"
        << "Party Wise Purchase report - from " + april << 6 << QStringList{};
    // Product 13 is Soap, which was bought on P/1. P/2 holds Rice alone and drops out.
    RegisterRun::Choice product = registerRunApril(F::PurchaseProduct, 8);
    product.selected = true;
    product.selectedId = 13;
    QTest::newRow("purchase register of one product")
        << product << "RptPrdWse150.rpt"
        << "Product Wise Purchase report - from " + april << 8 << QStringList{"P/1"};
    RegisterRun::Choice group = registerRunApril(F::GroupSales, 7);
    // The narrow paper has a template of its own. The order S/1 before C/1 comes from the groups:
    // the Grains of S/1 are printed ahead of the Toiletries of C/1. The title begins with a space,
    // and the comparison is exact.
    group.threeInch = true;
    QTest::newRow("group-wise sales on 3-inch paper")
        << group << "RptGrpSal3.rpt" << QStringLiteral(" Group Wise Sales from 01/04/2008 To 30/04/2008") << 7
        << QStringList{"S/1", "C/1"};
}

// Takes a choice the way the program does: plan first, then the locations if the plan wants them,
// then the request built from both. The plan is compared field by field before the documents are
// read, so a failure tells a wrong plan from a wrong selection.
void TstRegisterRun::planSelectsDocuments()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QString, templateName);
    QFETCH(QString, title);
    QFETCH(int, kind);
    QFETCH(QStringList, documents);
    const DocRegisterFixture& fx = *m_fx;
    // Needed in every row, as init has just reset the globals.
    fx.useInProgram(*m_db);

    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    // A refused plan has no template, so the refusal is compared first and its text appears in the
    // failure output.
    QCOMPARE(plan.refusal, QString());
    QCOMPARE(plan.templateName, templateName);
    QCOMPARE(plan.title, title);
    QCOMPARE(plan.docId, kind);
    // Nothing of the choice is written into the selection's text.
    QVERIFY(!plan.selection.contains(QStringLiteral("2008")));
    // Run 0 goes with the plans that use no locations. The others get run 5, which no other test
    // here fills. Several rows fill it in turn, which works because a new fill replaces the rows
    // of its run.
    qint64 run = 0;
    if (plan.fillsLocations) {
        run = 5;
        RegisterRun::fillLocations(fx.files, run, choice.from, choice.to, 1, 1);
    }
    QCOMPARE(DocRegisterFixture::documents(RegisterRun::request(plan, 0, {}, run)), documents);
}

// Two ways for a plan to end without a report: an option that has not been set up, and a form that
// does not cover the kind. The texts are what the user reads, so they are compared to the letter.
void TstRegisterRun::kindWithoutReportIsRefused_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QString>("refusal");
    // The tax position is left at its default. The same form and kind print once it is 1 or 2, as
    // the PDF cases show.
    RegisterRun::Choice general = registerRunApril(RegisterRunForm::SalesReport, 7);
    QTest::newRow("general sales register without a tax position")
        << general
        << QStringLiteral(
               "You had not defined where you want tax, in footer or in products.Please go the menu "
               "'Utilities\\Entry Form Settings' and select 'Discount options'");
    // Kind 11 is refused for SalesDatewise but printed by SalesDateWiseNew, with
    // RptDateWiseSalRet.rpt. The two form names differ little and are easily mixed up.
    QTest::newRow("date-wise register of a kind it does not print")
        << registerRunApril(RegisterRunForm::SalesDatewise, 11)
        << QStringLiteral("There is no register of this kind of document.");
}

// Runs without opening the year in the program: a refusal is decided from the choice alone. The
// empty template name is the sign that there is nothing to print.
void TstRegisterRun::kindWithoutReportIsRefused()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QString, refusal);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    QCOMPARE(plan.templateName, QString());
    QCOMPARE(plan.refusal, refusal);
}

// An empty text means the period is accepted. "onTo" says which date field is at fault, true for
// To and false for From. The forms have their own wordings for the same fault, which is why the
// cases are spread over them.
void TstRegisterRun::periodChecks_data()
{
    QTest::addColumn<RegisterRun::Form>("form");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onTo");
    using F = RegisterRunForm;
    const QString out = QStringLiteral("Out of financial year.");
    // From and To may be the same day; just a From later than To is refused.
    QTest::newRow("summary, one day")
        << F::Summary << QDate(2008, 4, 5) << QDate(2008, 4, 5) << QString() << false;
    // Two faults at once: To lies before the year and also before From. The year is checked first,
    // so its text is given and not the one about the order of the dates.
    QTest::newRow("summary, To before the year: From takes the focus")
        << F::Summary << QDate(2008, 4, 5) << QDate(2008, 3, 31) << out << false;
    // One day past the end of the year, 31/03/2009, is enough. In this case the fault is put on
    // To.
    QTest::newRow("summary, To after the year")
        << F::Summary << QDate(2008, 4, 5) << QDate(2009, 4, 1) << out << true;
    QTest::newRow("summary, From after To")
        << F::Summary << QDate(2008, 4, 6) << QDate(2008, 4, 5)
        << QStringLiteral("From Date Should not be Greater than To Date") << false;
    QTest::newRow("general, From after To")
        << F::SalesReport << QDate(2008, 4, 6) << QDate(2008, 4, 5)
        << QStringLiteral("ToDate Should be Greater than From Date") << false;
    QTest::newRow("cash / credit, From after To")
        << F::SalesCashCredit << QDate(2008, 4, 6) << QDate(2008, 4, 5)
        << QStringLiteral("To Date should not be smaller than from date") << false;
    QTest::newRow("restaurant, From before the year")
        << F::SalesColumn << QDate(2008, 3, 1) << QDate(2008, 4, 5) << out << false;
    QTest::newRow("restaurant, From after To")
        << F::SalesTable << QDate(2008, 4, 6) << QDate(2008, 4, 5)
        << QStringLiteral("From Date can not be Greater than To Date") << false;
    // The group-wise window has its own text for a date outside the year as well, so the shared
    // one is not used.
    QTest::newRow("group-wise, To after the year") << F::GroupSales << QDate(2008, 4, 6) << QDate(2009, 5, 5)
                                                   << QStringLiteral("Date is out of financial year") << true;
}

void TstRegisterRun::periodChecks()
{
    QFETCH(RegisterRun::Form, form);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, text);
    QFETCH(bool, onTo);
    // The limits of the year are passed in, 01/04/2008 to 31/03/2009. The check needs neither the
    // globals nor the database.
    const RegisterRun::PeriodFault f =
        RegisterRun::checkPeriod(form, from, to, QDate(2008, 4, 1), QDate(2009, 3, 31));
    QCOMPARE(f.text, text);
    QCOMPARE(f.onTo, onTo);
}

// Fills the location table for two runs and reads it back. The number returned is that of the
// products written. Over the whole year there are three; in April two, since product 12 was not
// bought then. Rice is on both P/1 and P/2 but gets one row, as each product is listed once per
// run.
void TstRegisterRun::locationsOfTheRunOnly()
{
    const DocRegisterFixture& fx = *m_fx;
    // Another window's run keeps its rows.
    QCOMPARE(RegisterRun::fillLocations(fx.files, 3, QDate(2008, 4, 1), QDate(2009, 3, 31), 1, 1), 3);
    // Only purchases of kind 8 count: the older purchase Q/1 (Wheat) does not.
    QCOMPARE(RegisterRun::fillLocations(fx.files, 4, QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1), 2);
    // The same fill again: it must replace the rows of run 4. If it added to them, the list below
    // would show four rows for that run.
    QCOMPARE(RegisterRun::fillLocations(fx.files, 4, QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1), 2);
    // Just the two runs filled here are read, because the table is shared and may hold rows of
    // other tests. Without the ordering the list could not be compared as a whole.
    QSqlQuery q =
        db::exec(fx.files.work,
                 QStringLiteral("select RunId, TId, PrdId, Location from TempLocation where RunId in (3, 4) "
                                "order by RunId, TId"));
    // Each row becomes one string. A product without a location leaves a trailing space, as in "3
    // 3 13 ", whether the field is null or empty, since both convert to an empty string.
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toInt())
                    .arg(q.value(3).toString());
    // The second number starts again from 1 in each run. Run 3 still has its three rows after run
    // 4 was filled twice, which shows that a fill clears its own run and no other.
    QCOMPARE(rows, (QStringList{"3 1 11 Rack A", "3 2 12 Rack B", "3 3 13 ", "4 1 11 Rack A", "4 2 13 "}));
}

// A name is trimmed and compared as a whole, ignoring case. Anything not found gives 0, the same
// id that makes a register with a selected party or product print nothing.
void TstRegisterRun::namesLookedUpWithoutCase()
{
    const DocRegisterFixture& fx = *m_fx;
    QCOMPARE(RegisterRun::accountByName(fx.files.masters, 1, QStringLiteral("  ramesh traders  ")), 7);
    // The beginning of a name is not a match, so half-typed text does not pick an account.
    QCOMPARE(RegisterRun::accountByName(fx.files.masters, 1, QStringLiteral("Ramesh")), 0);
    // The apostrophe must pass through the query as plain text: the answer is "not found", not an
    // SQL error.
    QCOMPARE(RegisterRun::accountByName(fx.files.masters, 1, QStringLiteral("o'brien")), 0);
    QCOMPARE(RegisterRun::accountByName(fx.files.masters, 1, QStringLiteral("   ")), 0);
    // The same name under 2 in place of 1 is not found, so the look-up does not reach across.
    QCOMPARE(RegisterRun::accountByName(fx.files.masters, 2, QStringLiteral("Ramesh Traders")), 0);
    QCOMPARE(RegisterRun::productByName(fx.files.masters, 1, QStringLiteral("soap ")), 13);
    QCOMPARE(RegisterRun::productByName(fx.files.masters, 1, QStringLiteral("Sugar")), 0);
}

// Each row lists all texts of the page in drawing order. A blank cell draws nothing and is missing
// from the list, so a figure that moves into another column is not always visible here, whereas a
// lost, extra or reordered one is.
void TstRegisterRun::pagesShowTheFigures_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QStringList>("texts");
    using F = RegisterRunForm;
    const QStringList head{"Velmora Traders", "Pune"};
    // The date is printed once for the day: S/1 follows C/1 without one. The day and the register
    // both total 50.00 + 400.00 = 450.00.
    QTest::newRow("date-wise sales summary")
        << registerRunApril(F::Summary, 7)
        << head + QStringList{"Date Wise Sales report - from 01/04/2008 to 30/04/2008",
                              "Date",
                              "Doc No",
                              "Party",
                              "Amount",
                              "05/04/2008",
                              "C/1",
                              "Cash",
                              "50.00",
                              "S/1",
                              "Ramesh Traders",
                              "400.00",
                              "Total of the day",
                              "450.00",
                              "Total",
                              "450.00",
                              "Page 1 of 1"};
    // Soap has no location and Wheat gets none, because Q/1 is not of kind 8; their rows go
    // straight from name to quantity. Amounts are quantity times rate, 100 x 20.00 = 2000.00, and
    // the documents add up to 2080.00 + 140.00 + 1050.00 = 3270.00. The total quantity, 100 + 10 +
    // 7 + 50 = 167.000, is drawn before the word "Total".
    QTest::newRow("general purchase register with locations")
        << registerRunApril(F::SalesDateWiseNew, 8)
        << head + QStringList{"Date Wise Purchase report - from 01/04/2008 to 30/04/2008",
                              "Date",
                              "Doc No",
                              "Party / Product",
                              "Location",
                              "Qty",
                              "Rate",
                              "Amount",
                              "08/04/2008",
                              "P/1",
                              "Kiran Mills",
                              "Rice",
                              "Rack A",
                              "100.000",
                              "20.00",
                              "2000.00",
                              "Soap",
                              "10.000",
                              "8.00",
                              "80.00",
                              "Document total",
                              "2080.00",
                              "15/04/2008",
                              "Q/1",
                              "Kiran Mills",
                              "Wheat",
                              "7.000",
                              "20.00",
                              "140.00",
                              "Document total",
                              "140.00",
                              "25/04/2008",
                              "P/2",
                              "Kiran Mills",
                              "Rice",
                              "Rack A",
                              "50.000",
                              "21.00",
                              "1050.00",
                              "Document total",
                              "1050.00",
                              "167.000",
                              "Total",
                              "3270.00",
                              "Page 1 of 1"};
    // Cash bills come as a block before the credit bills, each with its own total. The date is
    // written again in the second block although it is the same day.
    QTest::newRow("cash / credit sales register")
        << registerRunApril(F::SalesCashCredit, 7)
        << head + QStringList{"Sales Register Cash / Credit From : 01-04-2008 To : 30-04-2008",
                              "Date",
                              "Doc No",
                              "Account",
                              "Amount",
                              "Cash Bills",
                              "05/04/2008",
                              "C/1",
                              "Cash",
                              "50.00",
                              "Total Cash Bills",
                              "50.00",
                              "Credit Bills",
                              "05/04/2008",
                              "S/1",
                              "Ramesh Traders",
                              "400.00",
                              "Total Credit Bills",
                              "400.00",
                              "Total",
                              "450.00",
                              "Page 1 of 1"};
    // Each bill has one amount, in the column of its payment mode, and the three empty columns
    // draw nothing. Cash is 300.00 + 120.00 = 420.00, and the net sales are 420.00 + 450.00 +
    // 200.00 + 0.00 = 1070.00. The page has a heading although the plan's own title is empty for
    // this form.
    QTest::newRow("restaurant column-wise register")
        << registerRunApril(F::SalesColumn, -1)
        << head + QStringList{"Column Wise Sales from 01/04/2008 to 30/04/2008",
                              "Date",
                              "Bill No",
                              "Party",
                              "Cash",
                              "Credit",
                              "Credit Card",
                              "Debit Card",
                              "05/04/2008",
                              "1",
                              "Cash",
                              "300.00",
                              "06/04/2008",
                              "1",
                              "Cash",
                              "120.00",
                              "06/04/2008",
                              "2",
                              "Ramesh Traders",
                              "450.00",
                              "07/04/2008",
                              "3",
                              "Cash",
                              "200.00",
                              "Total",
                              "420.00",
                              "450.00",
                              "200.00",
                              "0.00",
                              "Net sales",
                              "1070.00",
                              "Page 1 of 1"};
    // Table 1 makes 300.00 + 200.00 = 500.00, and with Table 2 the total is 950.00. That is 120.00
    // less than the column-wise register, the amount of the bill of 06/04 that belongs to no
    // table.
    QTest::newRow("restaurant table-wise register")
        << registerRunApril(F::SalesTable, -1)
        << head + QStringList{"Table Wise Sales from 01/04/2008 to 30/04/2008",
                              "Table",
                              "Date",
                              "Bill No",
                              "Party",
                              "Payment",
                              "Net Amount",
                              "Table 1",
                              "05/04/2008",
                              "1",
                              "Cash",
                              "Cash",
                              "300.00",
                              "07/04/2008",
                              "3",
                              "Cash",
                              "Credit Card",
                              "200.00",
                              "Table total",
                              "500.00",
                              "Table 2",
                              "06/04/2008",
                              "2",
                              "Ramesh Traders",
                              "Credit",
                              "450.00",
                              "Table total",
                              "450.00",
                              "Total",
                              "950.00",
                              "Page 1 of 1"};
    // Products are added up under their groups: Grains 10.000 + 5.000 = 15.000 and 250.00 + 150.00
    // = 400.00. The closing total has an amount but no quantity.
    QTest::newRow("group-wise sales register")
        << registerRunApril(F::GroupSales, 7)
        << head + QStringList{"Group Wise Sales from 01/04/2008 To 30/04/2008",
                              "Group / Product",
                              "Quantity",
                              "Amount",
                              "Grains",
                              "Rice",
                              "10.000",
                              "250.00",
                              "Wheat",
                              "5.000",
                              "150.00",
                              "Group total",
                              "15.000",
                              "400.00",
                              "Toiletries",
                              "Soap",
                              "4.000",
                              "50.00",
                              "Group total",
                              "4.000",
                              "50.00",
                              "Total",
                              "450.00",
                              "Page 1 of 1"};
}

// Compares whole pages, so spacing, number format and the order of the cells are all held.
void TstRegisterRun::pagesShowTheFigures()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QStringList, texts);
    m_fx->useInProgram(*m_db);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    // Run 6 goes into the request in every row, but just the plans that print locations need it
    // filled. The fill must come before the report is built, as the report reads those rows.
    if (plan.fillsLocations)
        RegisterRun::fillLocations(m_fx->files, 6, choice.from, choice.to, 1, 1);
    const Printing::ReportDocument doc = Printing::buildReport(RegisterRun::request(plan, 0, {}, 6));
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.pages.first().texts(), texts);
}

// Uses one database, one file name and one run number for all cases, so each step of the loop has
// to clear what the last one left.
void TstRegisterRun::everyRegisterToPdf()
{
    // Each template of the registers through the PDF writer, read back as text.
    m_fx->useInProgram(*m_db);
    HostRecorder host;
    // The text to look for is a figure of the register where one is known, and just the word
    // "Total" for the others.
    struct PdfCase
    {
        RegisterRun::Choice choice;
        QString total;
    };
    using F = RegisterRunForm;
    using T = RegisterRunType;
    // The general sales register needs a tax position before it plans at all. These four choices
    // vary position, report type and tax pick-up, since those are what its template is chosen by.
    RegisterRun::Choice footerTax = registerRunApril(F::SalesReport, 7);
    footerTax.taxPosition = 1;
    RegisterRun::Choice productTax = registerRunApril(F::SalesReport, 7, T::LabourCharges);
    productTax.taxPosition = 2;
    RegisterRun::Choice exciseTax = registerRunApril(F::SalesReport, 7, T::ExciseManufacturing);
    exciseTax.taxPosition = 2;
    RegisterRun::Choice inclusiveTax = registerRunApril(F::SalesReport, 7);
    inclusiveTax.taxPosition = 2;
    inclusiveTax.taxPickUp = 3;
    RegisterRun::Choice ginning = registerRunApril(F::SalesDateWiseNew, 8);
    ginning.ginning = true;
    RegisterRun::Choice threeInch = registerRunApril(F::GroupSales, 7);
    threeInch.threeInch = true;
    RegisterRun::Choice partyOne = registerRunApril(F::PurchaseParty, 6);
    partyOne.selected = true;
    partyOne.selectedId = 10;
    RegisterRun::Choice productOne = registerRunApril(F::PurchaseProduct, 8);
    productOne.selected = true;
    // Expects 80.00, the Soap line of P/1 (10 x 8.00), and not the 2080.00 of the whole document:
    // the register of one product counts its lines alone.
    productOne.selectedId = 13;
    // The purchase figures show which kinds a register takes in. 3270.00 includes the older
    // purchase Q/1 of 140.00; 3130.00, which is 2080.00 + 1050.00, is P/1 and P/2 alone.
    const QList<PdfCase> cases{
        {registerRunApril(F::Summary, 8), "3270.00"},
        {registerRunApril(F::SalesDateWiseNew, 11), "25.00"},
        {registerRunApril(F::SalesDateWiseNew, 7), "400.00"},
        {ginning, "3270.00"},
        {registerRunApril(F::SalesDatewise, 10), "Total"},
        {footerTax, "450.00"},
        {productTax, "80.00"},
        {exciseTax, "150.00"},
        {inclusiveTax, "450.00"},
        {registerRunApril(F::SalesReport, 9), "Total"},
        {registerRunApril(F::SalesReport, 77), "Total"},
        {registerRunApril(F::SalesCashCredit, 8), "3270.00"},
        {threeInch, "450.00"},
        {registerRunApril(F::GroupSales, 7), "450.00"},
        {registerRunApril(F::SalesColumn, -1), "1070.00"},
        {registerRunApril(F::SalesTable, -1), "950.00"},
        {registerRunApril(F::PurchaseReport, 8), "3130.00"},
        {registerRunApril(F::PurchaseDatewise, 8), "3130.00"},
        {partyOne, "140.00"},
        {productOne, "80.00"},
    };
    for (const PdfCase& c : cases) {
        const RegisterRun::Plan plan = RegisterRun::plan(c.choice);
        // Run 7 is filled anew for each plan that wants locations; the other plans get the number
        // too and print without it.
        if (plan.fillsLocations)
            RegisterRun::fillLocations(m_fx->files, 7, c.choice.from, c.choice.to, 1, 1);
        const QString path = m_db->path(QStringLiteral("register.pdf"));
        // The path is the same each time. Without the removal, a report that wrote nothing would
        // be judged by the file of the case before it.
        QFile::remove(path);
        // The template name in the message is what tells the cases apart, as the loop has no named
        // data rows.
        QVERIFY2(Printing::runReportReported(RegisterRun::request(plan, 2, path, 7)),
                 qPrintable(plan.templateName));
        // The text is not simplified here, which is enough because each text looked for stands
        // within one cell.
        const QString pdf = pdfPages(path).join(u' ');
        QVERIFY2(pdf.contains(c.total), qPrintable(plan.templateName + QStringLiteral(": ") + pdf));
        QVERIFY2(pdf.contains(QStringLiteral("Velmora Traders")), qPrintable(plan.templateName));
    }
    // Printing to a file must not open a window; this is checked once, after all the cases.
    QVERIFY(host.windows.isEmpty());
}

ZENTAVO_TEST_MAIN(TstRegisterRun)
#include "tst_registerrun.moc"
