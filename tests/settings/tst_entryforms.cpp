// The entry-form setting (FormDef: form per menu entry, Ext1 digits, captions), the header and
// footer flags (EntFrmDef), and the routines that apply field definitions and flags to a form.
#include "EntryFormFlags.h"
#include "EntryFormSetting.h"
#include "FrmEntFrmDef.h"
#include "JZFGLib01.h"
#include "JZUtil01FieldDefs.h"
#include "MdlMiscEntryForm.h"
#include "PurchaseForms.h"
#include "SalesForms.h"
#include "SettingsFixture.h"
#include "TestMain.h"
#include "VariantWindow.h"
#include "frmFormSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace SettingsFixture;
namespace EFS = EntryFormSetting;

namespace {

// Reads the Ext1 digits straight from the settings database, so a test sees what was stored and
// not what a window shows. A menu without a FormDef row gives an empty string.
QString ext1Of(const char* menu)
{
    return db::scalar(g().cnSet, "SELECT Ext1 FROM FormDef WHERE MenuName = ?", {QString::fromLatin1(menu)})
        .toString();
}

// Finds a list entry by its whole text, so "Sales Return" is not met by a longer name that
// contains it. With duplicates the first is taken, and with no match the result is null.
QListWidgetItem* entry(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// A form with the named controls, an item grid "Fg" of 40 columns and a plain layout.
QWidget* makeEntryForm(const QStringList& names)
{
    // The form has no parent, so the caller owns it; the tests here hold it in a unique_ptr. The
    // controls and the grid become its children through the layout and are deleted with it.
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    for (const QString& n : names) {
        // The two branches have unrelated pointer types, so one is cast to QWidget* to give the
        // conditional a common type. Names starting with "Lbl" in any case become labels and the
        // rest become line edits.
        auto* w =
            n.startsWith("Lbl", Qt::CaseInsensitive) ? static_cast<QWidget*>(new QLabel(n)) : new QLineEdit;
        w->setObjectName(n);
        layout->addWidget(w);
    }
    auto* grid = new QTableWidget(2, 40);
    grid->setObjectName("Fg");
    // Every column starts 50 wide, so a later width of 0 can only come from the routine under test
    // or from the test itself.
    for (int c = 0; c < 40; ++c)
        grid->setColumnWidth(c, 50);
    layout->addWidget(grid);
    // The form has to be shown, because isVisible() is false for every child of a window that is
    // not on screen, and the checks on shown controls would then fail.
    form->show();
    return form;
}

} // namespace

// Tests that share no state of their own: each works on the database that init() opens. The class
// is declared in a source file with Q_OBJECT, which is why the generated .moc is included at the
// end.
class TstEntryForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, with
    // cleanup() after each, so a test with nine rows goes through nine such cycles.
    void init() { openCompany(); }
    void cleanup() { finish(); }

    void newCompanySalesOptions();
    void ext1Writes_data();
    void ext1Writes();
    void capCol1();
    void formSettingWindowRoundTrip();
    void everyVariantFormChosenAndOpened_data();
    void everyVariantFormChosenAndOpened();
    void decimalsBoxTakesOneDigit();
    void hiddenControlsKeepStoredDigits();
    void anotherEntryScreenKeepsTheFormsOptions();
    void flagsSaveOnlyTheirKind();
    void flagsWindowFollowsTheKind();
    void applyFieldDefs();
    void applyFieldDefsWithoutTables();
    void applyEntryFormDef();
    void extraFieldGrid();
    void lastVisibleColumn();
};

// Follows a stored row through the three steps the window relies on: readRow fetches it,
// optionSetFor picks the digit layout from the form's name, and readOptions turns the digits into
// choices.
void TstEntryForms::newCompanySalesOptions()
{
    const auto row = EFS::readRow(g().cnSet, 1, 1, 2);
    // The row is optional, so it must be checked before the lines below dereference it.
    QVERIFY(row);
    QCOMPARE(row->formName, QStringLiteral("frmSalBilNew"));
    const EFS::OptionSet set = EFS::optionSetFor(row->formName);
    const EFS::Options o = EFS::readOptions(row->ext1, row->capQty1, row->capCol1, set);
    QCOMPARE(o.entCol, 1);
    QCOMPARE(o.disc, 1);
    QCOMPARE(o.tax, 2);
    QCOMPARE(o.decRate, QStringLiteral("2"));
    // The name is passed as the failure message, so a failing loop tells which check box was
    // ticked.
    for (const char* c :
         {"chkFreeQty", "chkTaxExump", "chkMRP", "chkExcise", "chkIns", "chkDisc2", "chkPack"})
        QVERIFY2(!o.ticked.value(c), c);
    // A blank or 0 digit takes the second entry of the combo.
    QCOMPARE(EFS::readOptions(QString(), {}, {}, set).disc, 2);
    // The stored digits are 1-based choices, so 0 is no choice at all and is treated like a
    // missing digit.
    QCOMPARE(EFS::readOptions(QStringLiteral("0"), {}, {}, set).entCol, 2);
}

void TstEntryForms::ext1Writes_data()
{
    // The column types and their order must match what each row streams in below, and the names
    // must match the QFETCH calls.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expectedStart"); // the first 27 characters written
    // Sales set, untouched: the stored digits come back, padded to 50 with what an untouched
    // window writes.
    QTest::newRow("sales untouched") << "frmSalBilNew"
                                     << "112221222221000020020"
                                     << "112221222221000020020000000";
    // The delivery challan shows only the packing check: every other digit stays as stored.
    QTest::newRow("challan keeps the rest") << "frmDC"
                                            << "342112333121999929999"
                                            << "342112333121999929099000000";
    // A new row of a form without options gets what an untouched window writes.
    QTest::newRow("no options, new row") << "FrmSalCounterTP"
                                         << ""
                                         << "000020   221000000000000000";
    // The purchase set writes its entry-columns choice into digit 3, not 1.
    QTest::newRow("purchase columns in digit 3") << "FrmPurNew"
                                                 << "112221222221000020020"
                                                 << "112221222221000020020000000";
}

// Reads the stored digits and writes them back with no change in between, so a difference between
// stored and written text is the work of writeExt1 alone. The stored text goes in twice, since
// writeExt1 needs it for the digits that the form's set does not cover.
void TstEntryForms::ext1Writes()
{
    QFETCH(QString, form);
    QFETCH(QString, stored);
    QFETCH(QString, expectedStart);
    const EFS::OptionSet set = EFS::optionSetFor(form);
    const EFS::Options o = EFS::readOptions(stored, {}, {}, set);
    const QString written = EFS::writeExt1(stored, o, set);
    QCOMPARE(written.size(), 50);
    QCOMPARE(written.left(27), expectedStart);
    // 27 written characters and 23 blanks make up the fixed 50.
    QCOMPARE(written.mid(27), QString(23, u' '));
}

// CapCol1 is a fixed layout of 31 characters: ten kept from the stored value, twenty for the
// caption and one flag for adding the amount to the total.
void TstEntryForms::capCol1()
{
    const EFS::OptionSet set = EFS::optionSetFor("frmSalBilNew");
    EFS::Options o;
    o.colCaption = QStringLiteral("  Insurance charges on goods");
    o.addInTotal = true;
    // The leading blanks are trimmed before the cut to 20 characters. Cutting first would leave "
    // Insurance charges " and lose the word "on".
    QCOMPARE(EFS::writeCapCol1(QString(), o, set), QString(10, u' ') + "Insurance charges on" + "1");
    o.colCaption = "Ins";
    o.addInTotal = false;
    // The stored part is trimmed to "AB" and padded to ten, and "Ins" is padded to twenty, so the
    // flag stays at character 31 whatever the lengths are.
    QCOMPARE(EFS::writeCapCol1(" AB  ", o, set), QStringLiteral("AB        Ins                 0"));
    // The challan's set has no such caption, so the stored text is returned as it is, without
    // padding.
    QCOMPARE(EFS::writeCapCol1("kept", o, EFS::optionSetFor("frmDC")), QStringLiteral("kept"));
    // Decimal digit: only the first character.
    o.decRate = "12";
    // Index 16 is digit 17, the place that holds the 2 in the company's default
    // "112221222221000020020".
    QCOMPARE(EFS::writeExt1(QString(), o, set).at(16), QChar(u'1'));
}

// "Decimal in rate" is one digit: letters never reach it.
void TstEntryForms::decimalsBoxTakesOneDigit()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmFormSetting>(*w, "mnuEntFrmSet1");
    QVERIFY(f);
    auto* box = f->findChild<QLineEdit*>("txtDecRate");
    // The box opens with the stored digit, which would take up the only place, so it is emptied
    // before typing.
    box->clear();
    // Typed keys pass through the box's input checks as a user's would; setText() would not show
    // that letters are refused.
    QTest::keyClicks(box, "abc");
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, "x34");
    // Of "x34" the x is refused, the 3 is taken, and the 4 finds the single place already used.
    QCOMPARE(box->text(), QString("3"));
}

// Takes the window through a whole life cycle: load the default row, save changes, save again,
// create a missing row, then reopen to see that everything is read back from the database.
void TstEntryForms::formSettingWindowRoundTrip()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    // The sales return's entry form is not chosen yet.
    db::exec(g().cnSet, "DELETE FROM FormDef WHERE MenuName = 'mnuSalRet1'");
    auto* f = openFromMenu<frmFormSetting>(*w, "mnuEntFrmSet1");
    QVERIFY(f);
    auto* list = f->findChild<QListWidget*>("lstFrmSet");
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Sales Invoice"));
    QCOMPARE(f->findChild<QComboBox*>("cboFrmSet")->currentText(),
             QStringLiteral("Sales Invoice - Standard with settings"));
    QCOMPARE(f->findChild<QComboBox*>("cboEntColOpt")->currentText(), QStringLiteral("Standard"));
    QCOMPARE(f->findChild<QComboBox*>("cboDiscOpt")->currentText(), QStringLiteral("Discount on Amount"));
    QCOMPARE(f->findChild<QComboBox*>("cboTaxOpt")->currentText(), QStringLiteral("Tax in products"));
    QCOMPARE(f->findChild<QLineEdit*>("txtDecRate")->text(), QStringLiteral("2"));
    // isVisibleTo() asks whether the control would show if the window did, so the answer does not
    // depend on the window being on screen.
    QVERIFY(!f->findChild<QComboBox*>("cboTaxWhat")->isVisibleTo(f));

    // The key is noted before the first save, so that an update can be told from a delete followed
    // by an insert.
    const qint64 rowId =
        db::scalar(g().cnSet, "SELECT FormDefId FROM FormDef WHERE MenuName = 'mnuSales1'").toLongLong();
    f->findChild<QCheckBox*>("chkMRP")->setChecked(true);
    f->findChild<QCheckBox*>("chkIns")->setChecked(true);
    f->findChild<QLineEdit*>("txtCol1")->setText("Insurance charges on goods"); // 26 characters
    f->findChild<QCheckBox*>("chkAddTotal")->setChecked(true);
    f->findChild<QLineEdit*>("txtPack")->setText("Cases");
    auto* disc = f->findChild<QComboBox*>("cboDiscOpt");
    disc->setCurrentIndex(disc->findText("No Discount on Products"));
    f->findChild<QPushButton*>("cmdsave")->click();
    // A save shows two messages, the confirmation and then a help message, so the confirmation is
    // the one before the last.
    QCOMPARE(msgs.shown().at(msgs.count() - 2).text, QStringLiteral("Record saved"));
    QCOMPARE(msgs.last().title, QStringLiteral("Help message"));
    const QString ext1 = ext1Of("mnuSales1");
    QCOMPARE(ext1.size(), 50);
    // Against the default "112221222221000020020", digit 2 goes from 1 to 4 for the discount
    // choice, and digits 11 and 15 become 1 for the two ticked boxes. The add-to-total tick is not
    // here but at the end of CapCol1.
    QCOMPARE(ext1.left(21), QStringLiteral("142221222211001020020"));
    // Both captions are read in one query. A Null in either would make the joined text Null, so
    // this also shows that both were written.
    QCOMPARE(
        db::scalar(g().cnSet, "SELECT CapCol1 || '|' || CapQty1 FROM FormDef WHERE MenuName = 'mnuSales1'")
            .toString(),
        QString(10, u' ') + "Insurance charges on1|Cases");
    f->findChild<QPushButton*>("cmdsave")->click(); // a second save updates the same row
    QCOMPARE(db::scalar(g().cnSet, "SELECT COUNT(*) FROM FormDef WHERE MenuName = 'mnuSales1'").toInt(), 1);
    QCOMPARE(db::scalar(g().cnSet, "SELECT FormDefId FROM FormDef WHERE MenuName = 'mnuSales1'").toLongLong(),
             rowId);

    // An entry without a row gets one with the next key.
    list->setCurrentItem(entry(list, "Sales Return"));
    // Without a row there is no form to preselect, and index -1 means an empty choice. Saving in
    // this state is refused with a message.
    QCOMPARE(f->findChild<QComboBox*>("cboFrmSet")->currentIndex(), -1);
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select item form combo"));
    auto* forms = f->findChild<QComboBox*>("cboFrmSet");
    forms->setCurrentIndex(forms->findText("Sales Return"));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to let the window react to the new form.
    Q_EMIT forms->activated(forms->currentIndex());
    // The MRP check belongs to the options of the chosen form, so its being visible shows that the
    // window has switched to that form's set.
    QVERIFY(f->findChild<QCheckBox*>("chkMRP")->isVisibleTo(f));
    f->findChild<QCheckBox*>("chkMRP")->setChecked(true);
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(db::scalar(g().cnSet, "SELECT FormName || '/' || FormListId || '/' || FormDefId FROM FormDef "
                                   "WHERE MenuName = 'mnuSalRet1'")
                 .toString(),
             QStringLiteral("frmSalesRet/3/12"));
    closeForm(f);

    // A newly opened window can only show what was saved, so these checks cover the reading side
    // of the same digits and captions.
    f = openFromMenu<frmFormSetting>(*w, "mnuEntFrmSet1");
    QVERIFY(f);
    QVERIFY(f->findChild<QCheckBox*>("chkMRP")->isChecked());
    QCOMPARE(f->findChild<QComboBox*>("cboDiscOpt")->currentText(),
             QStringLiteral("No Discount on Products"));
    // The caption comes back as the 20 stored characters; " goods" was cut off at the save.
    QCOMPARE(f->findChild<QLineEdit*>("txtCol1")->text(), QStringLiteral("Insurance charges on"));
    QVERIFY(f->findChild<QCheckBox*>("chkAddTotal")->isChecked());
    QCOMPARE(f->findChild<QLineEdit*>("txtPack")->text(), QStringLiteral("Cases"));
}

// Each form a menu may be routed to is offered by its user's name under the menu's entry, and once
// chosen and saved the menu item opens it. Each row: the entry, its menu item, the forms offered,
// the one chosen and the window the menu then shows.
void TstEntryForms::everyVariantFormChosenAndOpened_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("opens");
    // The lists are in the order of the combo box, because the test compares them whole. The two
    // forms "with settings" are offered but have no row of their own here.
    const QStringList sales{"Sales Invoice - Classic",
                            "Sales Invoice (2 in one)",
                            "Sales Invoice - Standard with settings",
                            "Sales Invoice - Tax on every line",
                            "Sales Invoice - Cash, card or credit",
                            "Sales Invoice (2 in one) - without salesman",
                            "Sales Invoice (2 in one) - short form"};
    const QStringList purchase{"Purchase (Older form)", "Purchase with shortage",
                               "Purchase bill - with settings", "Purchase (Supplier Bill No.)"};
    // Streams one row in the order of the columns above, so the rows below need only their
    // differing texts.
    const auto row = [](const char* name, const QString& entry, const char* menu, const QStringList& offered,
                        const char* chosen, const char* opens) {
        QTest::newRow(name) << entry << QString::fromLatin1(menu) << offered << QString::fromLatin1(chosen)
                            << QString::fromLatin1(opens);
    };
    row("classic bill", "Sales Invoice", "mnuSales1", sales, "Sales Invoice - Classic", "FrmSalesBill");
    row("line tax bill", "Sales Invoice", "mnuSales1", sales, "Sales Invoice - Tax on every line",
        "FrmSalPrdTax");
    row("card bill", "Sales Invoice", "mnuSales1", sales, "Sales Invoice - Cash, card or credit",
        "FrmSalesWm01");
    row("two in one with salesman", "Sales Invoice", "mnuSales1", sales, "Sales Invoice (2 in one)",
        "FrmSalNRetNew");
    row("two in one", "Sales Invoice", "mnuSales1", sales, "Sales Invoice (2 in one) - without salesman",
        "FrmSalNRet");
    row("two in one short", "Sales Invoice", "mnuSales1", sales, "Sales Invoice (2 in one) - short form",
        "FrmSalNRetWm");
    row("older purchase", "Purchase", "mnuPurch1", purchase, "Purchase (Older form)", "FrmPur");
    row("purchase with shortage", "Purchase", "mnuPurch1", purchase, "Purchase with shortage", "FrmPurWJ");
    row("supplier's bill", "Purchase", "mnuPurch1", purchase, "Purchase (Supplier Bill No.)", "FrmPur150");
}

// Runs once per row. It checks the offered names, saves the chosen form, and then opens the menu
// item to see which window the saved choice leads to.
void TstEntryForms::everyVariantFormChosenAndOpened()
{
    QFETCH(QString, entryName);
    QFETCH(QString, menuItem);
    QFETCH(QStringList, offered);
    QFETCH(QString, chosen);
    // The sales and purchase windows are registered before the main window is made, so that the
    // menu has forms to route to.
    SalesForms::registerForms();
    PurchaseForms::registerForms();
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmFormSetting>(*w, "mnuEntFrmSet1");
    QVERIFY(f);
    auto* list = f->findChild<QListWidget*>("lstFrmSet");
    list->setCurrentItem(entry(list, entryName));
    auto* forms = f->findChild<QComboBox*>("cboFrmSet");
    QStringList texts;
    for (int i = 0; i < forms->count(); ++i)
        texts << forms->itemText(i);
    // Comparing whole lists also catches a form that is missing, offered twice or out of order.
    QCOMPARE(texts, offered);
    forms->setCurrentIndex(forms->findText(chosen));
    Q_EMIT forms->activated(forms->currentIndex());
    // The description says what the form is, in words of the trade.
    QVERIFY(!f->findChild<QLineEdit*>("txtFrmSet")->text().isEmpty());
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(msgs.shown().at(msgs.count() - 2).text, QStringLiteral("Record saved"));
    closeForm(f);

    // The choice was saved after the main window was built, so the menu's state is refreshed
    // before the item is checked and triggered.
    w->refreshAvailability();
    QAction* item = w->action(menuItem);
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QMdiSubWindow* sub = w->mdiArea()->activeSubWindow();
    QVERIFY(sub);
    // The cast gives null when the menu opened some other kind of window, which is why it is
    // checked before the profile is read.
    auto* form = qobject_cast<Entry::VariantWindow*>(sub->widget());
    QVERIFY(form);
    // QTEST compares with the "opens" column of the current row directly, which is why that column
    // has no QFETCH above.
    QTEST(form->profile().formName, "opens");
    closeForm(form);
}

void TstEntryForms::hiddenControlsKeepStoredDigits()
{
    // The sales entry shows its discount choice; the challan entry next does not show it, and
    // its save must not write the sales choice into the challan's digits.
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmFormSetting>(*w, "mnuEntFrmSet1");
    QVERIFY(f);
    auto* disc = f->findChild<QComboBox*>("cboDiscOpt");
    // The choice is made but not saved, so it exists only in the combo box when the entry changes.
    disc->setCurrentIndex(disc->findText("Discount on Quantity"));
    auto* list = f->findChild<QListWidget*>("lstFrmSet");
    list->setCurrentItem(entry(list, "Delivery Challan"));
    QVERIFY(!disc->isVisibleTo(f));
    QVERIFY(f->findChild<QCheckBox*>("chkPack")->isVisibleTo(f));
    f->findChild<QCheckBox*>("chkPack")->setChecked(true);
    f->findChild<QPushButton*>("cmdsave")->click();
    // Only digit 19 becomes 1, for packing. Had the hidden combo been written too, digit 2 would
    // be 3, the digit for "Discount on Quantity", instead of 1.
    QCOMPARE(ext1Of("mnuDC1").left(21), QStringLiteral("112221222221000020120"));
    // The full text is compared on purpose: a save pads Ext1 to 50 characters, so the bare 21
    // digits prove that the sales row was not written at all.
    QCOMPARE(ext1Of("mnuSales1"), QStringLiteral("112221222221000020020")); // untouched
}

// Saving the sales entry with the two-in-one leaves no entry on the sales window's form, whose
// options the return, the excise invoice and the recalculation read: they stay as they were, and
// go back to the entry that takes the form again, which carries them from then on.
void TstEntryForms::anotherEntryScreenKeepsTheFormsOptions()
{
    // Looks the options up by form name and not by menu, and takes the lowest key if several rows
    // match. This finds them whether or not a menu entry holds the form at that moment.
    const auto salesWindowsOptions = [] {
        return db::scalar(g().cnSet, "SELECT Ext1 FROM FormDef WHERE FormName = 'frmSalBilNew' AND NewId = 1 "
                                     "AND OldId = 1 ORDER BY FormDefId LIMIT 1")
            .toString();
    };
    const auto rowsOf = [](const char* form) {
        return db::scalar(g().cnSet, "SELECT COUNT(*) FROM FormDef WHERE FormName = ?",
                          {QString::fromLatin1(form)})
            .toInt();
    };
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmFormSetting>(*w, "mnuEntFrmSet1");
    QVERIFY(f);
    QCOMPARE(f->findChild<QListWidget*>("lstFrmSet")->currentItem()->text(), QStringLiteral("Sales Invoice"));
    auto* forms = f->findChild<QComboBox*>("cboFrmSet");
    forms->setCurrentIndex(forms->findText("Sales Invoice (2 in one)"));
    Q_EMIT forms->activated(forms->currentIndex());
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(db::scalar(g().cnSet, "SELECT FormName FROM FormDef WHERE MenuName = 'mnuSales1'").toString(),
             QStringLiteral("frmSalNRetNew"));
    // The sales entry's own row now names the two-in-one, so these digits come from a separate row
    // that keeps them for the sales window's form.
    QCOMPARE(salesWindowsOptions(), QStringLiteral("112221222221000020020"));
    QCOMPARE(rowsOf("frmSalBilNew"), 1);
    f->findChild<QPushButton*>("cmdsave")->click(); // saved again: still one row of the form
    QCOMPARE(rowsOf("frmSalBilNew"), 1);

    // The sales window's form again, with another discount: the entry carries its options.
    forms->setCurrentIndex(forms->findText("Sales Invoice - Standard with settings"));
    // The window has to react to the form here, since it is at this point that the kept options
    // come back into the controls.
    Q_EMIT forms->activated(forms->currentIndex());
    auto* disc = f->findChild<QComboBox*>("cboDiscOpt");
    QCOMPARE(disc->currentText(), QStringLiteral("Discount on Amount"));
    disc->setCurrentIndex(disc->findText("Discount on Quantity"));
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(rowsOf("frmSalBilNew"), 1);
    // Digit 2 goes from 1 to 3 for the new discount and the rest stays. Only 21 characters are
    // compared because this row was saved by the window and is padded.
    QCOMPARE(salesWindowsOptions().left(21), QStringLiteral("132221222221000020020"));
    // There is one row of the form and it belongs to the menu entry, so the separate row did not
    // stay behind as a second source of options.
    QCOMPARE(db::scalar(g().cnSet, "SELECT MenuName FROM FormDef WHERE FormName = 'frmSalBilNew'").toString(),
             QStringLiteral("mnuSales1"));
}

void TstEntryForms::flagsSaveOnlyTheirKind()
{
    EntryFormFlags::Values v = EntryFormFlags::defaultsWithoutRow();
    QCOMPARE(v.size(), 24);
    QVERIFY(!v.value("SMan"));
    // One flag is moved off its default, so the comparison after reading cannot pass by returning
    // the defaults.
    v["DueDate"] = false;
    // Joins some flags of kind 7 into one text, to be compared after the saves for kind 10.
    const QString before7 =
        db::scalar(g().cnSet, "SELECT group_concat(DueDate || DcNo || SMan) FROM EntFrmDef WHERE DocId = 7")
            .toString();
    EntryFormFlags::save(g().cnSet, 1, 10, v);
    // The second save must update the row of the first; two inserts would give a count of 2.
    EntryFormFlags::save(g().cnSet, 1, 10, v);
    QCOMPARE(db::scalar(g().cnSet, "SELECT COUNT(*) FROM EntFrmDef WHERE DocId = 10").toInt(), 1);
    QCOMPARE(
        db::scalar(g().cnSet, "SELECT group_concat(DueDate || DcNo || SMan) FROM EntFrmDef WHERE DocId = 7")
            .toString(),
        before7);
    const auto read = EntryFormFlags::read(g().cnSet, 1, 10);
    QVERIFY(read);
    QCOMPARE(*read, v);
    // A kind without a row gives an empty result and not the defaults, so the caller has to choose
    // them itself.
    QVERIFY(!EntryFormFlags::read(g().cnSet, 1, 99));
    // An empty DocAct reads as hidden.
    db::exec(g().cnSet, "UPDATE EntFrmDef SET DocAct = '' WHERE DocId = 10");
    QVERIFY(!EntryFormFlags::read(g().cnSet, 1, 10)->value("DocAct"));
}

void TstEntryForms::flagsWindowFollowsTheKind()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<FrmEntFrmDef>(*w, "mnuEntCust1");
    QVERIFY(f);
    // Sales invoice shown at once: DueDate 1, BillNo 0 by the company defaults.
    QCOMPARE(f->shownDocId(), 7);
    QVERIFY(f->findChild<QCheckBox*>("ChkDue")->isChecked());
    QVERIFY(!f->findChild<QCheckBox*>("ChkBill")->isChecked());
    // This change is never saved. It serves to show that switching the kind drops it and that
    // saving another kind does not store it.
    f->findChild<QCheckBox*>("ChkDue")->setChecked(false);
    // Changing the kind reloads: the purchase flags, not the sales boxes as changed.
    auto* doc = f->findChild<QComboBox*>("cboDoc");
    // The kinds are found by the id stored with each item, not by text. Here setting the index is
    // enough for the window to reload, with no activated() sent by hand.
    doc->setCurrentIndex(doc->findData(8));
    QCOMPARE(f->shownDocId(), 8);
    // The box was unticked a moment ago for kind 7, so a tick here can only come from loading kind
    // 8.
    QVERIFY(f->findChild<QCheckBox*>("ChkDue")->isChecked());
    QVERIFY(f->findChild<QCheckBox*>("ChkBill")->isChecked());
    f->findChild<QCheckBox*>("ChkVeh")->setChecked(true);
    f->findChild<QPushButton*>("CmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Record Saved."));
    // The row of kind 7 still has its 1: the save went to kind 8 alone.
    QCOMPARE(db::scalar(g().cnSet, "SELECT DueDate FROM EntFrmDef WHERE DocId = 7").toInt(), 1);
    closeForm(f);

    f = openFromMenu<FrmEntFrmDef>(*w, "mnuEntCust1");
    doc = f->findChild<QComboBox*>("cboDoc");
    doc->setCurrentIndex(doc->findData(8));
    QVERIFY(f->findChild<QCheckBox*>("ChkVeh")->isChecked());
}

void TstEntryForms::applyFieldDefs()
{
    // The sales defaults of the company: FG 5 (Pack) hidden, FG 1 shown; TxtDCNo with TxtTpt and
    // LblDCNo hidden; TxtDueDays with LblDueDay shown.
    std::unique_ptr<QWidget> form(
        makeEntryForm({"txtdcno", "TxtTpt", "LblDCNo", "TxtDueDays", "LblDueDay", "Other"}));
    // Hidden first, so that finding it visible afterwards proves the routine shows fields as well
    // as hiding them.
    form->findChild<QWidget*>("TxtDueDays")->hide();
    auto* grid = form->findChild<QTableWidget*>("Fg");
    grid->setColumnWidth(3, 0); // a shown column that the form made 0 wide stays 0 wide
    QVERIFY(JZUtil01::ApplyFormFieldDefs(form.get(), 7));
    QVERIFY(!form->findChild<QWidget*>("txtdcno")->isVisible());
    QVERIFY(!form->findChild<QWidget*>("TxtTpt")->isVisible());
    QVERIFY(!form->findChild<QWidget*>("LblDCNo")->isVisible());
    QVERIFY(form->findChild<QWidget*>("TxtDueDays")->isVisible());
    QVERIFY(form->findChild<QWidget*>("Other")->isVisible());
    QCOMPARE(grid->columnWidth(5), 0);
    QCOMPARE(grid->columnWidth(12), 0);
    // Hidden, not only narrowed: the view's keys pass the column.
    QVERIFY(grid->isColumnHidden(5));
    QVERIFY(grid->isColumnHidden(12));
    QCOMPARE(grid->columnWidth(1), 50);
    QCOMPARE(grid->columnWidth(3), 0);
    // Width 0 set by the form is not the same as hidden: the column stays unhidden, and the
    // routine does not widen it either.
    QVERIFY(!grid->isColumnHidden(3));
    // A kind without definitions changes nothing.
    grid->setColumnHidden(5, false);
    grid->setColumnWidth(5, 50);
    QVERIFY(JZUtil01::ApplyFormFieldDefs(form.get(), 8));
    QCOMPARE(grid->columnWidth(5), 50);
}

void TstEntryForms::applyFieldDefsWithoutTables()
{
    // Without the definitions table the routine returns false and shows one message in all, not
    // one for each control.
    db::exec(g().cnSet, "DROP TABLE FormDef2");
    std::unique_ptr<QWidget> form(makeEntryForm({"TxtDcNo"}));
    MsgRecorder msgs;
    QVERIFY(!JZUtil01::ApplyFormFieldDefs(form.get(), 7));
    QCOMPARE(msgs.count(), 1);
    QVERIFY(msgs.last().text.startsWith(
        "This is new release of 'Zentavo'. Please make X1, X2 files for this company. "
        "For assistance please contact\n\n"));
    QCOMPARE(msgs.last().title, QStringLiteral("Important message"));
    QCOMPARE(msgs.last().icon, Msg::Icon::Warning);
}

void TstEntryForms::applyEntryFormDef()
{
    const QStringList names{"TxtDueDays", "LblDueDt",  "txtTPT", "TxtDcNo",
                            "txtsman",    "TxtAORate", "LblAO",  "TxtOrderNo"};
    std::unique_ptr<QWidget> form(makeEntryForm(names));
    form->findChild<QWidget*>("txtTPT")->hide();
    // Both controls start hidden so the case without a row can tell them apart: TxtDcNo is brought
    // back, txtTPT is left alone.
    form->findChild<QWidget*>("TxtDcNo")->hide();
    // No row: every field shown but txtTPT, which keeps its state; no salesman row of its own.
    MdlMisc::ApplyEntryFormDef(form.get(), 1, 99);
    QVERIFY(form->findChild<QWidget*>("TxtDcNo")->isVisible());
    QVERIFY(!form->findChild<QWidget*>("txtTPT")->isVisible());
    // This control was visible from the start, so the check shows that a missing row does not hide
    // it, although the defaults of EntryFormFlags have SMan off.
    QVERIFY(form->findChild<QWidget*>("txtsman")->isVisible());
    // Kind 7 of a new company: DueDate 1, DcNo 1, PONo 0, SMan 0, AddOthVal 1.
    MdlMisc::ApplyEntryFormDef(form.get(), 1, 7);
    QVERIFY(form->findChild<QWidget*>("TxtDueDays")->isVisible());
    QVERIFY(form->findChild<QWidget*>("LblDueDt")->isVisible());
    QVERIFY(form->findChild<QWidget*>("TxtDcNo")->isVisible());
    // It stayed hidden without a row, but the row of kind 7 does show it.
    QVERIFY(form->findChild<QWidget*>("txtTPT")->isVisible());
    QVERIFY(!form->findChild<QWidget*>("TxtOrderNo")->isVisible());
    QVERIFY(!form->findChild<QWidget*>("txtsman")->isVisible());
    QVERIFY(form->findChild<QWidget*>("TxtAORate")->isVisible());
    QVERIFY(form->findChild<QWidget*>("LblAO")->isVisible());
    // An empty DocAct hides; a Null leaves the controls as they are.
    db::exec(g().cnSet, "UPDATE EntFrmDef SET DueDate = '', AddOthVal = NULL WHERE DocId = 7");
    // Both controls are visible before this call. TxtDueDays disappears for the empty text, while
    // TxtAORate stays, which shows that Null is not taken as 0.
    MdlMisc::ApplyEntryFormDef(form.get(), 1, 7);
    QVERIFY(!form->findChild<QWidget*>("TxtDueDays")->isVisible());
    QVERIFY(form->findChild<QWidget*>("TxtAORate")->isVisible());
}

void TstEntryForms::extraFieldGrid()
{
    db::execBatch(g().cnMaster,
                  "INSERT INTO SPFldMst (SPFldId, SPFldNewId, SPFldDocId, SPFldName) VALUES (?, 1, ?, ?)",
                  {{3, 8, "Vehicle"}, {1, 8, "Driver"}, {2, 7, "Other kind"}});
    QTableWidget grid;
    JZFGLib01::LoadDocExtraFields(&grid, 8, 1, g().cnMaster);
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.columnCount(), 5);
    // Column 0 holds the field's name, column 1 the value to type, and column 2 the field's id,
    // which is kept in the grid at width 0. "Driver" comes first although it was inserted second.
    QCOMPARE(grid.item(0, 0)->text(), QStringLiteral("Driver"));
    QCOMPARE(grid.item(1, 2)->text(), QStringLiteral("3"));
    QCOMPARE(grid.columnWidth(2), 0);
    QCOMPARE(grid.columnWidth(4), 0);
    QCOMPARE(grid.property("Tag").toString(), QStringLiteral("NOENTER"));
    grid.item(1, 1)->setText("MH-12");
    JZFGLib01::ClearExtraFieldValues(&grid);
    // Clearing empties the typed value; the next load, for a kind without fields, removes the rows
    // as well.
    QCOMPARE(grid.item(1, 1)->text(), QString());
    JZFGLib01::LoadDocExtraFields(&grid, 9, 1, g().cnMaster);
    QCOMPARE(grid.rowCount(), 0);
}

// A column counts as the last visible one when every column to its right is 0 wide. The grid has
// columns 0 to 42, and 31 to 42 are narrowed to 0, so 30 is the last.
void TstEntryForms::lastVisibleColumn()
{
    QTableWidget grid(1, 43);
    for (int c = 31; c <= 42; ++c)
        grid.setColumnWidth(c, 0);
    QVERIFY(JZFGLib01::IsLastVisibleColumn(&grid, 30));
    // Column 30, to the right of 29, still has a width.
    QVERIFY(!JZFGLib01::IsLastVisibleColumn(&grid, 29));
    QVERIFY(JZFGLib01::IsLastVisibleColumn(&grid, 42)); // the last one, though 0 wide itself
    grid.setColumnWidth(42, 40);
    // One wide column at the far end is enough: 31 to 41 are still 0 wide, but 42 is now visible,
    // so 30 is no longer the last.
    QVERIFY(!JZFGLib01::IsLastVisibleColumn(&grid, 30));
}

ZENTAVO_TEST_MAIN(TstEntryForms)
#include "tst_entryforms.moc"
