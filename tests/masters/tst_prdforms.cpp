// The windows: the unit list on an empty table, the entry dialog's refusal, the product entry
// form after a save (add mode, a fresh code, the product offered in an open sales window), the
// product master tree and its delete refusal, and the product master report.
#include "Dialogs.h"
#include "FormRegistry.h"
#include "FrmProductAddMaster.h"
#include "FrmProductMaster.h"
#include "HostRecorder.h"
#include "MasterListWindow.h"
#include "MasterReportWindow.h"
#include "Msg.h"
#include "PrdFixture.h"
#include "ProductForms.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "TypeAhead.h"
#include "TypedKeys.h"
#include "UnitMaster.h"
#include "db/DataFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

class TstPrdForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        ProductForms::registerForms();
        Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
    }
    void cleanup() { TestSeams::reset(); }
    void registeredUnderMenuNames();
    void unitListOnEmptyTable();
    void unitsTypedBackToBackThroughTheSavedBox();
    void entryFormStaysInAddMode();
    void emptyFirstPartRefusedBySave();
    void entryFormCancelChecksNothing_data();
    void entryFormCancelChecksNothing();
    void escapeAsksBeforeDroppingATypedProduct();
    void entryFormShowsExtraFieldValues();
    void productTreeAndDelete();
    void productMasterReport();
};

// The entry form's hand-over for a new product under the fixture's sub group "Shirts".
static PrdMasterLink prdFormsAddUnderShirts(const PrdFixture& f)
{
    PrdMasterLink link;
    link.CnView = f.m;
    link.blnAdd = true;
    link.nodeKey = QStringLiteral("'S1'");
    link.parentKey = QStringLiteral("'G1'");
    link.grandKey = QStringLiteral("G");
    return link;
}

void TstPrdForms::registeredUnderMenuNames()
{
    for (const char* name :
         {"FrmProductMaster", "frmPrdCap", "frmPrdMst", "FrmQtySetUnit", "frmUnitMaster", "frmTermMaster",
          "frmFldMaster", "frmF1FldMst", "RptUnitMst", "RptTermMst", "RptPrdMst"})
        QVERIFY2(FormRegistry::has(QString::fromLatin1(name)), name);
}

void TstPrdForms::unitListOnEmptyTable()
{
    PrdFixture f;
    MasterListWindow w(UnitMaster::listDefinition(), f.m);
    QCOMPARE(f.msgs.last().text, QString("There is no record in the Unit master"));
    QVERIFY(!w.cmdEdit->isEnabled());
    QVERIFY(!w.cmdDelete->isEnabled());

    // New: the first unit gets key 1; a second one typed "kg " against "KG" is refused.
    const QString entry = UnitMaster::listDefinition().entryName;
    Dialogs::answer(entry, [](QDialog& dialog) {
        auto& d = static_cast<MasterEntryDialog&>(dialog);
        static_cast<QLineEdit*>(d.boxes.at(0))->setText(QStringLiteral("KG"));
        static_cast<QLineEdit*>(d.boxes.at(1))->setText(QStringLiteral("Kg"));
        QVERIFY(d.save());
    });
    w.newRow();
    QCOMPARE(db::scalar(f.m, "select UnitId from UnitMst where UnitName = 'KG'").toInt(), 1);
    QCOMPARE(w.list->topLevelItemCount(), 1);
    QVERIFY(w.cmdEdit->isEnabled());
    Dialogs::answer(entry, [&f](QDialog& dialog) {
        auto& d = static_cast<MasterEntryDialog&>(dialog);
        static_cast<QLineEdit*>(d.boxes.at(0))->setText(QStringLiteral("kg "));
        static_cast<QLineEdit*>(d.boxes.at(1))->setText(QStringLiteral("K2"));
        QVERIFY(!d.save());
        QCOMPARE(f.msgs.last().text, QString("Unit Name already exist"));
        QCOMPARE(static_cast<QLineEdit*>(d.boxes.at(0))->text(), QString());
    });
    w.newRow();
    QCOMPARE(db::scalar(f.m, "select count(*) from UnitMst").toInt(), 1);
}

// Two units typed back to back, the keys after each save typed behind its "Unit Entry Saved." box
// (the real box, keys sent as an operator types them): the box passes them on, both are saved.
void TstPrdForms::unitsTypedBackToBackThroughTheSavedBox()
{
    PrdFixture f;
    MasterListWindow w(UnitMaster::listDefinition(), f.m);
    TypeAhead::guardShortcuts(); // as every form's keys install it
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.list->setFocus();
    Msg::setHandler({});
    TypedKeys::typeThroughQuestions("{Alt+N}Kilogram{Tab}KG{Alt+S}{Alt+N}Numbers{Tab}NOS{Alt+S}\r");
    TypedKeys::settle();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(TestData::rowsText(f.m, "select UnitName, UnitSName from UnitMst order by UnitId"),
             QStringLiteral("Kilogram|KG;Numbers|NOS"));
    QCOMPARE(w.list->topLevelItemCount(), 2);
}

void TstPrdForms::entryFormStaysInAddMode()
{
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt-Blue", "AB01001");
    QComboBox salesProducts; // a product list of an open sales window
    salesProducts.setObjectName(QStringLiteral("cmbPrd"));

    PrdMasterLink link = prdFormsAddUnderShirts(f);
    FrmProductAddMaster form(link);
    QCOMPARE(form.txtCode->text(), QString("AB01002"));
    QCOMPARE(form.CboGroup->currentText(), QString("Shirts"));

    f.msgs.queueAnswer(Msg::Answer::Yes); // add "Shirt" to part 1
    form.cmbPrd[0]->setEditText(QStringLiteral("Shirt"));
    form.leavePart(1);
    f.msgs.queueAnswer(Msg::Answer::Yes); // add "Red" to part 3
    form.cmbPrd[2]->setEditText(QStringLiteral("Red"));
    form.leavePart(3);
    QCOMPARE(form.TxtName->text(), QString("Shirt-Red"));
    QVERIFY(form.save());
    QCOMPARE(db::scalar(f.m, "select PrdCode from PrdMst where PrdName = 'Shirt-Red'").toString(),
             QString("AB01002"));
    QCOMPARE(db::scalar(f.m, "select PrdId3 from PrdMst where PrdName = 'Shirt-Red'").toLongLong(),
             db::scalar(f.m, "select PrdId3 from PrdMst3 where PrdName3 = 'Red'").toLongLong());

    // Still open, in add mode, cleared, with the next code of the same sub group.
    QVERIFY(link.blnAdd);
    QVERIFY(link.blnAddOk);
    QCOMPARE(form.TxtName->text(), QString());
    QCOMPARE(form.txtCode->text(), QString("AB01003"));
    QCOMPARE(form.CboGroup->currentText(), QString("Shirts"));
    QVERIFY(salesProducts.findText(QStringLiteral("Shirt-Red")) >= 0);

    // The same name again, typed in another case: refused.
    form.TxtName->setText(QStringLiteral("shirt-red "));
    QVERIFY(!form.save());
    QCOMPARE(f.msgs.last().text, QString("This name already exists."));
}

// Cancel, clicked or by Escape, leaves the form without the check of the part the focus was in.
// Leaving an empty first part shows nothing: the keys typed on go to the next box, none to a
// message. The save refuses the product without it.
void TstPrdForms::emptyFirstPartRefusedBySave()
{
    PrdFixture f;
    f.groups();
    PrdMasterLink link = prdFormsAddUnderShirts(f);
    FrmProductAddMaster form(link);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.cmbPrd[0]->setFocus();
    QTest::keyClick(form.cmbPrd[0], Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nut M8"));
    QCOMPARE(f.msgs.count(), 0);
    QCOMPARE(form.cmbPrd[0]->currentText() + u'|' + form.cmbPrd[1]->currentText(), QString("|Nut M8"));
    form.TxtName->setText(QStringLiteral("Nut M8"));
    f.msgs.queueAnswer(Msg::Answer::No); // "Nut M8" is no part 2 yet, once the box is left
    QVERIFY(!form.save());
    QVERIFY(f.msgs.count() >= 1);
    QCOMPARE(f.msgs.shown().first().title + u'|' + f.msgs.shown().first().text,
             QString("Validation Message|Enter Part1 of the product."));
    QCOMPARE(QApplication::focusWidget(), form.cmbPrd[0]);
    QCOMPARE(db::scalar(f.m, "select count(*) from PrdMst where PrdName = 'Nut M8'").toInt(), 0);
}

void TstPrdForms::entryFormCancelChecksNothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape") << true;
}

void TstPrdForms::entryFormCancelChecksNothing()
{
    QFETCH(bool, byEscape);
    PrdFixture f;
    f.groups();
    PrdMasterLink link = prdFormsAddUnderShirts(f);
    FrmProductAddMaster form(link);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.cmbPrd[0]->setFocus();
    QVERIFY(form.cmbPrd[0]->hasFocus());
    f.msgs.clear();
    if (byEscape)
        QTest::keyClick(form.cmbPrd[0]->lineEdit(), Qt::Key_Escape);
    else
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CmdCancel")), Qt::LeftButton);
    QCOMPARE(f.msgs.count(), 0);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

// A name typed and not saved: Escape asks first; No keeps the dialog and the name, Yes drops them.
void TstPrdForms::escapeAsksBeforeDroppingATypedProduct()
{
    PrdFixture f;
    f.groups();
    PrdMasterLink link = prdFormsAddUnderShirts(f);
    FrmProductAddMaster form(link);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.cmbPrd[0]->setFocus();
    form.cmbPrd[0]->setEditText(QStringLiteral("Shirt"));
    f.msgs.clear();
    f.msgs.queueAnswer(Msg::Answer::No);
    QTest::keyClick(form.cmbPrd[0]->lineEdit(), Qt::Key_Escape);
    QCOMPARE(f.msgs.count(), 1);
    QCOMPARE(f.msgs.last().text, QString("What you typed is not saved. Close without saving it?"));
    QVERIFY(form.isVisible());
    QCOMPARE(form.cmbPrd[0]->currentText(), QString("Shirt"));
    QTest::keyClick(form.cmbPrd[0]->lineEdit(), Qt::Key_Escape);
    QCOMPARE(f.msgs.count(), 2);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

// At the form's own size the extra fields' value column lies wholly inside the grid, beside the
// serial and a long field name.
void TstPrdForms::entryFormShowsExtraFieldValues()
{
    PrdFixture f;
    f.groups();
    db::exec(f.m, "delete from PrdFld");
    db::exec(f.m, "insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values "
                  "(1, 1, 'Start prd code range', '0'), (2, 1, 'Weight', '0')");
    PrdMasterLink link = prdFormsAddUnderShirts(f);
    FrmProductAddMaster form(link);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* grid = form.findChild<QTableWidget*>(QStringLiteral("Fg"));
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString("value"));
    const int right = grid->columnViewportPosition(2) + grid->columnWidth(2);
    QVERIFY2(right <= grid->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(right).arg(grid->viewport()->width())));
    QVERIFY(grid->columnWidth(2) >= grid->columnWidth(0));
}

void TstPrdForms::productTreeAndDelete()
{
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt-Blue");
    f.product(2, "Shirt-Red");
    FrmProductMaster w;
    QCOMPARE(w.findChild<QLabel*>()->text().isEmpty(), false);
    QVERIFY(w.selectKey(QStringLiteral("'P1'")));
    QCOMPARE(w.strNodeVal, QString("P"));
    QVERIFY(w.CmdpDelete->isEnabled());

    // A sales line of the earlier year keeps the product.
    const QString y1 = f.t.path("T1_1.sdb");
    db::exec(db::openDataFile(y1, db::FileKind::Year),
             "insert into SPDet (SpDetId, SpId, PrdId) values (1, 1, 1)");
    db::close(y1);
    w.deleteProduct();
    QCOMPARE(f.msgs.last().text,
             QString("There are some transactions for this product, therefore it can not be deleted."));
    QCOMPARE(f.count("PrdMst"), 2);

    QVERIFY(w.selectKey(QStringLiteral("'P2'")));
    f.msgs.queueAnswer(Msg::Answer::Yes);
    w.deleteProduct();
    QCOMPARE(f.count("PrdMst"), 1);
    QCOMPARE(w.TView1->topLevelItemCount(), 1);

    // A sub group with products cannot go.
    QVERIFY(w.selectKey(QStringLiteral("'S1'")));
    w.deleteSub();
    QCOMPARE(f.msgs.last().text,
             QString(" There are some Product under these Group, therefore it can't be delete"));
}

void TstPrdForms::productMasterReport()
{
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt-Blue", "AB01001");
    db::exec(
        f.m,
        "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (9, 2, 'Other', 'ZZ')");
    db::exec(f.m, "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode) values (9, 2, "
                  "9, 'Other sub', 'ZZ01')");
    db::exec(f.m, "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId) values (9, 2, 'Not ours', 9)");
    g().strCompName = QStringLiteral("Asha Traders");
    g().strCompCity = QStringLiteral("Pune");
    g().strCompPin = QStringLiteral("411001");

    HostRecorder host; // the preview opens here, with the request that made it
    MasterReportWindow w(QStringLiteral("RptPrdMst"), QStringLiteral("Product Master Report"),
                         MasterReports::Report::Products);
    w.optFile->setChecked(true);
    QVERIFY(!w.print());
    QCOMPARE(f.msgs.last().text, QString("Please enter correct file name."));
    w.optScreen->setChecked(true);
    QVERIFY(w.print());
    QVERIFY(host.last<Printing::ReportPreview>());
    const Printing::ReportRequest captured = host.last<Printing::ReportPreview>()->request();
    QCOMPARE(captured.formula("City").toString(), QString("Pune - 411001"));

    const Printing::ReportDocument doc = Printing::buildReport(captured);
    QCOMPARE(doc.rowCount, 1);
    const QStringList texts = doc.pages.value(0).texts();
    QVERIFY(texts.contains(QStringLiteral("Asha Traders")));
    QVERIFY(texts.contains(QStringLiteral("Shirt-Blue")));
    QVERIFY(texts.contains(QStringLiteral("Main Group: Garments (AB)")));
    QVERIFY(!texts.contains(QStringLiteral("Not ours")));
}

ZENTAVO_TEST_MAIN(TstPrdForms)
#include "tst_prdforms.moc"
