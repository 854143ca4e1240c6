// The year-end windows and the renumbering as the operator reaches them: from their menu items,
// only with the right of the item; the next year generated and its balances carried from the window, a second
// generation refused, and an update with no next year stopped before anything is written.
#include "CompanyStore.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MsgRecorder.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "TestData.h"
#include "TestMain.h"
#include "UserStore.h"
#include "UtilityForms.h"
#include "WindowHost.h"
#include "YearSession.h"
#include "db/Query.h"
#include "frmGenYear.h"
#include "frmUpBalStk.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>

// Drives the year-end forms through the window host and their own buttons, and judges them by the
// last message, the text in the form and the rows of OldMst. Qt Test runs init() and cleanup()
// around each test function and each data row, so every one of them starts on a company just
// created, with year 1 open.
class TstYearEndWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ShellFixture::start();
        ShellForms::registerForms();
        UtilityForms::registerForms();
        MsgRecorder msgs;
        CompanyStore::createCompany({{QStringLiteral("NewName"), QStringLiteral("Shree Traders")}},
                                    QDate(2008, 4, 1), QDate(2009, 3, 31));
        // The tests rely on this year being open, for instance when an opening balance is written
        // through g().cnYear. If the comparison fails, Qt Test does not go on to the test
        // function.
        QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
        UserStore::OpenSecurity();
    }
    void cleanup() { ShellFixture::finish(); }

    void onlyWithTheItemsRight_data();
    void onlyWithTheItemsRight();
    void generateAndCarryFromTheWindow();
    void updateWithoutNextYear();
};

// Two of the forms come both with and without a menu name: a request that gives the form alone
// must meet the same refusal.
void TstYearEndWindows::onlyWithTheItemsRight_data()
{
    QTest::addColumn<FormRequest>("request");
    QTest::newRow("generate year from its menu")
        << FormRequest{.formName = "frmGenYear", .menuName = "mnuGenYr1"};
    QTest::newRow("generate year by its name") << FormRequest{.formName = "frmGenYear"};
    QTest::newRow("update next balances")
        << FormRequest{.formName = "frmUpBalStk", .menuName = "mnuUpNxtBal1"};
    QTest::newRow("renumber vouchers from its menu")
        << FormRequest{.formName = "FrmReNumVchr", .menuName = "mnuRenVoc1"};
    QTest::newRow("renumber vouchers by its name") << FormRequest{.formName = "FrmReNumVchr"};
}

void TstYearEndWindows::onlyWithTheItemsRight()
{
    QFETCH(FormRequest, request);
    MDIZntCor1 w;
    g().intUserId = 7; // a user without the item's right
    g().intLoggedIn = -1;
    MsgRecorder msgs;
    QVERIFY(!WindowHost::openForm(request));
    QVERIFY2(msgs.last().text.startsWith("You do not have the right to open "), qPrintable(msgs.last().text));
    QCOMPARE(w.mdiArea()->subWindowList().size(), 0);
    // The same request now succeeds for user -1. Without this half, a form that fails to open for
    // another reason, such as a name not registered, could pass for a refusal.
    g().intUserId = -1;
    QVERIFY(WindowHost::openForm(request));
}

void TstYearEndWindows::generateAndCarryFromTheWindow()
{
    MDIZntCor1 w;
    g().intUserId = -1;
    g().intLoggedIn = -1;
    // The one account with an opening balance in year 1, which the report further down counts as
    // "1 carried".
    TestData::Year(g().cnYear, 1, 1).openingBalance(1, 2500.75);
    auto* gen =
        qobject_cast<frmGenYear*>(WindowHost::openForm({.formName = "frmGenYear", .menuName = "mnuGenYr1"}));
    QVERIFY(gen);
    gen->chActBal->setChecked(true);
    MsgRecorder msgs;
    gen->cmdGenerate->click();
    QCOMPARE(msgs.last().text, QString("Completed Process."));
    // Year 1 ends on 2009-03-31, so year 2 must start the next day and run twelve months.
    QCOMPARE(
        db::scalar(g().cnSys, "select OldFrDt || '..' || OldToDt from OldMst where OldId = 2").toString(),
        QString("2009-04-01..2010-03-31"));
    QVERIFY2(gen->PicPrg->toPlainText().contains("Account Balance Updated: 1 carried"),
             qPrintable(gen->PicPrg->toPlainText()));
    gen->cmdGenerate->click();
    QCOMPARE(msgs.last().text, QString("Can't generate. Year already generated."));
    // The message alone would not show that the second click added nothing; the count stays at
    // year 1 and the one generated.
    QCOMPARE(db::scalar(g().cnSys, "select count(*) from OldMst").toInt(), 2);
}

void TstYearEndWindows::updateWithoutNextYear()
{
    MDIZntCor1 w;
    g().intUserId = -1;
    g().intLoggedIn = -1;
    auto* up = qobject_cast<frmUpBalStk*>(WindowHost::openForm({.formName = "frmUpBalStk"}));
    QVERIFY(up);
    up->chActBal->setChecked(true);
    MsgRecorder msgs;
    up->cmdUpdate->click();
    QCOMPARE(msgs.last().text,
             QString("You had not yet generated next year.\nGo to menu 'Main\\Generate Year' and "
                     "generate next year & proceed"));
    // An empty report, although the account box was ticked, shows that the run ended before it
    // reported any carried balance.
    QCOMPARE(up->txtReport->toPlainText(), QString());
}

ZENTAVO_TEST_MAIN(TstYearEndWindows)
#include "tst_yearendwindows.moc"
