// The main window: its menu tree and toolbar, which items are usable, and the dispatch of the
// entry menus through the company's entry-form table.
#include "CompanyStore.h"
#include "Dispatch.h"
#include "FormButtons.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MenuTree.h"
#include "MsgRecorder.h"
#include "ReopenableForm.h"
#include "ReportForms.h"
#include "RptLVSales.h"
#include "RptLvTax.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "TestMain.h"
#include "VMChkRgt.h"
#include "WindowHost.h"
#include "YearSession.h"
#include "db/Query.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Stands in for an entry form of a later build: a plain window that keeps what it was handed.
QList<FormRequest>& opened()
{
    static QList<FormRequest> list;
    return list;
}

void registerStandIn(const QString& name, bool singleWindow)
{
    FormRegistry::add(
        name,
        [](const FormRequest& r) -> QWidget* {
            opened() << r;
            auto* w = new QLabel(r.formName);
            w->setObjectName(r.formName);
            return w;
        },
        singleWindow);
}

// Stands in for a register window that hears of a second menu item while it is open.
class ReopenStandIn : public QLabel, public ReopenableForm
{
public:
    QList<FormRequest> again;
    void reopened(const FormRequest& r) override { again << r; }
};

int windowCount(const MDIZntCor1& w)
{
    return int(w.mdiArea()->subWindowList().size());
}

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ShellFixture::start();
        ShellForms::registerForms();
        registerStandIn(QStringLiteral("FrmSalBilNew"), false);
        registerStandIn(QStringLiteral("FrmPurNew"), false);
        opened().clear();
    }
    void cleanup()
    {
        FormRegistry::remove(QStringLiteral("FrmSalBilNew"));
        FormRegistry::remove(QStringLiteral("FrmPurNew"));
        ShellFixture::finish();
    }

    void menuTree();
    void firstTextComesAfterTheMenus();
    void unbuiltItemsStayDisabled();
    void toolButtonsFollowTheirItems();
    void salColType_data();
    void salColType();
    void routingNames();
    void showFormOpensRoutedWindow();
    void showFormCases();
    void ctrlF4ClosesTheFrontWindow();
    void purchaseOneAtATime();
    void ordersOneAtATime();
    void menuRequests_data();
    void menuRequests();
    void secondMenuItemReachesTheOpenWindow();
    void framesGoWithTheirWindows();
    void windowsOpenAtTheirDeclaredSize_data();
    void windowsOpenAtTheirDeclaredSize();
    void closingAWindowReturnsToItsOpener_data();
    void closingAWindowReturnsToItsOpener();
    void escapePressesCloseOrCancel_data();
    void escapePressesCloseOrCancel();
    void broughtForwardReturnsToTheNewOpener();
    void closeKeysRunNoLeaveCheck_data();
    void closeKeysRunNoLeaveCheck();
    void windowOpenedFromAModalDialog_data();
    void windowOpenedFromAModalDialog();
    void toolbarMessages();
    void logOutRefusedWhileWindowsOpen();
    void logOutClosesMenusOfLockedItems();
    void lockKeys_data();
    void lockKeys();

private:
    void openCompany();
};

void TstMainWindow::openCompany()
{
    MsgRecorder msgs;
    CompanyStore::createCompany({{QStringLiteral("NewName"), QStringLiteral("Shree Traders")}},
                                QDate(2024, 4, 1), QDate(2025, 3, 31));
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
}

// Start-up waits for the font configuration where the window first measures text: the menus and
// the toolbar stand by then, the status bar comes after.
void TstMainWindow::firstTextComesAfterTheMenus()
{
    int calls = 0;
    MDIZntCor1 w(nullptr, [&calls] {
        ++calls;
        MDIZntCor1* built = MDIZntCor1::current();
        QVERIFY(built);
        QVERIFY(built->action(QStringLiteral("mnuLogIn")));
        QCOMPARE(built->toolBar()->actions().size(), 13);
        QVERIFY(!built->findChild<QStatusBar*>());
    });
    QCOMPARE(calls, 1);
    QCOMPARE(w.statusBar()->objectName(), QStringLiteral("StatusBar2"));
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("sbUser")));
}

void TstMainWindow::menuTree()
{
    MDIZntCor1 w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Zentavo Core 1.2"));
    int items = 0;
    for (const MenuTree::Entry& e : MenuTree::entries()) {
        const QString name = QString::fromLatin1(e.name);
        QAction* a = w.findChild<QAction*>(name);
        QVERIFY2(a, e.name);
        QVERIFY2(a->isVisible(), e.name);
        if (!e.isSeparator() && !MenuTree::isSubmenu(e)) {
            ++items;
            QCOMPARE(a->text(), QString::fromLatin1(e.caption));
        }
    }
    QCOMPARE(items, 200); // the menu tree and the debit/credit receipt's own item
    for (const MenuTree::Entry& e : MenuTree::entries())
        QVERIFY2(e.arguments().unknown.isEmpty(), e.name);
    for (const MenuTree::ToolButton& b : MenuTree::toolButtons())
        QVERIFY2(b.arguments().unknown.isEmpty(), b.name);
    QCOMPARE(w.action("mnuLogIn")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    QCOMPARE(w.action("mnuQuickStk2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(w.menu("mnuActRpts1")->menuAction()->text(), QStringLiteral("&Accounts Reports"));
    QCOMPARE(w.action("mnuLedg2")->parent(), w.menu("mnuActRpts1"));
    QCOMPARE(w.findChild<QAction*>("l19l")->parent(),
             w.menu("mnuActRpts1")); // a separator inside the submenu
    QCOMPARE(w.findChild<QAction*>("l50l")->parent(), w.menu("mnuReports0"));
    QCOMPARE(w.toolBar()->objectName(), QStringLiteral("Toolbar1"));
    QCOMPARE(w.toolBar()->actions().size(), 13);
    QCOMPARE(w.toolBar()->actions().at(6)->text(), QStringLiteral("Trading / P & L Account"));
    QVERIFY(MenuTree::isRightsControlled("mnuSales1"));
    QVERIFY(!MenuTree::isRightsControlled("mnuMain0"));
    QVERIFY(!MenuTree::isRightsControlled("mnuLogIn"));
}

void TstMainWindow::unbuiltItemsStayDisabled()
{
    MDIZntCor1 w;
    w.load();
    QCOMPARE(w.userStatus(), QStringLiteral("User: Not log in"));
    QVERIFY(!w.action("mnuAddComp1")->isEnabled()); // locked until a login
    QVERIFY(w.action("mnuLogIn")->isEnabled());     // not rights-controlled
    VMChkRgt::UnlockAllMenus(&w);
    QVERIFY(w.action("mnuAddComp1")->isEnabled());
    QVERIFY(w.action("mnuSales1")->isEnabled());
    QVERIFY(!w.action("mnuActMst1")->isEnabled()); // its window is not in this build
    QVERIFY(!w.action("tbrAccountMaster")->isEnabled());
    QVERIFY(w.action("tbrSale")->isEnabled());
    // A later build adds the window: the item follows.
    registerStandIn(QStringLiteral("frmActMst"), true);
    w.action("mnuActMst1")->setEnabled(true);
    QVERIFY(w.action("mnuActMst1")->isEnabled());
    FormRegistry::remove(QStringLiteral("frmActMst"));
}

void TstMainWindow::toolButtonsFollowTheirItems()
{
    // The program starts without a company, when any routed window counts; the company opened
    // later routes Purchase to a window this build does not have.
    FormRegistry::remove(QStringLiteral("FrmPurNew"));
    MDIZntCor1 w;
    w.load();
    QVERIFY(!w.toolBar()->isEnabled());
    openCompany();
    VMChkRgt::UnlockAllMenus(&w);
    QVERIFY(w.toolBar()->isEnabled());
    QVERIFY(!w.action("mnuPurch1")->isEnabled());
    QVERIFY(!w.action("tbrPurchase")->isEnabled());
    QVERIFY(w.action("mnuSales1")->isEnabled());
    QVERIFY(w.action("tbrSale")->isEnabled());

    // A company whose purchase window is there: the button comes back at the next login.
    registerStandIn(QStringLiteral("FrmPurNew"), false);
    VMChkRgt::LockMenusAtStart(&w);
    VMChkRgt::UnlockAllMenus(&w);
    QVERIFY(w.action("mnuPurch1")->isEnabled());
    QVERIFY(w.action("tbrPurchase")->isEnabled());
}

void TstMainWindow::salColType_data()
{
    QTest::addColumn<QString>("ext1");
    QTest::addColumn<int>("colType");
    QTest::newRow("default") << "112221222221000020020" << 1;
    QTest::newRow("leading zero skipped") << "021" << 2;
    QTest::newRow("blanks around") << "  3  " << 3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("zero") << "0" << 0;
}

void TstMainWindow::salColType()
{
    QFETCH(QString, ext1);
    QFETCH(int, colType);
    QCOMPARE(Dispatch::salColTypeFromExt1(ext1), colType);
}

void TstMainWindow::routingNames()
{
    QVERIFY(Dispatch::routeFor("frmsalbilnew"));
    QCOMPARE(Dispatch::routeFor("frmsalbilnew")->docId, 7);
    QVERIFY(!Dispatch::routeFor("frmdc")); // an exact compare
    QCOMPARE(Dispatch::routeFor("frmDC")->docId, 10);
    QCOMPARE(QString::fromLatin1(Dispatch::routeFor("FrmPurNew")->caption), QStringLiteral("Purchase "));
    QCOMPARE(Dispatch::docKindFor("frmPur150"), std::optional<int>(150));
    QCOMPARE(Dispatch::docKindFor("FRMDC"), std::nullopt);
}

void TstMainWindow::showFormOpensRoutedWindow()
{
    openCompany();
    MDIZntCor1 w;
    MsgRecorder msgs;
    for (int i = 0; i < 3; ++i)
        w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuSales1"));
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(windowCount(w), 3);
    QCOMPARE(opened().size(), 3);
    const FormRequest& r = opened().first();
    QCOMPARE(r.formName, QStringLiteral("FrmSalBilNew"));
    QCOMPARE(r.docId, 7);
    QCOMPARE(r.caption, QStringLiteral("Sales Invoice"));
    QCOMPARE(r.orderMode, false);
    QCOMPARE(r.variant, 1);
    QCOMPARE(w.mdiArea()->subWindowList().first()->widget()->windowTitle(), QStringLiteral("Sales Invoice"));
    QCOMPARE(opened().last().docId, 7);
    QCOMPARE(r.showId, qint64(0)); // a new document
    QCOMPARE(r.columnLayout, 1);
    QCOMPARE(g().intSalFormOpen, -1);
    // Closing one of them clears the flag although two remain.
    delete w.mdiArea()->subWindowList().first();
    QCOMPARE(g().intSalFormOpen, 0);

    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuDC1"));
    QCOMPARE(opened().last().docId, 10);
    QCOMPARE(opened().last().caption, QStringLiteral("Delivery Challan (DC)"));
    QCOMPARE(g().intDCFormOpen, -1);

    // A drill-down names the menu and the document: the routed window opens on that document.
    QVERIFY(WindowHost::openForm(FormRequest{.menuName = QStringLiteral("mnuSales1"), .showId = 30}));
    QCOMPARE(opened().last().formName, QStringLiteral("FrmSalBilNew"));
    QCOMPARE(opened().last().docId, 7);
    QCOMPARE(opened().last().showId, qint64(30));

    // A new company reaches every sales kind from its Entries item, with no entry-form setting
    // made first.
    const QList<std::pair<const char*, int>> kinds{
        {"mnuSalRet1", 11}, {"mnuPI1", 221}, {"mnuSalEXMf1", 224}, {"mnuSalLab1", 228}, {"mnuLR1", 257}};
    for (const auto& [menu, docId] : kinds) {
        QVERIFY2(w.ShowForm(g().cnSet, g().cnSet1, QString::fromLatin1(menu)), menu);
        QCOMPARE(opened().last().formName, QStringLiteral("FrmSalBilNew"));
        QCOMPARE(opened().last().docId, docId);
    }
    QCOMPARE(msgs.count(), 0);
}

void TstMainWindow::showFormCases()
{
    openCompany();
    MDIZntCor1 w;
    MsgRecorder msgs;
    // No row for the menu.
    db::exec(g().cnSet, "DELETE FROM FormDef WHERE MenuName = 'mnuLR1'");
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuLR1"));
    QCOMPARE(msgs.last().text, Dispatch::kNoEntryForm);
    QCOMPARE(msgs.last().title, QStringLiteral("Informative message"));
    QCOMPARE(w.GetIntDocId(g().cnSet, g().cnSet1, QStringLiteral("mnuLR1")), std::nullopt);
    QCOMPARE(w.GetIntDocId(g().cnSet, g().cnSet1, QStringLiteral("mnuPurch1")), std::optional<int>(8));

    // A lower-case name routes where the compare ignores case, not where it is exact.
    db::exec(g().cnSet, "UPDATE FormDef SET FormName = 'frmsalbilnew' WHERE MenuName = 'mnuSales1'");
    db::exec(g().cnSet, "UPDATE FormDef SET FormName = 'frmdc' WHERE MenuName = 'mnuDC1'");
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuSales1"));
    QCOMPARE(windowCount(w), 1);
    msgs.clear();
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuDC1"));
    QCOMPARE(windowCount(w), 1);
    QCOMPARE(msgs.count(), 1);

    // A form whose window is not in this build: said so, nothing opens.
    db::exec(g().cnSet, "UPDATE FormDef SET FormName = 'frmSalesWm01' WHERE MenuName = 'mnuSales1'");
    msgs.clear();
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuSales1"));
    QCOMPARE(windowCount(w), 1);
    // The user is told by the item's caption; the class name means nothing to them.
    QCOMPARE(msgs.last().text,
             QString("The window 'Sales Invoice' is not available in this version of the program."));
}

void TstMainWindow::ctrlF4ClosesTheFrontWindow()
{
    openCompany();
    MDIZntCor1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuSales1"));
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuSales1"));
    QMdiSubWindow* front = w.mdiArea()->subWindowList().last();
    w.mdiArea()->setActiveSubWindow(front);
    QPointer<QMdiSubWindow> gone(front);
    QTest::keyClick(&w, Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(windowCount(w), 1);
}

void TstMainWindow::purchaseOneAtATime()
{
    openCompany();
    MDIZntCor1 w;
    MsgRecorder msgs;
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuPurch1"));
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuPurch1"));
    QCOMPARE(windowCount(w), 1);
    QCOMPARE(opened().last().caption, QStringLiteral("Purchase "));
    QCOMPARE(opened().last().orderMode, false);
    QCOMPARE(msgs.count(), 0);
    delete w.mdiArea()->subWindowList().first();
    QCOMPARE(g().intPurFormOpen, 0);

    // The purchase return's row is a new company's own.
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuPurRet1"));
    w.ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuPurRet1"));
    QCOMPARE(windowCount(w), 2);
    QCOMPARE(opened().last().docId, 12);
}

void TstMainWindow::ordersOneAtATime()
{
    openCompany();
    MDIZntCor1 w;
    VMChkRgt::UnlockAllMenus(&w);
    w.action("mnuSO1")->trigger();
    w.action("mnuSO1")->trigger();
    QCOMPARE(windowCount(w), 1);
    QCOMPARE(opened().last().docId, 2);
    QCOMPARE(opened().last().orderMode, true);
    QCOMPARE(g().intSOFormOpen, -1);
    QCOMPARE(opened().size(), 1); // the second choice never reached the window
}

void TstMainWindow::menuRequests_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("docId");
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<int>>("docKinds");
    QTest::newRow("report kind") << "mnuStkLeg1"
                                 << "RptStkLdgTreeSel" << 3 << 0 << false << "" << QList<int>{};
    QTest::newRow("kind of a routed menu: challans") << "mnuDCRepSht2"
                                                     << "RptRegWJ" << 10 << 0 << false << "" << QList<int>{};
    QTest::newRow("voucher of its own kind") << "mnuOpStkEx1"
                                             << "FrmPurchase" << 202 << 0 << true << "" << QList<int>{};
    QTest::newRow("register variant") << "mnuPurRetRpt2"
                                      << "RptShortReg" << -1 << 4 << false << "" << QList<int>{};
    QTest::newRow("pending documents")
        << "mnuPendGRN2"
        << "RptPendDocs" << -1 << 2 << false << "" << QList<int>{3, 9, 78, 88, 94};
    QTest::newRow("starting control") << "mnuActLeg1"
                                      << "rptLedger" << -1 << 0 << false << "cmbActName" << QList<int>{};
}

// A menu choice hands the window what it was chosen for, and nothing through the program state.
void TstMainWindow::menuRequests()
{
    QFETCH(QString, item);
    QFETCH(QString, form);
    QFETCH(int, docId);
    QFETCH(int, variant);
    QFETCH(bool, newWindow);
    QFETCH(QString, focus);
    QFETCH(QList<int>, docKinds);
    openCompany();
    MDIZntCor1 w;
    VMChkRgt::UnlockAllMenus(&w);
    registerStandIn(form, true);
    w.action(item)->setEnabled(true);
    w.action(item)->trigger();
    FormRegistry::remove(form);
    QCOMPARE(opened().size(), 1);
    const FormRequest& r = opened().last();
    QCOMPARE(r.formName, form);
    QCOMPARE(r.menuName, item);
    QCOMPARE(r.docId, docId);
    QCOMPARE(r.variant, variant);
    QCOMPARE(r.newWindow, newWindow);
    QCOMPARE(r.focus, focus);
    QCOMPARE(r.docKinds, docKinds);
}

// A form that keeps one window and takes a second menu's caption and kind is handed that request;
// no second window opens.
void TstMainWindow::secondMenuItemReachesTheOpenWindow()
{
    openCompany();
    MDIZntCor1 w;
    VMChkRgt::UnlockAllMenus(&w);
    QPointer<ReopenStandIn> open;
    FormRegistry::add(QStringLiteral("RptSummary"), [&open](const FormRequest&) -> QWidget* {
        open = new ReopenStandIn;
        return open.data();
    });
    for (const char* item : {"mnuSalRegDat2", "mnuPurRegDt2"}) {
        w.action(QString::fromLatin1(item))->setEnabled(true);
        w.action(QString::fromLatin1(item))->trigger();
    }
    FormRegistry::remove(QStringLiteral("RptSummary"));
    QCOMPARE(windowCount(w), 1);
    QVERIFY(open);
    QCOMPARE(open->windowTitle(), QStringLiteral("Sales register summary"));
    QCOMPARE(open->again.size(), 1);
    QCOMPARE(open->again.first().docId, 8);
    QCOMPARE(open->again.first().caption, QStringLiteral("Purchase register summary"));
}

// The main window is the window host: what it is handed opens in a frame of its work area, and the
// frame goes when the window closes, whether a dialog finishes or another window is closed.
void TstMainWindow::framesGoWithTheirWindows()
{
    MDIZntCor1 w;
    QCOMPARE(WindowHost::host(), &w);
    auto* report = new QLabel(QStringLiteral("preview"));
    WindowHost::showWindow(report);
    auto* dialog = new QDialog;
    WindowHost::showWindow(dialog);
    QCOMPARE(windowCount(w), 2);
    QCOMPARE(qobject_cast<QMdiSubWindow*>(report->parentWidget())->mdiArea(), w.mdiArea());
    dialog->accept();
    QTRY_COMPARE(windowCount(w), 1);
    report->close();
    QTRY_COMPARE(windowCount(w), 0);
}

namespace {

// A window that declares a size far larger than a 1366x768 screen: a list above a button row, its
// layout asking for much less.
QWidget* oversizedWindow()
{
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(new QTreeWidget(w));
    auto* close = new QPushButton(QStringLiteral("&Close"), w);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(close);
    w->resize(1600, 1000);
    return w;
}

// Shows a main window of the given size, as at the operator's screen.
void showMainWindow(MDIZntCor1& w)
{
    w.resize(1366, 768);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

QMdiSubWindow* hostedFrame(QWidget* window)
{
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

} // namespace

void TstMainWindow::windowsOpenAtTheirDeclaredSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("asForm"); // opened by form name rather than handed over
    QTest::addColumn<QSize>("size");  // its size in the area; empty: bounded by the area
    QTest::newRow("sales and return list") << "RptLVSales" << false << QSize(720, 498);
    QTest::newRow("tax summary list") << "RptLvTax" << false << QSize(1020, 597);
    QTest::newRow("sales and return list as a form") << "RptLVSales" << true << QSize(720, 498);
    QTest::newRow("larger than the area") << "oversized" << false << QSize();
    QTest::newRow("larger than the area as a form") << "oversized" << true << QSize();
}

void TstMainWindow::windowsOpenAtTheirDeclaredSize()
{
    QFETCH(QString, window);
    QFETCH(bool, asForm);
    QFETCH(QSize, size);
    const auto make = [window]() -> QWidget* {
        if (window == QLatin1String("RptLVSales"))
            return new RptLVSales;
        if (window == QLatin1String("RptLvTax"))
            return new RptLvTax(QDate(2024, 4, 1), QDate(2025, 3, 31), 1);
        return oversizedWindow();
    };
    MDIZntCor1 w;
    showMainWindow(w);
    QWidget* opened = nullptr;
    if (asForm) {
        g().intCompId = 1;
        g().intUserId = -1;
        g().intLoggedIn = -1;
        FormRegistry::add(
            QStringLiteral("SizedStandIn"), [make](const FormRequest&) { return make(); }, false);
        opened = w.openForm(QStringLiteral("SizedStandIn"));
        FormRegistry::remove(QStringLiteral("SizedStandIn"));
    } else {
        opened = make();
        WindowHost::showWindow(opened);
    }
    QVERIFY(opened);
    QMdiSubWindow* sub = hostedFrame(opened);
    QVERIFY(sub);
    const QRect room(QPoint(0, 0), w.mdiArea()->viewport()->size());
    QVERIFY(room.height() < 768); // the menu, toolbar and status bar take their share
    QVERIFY2(room.contains(sub->geometry()), qPrintable(QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
                                                            .arg(sub->x())
                                                            .arg(sub->y())
                                                            .arg(sub->width())
                                                            .arg(sub->height())
                                                            .arg(room.width())
                                                            .arg(room.height())));
    if (size.isValid())
        QCOMPARE(opened->size(), size);
    else
        QCOMPARE(sub->width(), room.width());
    // Every button of the window is in sight.
    for (QPushButton* button : opened->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(opened))
            continue;
        const QRect r(button->mapTo(w.mdiArea()->viewport(), QPoint(0, 0)), button->size());
        QVERIFY2(room.contains(r), qPrintable(button->text()));
    }
}

void TstMainWindow::closingAWindowReturnsToItsOpener_data()
{
    QTest::addColumn<bool>("dialog");        // the child is a dialog (it finishes) or a list window
    QTest::addColumn<QString>("beforehand"); // "": nothing; "hub": the hub brought to the front;
                                             // "opener": the opener closed first; "away": a
                                             // window outside the area has the keyboard
    QTest::addColumn<QString>("front");      // the window in front after the child closed; "": the area's
                                             // choice
    QTest::newRow("list window") << false << ""
                                 << "opener";
    QTest::newRow("dialog") << true << ""
                            << "opener";
    QTest::newRow("closed behind the hub") << false << "hub"
                                           << "hub";
    QTest::newRow("opener already closed") << false << "opener"
                                           << "";
    QTest::newRow("closed while a message box has the keyboard") << false << "away"
                                                                 << "opener";
}

void TstMainWindow::closingAWindowReturnsToItsOpener()
{
    QFETCH(bool, dialog);
    QFETCH(QString, beforehand);
    QFETCH(QString, front);
    MDIZntCor1 w;
    showMainWindow(w);
    auto* hub = new QLabel(QStringLiteral("hub"));
    WindowHost::showWindow(hub);
    auto* opener = new QLabel(QStringLiteral("opener"));
    WindowHost::showWindow(opener);
    auto* other = new QLabel(QStringLiteral("other"));
    WindowHost::showWindow(other);
    w.mdiArea()->setActiveSubWindow(hostedFrame(opener));
    QWidget* child = dialog ? static_cast<QWidget*>(new QDialog) : new QLabel(QStringLiteral("list"));
    WindowHost::showWindow(child);
    QCOMPARE(w.mdiArea()->activeSubWindow(), hostedFrame(child));
    if (beforehand == QLatin1String("hub"))
        w.mdiArea()->setActiveSubWindow(hostedFrame(hub));
    if (beforehand == QLatin1String("opener")) {
        opener->close();
        QTRY_COMPARE(windowCount(w), 3);
        w.mdiArea()->setActiveSubWindow(hostedFrame(child));
    }
    if (beforehand == QLatin1String("away")) {
        // As a message box of the closing window does: the area's window is no longer active.
        QEvent away(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &away);
        QVERIFY(!w.mdiArea()->activeSubWindow());
    }
    if (auto* d = qobject_cast<QDialog*>(child))
        d->accept();
    else
        child->close();
    QTRY_COMPARE(windowCount(w), beforehand == QLatin1String("opener") ? 2 : 3);
    if (beforehand == QLatin1String("away")) {
        QEvent back(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &back);
    }
    if (front.isEmpty()) {
        // Nothing to return to: one of the windows still open comes to the front.
        QCoreApplication::processEvents();
        QVERIFY(w.mdiArea()->activeSubWindow() != nullptr);
        return;
    }
    QTRY_COMPARE(w.mdiArea()->activeSubWindow(), hostedFrame(front == QLatin1String("hub") ? hub : opener));
}

// A window already open brought forward for another (an open account master asked for again from
// a document) gives the keyboard back to that one when it closes, not to the window that first
// opened it.
void TstMainWindow::broughtForwardReturnsToTheNewOpener()
{
    MDIZntCor1 w;
    showMainWindow(w);
    auto* first = new QLabel(QStringLiteral("first"));
    WindowHost::showWindow(first);
    auto* master = new QLabel(QStringLiteral("master"));
    WindowHost::showWindow(master);
    auto* document = new QLabel(QStringLiteral("document"));
    WindowHost::showWindow(document);
    QCOMPARE(w.mdiArea()->activeSubWindow(), hostedFrame(document));
    WindowHost::bringForward(master);
    QCOMPARE(w.mdiArea()->activeSubWindow(), hostedFrame(master));
    master->close();
    QTRY_COMPARE(windowCount(w), 2);
    QTRY_COMPARE(w.mdiArea()->activeSubWindow(), hostedFrame(document));
}

// Escape or Ctrl+F4 in a box with typing closes the window through its Close without the box's
// leave check (which would show a message while the window goes), as a click on Close does.
void TstMainWindow::closeKeysRunNoLeaveCheck_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier);
}

void TstMainWindow::closeKeysRunNoLeaveCheck()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MDIZntCor1 w;
    showMainWindow(w);
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* box = new QLineEdit(window);
    layout->addWidget(box);
    QPushButton* close = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), window);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, window, &QWidget::close);
    int checks = 0;
    connect(box, &QLineEdit::editingFinished, window, [&checks] {
        if (!FormButtons::focusGoesToLeaving())
            ++checks;
    });
    QPointer<QWidget> guard(window);
    WindowHost::showWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    QTest::keyClicks(box, "7");
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QCOMPARE(checks, 0);
}

void TstMainWindow::escapePressesCloseOrCancel_data()
{
    QTest::addColumn<QStringList>("buttons"); // captions; a leading "-" disables, "~" hides
    QTest::addColumn<bool>("editing");        // a grid cell's editor has the keyboard
    QTest::addColumn<QString>("pressed");     // the button Escape pressed; "": none
    QTest::newRow("close") << QStringList{"&Save", "C&lose"} << false << "C&lose";
    QTest::newRow("cancel only") << QStringList{"&Ok", "&Cancel"} << false << "&Cancel";
    QTest::newRow("cancel and close: close") << QStringList{"&Cancel", "C&lose"} << false << "C&lose";
    QTest::newRow("close disabled: nothing") << QStringList{"&Cancel", "-C&lose"} << false << "";
    QTest::newRow("close hidden: cancel") << QStringList{"&Cancel", "~C&lose"} << false << "&Cancel";
    QTest::newRow("neither") << QStringList{"&Ok"} << false << "";
    QTest::newRow("a grid's editor first") << QStringList{"C&lose"} << true << "";
}

// Escape in a window that is not a dialog presses its Close, else its Cancel, as Escape rejects a
// dialog; a control that takes Escape itself (a grid's editor) keeps it.
void TstMainWindow::escapePressesCloseOrCancel()
{
    QFETCH(QStringList, buttons);
    QFETCH(bool, editing);
    QFETCH(QString, pressed);
    MDIZntCor1 w;
    showMainWindow(w);
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* box = new QLineEdit(window);
    auto* grid = new QTableWidget(2, 2, window);
    layout->addWidget(box);
    layout->addWidget(grid);
    QStringList clicked;
    for (QString caption : buttons) {
        const QChar mark = caption.at(0);
        if (mark == u'-' || mark == u'~')
            caption.remove(0, 1);
        QPushButton* b = FormButtons::make(caption, caption, window);
        layout->addWidget(b);
        b->setEnabled(mark != u'-');
        b->setVisible(mark != u'~');
        connect(b, &QPushButton::clicked, window, [&clicked, caption] { clicked << caption; });
    }
    WindowHost::showWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget* focus = box;
    if (editing) {
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        grid->setItem(0, 0, new QTableWidgetItem);
        grid->editItem(grid->item(0, 0));
        focus = QApplication::focusWidget();
        QVERIFY(focus && focus != grid && grid->isAncestorOf(focus));
    } else {
        box->setFocus();
    }
    QTest::keyClick(focus, Qt::Key_Escape);
    QCOMPARE(clicked.join(u'|'), pressed);
    if (editing) {
        // The editor closed; the next Escape, in the grid, closes the window.
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Escape);
        QCOMPARE(clicked.join(u'|'), QString("C&lose"));
    }
    // An Escape with Ctrl or Shift is not the window's.
    clicked.clear();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(clicked.size(), 0);
}

void TstMainWindow::windowOpenedFromAModalDialog_data()
{
    QTest::addColumn<bool>("progress"); // the modal window is a progress display
    QTest::newRow("dialog") << false;
    QTest::newRow("progress display") << true;
}

// A window opened while a modal dialog runs (the preview of a label print) opens over the dialog,
// modal in its turn, in front and with the keyboard; the dialog has the front again when it
// closes. A progress display is not such a dialog: the window opens in the work area.
void TstMainWindow::windowOpenedFromAModalDialog()
{
    QFETCH(bool, progress);
    MDIZntCor1 w;
    showMainWindow(w);
    std::unique_ptr<QDialog> dialog(progress ? new QProgressDialog(&w) : new QDialog(&w));
    dialog->setModal(true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* preview = new QLineEdit;
    QPointer<QWidget> guard(preview);
    WindowHost::showWindow(preview);
    if (progress) {
        QCOMPARE(hostedFrame(preview)->mdiArea(), w.mdiArea());
        return;
    }
    QCOMPARE(windowCount(w), 0);
    QVERIFY(preview->isWindow());
    QCOMPARE(preview->parentWidget(), dialog.get());
    QCOMPARE(QApplication::activeModalWidget(), preview);
    QVERIFY(QTest::qWaitForWindowActive(preview));
    preview->close();
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(QApplication::activeModalWidget(), dialog.get());
}

void TstMainWindow::toolbarMessages()
{
    MDIZntCor1 w;
    VMChkRgt::UnlockAllMenus(&w);
    MsgRecorder msgs;
    w.action("tbrSale")->trigger();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select the company then proceed."));
    QCOMPARE(msgs.last().title, QStringLiteral("Informative message."));
    g().intCompId = 1;
    g().intUserId = 4;
    registerStandIn(QStringLiteral("RptBS"), true);
    w.action("tbrBalanceSheet")->setEnabled(true);
    w.action("tbrBalanceSheet")->trigger();
    FormRegistry::remove(QStringLiteral("RptBS"));
    QCOMPARE(msgs.last().text, QStringLiteral("This short cut is for user 'su' only"));
    QCOMPARE(msgs.last().title, QStringLiteral("User 'su' is not log in"));
    QCOMPARE(windowCount(w), 0);
}

void TstMainWindow::logOutRefusedWhileWindowsOpen()
{
    openCompany();
    MDIZntCor1 w;
    w.showCompanyStatus("Shree Traders (1)", "01-Apr-2024 - 31-Mar-2025");
    g().intUserId = -1;
    g().intLoggedIn = -1;
    w.openForm(QStringLiteral("frmAbout"));
    MsgRecorder msgs;
    w.action("mnuLogOut")->trigger();
    QVERIFY(msgs.last().text.startsWith("About\n"));
    QCOMPARE(msgs.last().title, QStringLiteral("Some forms are opened."));
    QCOMPARE(g().intCompId, 1);
    QCOMPARE(g().intUserId, -1);
    QCOMPARE(w.companyStatus(), QStringLiteral("Shree Traders (1)"));

    delete w.mdiArea()->subWindowList().first();
    w.action("mnuLogOut")->trigger();
    QCOMPARE(g().intCompId, 0);
    QCOMPARE(g().intUserId, 0);
    QCOMPARE(w.companyStatus(), QString());
    QCOMPARE(w.userStatus(), QStringLiteral("User: Not log in."));
    w.action("mnuLogOut")->trigger();
    QCOMPARE(msgs.last().text, QStringLiteral("Nobody is logged in"));
}

// After Log Out a menu whose items are all locked does not open at all.
void TstMainWindow::logOutClosesMenusOfLockedItems()
{
    openCompany();
    ReportForms::registerForms();
    MsgRecorder msgs;
    MDIZntCor1 w;
    VMChkRgt::UnlockAllMenus(&w);
    w.refreshAvailability();
    g().intUserId = -1;
    g().intLoggedIn = -1;
    QVERIFY(w.action("mnuReports0")->isEnabled());
    w.action("mnuLogOut")->trigger();
    QStringList open;
    for (const char* menu : {"mnuReports0", "mnuMIS0"}) {
        QMenu* m = w.action(menu)->menu();
        QVERIFY(m);
        for (QAction* a : m->actions())
            if (a->isEnabled() && !a->isSeparator())
                open << a->objectName();
        if (w.action(menu)->isEnabled())
            open << menu;
    }
    QCOMPARE(open, QStringList());
}

void TstMainWindow::lockKeys_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<quint32>("native");
    QTest::addColumn<QString>("status");
    QTest::newRow("X11, both on") << "xcb" << quint32(0x12) << "NUM|CAPS";
    QTest::newRow("X11, Num Lock on, Shift held") << "xcb" << quint32(0x11) << "NUM|";
    QTest::newRow("X11, both off") << "xcb" << quint32(0x04) << "|";
    QTest::newRow("Windows, Caps Lock on") << "windows" << quint32(0x101) << "|CAPS";
    QTest::newRow("Windows, Num Lock on") << "windows" << quint32(0x200) << "NUM|";
    // A platform whose bits are not known leaves the panels as they were.
    QTest::newRow("unknown platform") << "wayland" << quint32(0x12) << "NUM|CAPS";
}

// The status bar shows NUM and CAPS only while the keys are on.
void TstMainWindow::lockKeys()
{
    QFETCH(QString, platform);
    QFETCH(quint32, native);
    QFETCH(QString, status);
    MDIZntCor1 w;
    QCOMPARE(w.lockKeysStatus(), QStringLiteral("|")); // nothing known before a key is typed
    w.showLockKeys(LockKeys::fromNative(QStringLiteral("xcb"), 0x12));
    w.showLockKeys(LockKeys::fromNative(platform, native));
    QCOMPARE(w.lockKeysStatus(), status);
}

ZENTAVO_TEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
