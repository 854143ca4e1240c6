// The windows' own behaviour: the login form's OK and Close, the rights editor's tree ticking and
// save, the user list's delete and the edit/delete password form's refusal.
#include "LoginFixture.h"
#include "MsgRecorder.h"
#include "PasswordChanges.h"
#include "TestMain.h"
#include "UserMngCor1.h"
#include "UserStore.h"
#include "VMChkRgt.h"
#include "db/Query.h"
#include "frmChnPwdEdt.h"
#include "frmLoginCor1.h"
#include "frmUserMaster.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Returns the first match in the tree, or null when there is none; the rights test uses that null
// to show that an item is not offered.
QTreeWidgetItem* findItem(QTreeWidget* tree, const QString& text)
{
    // Without MatchRecursive only the top-level nodes would be searched, and the menu items lie
    // deeper.
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// The tests work the real forms by clicks and keys and find their controls by object name, so
// renaming a control breaks them. What a form did is read from its own widgets, the recorded
// messages, the globals and the database. Each test has its own fixture, so none relies on a login
// or a user left by another.
class TstLoginForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loginOkAndClose();
    void loginAtTheKeyboard();
    void rightsEditorTicksAndSaves();
    void userListDeletes();
    void rightsTreePictures();
    void editDeletePasswordTooLong();
};

void TstLoginForms::loginOkAndClose()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, "Secret");
    VMChkRgt::LockMenusAtStart(f.window.get());
    MsgRecorder msgs;
    // Declared after the fixture, so it is destroyed before the window it was handed.
    frmLoginCor1 form(f.window.get());
    form.show();
    QCOMPARE(form.securityCode(), QString("Zentavo Core 1.2"));
    auto* name = form.findChild<QLineEdit*>("txtUserName");
    auto* pass = form.findChild<QLineEdit*>("txtPassword");
    QCOMPARE(name->text(), QString("su"));
    QCOMPARE(pass->echoMode(), QLineEdit::Password);
    // The spy counts only what is emitted after it is connected, so it is made before the first
    // click.
    QSignalSpy loggedIn(&form, &frmLoginCor1::loggedIn);

    pass->setText("wrong");
    QTest::mouseClick(form.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    // A refused login keeps the form open for another try and does not emit loggedIn.
    QVERIFY(form.isVisible());
    QCOMPARE(msgs.last().text, QString("User name or Password is not correct..!"));
    QCOMPARE(loggedIn.count(), 0);

    pass->setText("Secret");
    QTest::mouseClick(form.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    // A login that succeeds closes the form and emits the signal once.
    QVERIFY(!form.isVisible());
    QCOMPARE(loggedIn.count(), 1);
    QCOMPARE(g().intUserId, -1);
    QVERIFY(f.action("mnuSales1")->isEnabled());

    frmLoginCor1 second(f.window.get());
    second.show();
    // Close on a second form must not touch the login already made: the id stays -1.
    QTest::mouseClick(second.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    QVERIFY(!second.isVisible());
    QCOMPARE(g().intUserId, -1);
}

// The operator's keys: name, Tab, password, then Enter moves on to OK as Tab does (no login yet);
// Enter on OK logs in.
void TstLoginForms::loginAtTheKeyboard()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, "Secret");
    VMChkRgt::LockMenusAtStart(f.window.get());
    MsgRecorder msgs;
    frmLoginCor1 form(f.window.get());
    form.show();
    form.activateWindow();
    // Keyboard focus exists only in the active window, and activation arrives later through the
    // event loop. Without the wait focusWidget() could still be null.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* name = form.findChild<QLineEdit*>("txtUserName");
    auto* pass = form.findChild<QLineEdit*>("txtPassword");
    QSignalSpy loggedIn(&form, &frmLoginCor1::loggedIn);
    // The form opens in the name box with "su" selected: a name typed replaces it.
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->selectedText(), QString("su"));
    // The keys go to whatever has the focus and not to a named box, so a wrong tab order fails the
    // test.
    QTest::keyClicks(QApplication::focusWidget(), "su");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pass);
    QTest::keyClicks(QApplication::focusWidget(), "Secret");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The first Enter has only moved the focus to OK; the count of 0 on the next line shows that
    // it did not log in.
    QCOMPARE(QApplication::focusWidget(), form.findChild<QPushButton*>("cmdOK"));
    QCOMPARE(loggedIn.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(loggedIn.count(), 1);
    QVERIFY(!form.isVisible());
    QCOMPARE(g().intUserId, -1);
    QCOMPARE(msgs.last().text, QString("Welcome su"));
}

void TstLoginForms::rightsEditorTicksAndSaves()
{
    LoginFixture f;
    const int ravi = f.addUser("Ravi", "pw");
    // One right is stored beforehand, to be seen ticked when the tree loads and kept by the save.
    f.grant(ravi, "mnuPurch1");
    MsgRecorder msgs;
    UserMngCor1 form(f.window.get());
    form.show();
    auto* show = form.findChild<QPushButton*>("cmdLoadRights");
    auto* save = form.findChild<QPushButton*>("CmdSave");
    // Nothing can be saved before a user's rights are loaded. Once they are, Save is enabled and
    // Show disabled, and the save swaps them back.
    QVERIFY(!save->isEnabled());
    // Show without a chosen user only gives a message.
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(msgs.last().text, QString("Select User "));

    auto* users = form.findChild<QComboBox*>("Combo1");
    QCOMPARE(users->count(), 1);
    users->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it itself.
    Q_EMIT users->activated(0);
    form.findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(save->isEnabled());
    QVERIFY(!show->isEnabled());
    QVERIFY(form.findChild<QLineEdit*>("Text1")->text().isEmpty());

    auto* tree = form.findChild<QTreeWidget*>("TreeView1");
    QCOMPARE(findItem(tree, "Purchase Invoice")->checkState(0), Qt::Checked);
    QVERIFY(!findItem(tree, "Log In")); // not subject to rights
    // Ticking a submenu ticks the items under it, here Day Book and Tax & Duty. Sales Invoice,
    // which is not under it, stays unticked.
    findItem(tree, "Sales Reports")->setCheckState(0, Qt::Checked);
    for (const char* text : {"MainMenu", "Entries", "Sales Reports", "Day Book", "Tax & Duty"})
        QVERIFY2(findItem(tree, text)->checkState(0) == Qt::Checked, text);
    QCOMPARE(findItem(tree, "Sales Invoice")->checkState(0), Qt::Unchecked);

    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(msgs.last().text, QString("Rights saved."));
    QVERIFY(!save->isEnabled());
    QVERIFY(show->isEnabled());
    QStringList stored = UserStore::rights(g().cnSec, 1, ravi, "Zentavo Core 1.2");
    // The list is compared in order. It holds the ticked branches as well as the single items, and
    // mnuSales1 is absent because it was not ticked.
    QCOMPARE(stored, (QStringList{"M", "OthEnt0", "mnuPurch1", "mnuSalRpt1", "mnuSalDay2", "mnuSalTax2"}));
}

// The rights tree's nodes come open (an open folder), a fourth-level item as a leaf; closing a
// node shows a closed folder, opening it again an open one.
void TstLoginForms::rightsTreePictures()
{
    LoginFixture f;
    f.addUser("Ravi", "pw");
    // A branch four levels deep under a menu of the window.
    QMenu* menu = f.window->menuBar()->addMenu("Deep");
    menu->setObjectName("mnuDeep0");
    // Each pass goes into the submenu it has just added, so the branch runs Deep, Level 1 to Level
    // 4, and Leaf goes into the last one.
    for (int level = 1; level <= 4; ++level) {
        menu = menu->addMenu(QString("Level %1").arg(level));
        menu->setObjectName(QString("mnuDeep%1").arg(level));
    }
    // The branch has to be complete before Show loads the tree.
    menu->addAction("Leaf")->setObjectName("mnuDeepLeaf5");
    UserMngCor1 form(f.window.get());
    form.show();
    auto* users = form.findChild<QComboBox*>("Combo1");
    users->setCurrentIndex(0);
    Q_EMIT users->activated(0);
    form.findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
    QTest::mouseClick(form.findChild<QPushButton*>("cmdLoadRights"), Qt::LeftButton);
    auto* tree = form.findChild<QTreeWidget*>("TreeView1");
    // QIcon has no equality operator, so the icons are drawn at 16 pixels and compared as images.
    const auto picture = [&form](QStyle::StandardPixmap p) {
        return form.style()->standardIcon(p).pixmap(16).toImage();
    };
    const auto shows = [&](const char* text) { return findItem(tree, text)->icon(0).pixmap(16).toImage(); };
    // If the style drew two of these alike, the checks below would prove nothing, so the pictures
    // are first shown to differ.
    QVERIFY(picture(QStyle::SP_DirOpenIcon) != picture(QStyle::SP_DirClosedIcon));
    QVERIFY(picture(QStyle::SP_DirOpenIcon) != picture(QStyle::SP_FileIcon));
    for (const char* text : {"MainMenu", "Deep", "Level 1", "Level 3", "Leaf"})
        QVERIFY2(shows(text) == picture(QStyle::SP_DirOpenIcon), text);
    // The file picture does not mean a node without children: Level 4 holds Leaf and still gets
    // it, while Leaf shows the open folder.
    QVERIFY(shows("Level 4") == picture(QStyle::SP_FileIcon));
    QTreeWidgetItem* deep = findItem(tree, "Deep");
    QVERIFY(deep->isExpanded());
    // Closing and opening go through the tree widget, whose signals fire within the call, so the
    // picture can be checked at once.
    tree->collapseItem(deep);
    QVERIFY(shows("Deep") == picture(QStyle::SP_DirClosedIcon));
    tree->expandItem(deep);
    QVERIFY(shows("Deep") == picture(QStyle::SP_DirOpenIcon));
}

void TstLoginForms::userListDeletes()
{
    LoginFixture f;
    const int a = f.addUser("A", "a");
    // The right is there to show that deleting the user removes its rows in UserRights too.
    f.grant(a, "mnuSales1");
    MsgRecorder msgs;
    frmUserMaster list;
    auto* view = list.findChild<QTreeWidget*>("lvwTermMst");
    QCOMPARE(view->topLevelItemCount(), 1);
    QCOMPARE(view->topLevelItem(0)->text(1), QString("A"));
    // The answer is queued before the click, because the question is asked while the click is
    // being handled. No keeps the user in the list.
    msgs.queueAnswer(Msg::Answer::No);
    QTest::mouseClick(list.findChild<QPushButton*>("Command1_2"), Qt::LeftButton);
    QCOMPARE(view->topLevelItemCount(), 1);
    msgs.queueAnswer(Msg::Answer::Yes);
    QTest::mouseClick(list.findChild<QPushButton*>("Command1_2"), Qt::LeftButton);
    QCOMPARE(view->topLevelItemCount(), 0);
    // Deleting the last user brings the message for an empty list, and two of the buttons are
    // disabled since no row is left to act on.
    QCOMPARE(msgs.last().text, QString("There is no record in the User master"));
    QVERIFY(!list.findChild<QPushButton*>("Command1_1")->isEnabled());
    QVERIFY(!list.findChild<QPushButton*>("Command1_2")->isEnabled());
    QCOMPARE(db::scalar(g().cnSec, "Select count(*) from UserRights").toInt(), 0);
}

void TstLoginForms::editDeletePasswordTooLong()
{
    LoginFixture f;
    MsgRecorder msgs;
    {
        // With nobody logged in the form refuses already in its constructor: the message is there
        // and refused() is true before anything is shown.
        frmChnPwdEdt nobody;
        QVERIFY(nobody.refused());
        QCOMPARE(msgs.last().text, PasswordChanges::kNobodyLoggedIn);
    }
    // Setting the id is enough for the form to accept su; no login is run.
    g().intUserId = -1;
    frmChnPwdEdt form;
    QVERIFY(!form.refused());
    // 16 characters, one over the limit. The old password is left blank, as none is stored yet.
    form.findChild<QLineEdit*>("txtNewPass")->setText("1234567890123456");
    form.findChild<QLineEdit*>("txtConPass")->setText("1234567890123456");
    QTest::mouseClick(form.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QCOMPARE(msgs.last().text, PasswordChanges::kEditDeleteTooLong);
    // The refusal came before anything was written.
    QVERIFY(db::scalar(g().cnSys, "Select EditPass from NewMst").isNull());
    // One character fewer on the same form is accepted, so a refusal leaves it ready for another
    // try.
    form.findChild<QLineEdit*>("txtNewPass")->setText("123456789012345");
    form.findChild<QLineEdit*>("txtConPass")->setText("123456789012345");
    QTest::mouseClick(form.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QCOMPARE(msgs.last().text, PasswordChanges::kEditDeleteChanged);
    QVERIFY(PasswordChanges::editDeletePasswordMatches(g().cnSys, 1, "123456789012345"));
}

ZENTAVO_TEST_MAIN(TstLoginForms)
#include "tst_loginforms.moc"
