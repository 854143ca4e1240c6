// The restaurant masters: unique table numbers, section names looked up, optional captain codes,
// card kinds, and deletes refused while a ticket or bill of any year of the company names the row.
#include "MasterListWindow.h"
#include "RestaurantFixture.h"
#include "RestaurantMasters.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using MasterListStore::DeleteCheck;

// Qt Test runs a slot that has a _data twin once per row of that twin, so a new case is just a new
// row. Every test builds its own RestaurantFixture, so rows saved in one can't affect the next.
// The rules are checked on MasterListStore directly, with the descriptions from RestaurantMasters;
// the card test and the table window test also go through MasterListWindow.
class TstRestMasters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableChecks_data();
    void tableChecks();
    void sectionLookup_data();
    void sectionLookup();
    void captainCodes();
    void cardWithoutKindIsListedDebit();
    void deleteRefusedWhileNamed_data();
    void deleteRefusedWhileNamed();
    void tableWindowAddsAndLists();
};

void TstRestMasters::tableChecks_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<qint64>("key"); // 0 a new table, else the table edited
    QTest::addColumn<QString>("refusal");
    QTest::newRow("new number") << "12" << qint64(0) << "";
    QTest::newRow("another table's number") << "3" << qint64(0) << "Table No. already exist.";
    // Table number 3 belongs to the row with key 103. Under that key the number is the edited
    // table's own and passes, while the same number with key 0 is refused in the row above.
    QTest::newRow("editing keeps its own number") << "3" << qint64(103) << "";
    QTest::newRow("editing to another's number") << "4" << qint64(103) << "Table No. already exist.";
    // Zero and an empty number draw the same refusal. Its trailing blank is part of the expected
    // text, since the comparison is exact.
    QTest::newRow("zero") << "0" << qint64(0) << "Invalid Table No. ";
    QTest::newRow("empty") << "" << qint64(0) << "Invalid Table No. ";
}

void TstRestMasters::tableChecks()
{
    QFETCH(QString, no);
    QFETCH(qint64, key);
    QFETCH(QString, refusal);
    RestaurantFixture f;
    f.tables();
    // The values follow the order of the table's fields: the number, a second field left blank,
    // and the section as a key in text form, where "0" means no section.
    const Documents::Refusal r =
        MasterListStore::validate(f.m, RestaurantMasters::tables(), {no, "", "0"}, key, 1);
    QCOMPARE(r.text, refusal);
}

void TstRestMasters::sectionLookup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("key");
    // The lookup has three outcomes: the key of the section found, 0 for empty text and -1 for a
    // name that matches nothing. Here "  garden " finds 'Garden' because outer blanks and case
    // don't count.
    QTest::newRow("other case and blanks") << "  garden " << qint64(2);
    QTest::newRow("empty: no section") << "" << qint64(0);
    QTest::newRow("no such section") << "Roof" << qint64(-1);
}

void TstRestMasters::sectionLookup()
{
    QFETCH(QString, typed);
    QFETCH(qint64, key);
    RestaurantFixture f;
    db::exec(f.m, "insert into SecMst (SecId, SecName) values (1, 'Hall'), (2, 'Garden')");
    const MasterListStore::Table t = RestaurantMasters::tables();
    QCOMPARE(MasterListStore::lookupKey(f.m, t.fields.at(2), typed), key);
    // The looked-up key is passed on as text. Keys 2 and 0 pass and -1 is refused, so an unknown
    // name is not mistaken for an empty one.
    const Documents::Refusal r = MasterListStore::validate(f.m, t, {"5", "", QString::number(key)}, 0, 1);
    QCOMPARE(r.text, key < 0 ? QStringLiteral("There is no section with this name!") : QString());
    if (key >= 0) {
        const qint64 id = MasterListStore::save(f.m, t, 0, {"5", "", QString::number(key)}, 1);
        QCOMPARE(db::scalar(f.m, "select SecId from TblMst where TblId = ?", {id}).toLongLong(), key);
        QCOMPARE(db::scalar(f.m, "select tblcap from TblMst where TblId = ?", {id}).toInt(), 0);
    }
}

void TstRestMasters::captainCodes()
{
    RestaurantFixture f;
    const MasterListStore::Table t = RestaurantMasters::captains();
    MasterListStore::save(f.m, t, 0, {"", "Ravi"}, 1);
    MasterListStore::save(f.m, t, 0, {"K1", "Kumar"}, 1);
    // Ravi already has an empty code, so this shows that only filled codes must be unique. The
    // checks after it show that " k1 " collides with "K1", that "RAVI" collides with "Ravi", and
    // that the name, unlike the code, is required.
    QCOMPARE(MasterListStore::validate(f.m, t, {"", "Mohan"}, 0, 1).text, QString());
    QCOMPARE(MasterListStore::validate(f.m, t, {" k1 ", "Mohan"}, 0, 1).text,
             QStringLiteral("Code already exist."));
    QCOMPARE(MasterListStore::validate(f.m, t, {"", "RAVI"}, 0, 1).text,
             QStringLiteral("Name already exist."));
    QCOMPARE(MasterListStore::validate(f.m, t, {"", ""}, 0, 1).text, QStringLiteral("Enter Captain Name."));
    MasterListStore::save(f.m, t, 0, {"", "Mohan"}, 1);
    // Ravi and Mohan are counted, Kumar with K1 is not. In SQL a NULL never equals '', so the
    // count of 2 also proves that a missing code is stored as empty text.
    QCOMPARE(f.count(f.m, "CaptainMst", "CapCode = ''"), 2);
}

void TstRestMasters::cardWithoutKindIsListedDebit()
{
    RestaurantFixture f;
    const MasterListStore::Table t = RestaurantMasters::cards();
    MasterListStore::save(f.m, t, 0, {"Visa", "1"}, 1);
    MasterListStore::save(f.m, t, 0, {"Rupay", "0"}, 1);
    // The kind is stored as it was given; only the list below turns "0" into "Debit Card" and "1"
    // into "Credit Card".
    QCOMPARE(db::scalar(f.m, "select CrdType from CrdMst where CrdName = 'Rupay'").toString(),
             QStringLiteral("0"));
    // The window fills its list while it is constructed, so both cards must be saved before this
    // line. Rupay is expected first although it was saved after Visa.
    MasterListWindow w(RestaurantMasters::cardList(), f.m);
    QCOMPARE(w.list->topLevelItemCount(), 2);
    QCOMPARE(w.list->topLevelItem(0)->text(0), QStringLiteral("Rupay"));
    QCOMPARE(w.list->topLevelItem(0)->text(1), QStringLiteral("Debit Card"));
    QCOMPARE(w.list->topLevelItem(1)->text(1), QStringLiteral("Credit Card"));
}

void TstRestMasters::deleteRefusedWhileNamed_data()
{
    QTest::addColumn<QString>("master"); // tables, sections, captains, cards
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("use"); // statement that names row 7; empty: nothing names it
    QTest::addColumn<bool>("refused");
    QTest::newRow("table free") << "tables"
                                << ""
                                << "" << false;
    // The ticket names table 1 in TblId1 and table 7 in TblId3, so a check of the first table
    // column alone would miss it. The bill in the next row does the same with TblId5.
    QTest::newRow("table on a ticket of the open year")
        << "tables"
        << "T1_2.sdb"
        << "insert into KOT1 (Kot1Id, TblId1, TblId3) values (1, 1, 7)" << true;
    QTest::newRow("table on a bill of an earlier year")
        << "tables"
        << "T1_1.sdb"
        << "insert into HotBill1 (Bill1Id, TblId5) values (1, 7)" << true;
    QTest::newRow("captain on a ticket of an earlier year")
        << "captains"
        << "T1_1.sdb"
        << "insert into KOT1 (Kot1Id, CaptainId) values (1, 7)" << true;
    QTest::newRow("card on a bill") << "cards"
                                    << "T1_2.sdb"
                                    << "insert into HotBill1 (Bill1Id, CrCrdId) values (1, 7)" << true;
    QTest::newRow("section of a table") << "sections"
                                        << "M1.sdb"
                                        << "insert into TblMst (TblId, SecId) values (1, 7)" << true;
}

void TstRestMasters::deleteRefusedWhileNamed()
{
    QFETCH(QString, master);
    QFETCH(QString, fileName);
    QFETCH(QString, use);
    QFETCH(bool, refused);
    RestaurantFixture f;
    // The statement goes straight into the named file. checkDelete is handed only the master
    // database, so it has to reach the files of the years by itself.
    if (!use.isEmpty())
        db::exec(db::open(f.t.path(fileName)), use);
    // Any name other than the first three ends up as cards, so a new master in the data needs its
    // own branch here.
    const MasterListStore::Table t = master == u"tables"     ? RestaurantMasters::tables()
                                     : master == u"sections" ? RestaurantMasters::sections()
                                     : master == u"captains" ? RestaurantMasters::captains()
                                                             : RestaurantMasters::cards();
    const MasterListStore::DeleteCheckResult r = MasterListStore::checkDelete(f.m, t, 7);
    QCOMPARE(r.check, refused ? DeleteCheck::Used : DeleteCheck::Allowed);
    MasterListStore::reportDeleteCheck(r);
    if (refused)
        QCOMPARE(f.msgs.last().text, QStringLiteral("Can't Delete. Some Tranactions are using this entry."));
}

void TstRestMasters::tableWindowAddsAndLists()
{
    RestaurantFixture f;
    db::exec(f.m, "insert into SecMst (SecId, SecName) values (1, 'Hall')");
    MasterListWindow w(RestaurantMasters::tableList(), f.m);
    QCOMPARE(f.msgs.last().text, QStringLiteral("There is no records in the table master"));
    QVERIFY(!w.cmdEdit->isEnabled());
    MasterEntryDialog d(RestaurantMasters::tableList(), RestaurantMasters::tables(), f.m, 0);
    // The fields are found by object name. After a renaming findChild returns null and the lines
    // below would crash.
    auto* no = d.findChild<QLineEdit*>("Text1_0");
    auto* section = d.findChild<QComboBox*>("Combo1");
    // Real key events pass through the field's input filter, which drops the letter: "1a2" leaves
    // "12".
    QTest::keyClicks(no, "1a2");
    QCOMPARE(no->text(), QStringLiteral("12"));
    section->setEditText(" hall");
    // The entry saves and closes; the list tells of the save once the entry has gone (its New).
    QVERIFY(d.save());
    QCOMPARE(f.msgs.last().text, QStringLiteral("There is no records in the table master"));
    // The dialog was opened apart from the window, so the list shows the new table only after this
    // refresh.
    w.refresh();
    QCOMPARE(w.list->topLevelItemCount(), 1);
    QCOMPARE(w.list->topLevelItem(0)->text(0), QStringLiteral("12"));
    QCOMPARE(w.list->topLevelItem(0)->text(1), QStringLiteral("0"));
    QCOMPARE(w.list->topLevelItem(0)->text(2), QStringLiteral("Hall"));
    QVERIFY(w.cmdEdit->isEnabled());
}

ZENTAVO_TEST_MAIN(TstRestMasters)
#include "tst_restmasters.moc"
