// Adding a product by name: name parts, defaults, one transaction, the prompt, open product lists.
#include "Dialogs.h"
#include "Globals.h"
#include "JZUtil01Products.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Query.h"
#include "frmJZSelPrdGrp.h"
#include "mdlAddNew.h"

#include <QComboBox>

namespace {

// Answers the sub-group picker with a group, counting the times it was asked.
void answerGroupPicker(qint64 groupId, int* asked = nullptr)
{
    // The handler receives a plain QDialog and the static_cast does not check its type, so the
    // name given here must be that of frmJZSelPrdGrp. The counter is held by pointer and must
    // outlive the last picker answered.
    Dialogs::answer("frmJZSelPrdGrp", [groupId, asked](QDialog& d) {
        auto& picker = static_cast<frmJZSelPrdGrp&>(d);
        // findData gives -1 for a group that is not listed, which leaves the combo without a
        // choice, as with any id when the list is empty.
        picker.CboGroup->setCurrentIndex(picker.CboGroup->findData(groupId));
        if (asked)
            ++*asked;
        picker.accept();
    });
}

// Company 1 with number control on (position 2 of its settings "1"); sub groups 7 "Zinc" and
// 4 "Brass"; units 3 and 2.
struct AddProductFixture
{
    TestDb t;
    QSqlDatabase m;
    explicit AddProductFixture(bool withGroups = true)
    {
        g().intCompId = 1;
        g().cnSys = t.make("VMSYSDB.MDB", db::FileKind::System);
        m = t.make("M1.sdb", db::FileKind::Masters);
        db::exec(g().cnSys, "insert into NewMst (NewId, NewRes1) values (1, '01000')");
        if (withGroups) {
            // Group 9 belongs to company 2 and must stay out of company 1's lists. Zinc goes in
            // before Brass, so a list left in insertion order would be noticed.
            db::exec(
                m,
                "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpName) values (7, 1, 'Zinc'), (4, 1, 'Brass'), "
                "(9, 2, 'Other company')");
            db::exec(m, "insert into UnitMst (UnitId, UnitName, UnitSName) values (3, 'Kilogram', 'KG'), "
                        "(2, 'Number', 'NOS')");
        }
        answerGroupPicker(7);
    }
    // Runs also when a failed QCOMPARE returns early from a test, so the seams are reset before
    // the next one.
    ~AddProductFixture() { TestSeams::reset(); }
    int count(const char* table) { return db::scalar(m, QString("select count(*) from ") + table).toInt(); }
};

} // namespace

// Each test that stores products builds its own fixture with empty product tables, which is why
// the expected ids can be written as 1 and 2.
class TstAddProduct : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void nameParts_data();
    void nameParts();
    void newProductDefaults();
    void existingNameIsNotAddedTwice();
    void failedStepAddsNothing();
    void prompt_data();
    void prompt();
    void groupDialogListsTheCompanysGroups();
    void openFormsOfferTheNewProduct();
};

// The number of parts is the length, cut at 200, divided by 40 and rounded up: 41 gives 2, the
// second holding one character, 161 gives 5, and 230 is cut to 200 and gives 5 too.
void TstAddProduct::nameParts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("parts"); // name parts stored; the others have the id 0
    QTest::newRow("short") << 12 << 1;
    QTest::newRow("40") << 40 << 1;
    QTest::newRow("41: two parts") << 41 << 2;
    QTest::newRow("45: two parts") << 45 << 2;
    QTest::newRow("161: five parts") << 161 << 5;
    QTest::newRow("230: name cut at 200") << 230 << 5;
}

void TstAddProduct::nameParts()
{
    QFETCH(int, length);
    QFETCH(int, parts);
    AddProductFixture f;
    QString name;
    // The letters repeat every 26 characters and a part is 40 long, so the parts start with A, O,
    // C, Q and E, and swapped parts cannot compare equal.
    for (int i = 0; i < length; ++i)
        name += QChar(u'A' + i % 26);
    const qint64 id = JZUtil01::AddProductByName(name, 1, 2, f.m);
    QCOMPARE(id, qint64(1));
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst where PrdId = 1").toString(), name.left(200));
    for (int p = 1; p <= 5; ++p) {
        const qint64 partId =
            db::scalar(f.m, QString("select PrdId%1 from PrdMst where PrdId = 1").arg(p)).toLongLong();
        if (p > parts) {
            QCOMPARE(partId, qint64(0));
            continue;
        }
        // arg(p) fills every %1, so part 2 reads PrdName2 from PrdMst2 by PrdId2; the id itself is
        // bound to the question mark.
        const QString text =
            db::scalar(f.m, QString("select PrdName%1 from PrdMst%1 where PrdId%1 = ?").arg(p), {partId})
                .toString();
        // mid() stops at the end of the name: with 45 characters, part 2 is the last 5. With 230,
        // part 5 covers positions 160 to 199, so the tail is not expected.
        QCOMPARE(text, name.mid((p - 1) * 40, 40));
    }
}

void TstAddProduct::newProductDefaults()
{
    AddProductFixture f;
    // The first 40 characters end with "Of". The rest, " 90 Metres" here and " 50 Metres" in the
    // next name, differs, so the two products share one row of PrdMst1 but need two in PrdMst2.
    const QString first = "Copper Wire 2.5 mm Red Insulated Coil Of 90 Metres";
    QCOMPARE(JZUtil01::AddProductByName(first, 1, 2, f.m), qint64(1));
    // Same first 40 characters in another case and with blanks around: the name part is reused.
    QCOMPARE(JZUtil01::AddProductByName("COPPER WIRE 2.5 MM RED INSULATED COIL OF 50 Metres", 1, 2, f.m),
             qint64(2));
    QCOMPARE(f.count("PrdMst1"), 1);
    QCOMPARE(f.count("PrdMst2"), 2);
    QSqlQuery q = db::exec(
        f.m, "select NewId, PrdCode, PrdSpec, Prdtype, PrdGrpId, PrdUnit1Id, PrdNoCtrl, PrdMinLevel, "
             "PrdId1, PrdId3 from PrdMst where PrdId = 1");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toString(), QString());
    QCOMPARE(q.value(2).toString(), QString());
    QCOMPARE(q.value(3).toInt(), 3);
    QCOMPARE(q.value(4).toLongLong(), qint64(7));
    // The fixture's units are 2 and 3, so this 1 does not come from a row of UnitMst.
    QCOMPARE(q.value(5).toInt(), 1);
    QCOMPARE(q.value(6).toString(), QString("1"));
    QCOMPARE(q.value(7).toDouble(), 0.0);
    QCOMPARE(q.value(8).toLongLong(), qint64(1));
    QCOMPARE(q.value(9).toLongLong(), qint64(0));
    QCOMPARE(JZUtil01::AddProductByName("   ", 1, 2, f.m), qint64(0));
    QCOMPARE(f.count("PrdMst"), 2);
}

void TstAddProduct::existingNameIsNotAddedTwice()
{
    AddProductFixture f;
    int asked = 0;
    answerGroupPicker(4, &asked);
    QCOMPARE(JZUtil01::AddProductByName("Soap", 1, 2, f.m), qint64(1));
    // Blanks around the name and its case do not matter, so the id of the stored product comes
    // back. The picker is still asked for a known name: the two AddProductByName calls make the
    // count of 2 below.
    QCOMPARE(JZUtil01::AddProductByName(" soap ", 1, 2, f.m), qint64(1));
    QCOMPARE(JZUtil01::FindOrAddProduct("SOAP", 1, 2, f.m), qint64(1));
    QCOMPARE(asked, 2); // FindOrAddProduct found it without asking
    QCOMPARE(f.count("PrdMst"), 1);
    QCOMPARE(JZUtil01::FindOrAddProduct("Oil", 1, 2, f.m), qint64(2));
}

void TstAddProduct::failedStepAddsNothing()
{
    AddProductFixture f;
    MsgRecorder rec;
    // In SQLite raise(abort) undoes only the failing insert and leaves an open transaction as it
    // was. Name parts written before the product would therefore stay unless the whole adding is
    // rolled back, which the empty part tables below prove.
    db::exec(f.m,
             "create trigger refuse before insert on PrdMst begin select raise(abort, 'disk full'); end");
    QCOMPARE(JZUtil01::AddProductByName("A name longer than forty characters, in two parts", 1, 2, f.m),
             qint64(0));
    QCOMPARE(f.count("PrdMst1"), 0);
    QCOMPARE(f.count("PrdMst2"), 0);
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.last().title, QString("Informtive message"));
    QCOMPARE(rec.last().icon, Msg::Icon::Warning);
    QVERIFY(rec.last().text.startsWith("Adding product in master: disk full"));

    rec.clear();
    QComboBox combo;
    // No answer is queued for the question, yet the adding is tried, as the error message shows.
    // The combo gets its entry only for a product that was stored.
    QCOMPARE(mdlAddNew::AddProductPrompt(f.m, 1, "C1", "Nails", &combo), qint64(0));
    QCOMPARE(rec.count(), 2); // the question, then the error
    QCOMPARE(f.count("PrdMst1"), 0);
    QCOMPARE(combo.count(), 0);
}

void TstAddProduct::prompt_data()
{
    QTest::addColumn<bool>("withGroups");
    QTest::addColumn<int>("answer"); // Msg::Answer
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<qint64>("group");
    QTest::addColumn<qint64>("unit");
    // The fixture's picker would answer 7, so the expected group 4 shows that the prompt chooses
    // without it. Unit 2 has the lower id, though Kilogram comes first by name and by insertion.
    QTest::newRow("yes") << true << int(Msg::Answer::Yes) << qint64(1) << qint64(4) << qint64(2);
    QTest::newRow("no") << true << int(Msg::Answer::No) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("no groups or units: 0 each")
        << false << int(Msg::Answer::Yes) << qint64(1) << qint64(0) << qint64(0);
}

void TstAddProduct::prompt()
{
    QFETCH(bool, withGroups);
    QFETCH(int, answer);
    QFETCH(qint64, expected);
    QFETCH(qint64, group);
    QFETCH(qint64, unit);
    AddProductFixture f(withGroups);
    MsgRecorder rec;
    rec.queueAnswer(Msg::Answer(answer));
    QComboBox combo;
    QCOMPARE(mdlAddNew::AddProductPrompt(f.m, 1, "N-10", "Nails 10 mm", &combo), expected);
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.last().text, QString("Product not found in the master.\nDo you want to add new product?"));
    QCOMPARE(rec.last().icon, Msg::Icon::Question);
    QCOMPARE(rec.last().buttons, Msg::Buttons::YesNo);
    if (expected == 0) {
        QCOMPARE(f.count("PrdMst"), 0);
        QCOMPARE(combo.count(), 0);
        return;
    }
    QSqlQuery q = db::exec(
        f.m, "select PrdCode, PrdName, Prdtype, PrdGrpId, PrdUnit1Id, PrdNoCtrl, PrdId1 from PrdMst");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("N-10"));
    QCOMPARE(q.value(1).toString(), QString("Nails 10 mm"));
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toLongLong(), group);
    QCOMPARE(q.value(4).toLongLong(), unit);
    // The company's number control is on, but a product added through the prompt gets "0", where
    // AddProductByName stores "1"; the product types differ as well, 1 against 3.
    QCOMPARE(q.value(5).toString(), QString("0"));
    QCOMPARE(q.value(6).toLongLong(), qint64(1));
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.itemText(0), QString("Nails 10 mm"));
    // Asked again for the same name in another case: found, no question.
    rec.clear();
    // The code is empty this time, so the product is found by its name alone.
    QCOMPARE(mdlAddNew::AddProductPrompt(f.m, 1, "", " NAILS 10 MM", &combo), qint64(1));
    QCOMPARE(rec.count(), 0);
}

void TstAddProduct::groupDialogListsTheCompanysGroups()
{
    AddProductFixture f;
    frmJZSelPrdGrp dlg;
    dlg.load(f.m, 1);
    QCOMPARE(dlg.CboGroup->count(), 2);
    QCOMPARE(dlg.CboGroup->itemText(0), QString("Brass"));
    QCOMPARE(dlg.selectedGroup(), qint64(4));
    dlg.CboGroup->setCurrentIndex(1);
    dlg.load(f.m, 1); // the last choice stays
    QCOMPARE(dlg.selectedGroup(), qint64(7));
    dlg.load(f.m, 3); // a company without groups
    QCOMPARE(dlg.selectedGroup(), qint64(0));
}

void TstAddProduct::openFormsOfferTheNewProduct()
{
    QWidget form;
    auto* a = new QComboBox(&form);
    // Combos are chosen by object name whatever its case: cmbPrd and CBOPRD get the product,
    // cmbParty does not. The form is never shown, so being visible is not required.
    a->setObjectName("cmbPrd");
    auto* b = new QComboBox(&form);
    b->setObjectName("CBOPRD");
    auto* other = new QComboBox(&form);
    other->setObjectName("cmbParty");
    QList<qint64> told;
    // The listener writes to a local list by reference, so it must be removed by its handle before
    // that list goes out of scope.
    const int handle = JZUtil01::AddProductListener([&told](qint64 id, const QString&) { told << id; });
    JZUtil01::AddProductToOpenForms(12, "Soap");
    // The combos skip the repeated product, but the listener is told each time, hence 12 twice in
    // the list below.
    JZUtil01::AddProductToOpenForms(12, "Soap"); // already listed: not twice
    JZUtil01::RemoveProductListener(handle);
    JZUtil01::AddProductToOpenForms(13, "Oil");
    QCOMPARE(a->count(), 2);
    QCOMPARE(a->itemText(0), QString("Soap"));
    QCOMPARE(a->itemData(0).toLongLong(), qint64(12));
    QCOMPARE(b->itemData(1).toLongLong(), qint64(13));
    QCOMPARE(other->count(), 0);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(told, (QList<qint64>{12, 12}));
}

ZENTAVO_TEST_MAIN(TstAddProduct)
#include "tst_addproduct.moc"
