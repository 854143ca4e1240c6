// Account groups: the id rule, the duplicate checks (bound, failing closed), the flag string, the
// delete refusals, and the window's states.
#include "AccountFixture.h"
#include "AccountGroupStore.h"
#include "FailedCall.h"
#include "MsgRecorder.h"
#include "OtherPcSave.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "frmActGrpMst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using AccountGroupStore::Group;

namespace {

// Builds a group from literals, with an asset type and no code unless told otherwise. Flags stay
// as Group sets them. Callers keep the result in a named variable because save can write a new id
// back into it.
Group group(qint64 id, const QString& name, const QString& code = QString(), const QString& type = "ASST")
{
    Group g;
    g.id = id;
    g.name = name;
    g.code = code;
    g.type = type;
    return g;
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the _data slot of the same name.
// Tests here build their own database inside the slot, so no row leaks from one to the next and
// their order doesn't matter.
class TstActGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newIdIsAtLeast31_data();
    void newIdIsAtLeast31();
    void duplicatesIgnoreCaseAndQuotesAreData();
    void failedDuplicateQueryRefusesTheSave();
    void nameTakenByAnotherPcDuringTheSaveIsRefused();
    void idTakenMeanwhileGetsTheNext();
    void flagStringKeepsItsTail();
    void deleteRefusals();
    void windowNewSaveEditAndDelete();
    void editSavesOnlyTheGroupLoaded_data();
    void editSavesOnlyTheGroupLoaded();
};

void TstActGroups::newIdIsAtLeast31_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<qint64>("expected");
    // With no rows there is no largest id to add one to, and the answer must still be 31.
    QTest::newRow("empty table") << "DELETE FROM ActGrpMst" << qint64(31);
    QTest::newRow("largest 30") << "" << qint64(31);
    // The fixture's ids run up to 30. With 12 as the largest, one more would be 13, which lies in
    // the reserved range, so 31 is expected. With 45 the floor no longer matters and the answer is
    // 46.
    QTest::newRow("largest 12") << "DELETE FROM ActGrpMst WHERE ActGrpId > 12" << qint64(31);
    QTest::newRow("largest 45")
        << "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId) VALUES (45, 'Agents', 1)" << qint64(46);
}

void TstActGroups::newIdIsAtLeast31()
{
    QFETCH(QString, setup);
    QFETCH(qint64, expected);
    AccountFixture f;
    // A row without a setup statement tests the fixture's table as it stands.
    if (!setup.isEmpty())
        db::exec(f.masters, setup);
    QCOMPARE(AccountGroupStore::proposeId(f.masters), expected);
}

void TstActGroups::duplicatesIgnoreCaseAndQuotesAreData()
{
    AccountFixture f;
    Group debtors = group(31, "Debtors", "DB1");
    // save returns a refusal that tests true when the group was turned down, so the negated form
    // means it was stored. The last argument is true for a new group and false for an edit.
    QVERIFY(!AccountGroupStore::save(f.masters, 1, 1, debtors, true));

    // The id is free and there is no code, so only the name can clash, and only if case is
    // ignored.
    Group upper = group(32, "DEBTORS");
    auto p = AccountGroupStore::save(f.masters, 1, 1, upper, true);
    QVERIFY(p);
    QCOMPARE(p.text, QString("This group name already exists."));
    QCOMPARE(p.title, QString("Validation message"));
    QCOMPARE(p.focus, QString("txtGrpName"));

    // The name is new here, so the refusal has to come from the code: db1 against the stored DB1.
    Group sameCode = group(32, "Agents", "db1");
    p = AccountGroupStore::save(f.masters, 1, 1, sameCode, true);
    QVERIFY(p);
    QCOMPARE(p.text, QString("This group Code already exists."));

    // Groups without a code are many.
    Group noCode1 = group(32, "Agents");
    // The second save would be refused if two missing codes counted as equal.
    Group noCode2 = group(33, "Brokers");
    QVERIFY(!AccountGroupStore::save(f.masters, 1, 1, noCode1, true));
    QVERIFY(!AccountGroupStore::save(f.masters, 1, 1, noCode2, true));

    // A group keeps its own name on edit; a quote is plain data.
    debtors.name = "Debtors' Ledger";
    // The code DB1 is unchanged and already stored under id 31, so this passes only if the
    // duplicate check leaves out the group's own row.
    QVERIFY(!AccountGroupStore::save(f.masters, 1, 2, debtors, false));
    // The quote is in both the stored and the new name, so the lookup must match it as text, again
    // without regard to case.
    Group quoted = group(34, "DEBTORS' LEDGER");
    p = AccountGroupStore::save(f.masters, 1, 1, quoted, true);
    QVERIFY(p);
    QCOMPARE(p.text, QString("This group name already exists."));
    // OldId becomes 2, the third argument of the edit above.
    QCOMPARE(db::scalar(f.masters, "SELECT ActGrpName || '|' || OldId FROM ActGrpMst WHERE ActGrpId = 31")
                 .toString(),
             QString("Debtors' Ledger|2"));

    // Name and id are both unused, so the missing type is the only ground for refusal. The title's
    // small v differs from the duplicate refusals and is compared exactly.
    Group noType = group(35, "Transporters", QString(), QString());
    p = AccountGroupStore::save(f.masters, 1, 1, noType, true);
    QVERIFY(p);
    QCOMPARE(p.text, QString("Please select the Group Type."));
    QCOMPARE(p.title, QString("validation message"));
}

void TstActGroups::failedDuplicateQueryRefusesTheSave()
{
    TestDb t;
    // A masters file whose group table lacks the company column: the duplicate query fails.
    QSqlDatabase cn =
        t.plain("broken.sdb", {"CREATE TABLE ActGrpMst (ActGrpId INTEGER PRIMARY KEY, ActGrpName TEXT, "
                               "ActGrpCode TEXT, ActGrpType TEXT, OldId INTEGER, ActGrpExt TEXT)"});
    MsgRecorder boxes;
    Group g = group(31, "Agents");
    // A query that fails must not be read as "no duplicate found", or the group would be written
    // unchecked.
    QVERIFY(failsAndReports([&] { AccountGroupStore::save(cn, 1, 1, g, true); }));
    QCOMPARE(boxes.count(), 1); // the library's support box
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM ActGrpMst").toInt(), 0);
}

void TstActGroups::nameTakenByAnotherPcDuringTheSaveIsRefused()
{
    AccountFixture f;
    const qint64 before = f.count("ActGrpMst");
    // Declared outside the block so that the result outlives the other PC's save object, which is
    // destroyed before the checks run.
    Documents::Refusal p;
    {
        // The competing row has id 90, so it can't clash with 31. Only its name does, and in
        // capitals.
        OtherPcSave other(
            f.files.path("M1.sdb"),
            {"INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId, ActGrpType) VALUES (90, 'AGENTS', 1, "
             "'LIAB')"});
        Group g = group(31, "Agents");
        p = AccountGroupStore::save(f.masters, 1, 1, g, true);
    }
    QVERIFY(p);
    QCOMPARE(p.text, QString("This group name already exists."));
    // The one extra row is the other PC's; ours was not written.
    QCOMPARE(f.count("ActGrpMst"), before + 1);
}

void TstActGroups::idTakenMeanwhileGetsTheNext()
{
    AccountFixture f;
    Group mine = group(31, "Agents");
    // Id 31 is taken after it was chosen for our group but before our save.
    db::exec(
        f.masters,
        "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId, ActGrpType) VALUES (31, 'Brokers', 1, 'LIAB')");
    QVERIFY(!AccountGroupStore::save(f.masters, 1, 1, mine, true));
    // save moves on to 32 and puts that id into the caller's group, so the caller learns which id
    // was stored.
    QCOMPARE(mine.id, 32);
    QCOMPARE(db::scalar(f.masters, "SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = 32").toString(),
             QString("Agents"));

    // The other user's group had the same name: refused, nothing written.
    db::exec(
        f.masters,
        "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId, ActGrpType) VALUES (33, 'Carriers', 1, 'LIAB')");
    // Both id 33 and the name are taken. The name must win: moving on to 34 would store a second
    // Carriers.
    Group same = group(33, "Carriers");
    QVERIFY(AccountGroupStore::save(f.masters, 1, 1, same, true));
    QCOMPARE(f.count("ActGrpMst", "ActGrpName = 'Carriers'"), 1);
}

void TstActGroups::flagStringKeepsItsTail()
{
    AccountFixture f;
    // The first character of ActGrpExt is the trading flag. The XYZ stands for further text that
    // an edit has to carry through.
    db::exec(f.masters, "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId, ActGrpType, ActGrpExt) VALUES "
                        "(40, 'Freight', 1, "
                        "'EXPN', '1XYZ')");
    auto g = AccountGroupStore::load(f.masters, 40);
    QVERIFY(g);
    QVERIFY(g->trading);
    // Clearing the flag turns 1XYZ into 0XYZ: one character is replaced and the string is not
    // rebuilt.
    g->trading = false;
    QVERIFY(!AccountGroupStore::save(f.masters, 1, 3, *g, false));
    QCOMPARE(db::scalar(f.masters, "SELECT ActGrpExt || '|' || OldId FROM ActGrpMst WHERE ActGrpId = 40")
                 .toString(),
             QString("0XYZ|3"));
    // A new group has no tail to keep, so its string is just the flag.
    Group fresh = group(41, "Carriage", QString(), "EXPN");
    fresh.trading = true;
    QVERIFY(!AccountGroupStore::save(f.masters, 1, 3, fresh, true));
    QCOMPARE(db::scalar(f.masters, "SELECT ActGrpExt FROM ActGrpMst WHERE ActGrpId = 41").toString(),
             QString("1"));
}

void TstActGroups::deleteRefusals()
{
    AccountFixture f;
    // Puts an account under group 4, which is also a reserved id, so both refusals apply and their
    // order shows.
    f.addAccount(40, "Kiran Traders", 4);
    auto p = AccountGroupStore::checkDelete(f.masters, 4); // reserved and with accounts: accounts first
    QVERIFY(p);
    QCOMPARE(p.text, QString("There are some accounts under this group, therefore it can not be deleted."));
    QCOMPARE(p.title, QString("Validation message"));
    // Group 9 has no accounts here, so the reserved rule is reached.
    p = AccountGroupStore::checkDelete(f.masters, 9);
    QVERIFY(p);
    QCOMPARE(p.text, QString("Upto 30 are reserved groups names, and can not be deleted."));
    QCOMPARE(p.title, QString("Information"));
    // 31 is the first id past the reserved range and has no accounts, so nothing blocks it.
    db::exec(f.masters, "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId) VALUES (31, 'Agents', 1)");
    QVERIFY(!AccountGroupStore::checkDelete(f.masters, 31));
    QVERIFY(AccountGroupStore::remove(f.masters, 31));
    // remove reports whether a row went; the second call finds none.
    QVERIFY(!AccountGroupStore::remove(f.masters, 31));
}

void TstActGroups::windowNewSaveEditAndDelete()
{
    AccountFixture f;
    MsgRecorder boxes;
    // Declared after the fixture and the recorder, so it is destroyed before them.
    frmActGrpMst w;
    QCOMPARE(w.state(), frmActGrpMst::State::Idle);
    QVERIFY(w.cmdNew->isEnabled() && w.cmdSearch->isEnabled() && !w.cmdSave->isEnabled() &&
            !w.txtGrpName->isEnabled());

    w.cmdNew_Click();
    QCOMPARE(w.state(), frmActGrpMst::State::New);
    QCOMPARE(w.lblId->text(), QString("31"));
    // Typed keys reach only an enabled box, so this also shows that New opened the field. setText
    // would work on a disabled one.
    QTest::keyClicks(w.txtGrpName, "Agents");
    w.cmbGrpType->setCurrentIndex(1); // Liability
    w.chkPNL->setChecked(true);
    QVERIFY(w.cmdSave_Click());
    QCOMPARE(w.state(), frmActGrpMst::State::Idle);
    QCOMPARE(w.lblId->text(), QString());
    // LIAB1 is the type LIAB followed by the flag string 1 from the ticked box.
    QCOMPARE(
        db::scalar(f.masters, "SELECT ActGrpType || ActGrpExt FROM ActGrpMst WHERE ActGrpName = 'Agents'")
            .toString(),
        QString("LIAB1"));

    // A refused save keeps the window as it was.
    w.cmdNew_Click();
    // Differs from the stored Agents only in case.
    QTest::keyClicks(w.txtGrpName, "agents");
    w.cmbGrpType->setCurrentIndex(0);
    QVERIFY(!w.cmdSave_Click());
    QCOMPARE(boxes.last().text, QString("This group name already exists."));
    QCOMPARE(w.state(), frmActGrpMst::State::New);
    w.cmdCancel_Click();

    // A reserved group: shown, then Edit warns and allows.
    w.lblId->setText("4");
    w.showFromLabel();
    QCOMPARE(w.state(), frmActGrpMst::State::Shown);
    QCOMPARE(w.txtGrpName->text(), QString("Sundry Debtors"));
    QCOMPARE(w.cmbGrpType->currentText(), QString("Asset"));
    // Empties the recorder so that the box checked next can only come from Edit.
    boxes.clear();
    w.cmdEdit_Click();
    QCOMPARE(boxes.last().text, QString("This is reserved group name, be carefull to modify this."));
    QCOMPARE(boxes.last().title, QString("Informative message"));
    QCOMPARE(w.state(), frmActGrpMst::State::Editing);
    w.cmdCancel_Click();

    // A group gone meanwhile.
    w.lblId->setText("99");
    w.showFromLabel();
    QCOMPARE(boxes.last().text,
             QString("Some body else might have deleted this record.\nPlease search once again"));
    QCOMPARE(w.state(), frmActGrpMst::State::Idle);

    // Delete after Yes.
    w.lblId->setText("31");
    w.showFromLabel();
    // The answer has to be queued first, because the question is asked while cmdDel_Click runs.
    boxes.queueAnswer(Msg::Answer::Yes);
    w.cmdDel_Click();
    QCOMPARE(f.count("ActGrpMst", "ActGrpId = 31"), 0);
    QCOMPARE(w.state(), frmActGrpMst::State::Idle);
}

// Two PCs edit group 31; the other PC saves or deletes it meanwhile. The save once overwrote the
// other PC's change, added a deleted group back and overwrote a group that had taken its id.
void TstActGroups::editSavesOnlyTheGroupLoaded_data()
{
    QTest::addColumn<QStringList>("otherPc"); // the other PC's statements, after this one loaded
    QTest::addColumn<QString>("refusal");     // the box shown; "" when the save goes through
    QTest::addColumn<QString>("stored");      // name|type|flags of group 31 afterwards; "" when none
    const QString collision(db::kCollisionMessage);
    const QString deleted("Can't save. Somebody else has deleted this record.");
    QTest::newRow("untouched") << QStringList{} << ""
                               << "Commission Agents|LIAB|1";
    // Only the flag changes, so comparing the name or type alone would miss it. The other PC's 1
    // stays, with the old name and type.
    QTest::newRow("saved by the other PC")
        << QStringList{"UPDATE ActGrpMst SET ActGrpExt = '1' WHERE ActGrpId = 31"} << collision
        << "Agents|ASST|1";
    QTest::newRow("deleted") << QStringList{"DELETE FROM ActGrpMst WHERE ActGrpId = 31"} << deleted << "";
    // A row with id 31 exists again, but it is a different group. Finding the id is therefore not
    // enough to allow the update.
    QTest::newRow("deleted, id taken by a new group")
        << QStringList{"DELETE FROM ActGrpMst WHERE ActGrpId = 31",
                       "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId, ActGrpType, ActGrpExt) VALUES "
                       "(31, "
                       "'Transporters', 1, 'EXPN', '0')"}
        << collision << "Transporters|EXPN|0";
}

void TstActGroups::editSavesOnlyTheGroupLoaded()
{
    QFETCH(QStringList, otherPc);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    AccountFixture f;
    // The row must be there before the window loads it, since the save is judged against what was
    // loaded.
    db::exec(f.masters,
             "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, NewId, ActGrpType, ActGrpExt) VALUES (31, "
             "'Agents', 1, 'ASST', '0')");
    MsgRecorder boxes;
    frmActGrpMst w;
    w.lblId->setText("31");
    w.showFromLabel();
    w.cmdEdit_Click();
    w.txtGrpName->setText("Commission Agents");
    w.cmbGrpType->setCurrentIndex(1); // Liability
    w.chkPNL->setChecked(true);
    // Runs after the load and the typing but before the save, which is the gap in which another PC
    // can act.
    for (const QString& sql : otherPc)
        db::exec(f.masters, sql);

    QCOMPARE(w.cmdSave_Click(), refusal.isEmpty());
    // When group 31 is gone the inner select yields null. ifnull turns that into empty text, so
    // the deleted case compares like the others.
    QCOMPARE(db::scalar(f.masters,
                        "SELECT ifnull((SELECT ActGrpName || '|' || ActGrpType || '|' || ActGrpExt "
                        "FROM ActGrpMst WHERE ActGrpId = 31), '')")
                 .toString(),
             stored);
    // A refused save must close its transaction too, or later work on this connection would run
    // inside it.
    QCOMPARE(db::Transaction::depth(f.masters), 0);
    if (refusal.isEmpty())
        return;
    QCOMPARE(boxes.last().text, refusal);
    // The typing is kept for the operator to copy or retype after searching the group again.
    QCOMPARE(w.state(), frmActGrpMst::State::Editing);
    QCOMPARE(w.txtGrpName->text(), QString("Commission Agents"));
    QCOMPARE(w.cmbGrpType->currentIndex(), 1);
    QVERIFY(w.chkPNL->isChecked());
}

ZENTAVO_TEST_MAIN(TstActGroups)
#include "tst_actgroups.moc"
