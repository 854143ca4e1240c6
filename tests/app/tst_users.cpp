// Users and rights: the rights tree and its ticking, the user checks, and the saves that must
// be one unit each.
#include "LoginFixture.h"
#include "OtherPcSave.h"
#include "Passwords.h"
#include "RightsTree.h"
#include "TestMain.h"
#include "UserStore.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace {

// Main > Rights1; Entries > Sales1, Reports1 (Day2, Tax2, with Deep3 under Tax2), Big1 with seven
// items; Reports0 top menu with an item captioned "Entries".
RightsTree sampleTree()
{
    // The digit at the end of a name is the level: 0 for a top menu, 1 to 3 for items below it. A
    // parent is the nearest earlier item one level up, so mnuDay2 goes under mnuRpt1 and not under
    // mnuSales1. The order of this list is therefore part of the data. mnuLogIn has no digit and
    // gets no node.
    QList<RightsTree::MenuItem> menus{
        {"mnuMain0", "&Main  "},  {"mnuLogIn", "Log &In"}, {"mnuRights1", "&User Rights"},
        {"OthEnt0", "&Entries"},  {"mnuSales1", "&Sales"}, {"mnuRpt1", "&Reports"},
        {"mnuDay2", "&Day Book"}, {"mnuTax2", "&Tax"},     {"mnuDeep3", "D&eep"},
        {"mnuBig1", "&Big"},
    };
    // Seven children are enough for ticking their parent to leave them alone, while the single
    // child of mnuTax2 is ticked along. The names end in 2, which puts the items under mnuBig1.
    for (int i = 1; i <= 7; ++i)
        menus << RightsTree::MenuItem{QString("mnuBigItem%1_2").arg(i), QString("Item %1").arg(i)};
    // The caption of mnuEnt1 equals the cleaned caption of OthEnt0 although it sits in another
    // menu; the last row of ticking_data() depends on that.
    menus << RightsTree::MenuItem{"mnuRep0", "Re&ports"} << RightsTree::MenuItem{"mnuEnt1", "Entries"};
    RightsTree t;
    t.build(menus);
    return t;
}

QStringList ticked(const RightsTree& t)
{
    return t.checkedKeys();
}

} // namespace

// Tests with a _data() partner run once for each row, and the column names there must match the
// QFETCH names. The tree tests work in memory on sampleTree(). The tests that touch the database
// each make their own LoginFixture, so ids start over and no row passes from one test to the next.
class TstUsers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nameTakenByAnotherPcDuringTheSaveIsRefused();
    void cleanCaption_data();
    void cleanCaption();
    void treeShape();
    void ticking_data();
    void ticking();
    void rootTicksAll();
    void validate_data();
    void validate();
    void saveKeepsOnlyHashes();
    void deleteTakesRightsAlong();
    void saveRightsIsOneUnit();
};

void TstUsers::cleanCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("clean");
    // The ampersand goes but the two blanks at the end stay: cleaning a caption does not trim it.
    QTest::newRow("access key") << "&Main  "
                                << "Main  ";
    // An ampersand before a blank is text and not an access key, so it is kept.
    QTest::newRow("spaced ampersand kept") << "Trading / P & L Account"
                                           << "Trading / P & L Account";
    // The first ampersand of the pair is dropped, as another character follows it directly; the
    // second has a blank after it and stays.
    QTest::newRow("doubled ampersand") << "Trading / P && L Account"
                                       << "Trading / P & L Account";
    // At the very start the ampersand is dropped even with a blank behind it, unlike the one in
    // the middle of "P & L".
    QTest::newRow("first character") << "& Sales"
                                     << " Sales";
    QTest::newRow("inner key") << "Log &In"
                               << "Log In";
}

void TstUsers::cleanCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, clean);
    QCOMPARE(RightsTree::cleanCaption(caption), clean);
}

void TstUsers::treeShape()
{
    const RightsTree t = sampleTree();
    const auto& n = t.nodes();
    // The root is not in the menu list; build() puts it at position 0.
    QCOMPARE(n.at(0).key, QString("M"));
    // A key without a node gives -1. The lines below use indexOf() as a position directly, so they
    // need keys that are in the tree.
    QCOMPARE(t.indexOf("mnuLogIn"), -1); // not subject to rights
    QCOMPARE(n.at(t.indexOf("mnuRights1")).parent, t.indexOf("mnuMain0"));
    QCOMPARE(n.at(t.indexOf("mnuDay2")).parent, t.indexOf("mnuRpt1"));
    QCOMPARE(n.at(t.indexOf("mnuDeep3")).parent, t.indexOf("mnuTax2"));
    // An item at any depth carries the text of its top menu as its tag, here two levels up from
    // its parent. A top menu carries its own key instead.
    QCOMPARE(n.at(t.indexOf("mnuDeep3")).tag, QString("Entries"));
    QCOMPARE(n.at(t.indexOf("OthEnt0")).tag, QString("OthEnt0"));
    QCOMPARE(n.at(t.indexOf("OthEnt0")).text, QString("Entries"));
    // The place in the tree comes from name and order: the caption "Entries" does not pull this
    // item under OthEnt0.
    QCOMPARE(n.at(t.indexOf("mnuEnt1")).parent, t.indexOf("mnuRep0"));
}

void TstUsers::ticking_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // From mnuTax2 the tick goes up through mnuRpt1 and OthEnt0 to M, and down to the one child.
    // The neighbour mnuDay2 stays unticked.
    QTest::newRow("deep node ticks ancestors and its child")
        << "mnuTax2" << true << QStringList{}
        << QStringList{"M", "OthEnt0", "mnuRpt1", "mnuTax2", "mnuDeep3"};
    // The ancestors are not in the starting state but are ticked afterwards: setChecked() ticks
    // the way up even when the item itself is being unticked.
    QTest::newRow("unticking leaves ancestors ticked, unticks few children")
        << "mnuTax2" << false << QStringList{"mnuTax2", "mnuDeep3"} << QStringList{"M", "OthEnt0", "mnuRpt1"};
    QTest::newRow("seven children are left alone")
        << "mnuBig1" << true << QStringList{} << QStringList{"M", "OthEnt0", "mnuBig1"};
    // The root and everything in the Entries menu, 15 keys with the seven items. A top menu takes
    // its whole branch, so the limit on children that spares the items of mnuBig1 above does not
    // apply here.
    QStringList branch{"M", "OthEnt0", "mnuSales1", "mnuRpt1", "mnuDay2", "mnuTax2", "mnuDeep3", "mnuBig1"};
    for (int i = 1; i <= 7; ++i)
        branch << QString("mnuBigItem%1_2").arg(i);
    QTest::newRow("top menu takes its branch") << "OthEnt0" << true << QStringList{} << branch;
    // The root is ticked and the Entries branch is cleared at every depth; mnuRights1 is in
    // another top menu and keeps its tick.
    QTest::newRow("top menu unticked clears its branch")
        << "OthEnt0" << false << QStringList{"OthEnt0", "mnuSales1", "mnuDeep3", "mnuRights1"}
        << QStringList{"M", "mnuRights1"};
    // An item whose text is a top menu's text carries that menu's branch too (not the menu).
    QStringList carried = branch;
    // Expected are the 15 keys less the Entries menu itself, plus the item and its own top menu:
    // 16 in all.
    carried.removeAll("OthEnt0");
    carried << "mnuRep0"
            << "mnuEnt1";
    QTest::newRow("item captioned like a top menu") << "mnuEnt1" << true << QStringList{} << carried;
}

void TstUsers::ticking()
{
    QFETCH(QString, key);
    QFETCH(bool, check);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    RightsTree t = sampleTree();
    // Sets the starting ticks exactly as given, without touching parents or children; the rules
    // come in with setChecked().
    t.checkKeys(before);
    t.setChecked(key, check);
    QStringList got = ticked(t);
    // Only the set of ticked keys matters, so both lists are sorted before they are compared.
    got.sort();
    after.sort();
    QCOMPARE(got, after);
}

void TstUsers::rootTicksAll()
{
    RightsTree t = sampleTree();
    t.setChecked(RightsTree::kRootKey, true);
    // The root is one of the nodes, so the sizes agree only if it is ticked too. No limit on the
    // number of children holds here.
    QCOMPARE(ticked(t).size(), t.nodes().size());
    QCOMPARE(ticked(t).first(), QString("M"));
    t.setChecked(RightsTree::kRootKey, false);
    QVERIFY(ticked(t).isEmpty());
}

void TstUsers::validate_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pw");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // The names of the boxes that should get the focus after a refusal; an accepted entry names
    // none.
    const QString name = "txtName", code = "txtCode", sname = "txtSName", pw = "txtPass";
    QTest::newRow("new ok") << 0 << "Meena"
                            << ""
                            << ""
                            << "p"
                            << "p"
                            << "" << QString();
    // A name of blanks counts as missing.
    QTest::newRow("empty name") << 0 << "  "
                                << ""
                                << ""
                                << "p"
                                << "p" << QString(UserStore::kNameMissing) << name;
    // Names are compared without outer blanks and without regard to case, so " ravi " meets the
    // stored "Ravi".
    QTest::newRow("name taken, case and blanks") << 0 << " ravi "
                                                 << ""
                                                 << ""
                                                 << "p"
                                                 << "p" << QString(UserStore::kNameTaken) << name;
    // Id 1 is the stored Ravi himself: his own name, short name and code are no duplicates. The
    // blank password passes because the user already exists.
    QTest::newRow("own row excluded") << 1 << "Ravi"
                                      << "RV"
                                      << "R1"
                                      << ""
                                      << ""
                                      << "" << QString();
    QTest::newRow("code taken") << 0 << "Meena"
                                << ""
                                << "r1"
                                << "p"
                                << "p" << QString(UserStore::kCodeTaken) << code;
    QTest::newRow("short name taken") << 0 << "Meena"
                                      << "rv "
                                      << ""
                                      << "p"
                                      << "p" << QString(UserStore::kShortNameTaken) << sname;
    // The stored Kiran has an empty code and an empty short name. Empty values are left out of the
    // duplicate check, or a second user without a code would be refused.
    QTest::newRow("empty code twice is fine") << 0 << "Meena"
                                              << ""
                                              << ""
                                              << "p"
                                              << "p"
                                              << "" << QString();
    QTest::newRow("passwords differ") << 0 << "Meena"
                                      << ""
                                      << ""
                                      << "p"
                                      << "q" << QString(UserStore::kPasswordMismatch) << pw;
    // The two blank boxes agree, so this is not a mismatch; the refusal comes from id 0, a new
    // user with no earlier password to keep.
    QTest::newRow("new user needs a password") << 0 << "Meena"
                                               << ""
                                               << ""
                                               << ""
                                               << "" << QString(UserStore::kPasswordMissing) << pw;
}

void TstUsers::validate()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QFETCH(QString, code);
    QFETCH(QString, pw);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    LoginFixture f;
    // Written straight into the table, so the starting rows don't depend on the checks being
    // tested.
    db::exec(g().cnSec,
             "Insert into UserMst (UserId, NewId, UserName, UserSName, UserCode) values (1, 1, 'Ravi', "
             "'RV', 'R1'), (2, 1, 'Kiran', '', '')");
    const Documents::Refusal r = UserStore::validate(g().cnSec, {id, name, shortName, code, pw, confirm});
    QCOMPARE(r.text, message);
    QCOMPARE(r.focus, focus);
}

void TstUsers::saveKeepsOnlyHashes()
{
    LoginFixture f;
    // Id 0 asks for a new user and save() returns the id given, 1 in an empty table.
    const int id = UserStore::save(g().cnSec, 1, {0, "Meena", "MN", "M1", "Pass 1", "Pass 1"});
    QCOMPARE(id, 1);
    const QString hash = db::scalar(g().cnSec, "Select UserPass from UserMst where UserId = 1").toString();
    // The stored text holds the method, its settings and the salt, so verify() needs nothing but
    // this text and the password.
    QVERIFY(hash.startsWith("$argon2"));
    QVERIFY(Passwords::verify(hash, "Pass 1"));
    // Blank boxes in an edit keep the password.
    UserStore::save(g().cnSec, 1, {id, "Meena K", "MN", "M1", "", ""});
    // Comparing the whole text is strict on purpose: hashing the same password again would use a
    // new salt and give a different text.
    QCOMPARE(db::scalar(g().cnSec, "Select UserPass from UserMst where UserId = 1").toString(), hash);
    QCOMPARE(UserStore::user(g().cnSec, id)->name, QString("Meena K"));
    UserStore::save(g().cnSec, 1, {id, "Meena K", "MN", "M1", "New", "New"});
    QVERIFY(Passwords::verify(
        db::scalar(g().cnSec, "Select UserPass from UserMst where UserId = 1").toString(), "New"));
    QCOMPARE(UserStore::save(g().cnSec, 1, {0, "Kiran", "", "", "k", "k"}), 2);
    // The lookup ignores outer blanks and case, as the check for taken names does. value_or(0)
    // turns "not found" into an id that no user has.
    QCOMPARE(UserStore::userIdByName(g().cnSec, " kiran ").value_or(0), 2);
}

void TstUsers::nameTakenByAnotherPcDuringTheSaveIsRefused()
{
    LoginFixture f;
    const UserStore::Entry meena{0, "Meena", "", "", "p", "p"};
    QVERIFY(UserStore::validate(g().cnSec, meena).ok()); // the form's check passes
    Documents::Refusal refused;
    // Neither 0 nor a valid id, so the 0 checked below can only come from save().
    int id = -1;
    {
        // The other row comes after the form's check has passed, so save() has to check the name
        // again itself. It is in capitals to show that this second check ignores case too. The
        // block keeps the helper alive just for the save.
        OtherPcSave other(g().strSecDb,
                          {"Insert into UserMst (UserId, NewId, UserName) values (7, 1, 'MEENA')"});
        id = UserStore::save(g().cnSec, 1, meena, &refused);
    }
    // A refusal is reported by id 0, with the reason and the box to go to in the last argument,
    // and not by an exception.
    QCOMPARE(id, 0);
    QCOMPARE(refused.focus, QString("txtName"));
    // The one row left is the other PC's; upper() would count a second row in either spelling.
    QCOMPARE(db::scalar(g().cnSec, "Select count(*) from UserMst where upper(UserName) = 'MEENA'").toInt(),
             1);
}

void TstUsers::deleteTakesRightsAlong()
{
    LoginFixture f;
    const int a = f.addUser("A", "a");
    const int b = f.addUser("B", "b");
    // Both users get the same menu, so a delete that went by the menu and not by the user would
    // show in the counts.
    f.grant(a, "mnuSales1");
    f.grant(b, "mnuSales1");
    UserStore::remove(g().cnSec, b);
    QCOMPARE(db::scalar(g().cnSec, "Select count(*) from UserRights where UserId = ?", {b}).toInt(), 0);
    QCOMPARE(db::scalar(g().cnSec, "Select count(*) from UserRights where UserId = ?", {a}).toInt(), 1);
    // A new user given the freed id starts without rights.
    const int again = UserStore::save(g().cnSec, 1, {0, "C", "", "", "c", "c"});
    // The freed id is given out again. Rights left behind by the old user would now belong to the
    // new one, which is why remove() has to take them along.
    QCOMPARE(again, b);
    QVERIFY(UserStore::rights(g().cnSec, 1, again, "Zentavo Core 1.2").isEmpty());
    // A failed delete keeps the user and the rights.
    db::exec(g().cnSec,
             "Create trigger NoDel before delete on UserMst begin select raise(abort, 'kept'); end");
    // An abort raised in a trigger undoes just the statement that failed. Rights removed before
    // that statement come back only if remove() runs both deletions in one transaction and rolls
    // it back.
    QVERIFY_THROWS_EXCEPTION(db::DbError, UserStore::remove(g().cnSec, a));
    QCOMPARE(UserStore::rights(g().cnSec, 1, a, "Zentavo Core 1.2"), QStringList{"mnuSales1"});
}

void TstUsers::saveRightsIsOneUnit()
{
    LoginFixture f;
    const QString sec = "Zentavo Core 1.2";
    const int a = f.addUser("A", "a");
    f.grant(a, "mnuOld1");
    f.grant(a, "mnuOther1", "Other");
    // The new list replaces the section's old rows, so mnuOld1 is gone afterwards. Blanks around
    // the section name and the keys are trimmed. No password is given, which leaves the stored one
    // as it is.
    UserStore::saveRights(g().cnSec, 1, a, " " + sec + " ", {"M", "OthEnt0", "mnuSales1 "}, std::nullopt);
    QCOMPARE(UserStore::rights(g().cnSec, 1, a, sec), (QStringList{"M", "OthEnt0", "mnuSales1"}));
    QCOMPARE(UserStore::rights(g().cnSec, 1, a, "Other"), QStringList{"mnuOther1"});
    // Reads the rows directly, to see that the section name was stored trimmed and that each
    // ticked key has one row with '1'.
    QCOMPARE(
        db::scalar(g().cnSec, "Select count(*) from UserRights where MdlName = ? and Rights = '1'", {sec})
            .toInt(),
        3);
    // Nothing ticked: the section's rows go.
    UserStore::saveRights(g().cnSec, 1, a, sec, {}, std::nullopt);
    QVERIFY(UserStore::rights(g().cnSec, 1, a, sec).isEmpty());

    // A failing insert keeps both the old rows and the old password.
    UserStore::saveRights(g().cnSec, 1, a, sec, {"mnuSales1"}, std::nullopt);
    const QString before =
        db::scalar(g().cnSec, "Select UserPass from UserMst where UserId = ?", {a}).toString();
    // The trigger refuses Bad1 alone, so the save fails partway, with M as an acceptable key
    // beside it.
    db::exec(g().cnSec, "Create trigger NoBad before insert on UserRights when new.MenuName = 'Bad1' "
                        "begin select raise(abort, 'refused'); end");
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, UserStore::saveRights(g().cnSec, 1, a, sec, {"M", "Bad1"}, QStringLiteral("newpw")));
    // The old row is back and M is not there, so both the removal and the inserts were undone.
    QCOMPARE(UserStore::rights(g().cnSec, 1, a, sec), QStringList{"mnuSales1"});
    QCOMPARE(db::scalar(g().cnSec, "Select UserPass from UserMst where UserId = ?", {a}).toString(), before);
    // With a password it is hashed and saved with the rows.
    UserStore::saveRights(g().cnSec, 1, a, sec, {"M"}, QStringLiteral(" newpw "));
    // The outer blanks of " newpw " are trimmed before hashing, so the password verifies without
    // them.
    QVERIFY(Passwords::verify(
        db::scalar(g().cnSec, "Select UserPass from UserMst where UserId = ?", {a}).toString(), "newpw"));
}

ZENTAVO_TEST_MAIN(TstUsers)
#include "tst_users.moc"
