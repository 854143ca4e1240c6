// The trial balance and schedule screens' lines, the drill-down a trial balance line opens, and
// the report windows' Ok: screen, file, refusals, a failing build, the schedule's preset group.
#include "AppPaths.h"
#include "FormRegistry.h"
#include "FrmSchedule.h"
#include "FrmTallyActAmt.h"
#include "Globals.h"
#include "LedgerFixture.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "ReportForms.h"
#include "RptSchedule.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TrialBuild.h"
#include "TrialFixture.h"
#include "TrialScreen.h"
#include "TrialTemplate.h"
#include "db/Query.h"
#include "frmTotBal.h"
#include "rptTotBal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// "text|debit|credit|key" per item.
QStringList trialWindowTexts(const QList<TrialScreen::Item>& items)
{
    // Joins the columns of each line with a bar and keeps the list order, so a failed comparison
    // names the first line that differs.
    QStringList list;
    for (const TrialScreen::Item& it : items)
        list << it.texts.join(u'|');
    return list;
}

// Builds one run into the fixture's files as on 31 March 2024 and reads it back. The schedule is
// built for group 4 alone and read group by group; the trial balance is read in serial order. The
// rows are returned by value, so they outlive the session that made the run.
QList<TrialBuild::Row> trialWindowRows(const TrialFixture& fx, bool schedule)
{
    TrialBuild::Session s;
    const qint64 run = schedule ? TrialBuild::buildSchedule(s, fx.files, QDate(2024, 3, 31), 4, 1, 2)
                                : TrialBuild::buildTrialBalance(s, fx.files, QDate(2024, 3, 31), 1, 2);
    return TrialBuild::readRows(fx.files, run,
                                schedule ? TrialBuild::Order::GroupThenSerial : TrialBuild::Order::Serial);
}

// Lines under a group heading start with these ten blanks and the headings with none, so the
// indent is part of the expected texts.
const QString kTrialIndent(10, u' ');

} // namespace

// A test that needs data makes its own TestDb and fixture, so no rows pass from one test to the
// next. What the tests do share is the global state, which init() sets again, and the program
// folder, where the file tests write.
class TstTrialWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row, so each starts
    // with the year from 1 April 2023 to 31 March 2024, whatever the one before left there.
    void init()
    {
        resetGlobals();
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void trialBalanceLines();
    void scheduleLines();
    void emptyRunLines();
    void enterOnLinesOpensTheDrillDown_data();
    void enterOnLinesOpensTheDrillDown();
    void trialWindowScreenAndFile();
    void asOnDateTypedAtTheKeyboard_data();
    void asOnDateTypedAtTheKeyboard();
    void trialWindowRefusalsAndFailure();
    void scheduleWithPresetGroup();
    void scheduleAsksForAGroup();
    void templateShowsTheRunOnly();
    void tallyWindowMarksTheVoucher();
};

void TstTrialWindows::trialBalanceLines()
{
    TestDb t;
    TrialFixture fx(t);
    const QList<TrialScreen::Item> items =
        TrialScreen::items(trialWindowRows(fx, false), TrialScreen::Kind::TrialBalance);
    // A group total nets its accounts into one column: Ramesh 8750.00 Dr less Anand 300.00 Cr
    // gives 8450.00 Dr. The grand total adds the two columns apart: 11300.00 + 8750.00 = 20050.00
    // debit and 300.00 + 11500.00 + 1250.00 + 7000.00 = 20050.00 credit, so the sides agree only
    // with the opening balance difference counted in.
    QCOMPARE(trialWindowTexts(items),
             (QStringList{"Cash-in-hand| | |G2", kTrialIndent + "Cash|11300.00Dr| |A1",
                          kTrialIndent + "Total(Cash-in-hand)|11300.00Dr| |G2", " |||",
                          "Sundry Debtors| | |G4", kTrialIndent + "Anand Agencies| |300.00Cr|A12",
                          kTrialIndent + "Ramesh Traders|8750.00Dr| |A10",
                          kTrialIndent + "Total(Sundry Debtors)|8450.00Dr| |G4", " |||",
                          "Sales Accounts| | |G6", kTrialIndent + "Sales| |11500.00Cr|A20",
                          kTrialIndent + "Total(Sales Accounts)| |11500.00Cr|G6", " |||",
                          "Duties & Taxes| | |G8", kTrialIndent + "VAT Output| |1250.00Cr|A21",
                          kTrialIndent + "Total(Duties & Taxes)| |1250.00Cr|G8", " |||",
                          "Opening balance difference| |7000.00Cr|A13",
                          QString(90, u' ') + "   Total Amount :|20050.00Dr|20050.00Cr|"}));
    // Group lines and totals bold, the account without a group bold too, the grand total magenta.
    QVERIFY(items[0].boldText && !items[1].boldText && items[2].boldText && items[2].totalCells);
    // Item 17 is the opening balance difference, which stands under no group, and item 18 is the
    // last line. The indexes count headings, totals and blank lines too, so a line added to the
    // list shifts them here and in the drill-down rows.
    QVERIFY(items[17].boldText && !items[17].totalCells);
    QVERIFY(items[18].grandTotal && items[18].totalCells);
}

void TstTrialWindows::scheduleLines()
{
    TestDb t;
    TrialFixture fx(t);
    // The group's net is the same 8450.00 Dr as in the trial balance, while the last line keeps
    // the gross columns, 8750.00 Dr and 300.00 Cr. The two sides need not agree, since a schedule
    // covers one group and not the whole ledger.
    QCOMPARE(trialWindowTexts(TrialScreen::items(trialWindowRows(fx, true), TrialScreen::Kind::Schedule)),
             (QStringList{"Sundry Debtors| | |G4", kTrialIndent + "Anand Agencies| |300.00Cr|A12",
                          kTrialIndent + "Ramesh Traders|8750.00Dr| |A10",
                          // No key and no blank line after a schedule's group total.
                          kTrialIndent + "Total(Sundry Debtors)|8450.00Dr| |", " |||",
                          QString(90, u' ') + "   Total Amount :|8750.00Dr|300.00Cr|"}));
}

void TstTrialWindows::emptyRunLines()
{
    // No rows still give two lines, a blank one and a grand total that keeps its Dr and Cr marks
    // on 0.00.
    QCOMPARE(trialWindowTexts(TrialScreen::items({}, TrialScreen::Kind::TrialBalance)),
             (QStringList{" |||", QString(90, u' ') + "   Total Amount :|0.00Dr|0.00Cr|"}));
}

void TstTrialWindows::enterOnLinesOpensTheDrillDown_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("group");
    QTest::addColumn<qint64>("id");
    QTest::newRow("group heading") << 4 << false << true << qint64(4);
    QTest::newRow("group total") << 7 << false << true << qint64(4);
    QTest::newRow("account") << 6 << false << false << qint64(10);
    QTest::newRow("account without group") << 17 << false << false << qint64(13);
    // A blank line has an empty key. The choice is still reported, so whoever receives it has to
    // expect an id that names no account.
    QTest::newRow("blank line: account 0") << 8 << false << false << qint64(0);
    QTest::newRow("double click on a group") << 9 << true << true << qint64(6);
    QTest::newRow("double click on an account") << 10 << true << false << qint64(20);
}

void TstTrialWindows::enterOnLinesOpensTheDrillDown()
{
    QFETCH(int, line);
    QFETCH(bool, doubleClick);
    QFETCH(bool, group);
    QFETCH(qint64, id);
    TestDb t;
    TrialFixture fx(t);
    frmTotBal screen(trialWindowRows(fx, false));
    QList<TrialScreen::DrillChoice> opened;
    // Instead of opening a window, the callback notes each choice, so the test can count the calls
    // as well as read them.
    screen.setDrill([&](const TrialScreen::DrillChoice& c) { opened << c; });
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* list = screen.findChild<QTreeWidget*>("lvwTotBal");
    QCOMPARE(list->topLevelItemCount(), 19);
    // Return acts on the current item, so the line is made current before the key is sent.
    list->setCurrentItem(list->topLevelItem(line));
    if (doubleClick) {
        // The rectangle is in viewport coordinates, and the viewport is what gets an item view's
        // mouse events. The plain click goes first because the view takes a double click on an
        // item that was not pressed before as a mere press.
        const QRect r = list->visualItemRect(list->topLevelItem(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    } else {
        QTest::keyClick(list, Qt::Key_Return);
    }
    // One gesture gives one call: the single click sent ahead of the double click must not open
    // the drill-down as well.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].group, group);
    QCOMPARE(opened[0].id, id);
}

void TstTrialWindows::trialWindowScreenAndFile()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    LedgerFixture::setCompany();
    MsgRecorder boxes;
    // The window is deleted once it is closed, so it lives on the heap, and the QPointer turns
    // null when it is gone. The end of the test waits for that.
    QPointer<rptTotBal> form = new rptTotBal;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowTitle(), QString("Trial Balance"));
    form->findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2024, 3, 31));
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString());
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QString("Total Balance"));
    QCOMPARE(screen->findChild<QTreeWidget*>("lvwTotBal")->topLevelItemCount(), 19);

    // "&File" writes the text print to the named file of the program folder.
    form->findChild<QRadioButton*>("optFile")->setChecked(true);
    // The name field has to be open for typing once the file option is chosen. setText() would
    // work on a disabled field too, so the state is checked by itself.
    auto* name = form->findChild<QLineEdit*>("txtFileName");
    QVERIFY(name->isEnabled());
    name->setText("tb-out.txt");
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    // A bare name is taken as a file of the program folder. The content is compared byte for byte
    // with the stored print, so spacing and line ends count too.
    QFile written(AppPaths::join(AppPaths::programFolder(), "tb-out.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile expected(TestPaths::source("tests/reports/fixtures/TotBal.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected.readAll());
    // The screen and the text file read the rows from memory: the work table stays empty until
    // the run id is asked for. Only the window's last run is kept; closing the window deletes it.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM TBStd").toInt(), 0);
    // Asking for the id is what puts the rows into TBStd: one for each of the five accounts and
    // one for the opening balance difference. Ok was pressed twice, yet there are 6 rows and not
    // 12, all under this id.
    const qint64 run = form->lngTBWrkId();
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM TBStd").toInt(), 6);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM TBStd WHERE RunId = ?", {run}).toInt(), 6);
    form->close();
    // The window goes through the event loop after close(), so its end is waited for. The table is
    // looked at only then, since the run is deleted with the window.
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM TBStd").toInt(), 0);
    // The screen is a window of its own and is deleted here. If it is already gone, the QPointer
    // is null and delete does nothing.
    delete screen;
}

// The As On Date typed in digits, by the month's name, back to back or with dashes or slashes, then
// Tab and Ok: the trial balance written is the one of the date typed. A day that does not exist
// leaves the date the window showed.
void TstTrialWindows::asOnDateTypedAtTheKeyboard_data()
{
    // The second column is the date as the print shows it, day first, so 01022024 has to mean 1
    // February and not 2 January. The last row expects the date set before the typing, as February
    // 2024 ends on the 29th.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("asOn");
    QTest::newRow("digits back to back") << "01022024"
                                         << "01/02/2024";
    QTest::newRow("dashes") << "01-02-2024"
                            << "01/02/2024";
    QTest::newRow("slashes, one-digit parts") << "1/2/2024"
                                              << "01/02/2024";
    QTest::newRow("month's name back to back") << "01Feb2024"
                                               << "01/02/2024";
    QTest::newRow("no such day") << "30-02-2024"
                                 << "31/03/2024";
}

void TstTrialWindows::asOnDateTypedAtTheKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QString, asOn);
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    LedgerFixture::setCompany();
    MsgRecorder boxes;
    QPointer<rptTotBal> form = new rptTotBal;
    form->show();
    // QApplication::focusWidget() answers only for the active window, so the window is made active
    // and waited for before a key is sent.
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* date = form->findChild<QDateEdit*>("DTPFrDt");
    date->setDate(QDate(2024, 3, 31));
    form->findChild<QRadioButton*>("optFile")->setChecked(true);
    form->findChild<QLineEdit*>("txtFileName")->setText("tb-typed.txt");
    date->setFocus(Qt::TabFocusReason);
    // The keys go to the widget that has the focus and not straight to the date field, so the way
    // the focus enters the field is tested too.
    QTest::keyClicks(QApplication::focusWidget(), keys);
    // Tab leaves the field before Ok, because click() called from code moves no focus and the
    // field would still be in the middle of its typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    QFile written(AppPaths::join(AppPaths::programFolder(), "tb-typed.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(written.readAll());
    // The label is 12 characters long, so at + 12 is the first character after its colon, and the
    // next 10 are the date, such as 01/02/2024. The check of the position comes first, since a
    // missing label gives -1 and the text would be read from position 11.
    const qsizetype at = text.indexOf(QLatin1String("As on Date :"));
    QVERIFY(at >= 0);
    QCOMPARE(text.mid(at + 12, 10), asOn);
    form->close();
    QTRY_VERIFY(!form);
}

void TstTrialWindows::trialWindowRefusalsAndFailure()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    MsgRecorder boxes;
    // This window stands on the stack, so the test must not close it: closing deletes the window,
    // as trialWindowScreenAndFile() shows.
    rptTotBal form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QRadioButton*>("optPrinter")->setChecked(true);
    // Selected pages without a page number are refused, and the focus goes to the field that is
    // still to be filled.
    form.findChild<QCheckBox*>("chSelPg")->setChecked(true);
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("Enter Page No."));
    QCOMPARE(QApplication::focusWidget(), form.findChild<QLineEdit*>("txtPgNo"));
    // Nothing here unticks the page box, yet with the file chosen the refusal is about the missing
    // file name.
    form.findChild<QRadioButton*>("optFile")->setChecked(true);
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("Please enter correct file name."));
    QCOMPARE(boxes.last().title, QString("Validation message"));
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM TBStd").toInt(), 0);

    // A build that fails (a year file whose postings cannot be read) is reported; nothing is
    // shown or written. The failed table write is TstTrialBuild's.
    db::exec(fx.files.year, "ALTER TABLE File2 RENAME TO File2Gone");
    // The program folder outlives a run of the tests: a file of an earlier run must not count.
    QFile::remove(AppPaths::join(AppPaths::programFolder(), "tb-failed.txt"));
    form.findChild<QLineEdit*>("txtFileName")->setText("tb-failed.txt");
    // With the earlier refusals cleared, the count below stands for this click alone: a failed
    // build gives one message, not one for each step that failed.
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains("The trial balance was not built."));
    QVERIFY(boxes.last().text.contains("File2"));
    QVERIFY(!QFile::exists(AppPaths::join(AppPaths::programFolder(), "tb-failed.txt")));
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM TBStd").toInt(), 0);
    // No Ok in this test got as far as a screen, so there is none to hand out.
    QVERIFY(!form.lastScreen());
}

void TstTrialWindows::scheduleWithPresetGroup()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    // The registry makes a window from its name, so the names have to be registered before
    // create() is called.
    ReportForms::registerForms();
    MsgRecorder boxes;
    // As the menu "Outstandin&g List - Sundry Debitors" asks for it.
    QPointer<QWidget> w =
        FormRegistry::create(FormRequest{.formName = QStringLiteral("RptSchedule"),
                                         .caption = QStringLiteral("Outstanding List - Sundry Debitors"),
                                         .recordId = 4});
    auto* form = qobject_cast<RptSchedule*>(w.data());
    QVERIFY(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowTitle(), QString("Outstanding List - Sundry Debitors"));
    // With a known group preset there is nothing to pick, so both picker fields stay hidden and
    // chosenGroup() gives the record id of the request.
    QVERIFY(!form->findChild<QLineEdit*>("txtActCode")->isVisible());
    QVERIFY(!form->findChild<QComboBox*>("cmbActName")->isVisible());
    QCOMPARE(form->chosenGroup(), qint64(4));
    form->findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2024, 3, 31));
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    ok->click();
    QCOMPARE(boxes.count(), 0);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(qobject_cast<FrmSchedule*>(screen.data()));
    // The heading is the caption followed by the date, with dashes here where the trial balance
    // print has slashes.
    QCOMPARE(screen->findChild<QLabel*>("lblHdng")->text(),
             QString("Outstanding List - Sundry Debitors As on Date : 31-03-2024"));
    // These are the six lines of scheduleLines(): heading, two accounts, group total, blank line
    // and grand total.
    QCOMPARE(screen->findChild<QTreeWidget*>("lvwTotBal")->topLevelItemCount(), 6);
    // One run per window.
    QVERIFY(!ok->isEnabled());
    delete screen;
    delete w;
}

void TstTrialWindows::scheduleAsksForAGroup()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    MsgRecorder boxes;
    // A preset group that does not exist shows the picker.
    RptSchedule form(77, QStringLiteral("Schedules"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* code = form.findChild<QLineEdit*>("txtActCode");
    QVERIFY(code->isVisible());
    auto* ok = form.findChild<QPushButton*>("cmdOk");
    // Nothing is picked yet at this first Ok. A refused Ok must not use up the window's one run,
    // hence the later check that the button is still enabled.
    ok->click();
    QCOMPARE(boxes.last().text, QString("Select Account Group."));
    QCOMPARE(boxes.last().title, QString("Validation Message"));
    QCOMPARE(QApplication::focusWidget(), code);
    QVERIFY(ok->isEnabled());
    // A code that matches no group keeps the focus; a known one fills the name.
    QTest::keyClicks(code, "zz");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(boxes.last().text, QString("There is no Account Group with this code!"));
    // The focus may come back only through the event loop, once the key event is done, so it is
    // waited for and not read at once.
    QTRY_COMPARE(QApplication::focusWidget(), code);
    // Without this the new code would be typed after the refused one.
    code->clear();
    QTest::keyClicks(code, "sd");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(form.findChild<QComboBox*>("cmbActName")->currentText(), QString("Sundry Debtors"));
    QCOMPARE(form.chosenGroup(), qint64(4));
    boxes.clear();
    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2024, 3, 31));
    ok->click();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(form.lastScreen());
    delete form.lastScreen();
}

void TstTrialWindows::templateShowsTheRunOnly()
{
    TestDb t;
    TrialFixture fx(t);
    // The request below carries the run id, the date and the PDF path but no database, so the file
    // paths and the company name are set in the globals.
    g().strWorkDb = t.path("DataWork.mdb");
    g().strMasterDb = t.path("M1.sdb");
    g().strCompName = QStringLiteral("Velmora Traders");
    // Two sessions put two runs into the same work database: a schedule of group 2 as on 30 April
    // 2023 and the trial balance to print. A report that read the table without its run id would
    // print the first one's Cash too.
    TrialBuild::Session other;
    TrialBuild::buildSchedule(other, fx.files, QDate(2023, 4, 30), 2, 1, 2);
    TrialBuild::Session s;
    const qint64 run = TrialBuild::buildTrialBalance(s, fx.files, QDate(2024, 3, 31), 1, 2);
    const QString path = t.path("trial.pdf");
    QVERIFY(Printing::runReportReported(
        TrialTemplate::request(run, QDate(2024, 3, 31), QString(), false, 2, path)));
    // The PDF text joins "ff" into one ligature, so "difference" is matched from its end.
    const QString text = pdfPages(path).join(u' ').simplified();
    // simplified() has turned each stretch of blanks and line breaks into one space, so a name and
    // its amount match as one piece whatever the gap between the columns. The checks ask for
    // presence, not for order.
    for (const char* expected :
         {"Velmora Traders", "Trial Balance As On Date : 31/03/2024", "Cash-in-hand", "Cash 11300.00",
          "Sundry Debtors", "Ramesh Traders 8750.00", "Anand Agencies 300.00", "8450.00",
          "VAT Output 1250.00", "erence 7000.00 7000.00", "Total : 20050.00 20050.00"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The schedule run of the other window (Cash at 2000) is not in it.
    QVERIFY(!text.contains(QStringLiteral("2000.00")));
}

void TstTrialWindows::tallyWindowMarksTheVoucher()
{
    TestDb t;
    TrialFixture fx(t);
    fx.open();
    // The second sale's line is a paisa short of its header.
    db::exec(fx.files.year, "update File2 set Amt = 999.99 where File2Id = 3");
    MsgRecorder boxes;
    FrmTallyActAmt form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QString("Tally Account's Amount"));
    auto* list = form.findChild<QTreeWidget*>("LVWActT");
    QCOMPARE(list->topLevelItemCount(), 0);
    form.findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(boxes.count(), 0);
    // Six vouchers and a total line, which is therefore at index 6.
    QCOMPARE(list->topLevelItemCount(), 7);
    // The changed line belongs to the voucher at index 1. The difference is lines less header,
    // 999.99 - 1000.00 = -0.01, so a shortfall shows as negative.
    const QTreeWidgetItem* marked = list->topLevelItem(1);
    QCOMPARE(marked->text(6), QString("Amount not matching"));
    QCOMPARE(marked->text(8), QString("-0.01"));
    QCOMPARE(marked->foreground(5).color(), QColor(Qt::red));
    // A voucher that agrees has a single blank in this column, not an empty text.
    QCOMPARE(list->topLevelItem(0)->text(6), QString(" "));
    // One voucher that does not agree is enough to mark the total line as well.
    const QTreeWidgetItem* total = list->topLevelItem(6);
    QCOMPARE(total->text(3), QString("Total "));
    QCOMPARE(total->text(6), QString("Total Amount not matching"));
    QVERIFY(total->font(0).bold());
    // Pressed again, the list is built anew.
    form.findChild<QPushButton*>("cmdShow")->click();
    // Still 7 lines and not 14, so the old lines have to go before the new ones are added.
    QCOMPARE(list->topLevelItemCount(), 7);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so moc's output is
// included after it; without that the meta-object code of the class would be missing at link time.
ZENTAVO_TEST_MAIN(TstTrialWindows)
#include "tst_trialwindows.moc"
