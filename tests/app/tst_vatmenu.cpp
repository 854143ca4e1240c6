// "Tax &Computation" opens the VAT computation window, and only for a user who holds the right
// to that menu item, however the window is asked for: its menu, or its form by name (a shortcut,
// a search). The superuser opens it from the menu.
#include "CompanyStore.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MsgRecorder.h"
#include "ReportForms.h"
#include "RptVatComputation.h"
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
        QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
        UserStore::OpenSecurity();
    }
    void cleanup() { ShellFixture::finish(); }

    void rightsOnEveryPath_data();
    void rightsOnEveryPath();
    void superuserFromTheMenu();
};

void TstVatMenu::rightsOnEveryPath_data()
{
    QTest::addColumn<FormRequest>("request");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("opens");
    const FormRequest menu{.formName = "RptVatComputation", .menuName = "mnuTaxRptNew2"};
    const FormRequest byName{.formName = "RptVatComputation"};
    QTest::newRow("its menu, granted") << menu << "1" << true;
    QTest::newRow("its menu, refused") << menu << "0" << false;
    QTest::newRow("by name, granted") << byName << "1" << true;
    QTest::newRow("by name, refused") << byName << "0" << false;
}

void TstVatMenu::rightsOnEveryPath()
{
    QFETCH(FormRequest, request);
    QFETCH(QString, right);
    QFETCH(bool, opens);
    MDIZntCor1 w;
    const int ravi = 7;
    db::exec(g().cnSec,
             "Insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
             "values (1, 1, ?, 'Zentavo Core 1.2', 'Zentavo Core 1.2', 'mnuTaxRptNew2', ?)",
             {ravi, right});
    g().intUserId = ravi;
    g().intLoggedIn = -1;
    MsgRecorder msgs;
    QWidget* opened = WindowHost::openForm(request);
    QCOMPARE(opened != nullptr, opens);
    QCOMPARE(qobject_cast<RptVatComputation*>(opened) != nullptr, opens);
    QCOMPARE(w.mdiArea()->subWindowList().size(), opens ? 1 : 0);
    if (!opens) {
        QCOMPARE(msgs.count(), 1);
        QVERIFY2(msgs.last().text.startsWith("You do not have the right to open "),
                 qPrintable(msgs.last().text));
    }
}

void TstVatMenu::superuserFromTheMenu()
{
    MDIZntCor1 w;
    VMChkRgt::UnlockAllMenus(&w);
    g().intUserId = -1;
    QAction* item = w.action("mnuTaxRptNew2");
    QVERIFY(item->isEnabled());
    item->trigger();
    const QList<QMdiSubWindow*> windows = w.mdiArea()->subWindowList();
    QCOMPARE(windows.size(), 1);
    QVERIFY(qobject_cast<RptVatComputation*>(windows.first()->widget()));
    QCOMPARE(windows.first()->widget()->windowTitle(), QString("VAT Computation Report"));
}

ZENTAVO_TEST_MAIN(TstVatMenu)
#include "tst_vatmenu.moc"
