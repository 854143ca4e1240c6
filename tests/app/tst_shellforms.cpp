// The shell's windows driven offscreen: the first start creating a company, the selection of a
// year, deletion, company editing, the information windows and the backup on exit.
#include "AppPaths.h"
#include "Backup.h"
#include "CompanyStore.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "ModTest.h"
#include "MsgRecorder.h"
#include "RecalcMark.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "TestMain.h"
#include "YearSession.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "frmCompEditCor1.h"
#include "frmCompInfo.h"
#include "frmDelCmpYr.h"
#include "frmSelZntCor1.h"
#include "frmTest.h"
#include "frmWallPaper.h"
#include "frmWhatsNew12.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Finds a control by object name and by type, at any depth below the form. The callers use the
// result at once without a null check, so both the name and the type have to match; the warning
// tells which name did not.
template <typename T> T* child(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// Makes a company with the fixed period 1 April 2024 to 31 March 2025, which the expected period
// texts rely on. Ids follow the order of the calls: in deletion() the first company is 1 and the
// second is 2, each with a year of the same number. The company is created but not opened. The
// recorder here takes the messages of the creation, so a test that makes its own afterwards starts
// without them.
void makeShellCompany(const QString& name)
{
    MsgRecorder msgs;
    CompanyStore::createCompany({{QStringLiteral("NewName"), name}}, QDate(2024, 4, 1), QDate(2025, 3, 31));
}

// Counts the windows that can be seen. A hidden one may still be in the area's list, so the length
// of that list would not do.
int windows(const MDIZntCor1& w)
{
    int n = 0;
    for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
        n += s->isVisible() ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs init() before each test and cleanup() after it, so a test builds its own companies
// and main window between a fresh start and finish of the fixture. The tests act on real controls
// or on the forms' public methods, then check three places: the recorded messages, the state in
// g(), and the rows or files on disk.
class TstShellForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Done once, ahead of the tests, because openForm() and the menu actions ask for windows by
    // name.
    void initTestCase() { ShellForms::registerForms(); }
    void init() { ShellFixture::start(); }
    void cleanup() { ShellFixture::finish(); }

    void firstStartCreatesCompany();
    void periodLongerThanAYearRefused();
    void selectingAYear();
    void yearLeftMidRecalculationSaysSo();
    void enterOnACompanyOfOneYear();
    void selectionRefusedWhileWindowsOpen();
    void setLocation();
    void deletion();
    void companyEditing();
    void informationWindows();
    void backupOnExit();
    void spareShellWindows();
    void focusNextControlMarksTheBox();
};

void TstShellForms::firstStartCreatesCompany()
{
    MDIZntCor1 w;
    w.show();
    MsgRecorder msgs;
    // With no company in the system file, load() opens the company window by itself and
    // intFirstRun becomes -1. The recorder is made before this call so that messages from here on
    // are caught.
    w.load();
    auto* form = qobject_cast<frmCompInfo*>(w.findForm("frmCompInfo"));
    QVERIFY(form);
    QCOMPARE(g().intFirstRun, -1);
    auto* save = child<QPushButton>(form, "cmdsave");
    QVERIFY(!save->isEnabled());
    // Real key events are sent, so the boxes react as they would to a user. Save is disabled while
    // both boxes are empty and enabled once name and city are filled.
    QTest::keyClicks(child<QLineEdit>(form, "txtname"), "Shree Traders");
    QTest::keyClicks(child<QLineEdit>(form, "txtcity"), "Pune");
    QVERIFY(save->isEnabled());
    // Both ends belong to the period: 1 April 2024 to 31 March 2025 is 365 days, exactly one year.
    // One day more is refused, as periodLongerThanAYearRefused() shows.
    child<QDateEdit>(form, "dtpFinDate")->setDate(QDate(2024, 4, 1));
    child<QDateEdit>(form, "DTPToDt")->setDate(QDate(2025, 3, 31));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(msgs.last().text, QStringLiteral("Default setting has been performed."));
    QCOMPARE(db::scalar(g().cnSys, "SELECT NewName || '/' || NewCity FROM NewMst WHERE NewId = 1").toString(),
             QStringLiteral("Shree Traders/Pune"));
    // Saving creates the company without opening it, so no company is current yet; the first-run
    // mark is cleared all the same.
    QCOMPARE(g().intCompId, 0);
    QCOMPARE(g().intFirstRun, 0);
    // The window goes once the event loop has run, so the check is repeated for a while instead of
    // being made once.
    QTRY_VERIFY(!w.findForm("frmCompInfo"));

    // With a company, Log In opens the selection.
    w.action("mnuLogIn")->trigger();
    QVERIFY(w.findForm("frmSelZntCor1"));
}

void TstShellForms::periodLongerThanAYearRefused()
{
    MDIZntCor1 w;
    MsgRecorder msgs;
    auto* form = qobject_cast<frmCompInfo*>(w.openForm("frmCompInfo"));
    QTest::keyClicks(child<QLineEdit>(form, "txtname"), "A");
    child<QDateEdit>(form, "dtpFinDate")->setDate(QDate(2024, 4, 1));
    // The shortest period that is too long: 1 April 2025 is already the first day of the next
    // year.
    child<QDateEdit>(form, "DTPToDt")->setDate(QDate(2025, 4, 1));
    QVERIFY(!form->checkPeriod());
    QCOMPARE(msgs.last().text,
             QStringLiteral(
                 "The accounting period is more than one year.\nPeriod can be up to maximum of one year."));
    QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
    // save() is called directly, past the button, and has to refuse on its own; the count of 0
    // shows that no company row was written before it did.
    QVERIFY(!form->save());
    QCOMPARE(db::scalar(g().cnSys, "SELECT COUNT(*) FROM NewMst").toInt(), 0);
}

void TstShellForms::selectingAYear()
{
    makeShellCompany("Shree Traders");
    // A second year, so that the company alone does not name one.
    db::exec(g().cnSys, "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1) "
                        "VALUES (2, 1, '2025-04-01', '2026-03-31', 'T1_2.sdb', '00')");
    MDIZntCor1 w;
    w.show();
    MsgRecorder msgs;
    auto* form = qobject_cast<frmSelZntCor1*>(w.openForm("frmSelZntCor1"));
    auto* tree = child<QTreeWidget>(form, "TvwNewOld");
    // The tree has companies at the top, shown with their id in brackets, and their years below
    // them.
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Shree Traders (1)"));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("From   01/Apr/2024  To  31/Mar/2025"));

    // Keys are a letter and an id: N for a company (NewId), O for a year (OldId). N1 has two years
    // here, so Ok can't tell which one is meant, asks for a year and leaves intCompId at 0.
    QVERIFY(form->selectKey("N1"));
    QTest::mouseClick(child<QPushButton>(form, "cmdOk"), Qt::LeftButton);
    QCOMPARE(msgs.last().text, QStringLiteral("Please select year."));
    QCOMPARE(g().intCompId, 0);

    // Year 1 belongs to company 1, so this one key settles both ids.
    QVERIFY(form->selectKey("O1"));
    QTest::mouseClick(child<QPushButton>(form, "cmdOk"), Qt::LeftButton);
    QCOMPARE(g().intCompId, 1);
    QCOMPARE(g().intYearId, 1);
    QCOMPARE(w.companyStatus(), QStringLiteral("Shree Traders (1)"));
    QCOMPARE(w.periodStatus(), QStringLiteral("01-Apr-2024 - 31-Mar-2025"));
    // cnMaster can be read here because the year is now open. The list has five ids, so a count of
    // 5 means that none of these accounts is missing.
    QCOMPARE(
        db::scalar(g().cnMaster, "SELECT COUNT(*) FROM ActMst WHERE ActId IN (11, 12, 13, 14, 26)").toInt(),
        5);
    QCOMPARE(db::scalar(g().cnMaster, "SELECT ActGrpType FROM ActGrpMst WHERE ActGrpId = 23").toString(),
             QStringLiteral("EMPY"));
    QTRY_VERIFY(!w.findForm("frmSelZntCor1"));
    // The login is asked for next, by its own window when this build has one.
    if (!FormRegistry::has("frmLoginCor1"))
        QVERIFY(msgs.last().text.contains("frmLoginCor1"));
}

// A year whose last recalculation stopped midway says so as it opens, until a run completes.
void TstShellForms::yearLeftMidRecalculationSaysSo()
{
    makeShellCompany("Shree Traders");
    MDIZntCor1 w;
    w.show();
    MsgRecorder msgs;
    // Two openings of the same year. In pass 1 there is no mark, so told must be false; the mark
    // is then set and left unfinished. In pass 2 it is found, so told must be true.
    for (int open = 1; open <= 2; ++open) {
        auto* form = qobject_cast<frmSelZntCor1*>(w.openForm("frmSelZntCor1"));
        QVERIFY(form->selectKey("O1"));
        // Drops what earlier steps showed, so that told depends on this opening alone.
        msgs.clear();
        QTest::mouseClick(child<QPushButton>(form, "cmdOk"), Qt::LeftButton);
        QCOMPARE(g().intYearId, 1);
        bool told = false;
        // All messages of the opening are searched, since the notice need not be the last one
        // shown.
        for (const Msg::Shown& m : msgs.shown())
            told = told || m.text == QString(RecalcMark::kUnfinished);
        QCOMPARE(told, open == 2);
        // Written after the check and while the year is open, because the mark goes in through the
        // year's own connection. No matching finish follows, which is what a run stopped midway
        // leaves behind.
        if (open == 1)
            RecalcMark::start(g().cnYear, 1, 1, QDateTime(QDate(2024, 6, 1), QTime(10, 0)), {"Sales"});
        // The next pass opens the selection anew, so this one has to be gone first.
        QTRY_VERIFY(!w.findForm("frmSelZntCor1"));
        // The login asked for next is left: another year is chosen instead.
        if (QWidget* login = w.findForm("frmLoginCor1"))
            login->close();
        QTRY_VERIFY(!w.findForm("frmLoginCor1"));
    }
}

// Enter on a company of one year opens that year: there is nothing else to choose.
void TstShellForms::enterOnACompanyOfOneYear()
{
    makeShellCompany("Shree Traders");
    MDIZntCor1 w;
    w.show();
    MsgRecorder msgs;
    auto* form = qobject_cast<frmSelZntCor1*>(w.openForm("frmSelZntCor1"));
    // The company is chosen, not its year. In selectingAYear() Ok refuses this same key because
    // that company has two years; with one year the choice is clear.
    QVERIFY(form->selectKey("N1"));
    auto* tree = child<QTreeWidget>(form, "TvwNewOld");
    tree->setFocus();
    // The key is sent to the tree itself, so it is Enter in the tree that is tested and not a
    // click on Ok.
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(g().intCompId, 1);
    QCOMPARE(g().intYearId, 1);
    for (const Msg::Shown& m : msgs.shown())
        QVERIFY2(m.text != QStringLiteral("Please select year."), qPrintable(m.text));
}

void TstShellForms::selectionRefusedWhileWindowsOpen()
{
    makeShellCompany("A");
    MDIZntCor1 w;
    w.show();
    // Opens the year without any window, so that there is a current year and, with the two lines
    // below, a logged-in user to lose. User 3 needs no row; any id other than 0 would show a
    // reset.
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    g().intUserId = 3;
    g().intLoggedIn = -1;
    w.openForm("frmAbout");
    auto* form = qobject_cast<frmSelZntCor1*>(w.openForm("frmSelZntCor1"));
    MsgRecorder msgs;
    QVERIFY(form->selectKey("O1"));
    QVERIFY(!form->choose());
    QCOMPARE(msgs.last().title, QStringLiteral("Some forms are opened."));
    // The message begins with the titles of the windows in the way, one to a line. The selection
    // window is open too but must not count itself, or no choice could ever succeed.
    QVERIFY(msgs.last().text.startsWith("About\n"));
    QVERIFY(!msgs.last().text.contains("Select Company"));
    QCOMPARE(g().intUserId, 3); // nothing changed

    ShellForms::closeForm(w.findForm("frmAbout"));
    QVERIFY(form->choose());
    QCOMPARE(g().intUserId, 0); // the previous user was logged out before the year opened
    QCOMPARE(g().intCompId, 1);
}

void TstShellForms::setLocation()
{
    makeShellCompany("Here");
    // setLocation() also changes the remembered folder, so the old one is kept here and put back
    // at the end.
    const QString home = g().strDataPath;
    QTemporaryDir shared;
    // A folder holding another installation's system files and catalogue.
    QVERIFY(QFile::copy(g().strSysDb, shared.filePath("VMSYSDB.MDB")));
    QVERIFY(QFile::copy(g().strSet1Db, shared.filePath("VMDATSet1.mdb")));
    // The copy gets another company name, so the text in the tree proves which folder is being
    // read.
    db::exec(db::open(shared.filePath("VMSYSDB.MDB")), "UPDATE NewMst SET NewName = 'There'");

    MDIZntCor1 w;
    MsgRecorder msgs;
    auto* form = qobject_cast<frmSelZntCor1*>(w.openForm("frmSelZntCor1"));
    QVERIFY(form->setLocation(shared.path()));
    // Three things have to move together: the folder in use, the remembered one and what the
    // window shows.
    QCOMPARE(g().strDataPath, shared.path());
    QCOMPARE(AppPaths::dataFolder(), shared.path());
    QCOMPARE(child<QTreeWidget>(form, "TvwNewOld")->topLevelItem(0)->text(0), QStringLiteral("There (1)"));
    QCOMPARE(child<QLabel>(form, "lblLoc")->text(), shared.path());

    // A folder without the files: said so, and the remembered folder is used again.
    QTemporaryDir empty;
    QVERIFY(!form->setLocation(empty.path()));
    QCOMPARE(msgs.last().text,
             QStringLiteral("All data files are not present. Please copy all the files then proceed."));
    QCOMPARE(g().strDataPath, shared.path());
    // SQLite creates a missing file when it is opened for writing, so the files must be looked for
    // before they are opened. A refused folder stays empty.
    QVERIFY(!QFile::exists(empty.filePath("VMSYSDB.MDB")));
    // The system connection works again after the refusal and reads the shared folder, not the
    // first one.
    QCOMPARE(db::scalar(g().cnSys, "SELECT NewName FROM NewMst").toString(), QStringLiteral("There"));
    QTRY_VERIFY(!w.findForm("frmSelZntCor1"));
    // The connections are closed before the temporary folders are removed at the end of the test,
    // as some platforms do not delete open files.
    db::closeAll();
    AppPaths::rememberDataFolder(home);
}

void TstShellForms::deletion()
{
    makeShellCompany("A");
    makeShellCompany("B");
    MDIZntCor1 w;
    w.show();
    // Company 1 has the open year and company 2 does not, which gives the test one deletion to
    // refuse and one to allow.
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    auto* form = qobject_cast<frmDelCmpYr*>(w.openForm("frmDelCmpYr"));
    auto* tree = child<QTreeWidget>(form, "TvwNewOld");
    QCOMPARE(tree->topLevelItemCount(), 2);
    // Names stand here without the id in brackets that the selection window adds.
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("B"));
    MsgRecorder msgs;

    // Clears the current item and refills the tree, so that deleteSelected() finds nothing chosen.
    tree->setCurrentItem(nullptr);
    form->fillTree();
    QVERIFY(!form->deleteSelected());
    QCOMPARE(msgs.last().text, QStringLiteral("Please select Company / year to delete."));

    // The open year is not deleted under its own connections.
    QVERIFY(form->selectKey("O1"));
    QVERIFY(!form->deleteSelected());
    QVERIFY(msgs.last().text.contains("open now"));
    QVERIFY(QFile::exists(ShellFixture::dataFile("T1_1.sdb")));

    // Answered No: nothing happens.
    QVERIFY(form->selectKey("N2"));
    // Holds for the next question alone. The second call below finds no queued answer and goes
    // through, so the recorder then answers Yes.
    msgs.queueAnswer(Msg::Answer::No);
    QVERIFY(!form->deleteSelected());
    QCOMPARE(db::scalar(g().cnSys, "SELECT COUNT(*) FROM NewMst").toInt(), 2);

    // The selection N2 is still there after the No. Deleting the company takes its year's data
    // file along; the file is named by company id and year id, T2_2.sdb for company 2 and year 2.
    QVERIFY(form->deleteSelected());
    // The log-out that follows may show a message of its own, so the notice is looked for in the
    // last two places.
    QVERIFY(msgs.shown().at(msgs.count() - 1).text == "Company / Year Deleted." ||
            msgs.shown().at(msgs.count() - 2).text == "Company / Year Deleted.");
    QCOMPARE(db::scalar(g().cnSys, "SELECT COUNT(*) FROM NewMst").toInt(), 1);
    QVERIFY(!QFile::exists(ShellFixture::dataFile("T2_2.sdb")));
    // The deletion ends with a log-out.
    QCOMPARE(g().intCompId, 0);
    QCOMPARE(w.companyStatus(), QString());
}

void TstShellForms::companyEditing()
{
    makeShellCompany("Shree Traders");
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    MDIZntCor1 w;
    w.show();
    // openYear() was called directly and not through the selection window, so the status text is
    // set by hand to have an old value that the save must replace.
    w.showCompanyStatus("Shree Traders (1)", "01-Apr-2024 - 31-Mar-2025");
    auto* form = qobject_cast<frmCompEditCor1*>(w.openForm("frmCompEditCor1"));
    auto* name = child<QLineEdit>(form, "txtname");
    QCOMPARE(name->text(), QStringLiteral("Shree Traders"));
    // Ten characters more than are kept: of 60 the first 50 are stored, and the status bar shows
    // the stored name, not the typed one.
    name->setText(QString(60, u'N'));
    child<QLineEdit>(form, "txtfax")->setText("020-1234");
    MsgRecorder msgs;
    QVERIFY(form->save());
    QCOMPARE(db::scalar(g().cnSys, "SELECT NewName FROM NewMst").toString(), QString(50, u'N'));
    // The copy of the company's data in g() is refreshed by the save, without opening the year
    // again.
    QCOMPARE(g().strCompFax, QStringLiteral("020-1234"));
    QCOMPARE(w.companyStatus(), QString(50, u'N'));

    // Set Default Setting puts the settings string back.
    db::exec(g().cnSys, "UPDATE NewMst SET NewRes1 = '9'");
    auto* again = qobject_cast<frmCompEditCor1*>(w.openForm("frmCompEditCor1"));
    // The column was overwritten just before, so finding the default there afterwards is the work
    // of this button.
    QTest::mouseClick(child<QPushButton>(again, "cndSet"), Qt::LeftButton);
    QCOMPARE(msgs.last().text, QStringLiteral("Default setting has been performed."));
    QCOMPARE(db::scalar(g().cnSys, "SELECT NewRes1 FROM NewMst").toString(), CompanyStore::kNewRes1Default);
}

void TstShellForms::informationWindows()
{
    MDIZntCor1 w;
    w.show();
    w.action("mnuWhatNew")->trigger();
    QWidget* notes = w.findForm("frmWhatsNew12");
    QVERIFY(notes);
    QCOMPARE(notes->windowTitle(), QStringLiteral("Whats New in 1.2"));
    // Plain text has one line break between paragraphs, so five parts mean five lines of notes.
    QCOMPARE(child<QTextEdit>(notes, "RichTextBox1")->toPlainText().split(u'\n').size(), 5);
    w.action("mnuAbt")->trigger();
    w.action("mnuAbt")->trigger(); // one window, brought to the front
    QCOMPARE(windows(w), 2);
    QTest::mouseClick(child<QPushButton>(w.findForm("frmAbout"), "Command1"), Qt::LeftButton);
    QTRY_COMPARE(windows(w), 1);
}

// "Test" gives way to the About window and its Ok does nothing; "Form1" is an empty window.
void TstShellForms::spareShellWindows()
{
    MDIZntCor1 w;
    w.show();
    auto* test = qobject_cast<frmTest*>(w.openForm("frmTest"));
    QVERIFY(test);
    // The change to the About window happens in the event loop and not inside openForm(), so
    // pending events are run before looking.
    QCoreApplication::processEvents();
    QVERIFY(w.findForm("frmAbout"));
    QVERIFY(!test->isVisible());
    QCOMPARE(test->windowTitle(), QStringLiteral("Test"));
    // Made after the windows are open, so a count of 0 speaks for the click alone.
    MsgRecorder msgs;
    test->cmdOk->click();
    QCOMPARE(msgs.count(), 0);
    QVERIFY(w.findForm("frmAbout")->isVisible());
    for (const char* name : {"dtpDate", "txtTest", "lblOp", "lblIsu", "lblRct", "lblValue"})
        QVERIFY2(test->findChild<QWidget*>(name), name);

    // Built directly and never shown, so its title and geometry are those set by its constructor.
    frmWallPaper paper;
    QCOMPARE(paper.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(paper.geometry(), QRect(167, 0, 627, 484));
    QVERIFY(paper.findChildren<QWidget*>().isEmpty());
}

// The move passes over a label and a hidden box to the next box and paints it light cyan; the box
// left gets its colours back; a button in the next place stops the move.
void TstShellForms::focusNextControlMarksTheBox()
{
    QWidget form;
    // The order of creation matters, because Qt's tab order follows it: box, label, hidden box,
    // combo box, button.
    auto* first = new QLineEdit(&form);
    new QLabel("Name", &form);
    auto* hidden = new QLineEdit(&form);
    hidden->hide();
    auto* second = new QComboBox(&form);
    second->setEditable(true);
    auto* button = new QPushButton("Ok", &form);
    auto* layout = new QVBoxLayout(&form);
    // Direct children only: an editable combo box has a line edit inside it that must stay there
    // and not be moved into the layout.
    for (QWidget* c : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layout->addWidget(c);
    form.show();
    // hasFocus() is true only in the active window, so the test can't start before this one is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Read before any move, while no box is marked; it is the colour that a box must return to.
    const QColor plain = first->palette().color(QPalette::Base);
    first->setFocus();
    QVERIFY(ModTest::FocusNextControl(&form));
    QVERIFY(second->hasFocus());
    QCOMPARE(second->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
    QVERIFY(!ModTest::FocusNextControl(&form)); // the button holds the next place
    QVERIFY(second->hasFocus());
    // A disabled button is passed over. The search then runs off the end and starts again from the
    // first child.
    button->setEnabled(false);
    QVERIFY(ModTest::FocusNextControl(&form)); // round to the first box
    QVERIFY(first->hasFocus());
    QCOMPARE(first->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(second->palette().color(QPalette::Base), plain);
}

void TstShellForms::backupOnExit()
{
    makeShellCompany("A");
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    // In the chosen data folder, beside the files it copies.
    const QString folder = AppPaths::join(g().strDataPath, Backup::folderName(QDate::currentDate()));
    {
        // The block ends the main window and the recorder before the copied files are looked for.
        MDIZntCor1 w;
        w.show();
        MsgRecorder msgs;
        msgs.queueAnswer(Msg::Answer::No); // "Are you sure you want to Exit?"
        w.action("mnuExit")->trigger();
        QVERIFY(w.isVisible());
        w.action("mnuExit")->trigger(); // Yes, then Yes to the backup
        QVERIFY(!w.isVisible());
        // The last two messages are the question and then the result, which names the folder
        // written to.
        QCOMPARE(msgs.shown().at(msgs.count() - 2).text, QStringLiteral("Do you want to take backup?"));
        QVERIFY(msgs.last().text.contains(folder));
    }
    for (const char* file : {"VMSYSDB.MDB", "VMDATSet1.mdb", "M1.sdb", "T1_1.sdb"})
        QVERIFY2(QFile::exists(AppPaths::join(folder, QString::fromLatin1(file))), file);
}

// The class is declared in a .cpp file, so its generated moc code has to be included below for the
// test to link.
ZENTAVO_TEST_MAIN(TstShellForms)
#include "tst_shellforms.moc"
