// The stock movement screens' rows and totals, its templates, and the report window: the kinds
// chosen in "Transaction option", the checks and the screen of a run.
#include "Dialogs.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "StockFixture.h"
#include "StockMovement.h"
#include "StockMovementScreen.h"
#include "StockProductTree.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "db/Query.h"
#include "rptStkMntTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Cuts each item to its first cells and joins them with bars, so a whole screen row compares as
// one string. Cells past the given count are not compared, which is why the callers pass 14 for
// the detail screen and 7 for the two shorter ones.
QStringList stockMntWindowTexts(const QList<StockScreen::Item>& items, int columns)
{
    QStringList out;
    for (const StockScreen::Item& it : items)
        out << it.texts.mid(0, columns).join(u'|');
    return out;
}

} // namespace

// Most tests here build a run into a fresh test database and then look at it as screen rows, as a
// printed template or through the window itself. The period check and the template request need no
// database and call the StockMovement functions directly. The globals behind g() and the code
// lists outlive a single test, so cleanup() runs after every test function and after every data
// row.
class TstStockMovementWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Set once before the first test, because templatesPrintTheRun asks for its templates by bare
    // file name and relies on this folder to find them.
    void initTestCase() { Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))}); }
    // The code lists are shared state: transactionOptionsDialog ends with the default receipt
    // kinds filled in, and without this reset they would still be there for the tests that follow.
    void cleanup()
    {
        StockMovement::codeLists() = {};
        TestSeams::reset();
    }
    void detailScreen();
    void simpleAndLocationScreens();
    void templatesPrintTheRun_data();
    void templatesPrintTheRun();
    void transactionOptionsDialog();
    void windowChecksAndRun();
    void periodCheck_data();
    void periodCheck();
    void templateRequest_data();
    void templateRequest();
    void sourceBoxTakesOnlySuppliers();
};

// Checks the full movement list, with values, sales and excess columns switched on, then the
// column widths and the list of an empty run.
void TstStockMovementWindow::detailScreen()
{
    TestDb t;
    StockFixture fx(t);
    StockMovement::Session s;
    StockMovement::Options o = StockFixture::movementMay();
    o.withValue = true;
    o.salesQuantity = true;
    o.excessShortage = true;
    // build() writes the rows to the work file and returns the run's id; readRows() fetches the
    // rows of that id, so the screen is made from what was really stored.
    const QList<StockScreen::Item> items = StockScreen::movementItems(
        StockMovement::readRows(fx.files.work, StockMovement::build(s, o, fx.files)));
    // Steel rod: opening 40 + receipts 22 - issues 35 = closing 27, valued 2700. The metals total
    // has closing 27 - 4 = 23 but value 2700, since copper wire at -4 adds no value; with bolt the
    // grand total is 523 and 3700. A product's zero receipts or issues show blank while totals
    // show 0.00, and the id, excess and shortage cells are not totalled. Blank rows stand between
    // groups, with none before the grand total.
    QCOMPARE(stockMntWindowTexts(items, 14),
             (QStringList{
                 "HARDWARE| | | | | | | | | | | | | ",
                 "  FASTENERS| | | | | | | | | | | | | ",
                 "    BOLT|BT4|Kg|500.00|0.00| | |500.00|1000.00|0.00|0.00|4|0|0",
                 "  Sub group Total| | |500.00|0.00|0.00|0.00|500.00|1000.00|0.00|0.00| | | ",
                 "Main group Total| | |500.00|0.00|0.00|0.00|500.00|1000.00|0.00|0.00| | | ",
                 " | | | | | | | | | | | | | ",
                 "METALS| | | | | | | | | | | | | ",
                 "  FERROUS| | | | | | | | | | | | | ",
                 "    IRON SHEET|IS3|Kg|0.00|0.00| | |0.00|0.00|0.00|0.00|3|0|0",
                 "    STEEL ROD|SR1|Kg|40.00|0.00|22.00|35.00|27.00|2700.00|30.00|1650.00|1|2|5",
                 "  Sub group Total| | |40.00|0.00|22.00|35.00|27.00|2700.00|30.00|1650.00| | | ",
                 " | | | | | | | | | | | | | ",
                 "  NON FERROUS| | | | | | | | | | | | | ",
                 // A closing stock below 0 has no value.
                 "    COPPER WIRE|CW2|Mtr|0.00|0.00| |4.00|-4.00|0.00|4.00|400.00|2|0|0",
                 "  Sub group Total| | |0.00|0.00|0.00|4.00|-4.00|0.00|4.00|400.00| | | ",
                 "Main group Total| | |40.00|0.00|22.00|39.00|23.00|2700.00|34.00|2050.00| | | ",
                 "Grand Total| | |540.00|0.00|22.00|39.00|523.00|3700.00|34.00|2050.00| | | ",
             }));
    // A column that is switched off keeps its place with width 0, so the cell indexes stay the
    // same whatever is shown: 8 is the value, 9 the sales quantity, 12 the excess.
    const QList<StockScreen::Column> hidden = StockScreen::movementColumns({});
    QCOMPARE(hidden[8].twips, 0);
    QCOMPARE(hidden[9].twips, 0);
    QCOMPARE(hidden[12].twips, 0);
    // With all three flags set the excess column gets a real width again.
    QCOMPARE(StockScreen::movementColumns({true, true, true})[12].twips, 1300);
    // No rows still gives one item, the grand total with zeros, and no group headings.
    const QList<StockScreen::Item> empty = StockScreen::movementItems({});
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty[0].texts.mid(0, 11).join(u'|'),
             QString("Grand Total| | |0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"));
}

// The simple list and the location list are two views of the same rows, so one run is built and
// passed to both.
void TstStockMovementWindow::simpleAndLocationScreens()
{
    TestDb t;
    StockFixture fx(t);
    StockMovement::Session s;
    StockMovement::Options o = StockFixture::movementMay();
    o.simple = true;
    o.withValue = true;
    // The rows are read once and kept, because both item builders below take the same list.
    const QList<StockMovement::Row> rows =
        StockMovement::readRows(fx.files.work, StockMovement::build(s, o, fx.files));
    // Only the closing stock and its value are shown, 27.00 and 2700.00 for the rod, with the
    // location in the fourth cell. The code, unit and location texts end in a blank, which is part
    // of the expected text. The groups, blank rows and totals follow the detail screen.
    QCOMPARE(stockMntWindowTexts(StockScreen::simpleItems(rows), 7),
             (QStringList{
                 "HARDWARE| | | | | | ", "  FASTENERS| | | | | | ", "    BOLT|BT4 |Kg | |500.00|1000.00|4",
                 "  Sub group Total| | | |500.00|1000.00| ", "Main group Total| | | |500.00|1000.00| ",
                 " | | | | | | ", "METALS| | | | | | ", "  FERROUS| | | | | | ",
                 "    IRON SHEET|IS3 |Kg | |0.00|0.00|3", "    STEEL ROD|SR1 |Kg |Rack A |27.00|2700.00|1",
                 "  Sub group Total| | | |27.00|2700.00| ", " | | | | | | ", "  NON FERROUS| | | | | | ",
                 "    COPPER WIRE|CW2 |Mtr | |-4.00|0.00|2", "  Sub group Total| | | |-4.00|0.00| ",
                 "Main group Total| | | |23.00|2700.00| ", "Grand Total| | | |523.00|3700.00| "}));
    // Products without a location come first, under their own heading.
    QCOMPARE(stockMntWindowTexts(StockScreen::locationItems(rows), 7),
             (QStringList{" | | | | | | ", "No Location Specified| | | | | | ",
                          "    BOLT|BT4 |Kg | |500.00|1000.00|4", "    COPPER WIRE|CW2 |Mtr | |-4.00|0.00|2",
                          "    IRON SHEET|IS3 |Kg | |0.00|0.00|3", " | | | | | | ", "Rack A| | | | | | ",
                          "    STEEL ROD|SR1 |Kg |Rack A |27.00|2700.00|1",
                          "Grand Total| | | |523.00|3700.00| "}));
    // Index 3 is the location cell of the simple list; with both flags set it is hidden by width
    // 0.
    QCOMPARE(StockScreen::simpleColumns(true, true)[3].twips, 0);
    // The blanks at both ends and the two before "From" belong to the heading and are compared
    // too.
    QCOMPARE(StockScreen::movementHeading(o.from, o.to, true),
             QString(" Stock Movement  From : 01-May-2023 To : 31-May-2023  "));
}

// Pairs each template with a text that it must print for the May run. The figures are grand
// totals, so a product that is lost or counted twice changes them: opening 500 + 40 = 540, closing
// 500 + 23 = 523, closing value 1000 + 2700 = 3700, sales value 1650 + 400 = 2050. The location
// template is checked by its heading for products without a location.
void TstStockMovementWindow::templatesPrintTheRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("figure");
    // The row's tag repeats the file name, so a failure says which template it was.
    QTest::newRow("rptStkMnt.rpt") << "rptStkMnt.rpt"
                                   << "540.00";
    QTest::newRow("rptStkMntValue.rpt") << "rptStkMntValue.rpt"
                                        << "3700.00";
    QTest::newRow("rptStkMntSalQty.rpt") << "rptStkMntSalQty.rpt"
                                         << "2050.00";
    QTest::newRow("rptStkMntWide.rpt") << "rptStkMntWide.rpt"
                                       << "2050.00";
    QTest::newRow("rptStkMntSmpl.rpt") << "rptStkMntSmpl.rpt"
                                       << "523.00";
    QTest::newRow("rptStkMntSmplVal.rpt") << "rptStkMntSmplVal.rpt"
                                          << "3700.00";
    QTest::newRow("rptstkloc.rpt") << "rptstkloc.rpt"
                                   << "No Location Specified";
}

// Prints one template from a stored run and searches the texts of all its pages.
void TstStockMovementWindow::templatesPrintTheRun()
{
    QFETCH(QString, name);
    QFETCH(QString, figure);
    TestDb t;
    StockFixture fx(t);
    // The request takes its data file from this global, so it has to be set before setDataFile()
    // below.
    g().strWorkDb = t.path("DataWork.mdb");
    // Two sessions stand for two open windows that keep their runs in the same table.
    StockMovement::Session s, other;
    StockMovement::Options o = StockFixture::movementMay();
    o.withValue = true;
    o.salesQuantity = true;
    const qint64 run = StockMovement::build(s, o, fx.files);
    // This second run has the same options and therefore the same products. If the run filter did
    // not work, the report would hold eight rows and doubled totals.
    StockMovement::build(other, o, fx.files);
    Printing::ReportRequest rq;
    rq.setReportFileName(name);
    // The run id is handed over as a parameter for the question mark, not written into the formula
    // text.
    rq.setSelectionFormula(QStringLiteral("{StkMnt.RunId} = ?"), {run});
    rq.setFormula(6, QStringLiteral("PrdSource"), QStringLiteral("Source of the Product/Supplier : All"));
    rq.setDataFile(0, g().strWorkDb);
    Printing::ReportDocument doc;
    // A template that cannot be built throws. The catch turns this into a test failure with the
    // engine's own description, and QFAIL leaves the function, so the empty document is not
    // examined.
    try {
        doc = Printing::buildReport(rq);
    } catch (const Printing::ReportError& e) {
        QFAIL(qPrintable(e.description()));
    }
    // The run's four products only, not the other window's.
    QCOMPARE(doc.rowCount, 4);
    // Texts are collected from every page because a grand total is printed wherever the rows end.
    QStringList all;
    for (const Printing::ReportPage& p : doc.pages)
        all << p.texts();
    // contains() on a string list matches whole entries, so the figure must be a printed text of
    // its own and not part of a longer one. On failure all the texts are listed.
    QVERIFY2(all.contains(figure), qPrintable(all.join(u'|')));
    QVERIFY(all.contains("Source of the Product/Supplier : All"));
}

// Follows the code lists through three visits to the dialog: OK with one tick, Cancel, and OK with
// none. It then runs the report to see the defaults come in.
void TstStockMovementWindow::transactionOptionsDialog()
{
    TestDb t;
    StockFixture fx(t);
    MsgRecorder boxes;
    rptStkMntTree form;
    // The physical stock box is greyed here, with its own caption.
    auto* physical = form.findChild<QCheckBox*>("chkPhyStk");
    QCOMPARE(physical->text(), QString("Physicl stock"));
    QVERIFY(!physical->isEnabled());
    // The answer is registered before the click that opens the dialog. A QVERIFY that fails inside
    // the lambda leaves only the lambda, so the click on CmdOk after it would not happen.
    Dialogs::answer(QStringLiteral("FrmTransOpt"), [](QDialog& d) {
        d.findChild<QCheckBox*>("ChSale")->setChecked(true);
        QVERIFY(!d.findChild<QCheckBox*>("ChOpStk")->isEnabled());
        d.findChild<QPushButton*>("CmdOk")->click();
    });
    form.findChild<QPushButton*>("CmdTransOpt")->click();
    // A ticked kind is stored with its quotes, in the comma-separated form that the default list
    // below also has. The side without a tick stays empty.
    QCOMPARE(StockMovement::codeLists().issues, QString("'SALE'"));
    QCOMPARE(StockMovement::codeLists().receipts, QString());
    // Cancel keeps the lists, whatever was ticked.
    Dialogs::answer(QStringLiteral("FrmTransOpt"), [](QDialog& d) {
        d.findChild<QCheckBox*>("ChPur")->setChecked(true);
        d.findChild<QPushButton*>("CmdCancel")->click();
    });
    form.findChild<QPushButton*>("CmdTransOpt")->click();
    QCOMPARE(StockMovement::codeLists().issues, QString("'SALE'"));
    // The window's options carry the codes too, so the cancelled tick on ChPur must not show up
    // there either.
    QCOMPARE(form.options().codes.receipts, QString());
    // Nothing ticked: the next run counts the default kinds.
    Dialogs::answer(QStringLiteral("FrmTransOpt"),
                    [](QDialog& d) { d.findChild<QPushButton*>("CmdOk")->click(); });
    form.findChild<QPushButton*>("CmdTransOpt")->click();
    // OK with nothing ticked empties the earlier 'SALE'. The defaults are not filled in yet at
    // this point.
    QVERIFY(StockMovement::codeLists().issues.isEmpty());
    form.findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
    form.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    // The run itself writes the default kinds back into the shared lists, which is why they can be
    // read there after the click.
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(StockMovement::codeLists().receipts, QString("'MRNS','PURC','SLRT','EXST','RPRD'"));
    // The run opened a detail screen, which the test removes itself.
    delete form.lastScreen();
}

// Takes the window through a refused period, a good run, a second run and closing, and counts the
// rows in StkMnt along the way.
void TstStockMovementWindow::windowChecksAndRun()
{
    TestDb t;
    StockFixture fx(t);
    MsgRecorder boxes;
    // The window deletes itself after closing, so it must live on the heap; the QPointer turns
    // null when that happens.
    QPointer<rptStkMntTree> form = new rptStkMntTree;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 6, 1));
    form->findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("Start Date can not be greater than End Date"));
    // The refusal comes before anything is built, so the table is still empty.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM StkMnt").toInt(), 0);

    form->findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
    auto* tree = form->findChild<QTreeWidget*>("TvwPrd");
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked); // Metals
    form->findChild<QRadioButton*>("OptMov")->setChecked(true);
    // Drops the refusal message from above, so that the count after the click covers this run
    // alone.
    boxes.clear();
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), QString("LVWStkMnt"));
    auto* list = screen->findChild<QTreeWidget*>("lvwList");
    // Rows 0 and 1 are the headings of the main group and the sub group. Iron sheet would sort
    // before steel rod, but it had no movement in May and OptMov leaves it out, so the rod is row
    // 2.
    QCOMPARE(list->topLevelItem(2)->text(0), QString("    STEEL ROD"));
    QCOMPARE(list->topLevelItem(2)->text(7), QString("27.00"));
    // The wait line goes once the report is out.
    QCOMPARE(form->findChild<QLabel*>("Picture1")->text(), QString());
    // The window stays ready: a second run replaces the first.
    const qint64 first = form->lngStkMntId();
    QVERIFY(form->findChild<QPushButton*>("cmdOk")->isEnabled());
    form->findChild<QPushButton*>("cmdOk")->click();
    // The second run gets a new id and the rows of the first are removed: the table holds 2 rows,
    // steel rod and copper wire, and not 4.
    QVERIFY(form->lngStkMntId() != first);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM StkMnt").toInt(), 2);
    form->close();
    // The deletion is left to the event loop, so the test waits for it instead of checking at
    // once.
    QTRY_VERIFY(!form);
    // Closing the window also removes the rows of its last run.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM StkMnt").toInt(), 0);
    // Deleting through the QPointer does no harm if the screen has already gone, since it is null
    // then.
    delete screen.data();
}

// The period of both movement windows, inside the year 2023-24: the year's words differ by window,
// a start after the end is said one way.
void TstStockMovementWindow::periodCheck_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("common");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    // The last date, 1 April 2024, is the first day after the year ends on 31 March, so it tests
    // the edge itself.
    const QDate may1(2023, 5, 1), may31(2023, 5, 31), june1(2023, 6, 1), after(2024, 4, 1);
    // A period that passes gives an empty refusal: no text, no title and no field to go to.
    QTest::newRow("in the year") << may1 << may31 << false << QString() << QString() << QString();
    // Start and end may be the same day; only a start later than the end is refused.
    QTest::newRow("one day") << may1 << may1 << true << QString() << QString() << QString();
    // The wording must be the same in both modes, so the loop adds one row for each and puts the
    // mode in the tag to tell them apart.
    for (const bool common : {false, true})
        QTest::addRow("start after end, %s", common ? "common" : "own")
            << june1 << may31 << common << "Start Date can not be greater than End Date"
            << "Validation Message"
            << "dtpStartDate";
    QTest::newRow("end after the year, own") << may1 << after << false << "Out of financial year."
                                             << "Validation Message"
                                             << "dtpEndDate";
    QTest::newRow("end after the year, common") << may1 << after << true << "Date is out of financial year"
                                                << "Validation Message"
                                                << "dtpEndDate";
    // When both dates lie outside the year, the start is reported first and gets the focus.
    QTest::newRow("both outside, common")
        << QDate(2023, 3, 31) << after << true << "Date is out of financial year"
        << "Validation Message"
        << "dtpStartDate";
}

// The bounds of the year are passed in as arguments, so the check runs without a database or
// globals.
void TstStockMovementWindow::periodCheck()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, common);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    const Documents::Refusal r = StockMovement::checkPeriod(from, to, QDate(2023, 4, 1), QDate(2024, 3, 31),
                                                            common ? StockLedger::YearCheck::CommonText
                                                                   : StockLedger::YearCheck::OwnText);
    QCOMPARE(r.text, text);
    QCOMPARE(r.title, title);
    QCOMPARE(r.focus, focus);
}

// What the template is handed: the run, the template of the options, the period, the company,
// the source named only for a chosen supplier outside the location-wise listing, the work file.
void TstStockMovementWindow::templateRequest_data()
{
    QTest::addColumn<qint64>("supplier");
    QTest::addColumn<bool>("locationWise");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("printFile");
    QTest::addColumn<QString>("fixedFile");
    // Every row passes the same output path to the request, but only destination 2 keeps it as the
    // print file name.
    QTest::newRow("all, preview") << qint64(0) << false << 0 << "rptStkMnt.rpt"
                                  << "Source of the Product/Supplier : All" << QString() << "StockMVRpt.txt";
    QTest::newRow("supplier, file") << qint64(501) << false << 2 << "rptStkMnt.rpt"
                                    << "Source of the Product/Supplier : Mehta Steel"
                                    << "/tmp/out.txt"
                                    << "StockMVRpt.txt";
    // Location-wise listing wins over the supplier: the source reads "All" although 501 is chosen,
    // and both the template and the fixed file name change.
    QTest::newRow("supplier, location-wise")
        << qint64(501) << true << 1 << "rptstkloc.rpt"
        << "Source of the Product/Supplier : All" << QString() << "StockMntLoc.txt";
}

void TstStockMovementWindow::templateRequest()
{
    QFETCH(qint64, supplier);
    QFETCH(bool, locationWise);
    QFETCH(int, destination);
    QFETCH(QString, templateName);
    QFETCH(QString, source);
    QFETCH(QString, printFile);
    QFETCH(QString, fixedFile);
    // The request reads the work file and the company name from the globals. The path is only
    // compared as text.
    g().strWorkDb = QStringLiteral("/data/DataWork.mdb");
    g().strCompName = QStringLiteral("Asha Traders");
    StockMovement::Options o = StockFixture::movementMay();
    o.supplierId = supplier;
    o.locationWise = locationWise;
    // The blanks around the supplier's name are there on purpose: the source line must come out
    // with the name trimmed.
    const Printing::ReportRequest rq =
        StockMovement::templateRequest(77, o, QStringLiteral(" Mehta Steel "), destination, "/tmp/out.txt");
    QCOMPARE(rq.selectionFormula(), QString("{StkMnt.RunId} = ?"));
    // The parameter must be a 64-bit integer holding the run id given above, 77.
    QCOMPARE(rq.selectionParams(), (QVariantList{qint64(77)}));
    QCOMPARE(rq.reportFileName(), templateName);
    QCOMPARE(rq.windowState(), 2);
    QCOMPARE(rq.formulas().value(0).value.toString(),
             QString("From date : 01/05/2023    To Date : 31/05/2023"));
    QCOMPARE(rq.formulas().value(1).value.toString(), QString("Asha Traders"));
    QCOMPARE(rq.formulas().value(6).name, QString("PrdSource"));
    QCOMPARE(rq.formulas().value(6).value.toString(), source);
    QCOMPARE(rq.dataFiles(), (QMap<int, QString>{{0, "/data/DataWork.mdb"}}));
    QCOMPARE(int(rq.destination()), destination);
    QCOMPARE(rq.printFileName(), printFile);
    QCOMPARE(StockMovement::fixedFileName(o), fixedFile);
}

// The product source box lists the suppliers of products and takes only them, by name in any case.
void TstStockMovementWindow::sourceBoxTakesOnlySuppliers()
{
    TestDb t;
    StockFixture fx(t);
    MsgRecorder boxes;
    rptStkMntTree form;
    auto* source = form.findChild<QComboBox*>("cmbSource");
    QVERIFY(source);
    // One entry only, although the accounts also include Kumar Stores, which is used further down.
    QCOMPARE(source->count(), 1);
    QCOMPARE(source->itemText(0), QString("Mehta Steel"));
    // The box starts without text, so no supplier is chosen until one is entered.
    QVERIFY(source->currentText().isEmpty());
    source->setEditText("  mehta steel ");
    // Setting the text from code does not emit editingFinished, so the test emits it to start the
    // lookup.
    Q_EMIT source->lineEdit()->editingFinished();
    // The id of the supplier found is kept in the box's Tag property.
    QCOMPARE(source->property("Tag").toLongLong(), 501);
    QCOMPARE(boxes.count(), 0);
    source->setEditText("Kumar Stores"); // an account, but no supplier of products
    Q_EMIT source->lineEdit()->editingFinished();
    QCOMPARE(boxes.last().text, QString("Product Source not found."));
    // A name that is refused also clears the Tag, so the 501 from before cannot stay behind a text
    // that does not match it.
    QVERIFY(!source->property("Tag").isValid());
}

ZENTAVO_TEST_MAIN(TstStockMovementWindow)
#include "tst_stockmovementwindow.moc"
