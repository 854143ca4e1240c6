// Rights on every path into a window: a user with only the ledger right gets the ledger, and is
// refused (and told) the sales bill however he asks for it: its menu, a drill-down that names the
// routed menu or the form and kind, or a form another item opens. The superuser opens all; a window
// no menu item opens is its opener's business.
#include "CompanyStore.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MsgRecorder.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "TestMain.h"
#include "UserStore.h"
#include "WindowHost.h"
#include "WindowRights.h"
#include "YearSession.h"
#include "db/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

const QString kRightsSec = QStringLiteral("Zentavo Core 1.2");

void rightsStandIn(const QString& name)
{
    FormRegistry::add(
        name, [](const FormRequest& r) -> QWidget* { return new QLabel(r.formName); }, false);
}

void rightsGrant(int userId, const QString& item, const QString& value)
{
    const int id = db::scalar(g().cnSec, "Select coalesce(max(UserRightsId), 0) + 1 from UserRights").toInt();
    db::exec(g().cnSec,
             "Insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
             "values (?, 1, ?, ?, ?, ?, ?)",
             {id, userId, kRightsSec, kRightsSec, item, value});
}

} // namespace

class TstWindowRights : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ShellFixture::start();
        ShellForms::registerForms();
        for (const char* name : {"FrmSalBilNew", "rptLedger", "frmUserMaster", "FrmInnerDialog", "frmDC171"})
            rightsStandIn(QString::fromLatin1(name));
        MsgRecorder msgs;
        CompanyStore::createCompany({{QStringLiteral("NewName"), QStringLiteral("Shree Traders")}},
                                    QDate(2024, 4, 1), QDate(2025, 3, 31));
        QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
        UserStore::OpenSecurity();
    }
    void cleanup()
    {
        for (const char* name : {"FrmSalBilNew", "rptLedger", "frmUserMaster", "FrmInnerDialog", "frmDC171"})
            FormRegistry::remove(QString::fromLatin1(name));
        ShellFixture::finish();
    }

    void itemsOpeningAWindow();
    void everyPath_data();
    void everyPath();
    void menuKeysFromAWindowInFront_data();
    void menuKeysFromAWindowInFront();
};

void TstWindowRights::itemsOpeningAWindow()
{
    const WindowRights::RoutedForm routed = [](const QString& menu) -> std::optional<QString> {
        if (menu == "mnuSales1")
            return QStringLiteral("FrmSalBilNew");
        if (menu == "mnuSalesRet1")
            return QStringLiteral("frmSalesRet");
        return std::nullopt;
    };
    QCOMPARE(WindowRights::itemsOpening({.formName = "rptLedger"}, routed),
             QStringList({"mnuActLeg1", "mnuLedg2"}));
    QCOMPARE(WindowRights::itemsOpening({.formName = "FrmSalBilNew", .docId = 7}, routed),
             QStringList({"mnuSales1"}));
    QCOMPARE(WindowRights::itemsOpening({.formName = "FrmSalBilNew", .docId = 2}, routed),
             QStringList({"mnuSO1"}));
    QCOMPARE(WindowRights::itemsOpening({.menuName = "mnuDC1"}, routed), QStringList({"mnuDC1"}));
    QCOMPARE(WindowRights::itemsOpening({.formName = "FrmInnerDialog"}, routed), QStringList());
}

void TstWindowRights::everyPath_data()
{
    QTest::addColumn<FormRequest>("request");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the ledger from its menu")
        << FormRequest{.formName = "rptLedger", .menuName = "mnuActLeg1"} << true;
    QTest::newRow("the ledger by its shortcut or a search") << FormRequest{.formName = "rptLedger"} << true;
    QTest::newRow("a bill by the ledger's drill-down through its menu")
        << FormRequest{.menuName = "mnuSales1", .showId = 3} << false;
    QTest::newRow("a bill by form and kind")
        << FormRequest{.formName = "FrmSalBilNew", .docId = 7, .showId = 3} << false;
    QTest::newRow("a new bill from the sales menu")
        << FormRequest{.formName = "FrmSalBilNew", .menuName = "mnuSales1", .docId = 7} << false;
    QTest::newRow("the user master") << FormRequest{.formName = "frmUserMaster"} << false;
    // The company routes the challan menu to the standard form; the other challan form is still a
    // challan, under the challan menu's right.
    QTest::newRow("the other challan form by a drill-down")
        << FormRequest{.formName = "frmDC171", .docId = 171, .showId = 3} << false;
    QTest::newRow("a challan of the standard form by a drill-down")
        << FormRequest{.formName = "FrmSalBilNew", .docId = 10, .showId = 3} << false;
    QTest::newRow("a dialog no menu opens") << FormRequest{.formName = "FrmInnerDialog"} << true;
}

void TstWindowRights::everyPath()
{
    QFETCH(FormRequest, request);
    QFETCH(bool, opens);
    MDIZntCor1 w;
    const int ravi = 7;
    rightsGrant(ravi, "mnuActLeg1", "1");
    rightsGrant(ravi, "mnuSales1", "1");
    rightsGrant(ravi, "mnuSales1", "0"); // the last row of a name wins
    g().intUserId = ravi;
    g().intLoggedIn = -1;
    MsgRecorder msgs;
    QCOMPARE(WindowHost::openForm(request) != nullptr, opens);
    QCOMPARE(w.mdiArea()->subWindowList().size(), opens ? 1 : 0);
    if (!opens) {
        QCOMPARE(msgs.count(), 1);
        QVERIFY2(msgs.last().text.startsWith("You do not have the right to open "),
                 qPrintable(msgs.last().text));
    }
    // The superuser opens every one of them.
    g().intUserId = -1;
    QVERIFY(WindowHost::openForm(request));
}

void TstWindowRights::menuKeysFromAWindowInFront_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << "rptLedger";
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << "rptTotBal";
}

// The menu's keys open their window whatever window of the area has the keyboard, a text box of
// it included, as they come from the keyboard (the offer to the shortcuts first).
void TstWindowRights::menuKeysFromAWindowInFront()
{
    QFETCH(int, key);
    QFETCH(QString, opened);
    rightsStandIn(QStringLiteral("rptTotBal"));
    MDIZntCor1 w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    g().intUserId = -1;
    g().intLoggedIn = -1;
    MsgRecorder msgs;
    auto* front = new QWidget;
    auto* box = new QLineEdit(front);
    WindowHost::showWindow(front);
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(w.windowHandle(), Qt::Key(key), Qt::ControlModifier);
    QStringList titles;
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        if (auto* label = qobject_cast<QLabel*>(sub->widget()))
            titles << label->text();
    FormRegistry::remove(QStringLiteral("rptTotBal"));
    QCOMPARE(titles, QStringList{opened});
    QCOMPARE(msgs.count(), 0);
}

ZENTAVO_TEST_MAIN(TstWindowRights)
#include "tst_windowrights.moc"
