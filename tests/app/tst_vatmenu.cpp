// "Tax &Computation" opens the VAT computation window and "&Tax Report New" the tax summary's
// parameter window, each only for a user who holds the right to its menu item, however the window
// is asked for: its menu, or its form by name (a shortcut, a search). The superuser opens them
// from the menu.
#include "CompanyStore.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MsgRecorder.h"
#include "ReportForms.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "TestMain.h"
#include "UserStore.h"
#include "VMChkRgt.h"
#include "WindowHost.h"
#include "YearSession.h"
#include "db/Query.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

// Checks which windows open in the main window's MDI area and which message a refusal gives. For
// every data row, init sets up a company with an open year and the security data, and cleanup ends
// the fixture. The rights test stores one UserRights row, makes that user current through the
// shared globals and calls WindowHost directly. The superuser test stores no right and triggers
// the menu action itself.
class TstVatMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ShellFixture::start();
        ShellForms::registerForms();
        ReportForms::registerForms();
        MsgRecorder msgs;
        CompanyStore::createCompany({{QStringLiteral("NewName"), QStringLiteral("Shree Traders")}},
                                    QDate(2024, 4, 1), QDate(2025, 3, 31));
        // Both keys are 1 because the company just created is the first and has a single year. If
        // this comparison fails, Qt Test skips the test function for that row.
        QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
        UserStore::OpenSecurity();
    }
    void cleanup() { ShellFixture::finish(); }

    void rightsOnEveryPath_data();
    void rightsOnEveryPath();
    void superuserFromTheMenu_data();
    void superuserFromTheMenu();
};

void TstVatMenu::rightsOnEveryPath_data()
{
    QTest::addColumn<FormRequest>("request");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("opens");
    for (const auto& [form, item] :
         {std::pair<const char*, const char*>{"RptVatComputation", "mnuTaxRptNew2"},
          std::pair<const char*, const char*>{"rptTaxReportNew", "mnuTaxRpt2"}}) {
        const FormRequest menu{.formName = form, .menuName = item};
        // The request leaves menuName unset, but the row still carries the item for the stored
        // right, so the form's name alone has to lead to the right's check.
        const FormRequest byName{.formName = form};
        QTest::addRow("%s: its menu, granted", form) << menu << item << "1" << true;
        QTest::addRow("%s: its menu, refused", form) << menu << item << "0" << false;
        QTest::addRow("%s: by name, granted", form) << byName << item << "1" << true;
        QTest::addRow("%s: by name, refused", form) << byName << item << "0" << false;
    }
}

void TstVatMenu::rightsOnEveryPath()
{
    QFETCH(FormRequest, request);
    QFETCH(QString, menuName);
    QFETCH(QString, right);
    QFETCH(bool, opens);
    MDIZntCor1 w;
    const int ravi = 7;
    // A refused row stores "0" instead of leaving the record out, so the refusal is tested against
    // an explicit right.
    db::exec(g().cnSec,
             "Insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
             "values (1, 1, ?, 'Zentavo Core 1.2', 'Zentavo Core 1.2', ?, ?)",
             {ravi, menuName, right});
    g().intUserId = ravi;
    g().intLoggedIn = -1;
    MsgRecorder msgs;
    QWidget* opened = WindowHost::openForm(request);
    QCOMPARE(opened != nullptr, opens);
    // On refusal the null pointer stops the && before objectName() is read, and false matches
    // opens; when granted, the window must also be the requested form.
    QCOMPARE(opened != nullptr && opened->objectName() == request.formName, opens);
    QCOMPARE(w.mdiArea()->subWindowList().size(), opens ? 1 : 0);
    if (!opens) {
        QCOMPARE(msgs.count(), 1);
        QVERIFY2(msgs.last().text.startsWith("You do not have the right to open "),
                 qPrintable(msgs.last().text));
    }
}

void TstVatMenu::superuserFromTheMenu_data()
{
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("formName");
    QTest::newRow("tax computation") << "mnuTaxRptNew2"
                                     << "RptVatComputation";
    QTest::newRow("tax report new") << "mnuTaxRpt2"
                                    << "rptTaxReportNew";
}

void TstVatMenu::superuserFromTheMenu()
{
    QFETCH(QString, menuName);
    QFETCH(QString, formName);
    MDIZntCor1 w;
    VMChkRgt::UnlockAllMenus(&w);
    g().intUserId = -1;
    QAction* item = w.action(menuName);
    // QAction::trigger() does nothing on a disabled action, so this tells a locked item apart from
    // a form that failed to open.
    QVERIFY(item->isEnabled());
    item->trigger();
    const QList<QMdiSubWindow*> windows = w.mdiArea()->subWindowList();
    // A failed comparison returns at once, so first() below is never called on an empty list.
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->widget()->objectName(), formName);
    // Both windows carry the same designed caption.
    QCOMPARE(windows.first()->widget()->windowTitle(), QString("VAT Computation Report"));
}

ZENTAVO_TEST_MAIN(TstVatMenu)
#include "tst_vatmenu.moc"
