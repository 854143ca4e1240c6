/*
 * Prints sales bills from made-up data and checks what a user would get: the result, the message
 * boxes and the text of the files written. A slot that needs data builds its own BillPrintFixture,
 * stores a bill and, as a rule, a format row naming a layout code or template, then calls print()
 * and reads the PDF back with pdfPages(). Code lookup, party figures and template formulas are
 * also tested by direct calls. A MsgRecorder is set up before the call whose boxes it counts.
 * Printer factories and test seams outlive a slot, so cleanup() resets them.
 */
#include "BillPrintBoxes.h"
#include "BillPrintCodes.h"
#include "BillPrintFixture.h"
#include "ConDocPrint.h"
#include "Dialogs.h"
#include "FrmConDocPrn.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportPreview.h"
#include "ReportRender.h"
#include "RptSales.h"
#include "SalesBillPrint.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "db/Query.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace SalesBillPrint;
using BillPrintCodes::Action;
using BillPrintCodes::Table;
using BillPrintPairs = QList<std::pair<double, double>>;

namespace {

// Stands in for a real printer: a factory hands this out, so a job sent to Destination::Printer
// ends in a PDF that can be read back. The caller owns the printer.
std::unique_ptr<QPrinter> billPrintPdfPrinter(const QString& path)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(path);
    return p;
}

// Mode, marking, caller and the sub dealer flag keep their defaults; a test that depends on one of
// them sets it afterwards.
Choice billPrintToFile(const QString& path)
{
    Choice c;
    c.destination = Printing::Destination::File;
    c.fileName = path;
    return c;
}

// The kind 7 matches the kind given to format() in these tests, so the print finds that row. The
// words stay the same whatever billAmt is; a test that compares words with figures has to set its
// own.
Document billPrintDoc(qint64 spId, double billAmt = 0)
{
    Document d;
    d.docKind = 7;
    d.spId = spId;
    d.billAmt = billAmt;
    d.amountInWords = QStringLiteral("Rupees Two Hundred Only");
    return d;
}

} // namespace

// Qt Test runs the slots in the order declared. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row, with cleanup() after each row.
class TstBillPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void codeTable_data();
    void codeTable();
    void textModePrintsTheChosenLayout_data();
    void textModePrintsTheChosenLayout();
    void templateRefusals_data();
    void templateRefusals();
    void partyBalanceFigures();
    void cashBillHasNoFigures();
    void qtyBreakText_data();
    void qtyBreakText();
    void qtyBreakPrintsAndIsRemoved();
    void quoteInCompanyNamePrints();
    void previewPrintsAndExports();
    void taxInvoiceShowsTheBuyer_data();
    void taxInvoiceShowsTheBuyer();
    void netFigureIsTheSavedNet_data();
    void netFigureIsTheSavedNet();
    void copiesPrintEachCopy();
    void longInvoiceRepeatsHeading();
    void failedRunIsRetriedOnceThenReported();
    void consolidatedPrintsExistingInvoices();
    void consolidatedSkipsOtherKinds();
    void copyMarking_data();
    void copyMarking();
    void subDealerBill();
    void salesDialogOptions();
    void salesDialogFileNeedsName();
    void consolidatedWindowChecksTheRange_data();
    void consolidatedWindowChecksTheRange();
    void consolidatedWindowPrintsTheRange();
};

// Points at the templates folder of the source tree, so the tests print the program's templates
// and a changed label there can fail a test here. It is set once for the whole run.
void TstBillPrint::initTestCase()
{
    Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
}

// Runs after a failed slot too, since a failed QCOMPARE just returns from the slot. The factories
// set below hold references to that slot's local variables, so one left in place would be called
// with dead references by the next print to a printer.
void TstBillPrint::cleanup()
{
    TestSeams::reset();
    Printing::setPrinterFactory({});
}

// Codes are matched as text, not as numbers: "014" and " 14" are invalid although both read as 14.
// The same code can also differ by table: 4 is a layout for Sales but invalid for DocumentBill,
// and 33 does nothing for Sales but is invalid for SalesReturnWm.
void TstBillPrint::codeTable_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("layout");
    QTest::newRow("5 is the 6x6") << Table::Sales << "5" << Action::Layout << "5";
    QTest::newRow("14 is the 8x6") << Table::Sales << "14" << Action::Layout << "14";
    QTest::newRow("32 is the 8x6 variant 32") << Table::Sales << "32" << Action::Layout << "32";
    QTest::newRow("receipt") << Table::Sales << "4" << Action::Layout << "4";
    // NotAllowed is kept apart from Invalid because the user sees a different message for each;
    // the text mode test below checks both messages.
    QTest::newRow("2 not allowed") << Table::Sales << "2" << Action::NotAllowed << "";
    QTest::newRow("3 not allowed") << Table::Sales << "3" << Action::NotAllowed << "";
    QTest::newRow("leading zero") << Table::Sales << "014" << Action::Invalid << "";
    QTest::newRow("leading blank") << Table::Sales << " 14" << Action::Invalid << "";
    QTest::newRow("no row") << Table::Sales << "" << Action::Invalid << "";
    // Nothing means neither a print nor a message, unlike the two refusals.
    QTest::newRow("33 nothing") << Table::Sales << "33" << Action::Nothing << "";
    QTest::newRow("36 nothing") << Table::Sales << "36" << Action::Nothing << "";
    QTest::newRow("31 is the discount-column bill") << Table::Sales << "31" << Action::Layout << "31";
    QTest::newRow("48 is the discount-column form") << Table::Sales << "48" << Action::Layout << "48";
    QTest::newRow("17 is the retail memo") << Table::Sales << "17" << Action::Layout << "17";
    QTest::newRow("18 is the pre-printed bill") << Table::Sales << "18" << Action::Layout << "18";
    QTest::newRow("two-in-one: 18 the pre-printed bill")
        << Table::SalesReturnWm << "18" << Action::Layout << "18";
    QTest::newRow("19 is the 8x6 tax invoice") << Table::Sales << "19" << Action::Layout << "19";
    QTest::newRow("20 is the litre tax invoice") << Table::Sales << "20" << Action::Layout << "20";
    QTest::newRow("47 is a selectable tax invoice") << Table::Sales << "47" << Action::Layout << "47";
    QTest::newRow("40 is the compact tax invoice") << Table::Sales << "40" << Action::Layout << "40";
    QTest::newRow("document bill: 14") << Table::DocumentBill << "14" << Action::Layout << "14";
    QTest::newRow("document bill: no receipt") << Table::DocumentBill << "4" << Action::Invalid << "";
    QTest::newRow("document bill: no variant 32") << Table::DocumentBill << "32" << Action::Invalid << "";
    QTest::newRow("document bill: 33") << Table::DocumentBill << "33" << Action::Nothing << "";
    QTest::newRow("two-in-one: retail memo") << Table::SalesReturnWm << "10" << Action::Layout << "10";
    QTest::newRow("two-in-one: 2") << Table::SalesReturnWm << "2" << Action::NotAllowed << "";
    QTest::newRow("two-in-one: 33") << Table::SalesReturnWm << "33" << Action::Invalid << "";
}

void TstBillPrint::codeTable()
{
    QFETCH(Table, table);
    QFETCH(QString, code);
    QFETCH(Action, action);
    QFETCH(QString, layout);
    const BillPrintCodes::Dispatch d = BillPrintCodes::dispatch(table, code);
    QCOMPARE(d.action, action);
    // Compared for refusals as well, so a code that is turned down must not carry a layout along.
    QCOMPARE(d.layoutCode, layout);
}

// Codes 14 and 32 both write Bill8X6.txt, so these rows prove the paper size and not the variant;
// codeTable() tells the two codes apart.
void TstBillPrint::textModePrintsTheChosenLayout_data()
{
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");    // the print file written, "" for none
    QTest::addColumn<QString>("message"); // the box shown, "" for none
    QTest::newRow("14") << true << "14"
                        << "Bill8X6.txt"
                        << "";
    QTest::newRow("32") << true << "32"
                        << "Bill8X6.txt"
                        << "";
    QTest::newRow("5") << true << "5"
                       << "Bill6X6.txt"
                       << "";
    QTest::newRow("2") << true << "2"
                       << "" << QString(BillPrintCodes::kNotAllowed);
    QTest::newRow("blank before 14") << true << " 14"
                                     << "" << BillPrintCodes::invalidText();
    // With no format row at all the user gets the same message as for a bad code.
    QTest::newRow("no row") << false << ""
                            << "" << BillPrintCodes::invalidText();
    // Code 33 ends with no file and no box, and the result must still not be Printed.
    QTest::newRow("33") << true << "33"
                        << ""
                        << "";
}

void TstBillPrint::textModePrintsTheChosenLayout()
{
    QFETCH(bool, hasRow);
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, message);
    BillPrintFixture f;
    const qint64 party = f.account(QStringLiteral("Patil Stores"), QStringLiteral("Sundry Debtors"));
    const qint64 spId = f.invoice(QStringLiteral("A"), 1, party, 2);
    // The second argument goes with the mode: 2 for the codes of text mode here, 1 for the
    // template names that the other tests print.
    if (hasRow)
        f.format(7, 2, code);
    MsgRecorder boxes;
    Choice c;
    c.destination = Printing::Destination::Printer;
    c.mode = Mode::Text;
    const Outcome out = print(billPrintDoc(spId), c);
    // Both names are looked for in every row, so a print that wrote the wrong size, or both sizes,
    // fails. Where no file is expected the name is empty and neither may exist.
    for (const QString& name : {QStringLiteral("Bill8X6.txt"), QStringLiteral("Bill6X6.txt")})
        QCOMPARE(f.printFileExists(name), name == file);
    QCOMPARE(out.result == Result::Printed, !file.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, message);
    }
}

// The destination is the number of the Printing::Destination value: 0 screen, 1 printer, 2 file.
// Titles are compared to the letter, and the one for a missing file name has a small m in
// "message".
void TstBillPrint::templateRefusals_data()
{
    QTest::addColumn<int>("destination");
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<bool>("subDealer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString notFound = QStringLiteral("Report file name not found");
    const QString noName = QStringLiteral("Please enter correct file name.");
    QTest::newRow("screen") << 0 << false << false << "" << notFound << "Validation Message";
    QTest::newRow("printer") << 1 << false << false << "" << notFound << "Validation Message";
    QTest::newRow("file") << 2 << false << false << "x.pdf" << notFound << "Validation Message";
    QTest::newRow("sub dealer") << 0 << false << true << "" << notFound << "Validation Message";
    // This row has a template, so the blank file name is the one thing left to refuse. The "file"
    // row above is the reverse: a good name and no template.
    QTest::newRow("file without a name") << 2 << true << false << "  " << noName << "Validation message";
}

void TstBillPrint::templateRefusals()
{
    QFETCH(int, destination);
    QFETCH(bool, hasRow);
    QFETCH(bool, subDealer);
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(QString, title);
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 1, 1, 1);
    if (hasRow)
        f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    MsgRecorder boxes;
    Choice c;
    c.destination = static_cast<Printing::Destination>(destination);
    c.mode = Mode::Window;
    c.fileName = fileName.isEmpty() ? QString() : f.path(fileName);
    // A blank name is put back as it was typed. Joined to the fixture's folder, the two blanks
    // would make a path that is no longer blank, and the refusal under test would not be reached.
    if (fileName.trimmed().isEmpty())
        c.fileName = fileName;
    c.subDealer = subDealer;
    QCOMPARE(print(billPrintDoc(spId), c).result, Result::Refused);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().title, title);
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
}

// The figures work out as follows. The opening balance of -1000.50 less the receipt of 500 gives a
// closing balance of -1500.50; taking off the bill of 2000 gives the previous balance of -3500.50.
// Had the later receipt of 300 been taken, closing would be -1800.50 and the last payment 300.
void TstBillPrint::partyBalanceFigures()
{
    BillPrintFixture f;
    const qint64 party = f.account(QStringLiteral("Patil Stores"), QStringLiteral("Sundry Debtors"));
    f.openingBalance(party, -1000.50);
    f.receipt(party, QStringLiteral("2026-04-10"), 500);
    f.receipt(party, QStringLiteral("2026-04-20"), 300); // after the bill's date: not taken
    const qint64 spId = f.invoice(QStringLiteral("A"), 1, party, 1);
    f.format(7, 1, QStringLiteral("RptSalBil125.rpt"));

    const PartyFigures fig = partyFigures(spId, 2000);
    QCOMPARE(fig.party, party);
    QCOMPARE(fig.closing, -1500.50);
    QCOMPARE(fig.previous, -3500.50);
    QCOMPARE(fig.lastPayment, 500.0);
    QCOMPARE(fig.lastPaymentDate, QStringLiteral("2026-04-10"));

    Printing::ReportRequest rq;
    setTemplateSettings(rq, billPrintDoc(spId, 2000), fig, Choice{}, QStringLiteral("RptSalBil125.rpt"), 0);
    // The template's formulas are filled by position, so a change in their order breaks the print:
    // 21 is the balance, 22 the previous balance, 23 the last payment and 24 its date. A minus
    // sign turns into Cr, a trailing zero is dropped and the date becomes day/month/year.
    QCOMPARE(rq.formulas().value(21).value, QVariant(QStringLiteral("1500.5 Cr")));
    QCOMPARE(rq.formulas().value(22).value, QVariant(QStringLiteral("3500.5 Cr")));
    QCOMPARE(rq.formulas().value(23).value, QVariant(QStringLiteral("500")));
    QCOMPARE(rq.formulas().value(24).value, QVariant(QStringLiteral("10/04/2026")));

    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("bal.pdf"));
    QCOMPARE(print(billPrintDoc(spId, 2000), billPrintToFile(pdf)).result, Result::Printed);
    QCOMPARE(boxes.count(), 0);
    const QString text = pdfPages(pdf).join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("Previous Balance: 3500.5 Cr")), qPrintable(text));
    // The label alone would also match inside "Previous Balance"; the different amount makes sure
    // that the closing line itself was printed.
    QVERIFY(text.contains(QStringLiteral("Balance: 1500.5 Cr")));
    QVERIFY(text.contains(QStringLiteral("Last Payment: 500 on 10/04/2026")));
}

// For this bill partyFigures() gives back an empty PartyFigures even though an amount of 2000 is
// passed, so the amount must not turn up as a previous balance of -2000.
void TstBillPrint::cashBillHasNoFigures()
{
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 1, 1, 1);
    const PartyFigures fig = partyFigures(spId, 2000);
    QCOMPARE(fig, PartyFigures{});
    Printing::ReportRequest rq;
    // The template name is in capitals here and the four formulas must still be set, so its case
    // must not matter. A zero balance prints as "0 Dr", while a missing payment and its date print
    // as empty text, not as 0.
    setTemplateSettings(rq, billPrintDoc(spId, 2000), fig, Choice{}, QStringLiteral("RPTSALBIL125.RPT"), 0);
    QCOMPARE(rq.formulas().value(21).value, QVariant(QStringLiteral("0 Dr")));
    QCOMPARE(rq.formulas().value(22).value, QVariant(QStringLiteral("0 Dr")));
    QCOMPARE(rq.formulas().value(23).value, QVariant(QString()));
    QCOMPARE(rq.formulas().value(24).value, QVariant(QString()));
}

// The text starts with a blank, pairs are joined by a comma and a blank, and whole quantities have
// no decimals: {10, 2} and {5, 3} give " 10X2, 5X3". No pairs give empty text, without the leading
// blank.
void TstBillPrint::qtyBreakText_data()
{
    QTest::addColumn<BillPrintPairs>("pairs");
    QTest::addColumn<QString>("text");
    QTest::newRow("two pairs") << BillPrintPairs{{10, 2}, {5, 3}} << " 10X2, 5X3";
    QTest::newRow("one pair with a fraction") << BillPrintPairs{{2.5, 4}} << " 2.5X4";
    QTest::newRow("none") << BillPrintPairs{} << "";
}

void TstBillPrint::qtyBreakText()
{
    QFETCH(BillPrintPairs, pairs);
    QFETCH(QString, text);
    // The namespace has to be written out: inside this class the plain name finds the test slot
    // itself, which hides the function in spite of the using directive.
    QCOMPARE(SalesBillPrint::qtyBreakText(pairs), text);
}

void TstBillPrint::qtyBreakPrintsAndIsRemoved()
{
    BillPrintFixture f;
    // The bill has two lines, and both break-ups go to the one with id spId * 1000 + 1. The other
    // stays without, to show that such a line is skipped.
    const qint64 spId = f.invoice(QStringLiteral("A"), 1, 1, 2);
    f.breakUp(spId * 1000 + 1, 10, 2);
    f.breakUp(spId * 1000 + 1, 5, 3);
    f.format(7, 1, QStringLiteral("rptsalqtyBrk.rpt"));

    // The rows as written for the print.
    const qint64 run = fillQtyBreakUp(spId);
    QSqlQuery q = db::exec(g().cnWork,
                           QStringLiteral("SELECT SpDetId, qtyBreak FROM SPDETQTY1 WHERE RunId = ?"), {run});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toLongLong(), spId * 1000 + 1);
    QCOMPARE(q.value(1).toString(), QStringLiteral(" 10X2, 5X3"));
    QVERIFY(!q.next()); // the line without a break-up writes nothing
    clearQtyBreakUp(run);
    QCOMPARE(f.workRows(), 0);

    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("brk.pdf"));
    // print() does its own filling and clearing, so the work table must be empty again after each
    // call.
    const Outcome first = print(billPrintDoc(spId), billPrintToFile(pdf));
    QCOMPARE(first.result, Result::Printed);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(pdfPages(pdf).join(u'\n').contains(QStringLiteral("(10X2, 5X3)")));
    QCOMPARE(f.workRows(), 0);
    const Outcome second = print(billPrintDoc(spId), billPrintToFile(pdf));
    QVERIFY(first.breakRunId != 0);
    // A new run number for each print keeps one print from picking up the rows of another.
    QVERIFY(second.breakRunId != first.breakRunId);
    QCOMPARE(f.workRows(), 0);
}

void TstBillPrint::quoteInCompanyNamePrints()
{
    BillPrintFixture f;
    // An apostrophe ends a quoted text if the name is pasted into a formula as it stands, and the
    // print would then fail. The address has a pair of them, which could go wrong in a different
    // way from a single one.
    g().strCompName = QStringLiteral("D'Souza & Sons");
    g().strCompAdd1 = QStringLiteral("Shop 4, 'Rose' Villa");
    const qint64 spId = f.invoice(QStringLiteral("A"), 7, 1, 1);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("q.pdf"));
    const Result r = print(billPrintDoc(spId), billPrintToFile(pdf)).result;
    // Checked ahead of the result, so that a failure reports the text of the box and not just an
    // unexpected result.
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.last().text));
    QCOMPARE(r, Result::Printed);
    const QString text = pdfPages(pdf).join(u'\n');
    // The apostrophe may be read back from the PDF as a straight or a curly one; both count as the
    // same name.
    QVERIFY2(text.contains(QStringLiteral("D'Souza & Sons")) ||
                 text.contains(QStringLiteral("D’Souza & Sons")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Rose")));
}

// A bill sent to the screen can go on to the printer and to a PDF file from its preview: Ctrl+P
// there prints the bill even where the main window's menu takes Ctrl+P for a master, Ctrl+E
// exports it, and the file chooser opens in the user's documents folder.
void TstBillPrint::previewPrintsAndExports()
{
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 7, 1, 1);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    QMainWindow main;
    QAction* master =
        main.menuBar()->addMenu(QStringLiteral("&Masters"))->addAction(QStringLiteral("&Product"));
    // Sets up the clash: a menu action of the main window that claims the same keys as the
    // preview's print action.
    master->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    int masterOpened = 0;
    connect(master, &QAction::triggered, this, [&masterOpened] { ++masterOpened; });
    main.show();
    // Has to exist before print(), as the preview is fetched from it afterwards.
    HostRecorder host;
    Choice screen;
    screen.destination = Printing::Destination::Window;
    MsgRecorder boxes;
    QCOMPARE(print(billPrintDoc(spId), screen).result, Result::Printed);
    auto* preview = host.last<Printing::ReportPreview>();
    QVERIFY(preview);
    // A shortcut works within its own window by default, so the two Ctrl+P actions compete only
    // once the preview sits inside the main window.
    preview->setParent(&main);
    main.setCentralWidget(preview);
    QVERIFY(preview->findChild<QAction*>("actPrint")->isVisible());
    QVERIFY(preview->findChild<QAction*>("actExport")->isVisible());

    int printAsked = 0;
    // The answer is given in advance because the dialog would otherwise wait for a user during the
    // key press. It is turned down, so nothing is printed; the counter shows that the dialog came
    // up.
    Dialogs::answer(QStringLiteral("dlgPrint"), [&printAsked](QDialog& d) {
        ++printAsked;
        d.reject();
    });
    preview->setFocus();
    QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printAsked, 1);
    // The master must stay closed: a count of 1 here would mean that the menu had taken the key
    // from the preview.
    QCOMPARE(masterOpened, 0);

    const QString pdf = f.path(QStringLiteral("exported.pdf"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // On a fresh test account the documents folder may not exist yet, and the chooser could not
    // open in it.
    QVERIFY(QDir().mkpath(documents));
    QString openedIn;
    Dialogs::answer(QStringLiteral("dlgExport"), [&](QDialog& d) {
        auto& chooser = static_cast<QFileDialog&>(d);
        // Read before selectFile(), which moves the chooser to the folder of the PDF and would
        // hide where it had opened.
        openedIn = chooser.directory().absolutePath();
        chooser.selectFile(pdf);
        d.accept();
    });
    QTest::keyClick(preview, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(openedIn, QDir::cleanPath(documents));
    QVERIFY(pdfPages(pdf).join(u'\n').contains(QStringLiteral("Rupees Two Hundred Only")));
    QCOMPARE(boxes.count(), 0);
    // Drops the prepared answers, which refer to local variables of this slot.
    Dialogs::reset();
}

void TstBillPrint::taxInvoiceShowsTheBuyer_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::newRow("standard bill") << QStringLiteral("RptSalStdVAT.rpt");
    QTest::newRow("VAT per product") << QStringLiteral("RptSALStdVatPrd.rpt");
    QTest::newRow("with the party's account") << QStringLiteral("RptSalBil125.rpt");
}

// A tax invoice names the buyer with the buyer's address and registration numbers.
void TstBillPrint::taxInvoiceShowsTheBuyer()
{
    QFETCH(QString, templateName);
    BillPrintFixture f;
    // The details belong to account 1, the party of the invoice below. The two address lines and
    // the city must print as one line with single blanks between, and the two numbers differ in
    // their last letter, so swapping them would be noticed.
    db::exec(
        g().cnMaster,
        QStringLiteral("INSERT INTO ActDet (ActId, MAdd1, MAdd2, MCity, BSTNo, CSTNo) "
                       "VALUES (1, '14 Market Yard', 'Gultekdi', 'Pune', '27150483921V', '27150483921C')"));
    const qint64 spId = f.invoice(QStringLiteral("A"), 7, 1, 1);
    f.format(7, 1, templateName);
    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("buyer.pdf"));
    QCOMPARE(print(billPrintDoc(spId), billPrintToFile(pdf)).result, Result::Printed);
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.last().text));
    const QString text = pdfPages(pdf).join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("14 Market Yard Gultekdi Pune")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("VAT TIN: 27150483921V")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("CST TIN: 27150483921C")), qPrintable(text));
}

void TstBillPrint::netFigureIsTheSavedNet_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("standard bill") << QStringLiteral("RptSalStdVAT.rpt")
                                   << QStringList{QStringLiteral("100.00")};
    // The product-wise VAT bill shows each line's VAT and its total.
    QTest::newRow("VAT per product") << QStringLiteral("RptSALStdVatPrd.rpt")
                                     << QStringList{QStringLiteral("5.00"), QStringLiteral("VAT %")};
}

// A line's VAT is part of the net the words spell; the figure printed is that same net.
void TstBillPrint::netFigureIsTheSavedNet()
{
    QFETCH(QString, templateName);
    QFETCH(QStringList, shown);
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 7, 1, 1, 100);
    // The line's VAT is kept in the Disc2 columns: 5 % of 100 is 5.00, which makes the net 105.00.
    // A template that adds up the plain line amounts would print 100.00 and disagree with the
    // words.
    db::exec(g().cnYear, QStringLiteral("UPDATE SPDet SET Disc2Rate = 5, Disc2Val = 5 WHERE SpId = ?"),
             {spId});
    f.format(7, 1, templateName);
    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("net.pdf"));
    Document doc = billPrintDoc(spId, 105);
    doc.amountInWords = QStringLiteral("Rupees One Hundred Five Only");
    QCOMPARE(print(doc, billPrintToFile(pdf)).result, Result::Printed);
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.last().text));
    const QString text = pdfPages(pdf).join(u'\n');
    // The gap between label and figure depends on how the PDF text is read back, so any run of
    // white space is accepted.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Net Amount\\s+105\\.00"))), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Rupees One Hundred Five Only")));
    for (const QString& s : shown)
        QVERIFY2(text.contains(s), qPrintable(s));
}

void TstBillPrint::copiesPrintEachCopy()
{
    BillPrintFixture f;
    g().intBillCopies = 3;
    const qint64 spId = f.invoice(QStringLiteral("A"), 7, 1, 2);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    const QString pdf = f.path(QStringLiteral("copies.pdf"));
    // The factory ignores the printer name asked for and writes to the same path each time it is
    // called.
    Printing::setPrinterFactory([&](const QString&) { return billPrintPdfPrinter(pdf); });
    MsgRecorder boxes;
    Choice c;
    c.destination = Printing::Destination::Printer;
    c.mode = Mode::Window;
    QCOMPARE(print(billPrintDoc(spId), c).result, Result::Printed);
    const QStringList pages = pdfPages(pdf);
    // Three pages in one file show that the copies share one printer job. A new printer for each
    // copy would write over the file and leave a single page.
    QCOMPARE(pages.size(), 3);
    for (const QString& page : pages)
        QVERIFY(page.contains(QStringLiteral("Bill No: A 7")));

    // The number of copies is read at each print, so a changed setting counts from the next bill
    // on.
    g().intBillCopies = 1;
    print(billPrintDoc(spId), c);
    QCOMPARE(pdfPages(pdf).size(), 1);
}

void TstBillPrint::longInvoiceRepeatsHeading()
{
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 9, 1, 60);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("long.pdf"));
    QCOMPARE(print(billPrintDoc(spId), billPrintToFile(pdf)).result, Result::Printed);
    const QStringList pages = pdfPages(pdf);
    // The exact number of pages depends on the template's measurements; the test needs no more
    // than a page break, so that the repeated heading can be seen.
    QVERIFY(pages.size() >= 2);
    for (const QString& page : pages) {
        QVERIFY(page.contains(QStringLiteral("Tax Invoice")));
        QVERIFY(page.contains(QStringLiteral("Bill No: A 9")));
        QVERIFY(page.contains(QStringLiteral("Particulars")));
    }
    QVERIFY(pages.last().contains(QStringLiteral("6000.00"))); // 60 lines at 100
}

void TstBillPrint::failedRunIsRetriedOnceThenReported()
{
    BillPrintFixture f;
    Printing::ReportRequest rq;
    rq.setReportFileName(QStringLiteral("RptSalStdVAT.rpt"));
    // The doubled equals sign cannot be parsed, so the second try fails like the first. One box,
    // not two, must come of it, with the error number on its last line.
    rq.setSelectionFormula(QStringLiteral("{SP.SPId} = = ?"), {1});
    rq.setDestination(Printing::Destination::File);
    rq.setPrintFileName(f.path(QStringLiteral("bad.pdf")));
    MsgRecorder boxes;
    QVERIFY(!runWithOneRetry(rq));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Informative message"));
    QVERIFY(boxes.last().text.endsWith(u'\n' + QString::number(Printing::ReportError::kFormula)));
}

void TstBillPrint::consolidatedPrintsExistingInvoices()
{
    BillPrintFixture f;
    const qint64 party = f.account(QStringLiteral("Patil Stores"), QStringLiteral("Sundry Debtors"));
    const qint64 ten = f.invoice(QStringLiteral("A"), 10, party, 1);
    const qint64 twelve = f.invoice(QStringLiteral("A"), 12, party, 2);
    f.invoice(QStringLiteral("B"), 11, party, 1); // another prefix
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    // Both ends of the range count. Number 11 exists under prefix B alone, so it is passed over
    // without an error and the list holds just 10 and 12.
    QCOMPARE(ConDocPrint::invoicesInRange(QStringLiteral("A"), 10, 12), (QList<qint64>{ten, twelve}));
    QVERIFY(ConDocPrint::invoicesInRange(QStringLiteral("A"), 12, 10).isEmpty());

    QStringList jobs;
    Printing::setPrinterFactory([&](const QString&) {
        // Each call gets a file of its own, job1.pdf, job2.pdf and so on, so the number of names
        // is the number of print jobs.
        jobs << f.path(QStringLiteral("job%1.pdf").arg(jobs.size() + 1));
        return billPrintPdfPrinter(jobs.last());
    });
    MsgRecorder boxes;
    Choice c;
    c.destination = Printing::Destination::Printer;
    c.mode = Mode::Window;
    QCOMPARE(ConDocPrint::printRange(QStringLiteral("A"), 10, 12, c), 2);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(jobs.size(), 2);
    const QString first = pdfPages(jobs.at(0)).join(u'\n');
    const QString second = pdfPages(jobs.at(1)).join(u'\n');
    QVERIFY(first.contains(QStringLiteral("Bill No: A 10")));
    QVERIFY(second.contains(QStringLiteral("Bill No: A 12")));
    // The net in words comes from the saved invoice: two lines of 100.
    QVERIFY2(second.contains(QStringLiteral("Two Hundred")), qPrintable(second));
}

// Both documents have the right prefix and numbers inside 1 to 20 and differ from an invoice only
// in their kind, 11 and 10 instead of 7. Without the check on kind they would be printed as sales
// bills.
void TstBillPrint::consolidatedSkipsOtherKinds()
{
    BillPrintFixture f;
    f.document(11, {{QStringLiteral("DocPref"), QStringLiteral("A")}, {QStringLiteral("DocNo"), 10}});
    f.document(10, {{QStringLiteral("DocPref"), QStringLiteral("A")}, {QStringLiteral("DocNo"), 11}});
    QVERIFY(ConDocPrint::invoicesInRange(QStringLiteral("A"), 1, 20).isEmpty());
    QCOMPARE(ConDocPrint::defaultPrefix(), QStringLiteral("A"));
}

void TstBillPrint::copyMarking_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<bool>("consolidated");
    QTest::addColumn<int>("marking");
    // "-" means that the formula must not be set at all, which is different from the single blank
    // that some rows expect as its value.
    QTest::addColumn<QString>("printed"); // the value of CopyMarking, "-" when not given
    QTest::newRow("marked bill, duplicate")
        << "RptSalStdVATAX.rpt" << false << int(Marking::Duplicate) << "Duplicate";
    QTest::newRow("marked bill, triplicate")
        << "RptSalStdVATAX.rpt" << false << int(Marking::Triplicate) << " ";
    QTest::newRow("consolidated, none chosen") << "RptSalStdVATAX.rpt" << true << int(Marking::None) << " ";
    QTest::newRow("consolidated, original")
        << "RptSalStdVATAX.rpt" << true << int(Marking::Original) << "Orignal";
    QTest::newRow("other template") << "RptSalStdVAT.rpt" << false << int(Marking::Duplicate) << "-";
    // The excise bill has a longer wording of its own, and in consolidated printing it gets no
    // marking.
    QTest::newRow("excise bill") << "RptSales165.rpt" << false << int(Marking::Duplicate)
                                 << "Duplicate for transporter(For CENVAT)";
    QTest::newRow("excise bill, consolidated") << "RptSales165.rpt" << true << int(Marking::Duplicate) << "-";
}

void TstBillPrint::copyMarking()
{
    QFETCH(QString, templateName);
    QFETCH(bool, consolidated);
    QFETCH(int, marking);
    QFETCH(QString, printed);
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 3, 1, 1);
    Choice c;
    c.marking = static_cast<Marking>(marking);
    c.caller = consolidated ? Caller::Consolidated : Caller::SalesDialog;
    Printing::ReportRequest rq;
    setTemplateSettings(rq, billPrintDoc(spId), PartyFigures{}, c, templateName, 0);
    QCOMPARE(rq.hasFormula(QStringLiteral("CopyMarking")), printed != u"-");
    if (printed != u"-")
        QCOMPARE(rq.formula(QStringLiteral("CopyMarking")), QVariant(printed));
    // One row goes on to a real print, to show that the formula reaches the paper. The excise
    // wording only begins with the same word, so it does not match here.
    if (printed == u"Duplicate") {
        f.format(7, 1, templateName);
        const QString pdf = f.path(QStringLiteral("mark.pdf"));
        c.destination = Printing::Destination::File;
        c.fileName = pdf;
        MsgRecorder boxes;
        QCOMPARE(print(billPrintDoc(spId), c).result, Result::Printed);
        QVERIFY(pdfPages(pdf).join(u'\n').contains(QStringLiteral("Duplicate")));
    }
}

void TstBillPrint::subDealerBill()
{
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 3, 1, 1);
    // A sub dealer bill needs the ordinary format row too: without one it is refused, as the "sub
    // dealer" row of templateRefusals_data() shows.
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    Choice c = billPrintToFile(f.path(QStringLiteral("sub.pdf")));
    c.subDealer = true;
    MsgRecorder boxes;
    QCOMPARE(print(billPrintDoc(spId, 105), c).result, Result::Printed);
    const QString text = pdfPages(c.fileName).join(u'\n');
    QVERIFY(text.contains(QStringLiteral("Tax Invoice (Sub Dealer)")));
    // the net saved with the bill, as the company's own bill prints it (its line alone is 100)
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral(R"(Net Amount\s+105\.00)"))), qPrintable(text));
}

void TstBillPrint::salesDialogOptions()
{
    BillPrintFixture f;
    // The bill id is not looked up by this test, since nothing is printed; it checks just the
    // controls and the Choice made from them.
    RptSales d(billPrintDoc(1));
    QCOMPARE(d.windowTitle(), QStringLiteral("Sales Invoice Report"));
    QVERIFY(d.frDest->optScreen->isChecked());
    QVERIFY(d.optTextMode->isChecked());
    QVERIFY(d.Frame2->optOrig->isChecked());
    // The mode can be chosen for the printer alone and the file name for a file alone, so
    // switching the destination must turn one off as it turns the other on.
    QVERIFY(!d.frPrMode->isEnabled());
    QVERIFY(!d.frDest->txtFileName->isEnabled());
    d.frDest->optPrinter->setChecked(true);
    QVERIFY(d.frPrMode->isEnabled());
    QVERIFY(!d.frDest->txtFileName->isEnabled());
    d.frDest->optFile->setChecked(true);
    QVERIFY(!d.frPrMode->isEnabled());
    QVERIFY(d.frDest->txtFileName->isEnabled());
    d.Frame2->optTrip->setChecked(true);
    d.chkSub->setChecked(true);
    d.frDest->txtFileName->setText(QStringLiteral("/tmp/bill.pdf"));
    const Choice c = d.choice();
    QCOMPARE(c.destination, Printing::Destination::File);
    QCOMPARE(c.marking, Marking::Triplicate);
    QVERIFY(c.subDealer);
    QCOMPARE(c.fileName, QStringLiteral("/tmp/bill.pdf"));
}

void TstBillPrint::salesDialogFileNeedsName()
{
    BillPrintFixture f;
    const qint64 spId = f.invoice(QStringLiteral("A"), 1, 1, 1);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    RptSales d(billPrintDoc(spId));
    d.show();
    d.frDest->optFile->setChecked(true);
    MsgRecorder boxes;
    // A refusal is returned to the caller and the cursor goes to the name field, so the user can
    // type a name and press OK again in the same dialog, as the second half does.
    QCOMPARE(d.cmdOk_Click().result, Result::Refused);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Please enter correct file name."));
    QCOMPARE(d.focusWidget(), d.frDest->txtFileName);

    // A bare name is written in the program folder; the dialog stays usable for another print.
    d.frDest->txtFileName->setText(f.path(QStringLiteral("dlg.pdf")));
    QCOMPARE(d.cmdOk_Click().result, Result::Printed);
    QVERIFY(pdfPages(f.path(QStringLiteral("dlg.pdf"))).join(u'\n').contains(QStringLiteral("Bill No: A 1")));
}

// A last number of a single blank counts as missing. "1O" ends in the letter O, not a zero, and
// gets the same message as an empty first number.
void TstBillPrint::consolidatedWindowChecksTheRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("no first number") << ""
                                     << "12"
                                     << "enter The Doc No From Where you want to Print bill";
    QTest::newRow("no last number") << "10"
                                    << " "
                                    << "enter The Doc No Upto Where you want to Print bill";
    QTest::newRow("last below first") << "10"
                                      << "9"
                                      << " Value Of Last Bill Is Grater Than or Equal to First Bill";
    QTest::newRow("not a number") << "1O"
                                  << "12"
                                  << "enter The Doc No From Where you want to Print bill";
}

void TstBillPrint::consolidatedWindowChecksTheRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    BillPrintFixture f;
    f.invoice(QStringLiteral("A"), 10, 1, 1);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    // Invoice 10 and its template are in order, so a range that slipped through could start a job.
    // The counter proves that the refusal comes before a printer is even made.
    int jobs = 0;
    Printing::setPrinterFactory([&](const QString&) {
        ++jobs;
        return billPrintPdfPrinter(f.path(QStringLiteral("x.pdf")));
    });
    FrmConDocPrn w;
    w.optWinMode->setChecked(true);
    w.TxtFrDoc->setText(from);
    w.TxtToDoc->setText(to);
    MsgRecorder boxes;
    QCOMPARE(w.cmdOk_Click(), 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, message);
    QCOMPARE(jobs, 0);
}

void TstBillPrint::consolidatedWindowPrintsTheRange()
{
    BillPrintFixture f;
    f.invoice(QStringLiteral("INV/"), 10, 1, 1);
    f.invoice(QStringLiteral("INV/"), 12, 1, 1);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    QStringList jobs;
    Printing::setPrinterFactory([&](const QString&) {
        jobs << f.path(QStringLiteral("w%1.pdf").arg(jobs.size() + 1));
        return billPrintPdfPrinter(jobs.last());
    });
    FrmConDocPrn w;
    // The window starts with the prefix of the stored invoices, slash included, and the test
    // leaves it as it is.
    QCOMPARE(w.TxtDocPrefix->text(), QStringLiteral("INV/"));
    QVERIFY(w.frDest->optPrinter->isChecked());
    // The window is not shown in this test, so isVisible() would be false for all its controls;
    // isHidden() tells whether this one was hidden on purpose.
    QVERIFY(w.frDest->optScreen->isHidden());
    QVERIFY(w.optTextMode->isChecked());
    // No marking is chosen at first, unlike in the sales dialog, which starts with the original.
    QCOMPARE(w.Frame2->marking(), Marking::None);
    // The window starts in text mode, while the format row above names a template, so the mode has
    // to be switched before printing.
    w.optWinMode->setChecked(true);
    w.TxtFrDoc->setText(QStringLiteral("10"));
    w.TxtToDoc->setText(QStringLiteral("12"));
    MsgRecorder boxes;
    QCOMPARE(w.cmdOk_Click(), 2);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(jobs.size(), 2);
    // The second job must be 12: number 11 does not exist and takes up no job.
    QVERIFY(pdfPages(jobs.at(1)).join(u'\n').contains(QStringLiteral("Bill No: INV/ 12")));
}

ZENTAVO_TEST_MAIN(TstBillPrint)
#include "tst_billprint.moc"
