// The merge's key table of the masters file: every column of a masters table the merge writes that
// names another row is declared, mapped or carried, and a row merged through the real steps holds
// what the declaration says of each such column and the source's own value in every other column
// the step copies.
#include "MergeFixture.h"
#include "MergeMasterKeys.h"
#include "MergeMoreMasters.h"
#include "MergeRun.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <algorithm>
#include <optional>

// Checks the key table from two sides. One test holds it against the schema of a new masters file,
// the other merges a filled source company and compares a merged row with its source row column by
// column. Both read the columns from the file itself through mergeMasterKeysSchema, so a column
// added to a table is tested without a change here. Qt Test runs each slot once for every row of
// its _data slot; a further table needs a row in both lists and a source row in
// mergeMasterKeysFiles.
class TstMergeMasterKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyTableNamesEveryKeyColumn_data();
    void keyTableNamesEveryKeyColumn();
    void mergedRowAsDeclared_data();
    void mergedRowAsDeclared();
};

namespace {

struct MergeMasterKeysColumn
{
    QString name, type;
    // SQLite gives the default as the text of its SQL expression: a default of 0 reads "0", a
    // column without one reads null, and a quoted text default keeps its quotes.
    QVariant fileDefault;
};

// Columns come in table order, which is also the order the differing columns are joined in later.
// A table the file lacks gives an empty list and no error, so callers have to check for that
// themselves.
QList<MergeMasterKeysColumn> mergeMasterKeysSchema(const QSqlDatabase& cn, const QString& table)
{
    QList<MergeMasterKeysColumn> out;
    QSqlQuery q = db::exec(
        cn, QStringLiteral("SELECT name, upper(type), dflt_value FROM pragma_table_info(?)"), {table});
    while (q.next())
        out << MergeMasterKeysColumn{q.value(0).toString(), q.value(1).toString(), q.value(2)};
    return out;
}

// A row of the table as its master window fills it: every column holds a value (the column's name
// for a text, 7 for a whole number, 2.5 for a figure) except where one is given.
TestData::Row mergeMasterKeysFull(const QSqlDatabase& cn, const QString& table, const QString& key,
                                  const TestData::Row& given)
{
    // The given values go in first and the loop adds just the columns they leave out. Filling the
    // rest matters: a column left null in the source would match a null in the merged row, and a
    // step that forgot to copy it would go unnoticed.
    TestData::Row row = given;
    for (const MergeMasterKeysColumn& c : mergeMasterKeysSchema(cn, table)) {
        // The key column is passed over because Masters::row is handed the key and its value
        // separately. Names are compared without case, as SQLite does, so that a column given in
        // another spelling isn't set twice.
        const bool set = c.name.compare(key, Qt::CaseInsensitive) == 0 ||
                         std::any_of(given.begin(), given.end(), [&c](const auto& g) {
                             return g.first.compare(c.name, Qt::CaseInsensitive) == 0;
                         });
        if (!set)
            row << qMakePair(c.name, c.type == QLatin1String("TEXT")      ? QVariant(c.name)
                                     : c.type == QLatin1String("INTEGER") ? QVariant(7)
                                                                          : QVariant(2.5));
    }
    return row;
}

// The source company 9 with one row of every masters table the merge writes, each column filled;
// the open company 1 holds Ravi Traders (31), the units KG (1) and Nos (2) and Rice (5), so that every row
// merged takes a key of its own.
MergeMatch::Files mergeMasterKeysFiles(TestDb& t)
{
    // Source keys are chosen to differ from the keys the merged rows take, so a reference copied
    // without translation shows. Unit 2 is Box in the source but Nos in the open file: Pepper's
    // PrdUnit1Id 2 has to become 3, the new key of Box, and a plain copy would silently turn the
    // unit into Nos.
    MergeMatch::Files f = mergeFixtureFiles(t);
    TestData::Masters(f.dest, 1)
        .account(31, QStringLiteral("Ravi Traders"), 4)
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 1, {{QStringLiteral("UnitName"), "KG"}})
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 2, {{QStringLiteral("UnitName"), "Nos"}})
        .product(5, QStringLiteral("Rice"), {{"PrdUnit1Id", 1}});
    TestData::Masters s(f.source, 9);
    // Takes plain literals to keep the list below short. The key name is used twice: Masters::row
    // writes the key under it, and mergeMasterKeysFull leaves that column out.
    const auto add = [&](const char* table, const char* key, qint64 id, const TestData::Row& given) {
        const QString t = QString::fromLatin1(table), k = QString::fromLatin1(key);
        s.row(t, k, id, mergeMasterKeysFull(f.source, t, k, given));
    };
    add("ActGrpMst", "ActGrpId", 35,
        {{"ActGrpName", "Traders East"}, {"ActGrpType", "CUST"}, {"NewId", 9}, {"OldId", 5}});
    // The salesman key 31 is a trap: in the open file 31 is Ravi Traders, so carrying the number
    // over would name the wrong account. The merged row is expected to hold SManId 0.
    add("ActMst", "ActId", 36,
        {{"ActName", "Sunil Agencies"}, {"ActGrpId", 35}, {"SManId", 31}, {"NewId", 9}, {"OldId", 5}});
    add("ActDet", "ActId", 36, {{"MCityId", 0}, {"MStateId", 0}, {"MCountryId", 0}});
    add("UnitMst", "UnitId", 2, {{"UnitName", "Box"}});
    add("TermMst", "TermId", 3, {{"TermName", "Net 30 days"}});
    add("PrdFld", "PrdFldId", 15, {{"PrdFldName", "Shelf"}, {"NewId", 9}});
    add("PrdGrpMn", "PrdGrpMnId", 13, {{"PrdGrpMnName", "Spices"}, {"NewId", 9}});
    add("PrdGrpMst", "PrdGrpId", 12, {{"PrdGrpName", "Whole Spices"}, {"PrdGrpMnId", 13}, {"NewId", 9}});
    // Part 1 gives PrdMst1 the key PrdId1 = 21 and the name Grade 1, part 5 gives PrdMst5 the key
    // 25; Pepper below names these five keys. The qPrintable pointers last until the end of the
    // full call, which is enough because add turns them into strings of its own.
    for (int part = 1; part <= 5; ++part)
        add(qPrintable(QStringLiteral("PrdMst%1").arg(part)), qPrintable(QStringLiteral("PrdId%1").arg(part)),
            20 + part,
            {{QStringLiteral("PrdName%1").arg(part), QStringLiteral("Grade %1").arg(part)}, {"NewId", 9}});
    add("PrdMst", "PrdId", 14,
        {{"PrdName", "Pepper"},
         {"NewId", 9},
         {"PrdGrpId", 12},
         {"PrdUnit1Id", 2},
         {"PrdId1", 21},
         {"PrdId2", 22},
         {"PrdId3", 23},
         {"PrdId4", 24},
         {"PrdId5", 25},
         {"PrdCatId", 3}});
    add("PrdSource", "PrdSourceId", 16, {{"PrdId", 14}, {"ActId", 36}});
    add("PrdDetFld", "PrdDetFldId", 17, {{"PrdId", 14}, {"PrdFldId", 15}});
    // PrdId changes its meaning with DefType. In this row DefType 1 makes 14 the product Pepper,
    // for the party 36; in the next, DefType 2 makes 12 the sub group Whole Spices, with ActId 0
    // and so no party. The two together show whether the key is looked up in the right master.
    add("PrtyWRate", "PrtyWRateId", 18,
        {{"NewId", 9},
         {"PrdId", 14},
         {"RateType", "2"},
         {"ActId", 36},
         {"DefType", "1"},
         {"RateDate", "2026-04-01"}});
    add("PrtyWRate", "PrtyWRateId", 19,
        {{"NewId", 9},
         {"PrdId", 12},
         {"RateType", "1"},
         {"ActId", 0},
         {"DefType", "2"},
         {"RateDate", "2026-05-01"}});
    // From here on the rows form a chain: the city names the state, the state the country, the
    // location all three, and the godown and the store the location. A key left untranslated
    // anywhere along it would still read 41 to 44 in the merged row.
    add("CountryMst", "CountryId", 41, {{"CountryName", "India"}});
    add("StateMst", "StateId", 42, {{"StateName", "Kerala"}, {"CountryId", 41}});
    add("CityMst", "CityId", 43, {{"CityName", "Kochi"}, {"StateId", 42}});
    add("LocMst", "LocId", 44,
        {{"LocName", "Kochi Depot"},
         {"NewId", 9},
         {"LocCityId", 43},
         {"LocStateId", 42},
         {"LocCountryId", 41}});
    add("GdnMst", "GdnId", 45, {{"GdnName", "Main Godown"}, {"NewId", 9}, {"LocId", 44}});
    add("StoreMst", "StoreId", 46, {{"StoreName", "Back Store"}, {"NewId", 9}, {"LocId", 44}});
    add("PackMst", "TypeId", 47, {{"PackType", "Gunny bags"}, {"NewId", 9}});
    add("CngeeCat", "CatId", 48, {{"Category", "Dealer"}});
    add("NatRmvMst", "NatRmvId", 49, {{"NatOfRmv", "Stock transfer"}});
    add("SPFldMst", "SPFldId", 50,
        {{"SPFldName", "Vehicle No"}, {"SPFldNewId", 9}, {"SPFldDocId", 7}, {"SPFldValId", "1"}});
    return f;
}

// Keeps null apart from an empty text, which toString alone would make equal. The expected lists
// rely on it: "ChapHeadNo=NULL" is a null, "PrdGrpMnRmk=" an empty text.
QString mergeMasterKeysText(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
}

// Returns the first match without any ordering, so the condition should fit a single row. No match
// gives a record without fields, which the caller must test for: reading a column from it yields
// an invalid value, and that prints as NULL.
QSqlRecord mergeMasterKeysRow(const QSqlDatabase& cn, const QString& table, const QString& where)
{
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where));
    return q.next() ? q.record() : QSqlRecord();
}

// What the declaration says the merged column holds, from the source row; none for the row's own
// key, which is the open file's next.
std::optional<QString> mergeMasterKeysDeclared(const MergeMatch::Files& f, const MergeMasterKeys::Column& c,
                                               const QSqlRecord& source, const QVariant& fileDefault)
{
    using B = MergeMasterKeys::Becomes;
    using M = MergeMatch::Master;
    // A null or non-numeric value becomes 0 here. The cases that carry the source's value read the
    // column again as text, so they aren't affected by this conversion.
    const qint64 named = source.value(QLatin1String(c.column)).toLongLong();
    switch (c.becomes) {
    case B::OwnKey:
        return std::nullopt;
    case B::Company:
        return QString::number(f.destCompanyId);
    case B::Year:
        return QString::number(f.destYearId);
    case B::Row:
    case B::Master:
        // The source key is turned into the key of the row with the same name in the open file.
        // This gives the expected answer only after the merge, since a row that is new to the open
        // file has no namesake there before.
        return QString::number(MergeMatch::findIdByName(f, c.master, named));
    case B::MasterOrFirst: {
        const qint64 found = MergeMatch::findIdByName(f, c.master, named);
        // A lookup without a result falls back to key 1 instead of leaving the reference at 0.
        return QString::number(found > 0 ? found : 1);
    }
    case B::RateItem: {
        const QString defType = source.value(QStringLiteral("DefType")).toString().trimmed();
        // DefType 2 looks the key up among the sub groups, 3 among the main groups, and anything
        // else, a null included, among the products. For source rate 19, DefType 2 and PrdId 12
        // lead to Whole Spices, key 1 in the open file.
        const M m = defType == QLatin1String("2")   ? M::SubGroup
                    : defType == QLatin1String("3") ? M::MainGroup
                                                    : M::Product;
        return QString::number(MergeMatch::findIdByName(f, m, named));
    }
    case B::Kind:
    case B::Carried:
        return mergeMasterKeysText(source.value(QLatin1String(c.column)));
    case B::Unwritten:
        return mergeMasterKeysText(fileDefault);
    }
    // Reached just for a value outside the enumeration. With no default label in the switch, a
    // compiler can warn when a new kind is added and not handled; until it is, its columns would
    // go unchecked against the declaration.
    return std::nullopt;
}

} // namespace

// Each row: a table of the masters file the merge writes. Every column whose name ends in "Id" is
// in the key table, and every column the key table names is in the schema, so that a column added
// to the table is one the merge is told how to write.
void TstMergeMasterKeys::keyTableNamesEveryKeyColumn_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("account groups") << "ActGrpMst";
    QTest::newRow("accounts") << "ActMst";
    QTest::newRow("account details") << "ActDet";
    QTest::newRow("terms") << "TermMst";
    QTest::newRow("units") << "UnitMst";
    QTest::newRow("product fields") << "PrdFld";
    QTest::newRow("product main groups") << "PrdGrpMn";
    QTest::newRow("product sub groups") << "PrdGrpMst";
    QTest::newRow("products") << "PrdMst";
    QTest::newRow("name parts 1") << "PrdMst1";
    QTest::newRow("name parts 2") << "PrdMst2";
    QTest::newRow("name parts 3") << "PrdMst3";
    QTest::newRow("name parts 4") << "PrdMst4";
    QTest::newRow("name parts 5") << "PrdMst5";
    QTest::newRow("product suppliers") << "PrdSource";
    QTest::newRow("product field values") << "PrdDetFld";
    QTest::newRow("rates") << "PrtyWRate";
    QTest::newRow("document extra fields") << "SPFldMst";
    QTest::newRow("locations") << "LocMst";
    QTest::newRow("godowns") << "GdnMst";
    QTest::newRow("stores") << "StoreMst";
    QTest::newRow("countries") << "CountryMst";
    QTest::newRow("states") << "StateMst";
    QTest::newRow("cities") << "CityMst";
    QTest::newRow("packing methods") << "PackMst";
    QTest::newRow("consignee categories") << "CngeeCat";
    QTest::newRow("natures of removal") << "NatRmvMst";
}

void TstMergeMasterKeys::keyTableNamesEveryKeyColumn()
{
    QFETCH(QString, table);
    QVERIFY(MergeMasterKeys::tables().contains(table));
    TestDb t;
    const QSqlDatabase masters = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    QStringList columns, unnamed;
    for (const MergeMasterKeysColumn& c : mergeMasterKeysSchema(masters, table)) {
        columns << c.name;
        // The test is on the ending alone, without case. PrdUnit1Id is caught, but PrdId1 to
        // PrdId5 in PrdMst end in a digit and are not, so leaving one of those out of the key
        // table wouldn't fail here.
        if (c.name.endsWith(QLatin1String("id"), Qt::CaseInsensitive) &&
            !MergeMasterKeys::find(table, c.name))
            unnamed << c.name;
    }
    // Guards against an empty pass: a table missing from the schema yields no columns, hence no
    // unnamed ones, and the next check would succeed without having looked at anything.
    QVERIFY(columns.size() >= 2);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    for (const MergeMasterKeys::Column& k : MergeMasterKeys::of(table)) {
        QVERIFY2(columns.contains(QLatin1String(k.column), Qt::CaseInsensitive), k.column);
        using B = MergeMasterKeys::Becomes;
        // For these three kinds the declared value is looked up through the column's master, so
        // the table of that master must exist in the file as well. An empty schema means it
        // doesn't.
        if (k.becomes == B::Row || k.becomes == B::Master || k.becomes == B::MasterOrFirst)
            QVERIFY2(
                !mergeMasterKeysSchema(masters, QLatin1String(MergeMatch::tableOf(k.master).table)).isEmpty(),
                k.column);
    }
}

// The source company's masters merged through the run (masters and rates ticked) and the further
// lists' steps: each row a merged row and the source row it came from. Every column the key table
// declares holds what the declaration says (the open company's namesake of the row the source
// named, the open company, the value carried, the file's default); every other column that
// differs from the source is named with what it holds: the row's own key, the references
// translated, and what the step leaves to the file's default.
void TstMergeMasterKeys::mergedRowAsDeclared_data()
{
    // The source and merged columns are conditions run on the source and the open file. Merged
    // rows are mostly found by name because their keys change. The last column lists name=value
    // pairs in the table's column order, and a column missing from it must equal the source's.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<QString>("differs");
    QTest::newRow("account group") << "ActGrpMst"
                                   << "ActGrpId = 35"
                                   << "ActGrpName = 'Traders East'"
                                   << "ActGrpId=31;OldId=2;NewId=1;ActGrpExt=NULL";
    QTest::newRow("account") << "ActMst"
                             << "ActId = 36"
                             << "ActName = 'Sunil Agencies'"
                             << "ActId=32;ActGrpId=31;NewId=1;OldId=2;SManId=0;ActReserve=0";
    // ActDet shares its key with the account, so the merged row is reached through the account's
    // name and must carry the same new key, 32.
    QTest::newRow("account details") << "ActDet"
                                     << "ActId = 36"
                                     << "ActId = (SELECT ActId FROM ActMst WHERE ActName = 'Sunil Agencies')"
                                     << "ActId=32";
    QTest::newRow("unit") << "UnitMst"
                          << "UnitId = 2"
                          << "UnitName = 'Box'"
                          << "UnitId=3";
    QTest::newRow("term") << "TermMst"
                          << "TermId = 3"
                          << "TermName = 'Net 30 days'"
                          << "TermId=1";
    QTest::newRow("product field") << "PrdFld"
                                   << "PrdFldId = 15"
                                   << "PrdFldName = 'Shelf'"
                                   << "PrdFldId=10;NewId=1";
    QTest::newRow("product main group") << "PrdGrpMn"
                                        << "PrdGrpMnId = 13"
                                        << "PrdGrpMnName = 'Spices'"
                                        << "PrdGrpMnId=1;NewId=1;PrdGrpMnRmk=";
    QTest::newRow("product sub group") << "PrdGrpMst"
                                       << "PrdGrpId = 12"
                                       << "PrdGrpName = 'Whole Spices'"
                                       << "PrdGrpId=1;NewId=1;PrdGrpMnId=1;ChapHeadNo=NULL";
    QTest::newRow("name part 1") << "PrdMst1"
                                 << "PrdId1 = 21"
                                 << "PrdName1 = 'Grade 1'"
                                 << "PrdId1=1;NewId=1";
    QTest::newRow("name part 2") << "PrdMst2"
                                 << "PrdId2 = 22"
                                 << "PrdName2 = 'Grade 2'"
                                 << "PrdId2=1;NewId=1";
    QTest::newRow("name part 3") << "PrdMst3"
                                 << "PrdId3 = 23"
                                 << "PrdName3 = 'Grade 3'"
                                 << "PrdId3=1;NewId=1";
    QTest::newRow("name part 4") << "PrdMst4"
                                 << "PrdId4 = 24"
                                 << "PrdName4 = 'Grade 4'"
                                 << "PrdId4=1;NewId=1";
    QTest::newRow("name part 5") << "PrdMst5"
                                 << "PrdId5 = 25"
                                 << "PrdName5 = 'Grade 5'"
                                 << "PrdId5=1;NewId=1";
    QTest::newRow("product") << "PrdMst"
                             << "PrdId = 14"
                             << "PrdName = 'Pepper'"
                             << "PrdId=6;NewId=1;PrdSpec2=NULL;PrdGrpId=1;PrdUnit1Id=3;PrdId1=1;PrdId2=1;"
                                "PrdId3=1;PrdId4=1;PrdId5=1;UPC=NULL;UPCBar=NULL;PrdCatId=NULL";
    QTest::newRow("product supplier") << "PrdSource"
                                      << "PrdSourceId = 16"
                                      << "PrdId = (SELECT PrdId FROM PrdMst WHERE PrdName = 'Pepper')"
                                      << "PrdSourceId=1;PrdId=6;ActId=32";
    // PrdFldId 10 is the key the field Shelf takes in its own row of this list, and PrdId 6 is
    // Pepper's. If an earlier expectation changes its key, the rows naming it have to follow.
    QTest::newRow("product field value") << "PrdDetFld"
                                         << "PrdDetFldId = 17"
                                         << "PrdId = (SELECT PrdId FROM PrdMst WHERE PrdName = 'Pepper')"
                                         << "PrdDetFldId=1;PrdId=6;PrdFldId=10";
    // A new product also gets a rate row with no DefType, compared here with source rate 18.
    // RateType and RateDate are not in the list, so they must equal that row's, while the rates
    // themselves stay null.
    QTest::newRow("rate row of a new product")
        << "PrtyWRate"
        << "PrtyWRateId = 18"
        << "DefType IS NULL"
        << "PrtyWRateId=1;NewId=1;PrdId=6;ActId=32;MRP=NULL;TaxType=NULL;TaxRate=NULL;DiscRate=NULL;RateA="
           "NULL;RateB=NULL;RateC=NULL;RateD=NULL;RateE=NULL;DiscRateA=NULL;DiscRateB=NULL;DiscRateC=NULL;"
           "DiscRateD=NULL;DefType=NULL;ExRate=NULL;EduRate=NULL;Col1Val=NULL;CorpTaxRate=NULL";
    // The keys show the order in which rate rows are written: 1 comes with the new product, 2 is
    // the sub group's general rate and 3 this party's rate, although the party's row has the lower
    // key in the source.
    QTest::newRow("party-wise rate") << "PrtyWRate"
                                     << "PrtyWRateId = 18"
                                     << "DefType = '1'"
                                     << "PrtyWRateId=3;NewId=1;PrdId=6;ActId=32;CorpTaxRate=NULL";
    QTest::newRow("sub group's general rate") << "PrtyWRate"
                                              << "PrtyWRateId = 19"
                                              << "DefType = '2'"
                                              << "PrtyWRateId=2;NewId=1;PrdId=1;CorpTaxRate=NULL";
    QTest::newRow("country") << "CountryMst"
                             << "CountryId = 41"
                             << "CountryName = 'India'"
                             << "CountryId=1";
    QTest::newRow("state") << "StateMst"
                           << "StateId = 42"
                           << "StateName = 'Kerala'"
                           << "StateId=1;CountryId=1";
    QTest::newRow("city") << "CityMst"
                          << "CityId = 43"
                          << "CityName = 'Kochi'"
                          << "CityId=1;StateId=1";
    QTest::newRow("location") << "LocMst"
                              << "LocId = 44"
                              << "LocName = 'Kochi Depot'"
                              << "LocId=1;NewId=1;LocCityId=1;LocStateId=1;LocCountryId=1";
    QTest::newRow("godown") << "GdnMst"
                            << "GdnId = 45"
                            << "GdnName = 'Main Godown'"
                            << "GdnId=1;NewId=1;LocId=1";
    QTest::newRow("store") << "StoreMst"
                           << "StoreId = 46"
                           << "StoreName = 'Back Store'"
                           << "StoreId=1;NewId=1;LocId=1";
    // NewId is expected to be 0 here, neither the source's 9 nor the open company's 1, unlike the
    // other tables in this list that have such a column.
    QTest::newRow("packing method") << "PackMst"
                                    << "TypeId = 47"
                                    << "PackType = 'Gunny bags'"
                                    << "TypeId=1;NewId=0;PackExt1=NULL;PackExt2=NULL";
    QTest::newRow("consignee category") << "CngeeCat"
                                        << "CatId = 48"
                                        << "Category = 'Dealer'"
                                        << "CatId=1";
    QTest::newRow("nature of removal") << "NatRmvMst"
                                       << "NatRmvId = 49"
                                       << "NatOfRmv = 'Stock transfer'"
                                       << "NatRmvId=1";
    QTest::newRow("document extra field") << "SPFldMst"
                                          << "SPFldId = 50"
                                          << "SPFldName = 'Vehicle No'"
                                          << "SPFldId=1;SPFldNewId=1";
}

void TstMergeMasterKeys::mergedRowAsDeclared()
{
    QFETCH(QString, table);
    QFETCH(QString, source);
    QFETCH(QString, merged);
    QFETCH(QString, differs);
    // Both files are built and merged anew for each data row, so the expected keys don't depend on
    // which rows ran before or on running one row alone.
    TestDb t;
    const MergeMatch::Files f = mergeMasterKeysFiles(t);
    const MergeRun::Outcome out = MergeRun::run(f, MergeRun::Choice{true, true, {}});
    QVERIFY2(!out.failed, qPrintable(out.lines.join(u'\n')));
    using L = MergeMoreMasters::List;
    // The order matters: lists whose rows are named come before the lists naming them, countries
    // before states, cities, locations, and then godowns and stores. Kochi Depot can then find its
    // city, state and country in the open file. The first failing list ends the test.
    for (const L list : {L::Countries, L::States, L::Cities, L::Locations, L::Godowns, L::Stores,
                         L::PackingMethods, L::ConsigneeCategories, L::NaturesOfRemoval, L::DocumentFields})
        QVERIFY(!MergeMoreMasters::merge(f, list).failed);

    const QSqlRecord from = mergeMasterKeysRow(f.source, table, source);
    const QSqlRecord to = mergeMasterKeysRow(f.dest, table, merged);
    // Without these two checks, a condition that matches nothing would read as a row full of
    // nulls, and the mismatch would be reported far from its cause.
    QVERIFY(!from.isEmpty());
    QVERIFY(!to.isEmpty());
    QStringList differing;
    for (const MergeMasterKeysColumn& c : mergeMasterKeysSchema(f.dest, table)) {
        const QString value = mergeMasterKeysText(to.value(c.name));
        if (value != mergeMasterKeysText(from.value(c.name)))
            differing << c.name + u'=' + value;
        // A declared column is checked on its own account, whether or not it differs from the
        // source, so a wrong key that happens to equal the source's is caught too. A row's own key
        // has no declared value and is covered by the list below alone.
        if (const MergeMasterKeys::Column* k = MergeMasterKeys::find(table, c.name)) {
            if (const std::optional<QString> declared = mergeMasterKeysDeclared(f, *k, from, c.fileDefault))
                QVERIFY2(value == *declared, qPrintable(c.name + QStringLiteral(": ") + value));
        }
    }
    // The comparison is exact in both directions: a column the step stops copying adds an entry,
    // and one it starts copying removes one. A new column in the schema that the step doesn't
    // write turns up here as well if its default differs from the filler value.
    QCOMPARE(differing.join(u';'), differs);
}

// The .moc include has to follow because the Q_OBJECT class is defined in a source file and not in
// a header; without it the meta-object code would be missing when linking.
ZENTAVO_TEST_MAIN(TstMergeMasterKeys)
#include "tst_mergemasterkeys.moc"
