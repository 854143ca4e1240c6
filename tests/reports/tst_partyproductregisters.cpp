// The party-wise and product-wise registers: the plan of each window (template, title, resolved
// kind and the documents its selection picks on the fixture year), the checks of Ok, the product
// locations and picked products of a run, the pages printed, and the windows as an operator meets
// them (lists, refusals, the picked products' run kept and dropped).
#include "DocRegisterFixture.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "RegisterProductChoice.h"
#include "RegisterRun.h"
#include "RegisterWindowTest.h"
#include "ReportEngine.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

using PpForm = RegisterRun::Form;
using PpType = RegisterRun::ReportType;
using PpMode = RegisterRun::ProductMode;

// Base choice for April 2008 of company 1, year 1. Fields that are not set here keep their
// defaults, which means no party, no product and no group chosen. Tests change their own copy, so
// a row shows just what differs from this base.
RegisterRun::Choice partyProductApril(PpForm form, int docId, PpType type = PpType::Standard)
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

// The fixture year and, for these registers, a deleted sales bill (207) D/1 of Ramesh (Rice
// 3 @ 25, 9 Apr), a labour-charge purchase (229) J/1 of Kiran (Wheat 5 @ 9, 18 Apr), products
// 15 Sugar and 20 Salt (detail "Iodised"; Rice's detail "Basmati"), and a staff group (EMPY) with
// its account 20 Mohan. Outside the file's unnamed namespace: the test class holds one.
} // namespace

// Holds the database and the fixture together. The database is declared first because the fixture
// is built from it: members are built in the order of declaration and destroyed in reverse.
// Building it takes masters and documents, so the test class makes one and shares it.
struct PartyProductYear
{
    TestDb db;
    DocRegisterFixture fx{db};

    PartyProductYear()
    {
        TestData::Masters(fx.files.masters)
            .group(207, "Staff", "EMPY")
            .account(20, "Mohan", 207)
            .product(15, "Sugar", {{"PrdCode", "SU"}, {"PrdGrpId", 31}})
            .product(20, "Salt", {{"PrdCode", "SA"}, {"PrdSpec", "Iodised"}, {"PrdGrpId", 32}});
        // Rice, product 11, already comes with the fixture, so its detail is set by an update and
        // not by adding a product.
        db::exec(fx.files.masters, QStringLiteral("update PrdMst set PrdSpec = ? where PrdId = ?"),
                 {QStringLiteral("Basmati"), 11});
        const struct
        {
            qint64 id;
            int kind;
            const char* prefix;
            const char* date;
            int party;
            int product;
            double qty;
            double rate;
        } docs[] = {{21, 207, "D/", "2008-04-09", 7, 11, 3, 25}, {22, 229, "J/", "2008-04-18", 10, 12, 5, 9}};
        // Every entry becomes a document with a single line and the number 1, which gives D/1 and
        // J/1. Their amounts are 3 x 25 = 75 and 5 x 9 = 45; the PDF test looks for the 45.00.
        for (const auto& d : docs) {
            TestData::Doc doc(d.kind, QString::fromLatin1(d.prefix), 1);
            doc.id(d.id).date(QString::fromLatin1(d.date)).party(d.party);
            doc.line(TestData::Line(d.product, d.qty).rate(d.rate).unit(1));
            TestData::Year(fx.files.year, 1, 1).document(doc);
        }
    }
};

namespace {

// Turns a query's result into one string per row with the cells joined by a bar, so a whole table
// can be compared at once. A null cell becomes an empty text, which shows as two bars side by side
// or a bar at the end. No rows give an empty list.
QStringList partyProductRows(const QSqlDatabase& db, const QString& sql, const db::Params& params,
                             int columns)
{
    // Run numbers and limits are bound as parameters, so the statements can be reused for
    // different runs.
    QSqlQuery q = db::exec(db, sql, params);
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < columns; ++i)
            cells << q.value(i).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// Reads the entries in the order shown, so a comparison also covers sorting and the first "All
// ..." entry.
QStringList partyProductItems(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// The tests share one year of books and write to its work file, keeping apart by run number: 31
// for the plans, 51 and 52 for locations, 61 and 62 for picked products, 71 and 72 for pages and
// PDFs. A new test that fills a work table needs a number of its own, or it replaces rows that
// another test counts.
class TstPartyProductRegisters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so the cost of creating the books is paid a single time.
    void initTestCase() { m_year = std::make_unique<PartyProductYear>(); }
    void cleanupTestCase()
    {
        // The globals go back first, while the year that useInProgram may have tied them to still
        // exists.
        resetGlobals();
        m_year.reset();
    }
    // Since the globals are cleared around every test and data row, a test that opens a window or
    // prints has to call useInProgram itself.
    void init() { resetGlobals(); }
    void cleanup() { resetGlobals(); }
    void planSelectsDocuments_data();
    void planSelectsDocuments();
    void kindWithoutTemplateIsRefused_data();
    void kindWithoutTemplateIsRefused();
    void checksOfOk_data();
    void checksOfOk();
    void groupChoiceConditions();
    void locationsOfThePartyWisePurchases();
    void pickedProductsOncePerRun();
    void pagesShowTheFigures_data();
    void pagesShowTheFigures();
    void everyTemplateToPdf();
    void partyListsOfTheWindows();
    void advanceSearchesAndClose();
    void oneProductWithoutProduct();
    void olderPartyWiseMovesToDateOnOk();

private:
    // Owned by the class but built in initTestCase, so creating the test object alone doesn't
    // touch a database.
    std::unique_ptr<PartyProductYear> m_year;
};

// Each row gives a choice and the whole plan expected from it, with the documents in the order the
// register reads them. The choice is copied into the row when it is added, so changing the
// variable afterwards leaves earlier rows as they were. Where it isn't set anew, the changes of
// the rows before still apply.
void TstPartyProductRegisters::planSelectsDocuments_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("documents");
    const QString april = QStringLiteral("01/04/2008 to 30/04/2008");

    // The operator's kind is 7, but the excise type resolves it to 224 and adds Manufacturing to
    // the title. The tax position is left at its default, which selects the template with tax on
    // the lines.
    RegisterRun::Choice c = partyProductApril(PpForm::PartyWise, 7, PpType::ExciseManufacturing);
    QTest::newRow("party-wise sales, excise, tax on the lines")
        << c << "RptPrtyWisTaxPrd.rpt"
        << "Party Wise Sales Manufacturing report - from " + april << 224 << QStringList{"E/1"};
    c = partyProductApril(PpForm::PartyWise, 7);
    // Setting the tax position to 1 is what changes the template from RptPrtyWisTaxPrd to
    // RptPartyWise.
    c.taxPosition = 1;
    QTest::newRow("party-wise sales, standard: kind 7 alone, tax in the footer")
        << c << "RptPartyWise.rpt"
        << "Party Wise Sales report - from " + april << 7 << QStringList{"S/1"};
    c = partyProductApril(PpForm::PartyWise, 7, PpType::LabourCharges);
    // A chosen party needs the flag as well as the id; the product-wise rows further down show
    // what the flag does without an id.
    c.selected = true;
    c.selectedId = 8;
    QTest::newRow("party-wise sales, labour charges, one party")
        << c << "RptPrtyWisTaxPrd.rpt"
        << "Party Wise Sales Labour Charges report - from " + april << 228 << QStringList{"L/1"};
    // The plan keeps kind 8 for its template and title while the documents come from kind 229, so
    // the kind reported by the plan is not enough to tell which documents are read.
    QTest::newRow("party-wise purchase, labour charges: kind 229 under the purchase title")
        << partyProductApril(PpForm::PartyWise, 8, PpType::LabourCharges) << "RptPartyWise112.rpt"
        << "Party Wise Purchase report - from " + april << 8 << QStringList{"J/1"};
    c = partyProductApril(PpForm::PartyWise, 8);
    // The single product of a party-wise register has its own flag and id, apart from the selected
    // party, so both limits can be used together.
    c.oneProduct = true;
    c.productId = 12;
    QTest::newRow("party-wise purchase, standard, one product")
        << c << "RptPartyWise112.rpt"
        << "Party Wise Purchase report - from " + april << 8 << QStringList{"Q/1"};
    // Labour charges are asked for on purpose: for deleted bills the type must change neither the
    // kind nor the title.
    QTest::newRow("party-wise deleted bills: 207 only, whatever the type")
        << partyProductApril(PpForm::PartyWise, 207, PpType::LabourCharges) << "RptPrtyWisTaxPrd.rpt"
        << "Sales bills deleted Party Wise - from " + april << 207 << QStringList{"D/1"};
    QTest::newRow("older party-wise, sales return")
        << partyProductApril(PpForm::PartyWiseOld, 11) << "RptPartyWise.rpt"
        << "Party Wise Sales Return report - from " + april << 11 << QStringList{"R/1"};
    // By party, Cash comes before Ramesh Traders, so C/1 is listed ahead of S/1. The newer
    // party-wise register above reads S/1 alone for the same kind.
    QTest::newRow("older party-wise, sales: the register's sales kinds, by party")
        << partyProductApril(PpForm::PartyWiseOld, 7) << "RptPartyWise.rpt"
        << "Party Wise Sales report - from " + april << 7 << QStringList{"C/1", "S/1"};
    // A plan is complete even when the period holds no such document; an empty register is not a
    // refusal.
    QTest::newRow("older party-wise, goods received")
        << partyProductApril(PpForm::PartyWiseOld, 9) << "RptPartyWiseDC.rpt"
        << "Party Wise GRN report - from " + april << 9 << QStringList{};
    QTest::newRow("customer-wise summary: kind 7 only")
        << partyProductApril(PpForm::PartyWiseSum, 7) << "RptPartyWiseSum.rpt"
        << "Customer wise sales summary - from " + april << 7 << QStringList{"S/1"};
    // For purchases the summary form uses the ordinary party-wise template and title. All three
    // bills are of one party, so they follow by date: 8, 15 and 25 April.
    QTest::newRow("customer-wise summary of purchases: the register's purchase kinds")
        << partyProductApril(PpForm::PartyWiseSum, 8) << "RptPartyWise.rpt"
        << "Party Wise Purchase report - from " + april << 8 << QStringList{"P/1", "Q/1", "P/2"};
    // The order is by product: Rice brings P/1 and P/2, then Wheat brings Q/1. P/1 also has a line
    // of Soap but is listed once, where it first appears.
    QTest::newRow("product-wise purchase: by product, with locations")
        << partyProductApril(PpForm::ProductWise, 8) << "RptProductWisePur112.rpt"
        << "Product Wise Purchase report - from " + april << 8 << QStringList{"P/1", "P/2", "Q/1"};
    c = partyProductApril(PpForm::ProductWise, 8);
    // With the flag set and no id given, the register must come out empty. Printing every product
    // instead would hide that nothing was chosen.
    c.selected = true;
    QTest::newRow("product-wise purchase, Selected left empty: nothing")
        << c << "RptProductWisePur112.rpt"
        << "Product Wise Purchase report - from " + april << 8 << QStringList{};
    // Continues from the row above with the flag still set; product 11 is Rice, so Q/1 with its
    // Wheat drops out.
    c.selectedId = 11;
    QTest::newRow("product-wise purchase of one product")
        << c << "RptProductWisePur112.rpt"
        << "Product Wise Purchase report - from " + april << 8 << QStringList{"P/1", "P/2"};
    QTest::newRow("product-wise sales return")
        << partyProductApril(PpForm::ProductWise, 11) << "RptProductWiseSalRet.rpt"
        << "Product Wise Sales Return report - from " + april << 11 << QStringList{"R/1"};
    QTest::newRow("older product-wise, purchase return")
        << partyProductApril(PpForm::ProductWiseOld, 12) << "RptProductWise.rpt"
        << "Product Wise Purchase Return report - from " + april << 12 << QStringList{};
    QTest::newRow("older product-wise, challans")
        << partyProductApril(PpForm::ProductWiseOld, 10) << "RptPrdWiseDC.rpt"
        << "Product Wise Delivery Challan report - from " + april << 10 << QStringList{};
    QTest::newRow("older product-wise, quotations")
        << partyProductApril(PpForm::ProductWiseOld, 77) << "RptPrdWiseQuot.rpt"
        << "Product Wise Quotation report - from " + april << 77 << QStringList{};
    // By product, the Rice and Wheat of S/1 come before the Soap of C/1, the reverse of the order
    // by party above.
    QTest::newRow("several choices, sales, all products")
        << partyProductApril(PpForm::ProductWiseAdv, 7) << "RptPrdWseAdv.rpt"
        << "Product Wise Sales report - from " + april << 7 << QStringList{"S/1", "C/1"};
    // The type decides over the kind passed in: 228 with the excise type still ends at 224.
    QTest::newRow("several choices, sales, excise")
        << partyProductApril(PpForm::ProductWiseAdv, 228, PpType::ExciseManufacturing) << "RptPrdWseAdv.rpt"
        << "Product Wise Sales Manufacturing report - from " + april << 224 << QStringList{"E/1"};
    QTest::newRow("several choices, deleted bills")
        << partyProductApril(PpForm::ProductWiseAdv, 207) << "RptPrdWseAdv.rpt"
        << "Product Wise Sales report - from " + april << 207 << QStringList{"D/1"};
    QTest::newRow("several choices, sales return")
        << partyProductApril(PpForm::ProductWiseAdv, 11) << "RptPrdWseAdv.rpt"
        << "Product Wise Sales Return report - from " + april << 11 << QStringList{"R/1"};
    c = partyProductApril(PpForm::ProductWiseAdv, 7);
    // In group mode a main group with no sub group set covers all of its sub groups. Naming a main
    // group also switches to the group template.
    c.productMode = PpMode::Group;
    c.mainGroupId = 2;
    QTest::newRow("several choices, a main group, all its sub groups")
        << c << "RptPrdWseGrp.rpt"
        << "Product Wise Sales report - from " + april << 7 << QStringList{"C/1"};
    // Still in group mode. The sub group narrows the main group, and the party is a further
    // condition with a flag and id separate from the product's.
    c.mainGroupId = 1;
    c.subGroupId = 31;
    c.partySelected = true;
    c.partyId = 7;
    QTest::newRow("several choices, a sub group and a party")
        << c << "RptPrdWseGrp.rpt"
        << "Product Wise Sales report - from " + april << 7 << QStringList{"S/1"};
    c = partyProductApril(PpForm::ProductWiseAdv, 7);
    // In this mode the product is taken from selectedId, while the party-wise forms keep theirs in
    // productId.
    c.productMode = PpMode::One;
    c.selectedId = 13;
    QTest::newRow("several choices, one product")
        << c << "RptPrdWseAdv.rpt"
        << "Product Wise Sales report - from " + april << 7 << QStringList{"C/1"};
}

// Checks the plan's fields first and then runs its request on the fixture year, so a selection
// that reads well but picks the wrong documents also fails.
void TstPartyProductRegisters::planSelectsDocuments()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QString, templateName);
    QFETCH(QString, title);
    QFETCH(int, kind);
    QFETCH(QStringList, documents);
    const DocRegisterFixture& fx = m_year->fx;
    fx.useInProgram(m_year->db);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    QCOMPARE(plan.refusal, QString());
    QCOMPARE(plan.templateName, templateName);
    QCOMPARE(plan.title, title);
    QCOMPARE(plan.docId, kind);
    // The dates must travel as parameters; finding the year in the text would mean that a date was
    // written into the selection.
    QVERIFY(!plan.selection.contains(QStringLiteral("2008")));
    // The location table has to be filled before the request reads it, and under the same run
    // number, 31, that the request is given below.
    if (plan.fillsLocations)
        RegisterRun::fillLocations(fx.files, 31, choice.from, choice.to, 1, 1, plan.locations);
    QCOMPARE(DocRegisterFixture::documents(RegisterRun::request(plan, 0, {}, 31)), documents);
}

void TstPartyProductRegisters::kindWithoutTemplateIsRefused_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::newRow("customer-wise summary of kind 146") << partyProductApril(PpForm::PartyWiseSum, 146);
    // The kind 225 is passed without the matching type, and the plan must not pick a purchase
    // template for it by itself.
    QTest::newRow("party-wise register of an excise purchase left under the standard type")
        << partyProductApril(PpForm::PartyWise, 225);
    QTest::newRow("older product-wise register of a voucher kind")
        << partyProductApril(PpForm::ProductWiseOld, 67);
}

// A refused plan carries the message and an empty template name, so a caller can tell it from a
// usable one by either field. The plan is made here without the fixture's year in use.
void TstPartyProductRegisters::kindWithoutTemplateIsRefused()
{
    QFETCH(RegisterRun::Choice, choice);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    QCOMPARE(plan.templateName, QString());
    QCOMPARE(plan.refusal, QStringLiteral("There is no register of this kind of document."));
}

// The rows build on one another: after a refusal the missing part is filled in, and the next row
// expects the next check to speak. This fixes the order of the checks as well as their texts. The
// captions differ in wording and in capitals between forms and are compared exactly.
void TstPartyProductRegisters::checksOfOk_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("onTo");
    const QString out = QStringLiteral("Out of financial year.");
    // Two faults at once: no product, and a From date of 1 May after the To date of 30 April.
    RegisterRun::Choice c = partyProductApril(PpForm::PartyWise, 7);
    c.oneProduct = true;
    c.from = QDate(2008, 5, 1); // the product comes first
    QTest::newRow("party-wise, one product without a product") << c << "Please select the product."
                                                               << "Validation Message..."
                                                               << "cmbProduct" << false;
    // With the product given, the dates are the one fault left, and the message names no control.
    c.productId = 12;
    QTest::newRow("party-wise, From after To")
        << c << "From Date Should not be Greater than To Date" << QString() << QString() << false;
    // The older form words the same fault in its own way.
    c = partyProductApril(PpForm::PartyWiseOld, 9);
    c.from = QDate(2008, 5, 1);
    QTest::newRow("older party-wise, From after To")
        << c << "ToDate Should be Greater than From Date" << QString() << QString() << false;
    c = partyProductApril(PpForm::ProductWiseOld, 9);
    // A From date more than a year before the books begin passes here; the same form would still
    // be held to its other checks.
    c.from = QDate(2007, 1, 1);
    QTest::newRow("older product-wise: no year check") << c << QString() << QString() << QString() << false;
    c = partyProductApril(PpForm::ProductWise, 8);
    // One day past the last day of the year, 31 March 2009. The fault lies in the To date, so the
    // focus goes there.
    c.to = QDate(2009, 4, 1);
    QTest::newRow("product-wise, To after the year") << c << out << "Validation Message" << QString() << true;
    c = partyProductApril(PpForm::ProductWiseAdv, 7);
    // This To date lies before the year and also before the From date; the message about the year
    // is the one expected.
    c.to = QDate(2008, 3, 31);
    QTest::newRow("several choices, To before the year: From takes the focus")
        << c << out << "Validation Message" << QString() << false;
    c = partyProductApril(PpForm::ProductWiseAdv, 7);
    // The products and the party are both missing, and the products are asked for first.
    c.productMode = PpMode::Advance;
    c.partySelected = true;
    QTest::newRow("several choices, Selected Advance with nothing picked") << c << "Select the products."
                                                                           << "Validation Message"
                                                                           << "CmdAdvance" << false;
    // One picked product settles the first check, so the missing party comes up next.
    c.picked = QStringLiteral("12");
    QTest::newRow("several choices, party Selected without a party") << c << "Select the Party."
                                                                     << "Validation message"
                                                                     << "cmbPrtySelected" << false;
    // Nothing is left to refuse: every field of the result stays empty.
    c.partyId = 7;
    QTest::newRow("several choices, all chosen") << c << QString() << QString() << QString() << false;
}

// The year's first and last day are passed in, so the checks depend on neither the globals nor an
// open window. An empty text means that the choice may be printed.
void TstPartyProductRegisters::checksOfOk()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, control);
    QFETCH(bool, onTo);
    const RegisterRun::PeriodFault f =
        RegisterRun::checkChoice(choice, QDate(2008, 4, 1), QDate(2009, 3, 31));
    QCOMPARE(f.text, text);
    QCOMPARE(f.caption, caption);
    QCOMPARE(f.control, control);
    QCOMPARE(f.onTo, onTo);
}

void TstPartyProductRegisters::groupChoiceConditions()
{
    // "All main groups" prints the plain template without a group condition; a main group with
    // "All sub groups" the group template over the main group.
    RegisterRun::Choice c = partyProductApril(PpForm::ProductWiseAdv, 7);
    c.productMode = PpMode::Group;
    RegisterRun::Plan plan = RegisterRun::plan(c);
    QCOMPARE(plan.templateName, QStringLiteral("RptPrdWseAdv.rpt"));
    // No group is named, so neither a condition nor the group tables may appear.
    QVERIFY(!plan.selection.contains(QStringLiteral("PrdGrp")));
    QCOMPARE(plan.dataFiles.size(), 5);
    c.mainGroupId = 1;
    plan = RegisterRun::plan(c);
    QCOMPARE(plan.templateName, QStringLiteral("RptPrdWseGrp.rpt"));
    // The new condition stands at the end of the selection, and its value must be the last
    // parameter: placeholders and values are matched by position.
    QVERIFY(plan.selection.endsWith(QStringLiteral(" and {PrdGrpMn.PrdGrpMnId} = ?")));
    QCOMPARE(plan.params.last().toLongLong(), 1);
    // Two more data files than the plain template needs, since a condition on groups has to reach
    // the group tables.
    QCOMPARE(plan.dataFiles.size(), 7);
    // Selected Advance names the run, then the party; no group or product condition.
    c.productMode = PpMode::Advance;
    // The main group set above stays in the choice on purpose: in this mode it must be ignored.
    c.advanceRun = 42;
    c.partySelected = true;
    c.partyId = 7;
    plan = RegisterRun::plan(c);
    QCOMPARE(plan.templateName, QStringLiteral("RptPrdWseAdv.rpt"));
    QVERIFY(plan.selection.endsWith(QStringLiteral(" and {PrdAdv.RunId} = ? and {SP.Act1Id} = ?")));
    // Run 42 and party 7 in the order of their question marks; swapped values would select by the
    // wrong columns without any error.
    QCOMPARE(plan.params.mid(plan.params.size() - 2), (QVariantList{42, 7}));
}

void TstPartyProductRegisters::locationsOfThePartyWisePurchases()
{
    const DocRegisterFixture& fx = m_year->fx;
    // Reads one run's rows in line order, so the runs can be checked apart from each other.
    const auto rows = [&fx](qint64 run) {
        return partyProductRows(
            fx.files.work,
            QStringLiteral("select TId, PrdId, Location from TempLocation where RunId = ? "
                           "order by TId"),
            {run}, 3);
    };
    // Labour charges: the lines of kind 229 alone.
    RegisterRun::Plan plan =
        RegisterRun::plan(partyProductApril(PpForm::PartyWise, 8, PpType::LabourCharges));
    // The plan hands the filling its own kind, 229, although the register itself goes by kind 8.
    // Filling by the register's kind would miss J/1.
    QCOMPARE(plan.locations.kind, 229);
    QCOMPARE(
        RegisterRun::fillLocations(fx.files, 51, QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1, plan.locations),
        1);
    // A single row: line number 1, product 12 and the place where it is kept.
    QCOMPARE(rows(51), (QStringList{"1|12|Rack B"}));
    // Standard: kind 8 alone, of the party and the product chosen.
    RegisterRun::Choice c = partyProductApril(PpForm::PartyWise, 8);
    // Party 10 is Kiran Mills and product 13 is Soap, so one line of P/1 remains. It has no
    // location and still gets a row, with an empty text, and the line numbers start again at 1 for
    // this run.
    c.selected = true;
    c.selectedId = 10;
    c.oneProduct = true;
    c.productId = 13;
    plan = RegisterRun::plan(c);
    RegisterRun::fillLocations(fx.files, 52, QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1, plan.locations);
    QCOMPARE(rows(52), (QStringList{"1|13|"}));
    // No purchase of this party matches. The same run number is used again, so the filling must
    // also remove the row of the call before; otherwise a location from the earlier choice would
    // be printed.
    c.selectedId = 7;
    plan = RegisterRun::plan(c);
    QCOMPARE(
        RegisterRun::fillLocations(fx.files, 52, QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1, plan.locations),
        0);
    QCOMPARE(rows(52), QStringList{});
    // Replacing the rows of run 52 must leave those of run 51 in place.
    QCOMPARE(rows(51).size(), 1);
}

// Follows picked products through two stages: a list of ids in which repeats are kept, and the
// work table of a run in which each product appears once.
void TstPartyProductRegisters::pickedProductsOncePerRun()
{
    const DocRegisterFixture& fx = m_year->fx;
    QString list = RegisterRun::appendPicked(QString(), {12, 15});
    QCOMPARE(list, QStringLiteral("12,15"));
    // A search that picks nothing leaves the list as it was, without a trailing comma.
    QCOMPARE(RegisterRun::appendPicked(list, {}), QStringLiteral("12,15"));
    list = RegisterRun::appendPicked(list, {15, 20});
    QCOMPARE(list, QStringLiteral("12,15,15,20"));
    // Four ids with 15 twice give three rows, and the returned number counts the rows written.
    QCOMPARE(RegisterRun::fillPrdAdv(fx.files, 61, list), 3);
    QCOMPARE(RegisterRun::fillPrdAdv(fx.files, 62, QStringLiteral("11")), 1);
    const QString sql =
        QStringLiteral("select PrdId, PrdCode, PrdName from PrdAdv where RunId = ? order by PrdAdvId");
    // The name is followed by two blanks and the detail in brackets, and the brackets stay when
    // there is no detail. Wheat has no code, so its second cell is empty. Ordering by the row id
    // shows the order of writing.
    QCOMPARE(partyProductRows(fx.files.work, sql, {61}, 3),
             (QStringList{"12||Wheat  ()", "15|SU|Sugar  ()", "20|SA|Salt  (Iodised)"}));
    // A new fill of the run replaces its rows; another run's stay.
    QCOMPARE(RegisterRun::fillPrdAdv(fx.files, 61, QStringLiteral("13,13")), 1);
    QCOMPARE(partyProductRows(fx.files.work, sql, {61}, 3), (QStringList{"13||Soap  ()"}));
    QCOMPARE(partyProductRows(fx.files.work, sql, {62}, 3), (QStringList{"11||Rice  (Basmati)"}));

    // The register of the picked products prints their lines alone.
    m_year->fx.useInProgram(m_year->db);
    // After the second filling, run 61 holds Soap alone, so C/1 is printed and S/1, with its Rice
    // and Wheat, is left out.
    RegisterRun::Choice c = partyProductApril(PpForm::ProductWiseAdv, 7);
    c.productMode = PpMode::Advance;
    c.advanceRun = 61;
    QCOMPARE(DocRegisterFixture::documents(RegisterRun::request(RegisterRun::plan(c))), (QStringList{"C/1"}));
}

// The expected texts are one flat list in the order in which the page gives them, so a moved,
// missing or extra piece fails. An empty location leaves no entry at all: Soap goes straight on to
// its quantity.
void TstPartyProductRegisters::pagesShowTheFigures_data()
{
    QTest::addColumn<RegisterRun::Choice>("choice");
    QTest::addColumn<QStringList>("texts");
    // The company's name and town stand at the top of every register, so they are kept once and
    // joined to each list.
    const QStringList head{"Velmora Traders", "Pune"};
    RegisterRun::Choice c = partyProductApril(PpForm::PartyWise, 8);
    // The sums follow from the lines: 100 x 20.00 and 10 x 8.00 make 2080.00 for P/1. With 140.00
    // and 1050.00 the party comes to 3270.00, for 100 + 10 + 7 + 50 = 167 units.
    QTest::newRow("party-wise purchase register with locations")
        << c
        << head + QStringList{"Party Wise Purchase report - from 01/04/2008 to 30/04/2008",
                              "Date",
                              "Doc No",
                              "Party / Product",
                              "Location",
                              "Qty",
                              "Rate",
                              "Amount",
                              "Kiran Mills",
                              "08/04/2008",
                              "P/1",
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
                              "Wheat",
                              "7.000",
                              "20.00",
                              "140.00",
                              "Document total",
                              "140.00",
                              "25/04/2008",
                              "P/2",
                              "Rice",
                              "Rack A",
                              "50.000",
                              "21.00",
                              "1050.00",
                              "Document total",
                              "1050.00",
                              "Party total",
                              "167.000",
                              "3270.00",
                              "167.000",
                              "Total",
                              "3270.00",
                              "Page 1 of 1"};
    // One line per customer: the two lines of S/1, 10 at 25.00 and 5 at 30.00, come together as
    // 15.000 and 400.00.
    QTest::newRow("customer-wise sales summary")
        << partyProductApril(PpForm::PartyWiseSum, 7)
        << head + QStringList{"Customer wise sales summary - from 01/04/2008 to 30/04/2008",
                              "Customer",
                              "Quantity",
                              "Amount",
                              "Ramesh Traders",
                              "15.000",
                              "400.00",
                              "Total",
                              "400.00",
                              "Page 1 of 1"};
    c = partyProductApril(PpForm::ProductWiseAdv, 7);
    c.productMode = PpMode::Group;
    c.mainGroupId = 1;
    // Main group 1 has the Rice and the Wheat of S/1; the Soap sale C/1 belongs to main group 2
    // and must not enter the total. Each heading shows the sub group in front of the product.
    QTest::newRow("product-wise sales of a main group")
        << c
        << head + QStringList{"Product Wise Sales report - from 01/04/2008 to 30/04/2008",
                              "Date",
                              "Doc No",
                              "Product / Party",
                              "Qty",
                              "Rate",
                              "Amount",
                              "Grains : Rice",
                              "05/04/2008",
                              "S/1",
                              "Ramesh Traders",
                              "10.000",
                              "25.00",
                              "250.00",
                              "Product total",
                              "10.000",
                              "250.00",
                              "Grains : Wheat",
                              "05/04/2008",
                              "S/1",
                              "Ramesh Traders",
                              "5.000",
                              "30.00",
                              "150.00",
                              "Product total",
                              "5.000",
                              "150.00",
                              "15.000",
                              "Total",
                              "400.00",
                              "Page 1 of 1"};
}

// Builds the pages in memory without any output and compares their texts, so it checks the figures
// and their order, while the PDF test checks that each template gets through the writer.
void TstPartyProductRegisters::pagesShowTheFigures()
{
    QFETCH(RegisterRun::Choice, choice);
    QFETCH(QStringList, texts);
    m_year->fx.useInProgram(m_year->db);
    const RegisterRun::Plan plan = RegisterRun::plan(choice);
    // Registers with a Location column read it from the work table, so the rows of run 71 must be
    // there before the report is built.
    if (plan.fillsLocations)
        RegisterRun::fillLocations(m_year->fx.files, 71, choice.from, choice.to, 1, 1, plan.locations);
    const Printing::ReportDocument doc = Printing::buildReport(RegisterRun::request(plan, 0, {}, 71));
    // Checked before the first page is read, and it fails if the texts spill over to a second
    // page.
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.pages.first().texts(), texts);
}

void TstPartyProductRegisters::everyTemplateToPdf()
{
    // Each template of these registers through the PDF writer, read back as text, with its total.
    m_year->fx.useInProgram(m_year->db);
    HostRecorder host;
    // Pairs a choice with a text that its PDF must contain. Where the April books give the
    // register no amount to look for, the word Total alone shows that the template was printed to
    // its end.
    struct PdfCase
    {
        RegisterRun::Choice choice;
        QString total;
    };
    RegisterRun::Choice footerTax = partyProductApril(PpForm::PartyWise, 7);
    footerTax.taxPosition = 1;
    RegisterRun::Choice linesTax = partyProductApril(PpForm::PartyWise, 7, PpType::ExciseManufacturing);
    RegisterRun::Choice group = partyProductApril(PpForm::ProductWiseAdv, 7);
    group.productMode = PpMode::Group;
    group.mainGroupId = 2;
    // The amounts can be followed back to the bills: 45.00 is J/1 at 5 x 9, and 450.00 is the
    // 400.00 of S/1 with the 50.00 of C/1. Main group 2 alone leaves the 50.00.
    const QList<PdfCase> cases{
        {footerTax, "400.00"},
        {linesTax, "150.00"},
        {partyProductApril(PpForm::PartyWise, 8, PpType::LabourCharges), "45.00"},
        {partyProductApril(PpForm::PartyWiseOld, 10), "Total"},
        {partyProductApril(PpForm::PartyWiseOld, 77), "Total"},
        {partyProductApril(PpForm::PartyWiseSum, 11), "25.00"},
        {partyProductApril(PpForm::PartyWiseSum, 7), "400.00"},
        {partyProductApril(PpForm::ProductWise, 9), "Total"},
        {partyProductApril(PpForm::ProductWise, 10), "Total"},
        {partyProductApril(PpForm::ProductWise, 7), "400.00"},
        {partyProductApril(PpForm::ProductWise, 8), "3270.00"},
        {partyProductApril(PpForm::ProductWise, 77), "Total"},
        {partyProductApril(PpForm::ProductWise, 11), "25.00"},
        {partyProductApril(PpForm::ProductWise, 12), "Total"},
        {partyProductApril(PpForm::ProductWiseOld, 9), "Total"},
        {partyProductApril(PpForm::ProductWiseOld, 11), "25.00"},
        {partyProductApril(PpForm::ProductWiseAdv, 7), "450.00"},
        {group, "50.00"},
    };
    for (const PdfCase& c : cases) {
        const RegisterRun::Plan plan = RegisterRun::plan(c.choice);
        // The loop has no data rows to name a failing case, so each check prints the refusal or
        // the template.
        QVERIFY2(plan.refusal.isEmpty(), qPrintable(plan.refusal));
        if (plan.fillsLocations)
            RegisterRun::fillLocations(m_year->fx.files, 72, c.choice.from, c.choice.to, 1, 1,
                                       plan.locations);
        const QString path = m_year->db.path(QStringLiteral("party-product.pdf"));
        // All cases use the same path. Removing the file first means that a case which writes
        // nothing can't pass on the PDF of the one before.
        QFile::remove(path);
        QVERIFY2(Printing::runReportReported(RegisterRun::request(plan, 2, path, 72)),
                 qPrintable(plan.templateName));
        // The pages are joined, so the total is found on whichever page it stands.
        const QString pdf = pdfPages(path).join(u' ');
        QVERIFY2(pdf.contains(c.total), qPrintable(plan.templateName + QStringLiteral(": ") + pdf));
        QVERIFY2(pdf.contains(QStringLiteral("Velmora Traders")), qPrintable(plan.templateName));
    }
    // Output to a file must not open a window; this is checked once for all cases.
    QVERIFY(host.windows.isEmpty());
}

// Compares the party lists of four windows on the same books, where Mohan's staff group shows
// which of them let employees in.
void TstPartyProductRegisters::partyListsOfTheWindows()
{
    m_year->fx.useInProgram(m_year->db);
    MsgRecorder msgs;
    // Only the older party-wise register offers the staff's account, in the order of the file.
    const QStringList withStaff{"Cash", "Ramesh Traders", "Suresh & Co", "Kiran Mills", "Mohan"};
    // These three windows sort by name, so Kiran Mills moves up to second place.
    const QStringList withoutStaff{"Cash", "Kiran Mills", "Ramesh Traders", "Suresh & Co"};
    auto old = paramWindowOpen(QStringLiteral("RptPartyWiseOld"), 11);
    QCOMPARE(partyProductItems(paramWindowChild<QComboBox>(old.get(), "CmbSelected")), withStaff);
    auto party = paramWindowOpen(QStringLiteral("RptPartyWise"), 7);
    QCOMPARE(partyProductItems(paramWindowChild<QComboBox>(party.get(), "CmbSelected")), withoutStaff);
    auto summary = paramWindowOpen(QStringLiteral("RptPartyWiseSum"), 7);
    QCOMPARE(partyProductItems(paramWindowChild<QComboBox>(summary.get(), "CmbSelected")), withoutStaff);
    auto advance = paramWindowOpen(QStringLiteral("RptPrdWseAdv"), 7);
    QCOMPARE(partyProductItems(paramWindowChild<QComboBox>(advance.get(), "cmbPrtySelected")), withoutStaff);
    QCOMPARE(partyProductItems(paramWindowChild<QComboBox>(advance.get(), "cmbMnGrp")),
             (QStringList{"All main groups", "Food", "Household"}));
    // A main group chosen lists its sub groups under "All sub groups".
    paramWindowChild<QRadioButton>(advance.get(), "optMnGrp")->setChecked(true);
    // The first entry is "All main groups", so index 1 is Food, and its one sub group is Grains.
    paramWindowChild<QComboBox>(advance.get(), "cmbMnGrp")->setCurrentIndex(1);
    QCOMPARE(partyProductItems(paramWindowChild<QComboBox>(advance.get(), "cmbGrp")),
             (QStringList{"All sub groups", "Grains"}));
}

// Takes the window through a refusal, two searches, a print and its closing, and after each step
// looks at the rows written to the work file.
void TstPartyProductRegisters::advanceSearchesAndClose()
{
    // The year's work file may hold other runs' rows (kept): the window's are those written now.
    const DocRegisterFixture& fx = m_year->fx;
    fx.useInProgram(m_year->db);
    // Another window's run, which the closing must leave.
    QCOMPARE(RegisterRun::fillPrdAdv(fx.files, 62, QStringLiteral("11")), 1);
    MsgRecorder msgs;
    HostRecorder host;
    // The highest row id before the window opens is the mark above which rows belong to this test;
    // an empty table counts as 0. The row for run 62 is written earlier so that it falls below the
    // mark.
    const qint64 before =
        db::scalar(fx.files.work, QStringLiteral("select coalesce(max(PrdAdvId), 0) from PrdAdv"))
            .toLongLong();
    const auto prdAdvRows = [&fx, before] {
        return partyProductRows(
            fx.files.work, QStringLiteral("select PrdId from PrdAdv where PrdAdvId > ? order by PrdAdvId"),
            {before}, 1);
    };
    auto w = paramWindowOpen(QStringLiteral("RptPrdWseAdv"), 7);
    paramWindowChild<QDateEdit>(w.get(), "DTPFrDt")->setDate(QDate(2008, 4, 1));
    paramWindowChild<QDateEdit>(w.get(), "DTPToDt")->setDate(QDate(2008, 4, 30));
    // Drops whatever opening the window may have reported, so the counts below start at nothing.
    msgs.clear();
    // Selected Advance with nothing picked: refused, the focus on "&Advance ...", nothing written.
    paramWindowChild<QRadioButton>(w.get(), "OptSelected")->setChecked(true);
    paramWindowChild<QPushButton>(w.get(), "cmdOk")->click();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("Select the products."));
    QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
    QCOMPARE(w->focusWidget(), paramWindowChild<QPushButton>(w.get(), "CmdAdvance"));
    QCOMPARE(prdAdvRows(), QStringList{});
    QVERIFY(host.windows.isEmpty());
    // A refused Ok must not leave a request behind that could be taken for a printed register.
    QVERIFY(w->lastRequest().reportFileName().isEmpty());

    // Two searches, the second overlapping the first: the list keeps both, the run each once.
    auto* choice = w->findChild<RegisterProductChoice*>();
    // Hands the picked ids straight to the part of the window that keeps them, as a search would;
    // the empty call is a search closed without a choice.
    choice->addPicked({12, 15});
    choice->addPicked({});
    choice->addPicked({15, 20});
    QCOMPARE(choice->picked(), QStringLiteral("12,15,15,20"));
    paramWindowChild<QPushButton>(w.get(), "cmdOk")->click();
    // Still the one message from the first Ok: the second raised none.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptPrdWseAdv.rpt"));
    // The repeat of 15 is dropped when the run is written, not when it is picked, which is why the
    // list above still shows it twice.
    QCOMPARE(prdAdvRows(), (QStringList{"12", "15", "20"}));
    // The request has to find the same three rows, which shows that it carries the run number
    // under which they were written.
    QCOMPARE(requestTableTexts(w->lastRequest(), QStringLiteral("PrdAdv")).size(), 3);
    QVERIFY(
        paramWindowChild<QLabel>(w.get(), "lblRptFile")->text().endsWith(QStringLiteral("RptPrdWseAdv.rpt")));
    QCOMPARE(host.windows.size(), 1);
    // Closing the window deletes its run; another window's run stays.
    w.reset();
    QCOMPARE(prdAdvRows(), QStringList{});
    QCOMPARE(
        db::scalar(fx.files.work, QStringLiteral("select count(*) from PrdAdv where RunId = 62")).toInt(), 1);
}

// The same fault as in the checks of Ok, now seen from the window: the message and its caption
// appear once, the focus moves to the named control, and no register is opened.
void TstPartyProductRegisters::oneProductWithoutProduct()
{
    m_year->fx.useInProgram(m_year->db);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("RptPartyWise"), 7);
    msgs.clear(); // the tax position is not set in the fixture
    // Ticking the box must enable the product list; the focus set after the refusal depends on it,
    // since a disabled control can't take the focus.
    paramWindowChild<QCheckBox>(w.get(), "chkProduct")->setChecked(true);
    QVERIFY(paramWindowChild<QComboBox>(w.get(), "cmbProduct")->isEnabled());
    paramWindowChild<QPushButton>(w.get(), "cmdOk")->click();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("Please select the product."));
    QCOMPARE(msgs.last().title, QStringLiteral("Validation Message..."));
    QCOMPARE(w->focusWidget(), paramWindowChild<QComboBox>(w.get(), "cmbProduct"));
    QVERIFY(host.windows.isEmpty());
}

void TstPartyProductRegisters::olderPartyWiseMovesToDateOnOk()
{
    // Opened after the year has ended, the To date starts on the year's last day. A To date typed
    // after the year is moved back by Ok to its last day with the clamp's message, and the register
    // of the moved period prints.
    m_year->fx.useInProgram(m_year->db);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("RptPartyWiseOld"), 11);
    auto* to = paramWindowChild<QDateEdit>(w.get(), "DTPToDt");
    QCOMPARE(to->date(), QDate(2009, 3, 31));
    // Any day after 31 March 2009 serves, and today's date is one.
    to->setDate(QDate::currentDate());
    paramWindowChild<QPushButton>(w.get(), "cmdOk")->click();
    // One message and no refusal: this form corrects the date and goes on, where the product-wise
    // form checked above stops with "Out of financial year."
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text,
             QStringLiteral("Date is after the selected financial year. 31-03-2009 will be assigned."));
    // The corrected date must also show in the window, so that the operator sees the period that
    // was printed.
    QCOMPARE(to->date(), QDate(2009, 3, 31));
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptPartyWise.rpt"));
    QCOMPARE(host.windows.size(), 1);
    QVERIFY(paramWindowChild<QLabel>(w.get(), "lblRpt")->text().endsWith(QStringLiteral("RptPartyWise.rpt")));
}

// The generated file included below has to come after the class, because the class with Q_OBJECT
// is declared in this source file and not in a header.
ZENTAVO_TEST_MAIN(TstPartyProductRegisters)
#include "tst_partyproductregisters.moc"
