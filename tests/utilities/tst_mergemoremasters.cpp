// The further master lists of a merge: each added by name once (a company's own rows for extra
// fields, locations, godowns and stores; the whole table for the shared lists), the ids a row names
// found by name or 0, a second run adding nothing.
#include "MergeFixture.h"
#include "MergeMoreMasters.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

// Runs one test body over ten master lists, one data row for each. Every row starts from new files
// filled with the same masters of company 9, merges its single list into company 1, then compares
// the log line and the destination's rows before merging once more. Since no other list is merged
// in that row, an id pointing into another list resolves only if the destination already had the
// name. That is why many expected ids are 0.
class TstMergeMoreMasters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lists_data();
    void lists();
};

void TstMergeMoreMasters::lists_data()
{
    using L = MergeMoreMasters::List;
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sql");
    // The rows as text: columns parted by a bar, rows by a semicolon. The queries name no company,
    // so they also show rows the destination held before the merge.
    QTest::addColumn<QString>("rows");
    // Two definitions of one name for two kinds come to one.
    QTest::newRow("extra fields") << int(L::DocumentFields) << "Sp Fields Merged : 1"
                                  << "SELECT SPFldNewId, SPFldDocId, SPFldName FROM SPFldMst"
                                  << "1|7|Vehicle";
    // Nasik and Maharashtra have no namesake here; India has.
    QTest::newRow("locations")
        << int(L::Locations) << "Locations Merged : 1"
        << "SELECT NewId, LocName, LocCode, LocCityId, LocStateId, LocCountryId FROM LocMst"
        << "1|Head Office|HO|0|0|5";
    // The godown's location, Head Office, is not in the destination because locations are not
    // merged in this row, so the id is 0 and not the source's 1. The store below fares the same.
    QTest::newRow("godowns") << int(L::Godowns) << "Godowns Merged : 1"
                             << "SELECT NewId, GdnName, LocId FROM GdnMst"
                             << "1|Main Godown|0";
    QTest::newRow("stores") << int(L::Stores) << "Stores Merged : 1"
                            << "SELECT NewId, StoreName, LocId FROM StoreMst"
                            << "1|Front Store|0";
    // "India" matches "INDIA", so nothing is added and the destination keeps its own id and
    // spelling.
    QTest::newRow("countries") << int(L::Countries) << "Countries Merged : 0"
                               << "SELECT CountryId, CountryName FROM CountryMst"
                               << "5|INDIA";
    // The source's country 1 is rewritten to 5, the id India has in the destination.
    QTest::newRow("states") << int(L::States) << "States Merged : 1"
                            << "SELECT StateName, StateCode, CountryId FROM StateMst"
                            << "Maharashtra|MH|5";
    // Pune is matched, and its stored state of 0 stays as it was. Nasik is added as 8, after 7,
    // with state 0 because Maharashtra is not in the destination.
    QTest::newRow("cities") << int(L::Cities) << "Cities Merged : 1"
                            << "SELECT CityId, CityName, StateId FROM CityMst ORDER BY CityId"
                            << "7|Pune|0;8|Nasik|0";
    // Another company's packing method counts too: the list is shared.
    QTest::newRow("packing") << int(L::PackingMethods) << "Packing Methods Merged : 1"
                             << "SELECT PackType FROM PackMst"
                             << "Bags";
    QTest::newRow("consignees") << int(L::ConsigneeCategories) << "Consignor Catgories Merged : 1"
                                << "SELECT Category FROM CngeeCat"
                                << "Dealer";
    QTest::newRow("removals") << int(L::NaturesOfRemoval) << "No. of Nature of Removal Merged : 1"
                              << "SELECT NatOfRmv FROM NatRmvMst"
                              << "Sale";
}

void TstMergeMoreMasters::lists()
{
    QFETCH(int, list);
    QFETCH(QString, line);
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    TestDb t;
    const MergeMatch::Files f = mergeFixtureFiles(t);
    // The ids here differ from the destination's on purpose of the check: the location names city
    // 2, state 1 and country 1, so ids copied over unchanged would read 2|1|1 where 0|0|5 is
    // expected. The packing method carries company 3, neither of the two being merged.
    TestData::Masters(f.source, 9)
        .row("CountryMst", "CountryId", 1, {{"CountryName", "India"}, {"CountryCode", "IN"}})
        .row("StateMst", "StateId", 1, {{"StateName", "Maharashtra"}, {"StateCode", "MH"}, {"CountryId", 1}})
        .row("CityMst", "CityId", 1, {{"CityName", "Pune"}, {"StateId", 1}})
        .row("CityMst", "CityId", 2, {{"CityName", "Nasik"}, {"StateId", 1}})
        .row("LocMst", "LocId", 1,
             {{"NewId", 9},
              {"LocName", "Head Office"},
              {"LocCode", "HO"},
              {"LocCityId", 2},
              {"LocStateId", 1},
              {"LocCountryId", 1}})
        .row("GdnMst", "GdnId", 1, {{"NewId", 9}, {"GdnName", "Main Godown"}, {"LocId", 1}})
        .row("StoreMst", "StoreId", 1, {{"NewId", 9}, {"StoreName", "Front Store"}, {"LocId", 1}})
        .row("SPFldMst", "SPFldId", 0, {{"SPFldNewId", 9}, {"SPFldDocId", 7}, {"SPFldName", "Vehicle"}})
        .row("SPFldMst", "SPFldId", 0, {{"SPFldNewId", 9}, {"SPFldDocId", 8}, {"SPFldName", " vehicle"}})
        .row("PackMst", "TypeId", 1, {{"NewId", 3}, {"PackType", "Bags"}})
        .row("CngeeCat", "CatId", 1, {{"Category", "Dealer"}})
        .row("NatRmvMst", "NatRmvId", 1, {{"NatOfRmv", "Sale"}});
    // The two namesakes the destination starts with. Adding another here would change the expected
    // ids and counts of the rows that refer to it.
    TestData::Masters(f.dest, 1)
        .row("CountryMst", "CountryId", 5, {{"CountryName", "INDIA"}})
        .row("CityMst", "CityId", 7, {{"CityName", "Pune"}});
    // The extra-field query reads the whole table, so rows left in it would join the expected one,
    // and one of the same name would stop the merge from adding its own.
    db::exec(f.dest, "DELETE FROM SPFldMst");
    const auto which = MergeMoreMasters::List(list);
    const MergeMasters::StepResult r = MergeMoreMasters::merge(f, which);
    QCOMPARE(r.logLine, line);
    QCOMPARE(TestData::rowsText(f.dest, sql), rows);
    // Runs on the files the first merge has just filled, after their rows were compared. A list
    // that failed to recognise its own new rows, such as Nasik under id 8, would add them again
    // and count above 0.
    QCOMPARE(MergeMoreMasters::merge(f, which).added, 0);
}

ZENTAVO_TEST_MAIN(TstMergeMoreMasters)
#include "tst_mergemoremasters.moc"
