// The name-part captions (their logic and window) and the parts master window: captions kept one
// row per company, one save per opening, a question when products exist; the parts offered under
// their captions, values added, renamed with the product names rebuilt, refused and deleted.
#include "FormRegistry.h"
#include "PrdCaptions.h"
#include "PrdFixture.h"
#include "ProductForms.h"
#include "ProductStore.h"
#include "TestMain.h"
#include "frmPrdCap.h"
#include "frmPrdMst.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Writes the row straight into the table instead of through PrdCaptions::save, so a test can set
// up a state that saving does not produce, such as two rows for one company. value() gives an
// empty string past the end of caps, so a short list is allowed. A second call in one test passes
// its own id, because the default is 1 each time.
void captions(PrdFixture& f, const QStringList& caps, int company = 1, int id = 1)
{
    db::exec(
        f.m,
        "insert into PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, Cap5) values (?, ?, ?, ?, ?, ?, ?)",
        {id, company, caps.value(0), caps.value(1), caps.value(2), caps.value(3), caps.value(4)});
}

// The texts come back in display order, so comparing them checks the sorting as well as the
// content.
QStringList listTexts(const QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

} // namespace

// Each test builds its own PrdFixture: f.m is the database that the windows and the logic read and
// write, f.msgs records the messages shown and holds the answers queued for questions. An answer
// has to be queued before the call that asks. The windows are mostly driven by calling their
// methods directly, then judged by the stored rows, the last message and the enabled state of the
// buttons.
class TstPrdCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test; the tests that open a window by name through
    // FormRegistry::create depend on it.
    void initTestCase() { ProductForms::registerForms(); }
    void captionsLogic();
    void captionWindowSavesOnce_data();
    void captionWindowSavesOnce();
    void captionWindowReloadsWhenComingBack();
    void partsWindowWithoutCaptions();
    void partsWindowKeepsValues();
    void partsWindowRename();
    void partsWindowDelete();
};

void TstPrdCaptions::captionsLogic()
{
    PrdFixture f;
    // No row: "Part1".."Part5", and saving adds the company's row.
    PrdCaptions::Captions c = PrdCaptions::read(f.m, 1);
    QVERIFY(!c.exists);
    QCOMPARE(c.caption(3), QString("Part3"));
    // Only caption 1 is required, and spaces alone count as blank. An empty result means accepted,
    // as for "Item" followed by four blanks.
    QCOMPARE(PrdCaptions::check({"", "Colour"}), QString("Enter Caption Name."));
    QCOMPARE(PrdCaptions::check({" ", "Colour"}), QString("Enter Caption Name."));
    QCOMPARE(PrdCaptions::check({"Item", "", "", "", ""}), QString());
    captions(f, {"Other", "", "", "", ""}, 2, 7); // another company's row
    PrdCaptions::save(f.m, 1, 2, {"Item", "Colour", "", "", ""});
    // The new key is one above the highest in the whole table, not in the company: company 2 holds
    // 7, so company 1 gets 8.
    QCOMPARE(db::scalar(f.m, "select PrdCapId from PrdCaption where NewId = 1").toInt(), 8);
    QCOMPARE(db::scalar(f.m, "select OldId from PrdCaption where NewId = 1").toInt(), 2);
    c = PrdCaptions::read(f.m, 1);
    QVERIFY(c.exists);
    QCOMPARE(c.caption(2), QString("Colour"));
    QCOMPARE(c.caption(3), QString()); // a blank caption stays blank once the row exists

    // A second save rewrites the row; a second row of the company is dropped by the next read.
    PrdCaptions::save(f.m, 1, 2, {"Article", "Shade", "", "", ""});
    // Still one row: save updates the company's row when there is one and inserts only when there
    // is none.
    QCOMPARE(f.count("PrdCaption", "NewId = 1"), 1);
    captions(f, {"Duplicate", "", "", "", ""}, 1, 20);
    c = PrdCaptions::read(f.m, 1);
    // Of keys 8 and 20 the lower one survives, so "Article" is kept and "Duplicate" goes. The read
    // therefore writes to the database.
    QCOMPARE(c.caption(1), QString("Article"));
    QCOMPARE(f.count("PrdCaption", "NewId = 1"), 1);
    // Company 1's remaining row plus the one of company 2, which the clean-up must leave alone.
    QCOMPARE(f.count("PrdCaption"), 2);

    QVERIFY(!PrdCaptions::anyProduct(f.m));
    f.groups();
    f.product(1, "Shirt");
    QVERIFY(PrdCaptions::anyProduct(f.m));
}

void TstPrdCaptions::captionWindowSavesOnce_data()
{
    QTest::addColumn<bool>("products");
    QTest::addColumn<int>("answer"); // to the products question
    QTest::addColumn<QString>("stored");
    // An answer is queued here too, but without products no question may appear; the test checks
    // that the message count stays 0.
    QTest::newRow("no products") << false << int(Msg::Answer::Yes) << "Item";
    QTest::newRow("products, yes") << true << int(Msg::Answer::Yes) << "Item";
    // Answering No keeps "Old" in the table, yet Save still ends up disabled.
    QTest::newRow("products, no") << true << int(Msg::Answer::No) << "Old";
}

void TstPrdCaptions::captionWindowSavesOnce()
{
    QFETCH(bool, products);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    PrdFixture f;
    captions(f, {"Old", "Colour", "", "", ""});
    if (products) {
        f.groups();
        f.product(1, "Shirt");
    }
    // The registry hands back a plain QWidget, so the cast proves that the name leads to the right
    // class. The test owns the window and deletes it at the end.
    QWidget* w = FormRegistry::create(FormRequest{.formName = QStringLiteral("frmPrdCap")});
    auto* form = qobject_cast<frmPrdCap*>(w);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Product Caption"));
    QCOMPARE(form->txtCap[0]->text(), QString("Old"));
    QCOMPARE(form->txtCap[1]->text(), QString("Colour"));

    // Caption 1 blank: refused, Save stays.
    form->txtCap[0]->clear();
    // The blank check comes before the products question: no answer is queued yet, and the last
    // message is the refusal even in the rows with products.
    QVERIFY(!form->save());
    QCOMPARE(f.msgs.last().text, QString("Enter Caption Name."));
    QCOMPARE(f.msgs.last().title, QString("Validation Message"));
    QVERIFY(form->cmdSave->isEnabled());

    form->txtCap[0]->setText(QStringLiteral("Item"));
    // Caption 2 held "Colour"; clearing it lets the check at the end show that a blank overwrites
    // a stored text.
    form->txtCap[1]->clear();
    // Drops the refusal recorded above, so that the count of 0 below speaks for the second save
    // alone.
    f.msgs.clear();
    f.msgs.queueAnswer(Msg::Answer(answer));
    form->save();
    if (products)
        QCOMPARE(
            f.msgs.last().text,
            QString(
                "Data Integrity Error. There are Products in the Product Master.\nDo you want to continue?"));
    else
        QCOMPARE(f.msgs.count(), 0);
    QCOMPARE(db::scalar(f.m, "select Cap1 from PrdCaption where NewId = 1").toString(), stored);
    // One save per opening, whether or not anything was written.
    QVERIFY(!form->cmdSave->isEnabled());
    if (stored == QLatin1String("Item"))
        QCOMPARE(db::scalar(f.m, "select Cap2 from PrdCaption where NewId = 1").toString(), QString());
    delete w;
}

void TstPrdCaptions::captionWindowReloadsWhenComingBack()
{
    PrdFixture f;
    captions(f, {"Item", "", "", "", ""});
    // Declared after the fixture and so destroyed before it, together with the subwindows it owns,
    // while the database is still there.
    QMdiArea area;
    auto* form = new frmPrdCap;
    QMdiSubWindow* mine = area.addSubWindow(form);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    // The area has to be on screen before the subwindows are activated, since the reload hangs on
    // real activation changes.
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    mine->show();
    other->show();
    // The form is made active before the typing, so that the reload seen later comes from
    // returning to it and not from this first activation.
    area.setActiveSubWindow(mine);
    form->txtCap[0]->setText(QStringLiteral("typed, not saved"));
    // Another window and back: the stored captions, the typing gone (and a row changed elsewhere seen).
    area.setActiveSubWindow(other);
    // Changed while the form is inactive; its return must read the table again, not restore texts
    // it remembered.
    db::exec(f.m, "update PrdCaption set Cap2 = 'Colour'");
    area.setActiveSubWindow(mine);
    QCOMPARE(form->txtCap[0]->text(), QString("Item"));
    QCOMPARE(form->txtCap[1]->text(), QString("Colour"));
}

void TstPrdCaptions::partsWindowWithoutCaptions()
{
    PrdFixture f;
    {
        // The message and the disabled controls come from the constructor; the window is never
        // shown. The block ends this window before the second one is built.
        frmPrdMst w;
        QCOMPARE(f.msgs.last().text, QString("Please defince product parts then proceed."));
        QVERIFY(!w.lvwPrd->isEnabled());
        QVERIFY(!w.cmdNew->isEnabled());
        QVERIFY(!w.cmdSave->isEnabled());
        QVERIFY(!w.cmdDelete->isEnabled());
        QVERIFY(!w.txtName->isEnabled());
    }
    // Every caption blank: nothing to offer either.
    captions(f, {"", "", "", "", ""});
    // Without this the message of the first window would satisfy the next check.
    f.msgs.clear();
    frmPrdMst w;
    QCOMPARE(f.msgs.last().text, QString("Please defince product parts then proceed."));
    QCOMPARE(w.cmbPrdCat->count(), 0);
}

void TstPrdCaptions::partsWindowKeepsValues()
{
    PrdFixture f;
    // Caption 2 is blank, so the combo box offers parts 1 and 3. Index 1 therefore means part 3,
    // and part() has to translate it rather than add one.
    captions(f, {"Item", "", "Colour", "", ""});
    // The arguments after the database are part, text and company. Trouser goes in before Shirt so
    // that the list check proves sorting by name.
    ProductStore::addPart(f.m, 1, "Trouser", 1);
    ProductStore::addPart(f.m, 1, "Shirt", 1);
    ProductStore::addPart(f.m, 1, "Cap", 2); // another company's
    QWidget* created = FormRegistry::create(FormRequest{.formName = QStringLiteral("frmPrdMst")});
    auto* w = qobject_cast<frmPrdMst*>(created);
    QVERIFY(w);
    // Only parts with a caption, under their captions.
    QCOMPARE(w->cmbPrdCat->count(), 2);
    QCOMPARE(w->cmbPrdCat->itemText(1), QString("Colour"));
    QCOMPARE(w->lvwPrd->headerItem()->text(0), QString("Item"));
    QCOMPARE(listTexts(w->lvwPrd), (QStringList{"Shirt", "Trouser"}));
    QCOMPARE(w->txtName->text(), QString("Shirt"));

    // A part without values: the list is off, New still works.
    w->cmbPrdCat->setCurrentIndex(1);
    // The test calls this itself after setting the index in code, in place of a choice made by the
    // user.
    w->partChosen();
    QCOMPARE(w->part(), 3);
    QVERIFY(!w->lvwPrd->isEnabled());
    QVERIFY(!w->cmdDelete->isEnabled());
    QVERIFY(w->cmdNew->isEnabled());
    // New opens the name box for typing and switches itself off while the new value is pending.
    w->newValue();
    QVERIFY(w->txtName->isEnabled());
    QVERIFY(!w->cmdNew->isEnabled());
    w->txtName->setText(QStringLiteral("Blue"));
    QVERIFY(w->save());
    QCOMPARE(f.msgs.last().text, QString("Product Record saved."));
    QCOMPARE(listTexts(w->lvwPrd), QStringList{"Blue"});
    // The search ignores case. The key is 1 although part 1 already has three values, because each
    // part numbers its values in a table of its own.
    QCOMPARE(ProductStore::findPart(f.m, 3, "blue", 1), qint64(1));

    // Blank and repeated texts are refused; a repeat gets the old text back.
    w->newValue();
    // newValue() has emptied the name box, so saving at once meets the blank check.
    QVERIFY(!w->save());
    QCOMPARE(f.msgs.last().text, QString("Enter name of Product."));
    w->txtName->setText(QStringLiteral(" BLUE "));
    // Trimmed and compared without case, " BLUE " equals the stored "Blue".
    QVERIFY(!w->save());
    QCOMPARE(f.msgs.last().text, QString("Product Name already entered."));
    QCOMPARE(w->txtName->text(), QString("Blue"));
    QCOMPARE(f.count("PrdMst3"), 1);
    delete created;
}

void TstPrdCaptions::partsWindowRename()
{
    PrdFixture f;
    f.groups();
    captions(f, {"Item", "", "Colour", "", ""});
    const qint64 shirt = ProductStore::addPart(f.m, 1, "Shirt", 1);
    const qint64 blue = ProductStore::addPart(f.m, 3, "Blue", 1);
    const qint64 red = ProductStore::addPart(f.m, 3, "Red", 1);
    // Products 1 and 2 share Shirt and differ in part 3. Product 3 has no parts (0, 0), only the
    // name "Shirt-Navy", so it can clash by product name while no part value "Navy" exists.
    db::exec(
        f.m,
        "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id, PrdId1, PrdId3) values "
        "(1, 1, 'Shirt-Blue', 1, 1, ?, ?), (2, 1, 'Shirt-Red', 1, 1, ?, ?), (3, 1, 'Shirt-Navy', 1, 1, 0, 0)",
        {shirt, blue, shirt, red});
    frmPrdMst w;
    w.cmbPrdCat->setCurrentIndex(1);
    w.partChosen();
    // Blue sorts before Red and is selected on opening the part. New is not pressed, so the saves
    // below rename Blue instead of adding a value.
    QCOMPARE(w.txtName->text(), QString("Blue"));

    // Blue to Navy would give product 1 the name of product 3: refused, nothing changed.
    w.txtName->setText(QStringLiteral("Navy"));
    QVERIFY(!w.save());
    // The message names the product already holding the rebuilt name. The part value itself is
    // free, so this is not the repeated-value refusal.
    QVERIFY(f.msgs.last().text.contains(QStringLiteral("Shirt-Navy")));
    QCOMPARE(ProductStore::partText(f.m, 3, blue), QString("Blue"));

    // Blue to Teal rebuilds the name of the product using it, and only that one.
    w.txtName->setText(QStringLiteral("Teal"));
    QVERIFY(w.save());
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst where PrdId = 1").toString(), QString("Shirt-Teal"));
    // Product 2 also contains Shirt but not the renamed value, so its name stays.
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst where PrdId = 2").toString(), QString("Shirt-Red"));
    QCOMPARE(listTexts(w.lvwPrd), (QStringList{"Red", "Teal"}));
}

void TstPrdCaptions::partsWindowDelete()
{
    PrdFixture f;
    f.groups();
    captions(f, {"Item", "", "", "", ""});
    const qint64 shirt = ProductStore::addPart(f.m, 1, "Shirt", 1);
    ProductStore::addPart(f.m, 1, "Cap", 1);
    db::exec(f.m,
             "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id, PrdId1) values (1, 1, "
             "'Shirt', 1, 1, ?)",
             {shirt});
    frmPrdMst w;
    QCOMPARE(listTexts(w.lvwPrd), (QStringList{"Cap", "Shirt"}));
    // Item 1 is Shirt, the value that product 1 uses.
    w.lvwPrd->setCurrentItem(w.lvwPrd->topLevelItem(1));
    w.valueChosen();
    // Refused before any question is asked, so no answer is queued for it.
    QVERIFY(!w.deleteValue());
    QCOMPARE(f.msgs.last().text, QString("Can't Delete. Products found for this category."));
    QCOMPARE(f.msgs.last().icon, Msg::Icon::Critical);

    w.lvwPrd->setCurrentItem(w.lvwPrd->topLevelItem(0));
    f.msgs.queueAnswer(Msg::Answer::No);
    // A No returns false just like a refusal; the row count shows that nothing was deleted.
    QVERIFY(!w.deleteValue());
    QCOMPARE(f.msgs.last().text, QString("Are you sure to delete \nCap"));
    QCOMPARE(f.count("PrdMst1"), 2);
    f.msgs.queueAnswer(Msg::Answer::Yes);
    QVERIFY(w.deleteValue());
    QCOMPARE(f.count("PrdMst1"), 1);
    // The list is refilled after the delete, without reopening the window.
    QCOMPARE(listTexts(w.lvwPrd), QStringList{"Shirt"});
}

ZENTAVO_TEST_MAIN(TstPrdCaptions)
#include "tst_prdcaptions.moc"
