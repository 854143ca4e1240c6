// The bill-wise, ageing, credit limit and reminder windows as an operator uses them: refusals,
// the outputs they write, and the runs they keep and delete.
#include "AppPaths.h"
#include "BillWiseFixture.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "ReportPreview.h"
#include "RptCrLimit.h"
#include "RptRmndLtr.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "rptBWAgin.h"
#include "rptBWOST.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The fixture's connections leave the globals before its files close.
struct BillWiseWindowsGlobals
{
    // Takes the test's database folder and fixture by reference and keeps neither; what remains
    // afterwards is the copied settings in g().
    BillWiseWindowsGlobals(TestDb& t, const BillWiseFixture& fx);
    // Works only when the object is declared after the fixture, as the tests here do: locals are
    // destroyed in reverse, so the globals are emptied first.
    ~BillWiseWindowsGlobals() { resetGlobals(); }
};

// The windows take no arguments, so what they work on has to stand in the globals before a window
// is constructed. The year set here, 1 Apr 2023 to 31 Mar 2024, covers the dates that the tests
// type in.
BillWiseWindowsGlobals::BillWiseWindowsGlobals(TestDb& t, const BillWiseFixture& fx)
{
    // Reset first, so that a global not set below starts from its default and not from what an
    // earlier test left.
    resetGlobals();
    g().intCompId = 1;
    g().intYearId = 2;
    g().intLocId = 1;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().strCompName = "Velmora Test Co";
    g().cnYear = fx.files.year;
    g().cnMaster = fx.files.masters;
    g().cnWork = fx.files.work;
    g().cnSet1 = fx.files.catalogue;
    g().strWorkDb = t.path("DataWork.mdb");
    g().strMasterDb = t.path("M1.sdb");
}

// Finds a control by its type and object name. The helper returns a value, so QVERIFY, which
// returns nothing on failure, cannot be used in it; qFatal stops the program with the name instead
// of handing back a null pointer.
template <typename W> W* billWiseWindowsChild(QWidget* form, const char* name)
{
    W* w = form->findChild<W*>(name);
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Enters a code as an operator does. Real key events reach the edit's own handlers, and Return is
// what sets off the lookup; a plain setText would send no Return.
void billWiseWindowsCode(QWidget* form, const char* box, const QString& code)
{
    auto* edit = billWiseWindowsChild<QLineEdit>(form, box);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, code);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Counts the rows of the whole table, whichever run they belong to, so 0 means that no run at all
// is left. A table name cannot be a bound value, hence the text substitution; pass fixed names
// only.
int billWiseWindowsCount(const QSqlDatabase& work, const char* table)
{
    return db::scalar(work, QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

} // namespace

// Each test builds its own database, fixture and globals, so no rows or settings pass from one to
// the next.
class TstBillWiseWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outstandingRefusesAndWritesAFile();
    void outstandingNothingAdjusted();
    void ageingRefusals_data();
    void ageingRefusals();
    void creditLimitToFile();
    void reminderPreviews();
};

void TstBillWiseWindows::outstandingRefusesAndWritesAFile()
{
    TestDb t;
    BillWiseFixture fx(t);
    BillWiseWindowsGlobals globals(t, fx);
    MsgRecorder boxes;
    // The window deletes itself when closed. The QPointer turns null at that moment, which lets
    // the test see it.
    QPointer<rptBWOST> form = new rptBWOST;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The code is typed in small letters and still finds the account: the lookup ignores case.
    billWiseWindowsCode(form, "txtActCode", "p10");
    QCOMPARE(billWiseWindowsChild<QComboBox>(form, "cmbActName")->currentText(), QString("Ramesh Traders"));
    billWiseWindowsChild<QDateEdit>(form, "DTPToDt")->setDate(QDate(2023, 7, 9));
    billWiseWindowsChild<QCheckBox>(form, "chkInt")->setChecked(true);
    billWiseWindowsChild<QPushButton>(form, "cmdOk")->click();
    QCOMPARE(boxes.last().text, "You have asked to calculate interest but you have not given rate interest.");
    QCOMPARE(boxes.last().title, "Help message");
    // The refusal comes before anything is built, so the work table is still empty.
    QCOMPARE(billWiseWindowsCount(fx.files.work, "TmpBW"), 0);

    // With a rate given, the next Ok gets past the interest check and stops at the missing file
    // name.
    billWiseWindowsChild<QLineEdit>(form, "txtIntRate")->setText("18");
    billWiseWindowsChild<QRadioButton>(form, "optFile")->setChecked(true);
    billWiseWindowsChild<QPushButton>(form, "cmdOk")->click();
    QCOMPARE(boxes.last().text, "Please enter correct file name.");
    billWiseWindowsChild<QLineEdit>(form, "txtFileName")->setText("Dues Ramesh");
    const QString path = AppPaths::join(AppPaths::programFolder(), "Dues Ramesh.pdf");
    // A file left by an earlier run would satisfy the size check below, so it goes first. The name
    // was typed without an extension; the window adds .pdf and writes to the program folder.
    QFile::remove(path);
    billWiseWindowsChild<QPushButton>(form, "cmdOk")->click();
    QCOMPARE(boxes.last().text, "Report Transferd in " + path + " File Successfully.");
    QVERIFY(QFile(path).size() > 0);
    // Counts by the window's own run number: both rows belong to the run that made the file.
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from TmpBW where RunId = ?", {form->runId()}).toInt(),
             2);
    form->close();
    // The deletion happens in the event loop, so the check has to wait for it. Only then are the
    // rows of the run sure to be gone.
    QTRY_VERIFY(!form);
    QCOMPARE(billWiseWindowsCount(fx.files.work, "TmpBW"), 0);
    QFile::remove(path);
}

void TstBillWiseWindows::outstandingNothingAdjusted()
{
    TestDb t;
    BillWiseFixture fx(t);
    BillWiseWindowsGlobals globals(t, fx);
    MsgRecorder boxes;
    HostRecorder host;
    auto* form = new rptBWOST;
    form->show();
    billWiseWindowsCode(form, "txtActCode", "C40");
    // The date decides the outcome: the chosen filter looks at adjustments up to this day, and
    // there are none yet.
    billWiseWindowsChild<QDateEdit>(form, "DTPToDt")->setDate(QDate(2023, 6, 1));
    billWiseWindowsChild<QRadioButton>(form, "optAdj")->setChecked(true);
    billWiseWindowsChild<QPushButton>(form, "cmdOk")->click();
    // On 1 Jun the payment of the 20th had settled nothing: no report.
    QCOMPARE(boxes.last().text, "There is no any document.");
    QCOMPARE(boxes.last().title, "Informative message");
    // The host recorder notes the windows that are opened; an empty list shows that no preview
    // came up beside the message.
    QVERIFY(host.windows.isEmpty());
    // An unknown code is refused and the choice cleared.
    billWiseWindowsCode(form, "txtActCode", "nope");
    QCOMPARE(boxes.last().text, "There is no Account with this code!");
    QCOMPARE(boxes.last().title, "Validation message");
    // Tag holds the id of the chosen account, and 0 stands for none. The id of C40 must not
    // survive the failed lookup, or a later Ok would report on it.
    QCOMPARE(billWiseWindowsChild<QLineEdit>(form, "txtActCode")->property("Tag").toLongLong(), 0);
    delete form;
}

// Each row gives the three day limits, the code to type and the message expected. An empty message
// marks the row that must run through.
void TstBillWiseWindows::ageingRefusals_data()
{
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // 30 after 60 breaks the rising order, so the second limit is the one complained of.
    QTest::newRow("order") << QStringList{"60", "30", "90"} << "P10"
                           << "Second ageing days sould be more than first.";
    QTest::newRow("empty") << QStringList{"", "", ""} << "P10"
                           << "Please enter the ageing days.";
    // The limits are good here, so the missing account is the only thing left to refuse.
    QTest::newRow("no account") << QStringList{"30", "60", "90"} << ""
                                << "Please select the Account Name.";
    QTest::newRow("runs") << QStringList{"30", "60", "90"} << "P10"
                          << "";
}

void TstBillWiseWindows::ageingRefusals()
{
    QFETCH(QStringList, limits);
    QFETCH(QString, code);
    QFETCH(QString, message);
    TestDb t;
    BillWiseFixture fx(t);
    BillWiseWindowsGlobals globals(t, fx);
    MsgRecorder boxes;
    HostRecorder host;
    auto* form = new rptBWAgin;
    form->show();
    // Typing an empty code would itself set off a lookup, so the row without an account leaves the
    // box untouched.
    if (!code.isEmpty())
        billWiseWindowsCode(form, "txtActCode", code);
    billWiseWindowsChild<QDateEdit>(form, "DTPToDt")->setDate(QDate(2023, 7, 9));
    // Fills txtAge1 to txtAge3 from limits[0] to limits[2]. The temporary byte array of the name
    // lives to the end of the statement, long enough for the lookup.
    for (int i = 0; i < 3; ++i)
        billWiseWindowsChild<QLineEdit>(form, QStringLiteral("txtAge%1").arg(i + 1).toLatin1())
            ->setText(limits[i]);
    billWiseWindowsChild<QPushButton>(form, "cmdOk")->click();
    if (message.isEmpty()) {
        // A good run tells nothing: the result is two rows under its run number and a preview
        // window.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(
            db::scalar(fx.files.work, "select count(*) from TmpBW where RunId = ?", {form->runId()}).toInt(),
            2);
        QVERIFY(host.last<Printing::ReportPreview>());
    } else {
        QCOMPARE(boxes.last().text, message);
        // A refused run must leave no half-built rows behind.
        QCOMPARE(billWiseWindowsCount(fx.files.work, "TmpBW"), 0);
    }
    delete form;
}

void TstBillWiseWindows::creditLimitToFile()
{
    TestDb t;
    BillWiseFixture fx(t);
    BillWiseWindowsGlobals globals(t, fx);
    MsgRecorder boxes;
    QPointer<RptCrLimit> form = new RptCrLimit;
    form->show();
    billWiseWindowsChild<QPushButton>(form, "cmdOk")->click();
    QCOMPARE(boxes.last().text, "Please select the Group.");
    auto* group = billWiseWindowsChild<QComboBox>(form, "CmbGroup");
    // findText gives -1 for a missing name, which would leave no group chosen and bring the same
    // refusal again.
    group->setCurrentIndex(group->findText("Sundry Debtors"));
    billWiseWindowsChild<QDateEdit>(form, "DTPAsDt")->setDate(QDate(2024, 3, 31));
    billWiseWindowsChild<QRadioButton>(form, "optFile")->setChecked(true);
    // The file name box is on view once the file output is chosen.
    QVERIFY(billWiseWindowsChild<QLineEdit>(form, "TxtFilename")->isVisible());
    billWiseWindowsChild<QLineEdit>(form, "TxtFilename")->setText("CRL");
    billWiseWindowsChild<QPushButton>(form, "cmdOk")->click();
    // The extension is added as .Txt with a capital T, which matters where file names are
    // case-sensitive.
    const QString path = AppPaths::join(AppPaths::programFolder(), "CRL.Txt");
    QCOMPARE(boxes.last().text, "Report Transferd in " + path + " File Successfully.");
    QFile file(path);
    // Opened without the Text flag, so that the \r\n pairs stay as written and can be compared.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The line breaks on both sides pin the whole line. The stored balance is signed, the printed
    // one is not: -2500 appears as 2500.00Cr.
    QVERIFY2(text.contains("\r\nSuresh Stores                              5000.00       2500.00Cr\r\n"),
             text.constData());
    QCOMPARE(db::scalar(fx.files.work, "select ActBal from ActBal where ActId = 11").toDouble(), -2500.0);
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(billWiseWindowsCount(fx.files.work, "ActBal"), 0);
    // Windows does not remove a file that is still open, so it is closed first.
    file.close();
    QFile::remove(path);
}

void TstBillWiseWindows::reminderPreviews()
{
    TestDb t;
    BillWiseFixture fx(t);
    BillWiseWindowsGlobals globals(t, fx);
    MsgRecorder boxes;
    HostRecorder host;
    QPointer<RptRmndLtr> form = new RptRmndLtr;
    form->show();
    auto* preview = billWiseWindowsChild<QPushButton>(form, "CmdPreVw");
    // There is nothing to preview until Show has filled the list; afterwards the two buttons
    // change places.
    QVERIFY(!preview->isEnabled());
    billWiseWindowsChild<QDateEdit>(form, "dtpDate")->setDate(QDate(2024, 3, 31));
    billWiseWindowsChild<QPushButton>(form, "CmdShow")->click();
    auto* list = billWiseWindowsChild<QTreeWidget>(form, "LVWAct");
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(RptRmndLtr::ColName), QString("Ramesh Traders"));
    QCOMPARE(list->topLevelItem(0)->text(RptRmndLtr::ColBalance), QString("10800.00"));
    // Even a balance of 0.01 puts an account on the list.
    QCOMPARE(list->topLevelItem(1)->text(RptRmndLtr::ColBalance), QString("0.01"));
    QVERIFY(preview->isEnabled());
    QVERIFY(!billWiseWindowsChild<QPushButton>(form, "CmdShow")->isEnabled());

    // Nothing ticked: an empty run, and the preview of no letters.
    preview->click();
    const qint64 first = form->runId();
    // The run gets a number although it writes no letters.
    QVERIFY(first > 0);
    QCOMPARE(billWiseWindowsCount(fx.files.work, "RemLet"), 0);
    list->topLevelItem(0)->setCheckState(RptRmndLtr::ColName, Qt::Checked);
    preview->click();
    // The second click must replace the first run, not add to it: one account ticked and two
    // clicks still leave one row in the table.
    preview->click();
    QCOMPARE(billWiseWindowsCount(fx.files.work, "RemLet"), 1);
    // The run number is read after both clicks, so it is that of the run whose row remains.
    QCOMPARE(
        db::scalar(fx.files.work, "select DrBal from RemLet where RunId = ? and ActId = 10", {form->runId()})
            .toDouble(),
        10800.0);
    // Neither the empty preview nor the repeated one showed a message.
    QCOMPARE(boxes.count(), 0);
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(billWiseWindowsCount(fx.files.work, "RemLet"), 0);
}

// The class is declared in this source file, so its moc output has to be included after it for the
// slots to be found.
ZENTAVO_TEST_MAIN(TstBillWiseWindows)
#include "tst_billwisewindows.moc"
