// Login, the rights it applies to the main window, the log-out and the edit/delete password.
#include "CompanySettings.h"
#include "Dialogs.h"
#include "LoginFixture.h"
#include "LoginService.h"
#include "MsgRecorder.h"
#include "PasswordChanges.h"
#include "Passwords.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VMChkRgt.h"
#include "db/Query.h"

#include <QLineEdit>

namespace {

// Passed as the security code to the logIn calls here. Rights rows stored under a different text
// do not count for it: userGetsOnlyItsRights grants mnuPurch1 under another one and the item stays
// locked.
const QString kSec = QStringLiteral("Zentavo Core 1.2");
// Items a user has only by right: expected visible but disabled for a user without rows and again
// after the log-out.
const QStringList kRightsItems{"mnuChPWD1",  "mnuRights1", "mnuSales1",  "mnuPurch1",
                               "mnuSalRpt1", "mnuSalDay2", "mnuSalTax2", "mnuPref1"};
// Items expected usable whoever is logged in, and after the log-out too; a lock that reached
// mnuLogIn would leave no way back in from the menu.
const QStringList kAlwaysItems{"mnuMain0",  "OthEnt0", "mnuUtil0", "mnuLogIn",
                               "mnuLogOut", "mnuExit", "mnuOld7"};

// A null action counts as not usable, so a missing item fails the check instead of crashing the
// test.
bool on(QAction* a)
{
    return a && a->isVisible() && a->isEnabled();
}

// Not the opposite of on(): a hidden or null action fails both. A locked item has to stay in the
// menu, greyed.
bool lockedShown(QAction* a)
{
    return a && a->isVisible() && !a->isEnabled();
}

} // namespace

// The tests build a fresh LoginFixture, act through LoginService, VMChkRgt or PasswordChanges, and
// then read the result in up to four places: the globals behind g(), the window's actions, the
// messages caught by MsgRecorder, and the stored columns. The fixture has to come first, since the
// calls after it use its window and the connections in g().
class TstLogin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a failed check has
    // returned early from the body and skipped the lines after it.
    void cleanup() { TestSeams::reset(); }
    void superuserTrimmedPasswordUnlocksEverything();
    void wrongPasswordChangesOnlyTheUser();
    void firstSuperuserLoginAsksNewPassword();
    void upperCaseSuIsAnOrdinaryUser();
    void userGetsOnlyItsRights();
    void userWithoutRowsIsLockedButLoggedIn();
    void userNameMustMatchExactly();
    void loginReadsNoEditPassFlag();
    void logoutRefusedWhileWindowsOpen();
    void logoutLocksMenus();
    void editDeletePassword_data();
    void editDeletePassword();
    void editDeletePasswordChangeKeepsSettings();
    void editDeletePasswordChangeChecks_data();
    void editDeletePasswordChangeChecks();
    void loginPasswordChange();
};

// The menus are locked before the login, so the items found usable afterwards were unlocked by it.
void TstLogin::superuserTrimmedPasswordUnlocksEverything()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, QStringLiteral("Secret"));
    // The column holds an Argon2 hash, so the password can be checked but not read back.
    QVERIFY(db::scalar(g().cnSys, "Select usPass from VMCompSettings").toString().startsWith("$argon2"));
    // Sets the start state: the status has no full stop here, while the text after a log-out ends
    // in one.
    VMChkRgt::LockMenusAtStart(f.window.get());
    QCOMPARE(VMChkRgt::UserStatus(), QString("User: Not log in"));
    QVERIFY(lockedShown(f.action("mnuSales1")));
    // The lock reaches a plain widget of the window as well as the menu actions.
    QVERIFY(!f.window->findChild<QWidget*>("cmdSpecialX")->isEnabled());
    QString shownStatus;
    VMChkRgt::setStatusHook([&](const QString& t) { shownStatus = t; });

    MsgRecorder msgs;
    // Blanks around both the name and the password are ignored for su. The empty last argument is
    // the new-password prompt, which is not needed once a password is stored.
    QVERIFY(
        LoginService::logIn(f.window.get(), kSec, QStringLiteral(" su "), QStringLiteral(" Secret "), {}));
    // su has the user id -1, where an ordinary user gets the id of its own row. intLoggedIn is a
    // flag: -1 for logged in, 0 for not.
    QCOMPARE(g().intUserId, -1);
    QCOMPARE(g().intLoggedIn, -1);
    for (const QString& name : kRightsItems + kAlwaysItems)
        QVERIFY2(on(f.action(name)), qPrintable(name));
    QVERIFY(f.toolbar()->isEnabled());
    QVERIFY(f.window->findChild<QWidget*>("cmdSpecialX")->isEnabled());
    // The name is shown as typed, not trimmed: "Welcome " followed by " su " gives the two blanks
    // in the middle and the one at the end.
    QCOMPARE(msgs.last().text, QString("Welcome  su "));
    QCOMPARE(msgs.last().title, QString("Login success."));
    QCOMPARE(shownStatus, QString("User:  su "));

    // A second login without a log-out between is accepted, and the status takes the name as typed
    // this time.
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "su", "Secret", {}));
    QCOMPARE(VMChkRgt::UserStatus(), QString("User: su"));
    // The hook holds shownStatus by reference, so it is removed before that local goes out of
    // scope.
    VMChkRgt::setStatusHook({});
}

void TstLogin::wrongPasswordChangesOnlyTheUser()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, QStringLiteral("Secret"));
    VMChkRgt::LockMenusAtStart(f.window.get());
    MsgRecorder msgs;
    // A planted id: finding 0 afterwards proves that the failed login cleared it, not that it was
    // 0 all along.
    g().intUserId = 5;
    // Differs from the stored password only in the case of the first letter, so this also shows
    // that the compare is case-sensitive.
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "su", "secret", {}));
    QCOMPARE(g().intUserId, 0);
    QCOMPARE(g().intLoggedIn, 0);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("User name or Password is not correct..!"));
    QCOMPARE(msgs.last().icon, Msg::Icon::Warning);
    QCOMPARE(msgs.last().title, QString("Login message"));
    // A failed login leaves the menus and the status text as LockMenusAtStart set them.
    QVERIFY(lockedShown(f.action("mnuSales1")));
    QCOMPARE(VMChkRgt::UserStatus(), QString("User: Not log in"));
}

// Three logins with the same empty entry take three paths: prompt cancelled, prompt answered, and
// no prompt because a password now exists. The counter "asked" tells them apart.
void TstLogin::firstSuperuserLoginAsksNewPassword()
{
    LoginFixture f;
    VMChkRgt::LockMenusAtStart(f.window.get());
    MsgRecorder msgs;
    // An empty entry does not log su in while no password is set: the prompt comes first.
    int asked = 0;
    // An empty optional means that the prompt was cancelled: the login fails.
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "su", "", [&]() -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    }));
    QCOMPARE(asked, 1);
    QCOMPARE(g().intLoggedIn, 0);
    QVERIFY(lockedShown(f.action("mnuSales1")));
    // Cancelling is silent and stores nothing. The column stays NULL, which is why the next login
    // prompts again.
    QCOMPARE(msgs.count(), 0);
    QVERIFY(db::scalar(g().cnSys, "Select usPass from VMCompSettings").isNull());

    // The text returned by the prompt becomes the password and logs su in at once, without a
    // second entry.
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "su", "", [&]() -> std::optional<QString> {
        ++asked;
        return QStringLiteral("Fresh1");
    }));
    QCOMPARE(g().intUserId, -1);
    QVERIFY(on(f.action("mnuSales1")));
    const QString stored = db::scalar(g().cnSys, "Select usPass from VMCompSettings").toString();
    QVERIFY(!stored.contains("Fresh1"));
    // The stored text is a hash, so the match goes through verify() and not through a plain
    // compare.
    QVERIFY(Passwords::verify(stored, "Fresh1"));
    // From now on the password is asked, not set again.
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "su", "", [&]() -> std::optional<QString> {
        ++asked;
        return QStringLiteral("Other");
    }));
    QCOMPARE(asked, 2);

    QCOMPARE(PasswordChanges::checkNewLoginPassword("abc", "abd").text, PasswordChanges::kNotSame);
    // The two entries count as the same once trimmed, so it is the missing password that is
    // reported, not a difference.
    QCOMPARE(PasswordChanges::checkNewLoginPassword("  ", "").text, PasswordChanges::kEmptyNew);
    // A blank at the end of one entry does not make the two differ.
    QVERIFY(PasswordChanges::checkNewLoginPassword("abc ", "abc").ok());
}

void TstLogin::upperCaseSuIsAnOrdinaryUser()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, QStringLiteral("Secret"));
    MsgRecorder msgs;
    // Only the lower-case name is the superuser. "SU" is looked up among the ordinary users, and
    // the superuser's password does not help it.
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "SU", "Secret", {}));
    // Two messages in this order: first that no user is defined, then the usual refusal.
    QCOMPARE(msgs.count(), 2);
    QCOMPARE(msgs.shown().at(0).text, QString("Not even a single user been defined yet now.!"));
    QCOMPARE(msgs.shown().at(0).title, QString("Login Message"));
    QCOMPARE(msgs.shown().at(1).text, LoginService::kWrong);
}

void TstLogin::userGetsOnlyItsRights()
{
    LoginFixture f;
    const int ravi = f.addUser("Ravi", "pw");
    f.grant(ravi, "mnuSales1");
    f.grant(ravi, "OthEnt0");
    // A second row for mnuSales1 under another text must do no harm, and the one for mnuPurch1
    // must not unlock it, because it has no row under the text used at login.
    f.grant(ravi, "mnuSales1", "Another Caption");
    f.grant(ravi, "mnuPurch1", "Another Caption");
    // Everything is unlocked first, so an item found locked after the login was locked by it.
    VMChkRgt::UnlockAllMenus(f.window.get());
    MsgRecorder msgs;
    // The password is trimmed for an ordinary user as well; the name is not, as
    // userNameMustMatchExactly shows.
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "Ravi", " pw", {}));
    QCOMPARE(g().intUserId, ravi);
    QCOMPARE(g().intLoggedIn, -1);
    QVERIFY(on(f.action("mnuSales1")));
    for (const QString& name : kRightsItems) {
        if (name != "mnuSales1")
            QVERIFY2(lockedShown(f.action(name)), qPrintable(name));
    }
    // A toolbar reports itself invisible while its window is not shown, so its visibility counts
    // only when the window is visible.
    QVERIFY(f.toolbar()->isVisible() || !f.window->isVisible());
    // The toolbar as a whole stays disabled for an ordinary user, even one with rights; su gets it
    // enabled.
    QVERIFY(!f.toolbar()->isEnabled());
    for (const QString& name : kAlwaysItems)
        QVERIFY2(on(f.action(name)), qPrintable(name));
    QCOMPARE(VMChkRgt::UserStatus(), QString("User: Ravi"));
}

// A user without any rights row is a valid login, not an error: the menus are locked but the user
// id, the flag and the status are set.
void TstLogin::userWithoutRowsIsLockedButLoggedIn()
{
    LoginFixture f;
    f.addUser("Meena", "pw");
    VMChkRgt::UnlockAllMenus(f.window.get());
    MsgRecorder msgs;
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "Meena", "pw", {}));
    QCOMPARE(g().intLoggedIn, -1);
    for (const QString& name : kRightsItems)
        QVERIFY2(lockedShown(f.action(name)), qPrintable(name));
    // The items outside the rights stay usable, so such a user can still log out.
    QVERIFY(on(f.action("mnuOld7")));
    QVERIFY(on(f.action("mnuLogOut")));
    QCOMPARE(VMChkRgt::UserStatus(), QString("User: Meena"));
}

void TstLogin::userNameMustMatchExactly()
{
    LoginFixture f;
    f.addUser("Ravi", "Pw");
    f.addUser("Other", "x", 2); // another company's user is not looked at
    MsgRecorder msgs;
    // The refusals in turn: the name in another case, a blank after the name, the password in
    // another case, and a correct name and password that belong to company 2.
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "ravi", "Pw", {}));
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "Ravi ", "Pw", {}));
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "Ravi", "pw", {}));
    QVERIFY(!LoginService::logIn(f.window.get(), kSec, "Other", "x", {}));
    QCOMPARE(g().intUserId, 0);
    // Only the password may carry a blank at its end, unlike su, where the name may too.
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "Ravi", "Pw ", {}));
}

void TstLogin::loginReadsNoEditPassFlag()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, "s");
    // The settings are loaded as a whole, one entry is changed and the set is saved back, so that
    // the save carries the other entries along.
    CompanySettings::Strings s = CompanySettings::load(g().cnSys, 1);
    s.put(CompanySettings::NoEditPassword, "1");
    CompanySettings::save(g().cnSys, 1, s);
    MsgRecorder msgs;
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "su", "s", {}));
    // The login copies the company's setting into the globals: the text "1" arrives as the number
    // 1.
    QCOMPARE(g().intNoEditPass, 1);
}

void TstLogin::logoutRefusedWhileWindowsOpen()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, "s");
    MsgRecorder msgs;
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "su", "s", {}));
    // The login has left its welcome message; without this the count below would be 2.
    msgs.clear();
    // LockMenus gets the titles of the open windows from the function it is handed. A list that is
    // not empty makes it refuse and return false.
    QVERIFY(!VMChkRgt::LockMenus(f.window.get(), [] { return QStringList{"Sales Invoice", "Day Book"}; }));
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().title, QString("Some forms are opened."));
    QCOMPARE(msgs.last().icon, Msg::Icon::Information);
    // The titles come first, one to a line, then an empty line and the fixed text.
    QCOMPARE(
        msgs.last().text,
        QString(
            "Sales Invoice\nDay Book\n\nVelmora Detector has detected that the Entry Window(s) or Report(s) "
            "listed \nabove is/are opened. Please close all these opened Window(s)/Report(s) then select \n"
            "the year you want to work."));
    // The flag is the one value the refusal sets; a log-out that goes through leaves it at 0. The
    // user, the company, the menus and the status stay as they were.
    QCOMPARE(g().intFormsOpen, -1);
    QCOMPARE(g().intUserId, -1);
    QCOMPARE(g().intLoggedIn, -1);
    QCOMPARE(g().intCompId, 1);
    QVERIFY(on(f.action("mnuSales1")));
    QCOMPARE(VMChkRgt::UserStatus(), QString("User: su"));
}

void TstLogin::logoutLocksMenus()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, "s");
    MsgRecorder msgs;
    QVERIFY(LoginService::logIn(f.window.get(), kSec, "su", "s", {}));
    // The window is disabled beforehand to show that the log-out enables it again.
    f.window->setEnabled(false);
    msgs.clear();
    // With no window open the log-out goes through without a message.
    QVERIFY(VMChkRgt::LockMenus(f.window.get(), [] { return QStringList(); }));
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(g().intUserId, 0);
    QCOMPARE(g().intLoggedIn, 0);
    QCOMPARE(g().intFormsOpen, 0);
    QVERIFY(f.window->isEnabled());
    QCOMPARE(VMChkRgt::UserStatus(), QString("User: Not log in."));
    for (const QString& name : kRightsItems)
        QVERIFY2(lockedShown(f.action(name)), qPrintable(name));
    for (const QString& name : kAlwaysItems)
        QVERIFY2(on(f.action(name)), qPrintable(name));
    QVERIFY(!f.toolbar()->isEnabled());
}

// Each row is one stored password, one entry at the prompt and whether the edit or delete may go
// on.
void TstLogin::editDeletePassword_data()
{
    QTest::addColumn<QString>("stored"); // "" for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("passes");
    // Having no password is not a free pass: the prompt still appears and only an empty entry gets
    // through, so "x" in the next row is refused.
    QTest::newRow("none, empty entry") << ""
                                       << "" << true;
    QTest::newRow("none, some entry") << ""
                                      << "x" << false;
    QTest::newRow("set, exact") << "Key15"
                                << "Key15" << true;
    // The entry is trimmed before the compare, but its case counts, as the next row shows.
    QTest::newRow("set, blanks around") << "Key15"
                                        << " Key15 " << true;
    QTest::newRow("set, other case") << "Key15"
                                     << "key15" << false;
    QTest::newRow("set, empty entry") << "Key15"
                                      << "" << false;
}

void TstLogin::editDeletePassword()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, passes);
    LoginFixture f;
    PasswordChanges::setEditDeletePassword(g().cnSys, 1, stored);
    MsgRecorder msgs;
    int prompts = 0;
    // The handler has to be in place before the check runs, because the dialog opens inside that
    // call. It types the entry and accepts, as OK would.
    Dialogs::answer("frmEdtDelPass", [&](QDialog& d) {
        ++prompts;
        d.findChild<QLineEdit*>("txtPassword")->setText(typed);
        d.accept();
    });
    QCOMPARE(VMChkRgt::CheckEditDeletePassword(g().intUserId, QDate(2008, 4, 5)), passes);
    // Asked exactly once, also when no password is stored, and not asked again after a wrong
    // entry.
    QCOMPARE(prompts, 1);
    if (passes) {
        QCOMPARE(msgs.count(), 0);
    } else {
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QString("Sorry your passward for Edit / Delete is not correct!"));
        QCOMPARE(msgs.last().title, QString("Pass ward not correct."));
        QCOMPARE(msgs.last().icon, Msg::Icon::Critical);
    }
    // Closing the prompt without OK refuses without a message.
    msgs.clear();
    Dialogs::answer("frmEdtDelPass", [](QDialog& d) { d.reject(); });
    // Holds for the rows without a password too, where OK on an empty entry would have passed.
    QVERIFY(!VMChkRgt::CheckEditDeletePassword(0, QDate()));
    QCOMPARE(msgs.count(), 0);
}

// NewRes2 holds other settings after its first 15 characters, so a password change may blank only
// those 15 and must keep the rest in place.
void TstLogin::editDeletePasswordChangeKeepsSettings()
{
    LoginFixture f;
    // "OLDCLEARTEXT" is 12 characters and 3 blanks fill the field to 15, so the settings begin at
    // "ab1".
    const QString res2 = QStringLiteral("OLDCLEARTEXT   ab1 0100000110011");
    db::exec(g().cnSys, "Update NewMst set NewRes2 = ? where NewId = 1", {res2});
    PasswordChanges::setEditDeletePassword(g().cnSys, 1, "Guard");
    const QString after = db::scalar(g().cnSys, "Select NewRes2 from NewMst where NewId = 1").toString();
    // 15 blanks followed by "ab1 0100000110011": the old text is gone and the settings have not
    // moved.
    QCOMPARE(after, QString(15, u' ') + res2.mid(15));
    const QString hash = db::scalar(g().cnSys, "Select EditPass from NewMst where NewId = 1").toString();
    QVERIFY(hash.startsWith("$argon2"));
    QVERIFY(!after.contains("Guard") && !hash.contains("Guard"));
    // A company whose NewRes2 is empty gets exactly 15 blanks.
    db::exec(g().cnSys, "Update NewMst set NewRes2 = NULL where NewId = 1");
    // An empty password removes the stored one.
    PasswordChanges::setEditDeletePassword(g().cnSys, 1, "");
    QCOMPARE(db::scalar(g().cnSys, "Select NewRes2 from NewMst where NewId = 1").toString(),
             QString(15, u' '));
    // NULL and not the hash of an empty text: this is the state in which only an empty entry
    // passes.
    QVERIFY(db::scalar(g().cnSys, "Select EditPass from NewMst where NewId = 1").isNull());
}

// An empty message means that the change is accepted.
void TstLogin::editDeletePasswordChangeChecks_data()
{
    QTest::addColumn<QString>("oldPw");
    QTest::addColumn<QString>("newPw");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    // "New1 " and "New1" count as the same, because blanks at the end are dropped before the
    // compare.
    QTest::newRow("ok") << "Guard"
                        << "New1 "
                        << "New1"
                        << "";
    QTest::newRow("old wrong") << "guard"
                               << "New1"
                               << "New1" << QString(PasswordChanges::kOldIncorrect);
    QTest::newRow("not same") << "Guard"
                              << "New1"
                              << "New2" << QString(PasswordChanges::kNotSame);
    // The limit from both sides: 15 characters pass here, and 16 in the next row are refused.
    QTest::newRow("15 characters") << "Guard"
                                   << "123456789012345"
                                   << "123456789012345"
                                   << "";
    QTest::newRow("16 characters refused")
        << "Guard"
        << "1234567890123456"
        << "1234567890123456" << QString(PasswordChanges::kEditDeleteTooLong);
    // Two blank entries are allowed here and mean removal, while a new login password must not be
    // empty.
    QTest::newRow("blank new removes") << "Guard"
                                       << ""
                                       << ""
                                       << "";
}

void TstLogin::editDeletePasswordChangeChecks()
{
    QFETCH(QString, oldPw);
    QFETCH(QString, newPw);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    LoginFixture f;
    PasswordChanges::setEditDeletePassword(g().cnSys, 1, "Guard");
    // The check only returns its verdict as a text.
    QCOMPARE(PasswordChanges::checkEditDeleteChange(g().cnSys, 1, oldPw, newPw, confirm).text, message);
}

void TstLogin::loginPasswordChange()
{
    LoginFixture f;
    PasswordChanges::setSuperuserPassword(g().cnSys, "Top");
    const int ravi = f.addUser("Ravi", "pw");
    using PasswordChanges::checkLoginChange;
    // The id chooses the password to compare with: -1 is the superuser's in cnSys, another id is
    // that user's in cnSec. "top" fails on its case.
    QCOMPARE(checkLoginChange(g().cnSys, g().cnSec, -1, "top", "n", "n").text,
             PasswordChanges::kOldIncorrect);
    // The old password is accepted with its blank in front, so the complaint is about the two new
    // entries.
    QCOMPARE(checkLoginChange(g().cnSys, g().cnSec, -1, " Top", "n", "m").text, PasswordChanges::kNotSame);
    QVERIFY(checkLoginChange(g().cnSys, g().cnSec, -1, " Top", "n ", "n").ok());
    // The superuser's password does not stand in for the user's own.
    QCOMPARE(checkLoginChange(g().cnSys, g().cnSec, ravi, "Top", "n", "n").text,
             PasswordChanges::kOldIncorrect);
    QVERIFY(checkLoginChange(g().cnSys, g().cnSec, ravi, "pw", "n", "n").ok());
    // Changing one password must leave the other alone, so su is checked with "Top" before its own
    // change follows.
    PasswordChanges::applyLoginChange(g().cnSys, g().cnSec, ravi, "Next");
    QVERIFY(PasswordChanges::userPasswordMatches(g().cnSec, ravi, "Next"));
    QVERIFY(PasswordChanges::superuserPasswordMatches(g().cnSys, "Top"));
    PasswordChanges::applyLoginChange(g().cnSys, g().cnSec, -1, "Next2");
    QVERIFY(PasswordChanges::superuserPasswordMatches(g().cnSys, "Next2"));
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp; without
// it the class would lack its meta-object code and the build would fail at the link.
ZENTAVO_TEST_MAIN(TstLogin)
#include "tst_login.moc"
