// The product master window's group and product commands: adding, editing and deleting main and
// sub groups through their dialogs (code proposals, refusals, the tree rebuilt and the node
// selected again), editing a product behind the edit/delete password, and the keys that do
// nothing while their buttons are off.
#include "Dialogs.h"
#include "FrmGroupAddMaster.h"
#include "FrmMGroupAddMaster.h"
#include "FrmProductAddMaster.h"
#include "FrmProductMaster.h"
#include "HostRecorder.h"
#include "PrdFixture.h"
#include "PrdSearchDialog.h"
#include "ProductForms.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VMChkRgtEditPass.h"
#include "frmAddPrdGrp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Gives null when the tree has no current node. The callers use the result at once, so call it
// only after a step that must leave a node selected.
QTreeWidgetItem* current(const FrmProductMaster& w)
{
    return w.TView1->currentItem();
}

// Answers the product master's group and product dialogs through fill, with no modal loop;
// counts the dialogs answered.
struct PrdDialogAnswers
{
    int runs = 0;
    // Puts one handler under all three dialog names, so a test need not know in advance which
    // dialog a command opens. The handler captures this, so the object must stay in place while a
    // dialog can still be answered. The count goes up before fill runs, so a failed check that
    // leaves fill early is counted as well.
    explicit PrdDialogAnswers(std::function<void(QDialog&)> fill)
    {
        for (const char* name : {"FrmMGroupAddMaster", "frmAddPrdGrp", "FrmProductAddMaster"}) {
            Dialogs::answer(name, [this, fill](QDialog& d) {
                ++runs;
                fill(d);
            });
        }
    }
    // The handlers point into this object and must not be called after it. The reset names no
    // dialog: it is made for the whole of Dialogs, not for the three names above.
    ~PrdDialogAnswers() { Dialogs::reset(); }
};

} // namespace

class TstPrdMaster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyCompanyAddsMainGroups();
    void mainGroupRefusals_data();
    void mainGroupRefusals();
    void editMainGroup();
    void subGroups();
    void deletesOfGroups();
    void editProduct();
    void keysFollowButtons();
    void productUtilityButtons();
    void olderGroupDialog_data();
    void olderGroupDialog();
    // Qt Test calls this slot after each test function and after each data row, also when the row
    // failed, so settings made through the seams do not reach the next one.
    void cleanup() { TestSeams::reset(); }
};

// Leaves out f.groups(), so the company has no main group. The window must then offer one way
// forward, adding a main group, and the rest of the buttons come on as nodes appear.
void TstPrdMaster::emptyCompanyAddsMainGroups()
{
    PrdFixture f;
    FrmProductMaster w;
    QVERIFY(!w.TView1->isEnabled());
    QCOMPARE(w.lblMain->text(), QString("Total Main Groups = 0"));
    QVERIFY(w.CmdMAdd->isEnabled());
    // Each of these commands needs a main group, a sub group or a product, and none exists yet.
    for (QPushButton* b : {w.CmdMEdit, w.CmdMDelete, w.CmdAdd, w.CmdEdit, w.cmdDelete, w.CmdPAdd, w.CmdpEdit,
                           w.CmdpDelete, w.CmdRate})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));

    // One opened dialog goes through a refusal and then a good save, which also shows that a
    // refused save leaves the dialog usable. A failed QVERIFY in here leaves only the lambda; the
    // test function goes on after addMain.
    PrdDialogAnswers r([&f](QDialog& d) {
        auto* m = qobject_cast<FrmMGroupAddMaster*>(&d);
        QVERIFY(m);
        QCOMPARE(m->txtCode->text(), QString("01"));
        QVERIFY(!m->save());
        QCOMPARE(f.msgs.last().text, QString("Please enter Main Group name"));
        m->TxtName->setText(QStringLiteral("Garments"));
        m->TxtRemark->setText(QStringLiteral("Ready-made"));
        QVERIFY(m->save());
    });
    w.addMain();
    QCOMPARE(r.runs, 1);
    // Joining with || gives NULL as soon as one column is NULL, so this one comparison also proves
    // that code, name, remark and company were all written.
    QCOMPARE(
        db::scalar(
            f.m,
            "select PrdGrpMnCode || '/' || PrdGrpMnName || '/' || PrdGrpMnRmk || '/' || NewId from PrdGrpMn")
            .toString(),
        QString("01/Garments/Ready-made/1"));
    QVERIFY(w.TView1->isEnabled());
    QCOMPARE(w.lblMain->text(), QString("Total Main Groups = 1"));
    // Keys of tree nodes are a letter and the id inside single quotes, so 'G1' is main group 1
    // with the quotes as part of the key. The root is a bare G.
    QVERIFY(w.selectKey(QStringLiteral("'G1'")));
    QVERIFY(w.CmdMEdit->isEnabled());
    QVERIFY(w.CmdAdd->isEnabled());
    // A product goes under a sub group, so its add button stays off while a main group is
    // selected.
    QVERIFY(!w.CmdPAdd->isEnabled());
}

// An empty refusal means that the save must go through. The fixture's own main group is Garments
// with code AB, and each refused row clashes with it in one column only, so the message shows
// which check answered.
void TstPrdMaster::mainGroupRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("name in another case") << " garments "
                                          << "07"
                                          << "This name already exists.";
    // The typed code differs from the stored AB in case and by a trailing blank, so the comparison
    // has to ignore both.
    QTest::newRow("code taken") << "Footwear"
                                << "ab "
                                << "This Code already exists.";
    // A group with a blank code is already there, so blank codes must be left out of the
    // uniqueness check.
    QTest::newRow("blank code twice") << "Footwear"
                                      << ""
                                      << "";
    // Name and code both exist, but in company 2. Main groups are compared within the open
    // company.
    QTest::newRow("other company's name") << "Toys"
                                          << "08"
                                          << "";
}

void TstPrdMaster::mainGroupRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, refusal);
    PrdFixture f;
    f.groups();
    // Row 2 gives the open company a blank code; row 3 puts Toys and 08 into company 2. Both must
    // be there before the dialog checks the typed values.
    db::exec(f.m, "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (2, 1, 'Blank "
                  "code', ''), "
                  "(3, 2, 'Toys', '08')");
    FrmProductMaster w;
    bool saved = false;
    PrdDialogAnswers r([&](QDialog& d) {
        auto* m = qobject_cast<FrmMGroupAddMaster*>(&d);
        m->TxtName->setText(name);
        m->txtCode->setText(code);
        saved = m->save();
    });
    w.addMain();
    QCOMPARE(saved, refusal.isEmpty());
    if (!saved) {
        QCOMPARE(f.msgs.last().text, refusal);
        QCOMPARE(f.msgs.last().title, QString("Validation message"));
    }
    // Company 1 starts with two groups, the fixture's and the blank-code one, so a save makes
    // three and a refusal leaves two. The Toys row of company 2 is outside the count.
    QCOMPARE(f.count("PrdGrpMn", "NewId = 1"), saved ? 3 : 2);
}

void TstPrdMaster::editMainGroup()
{
    PrdFixture f;
    f.groups();
    FrmProductMaster w;
    // The root is no main group.
    QVERIFY(w.selectKey(QStringLiteral("G")));
    // No dialog answers are registered at this point, because the command has to stop at its
    // message before it opens a dialog.
    w.editMain();
    QCOMPARE(f.msgs.last().text, QString("Select Main GroupItem First"));

    QVERIFY(w.selectKey(QStringLiteral("'G1'")));
    PrdDialogAnswers r([](QDialog& d) {
        auto* m = qobject_cast<FrmMGroupAddMaster*>(&d);
        QCOMPARE(m->TxtName->text(), QString("Garments"));
        QCOMPARE(m->txtCode->text(), QString("AB"));
        QVERIFY(m->save()); // unchanged: no duplicate of itself
        m->TxtName->setText(QStringLiteral("Apparel"));
        QVERIFY(m->save());
    });
    w.editMain();
    QCOMPARE(db::scalar(f.m, "select PrdGrpMnName from PrdGrpMn where PrdGrpMnId = 1").toString(),
             QString("Apparel"));
    // Two saves from one dialog still leave a single row: an edit updates its group and does not
    // add another.
    QCOMPARE(f.count("PrdGrpMn"), 1);
    QCOMPARE(current(w)->text(0), QString("Apparel"));
}

void TstPrdMaster::subGroups()
{
    PrdFixture f;
    f.groups();
    db::exec(f.m, "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (2, 1, "
                  "'Footwear', 'CD')");
    f.product(1, "Shirt");
    FrmProductMaster w;
    // With the node type cleared the window counts as having nothing selected, and addSub must ask
    // for a main group whatever the tree shows.
    w.strNodeVal.clear();
    w.addSub();
    QCOMPARE(f.msgs.last().text, QString("Select Main Group to add Sub Group."));

    // From a product node: the sub group goes under the product's main group, code AB + next serial.
    QVERIFY(w.selectKey(QStringLiteral("'P1'")));
    PrdDialogAnswers r([&f](QDialog& d) {
        auto* s = qobject_cast<frmAddPrdGrp*>(&d);
        QVERIFY(s);
        QCOMPARE(s->CboGroup->currentText(), QString("Garments"));
        QVERIFY(!s->CboGroup->isEnabled());
        // The proposal is the main group's code and a two-digit serial. Shirts holds AB01, so the
        // next one is AB02.
        QCOMPARE(s->txtCode->text(), QString("AB02"));
        QVERIFY(!s->save());
        QCOMPARE(f.msgs.last().text, QString("Please enter Product Group name"));
        s->TxtName->setText(QStringLiteral("Trousers"));
        // Lower-case ab01 must still clash with the stored AB01. The free code is put back below
        // before the save that has to succeed.
        s->txtCode->setText(QStringLiteral("ab01"));
        QVERIFY(!s->save());
        QCOMPARE(f.msgs.last().text, QString("This code already exists."));
        s->txtCode->setText(QStringLiteral("AB02"));
        s->txtChapNo->setText(QStringLiteral("6203"));
        QVERIFY(s->save());
    });
    w.addSub();
    QCOMPARE(db::scalar(f.m, "select PrdGrpMnId || '/' || PrdGrpCode || '/' || ChapHeadNo from PrdGrpMst "
                             "where PrdGrpName = 'Trousers'")
                 .toString(),
             QString("1/AB02/6203"));
    QCOMPARE(w.link.nodeKey, QString("'G1'")); // its main group selected again
    QCOMPARE(w.lblSub->text(), QString("Total Sub Groups = 2"));

    // The first sub group of a main group without any: its code + "01".
    QVERIFY(w.selectKey(QStringLiteral("'G2'")));
    // This object registers the same dialog names while r is still alive, and from here its
    // handler answers in place of r's. It does not save, so Footwear stays without a sub group and
    // the count at the end of the test remains two.
    PrdDialogAnswers first([](QDialog& d) {
        auto* s = qobject_cast<frmAddPrdGrp*>(&d);
        QCOMPARE(s->txtCode->text(), QString("CD01"));
        QCOMPARE(s->CboGroup->currentText(), QString("Footwear"));
    });
    w.addSub();
    QCOMPARE(first.runs, 1);

    // Edit: the dialog shows the stored sub group; the edit keeps its id.
    QVERIFY(w.selectKey(QStringLiteral("'S1'")));
    PrdDialogAnswers edit([](QDialog& d) {
        auto* s = qobject_cast<frmAddPrdGrp*>(&d);
        QCOMPARE(s->TxtName->text(), QString("Shirts"));
        QCOMPARE(s->txtCode->text(), QString("AB01"));
        QCOMPARE(s->CboGroup->currentText(), QString("Garments"));
        s->TxtRemark->setText(QStringLiteral("Cotton shirts"));
        QVERIFY(s->save());
    });
    w.editSub();
    QCOMPARE(db::scalar(f.m, "select PrdGrpRmk from PrdGrpMst where PrdGrpId = 1").toString(),
             QString("Cotton shirts"));
    // Shirts and Trousers: neither the unsaved CD01 dialog nor the edit added a row.
    QCOMPARE(f.count("PrdGrpMst"), 2);
    QCOMPARE(w.link.nodeKey, QString("'S1'"));
}

void TstPrdMaster::deletesOfGroups()
{
    PrdFixture f;
    f.groups();
    // A second sub group under main group 1, so that after Caps is deleted the main group still
    // has Shirts below it.
    db::exec(f.m, "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode) values (2, 1, "
                  "1, 'Caps', 'AB02')");
    FrmProductMaster w;
    QVERIFY(w.selectKey(QStringLiteral("'G1'")));
    w.deleteMain();
    QCOMPARE(f.msgs.last().text,
             QString(" There are some Sub Group under these Group, therefore it can't be delete"));
    QCOMPARE(f.msgs.last().icon, Msg::Icon::Critical);

    QVERIFY(w.selectKey(QStringLiteral("'S2'")));
    // The answer has to be queued before the command, because the question is asked and answered
    // inside deleteSub. With No the row stays; the same command with Yes then removes it.
    f.msgs.queueAnswer(Msg::Answer::No);
    w.deleteSub();
    QCOMPARE(f.msgs.last().text, QString("Are you sure you want to delete?"));
    QCOMPARE(f.count("PrdGrpMst"), 2);
    f.msgs.queueAnswer(Msg::Answer::Yes);
    w.deleteSub();
    QCOMPARE(f.count("PrdGrpMst"), 1);
    // The main group it was under is selected; the node type is cleared.
    QCOMPARE(current(w)->text(0), QString("Garments"));
    // The tree shows Garments as current, yet the node type is empty, so the buttons follow the
    // main group while editSub below still asks for a sub group.
    QVERIFY(w.strNodeVal.isEmpty());
    QVERIFY(w.CmdMEdit->isEnabled());
    QVERIFY(!w.CmdPAdd->isEnabled());
    w.editSub();
    QCOMPARE(f.msgs.last().text, QString("Select SubGroup For Edit"));
    QVERIFY(w.selectKey(QStringLiteral("G")));
    w.deleteSub();
    QCOMPARE(f.msgs.last().text, QString("Select SubGroupItem First"));
    w.deleteMain();
    QCOMPARE(f.msgs.last().text, QString("Select MainGroupItem First"));

    // A group another PC removed since the tree was built: asked to select one.
    QVERIFY(w.selectKey(QStringLiteral("'S1'")));
    // The row goes behind the window's back and the tree still shows S1, so the command has to
    // look in the table and not trust the node.
    db::exec(f.m, "delete from PrdGrpMst where PrdGrpId = 1");
    w.deleteSub();
    QCOMPARE(f.msgs.last().text, QString("Select Group For Delete"));

    db::exec(f.m, "delete from PrdGrpMst");
    // The tree is not refreshed by changes made directly in the table. It is rebuilt here so that
    // G1 stands without sub groups, the condition for deleting it.
    w.PopTView();
    QVERIFY(w.selectKey(QStringLiteral("'G1'")));
    f.msgs.queueAnswer(Msg::Answer::Yes);
    w.deleteMain();
    QCOMPARE(f.count("PrdGrpMn"), 0);
    // With its last main group gone the window is back in the state of an empty company, tree
    // disabled.
    QVERIFY(!w.TView1->isEnabled());
}

void TstPrdMaster::editProduct()
{
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt-Blue", "AB01001");
    FrmProductMaster w;
    QVERIFY(w.selectKey(QStringLiteral("'P1'")));

    // The company asks the edit/delete password: closing the prompt stops the edit silently.
    g().intNoEditPass = 0;
    Dialogs::answer("frmEdtDelPass", [](QDialog& d) { d.reject(); });
    {
        // The empty handler is there only to count: if the product dialog opened in spite of the
        // closed prompt, runs would be 1.
        PrdDialogAnswers none([](QDialog&) {});
        f.msgs.clear();
        w.editProduct();
        QCOMPARE(none.runs, 0);
        QCOMPARE(f.msgs.count(), 0);
    }
    // With this setting the edit goes straight to the product dialog, so no answer for the
    // password prompt is needed from here on.
    g().intNoEditPass = 1;

    PrdDialogAnswers r([](QDialog& d) {
        auto* p = qobject_cast<FrmProductAddMaster*>(&d);
        QVERIFY(p);
        QCOMPARE(d.windowTitle(), QString("Product - Edit"));
        QCOMPARE(p->TxtName->text(), QString("Shirt-Blue"));
        QCOMPARE(p->txtCode->text(), QString("AB01001"));
        // In the product dialog this box holds the sub group; in the sub group dialog the box of
        // the same name holds the main group.
        QCOMPARE(p->CboGroup->currentText(), QString("Shirts"));
        p->TxtName->setText(QStringLiteral("Shirt-Navy"));
        p->txtSpec->setText(QStringLiteral("Full sleeves"));
        QVERIFY(p->save());
    });
    w.editProduct();
    QCOMPARE(r.runs, 1);
    QCOMPARE(db::scalar(f.m, "select PrdName || '/' || PrdSpec || '/' || PrdCode from PrdMst where PrdId = 1")
                 .toString(),
             QString("Shirt-Navy/Full sleeves/AB01001"));
    QCOMPARE(f.count("PrdMst"), 1); // edited in place, not added
    QCOMPARE(current(w)->text(0), QString("Shirt-Navy"));

    // On a sub group the command asks for a product.
    QVERIFY(w.selectKey(QStringLiteral("'S1'")));
    w.editProduct();
    QCOMPARE(f.msgs.last().text, QString("Select Product First"));
}

void TstPrdMaster::keysFollowButtons()
{
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt");
    FrmProductMaster w;
    PrdDialogAnswers answers([](QDialog&) {});
    QVERIFY(w.selectKey(QStringLiteral("'G1'")));
    // F8 opens nothing on a main group and one dialog on a sub group further down. The key is the
    // same, so it is the state of the button that decides.
    QTest::keyClick(&w, Qt::Key_F8);
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(answers.runs, 0);
    QVERIFY(w.selectKey(QStringLiteral("'S1'")));
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(answers.runs, 1);
}

// Search Product picks a product in the search dialog and selects it in the tree; Code Ranges
// opens the ranges of the chosen product; Clean Up opens the clean-up window through the window
// host (which checks the user's rights).
void TstPrdMaster::productUtilityButtons()
{
    ProductForms::registerForms();
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt-Blue", "AB01001");
    f.product(2, "Shirt-Red", "AB01002");
    FrmProductMaster w;
    QVERIFY(w.selectKey(QStringLiteral("'P1'")));
    Dialogs::answer(QStringLiteral("frmSrchPrd"), [](QDialog& d) {
        // The star stands for the text before it: *red finds Shirt-Red, in another case, and
        // passes over Shirt-Blue. P1 was selected before, so the selection has to move to show
        // that the pick worked.
        d.findChild<QLineEdit*>(QStringLiteral("txtPrdName"))->setText(QStringLiteral("*red"));
        static_cast<PrdSearchDialog&>(d).searchText(PrdSearch::Column::Name);
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    });
    w.cmdSearch->click();
    QCOMPARE(w.findChild<QTreeWidget*>(QStringLiteral("TView1"))->currentItem()->text(0),
             QStringLiteral("Shirt-Red"));
    // Stays empty if the ranges dialog does not open, so the comparison below fails in that case
    // too.
    QString rangesOf;
    Dialogs::answer(QStringLiteral("FrmPrdCodReng"), [&rangesOf](QDialog& d) {
        rangesOf = d.findChild<QLabel*>(QStringLiteral("lblPrd"))->text();
    });
    w.findChild<QPushButton*>(QStringLiteral("cmdCodRng"))->click();
    QCOMPARE(rangesOf, QStringLiteral("Shirt-Red"));
    HostRecorder host;
    w.Command1->click();
    QCOMPARE(host.requests.size(), 1);
    QCOMPARE(host.requests.at(0).formName, QStringLiteral("frmPrdClean"));
    // Print and the rates go through the user's rights like every other way into a window.
    w.CmdPrint->click();
    QCOMPARE(host.requests.size(), 2);
    QCOMPARE(host.requests.at(1).formName, QStringLiteral("RptPrdMst"));
    // The document id is that of the product picked in the search, Shirt-Red with id 2, and not of
    // the one selected first.
    QCOMPARE(host.requests.at(1).docId, 2);
    // From here the host refuses. The rates window must be asked for and then not shown, which is
    // why the dialog gets an answer that would record its opening.
    host.allowed = false;
    bool ratesShown = false;
    Dialogs::answer(QStringLiteral("frmPrdRate"), [&ratesShown](QDialog&) { ratesShown = true; });
    w.CmdRate->click();
    QCOMPARE(host.asked, QStringList{QStringLiteral("frmPrdRate")});
    QVERIFY(!ratesShown);
}

// The older group dialog keeps a name and a remark: a blank name and a name any company already
// has (trimmed, any case) are refused; an added group belongs to the open company; an edit writes
// only the name and remark.
void TstPrdMaster::olderGroupDialog_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("rows"); // PrdGrpMst afterwards: id|company|main group|name|remark
    // Fields are joined with a bar and rows with a semicolon. A new group gets id 8, one above the
    // highest id 7 although 2 to 6 are free, and main group 0.
    const QString before = "1|1|1|Shirts|;7|2|0|Toys|";
    QTest::newRow("add") << true << "Trousers"
                         << "" << before + ";8|1|0|Trousers|Cotton";
    QTest::newRow("blank name") << true << "  "
                                << "Please enter Group name" << before;
    QTest::newRow("name of this company") << true << " shirts "
                                          << "This name already exists." << before;
    QTest::newRow("name of another company") << true << "TOYS"
                                             << "This name already exists." << before;
    QTest::newRow("edit") << false << "Formal Shirts"
                          << ""
                          << "1|1|1|Formal Shirts|Cotton;7|2|0|Toys|";
    // Saving under its own name must not count as a duplicate; the remark is still written.
    QTest::newRow("edit unchanged") << false << "Shirts"
                                    << ""
                                    << "1|1|1|Shirts|Cotton;7|2|0|Toys|";
}

void TstPrdMaster::olderGroupDialog()
{
    QFETCH(bool, add);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QFETCH(QString, rows);
    PrdFixture f;
    f.groups();
    db::exec(f.m, "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values (7, 2, 0, 'Toys')");
    // The link works in both directions: the dialog takes the mode and the id from it and reports
    // the outcome in blnAddOk, which is read after the save.
    PrdMasterLink link;
    link.CnView = f.m;
    link.blnAdd = add;
    link.intId = add ? 0 : 1;
    link.nodeKey = PrdMasterLink::makeKey("S", 1);
    FrmGroupAddMaster d(link);
    QCOMPARE(d.windowTitle(), QString("Group Master"));
    if (!add) {
        d.TxtNameChange();
        QCOMPARE(d.TxtName->text(), QString("Shirts"));
    }
    d.TxtName->setText(name);
    // Set for the refused rows as well, so that the stored rows compared at the end would show a
    // remark written in spite of a refusal.
    d.TxtRemark->setText("Cotton");
    QCOMPARE(d.save(), refusal.isEmpty());
    QCOMPARE(link.blnAddOk, refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(f.msgs.last().text, refusal);
        QCOMPARE(f.msgs.last().title, QString("Validation message"));
    }
    QCOMPARE(TestData::rowsText(f.m, "SELECT PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, IFNULL(PrdGrpRmk, '') "
                                     "FROM PrdGrpMst ORDER BY PrdGrpId"),
             rows);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class definition.
ZENTAVO_TEST_MAIN(TstPrdMaster)
#include "tst_prdmaster.moc"
