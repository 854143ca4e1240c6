// The report layer end to end: rows selected and laid out, PDF output read back, the preview
// window inside the main window, the printer with copies, errors and cancelling.
#include "Globals.h"
#include "LibFun01Report.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "ReportProgress.h"
#include "ReportRender.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "WindowHost.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTimer>
#include <QWindow>

using namespace Printing;

namespace {

// 200 rows of run 7 from 1 April 2009 (amounts 1.25, 2.50, ... 250.00: 25125.00 in all), 10 rows
// of run 7 in March and 20 rows of run 8, all in the work table TmpRpt.
QString makeWorkFile(TestDb& t)
{
    QSqlDatabase cn =
        t.plain("DataWork.mdb", {"CREATE TABLE TmpRpt (TmpRptId INTEGER, RunId INTEGER, "
                                 "DocDate TEXT COLLATE NOCASE, Party TEXT COLLATE NOCASE, Amount REAL)"});
    QList<db::Params> rows;
    // id is raised before use in all three loops, so TmpRptId runs 1 to 200, then 201 to 210, then
    // 211 to 230, with no repeat.
    int id = 0;
    // i / 10 puts ten rows on each day, so these rows run from 1 to 20 April. The amounts are 1.25
    // times 1 to 200, which gives 1.25 * 20100 = 25125.00.
    for (int i = 0; i < 200; ++i)
        rows << db::Params{++id, 7, QDate(2009, 4, 1).addDays(i / 10).toString(Qt::ISODate),
                           QStringLiteral("Party %1").arg(i % 7), (i + 1) * 1.25};
    // These rows share run 7, so only the date half of the selection can drop them. One that
    // slipped through would put 1000.00 too much in the total.
    for (int i = 0; i < 10; ++i)
        rows << db::Params{++id, 7, QDate(2009, 3, 20).addDays(i).toString(Qt::ISODate), "March", 1000.0};
    // The date here is past 1 April, so only the run number keeps these rows out of the listing.
    for (int i = 0; i < 20; ++i)
        rows << db::Params{++id, 8, "2009-05-01", "Other run", 500.0};
    db::execBatch(cn, "INSERT INTO TmpRpt VALUES (?, ?, ?, ?, ?)", rows);
    return t.path("DataWork.mdb");
}

// Expects the path returned by makeWorkFile(). No destination is set, so a test that wants a file
// or a printer sets it afterwards.
ReportRequest listingRequest(const QString& workDb)
{
    ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName("rpttmplist.RPT"); // names from settings differ in case
    // The ampersand and the apostrophe are there on purpose: the PDF test looks for this exact
    // name on each page.
    rq.setFormula(1, "CompName", "Velmora Traders & Co's");
    rq.setFormula(2, "RptTitle", "Run 7 from 01-Apr-2009");
    rq.setDataFile(0, workDb);
    // The question mark takes its value from the list, here 7. Both conditions together keep 200
    // of the 230 rows.
    rq.setSelectionFormula("{TmpRpt.RunId} = ? and {TmpRpt.DocDate} >= Date(2009,4,1)", {7});
    return rq;
}

// Stands in for the progress window and cancels after a set number of steps, so a test can choose
// how far a run gets before it stops.
class StopAfter : public Progress
{
public:
    explicit StopAfter(int steps) : m_left(steps) {}
    // The count is tested before it is lowered: with 2, the first two calls return true and the
    // third returns false. Later calls go on returning false because the count is then below zero.
    bool step(int, int) override { return m_left-- > 0; }
    void finish() override {}

private:
    int m_left;
};

} // namespace

// Qt Test runs initTestCase() once, then each test slot, with cleanup() after each one. A slot
// ending in _data supplies the rows for the test of the same name, which then runs once per row.
class TstReportEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void pdfShowsHeadingOnEveryPageAndTheTotal();
    void groupsAndTotalsWithoutDrawing();
    void blankZeroIsWhatPrintsAsZero();
    void tablesFromTheOpenCompanyByDefault();
    void malformedSelectionStopsBeforeAnyOutput();
    void lockedDataFileShowsTheCollisionMessage();
    void templateErrors_data();
    void templateErrors();
    void termMasterPreviewInsideTheMainWindow();
    void escapeFromThePreviewGivesTheKeyboardBack_data();
    void escapeFromThePreviewGivesTheKeyboardBack();
    void previewReadsByTheKeyboard();
    void termMasterToNamedFile();
    void devanagariNamePrints();
    void printerWithCopies();
    void noPrinterSetUpIsSaid();
    void cancelLeavesNoFile();
    void longReportShowsProgressAndCancels();
};

void TstReportEngine::initTestCase()
{
    // The tests name their templates by bare file name, so the folders must be known before the
    // first of them runs.
    setTemplateFolders({TestPaths::source(QStringLiteral("tests/printing/fixtures")),
                        TestPaths::source(QStringLiteral("templates"))});
}

// Runs after a failed test too. A failed check returns from its test at once, so shared state is
// put back here and not at the end of each test.
void TstReportEngine::cleanup()
{
    TestSeams::reset();
    // The factories set by the printer tests hold references to those tests' local variables, so
    // they must be gone before another test prints.
    setPrinterFactory({});
    resetGlobals();
}

void TstReportEngine::pdfShowsHeadingOnEveryPageAndTheTotal()
{
    TestDb t;
    ReportRequest rq = listingRequest(makeWorkFile(t));
    // Building alone checks the selection before any output is made: 200 rows are left of 230.
    QCOMPARE(buildReport(rq).rowCount, 200);

    const QString pdf = t.path("listing.pdf");
    // The destination can also be given as a number: 2 writes the named file here, and 1 goes to
    // the printer factory in the printer tests.
    rq.setDestination(2);
    rq.setPrintFileName(pdf);
    // A null result means that no preview window was opened. The second argument is the progress
    // object, and this run has none.
    QCOMPARE(runReport(rq, nullptr), nullptr);
    const QStringList pages = pdfPages(pdf);
    QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(pages.at(i).contains("Velmora Traders & Co's"), qPrintable(QString("page %1").arg(i + 1)));
        QVERIFY(pages.at(i).contains(QString("Page %1").arg(i + 1)));
    }
    const QString all = pages.join("\n");
    QVERIFY(!all.contains("March"));
    QVERIFY(!all.contains("Other run"));
    QVERIFY(all.contains("250.00"));
    // The heading repeats on every page, but the total must appear once in the whole report, and
    // the check below places it on the last page.
    QCOMPARE(all.count("Grand total:"), 1);
    // Any run of white space is accepted between the label and the amount, so the check does not
    // depend on how the text read back is spaced.
    static const QRegularExpression total("Grand total:\\s+25125\\.00");
    QVERIFY2(pages.last().contains(total), qPrintable(pages.last()));
}

void TstReportEngine::groupsAndTotalsWithoutDrawing()
{
    ReportRequest rq;
    rq.setReportFileName("RptPartyGroups.rpt");
    // The rows come from memory, so no data file is needed. They are given out of order to show
    // that the report does the sorting and grouping.
    rq.setTableRows("tmprpt",
                    TableRows::fromVariants(
                        {"Party", "Amount"},
                        {{"Beta", 10.0}, {"Alpha", 2.5}, {"Beta", 30.0}, {"Alpha", 0.125}, {"Gamma", -4.0}}));
    const ReportDocument doc = buildReport(rq);
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.rowCount, 5);
    // Each row gives its amount and then the running total. Parties come in name order, and within
    // a party the larger amount comes first. The running total carries on across parties while the
    // party total starts again: after Alpha's 2.625, Beta's 30.00 makes 32.625, shown as 32.63. A
    // half is rounded up, so 0.125 shows as 0.13.
    const QStringList expected{"Party: Alpha", "2.50",
                               "2.50",         "0.13",
                               "2.63",         "Total Alpha 2.63 in 2",
                               "Party: Beta",  "30.00",
                               "32.63",        "10.00",
                               "42.63",        "Total Beta 40.00 in 2",
                               "Party: Gamma", "-4.00",
                               "38.63",        "Total Gamma -4.00 in 1",
                               "All 38.63"};
    QCOMPARE(doc.pages.first().texts(), expected);
    QCOMPARE(doc.paper, QSizeF(210, 148));
}

// 0.3 prints "0" with no decimals: blank there, as 0.004 is with two.
void TstReportEngine::blankZeroIsWhatPrintsAsZero()
{
    ReportRequest rq;
    rq.setReportFileName("RptBlankZero.rpt");
    rq.setTableRows("tmprpt", TableRows::fromVariants({"Amount"}, {{0.3}, {0.004}, {1.005}, {0.0}, {0.6}}));
    const ReportDocument doc = buildReport(rq);
    // Each amount is printed with two decimals and again with none, and a blank leaves no text at
    // all. So 0.3 gives just "0.30", 0.004 and 0.0 give nothing, 1.005 gives "1.01" and "1", and
    // 0.6 gives "0.60" and "1".
    QCOMPARE(doc.pages.first().texts(), (QStringList{"0.30", "1.01", "1", "0.60", "1"}));
}

void TstReportEngine::tablesFromTheOpenCompanyByDefault()
{
    TestDb t;
    // The request names no data file, so the table has to be found through the work file of the
    // open company.
    g().strWorkDb = makeWorkFile(t);
    ReportRequest rq;
    rq.setReportFileName("RptTmpList.rpt");
    rq.setSelectionFormula("{TmpRpt.RunId} = 8");
    QCOMPARE(buildReport(rq).rowCount, 20);

    // With neither a data file in the request nor a work file in the globals, the same request
    // must fail with an error that names the table.
    g().strWorkDb.clear();
    try {
        buildReport(rq);
        // Reached only when no error was thrown. QFAIL records the failure and returns from the
        // test.
        QFAIL("a report without its data file ran");
    } catch (const ReportError& e) {
        QCOMPARE(e.number(), ReportError::kData);
        QVERIFY(e.description().contains("TmpRpt"));
    }
}

void TstReportEngine::malformedSelectionStopsBeforeAnyOutput()
{
    TestDb t;
    ReportRequest rq = listingRequest(makeWorkFile(t));
    // The brace after DocDate is left open, which makes the formula unreadable whatever the data
    // holds.
    rq.setSelectionFormula("{TmpRpt.RunId} = 7 and {TmpRpt.DocDate >= Date(2009,4,1)");
    rq.setDestination(Destination::File);
    rq.setPrintFileName(t.path("never.pdf"));
    // The recorder must exist before the run, since it is what takes the message that the run
    // shows.
    MsgRecorder boxes;
    // This way of running a report returns false and shows a message, where runReport() throws a
    // ReportError to its caller.
    QVERIFY(!runReportReported(rq));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("Information message"));
    QVERIFY2(boxes.last().text.startsWith("(Printing) Error in the record selection formula"),
             qPrintable(boxes.last().text));
    QVERIFY(boxes.last().text.contains(QString::number(ReportError::kFormula)));
    QVERIFY(!QFile::exists(t.path("never.pdf")));
}

// Another PC writing the work file while a report reads it: the operator is told to try again,
// not that the report is broken.
void TstReportEngine::lockedDataFileShowsTheCollisionMessage()
{
    // A short wait makes the locked read give up quickly. The longer wait is put back further
    // down, before the run that has to succeed.
    db::setBusyTimeoutMs(50);
    TestDb t;
    ReportRequest rq = listingRequest(makeWorkFile(t));
    rq.setDestination(Destination::File);
    rq.setPrintFileName(t.path("locked.pdf"));
    {
        // The second connection has a name of its own so that it does not replace one already
        // open. The inner block ends the life of the query and the database object before
        // removeDatabase(), which must not be called while either still uses the connection.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-pc");
        other.setDatabaseName(t.path("DataWork.mdb"));
        QVERIFY(other.open());
        QSqlQuery q(other);
        // An exclusive transaction keeps other connections from reading the file, and it takes
        // hold at once without waiting for a first write.
        QVERIFY(q.exec("BEGIN EXCLUSIVE"));
        MsgRecorder boxes;
        QVERIFY(!runReportReported(rq));
        // The lock is released before the message is checked, so a wrong message does not leave
        // the file locked.
        QVERIFY(q.exec("ROLLBACK"));
        other.close();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QString(db::kCollisionMessage));
    }
    QSqlDatabase::removeDatabase("other-pc");
    db::setBusyTimeoutMs(2000);
    QVERIFY(!QFile::exists(t.path("locked.pdf")));
    // The same request must succeed once the lock is gone, which shows that the failed run left
    // nothing behind that blocks a second try.
    QVERIFY(runReportReported(rq));
}

void TstReportEngine::templateErrors_data()
{
    // The column names and types must match the QFETCH lines of templateErrors().
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("missing") << "RptNoSuch.rpt" << ReportError::kFileMissing << "RptNoSuch.rpt";
    // An empty name is reported as a missing file and not as a fault in a template.
    QTest::newRow("empty name") << "" << ReportError::kFileMissing << "does not exist";
    // The message must give both the line in the template and the word that was not understood.
    QTest::newRow("bad option") << "RptBadLine.rpt" << ReportError::kTemplate << "(line 4): \"sideways\"";
}

void TstReportEngine::templateErrors()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, mentions);
    ReportRequest rq;
    rq.setReportFileName(name);
    // A table without rows, given in memory, keeps data files out of this test.
    rq.setTableRows("TmpRpt", TableRows::fromVariants({"Party"}, {}));
    try {
        buildReport(rq);
        QFAIL("the report ran");
    } catch (const ReportError& e) {
        QCOMPARE(e.number(), number);
        QVERIFY2(e.description().contains(mentions), qPrintable(e.description()));
    }
}

namespace {

// The masters file of a company with 80 terms, and the request its report window builds.
ReportRequest termRequest(TestDb& t)
{
    QSqlDatabase cn =
        t.plain("M1.sdb", {"CREATE TABLE TermMst (TermId INTEGER, TermName TEXT COLLATE NOCASE)"});
    QList<db::Params> rows;
    // The terms go in from 80 down to 1, so finding term 1 first on the page shows that the order
    // comes from the report and not from the table.
    for (int i = 80; i >= 1; --i)
        rows << db::Params{i, QStringLiteral("Term number %1").arg(i)};
    db::execBatch(cn, "INSERT INTO TermMst VALUES (?, ?)", rows);
    g().strCompName = "Velmora Demo Traders";
    g().strCompAdd1 = "12 Main Road";
    g().strCompCity = "Pune";
    g().strCompPin = "411001";

    ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName("RptTermMst.rpt");
    rq.setFormula(1, "CompName", g().strCompName);
    rq.setFormula(2, "CompAdd1", g().strCompAdd1);
    // The second address line is not filled above. The preview test expects the city straight
    // after "12 Main Road", so an empty line leaves no text on the page.
    rq.setFormula(3, "CompAdd2", g().strCompAdd2);
    rq.setFormula(4, "CompCity", g().strCompCity);
    rq.setFormula(5, "CompPin", g().strCompPin);
    rq.setDataFile(0, t.path("M1.sdb"));
    return rq;
}

} // namespace

void TstReportEngine::termMasterPreviewInsideTheMainWindow()
{
    TestDb t;
    ReportRequest rq = termRequest(t);
    // termRequest() does not set the window state or the buttons by name, so this checks what the
    // request holds after reset() and ShowReportWindowButtons().
    QCOMPARE(rq.windowState(), 2);
    QVERIFY(rq.windowOptions().printButton && rq.windowOptions().exportButton &&
            rq.windowOptions().zoomControl);
    // Formulas are found whatever the case of the name: this one was stored as "CompName".
    QCOMPARE(rq.formula("compname"), QVariant("Velmora Demo Traders"));
    QCOMPARE(rq.dataFile(0), t.path("M1.sdb"));

    QMainWindow main;
    auto* mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);
    main.resize(1000, 700);
    main.show();
    // The main window's way of showing a window: a frame of its work area.
    struct AreaHost : WindowHost::Host
    {
        QMdiArea* area;
        QWidget* openForm(const FormRequest&) override { return nullptr; }
        void showWindow(QWidget* w) override { WindowHost::addToArea(area, w); }
    } host;
    host.area = mdi;
    // From here on, a window shown through WindowHost lands in this work area, and that is how the
    // preview gets its frame.
    WindowHost::setHost(&host);
    ReportPreview* preview = runReport(rq);
    QVERIFY(preview);
    QCOMPARE(mdi->subWindowList().size(), 1);
    QVERIFY(mdi->subWindowList().first()->isMaximized());
    QCOMPARE(preview->windowTitle(), QString("Term Master Report"));
    // 80 terms make two full pages of 38 and a third with the last 4.
    QCOMPARE(preview->pageCount(), 3); // 38 terms a page
    const QStringList first = preview->document().pages.first().texts();
    // The texts come in reading order: company lines, title, column headings, then the number and
    // name of the first term.
    QCOMPARE(first.mid(0, 7), (QStringList{"Velmora Demo Traders", "12 Main Road", "Pune - 411001",
                                           "Term Master", "Sr. No.", "Term Name", "1"}));
    QCOMPARE(first.at(7), QString("Term number 1"));
    QVERIFY(preview->document().pages.last().texts().contains("Total terms: 80"));

    auto* label = preview->findChild<QLabel*>("lblPage");
    QCOMPARE(label->text().trimmed(), QString("Page 1 of 3"));
    QVERIFY(!preview->findChild<QAction*>("actPrev")->isEnabled());
    preview->findChild<QAction*>("actNext")->trigger();
    // currentPage() counts from 0 while the label counts from 1, so page index 1 reads "Page 2 of
    // 3".
    QCOMPARE(preview->currentPage(), 1);
    QCOMPARE(label->text().trimmed(), QString("Page 2 of 3"));
    preview->findChild<QAction*>("actLast")->trigger();
    QCOMPARE(label->text().trimmed(), QString("Page 3 of 3"));
    QVERIFY(!preview->findChild<QAction*>("actNext")->isEnabled());
    QTest::keyClick(preview, Qt::Key_Home);
    QCOMPARE(preview->currentPage(), 0);

    auto* image = preview->findChild<QLabel*>("lblPageImage");
    const int width100 = image->pixmap().width();
    preview->setZoom(2.0);
    // The two pixels of leeway allow for rounding when the page is scaled.
    QVERIFY(qAbs(image->pixmap().width() - 2 * width100) <= 2);
    // "+" and "-" zoom alone, typed with Shift or on the keypad, as Ctrl with them does.
    QTest::keyClick(preview, Qt::Key_Plus);
    // One step up from 2.0 is 2.5, and one step down from there comes back to 2.0, so each key
    // press below can be checked by itself.
    QCOMPARE(preview->zoom(), 2.5);
    QTest::keyClick(preview, Qt::Key_Minus);
    QCOMPARE(preview->zoom(), 2.0);
    QTest::keyClick(preview, Qt::Key_Plus, Qt::ShiftModifier);
    QCOMPARE(preview->zoom(), 2.5);
    QTest::keyClick(preview, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(preview->zoom(), 2.0);
    QTest::keyClick(preview, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(preview->zoom(), 2.5);
    preview->setZoom(2.0);
    QVERIFY(preview->findChild<QAction*>("actPrint")->isVisible());
    QVERIFY(preview->findChild<QAction*>("actExport")->isVisible());

    const QString printed = t.path("printed.pdf");
    auto printer = pdfPrinter(printed);
    // The preview still stands at 200% here, yet the printout must have the document's own three
    // pages.
    preview->printTo(*printer);
    QCOMPARE(pdfPages(printed).size(), 3);
    mdi->closeAllSubWindows();
}

// Escape closes the preview and the keyboard is back in the window that asked for it: the menu
// bar's letters and Ctrl+Tab answer at once, keys sent as the keyboard gives them.
void TstReportEngine::escapeFromThePreviewGivesTheKeyboardBack_data()
{
    QTest::addColumn<bool>("fromDialog");
    QTest::newRow("a report window's preview") << false;
    QTest::newRow("a bill's preview from its print dialog") << true;
}

void TstReportEngine::escapeFromThePreviewGivesTheKeyboardBack()
{
    QFETCH(bool, fromDialog);
    TestDb t;
    ReportRequest rq = termRequest(t);
    QMainWindow main;
    QMenu* masters = main.menuBar()->addMenu(QStringLiteral("&Masters"));
    masters->addAction(QStringLiteral("Terms"));
    auto* mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);
    main.resize(1000, 700);
    main.show();
    // Focus and menu letters work only in the active window, so the test waits for that before it
    // opens anything.
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    struct AreaHost : WindowHost::Host
    {
        QMdiArea* area;
        QWidget* openForm(const FormRequest&) override { return nullptr; }
        void showWindow(QWidget* w) override { WindowHost::addToArea(area, w); }
    } host;
    host.area = mdi;
    WindowHost::setHost(&host);
    // Two windows are opened before the preview so that Ctrl+Tab has another one to go to. The
    // opener comes last and takes the focus, so it is the one to return to.
    auto* other = new QLineEdit;
    WindowHost::showWindow(other);
    auto* opener = new QLineEdit;
    WindowHost::showWindow(opener);
    opener->setFocus();
    // Keys go to the native window and not to a chosen widget. Qt then passes them to whatever
    // holds the focus, so focus left in the wrong place makes the later checks fail.
    QWindow* keyboard = main.windowHandle();
    if (fromDialog) {
        // The print dialog of a bill: the preview is a window of its own over it; Escape there,
        // then Escape on the dialog.
        QDialog dialog(opener);
        QWidget* activeAfterPreview = nullptr;
        // exec() does not return until the dialog closes, so the steps are queued beforehand and
        // run inside its event loop.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(runReport(rq));
            // Over an open dialog the preview has to be modal itself, or the dialog would keep the
            // keyboard from it.
            QWidget* preview = QApplication::activeModalWidget();
            QVERIFY(preview && preview != &dialog);
            QTest::keyClick(preview->windowHandle(), Qt::Key_Escape);
            QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
            QTRY_VERIFY(QApplication::activeWindow());
            // Kept outside the lambda so that it can be compared after exec() has returned.
            activeAfterPreview = QApplication::activeWindow();
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        });
        dialog.exec();
        QCOMPARE(activeAfterPreview, &dialog);
        // The window manager gives the main window the keyboard once the dialog is gone; the
        // test platform has none.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            main.activateWindow();
    } else {
        QVERIFY(runReport(rq));
        // Lets the new window finish opening and take the focus before Escape is sent.
        QCoreApplication::processEvents();
        QTest::keyClick(keyboard, Qt::Key_Escape);
    }
    // The preview's frame may go only after some events have run, so the count is retried until
    // just the two line edits are left.
    QTRY_COMPARE(mdi->subWindowList().size(), 2);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    QCOMPARE(QApplication::activeWindow(), &main);
    // The work area wraps each widget in a frame, so the parent of the line edit is the window to
    // compare with.
    QCOMPARE(mdi->activeSubWindow(), opener->parentWidget());
    QCOMPARE(QApplication::focusWidget(), opener);
    // Alt+M is the letter marked in "&Masters". It opens the menu only if the main window really
    // has the keyboard.
    QTest::keyClick(keyboard, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), masters);
    // An open menu takes the key presses, so it must be closed before Ctrl+Tab can reach the work
    // area.
    masters->close();
    QTest::keyClick(keyboard, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(mdi->activeSubWindow(), other->parentWidget());
    // The host is a local object, so the pointer to it is withdrawn before the test ends.
    WindowHost::setHost(nullptr);
    mdi->closeAllSubWindows();
}

// The preview opened in the main window reads by the keyboard, keys as the keyboard gives them to
// the window: the arrows move over the page, PageDown a screen and on to the next page at its end,
// PageUp back, End and Home the last and first page; Ctrl+minus zooms out and the zoom box says so.
void TstReportEngine::previewReadsByTheKeyboard()
{
    TestDb t;
    ReportRequest rq = termRequest(t);
    QMainWindow main;
    auto* mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);
    main.resize(1000, 700);
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    struct AreaHost : WindowHost::Host
    {
        QMdiArea* area;
        QWidget* openForm(const FormRequest&) override { return nullptr; }
        void showWindow(QWidget* w) override { WindowHost::addToArea(area, w); }
    } host;
    host.area = mdi;
    WindowHost::setHost(&host);
    auto* opener = new QLineEdit;
    WindowHost::showWindow(opener);
    opener->setFocus();
    ReportPreview* preview = runReport(rq);
    QVERIFY(preview);
    QCoreApplication::processEvents();
    QWindow* keyboard = main.windowHandle();
    // Handles the waiting events after each key, so that scrolling and page changes are done
    // before the next check.
    const auto press = [keyboard](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keyboard, key, mods);
        QCoreApplication::processEvents();
    };
    QScrollBar* bar = preview->findChild<QScrollArea*>("scrPage")->verticalScrollBar();
    QVERIFY(bar->maximum() > 0); // the page is taller than the window
    QCOMPARE(bar->value(), 0);
    press(Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    press(Qt::Key_Up);
    QCOMPARE(bar->value(), 0);
    int screens = 0;
    // The limit of 20 presses ends the loop if the key does nothing. The count goes up only while
    // the first page is still shown, so a page that turns on the third press leaves screens at 3.
    while (preview->currentPage() == 0 && screens++ < 20)
        press(Qt::Key_PageDown);
    QCOMPARE(preview->currentPage(), 1);
    QVERIFY(screens > 1); // a screen at a time first
    // Going forward opens the next page at its top.
    QCOMPARE(bar->value(), 0);
    press(Qt::Key_PageUp);
    QCOMPARE(preview->currentPage(), 0);
    // Going back lands at the foot of the previous page, so reading carries on from where it left
    // off.
    QCOMPARE(bar->value(), bar->maximum());
    press(Qt::Key_End);
    QCOMPARE(preview->currentPage(), 2);
    press(Qt::Key_Home);
    QCOMPARE(preview->currentPage(), 0);
    auto* zoom = preview->findChild<QComboBox*>("cboZoom");
    QCOMPARE(zoom->currentText(), QStringLiteral("100%"));
    press(Qt::Key_Minus, Qt::ControlModifier);
    // The steps around 100% are 80% below and 125% above, and the zoom box must follow each of
    // them.
    QCOMPARE(preview->zoom(), 0.8);
    QCOMPARE(zoom->currentText(), QStringLiteral("80%"));
    press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(zoom->currentText(), QStringLiteral("100%"));
    press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(zoom->currentText(), QStringLiteral("125%"));
    WindowHost::setHost(nullptr);
    mdi->closeAllSubWindows();
}

// A name typed in Hindi prints as its letters, from a Devanagari font embedded in the file.
void TstReportEngine::devanagariNamePrints()
{
    TestDb t;
    ReportRequest rq = termRequest(t);
    // Opens the masters file that termRequest() has just filled and renames term 1. The letters
    // are written as escapes, so the test does not depend on the encoding of the source.
    db::exec(t.plain("M1.sdb"), "UPDATE TermMst SET TermName = ? WHERE TermId = 1",
             {QStringLiteral("\u0915\u092E\u0932 \u0928\u092E\u0928")});
    const QString file = t.path("hindi.pdf");
    rq.setDestination(Destination::File);
    rq.setPrintFileName(file);
    QCOMPARE(runReport(rq), nullptr);
    // Finding the same letters in the text read back shows that the file holds them as characters
    // and not only as shapes.
    QVERIFY(pdfPages(file).join("\n").contains(QStringLiteral("\u0915\u092E\u0932 \u0928\u092E\u0928")));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The raw bytes are searched because the font's name belongs to the PDF's own structure and is
    // not part of the page text.
    QVERIFY(pdf.readAll().contains("Devanagari"));
}

void TstReportEngine::termMasterToNamedFile()
{
    TestDb t;
    ReportRequest rq = termRequest(t);
    // The space in the file name is deliberate: the name must be used whole.
    const QString file = t.path("terms out.pdf");
    rq.setDestination(Destination::File);
    rq.setPrintFileName(file);
    QCOMPARE(runReport(rq), nullptr);
    const QString text = pdfPages(file).join("\n");
    QVERIFY(text.contains("Term Master"));
    QVERIFY(text.contains("Term number 80"));
    QVERIFY(text.contains("Total terms: 80"));
}

void TstReportEngine::printerWithCopies()
{
    TestDb t;
    ReportRequest rq = termRequest(t);
    const QString out = t.path("copies.pdf");
    // Starts as a word that no request gives, so an empty name afterwards proves that the factory
    // was really asked.
    QString asked = "unset";
    setPrinterFactory([&](const QString& name) {
        asked = name;
        return pdfPrinter(out);
    });
    rq.setDestination(1);
    rq.setCopies(3);
    runReport(rq);
    QCOMPARE(asked, QString());
    // Three copies of a three-page report come out as nine pages in the one file.
    QCOMPARE(pdfPages(out).size(), 9);
}

// A computer with no printer set up gives a printer for paper without a name: the print says so,
// and that text printing goes without one, rather than naming a printer of no name.
void TstReportEngine::noPrinterSetUpIsSaid()
{
    TestDb t;
    ReportRequest rq = termRequest(t);
    bool named = false;
    // Notes whether the printer has a name before handing it over, because the expected outcome
    // depends on the computer the test runs on.
    setPrinterFactory([&named](const QString&) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        named = !printer->printerName().isEmpty();
        return printer;
    });
    rq.setDestination(1);
    try {
        runReport(rq);
        // A run that ends without an error is right only where the printer had a name.
        QVERIFY2(named, "printed on a printer of no name");
    } catch (const ReportError& e) {
        if (named)
            QSKIP("this computer has a printer set up");
        QCOMPARE(e.number(), ReportError::kDestination);
        QCOMPARE(e.description(),
                 QString("No printer is set up on this computer. The company's text printing "
                         "(\"Print in text mode directly to printer.\") prints without one."));
    }
}

void TstReportEngine::cancelLeavesNoFile()
{
    TestDb t;
    ReportRequest rq = listingRequest(makeWorkFile(t));
    const QString pdf = t.path("cancelled.pdf");
    rq.setDestination(Destination::File);
    rq.setPrintFileName(pdf);
    // With 2 the third call to step() cancels, with 8 the ninth. The same request serves both
    // rounds.
    for (int steps : {2, 8}) { // while preparing pages, while writing them
        StopAfter stop(steps);
        try {
            runReport(rq, &stop);
            QFAIL("the report was not cancelled");
        } catch (const ReportError& e) {
            QCOMPARE(e.number(), ReportError::kCancelled);
        }
        // Holds for the later stop as well: a run cancelled in the middle of writing must not
        // leave part of a file.
        QVERIFY(!QFile::exists(pdf));
    }
}

// A 1,000-page report run from a window: the progress dialog appears and its Cancel stops the
// run with nothing written.
void TstReportEngine::longReportShowsProgressAndCancels()
{
    QList<QVariantList> rows;
    // 48 rows to a page make the 1,000 pages, enough for the dialog to appear before the run is
    // over.
    for (int i = 0; i < 48 * 1000; ++i)
        rows << QVariantList{i + 1, 7, "2009-04-02", QString("Party %1").arg(i % 97), 1.5};
    ReportRequest rq;
    rq.setReportFileName("RptTmpList.rpt");
    rq.setTableRows("TmpRpt",
                    TableRows::fromVariants({"TmpRptId", "RunId", "DocDate", "Party", "Amount"}, rows));
    QTemporaryDir dir;
    rq.setDestination(Destination::File);
    rq.setPrintFileName(dir.filePath("long.pdf"));
    QString seenLabel;
    // runReport() does not return while it works, so the cancel has to come from a timer that
    // fires when the progress dialog lets events through.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QProgressDialog*>(w);
            // Only a dialog that is really on screen counts, and one already cancelled is left
            // alone on later ticks.
            if (d && d->objectName() == "reportProgress" && d->isVisible() && !d->wasCanceled()) {
                // The label is read before the cancel, as the dialog may be gone by the time it is
                // checked.
                seenLabel = d->labelText();
                d->cancel();
            }
        }
    });
    poll.start();
    try {
        // No progress object is passed, so the run has to bring up its own dialog.
        runReport(rq);
        QFAIL("the long report was not cancelled");
    } catch (const ReportError& e) {
        QCOMPARE(e.number(), ReportError::kCancelled);
    }
    // The text stays empty if no dialog was ever seen, so this also proves that one appeared.
    QVERIFY2(seenLabel.contains("page"), qPrintable(seenLabel));
    QVERIFY(!QFile::exists(dir.filePath("long.pdf")));
}

// The generated moc file has to be included below because a class with Q_OBJECT is declared in
// this source file and not in a header.
ZENTAVO_TEST_MAIN(TstReportEngine)
#include "tst_reportengine.moc"
