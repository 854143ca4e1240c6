// Product groups, product records, name parts and the small masters' logic: code proposals and
// generation, names and their uniqueness, the rename rebuild, and the delete checks over every
// year of the company.
#include "MasterListStore.h"
#include "OtherPcSave.h"
#include "PrdFixture.h"
#include "PrdFldMaster.h"
#include "PrdGroups.h"
#include "PrdParts.h"
#include "PrdYearUse.h"
#include "ProductStore.h"
#include "TestMain.h"
#include "UnitMaster.h"
#include "db/DataFiles.h"
#include "db/DbError.h"

namespace {

// Runs one statement in a year file of the company and leaves the file as it was found. T1_1.sdb,
// closed before, is closed again; T1_2.sdb, the open year, would stay open. The delete test
// depends on this, since it checks afterwards which year files are open.
void yearExec(PrdFixture& f, const QString& file, const QString& sql)
{
    const QString path = f.t.path(file);
    // Must be read before openDataFile, after which the file is open in either case.
    const bool wasOpen = db::isOpen(path);
    db::exec(db::openDataFile(path, db::FileKind::Year), sql);
    if (!wasOpen)
        db::close(path);
}

} // namespace

class TstPrdRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nameTakenByAnotherPcDuringTheSaveIsRefused();
    void groupCodeProposals_data();
    void groupCodeProposals();
    void productCodes_data();
    void productCodes();
    void namesAndDuplicates_data();
    void namesAndDuplicates();
    void renameRebuildsNames();
    void renameRefusedWhenNamesWouldRepeat();
    void productDeleteLooksAtEveryYear();
    void productDeleteTakesItsRates();
    void saveWritesTheWholeRecord();
    void editSavesOnlyTheProductLoaded_data();
    void editSavesOnlyTheProductLoaded();
    void unitChecks();
    void smallMasterSavesOnlyTheRowLoaded_data();
    void smallMasterSavesOnlyTheRowLoaded();
    void smallMasterDeletes();
};

// Codes are two digits with a leading zero. The proposal counts up from the lowest code in use and
// takes the first free one: 01, 02, 04 gives 03, while 03, 04 gives 05 and not 01. A sub group's
// code is the main code followed by its own serial.
void TstPrdRecords::groupCodeProposals_data()
{
    QTest::addColumn<QStringList>("codes"); // existing main-group codes
    QTest::addColumn<QString>("subUnder");  // "" for a main-group proposal, else the main code
    QTest::addColumn<QString>("expected");
    QStringList all;
    for (int i = 1; i <= 99; ++i)
        all << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("none") << QStringList{} << ""
                          << "01";
    QTest::newRow("gap filled") << QStringList{"01", "02", "04"} << ""
                                << "03";
    QTest::newRow("from the lowest") << QStringList{"03", "04"} << ""
                                     << "05";
    // With 01 to 99 all taken there is no free code, and the proposal is 00.
    QTest::newRow("01 to 99") << all << ""
                              << "00";
    QTest::newRow("first sub group") << QStringList{"01", "02"} << "02"
                                     << "0201";
}

void TstPrdRecords::groupCodeProposals()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, subUnder);
    QFETCH(QString, expected);
    PrdFixture f;
    int id = 0;
    // Ids run from 1 and each name is built from its code, so the groups differ in every column
    // and only the codes matter to the proposal.
    for (const QString& c : codes)
        db::exec(f.m,
                 "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (?, 1, ?, ?)",
                 {++id, QString("G" + c), c});
    // Code 05 of company 2 must not count: the row that starts from 03 and 04 still expects 05 for
    // company 1. Id 500 lies above the 99 ids the loop can use.
    db::exec(f.m, "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (500, 2, "
                  "'Other', '05')");
    if (subUnder.isEmpty())
        QCOMPARE(PrdGroups::proposeMainCode(f.m, 1), expected);
    else
        QCOMPARE(PrdGroups::proposeSubCode(f.m, 1, subUnder), expected);
}

void TstPrdRecords::productCodes_data()
{
    QTest::addColumn<QString>("format"); // position 12 of the settings
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("full");
    QStringList serials999;
    for (int i = 1; i <= 999; ++i)
        serials999 << QStringLiteral("AB01%1").arg(i, 3, 10, QLatin1Char('0'));
    QTest::newRow("gap") << "1" << QStringList{"AB01001", "AB01002", "AB01004"} << "AB01003" << false;
    // Here the search starts at serial 1, unlike the main group proposal, which starts from the
    // lowest code in use: with AB01002 alone the answer is AB01001.
    QTest::newRow("first free from 1") << "1" << QStringList{"AB01002"} << "AB01001" << false;
    QTest::newRow("empty group, three digits") << "1" << QStringList{} << "AB01001" << false;
    // The format setting decides how many digits the serial has: 1 gives AB01001, 3 gives
    // AB010001.
    QTest::newRow("empty group, four digits") << "3" << QStringList{} << "AB010001" << false;
    // XYZ is no serial, so the code is passed over and 002 is the first free number after AB01001.
    QTest::newRow("tail not a number") << "1" << QStringList{"AB01XYZ", "AB01001"} << "AB01002" << false;
    // The stored ab01003 takes serial 3 although its case differs. Otherwise AB01003 would be
    // proposed and then clash with it, because codes are compared without case.
    QTest::newRow("lower-case code takes its serial")
        << "1" << QStringList{"AB01001", "AB01002", "ab01003"} << "AB01004" << false;
    // An empty code alone does not mean that the serials ran out. The full flag tells the two
    // cases apart: false here, true in the row below.
    QTest::newRow("no generation") << "2" << QStringList{"AB01001"} << "" << false;
    QTest::newRow("range full") << "1" << serials999 << "" << true;
}

void TstPrdRecords::productCodes()
{
    QFETCH(QString, format);
    QFETCH(QStringList, codes);
    QFETCH(QString, expected);
    QFETCH(bool, full);
    PrdFixture f;
    f.groups();
    QList<db::Params> rows;
    for (int i = 0; i < codes.size(); ++i)
        rows << db::Params{i + 1, QString("P" + QString::number(i)), codes.at(i)};
    // One batch for all rows, as the full range has 999 of them. An empty list is passed as well,
    // in the rows for an empty group.
    db::execBatch(f.m, "insert into PrdMst (PrdId, NewId, PrdName, PrdCode, PrdGrpId) values (?, 1, ?, ?, 1)",
                  rows);
    // Serial 3 is taken in company 2 only, so the gap row must still get AB01003 for company 1. Id
    // 5000 is clear of the up to 999 ids above.
    db::exec(
        f.m,
        "insert into PrdMst (PrdId, NewId, PrdName, PrdCode) values (5000, 2, 'Other company', 'AB01003')");
    // Eleven zeros in front put the format at position 12 of the settings text, counted from 1,
    // where codeFormat reads it.
    const ProductStore::GeneratedCode c = ProductStore::generateCode(
        f.m, 1, "AB01", ProductStore::codeFormat(QStringLiteral("00000000000") + format));
    QCOMPARE(c.code, expected);
    QCOMPARE(c.full, full);
}

// An empty refusal means that the product is accepted. The fixture holds Shirt-Blue with code
// AB01001 and Shirt-Plain without a code. Names and codes are compared trimmed and without case.
void TstPrdRecords::namesAndDuplicates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("new name") << "Shirt-Red"
                              << ""
                              << "";
    QTest::newRow("same name in another case") << "shirt-blue"
                                               << ""
                                               << "This name already exists.";
    QTest::newRow("same name with blanks") << "  Shirt-Blue "
                                           << ""
                                           << "This name already exists.";
    QTest::newRow("code taken") << "Shirt-Red"
                                << " ab01001"
                                << "This code already exists.";
    // Shirt-Plain already has an empty code, so empty codes are not held to be duplicates of each
    // other.
    QTest::newRow("second empty code") << "Shirt-Green"
                                       << ""
                                       << "";
    QTest::newRow("empty name") << "  "
                                << ""
                                << "Please enter Product name";
}

void TstPrdRecords::namesAndDuplicates()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, refusal);
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt-Blue", "AB01001");
    f.product(2, "Shirt-Plain", "");
    // Empty parts are dropped together with their hyphen: Shirt, nothing, Blue gives Shirt-Blue,
    // without a double hyphen or one at the end.
    QCOMPARE(ProductStore::composeName({"Shirt", "", "Blue", "", ""}), QString("Shirt-Blue"));
    QCOMPARE(ProductStore::composeName({"Shirt", "", "", "", ""}), QString("Shirt"));
    ProductStore::Product p;
    p.name = name;
    p.code = code;
    p.groupId = 1;
    p.unitId = 1;
    QCOMPARE(ProductStore::validate(f.m, 1, p).text, refusal);
    // Saving the product itself unchanged is no duplicate of itself.
    ProductStore::Product self = ProductStore::load(f.m, 1, 1);
    QVERIFY(ProductStore::validate(f.m, 1, self).ok());
}

// A check made before the save cannot see a row that arrives afterwards, so the save has to look
// for the name again itself. The test passes the check first and lets the other PC's row in only
// for the save.
void TstPrdRecords::nameTakenByAnotherPcDuringTheSaveIsRefused()
{
    PrdFixture f;
    f.groups();
    ProductStore::Product p;
    p.name = "Blue Shirt";
    p.groupId = 1;
    p.unitId = 1;
    QVERIFY(ProductStore::validate(f.m, 1, p).ok()); // the form's check passes
    Documents::Refusal refused;
    qint64 id = -1;
    {
        // The object lives in a block of its own around the save, so it is gone before the checks
        // below read the table.
        OtherPcSave other(f.t.path("M1.sdb"),
                          {"INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id) VALUES (77, 1, "
                           "'BLUE SHIRT ', 1, 1)"});
        id = ProductStore::save(f.m, 1, p, &refused);
    }
    // A refused save gives 0 and fills the refusal. The id starts at -1, so 0 can only have come
    // from the save.
    QCOMPARE(id, 0);
    QCOMPARE(refused.text, QString("This name already exists."));
    // The other PC's name has a trailing blank and is in capitals, so it is trimmed and raised to
    // capitals for the count. One row means that only the other PC's product is there.
    QCOMPARE(db::scalar(f.m, "select count(*) from PrdMst where upper(trim(PrdName)) = 'BLUE SHIRT'").toInt(),
             1);

    // So too a main group added on two PCs at once.
    PrdGroups::MainGroup group;
    group.name = "Hosiery";
    Documents::Refusal groupRefused;
    {
        OtherPcSave other(
            f.t.path("M1.sdb"),
            {"INSERT INTO PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) VALUES (88, 1, 'hosiery')"});
        id = PrdGroups::save(f.m, 1, group, &groupRefused);
    }
    QCOMPARE(id, 0);
    QCOMPARE(groupRefused.text, QString("This name already exists."));
    QCOMPARE(db::scalar(f.m, "select count(*) from PrdGrpMn where upper(PrdGrpMnName) = 'HOSIERY'").toInt(),
             1);
}

void TstPrdRecords::renameRebuildsNames()
{
    PrdFixture f;
    f.groups();
    // The second argument is the number of the name part, counted from 1. It matches the place in
    // the name list and in partIds: Shirt is part 1, Blue part 3.
    const qint64 shirt = ProductStore::addPart(f.m, 1, "Shirt", 1);
    const qint64 blue = ProductStore::addPart(f.m, 3, "Blue", 1);
    // The search trims and ignores case, so typing an existing value again finds its id and need
    // not add a second one.
    QCOMPARE(ProductStore::findPart(f.m, 3, " blue ", 1), blue);
    ProductStore::Product p;
    p.name = ProductStore::composeName({"Shirt", "", "Blue", "", ""});
    p.groupId = 1;
    p.unitId = 1;
    // A 0 marks a part that the product does not use. These ids, and not the text of the name, tie
    // the product to its parts, so a rename can find the names to rebuild.
    p.partIds = {shirt, 0, blue, 0, 0};
    const qint64 id = ProductStore::save(f.m, 1, p);
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst where PrdId = ?", {id}).toString(),
             QString("Shirt-Blue"));

    // A change of case only writes the text and rebuilds nothing.
    PrdParts::SaveResult r = PrdParts::saveValue(f.m, 1, 3, blue, "BLUE", "Blue");
    QVERIFY(r.ok());
    QCOMPARE(r.renamed, 0);
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst where PrdId = ?", {id}).toString(),
             QString("Shirt-Blue"));

    // The old text is now BLUE, as the save before left it. One product holds the value, so one
    // name is composed anew from its parts: Shirt and Navy give Shirt-Navy.
    r = PrdParts::saveValue(f.m, 1, 3, blue, "Navy", "BLUE");
    QVERIFY2(r.ok(), qPrintable(r.refusal.text));
    QCOMPARE(r.renamed, 1);
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst where PrdId = ?", {id}).toString(),
             QString("Shirt-Navy"));

    // Another value of the part with that text, in any case: refused.
    ProductStore::addPart(f.m, 3, "Green", 1);
    r = PrdParts::saveValue(f.m, 1, 3, blue, " green", "Navy");
    QCOMPARE(r.refusal.text, QString("Product Name already entered."));
    QVERIFY(PrdParts::inUse(f.m, 3, blue));
}

// Renaming a part value changes the names of all products that use it, so it can make two of them
// equal. The rename must then be refused as a whole.
void TstPrdRecords::renameRefusedWhenNamesWouldRepeat()
{
    PrdFixture f;
    f.groups();
    const qint64 shirt = ProductStore::addPart(f.m, 1, "Shirt", 1);
    const qint64 blue = ProductStore::addPart(f.m, 2, "Blue", 1);
    // Product 1 is built from the parts Shirt and Blue. Product 2 bears the name Shirt-Navy but
    // has no parts, so the rename does not touch it and its name is merely in the way.
    db::exec(f.m,
             "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id, PrdId1, PrdId2) values "
             "(1, 1, 'Shirt-Blue', 1, 1, ?, ?), (2, 1, 'Shirt-Navy', 1, 1, 0, 0)",
             {shirt, blue});
    const PrdParts::SaveResult r = PrdParts::saveValue(f.m, 1, 2, blue, "navy", "Blue");
    QVERIFY(!r.ok());
    // The list holds the name as it would have been written, with the typed lower-case navy. It
    // clashes with Shirt-Navy because names are compared without case.
    QCOMPARE(r.conflicts, QStringList{"Shirt-navy"});
    // One transaction: neither the value nor any name changed.
    QCOMPARE(ProductStore::partText(f.m, 2, blue), QString("Blue"));
    QCOMPARE(db::scalar(f.m, "select PrdName from PrdMst where PrdId = 1").toString(), QString("Shirt-Blue"));
}

// Sales and stock lines lie in a separate file for each year, so a product may be deleted only if
// no year uses it. The check reads the closed years too.
void TstPrdRecords::productDeleteLooksAtEveryYear()
{
    PrdFixture f;
    f.groups();
    f.product(1, "Shirt");
    QVERIFY(!PrdYearUse::findUseInYears(ProductStore::useProbes(), 1).refused());
    // A sales line in the first year, which is not the open one.
    yearExec(f, "T1_1.sdb", "insert into SPDet (SpDetId, SpId, PrdId, Qty) values (1, 1, 1, 2)");
    QVERIFY(PrdYearUse::findUseInYears(ProductStore::useProbes(), 1).used);
    // The check had to open the first year's file and must close it again, while the open year's
    // file has to stay open for the rest of the program.
    QVERIFY(!db::isOpen(f.t.path("T1_1.sdb")));
    QVERIFY(db::isOpen(f.t.path("T1_2.sdb")));
    // Opening stock of the open year counts as well.
    db::exec(f.year2, "insert into OpStk (OpStkId, NewId, OldId, PrdId) values (1, 1, 2, 2)");
    // Product 2 has no row in PrdMst. The probes go by the id in the year files, so the stock line
    // alone makes it used.
    QVERIFY(PrdYearUse::findUseInYears(ProductStore::useProbes(), 2).used);
    // A year whose file is gone: refused, naming the file.
    db::exec(g().cnSys,
             "insert into OldMst (OldId, NewId, OldFrDt, DbName) values (3, 1, '2024-04-01', 'T1_3.sdb')");
    const PrdYearUse::Result r = PrdYearUse::findUseInYears(ProductStore::useProbes(), 3);
    QCOMPARE(r.missingFile, QString("T1_3.sdb"));
}

void TstPrdRecords::productDeleteTakesItsRates()
{
    PrdFixture f;
    f.groups();
    const qint64 shirt = ProductStore::addPart(f.m, 1, "Shirt", 1);
    db::exec(f.m,
             "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id, PrdId1) values (1, 1, "
             "'Shirt', 1, 1, ?)",
             {shirt});
    db::exec(f.m,
             "insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values (1, 1, 1, 'Rack 4')");
    db::exec(f.m, "insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, 1, 40)");
    // Rates 1 and 2 belong to the product, one for each rate type. Rate 3 has the same number in
    // PrdId but DefType 2, where the number is that of a sub group. A delete by PrdId alone would
    // take it too.
    db::exec(f.m, "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, SalRate) values "
                  "(1, 1, 1, '1', '1', 10), (2, 1, 1, '2', '1', 11), (3, 1, 1, '1', '2', 12)");
    ProductStore::remove(f.m, 1);
    QCOMPARE(f.count("PrdMst"), 0);
    QCOMPARE(f.count("PrdDetFld"), 0);
    QCOMPARE(f.count("PrdSource"), 0);
    // The name part Shirt was used by this product alone, so it goes with the product.
    QCOMPARE(f.count("PrdMst1"), 0);
    // The sub group's rate (DefType 2, the same id) stays.
    QCOMPARE(f.count("PrtyWRate"), 1);
    QCOMPARE(db::scalar(f.m, "select DefType from PrtyWRate").toString(), QString("2"));
}

void TstPrdRecords::saveWritesTheWholeRecord()
{
    PrdFixture f;
    f.groups();
    // Gives two fields to company 1, which is why companyFields below has two entries.
    db::exec(f.m, "update PrdFld set NewId = 1 where PrdFldId <= 2");
    ProductStore::Product p;
    p.name = "Shirt";
    p.code = "AB01001";
    p.groupId = 1;
    p.unitId = 1;
    p.minLevel = 2;
    p.maxLevel = 5;
    p.numberControl = true;
    p.fields = ProductStore::companyFields(f.m, 1);
    QCOMPARE(p.fields.size(), 2);
    p.fields[0].value = "Rack 4";
    p.suppliers << ProductStore::Supplier{"05/Apr/2023", 40, "S1", "Supplier", "X-9"};
    const qint64 id = ProductStore::save(f.m, 1, p);
    QCOMPARE(id, qint64(1));
    ProductStore::Product back = ProductStore::load(f.m, 1, id);
    QCOMPARE(back.name, QString("Shirt"));
    // The test sets no type, so 3 is what a new product gets by itself.
    QCOMPARE(back.type, 3);
    QCOMPARE(back.maxLevel, 5.0);
    QVERIFY(back.numberControl);
    QCOMPARE(back.fields.at(0).value, QString("Rack 4"));
    // A field left blank comes back blank. It still has a row in PrdDetFld, as the count of two
    // after the second save shows.
    QCOMPARE(back.fields.at(1).value, QString());
    QCOMPARE(back.suppliers.size(), 1);
    QCOMPARE(back.suppliers.at(0).supplCode, QString("X-9"));
    // A second save rewrites the rows instead of adding to them.
    back.suppliers.clear();
    ProductStore::save(f.m, 1, back);
    // Two rows and not four: the second save replaces the field values. Clearing the list of
    // suppliers likewise empties PrdSource.
    QCOMPARE(f.count("PrdDetFld"), 2);
    QCOMPARE(f.count("PrdSource"), 0);

    // Checks before the save: levels, field kinds, supplier rows.
    ProductStore::Product bad = back;
    // The stored maximum is 5, so a minimum of 6 lies above it.
    bad.minLevel = 6;
    QCOMPARE(ProductStore::validate(f.m, 1, bad).text,
             QString("Maximum level can not be less than minimum level."));
    bad = back;
    // This field has no value, and a field of kind 3 needs one above zero.
    bad.fields[1].kind = 3;
    // The database handed over is an empty one: these refusals must come from the product's own
    // data, without a query.
    QCOMPARE(ProductStore::preSaveCheck(QSqlDatabase(), bad, false).text,
             QString("Value can not be Less than or equal to zero or blank."));
    bad = back;
    // Account id 0 stands for a supplier row on which no account was chosen.
    bad.suppliers << ProductStore::Supplier{"05/Apr/2023", 0, "", "", ""};
    QCOMPARE(ProductStore::preSaveCheck(QSqlDatabase(), bad, false).text, QString("Enter Account Name."));
}

void TstPrdRecords::unitChecks()
{
    PrdFixture f;
    const MasterListStore::Table t = UnitMaster::table();
    // Key 0 adds a row, and the result is the new key. The values follow the order of the table's
    // columns: name, then short name.
    QCOMPARE(MasterListStore::save(f.m, t, 0, {"Kilogram", "KG"}, 1), qint64(1));
    // The text kg is taken as a short name but not as a name. Each column is compared with itself
    // only, so this passes.
    QCOMPARE(MasterListStore::validate(f.m, t, {"kg ", "K"}, 0, 1).text, QString());
    QCOMPARE(MasterListStore::validate(f.m, t, {" kilogram", "K"}, 0, 1).text,
             QString("Unit Name already exist"));
    const Documents::Refusal shortTaken = MasterListStore::validate(f.m, t, {"Kilo", "kg "}, 0, 1);
    QCOMPARE(shortTaken.text, QString("Unit's Short Name already exist"));
    // The flag comes with the refusal and asks for the box with the refused text to be emptied.
    QVERIFY(shortTaken.clearBox);
    // The unit's own name is no duplicate of itself; names are stored as typed.
    QVERIFY(MasterListStore::validate(f.m, t, {"Kilogram", "KG"}, 1, 1).ok());
    QCOMPARE(MasterListStore::save(f.m, t, 0, {" Box ", "bx"}, 1), qint64(2));
    // Trimming is for the comparison only; the blanks around Box are stored.
    QCOMPARE(db::scalar(f.m, "select UnitName from UnitMst where UnitId = 2").toString(), QString(" Box "));
    QCOMPARE(MasterListStore::validate(f.m, t, {"", "x"}, 0, 1).text, QString("Enter Unit Name."));
}

void TstPrdRecords::smallMasterDeletes()
{
    PrdFixture f;
    f.groups();
    const MasterListStore::Table units = UnitMaster::table();
    db::exec(
        f.m,
        "insert into UnitMst (UnitId, UnitName, UnitSName) values (2, 'Kilogram', 'KG'), (3, 'Box', 'BX')");
    f.product(1, "Shirt"); // uses unit 1
    // Unit 2 is used in one place only, the first year, whose file is closed. The unit check
    // therefore has to go through the years as the product check does.
    yearExec(f, "T1_1.sdb", "insert into SF2 (SF2Id, SF1Id, PrdId, UnitId) values (1, 1, 1, 2)");
    QCOMPARE(MasterListStore::checkDelete(f.m, units, 1).check, MasterListStore::DeleteCheck::Used);
    QCOMPARE(MasterListStore::checkDelete(f.m, units, 2).check, MasterListStore::DeleteCheck::Used);
    QCOMPARE(MasterListStore::checkDelete(f.m, units, 3).check, MasterListStore::DeleteCheck::Allowed);

    const MasterListStore::Table fields = PrdFldMaster::table();
    db::exec(f.m, "insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (10, 1, 'Colour', "
                  "1), (11, 1, 'Size', 0)");
    db::exec(f.m, "insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values (1, 1, 11, 'XL')");
    // Fields 1 and 9 are fixed and cannot be deleted whether used or not; 10 and 11 are ordinary
    // ones.
    QCOMPARE(MasterListStore::checkDelete(f.m, fields, 1).check, MasterListStore::DeleteCheck::Fixed);
    QCOMPARE(MasterListStore::checkDelete(f.m, fields, 9).check, MasterListStore::DeleteCheck::Fixed);
    QCOMPARE(MasterListStore::checkDelete(f.m, fields, 11).check, MasterListStore::DeleteCheck::Used);
    // Field 10 has no value in any product, unlike 11 with its XL. Its own PrdFldValId does not
    // count as use.
    QCOMPARE(MasterListStore::checkDelete(f.m, fields, 10).check, MasterListStore::DeleteCheck::Allowed);
    // Field names are unique over the whole table, whatever the company.
    QCOMPARE(MasterListStore::validate(f.m, fields, {"loaction", "0"}, 0, 1).text,
             QString("Name already exist."));
}

// Two PCs show one product; the other PC saves or deletes it, then this one saves its edit. The
// edit once rewrote whatever the id held (a deleted product's id goes to the next new one) and,
// for a deleted product, wrote field values and suppliers of no product while reporting success.
void TstPrdRecords::editSavesOnlyTheProductLoaded_data()
{
    // The stored column shows name, supplier rows and field rows after the save. Only the edit
    // writes Shirt XL and clears the supplier, so a refused save that wrote anything shows up in
    // it.
    QTest::addColumn<bool>("reduced");        // the reduced entry form's save
    QTest::addColumn<QStringList>("otherPc"); // the other PC's statements, after this one loaded
    QTest::addColumn<QString>("refusal");     // "" when the save goes through
    QTest::addColumn<QString>("stored");      // PrdName|suppliers|field values of PrdId 1 afterwards
    const QString collision(db::kCollisionMessage);
    const QString deleted("Can't save. Somebody else has deleted this record.");
    const QString deleteAll("DELETE FROM PrdMst WHERE PrdId = 1");
    QTest::newRow("untouched") << false << QStringList{} << ""
                               << "Shirt XL|0|1";
    QTest::newRow("untouched, reduced") << true << QStringList{} << ""
                                        << "Shirt XL|0|1";
    QTest::newRow("name saved") << false << QStringList{"UPDATE PrdMst SET PrdName = 'Tee' WHERE PrdId = 1"}
                                << collision << "Tee|1|1";
    // PrdMst itself is unchanged here. The save must compare the field values as well, and in the
    // next row the suppliers, or it would overwrite the other PC's change unseen.
    QTest::newRow("field value saved")
        << false << QStringList{"UPDATE PrdDetFld SET PrdFldVal = 'Rack 9' WHERE PrdId = 1"} << collision
        << "Shirt|1|1";
    QTest::newRow("suppliers saved") << true << QStringList{"DELETE FROM PrdSource WHERE PrdId = 1"}
                                     << collision << "Shirt|0|1";
    QTest::newRow("deleted") << false
                             << QStringList{deleteAll, "DELETE FROM PrdDetFld", "DELETE FROM PrdSource"}
                             << deleted << "|0|0";
    QTest::newRow("deleted, reduced")
        << true << QStringList{deleteAll, "DELETE FROM PrdDetFld", "DELETE FROM PrdSource"} << deleted
        << "|0|0";
    // A row with id 1 exists again, so looking for the id would not be enough. The content differs
    // from what was loaded, and the message is that of a changed record, not of a deleted one.
    QTest::newRow("deleted, id taken by a new product")
        << false
        << QStringList{deleteAll, "DELETE FROM PrdDetFld", "DELETE FROM PrdSource",
                       "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id) VALUES (1, 1, "
                       "'Socks', 1, 1)"}
        << collision << "Socks|0|0";
}

void TstPrdRecords::editSavesOnlyTheProductLoaded()
{
    QFETCH(bool, reduced);
    QFETCH(QStringList, otherPc);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    PrdFixture f;
    f.groups();
    db::exec(f.m, "update PrdFld set NewId = 1 where PrdFldId = 1");
    ProductStore::Product p;
    p.name = "Shirt";
    p.groupId = 1;
    p.unitId = 1;
    p.fields = ProductStore::companyFields(f.m, 1);
    p.fields[0].value = "Rack 4";
    p.suppliers << ProductStore::Supplier{"05/Apr/2023", 40, "S1", "Supplier", "X-9"};
    QCOMPARE(ProductStore::save(f.m, 1, p), qint64(1));

    // Has to come before the other PC's statements: the loaded product carries the state that the
    // save compares with the database.
    ProductStore::Product edit = ProductStore::load(f.m, 1, 1);
    for (const QString& sql : otherPc)
        db::exec(f.m, sql);
    // Changes the name and drops the supplier, so that a write to either table can be seen in the
    // stored text.
    edit.name = "Shirt XL";
    edit.suppliers.clear();
    Documents::Refusal refused;
    const qint64 id = reduced ? ProductStore::saveReduced(f.m, 1, edit, &refused)
                              : ProductStore::save(f.m, 1, edit, &refused);
    QCOMPARE(id, refusal.isEmpty() ? qint64(1) : qint64(0));
    QCOMPARE(refused.text, refusal);
    // Without ifnull a missing product would turn the whole text into NULL. The counts have no
    // condition on the product, so rows left behind without one are found too.
    QCOMPARE(db::scalar(f.m, "SELECT ifnull((SELECT PrdName FROM PrdMst WHERE PrdId = 1), '') || '|' || "
                             "(SELECT count(*) FROM PrdSource) || '|' || (SELECT count(*) FROM PrdDetFld)")
                 .toString(),
             stored);
}

// Two PCs edit one unit (every small master saves the same way); the other PC saves, deletes or
// takes the name meanwhile. The save once re-added a deleted row under its old key, overwrote the
// other PC's change or a unit that had taken the key, and wrote a name another PC had just taken.
void TstPrdRecords::smallMasterSavesOnlyTheRowLoaded_data()
{
    // The edit types Kilograms and KGS in every row. What the other PC did in between decides
    // whether they may be written.
    QTest::addColumn<qint64>("key");          // 0: a new unit, else the unit edited
    QTest::addColumn<QStringList>("otherPc"); // the other PC's statements, after this one loaded
    QTest::addColumn<QString>("refusal");     // "" when the save goes through
    QTest::addColumn<QString>("stored");      // every unit afterwards
    const QString collision(db::kCollisionMessage);
    const QString deleted("Can't save. Somebody else has deleted this record.");
    QTest::newRow("untouched") << qint64(1) << QStringList{} << ""
                               << "1 Kilograms KGS|2 Litre LTR";
    QTest::newRow("saved by the other PC")
        << qint64(1) << QStringList{"UPDATE UnitMst SET UnitSName = 'KG.' WHERE UnitId = 1"} << collision
        << "1 Kilogram KG.|2 Litre LTR";
    QTest::newRow("deleted") << qint64(1) << QStringList{"DELETE FROM UnitMst WHERE UnitId = 1"} << deleted
                             << "2 Litre LTR";
    // Unit 2 exists again but is Dozen now. The save must notice that this is not the Litre it
    // loaded and leave it alone.
    QTest::newRow("deleted, key taken by a new unit")
        << qint64(2)
        << QStringList{"DELETE FROM UnitMst WHERE UnitId = 2",
                       "INSERT INTO UnitMst (UnitId, UnitName, UnitSName) VALUES (2, 'Dozen', 'DZ')"}
        << collision << "1 Kilogram KG|2 Dozen DZ";
    // A new unit has no loaded row to compare, so here the save must repeat the name check. It
    // finds kilograms in another case.
    QTest::newRow("name taken meanwhile")
        << qint64(0)
        << QStringList{"INSERT INTO UnitMst (UnitId, UnitName, UnitSName) VALUES (3, 'kilograms', 'K')"}
        << "Unit Name already exist"
        << "1 Kilogram KG|2 Litre LTR|3 kilograms K";
}

void TstPrdRecords::smallMasterSavesOnlyTheRowLoaded()
{
    QFETCH(qint64, key);
    QFETCH(QStringList, otherPc);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    PrdFixture f;
    const MasterListStore::Table t = UnitMaster::table();
    QCOMPARE(MasterListStore::save(f.m, t, 0, {"Kilogram", "KG"}, 1), qint64(1));
    QCOMPARE(MasterListStore::save(f.m, t, 0, {"Litre", "LTR"}, 1), qint64(2));

    // Taken before the other PC's statements; its loaded state goes to the save further down. Key
    // 0 has no stored row, as that unit is still to be added.
    const MasterListStore::Row shown = MasterListStore::row(f.m, t, key);
    const QStringList typed{"Kilograms", "KGS"}; // checked by the dialog before the other PC's save
    // Must pass in every row, so that a refusal later on can come only from the save.
    QCOMPARE(MasterListStore::validate(f.m, t, typed, key, 1).text, QString());
    for (const QString& sql : otherPc)
        db::exec(f.m, sql);
    Documents::Refusal refused;
    const qint64 saved = MasterListStore::save(f.m, t, key, typed, 1, shown.loaded, &refused);
    // An edit gives back its own key and a refusal 0. The one row with key 0 is a refusal, so key
    // is the right value wherever the save goes through.
    QCOMPARE(saved, refusal.isEmpty() ? key : qint64(0));
    QCOMPARE(refused.text, refusal);
    // The inner query sorts by key so that the units are joined in a fixed order and the text can
    // be compared as a whole.
    QCOMPARE(db::scalar(f.m, "SELECT group_concat(UnitId || ' ' || UnitName || ' ' || UnitSName, '|') FROM "
                             "(SELECT * FROM UnitMst ORDER BY UnitId)")
                 .toString(),
             stored);
}

ZENTAVO_TEST_MAIN(TstPrdRecords)
#include "tst_prdrecords.moc"
