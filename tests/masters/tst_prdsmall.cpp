// The reduced product entry form and its save: the product's one name part is its name and its
// own PrdMst1 value, a new name may not be a part-1 value already, names stay unique among the
// products, codes are always three digits, and after a save the form waits for the next product.
#include "FrmPrdAddSmall.h"
#include "PrdFixture.h"
#include "ProductStore.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The smallest product these tests save: a name, group 1 and unit 1. Id 0 stands for a new
// product, any other id for an edit of that product.
ProductStore::Product reduced(const QString& name, qint64 id = 0)
{
    ProductStore::Product p;
    p.id = id;
    p.name = name;
    p.groupId = 1;
    p.unitId = 1;
    return p;
}

// Builds the link a form is opened with, deriving the keys above the node from its first letters.
// Node 'S1' gets parent 'G1' and grandparent G; a product node such as 'P1' gets parent 'S1' and
// grandparent 'G1'. The product id is not set here, so an edit has to fill intId itself.
PrdMasterLink linkAt(PrdFixture& f, const QString& node, bool add)
{
    PrdMasterLink link;
    link.CnView = f.m;
    link.blnAdd = add;
    link.nodeKey = node;
    link.parentKey = node.startsWith(QLatin1String("'P")) ? QStringLiteral("'S1'") : QStringLiteral("'G1'");
    link.grandKey = node.startsWith(QLatin1String("'P")) ? QStringLiteral("'G1'") : QStringLiteral("G");
    return link;
}

} // namespace

// The first three tests work on ProductStore without a window; the last two drive the form and
// check both its boxes and the stored rows.
class TstPrdSmall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checks_data();
    void checks();
    void saveOwnsItsPartValue();
    void codesAlwaysThreeDigits_data();
    void codesAlwaysThreeDigits();
    void formAddsAndStaysInAddMode();
    void formEditsAProduct();
};

void TstPrdSmall::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("id"); // 0 adds, else edits that product
    QTest::addColumn<QString>("refusal");
    QTest::newRow("blank") << " " << qint64(0) << "Please enter Product name";
    QTest::newRow("new name") << "Cap" << qint64(0) << "";
    // The comparison ignores case and outer blanks, so " shirt" meets the stored value Shirt. A
    // part value blocks a new name even when no product uses it.
    QTest::newRow("a part-1 value without product") << " shirt" << qint64(0) << "This name already exists.";
    QTest::newRow("another product's name, added") << "BELT " << qint64(0) << "This name already exists.";
    QTest::newRow("another product's name, edited") << "belt" << qint64(1) << "This name already exists.";
    QTest::newRow("own name, edited") << "Tie" << qint64(1) << "";
    // The same part value does not block an edit. Only another product's name does, as the "belt"
    // row shows with product 2.
    QTest::newRow("a part-1 value, edited") << "Shirt" << qint64(1) << "";
}

void TstPrdSmall::checks()
{
    QFETCH(QString, name);
    QFETCH(qint64, id);
    QFETCH(QString, refusal);
    PrdFixture f;
    f.groups();
    // A part-1 value that neither product below is named after, which separates the check against
    // part values from the check against product names.
    ProductStore::addPart(f.m, 1, "Shirt", 1);
    f.product(1, "Tie");
    f.product(2, "Belt");
    // Validation returns a refusal instead of showing a message; an empty text means the product
    // may be saved. Otherwise focus names the control to return to, here the name box.
    const Documents::Refusal r = ProductStore::validateReduced(f.m, 1, reduced(name, id));
    QCOMPARE(r.text, refusal);
    if (!refusal.isEmpty())
        QCOMPARE(r.focus, QString("cmbPrd1"));
}

void TstPrdSmall::saveOwnsItsPartValue()
{
    PrdFixture f;
    f.groups();
    db::exec(f.m, "update PrdFld set NewId = 1 where PrdFldId = 1");
    ProductStore::Product p = reduced("Cap");
    p.details = "Woollen";
    // The reduced save drops this field and the next one. Both are filled so that the query below
    // can tell dropped values from values that were never given.
    p.spec2 = "not kept";
    p.idMark = "not kept";
    p.code = "AB01001";
    p.suppliers << ProductStore::Supplier{"05/Apr/2023", 40, "S1", "Supplier", "X-9"};
    const qint64 id = ProductStore::saveReduced(f.m, 1, p);
    // Joins the product with its part-1 value in one string: name Cap, details Woollen, two empty
    // fields, part value Cap, company 1. The ifnull calls are needed because in SQLite joining a
    // null makes the whole string null.
    QCOMPARE(db::scalar(f.m,
                        "select p.PrdName || '/' || p.PrdSpec || '/' || ifnull(p.PrdSpec2, '') || '/' || "
                        "ifnull(p.PrdIdMark, '') || '/' || m.PrdName1 || '/' || m.NewId from PrdMst p "
                        "join PrdMst1 m on m.PrdId1 = p.PrdId1 where p.PrdId = ?",
                        {id})
                 .toString(),
             QString("Cap/Woollen///Cap/1"));
    QCOMPARE(f.count("PrdSource", "PrdId = 1"), 1);
    QCOMPARE(f.count("PrdDetFld"), 0);

    // An edit renames the product's own value with it; its field values stay untouched.
    db::exec(f.m,
             "insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values (1, ?, 1, 'Rack 4')",
             {id});
    // The edit starts from the loaded product, so the fields the test does not change go back as
    // they were stored.
    ProductStore::Product e = ProductStore::load(f.m, 1, id);
    e.name = "Woollen Cap";
    ProductStore::saveReduced(f.m, 1, e);
    // Still one row: the product's own part value is renamed in place, not left behind beside a
    // second one.
    QCOMPARE(f.count("PrdMst1"), 1);
    QCOMPARE(db::scalar(f.m, "select PrdName1 from PrdMst1").toString(), QString("Woollen Cap"));
    QCOMPARE(f.count("PrdDetFld"), 1);

    // A product whose part-1 value other products share (made by the full form) gets its own:
    // the others keep theirs.
    const qint64 shirt = ProductStore::addPart(f.m, 1, "Shirt", 1);
    // Written with SQL because the reduced save would not let two products share one part-1 value.
    db::exec(f.m,
             "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id, PrdId1) values "
             "(10, 1, 'Shirt-Blue', 1, 1, ?), (11, 1, 'Shirt-Red', 1, 1, ?)",
             {shirt, shirt});
    ProductStore::Product s = ProductStore::load(f.m, 1, 10);
    s.name = "Shirt-Navy";
    ProductStore::saveReduced(f.m, 1, s);
    QCOMPARE(ProductStore::partText(f.m, 1, shirt), QString("Shirt"));
    // Product 10 now points to a new value. Renaming the shared one instead would have changed the
    // part name under product 11 too.
    const qint64 own = db::scalar(f.m, "select PrdId1 from PrdMst where PrdId = 10").toLongLong();
    QVERIFY(own != shirt);
    QCOMPARE(ProductStore::partText(f.m, 1, own), QString("Shirt-Navy"));
}

void TstPrdSmall::codesAlwaysThreeDigits_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty group") << QStringList{} << "AB01001";
    // Serials 1 and 3 are taken, so the lowest free one, 2, is given and not the one after the
    // highest.
    QTest::newRow("gap") << QStringList{"AB01001", "AB01003"} << "AB01002";
    // The serial of a stored code is read from its last three characters.
    QTest::newRow("four-digit code counted by its tail") << QStringList{"AB01001", "AB010002"} << "AB01003";
}

void TstPrdSmall::codesAlwaysThreeDigits()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, expected);
    PrdFixture f;
    f.groups();
    // Ids start at 1 because 0 means a new product, and the names P0, P1 differ so that the codes
    // are the only thing under test. For the empty group the loop adds nothing.
    for (int i = 0; i < codes.size(); ++i)
        f.product(i + 1, QStringLiteral("P%1").arg(i), codes.at(i));
    QCOMPARE(ProductStore::generateCode(f.m, 1, "AB01", ProductStore::CodeFormat::ReducedThreeDigits).code,
             expected);
}

void TstPrdSmall::formAddsAndStaysInAddMode()
{
    PrdFixture f;
    f.groups();
    // Settings ask for four-digit codes: the reduced form still makes three-digit ones.
    db::exec(g().cnSys, "update NewMst set NewRes1 = '000000000003'");
    f.product(1, "Tie", "AB01001");
    // It has no parent and no tie to the form except its object name, yet it must offer the new
    // product after the save.
    QComboBox salesProducts; // a product list of an open sales window
    salesProducts.setObjectName(QStringLiteral("cmbPrd"));

    PrdMasterLink link = linkAt(f, QStringLiteral("'S1'"), true);
    FrmPrdAddSmall form(link);
    // These members of the full form are null here, so code working on either form has to test
    // them before use.
    QVERIFY(!form.TxtName);
    QVERIFY(!form.Fg);
    QVERIFY(!form.cmbPrd[1]);
    QVERIFY(!form.findChild<QTableWidget*>(QStringLiteral("Fg")));
    QCOMPARE(form.CmdSave->text(), QString("&Save"));
    QCOMPARE(form.txtCode->text(), QString("AB01002"));
    QCOMPARE(form.CboGroup->currentText(), QString("Shirts"));

    // F12 does not save here.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // With a valid name typed in, a save would succeed. The product count staying at 1 therefore
    // shows that F12 did nothing, not that a save was refused.
    form.cmbPrd[0]->setEditText(QStringLiteral("Cap"));
    QTest::keyClick(&form, Qt::Key_F12);
    QCOMPARE(f.count("PrdMst"), 1);

    QVERIFY(form.save());
    QCOMPARE(db::scalar(f.m, "select PrdCode from PrdMst where PrdName = 'Cap'").toString(),
             QString("AB01002"));
    // The caller's link is read after the save: blnAddOk reports that a product was added, while
    // blnAdd stays true because the form goes on adding.
    QVERIFY(link.blnAdd);
    QVERIFY(link.blnAddOk);
    QCOMPARE(form.cmbPrd[0]->currentText(), QString());
    // Codes 001 and 002 are now taken, so the cleared form already proposes 003 for the next
    // product.
    QCOMPARE(form.txtCode->text(), QString("AB01003"));
    QVERIFY(form.cmbPrd[0]->findText(QStringLiteral("Cap")) >= 0);
    QVERIFY(salesProducts.findText(QStringLiteral("Cap")) >= 0);

    // The same name again: refused on the name box.
    form.cmbPrd[0]->setEditText(QStringLiteral("cap "));
    QVERIFY(!form.save());
    QCOMPARE(f.msgs.last().text, QString("This name already exists."));
    QCOMPARE(f.count("PrdMst"), 2);
}

void TstPrdSmall::formEditsAProduct()
{
    PrdFixture f;
    f.groups();
    ProductStore::Product p = reduced("Cap");
    p.code = "AB01001";
    p.maxLevel = 4;
    const qint64 id = ProductStore::saveReduced(f.m, 1, p);
    // An edit names the product twice, in the node key and in intId, and passes false for adding.
    PrdMasterLink link = linkAt(f, QStringLiteral("'P%1'").arg(id), false);
    link.intId = id;
    FrmPrdAddSmall form(link);
    // Loads the stored product into the boxes; the test calls it itself after building the form
    // and before reading any of them.
    form.TxtDisplay();
    QCOMPARE(form.cmbPrd[0]->currentText(), QString("Cap"));
    QCOMPARE(form.txtCode->text(), QString("AB01001"));
    QCOMPARE(form.txtMaxLvl->text(), QString("4"));
    form.cmbPrd[0]->setEditText(QStringLiteral("Woollen Cap"));
    QVERIFY(form.save());
    QCOMPARE(f.count("PrdMst"), 1);
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst").toString(), QString("Woollen Cap"));
    // The rename through the form reaches the product's own part value as well, just as a direct
    // saveReduced does.
    QCOMPARE(db::scalar(f.m, "select PrdName1 from PrdMst1").toString(), QString("Woollen Cap"));
}

ZENTAVO_TEST_MAIN(TstPrdSmall)
#include "tst_prdsmall.moc"
