// What a new user meets in the real main window on a 1366x768 screen: frames that go with their
// forms, windows placed inside the work area, items without a window disabled, Close and Cancel
// that check nothing, a preview that does not maximize the forms after it, captions and rows shown
// whole, one Enter to pick from a list, a refused password typed again, and the company selection
// in front after the first company is made.
#include "AccountForms.h"
#include "BillWiseForms.h"
#include "CompanyStore.h"
#include "Dialogs.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MsgRecorder.h"
#include "ProductForms.h"
#include "RateForms.h"
#include "SalesForms.h"
#include "SettingsForms.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TitleFit.h"
#include "VMChkRgt.h"
#include "WindowHost.h"
#include "YearSession.h"
#include "db/Query.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

void registerEveryFirstUseForm()
{
    ShellForms::registerForms();
    AccountForms::registerForms();
    BillWiseForms::registerForms();
    ProductForms::registerForms();
    RateForms::registerForms();
    SettingsForms::registerForms();
}

void openFirstUseCompany()
{
    MsgRecorder quiet;
    CompanyStore::createCompany({{QStringLiteral("NewName"), QStringLiteral("Shree Traders")}},
                                QDate(2024, 4, 1), QDate(2025, 3, 31));
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    g().intUserId = -1;
    g().intLoggedIn = -1;
}

// The main window as a shop has it: shown on a 1366x768 screen, the menus unlocked.
std::unique_ptr<MDIZntCor1> firstUseWindow()
{
    auto w = ShellFixture::shownOnScreen();
    if (!w)
        return nullptr;
    VMChkRgt::UnlockAllMenus(w.get());
    w->refreshAvailability();
    return w;
}

// The first company made and its year opened, in the main window as a shop has it.
std::unique_ptr<MDIZntCor1> firstUseCompanyWindow()
{
    openFirstUseCompany();
    return firstUseWindow();
}

QWidget* chooseItem(MDIZntCor1& w, const char* item)
{
    QAction* a = w.action(QString::fromLatin1(item));
    if (!a || !a->isEnabled())
        return nullptr;
    a->trigger();
    QMdiSubWindow* sub = w.mdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

int frameCount(const MDIZntCor1& w)
{
    return int(w.mdiArea()->subWindowList().size());
}

QMdiSubWindow* frameOf(QWidget* form)
{
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

} // namespace

class TstFirstUse : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ShellFixture::startFresh();
        registerEveryFirstUseForm();
    }
    void cleanup()
    {
        TestSeams::reset();
        ShellFixture::finish();
    }

    void framesCloseWithTheirForms_data();
    void framesCloseWithTheirForms();
    void windowsOpenInsideTheArea();
    void keyboardStaysInTheWindowLeftOpen();
    void unbuiltItemsAndTheirMenusDisabled();
    void routedItemsFollowTheirOwnWindow();
    void closeChecksNothing();
    void closeAsksOnceBeforeDroppingTyping();
    void newWithNothingTypedClosesWithoutAsking();
    void previewLeavesFormsTheirSize();
    void captionsAndYearRowsShowWhole();
    void oneEnterPicksFromAList();
    void refusedPasswordTypedAgain();
    void selectionFollowsTheFirstCompany();
};

void TstFirstUse::framesCloseWithTheirForms_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::newRow("account groups, Close") << "mnuActGrpMst1"
                                           << "cmdClose";
    QTest::newRow("accounts, Close") << "mnuActMst1"
                                     << "cmdClose";
    QTest::newRow("price list, Cancel") << "mnuPrdPricelst2"
                                        << "CmdCancel";
}

void TstFirstUse::framesCloseWithTheirForms()
{
    QFETCH(QString, item);
    QFETCH(QString, button);
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* form = chooseItem(*w, item.toLatin1().constData());
    QVERIFY(form);
    QCOMPARE(frameCount(*w), 1);
    auto* press = form->findChild<QPushButton*>(button);
    QVERIFY(press);
    QTest::mouseClick(press, Qt::LeftButton);
    QTRY_COMPARE(frameCount(*w), 0);
}

void TstFirstUse::windowsOpenInsideTheArea()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    const QRect area = w->mdiArea()->viewport()->rect();
    for (const char* item : {"mnuActMst1", "mnuActGrpMst1", "mnuPrdmst1", "mnuPref1"}) {
        QWidget* form = chooseItem(*w, item);
        QVERIFY2(form, item);
        const QRect frame = frameOf(form)->geometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 outside %6x%7")
                                                      .arg(QLatin1String(item))
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
    }
    // A window handed over larger than the area is made to fit it.
    auto* big = new QLabel(QStringLiteral("wide"));
    big->resize(2400, 1600);
    WindowHost::showWindow(big);
    QVERIFY(area.contains(frameOf(big)->geometry()));
}

// Esc closes the window on top; the keyboard goes on in the window under it, without a click.
void TstFirstUse::keyboardStaysInTheWindowLeftOpen()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    MsgRecorder msgs;
    QWidget* under = chooseItem(*w, "mnuActGrpMst1");
    QVERIFY(under);
    QWidget* top = chooseItem(*w, "mnuPrdmst1");
    QVERIFY(top && top != under);
    QTRY_VERIFY(top->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(frameCount(*w), 1);
    QTRY_VERIFY(QApplication::focusWidget() && under->isAncestorOf(QApplication::focusWidget()));
}

void TstFirstUse::unbuiltItemsAndTheirMenusDisabled()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    // The routed entry windows are not in this build: their items, the toolbar buttons and a
    // submenu of nothing but such items stay disabled.
    for (const char* item : {"mnuSales1", "mnuPurch1", "mnuDC1", "mnuSalRet1", "mnuPurRet1", "mnuPI1",
                             "tbrSale", "tbrPurchase", "mnuHot0", "mnuHotSalRpt1"})
        QVERIFY2(!w->action(QString::fromLatin1(item))->isEnabled(), item);
    for (const char* item : {"mnuMain0", "OthEnt0", "mnuActStk1", "mnuActMst1"})
        QVERIFY2(w->action(QString::fromLatin1(item))->isEnabled(), item);
    // Rights that lock and unlock again leave an empty menu disabled.
    VMChkRgt::LockMenusAtStart(w.get());
    VMChkRgt::UnlockAllMenus(w.get());
    QVERIFY(!w->action(QStringLiteral("mnuHot0"))->isEnabled());
    QVERIFY(w->action(QStringLiteral("mnuMain0"))->isEnabled());

    // A request for a window not built names it by its caption, never by its class.
    MsgRecorder msgs;
    QVERIFY(!w->openForm(
        FormRequest{.formName = QStringLiteral("FrmPurNew"), .menuName = QStringLiteral("mnuPurch1")}));
    QCOMPARE(msgs.last().text,
             QString("The window 'Purchase' is not available in this version of the program."));
    QVERIFY(!w->openForm(FormRequest{.formName = QStringLiteral("FrmCMPrdTax")}));
    QCOMPARE(msgs.last().text, QString("This window is not available in this version of the program."));
    // So is an entry form that the company's settings name and this program does not know.
    db::exec(g().cnSet, "UPDATE FormDef SET FormName = 'frmNoSuchForm' WHERE MenuName = 'mnuSales1'");
    QVERIFY(!w->ShowForm(g().cnSet, g().cnSet1, QStringLiteral("mnuSales1")));
    QCOMPARE(msgs.last().text,
             QString("The entry form chosen for 'Sales Invoice' is not known to this program. "
                     "Please choose another in 'Utilities\\Entry Form Setting'."));
}

// Close is never held up by a check of the box it leaves.
// With the sales window built and the purchase window not, each routed item follows the window
// that the company's entry-form setting names for it. (An item with no setting stays, so that
// choosing it says the setting is missing.)
void TstFirstUse::routedItemsFollowTheirOwnWindow()
{
    SalesForms::registerForms();
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    for (const char* item : {"mnuSales1", "tbrSale"})
        QVERIFY2(w->action(QString::fromLatin1(item))->isEnabled(), item);
    for (const char* item : {"mnuPurch1", "tbrPurchase"})
        QVERIFY2(!w->action(QString::fromLatin1(item))->isEnabled(), item);
    FormRegistry::remove(QStringLiteral("FrmSalBilNew"));
}

void TstFirstUse::closeChecksNothing()
{
    auto w = firstUseWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* form = chooseItem(*w, "mnuAddComp1");
    QVERIFY(form);
    auto* to = form->findChild<QDateEdit*>(QStringLiteral("DTPToDt"));
    to->setDate(to->date().addYears(2));
    to->setFocus();
    QTRY_VERIFY(to->hasFocus());
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdclose")), Qt::LeftButton);
    QTRY_COMPARE(frameCount(*w), 0);
    QCOMPARE(msgs.count(), 0);
}

// Close with a new account typed and not saved asks once; No keeps the window and the typing.
void TstFirstUse::closeAsksOnceBeforeDroppingTyping()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* accounts = chooseItem(*w, "mnuActMst1");
    QVERIFY(accounts);
    QTest::mouseClick(accounts->findChild<QPushButton*>(QStringLiteral("cmdNew")), Qt::LeftButton);
    accounts->findChild<QLineEdit*>(QStringLiteral("txtActName"))->setText(QStringLiteral("Mehta Stores"));
    msgs.clear();
    msgs.queueAnswer(Msg::Answer::No);
    QTest::mouseClick(accounts->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("What you typed is not saved. Close without saving it?"));
    QCOMPARE(frameCount(*w), 1);
    QCOMPARE(accounts->findChild<QLineEdit*>(QStringLiteral("txtActName"))->text(), QString("Mehta Stores"));
    QTest::mouseClick(accounts->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QCOMPARE(msgs.count(), 2);
    QTRY_COMPARE(frameCount(*w), 0);
}

// New, and Escape with nothing typed: the window closes without the question; New, a name typed,
// and Escape: it asks.
void TstFirstUse::newWithNothingTypedClosesWithoutAsking()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* accounts = chooseItem(*w, "mnuActMst1");
    QVERIFY(accounts);
    QTest::mouseClick(accounts->findChild<QPushButton*>(QStringLiteral("cmdNew")), Qt::LeftButton);
    QTRY_VERIFY(QApplication::focusWidget());
    msgs.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(frameCount(*w), 0);
    QCOMPARE(msgs.count(), 0);

    accounts = chooseItem(*w, "mnuActMst1");
    QVERIFY(accounts);
    QTest::mouseClick(accounts->findChild<QPushButton*>(QStringLiteral("cmdNew")), Qt::LeftButton);
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mehta"));
    msgs.queueAnswer(Msg::Answer::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("What you typed is not saved. Close without saving it?"));
    QCOMPARE(frameCount(*w), 1);
    QTest::mouseClick(accounts->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QTRY_COMPARE(frameCount(*w), 0);
}

// A maximized preview leaves the forms opened after it their own size, and comes to the front.
void TstFirstUse::previewLeavesFormsTheirSize()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* report = chooseItem(*w, "mnuOpBalReg2");
    QVERIFY(report);
    auto* preview = new QLabel(QStringLiteral("preview"));
    preview->setWindowState(Qt::WindowMaximized);
    WindowHost::showWindow(preview);
    QCOMPARE(w->mdiArea()->activeSubWindow(), frameOf(preview));
    QVERIFY(frameOf(preview)->isMaximized());

    QWidget* groups = chooseItem(*w, "mnuActGrpMst1");
    QVERIFY(groups);
    QVERIFY(!frameOf(groups)->isMaximized());
    QVERIFY(frameOf(groups)->width() < w->mdiArea()->viewport()->width());
    QVERIFY(!frameOf(report)->isMaximized());
    w->mdiArea()->setActiveSubWindow(frameOf(report));
    QVERIFY(!frameOf(report)->isMaximized());
}

void TstFirstUse::captionsAndYearRowsShowWhole()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* login = chooseItem(*w, "mnuLogIn");
    QVERIFY(login);
    QCOMPARE(login->windowTitle(), QString("Login Zentavo - Standard"));
    QVERIFY(frameOf(login)->width() >= TitleFit::widthFor(login->windowTitle()));
    frameOf(login)->close();

    // The year row under its company is not cut off.
    YearSession::closeYear();
    QWidget* select = chooseItem(*w, "mnuSelComp");
    QVERIFY(select);
    auto* tree = select->findChild<QTreeWidget*>(QStringLiteral("TvwNewOld"));
    tree->expandAll();
    QTreeWidgetItem* year = tree->topLevelItem(0)->child(0);
    QVERIFY(year);
    const int needed = tree->fontMetrics().horizontalAdvance(year->text(0));
    QVERIFY2(tree->visualItemRect(year).width() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(tree->visualItemRect(year).width()).arg(needed)));
    QVERIFY(!tree->horizontalScrollBar()->isVisible());

    // A message box is as wide as its caption.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Validation message"), QStringLiteral("No."));
    TitleFit::fitMessageBox(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.width() >= TitleFit::widthFor(box.windowTitle()));

    // A dialog of a window (three short boxes under a long caption) is as wide as its caption.
    QWidget* products = chooseItem(*w, "mnuPrdmst1");
    QVERIFY(products);
    QString caption;
    int width = 0;
    int laidOutWidth = 0;
    Dialogs::answer(QStringLiteral("FrmMGroupAddMaster"), [&](QDialog& d) {
        caption = d.windowTitle();
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        width = d.width();
        laidOutWidth = d.sizeHint().width();
        d.reject();
    });
    auto* add = products->findChild<QPushButton*>(QStringLiteral("CmdMAdd"));
    QVERIFY(add);
    add->click();
    QCOMPARE(caption, QStringLiteral("Add/Edit Main Group Master"));
    QVERIFY2(laidOutWidth < TitleFit::widthFor(caption), "the boxes alone make the dialog narrower");
    QVERIFY2(width >= TitleFit::widthFor(caption),
             qPrintable(QStringLiteral("%1 < %2").arg(width).arg(TitleFit::widthFor(caption))));
}

void TstFirstUse::oneEnterPicksFromAList()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* accounts = chooseItem(*w, "mnuActMst1");
    QVERIFY(accounts);
    int result = -1;
    Dialogs::answer(QStringLiteral("frmSrchAct"), [&result](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvS"));
        QVERIFY(list && list->topLevelItemCount() > 0);
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        result = d.result();
    });
    QTest::mouseClick(accounts->findChild<QPushButton*>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!accounts->findChild<QLineEdit*>(QStringLiteral("txtActName"))->text().isEmpty());
}

void TstFirstUse::refusedPasswordTypedAgain()
{
    auto w = firstUseCompanyWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    QWidget* login = chooseItem(*w, "mnuLogIn");
    QVERIFY(login);
    auto* password = login->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    login->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("nobody"));
    password->setText(QStringLiteral("wrong"));
    QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(msgs.count() > 0);
    QCOMPARE(password->text(), QString());
    QTRY_VERIFY(password->hasFocus());
}

void TstFirstUse::selectionFollowsTheFirstCompany()
{
    auto w = firstUseWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    w->load();
    QWidget* form = w->mdiArea()->activeSubWindow() ? w->mdiArea()->activeSubWindow()->widget() : nullptr;
    QVERIFY(form);
    QCOMPARE(form->objectName(), QString("frmCompInfo"));
    form->findChild<QLineEdit*>(QStringLiteral("txtname"))->setText(QStringLiteral("Shree Traders"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdsave")), Qt::LeftButton);
    QTRY_COMPARE(frameCount(*w), 1);
    QCOMPARE(w->mdiArea()->activeSubWindow()->widget()->objectName(), QString("frmSelZntCor1"));
}

ZENTAVO_TEST_MAIN(TstFirstUse)
#include "tst_firstuse.moc"
