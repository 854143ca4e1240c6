// The register windows as an operator uses them: what they open with, what Ok refuses, the account
// boxes, and what a run hands to the report layer.
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "RegisterFixture.h"
#include "RegisterRunWindow.h"
#include "RegisterWindow.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using RegisterSelectionKind = RegisterSelection::Kind;

namespace {

// The lookup needs both the object name and the type T to match. qFatal ends the whole test
// program rather than failing one test, so callers use the result without a null check.
template <typename T> T* registerWindowsChild(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// The fields are told apart by their place among the window's date edits, not by name: the first
// found is taken as From, the second as To. A window that adds another date edit ahead of them
// would break this, and one with fewer than two fails on at().
void registerWindowsSetPeriod(QWidget* w, const QDate& from, const QDate& to)
{
    const QList<QDateEdit*> dates = w->findChildren<QDateEdit*>();
    dates.at(0)->setDate(from);
    dates.at(1)->setDate(to);
}

} // namespace

class TstRegisterWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so the year dates that
    // openingDates writes into g() are reset before the next row starts.
    void init() { resetGlobals(); }
    void openingDates_data();
    void openingDates();
    void receiptRunHandsOverItsChoices();
    void okRefusals_data();
    void okRefusals();
    void paymentOfOneDayWithEmptyCreditFrame();
    void depositWithoutBankAccounts();
    void accountBoxes();
    void fileNameFollowsTheDestination();
    void journalWindowRuns();
    void missingLinePrintsNothing();
    void summaryWithoutAccounts();
};

// The form column is the object name the window must carry, and openingDates uses it to choose
// which window to build. The today column says where From opens: true for the current date, false
// for the first day of the open year.
void TstRegisterWindows::openingDates_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("today");
    QTest::newRow("receipt register: the year so far") << "frmRcptRegRpt" << false;
    QTest::newRow("payment register: today") << "frmPayRegRpt" << true;
    QTest::newRow("expense register: today") << "frmExpeRpt" << true;
    QTest::newRow("deposit register: the year so far") << "frmCshDepRegRpt" << false;
    QTest::newRow("journal register: the year so far") << "frmJVRegRpt" << false;
    QTest::newRow("expense summary: today") << "frmExpeSummRpt" << true;
}

void TstRegisterWindows::openingDates()
{
    QFETCH(QString, form);
    QFETCH(bool, today);
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    // The open year holds today, so nothing is clamped.
    g().dtYearFrom = QDate(QDate::currentDate().year() - 1, 4, 1);
    // The span is two years wide so that it holds today on either side of 1 April. In 2026 it runs
    // from 1 April 2025 to 31 March 2027, which covers February as well as November.
    g().dtYearTo = QDate(QDate::currentDate().year() + 1, 3, 31);
    MsgRecorder msgs;
    std::unique_ptr<QWidget> w;
    // The row's form name is compared with the kinds of both window classes, and the matching kind
    // builds the window. A name that fits none leaves w null, and the check after the loops stops
    // the row before w is used.
    for (const RegisterSelectionKind k : {RegisterSelectionKind::Receipt, RegisterSelectionKind::Payment,
                                          RegisterSelectionKind::Expense, RegisterSelectionKind::CashDeposit})
        if (RegisterWindow::formName(k) == form)
            w.reset(new RegisterWindow(k));
    for (const RegisterRunPrint::Kind k :
         {RegisterRunPrint::Kind::Journal, RegisterRunPrint::Kind::ExpenseSummary})
        if (RegisterRunWindow::formName(k) == form)
            w.reset(new RegisterRunWindow(k));
    QVERIFY(w);
    QCOMPARE(w->objectName(), form);
    const QList<QDateEdit*> dates = w->findChildren<QDateEdit*>();
    // From is what differs between the rows; To opens on today in each of them.
    QCOMPARE(dates.at(0)->date(), today ? QDate::currentDate() : g().dtYearFrom);
    QCOMPARE(dates.at(1)->date(), QDate::currentDate());
    // With today inside the open year the date clamp has nothing to say, so opening must be
    // silent. Tests that keep the fixture's year clear the recorder after opening for the opposite
    // reason.
    QCOMPARE(msgs.count(), 0);
}

// Follows one run from the controls to the request: an account picked by code, a list type and a
// period go in, and the report file, formula, parameters and title are read back from lastRequest.
void TstRegisterWindows::receiptRunHandsOverItsChoices()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    RegisterWindow w(RegisterSelectionKind::Receipt);
    msgs.clear(); // today lies outside the fixture year: the date clamp has said so
    registerWindowsSetPeriod(&w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    // "Selected" twice lists each cash and bank account once.
    auto* selected = registerWindowsChild<QRadioButton>(&w, "optSelected");
    selected->click();
    selected->click();
    auto* names = registerWindowsChild<QComboBox>(&w, "cboAccount");
    // A second click that appended to the box instead of refilling it would give 6 entries here.
    QCOMPARE(names->count(), 3);
    QCOMPARE(names->itemText(0), QString("Canara Bank"));
    auto* code = registerWindowsChild<QLineEdit>(&w, "txtaccount");
    // setText does not raise editingFinished, which is what makes the window look the code up. The
    // test raises the signal itself, as leaving the field would.
    code->setText("2");
    Q_EMIT code->editingFinished();
    QCOMPARE(names->currentText(), QString("State Bank"));
    auto* list = registerWindowsChild<QComboBox>(&w, "cmbList");
    list->setCurrentIndex(1);
    auto* ok = registerWindowsChild<QPushButton>(&w, "cmdOk");
    ok->click();
    QCOMPARE(msgs.count(), 0);
    // After a run that went out, this window keeps Ok disabled. RegisterRunWindow behaves
    // differently: journalWindowRuns expects its Ok to stay enabled.
    QVERIFY(!ok->isEnabled());
    const Printing::ReportRequest& rq = w.lastRequest();
    QCOMPARE(rq.reportFileName(), QString("RptChqDep1.rpt"));
    // The dates and document ids are written into the formula text, while the account is a
    // question mark whose value travels in selectionParams. Text and parameters must therefore
    // keep the same order and number.
    QCOMPARE(
        rq.selectionFormula(),
        QString("{File1.DocDate} >= date(2008,04,01) and {File1.DocDate} <= date(2008,04,30) and "
                "{File1.ActId} = ? "
                "and ({File1.DocId}='15' OR {File1.DocId}='67') and {File1.NewId}=1 and {File1.OldId}=1 and "
                "{File1.SttsId}='1' and Left( Trim({File1.File1Ext}),1 ) = '2'"));
    QCOMPARE(rq.selectionParams(), QVariantList{qint64(2)});
    // The title carries the account's code and name and writes the month as letters, unlike the
    // numeric dates in the formula. The comparison is exact, doubled spaces included.
    QCOMPARE(rq.formula("RptTitle").toString(),
             QString("Cheque deposit list - 2  State Bank  From  01-Apr-2008 to 30-Apr-2008"));
    // The preview went to the main window.
    QCOMPARE(host.windows.size(), 1);
}

// Each row sets exactly one of the three flags, so a refusal can be traced to a single cause. The
// kind is passed as an int and cast back in okRefusals.
void TstRegisterWindows::okRefusals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("selectEmpty");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("fileWithoutName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("receipts, Selected account left empty")
        << int(RegisterSelectionKind::Receipt) << true << false << false << "Invalid selection"
        << "Information";
    QTest::newRow("payments, From after To")
        << int(RegisterSelectionKind::Payment) << false << true << false
        << "ToDate Should be Greater than From Date" << QCoreApplication::applicationName();
    QTest::newRow("expenses, File without a name")
        << int(RegisterSelectionKind::Expense) << false << false << true << "Please enter correct file name."
        << "Validation message";
    // The same mistake as in the payments row, but this kind has its own words and title. The
    // carriage return inside the message is part of what is compared.
    QTest::newRow("cash control, From after To") << int(RegisterSelectionKind::CashControl) << false << true
                                                 << false << "Invalid Date Entered.\rPlease Enter New Date"
                                                 << "Date Input Error";
    QTest::newRow("cash control, Selected without a cash account")
        << int(RegisterSelectionKind::CashControl) << true << false << false << "Invalid selection"
        << "Information";
}

void TstRegisterWindows::okRefusals()
{
    QFETCH(int, kind);
    QFETCH(bool, selectEmpty);
    QFETCH(bool, reversed);
    QFETCH(bool, fileWithoutName);
    QFETCH(QString, message);
    QFETCH(QString, title);
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    RegisterWindow w(static_cast<RegisterSelectionKind>(kind));
    msgs.clear(); // today lies outside the fixture year: the date clamp has said so
    // To is 30 April in each row. A reversed period starts on 1 May, one day later, which is the
    // smallest reversal there can be.
    registerWindowsSetPeriod(&w, reversed ? QDate(2008, 5, 1) : QDate(2008, 4, 1), QDate(2008, 4, 30));
    // Object names are matched with their case, and the cash control window spells this one with a
    // capital O. The click is made without choosing an account afterwards, which is the state Ok
    // has to refuse.
    if (selectEmpty)
        w.findChild<QRadioButton*>(kind == int(RegisterSelectionKind::CashControl) ? "OptSelected"
                                                                                   : "optSelected")
            ->click();
    if (fileWithoutName)
        registerWindowsChild<QRadioButton>(&w, "optFile")->click();
    auto* ok = registerWindowsChild<QPushButton>(&w, "cmdOk");
    ok->click();
    // Exactly one box shows that the first refusal ends the attempt and no later check adds a
    // second message.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, message);
    QCOMPARE(msgs.last().title, title);
    // Nothing ran, and Ok stays usable.
    QVERIFY(ok->isEnabled());
    QVERIFY(host.windows.isEmpty());
    // An empty report file name means that no request was recorded, so the refusal came before the
    // report was put together.
    QVERIFY(w.lastRequest().reportFileName().isEmpty());
}

// The recorder is not cleared after opening, so the count of 0 below covers the opening of the
// window as well as the run.
void TstRegisterWindows::paymentOfOneDayWithEmptyCreditFrame()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    RegisterWindow w(RegisterSelectionKind::Payment);
    // From equal to To is a period; a "Selected" credit frame left empty is not refused and
    // matches no line.
    registerWindowsSetPeriod(&w, QDate(2008, 4, 15), QDate(2008, 4, 15));
    registerWindowsChild<QRadioButton>(&w, "optcrselected")->click();
    registerWindowsChild<QPushButton>(&w, "cmdOk")->click();
    QCOMPARE(msgs.count(), 0);
    // Both bounds are inclusive, so the same date on each side selects that one day. The credit
    // account condition stays in the formula with 0 bound to it; leaving it out would print the
    // payments of every account instead of none.
    QCOMPARE(w.lastRequest().selectionFormula(),
             QString("{File1.DocDate} >= date(2008,04,15) and {File1.DocDate} <= date(2008,04,15) and "
                     "({File1.DocId}='16' OR {File1.DocId}='68') and {File1.NewId}=1 and {File1.OldId}=1 and "
                     "{File1.SttsId}='1' and {File2.ActId}=?"));
    QCOMPARE(w.lastRequest().selectionParams(), QVariantList{qint64(0)});
    QCOMPARE(w.lastRequest().formula("RptTitle").toString(),
             QString("Payment Register for  All  From  15/04/2008 to 15/04/2008"));
    QCOMPARE(host.windows.size(), 1);
}

void TstRegisterWindows::depositWithoutBankAccounts()
{
    TestDb t;
    RegisterFixture fx(t);
    // The accounts must go before the window is built, because the test looks at the account box
    // straight after construction. With group 202 gone the deposit window has nothing to list.
    db::exec(fx.files.masters, "delete from ActMst where ActGrpId = 202");
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    RegisterWindow w(RegisterSelectionKind::CashDeposit);
    msgs.clear(); // today lies outside the fixture year: the date clamp has said so
    QCOMPARE(registerWindowsChild<QComboBox>(&w, "cboAccount")->count(), 0);
    // No option is touched first: the deposit window needs an account even in its opening state,
    // so Ok must refuse when there is none to choose.
    registerWindowsChild<QPushButton>(&w, "cmdOk")->click();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("Invalid selection"));
    QVERIFY(host.windows.isEmpty());
}

// The code and name boxes fill each other. Each lookup starts when its field reports
// editingFinished, and a failed one empties the other box so that the two do not show different
// accounts.
void TstRegisterWindows::accountBoxes()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    RegisterWindow w(RegisterSelectionKind::CashDeposit);
    msgs.clear(); // today lies outside the fixture year: the date clamp has said so
    auto* code = registerWindowsChild<QLineEdit>(&w, "txtaccount");
    auto* name = registerWindowsChild<QComboBox>(&w, "cboAccount");
    // A cash account's code is not a bank account.
    code->setText("1");
    Q_EMIT code->editingFinished();
    QCOMPARE(msgs.last().text, QString("Could not find name corresponding to 1"));
    QCOMPARE(name->currentText(), QString());
    // Text that is not a number gets its own message, distinct from the one for a number that
    // matches no bank account.
    code->setText("x1");
    Q_EMIT code->editingFinished();
    QCOMPARE(msgs.last().text, QString("Please enter the numeric code."));
    QCOMPARE(msgs.last().title, QString("Validation message"));
    // A typed name of any account, in any case and with a quote, is looked up as a value.
    name->setEditText(" suresh & co ");
    Q_EMIT name->lineEdit()->editingFinished();
    QCOMPARE(code->text(), QString("8"));
    // Joined into the SQL text, this name would make the condition true for every row and bring
    // back some code. Bound as a value it matches nothing, so the message repeats it whole and the
    // code box is emptied.
    name->setEditText("Nobody' or '1'='1");
    Q_EMIT name->lineEdit()->editingFinished();
    QCOMPARE(msgs.last().text, QString("Could not find name Nobody' or '1'='1"));
    QCOMPARE(code->text(), QString());
}

// The file name box is usable while File is the chosen destination. Moving to Printer disables it
// and also clears it, so a path typed earlier does not linger behind a disabled box.
void TstRegisterWindows::fileNameFollowsTheDestination()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    RegisterRunWindow w(RegisterRunPrint::Kind::DebitNote);
    auto* file = registerWindowsChild<QRadioButton>(&w, "optFile");
    auto* name = registerWindowsChild<QLineEdit>(&w, "txtFileName");
    QVERIFY(!name->isEnabled());
    file->click();
    QVERIFY(name->isEnabled());
    name->setText("/tmp/dn.pdf");
    registerWindowsChild<QRadioButton>(&w, "optPrinter")->click();
    QVERIFY(!name->isEnabled());
    QCOMPARE(name->text(), QString());
}

void TstRegisterWindows::journalWindowRuns()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    // Allocated with new because closing the window deletes it, which the end of this test relies
    // on. A window on the stack would then be destroyed twice.
    auto* w = new RegisterRunWindow(RegisterRunPrint::Kind::Journal);
    msgs.clear(); // today lies outside the fixture year: the date clamp has said so
    registerWindowsSetPeriod(w, QDate(2008, 5, 1), QDate(2008, 5, 31));
    auto* ok = registerWindowsChild<QPushButton>(w, "cmdOk");
    ok->click();
    QCOMPARE(msgs.last().text, QString("No record found"));
    QVERIFY(ok->isEnabled());
    QVERIFY(host.windows.isEmpty());
    // Another period works, prints the run's rows only, and may be run again.
    registerWindowsSetPeriod(w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    ok->click();
    // The one message is still the "No record found" of the May run; the April run added none.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(host.windows.size(), 1);
    QVERIFY(ok->isEnabled());
    // The run id is copied out while the window exists, for the checks that tie the formula, its
    // parameter and the work rows to this run.
    const qint64 run = w->runId();
    QCOMPARE(w->lastRequest().selectionFormula(), QString("{JVTempReg.RunId} = ?"));
    QCOMPARE(w->lastRequest().selectionParams(), QVariantList{run});
    QCOMPARE(w->lastRequest().formula("RptTitle").toString(),
             QString("J  V  Register  From  01/04/2008 to 30/04/2008"));
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from JVTempReg where RunId = ?", {run}).toInt(), 3);
    // Closing the window (Esc presses Close) deletes its run.
    QPointer<QWidget> guard(w);
    // The window is shown and exposed first so that the key press reaches it as real input. Esc is
    // sent to the From field, as when the operator is still editing a date.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w->findChild<QDateEdit*>("dtpfrom"), Qt::Key_Escape);
    // A deferred delete waits for an event loop, and none is running inside a test function.
    // Sending the posted event by hand carries the deletion out; without it the guard would still
    // point at the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    // This count has no RunId condition, so it also shows that the earlier empty run left nothing
    // behind.
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from JVTempReg").toInt(), 0);
}

void TstRegisterWindows::missingLinePrintsNothing()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    // The document header with id 11 stays in File1 while its lines go, which is the broken state
    // the credit note run has to notice.
    db::exec(fx.files.year, "delete from File2 where File1Id = 11");
    MsgRecorder msgs;
    HostRecorder host;
    RegisterRunWindow w(RegisterRunPrint::Kind::CreditNote);
    msgs.clear(); // today lies outside the fixture year: the date clamp has said so
    registerWindowsSetPeriod(&w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    auto* ok = registerWindowsChild<QPushButton>(&w, "cmdOk");
    ok->click();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("Missing records in File2"));
    QCOMPARE(msgs.last().title, QString("Information"));
    QVERIFY(host.windows.isEmpty());
    QVERIFY(w.lastRequest().reportFileName().isEmpty());
    QVERIFY(ok->isEnabled());
    // The run may have stored rows before it met the gap; none may remain once it has been
    // refused.
    QCOMPARE(db::scalar(fx.files.work, "select count(*) from JVTempReg").toInt(), 0);
}

// The two empty results differ by one letter. "No records found" means there are expense accounts
// but nothing to print for them; "No record found" means there are no such accounts at all.
void TstRegisterWindows::summaryWithoutAccounts()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    RegisterRunWindow w(RegisterRunPrint::Kind::ExpenseSummary);
    msgs.clear(); // today lies outside the fixture year: the date clamp has said so
    registerWindowsSetPeriod(&w, QDate(2008, 6, 1), QDate(2008, 6, 30));
    auto* ok = registerWindowsChild<QPushButton>(&w, "cmdOk");
    // Expense accounts without opening or postings in June: nothing to print.
    db::exec(fx.files.year, "delete from OpBal");
    // The rows are deleted after the window was built, so the result depends on Ok reading the
    // books at the time of the click.
    db::exec(fx.files.year, "delete from File1");
    ok->click();
    QCOMPARE(msgs.last().text, QString("No records found"));
    QVERIFY(ok->isEnabled());
    // The same window is used again without being rebuilt, which shows that the accounts too are
    // read afresh on each Ok.
    db::exec(fx.files.masters, "delete from ActMst where ActGrpId = 203");
    ok->click();
    QCOMPARE(msgs.last().text, QString("No record found"));
    QVERIFY(host.windows.isEmpty());
}

// The test class is declared in this .cpp file, so the code moc generates for it has to be
// included here, after the class. Without it the Q_OBJECT members would have no definition and the
// program would not link.
ZENTAVO_TEST_MAIN(TstRegisterWindows)
#include "tst_registerwindows.moc"
