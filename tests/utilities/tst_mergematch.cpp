// The matching of another company's masters by name: case and outer blanks do not count, inner
// blanks do; a source id of 0 adds nothing; an account is added with its group (its code's first
// three characters twice) and its detail row, a detail row already there is kept; a product is
// added with its groups, name parts, suppliers and extra fields, unit 1 when its unit has no
// namesake; a second look-up adds nothing more; the fixed accounts every company shares are found.
#include "MergeMatch.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

// Checks MergeMatch against two masters files built afresh for each test: a source of company 9
// and a destination of company 1. The account test runs once for each data row, looks the name up
// first without adding, then asks for the account's id twice and reads the destination's tables.
// The product test asks for two products that share their masters, passing one Added through each
// call, so its counters are totals over the whole test. Expected ids follow from the rows set up
// here, so changing a fixture row shifts them.
class TstMergeMatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accountsByName_data();
    void accountsByName();
    void productWithItsMasters();
};

namespace {

struct MergeMatchFiles
{
    // Members are destroyed in reverse order, so f lets go of its two databases before t, which
    // made them.
    TestDb t;
    MergeMatch::Files f;
    MergeMatchFiles()
    {
        f.source = t.make(QStringLiteral("M9.sdb"), db::FileKind::Masters);
        f.dest = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
        f.destCompanyId = 1;
        f.destYearId = 2;
        TestData::Masters(f.source, 9)
            .group(40, QStringLiteral("Debtors North"), QStringLiteral("PRTY"), {{"ActGrpCode", "DBTNO"}})
            .account(100, QStringLiteral("  ravi traders "), 40)
            .account(101, QStringLiteral("Mohan  Stores"), 40);
        db::exec(f.source,
                 "INSERT INTO ActDet (ActId, MName, MCity) VALUES (100, 'Ravi', 'Pune'), (101, 'Mohan', "
                 "'Nasik')");
        // Both files use ids 100 and 101, so equal ids prove nothing by themselves. Account 101
        // tells the two ways apart: matched by id it would be found, but "Mohan  Stores" with two
        // blanks is not "Mohan Stores" with one.
        TestData::Masters(f.dest, 1)
            .account(100, QStringLiteral("Ravi Traders"), 4)
            .account(101, QStringLiteral("Mohan Stores"), 4);
        // The city differs from the source's Pune, so a detail row written over would show.
        // Account 101 gets no detail row here.
        db::exec(f.dest, "INSERT INTO ActDet (ActId, MName, MCity) VALUES (100, 'Ravi', 'Mumbai')");
    }
};

} // namespace

void TstMergeMatch::accountsByName_data()
{
    QTest::addColumn<qint64>("source");
    QTest::addColumn<qint64>("found");
    QTest::addColumn<qint64>("added");
    QTest::addColumn<QString>("city");
    QTest::newRow("case and outer blanks") << qint64(100) << qint64(100) << qint64(100) << "Mumbai";
    // Nothing is found, so the account is added under the next free id: 101 is the highest taken,
    // hence 102. Its city comes over from the source's detail row.
    QTest::newRow("inner blanks differ") << qint64(101) << qint64(0) << qint64(102) << "Nasik";
    QTest::newRow("no account") << qint64(0) << qint64(0) << qint64(0) << "";
    QTest::newRow("a fixed account") << qint64(1) << qint64(1) << qint64(1) << "";
}

void TstMergeMatch::accountsByName()
{
    QFETCH(qint64, source);
    MergeMatchFiles m;
    QTEST(MergeMatch::findIdByName(m.f, MergeMatch::Master::Account, source), "found");
    // Counted after the plain look-up and before the adding one, so the difference below is due to
    // accountId alone.
    const int accounts = db::scalar(m.f.dest, "SELECT count(*) FROM ActMst").toInt();
    // The second run must return the id the first one gave. For source 101 it has to find the 102
    // just added and not make a 103.
    for (int run = 1; run <= 2; ++run)
        QTEST(MergeMatch::accountId(m.f, source), "added");
    QFETCH(qint64, added);
    // Read after both runs, so an account added twice would give two more rows where one is
    // allowed.
    QCOMPARE(db::scalar(m.f.dest, "SELECT count(*) FROM ActMst").toInt(), accounts + (added == 102 ? 1 : 0));
    QTEST(db::scalar(m.f.dest, "SELECT MCity FROM ActDet WHERE ActId = ?", {added}).toString(), "city");
    // The new account belongs to the destination's company 1, keeps its inner blanks and hangs on
    // a group brought over by name. The group's code DBTNO becomes DBT and DBT again.
    if (added == 102)
        QCOMPARE(TestData::rowsText(m.f.dest,
                                    "SELECT A.NewId, A.ActName, G.ActGrpName, G.ActGrpCode FROM ActMst A "
                                    "JOIN ActGrpMst G ON G.ActGrpId = A.ActGrpId WHERE A.ActId = 102"),
                 "1|Mohan  Stores|Debtors North|DBTDBT");
}

void TstMergeMatch::productWithItsMasters()
{
    MergeMatchFiles m;
    // The destination gets no unit of this name, so product 60 must come out with unit 1 and not
    // with 40.
    db::exec(m.f.source, "INSERT INTO UnitMst (UnitId, UnitName) VALUES (40, 'Bags')");
    db::exec(m.f.source, "INSERT INTO PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) VALUES (7, 9, 'Grains')");
    db::exec(m.f.source,
             "INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) VALUES (8, 9, 7, 'Rice')");
    db::exec(m.f.source, "INSERT INTO PrdMst2 (PrdId2, NewId, PrdName2) VALUES (5, 9, 'Basmati')");
    db::exec(m.f.source, "INSERT INTO PrdFld (PrdFldId, NewId, PrdFldName) VALUES (20, 9, 'Grade Mark')");
    // The same field name in other letter case and under another id: the product's value must move
    // from field 20 to 21.
    db::exec(m.f.dest, "INSERT INTO PrdFld (PrdFldId, NewId, PrdFldName) VALUES (21, 1, 'GRADE MARK')");
    // Both products point at sub-group 8 and name part 5, so the second must reuse what the first
    // brought in.
    TestData::Masters(m.f.source, 9)
        .product(60, QStringLiteral("Basmati Rice"),
                 {{"PrdUnit1Id", 40}, {"PrdGrpId", 8}, {"PrdId2", 5}, {"PrdCode", "BR1"}})
        .product(61, QStringLiteral("Brown Rice"), {{"PrdGrpId", 8}, {"PrdId2", 5}});
    db::exec(m.f.source,
             "INSERT INTO PrdSource (PrdSourceId, PrdId, ActId, SupplCode) VALUES (1, 60, 100, 'S-9')");
    db::exec(m.f.source,
             "INSERT INTO PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) VALUES (1, 60, 20, 'A')");

    MergeMatch::Added added;
    const qint64 first = MergeMatch::productId(m.f, 60, added);
    const qint64 second = MergeMatch::productId(m.f, 61, added);
    // Asking again for product 60 gives the same id, and the counters checked next must not have
    // moved.
    QCOMPARE(MergeMatch::productId(m.f, 60, added), first);
    QCOMPARE(added.mainGroups, 1);
    QCOMPARE(added.subGroups, 1);
    // Index 1 counts the rows of PrdMst2, the second name part.
    QCOMPARE(added.parts[1], 1);
    // The inner joins drop a product whose sub-group, main group or name part was not linked, so a
    // lost link shows as a missing row. The order by id expects the first product added to have
    // the lower one.
    QCOMPARE(
        TestData::rowsText(
            m.f.dest,
            "SELECT P.PrdId, P.NewId, P.PrdName, P.PrdCode, P.PrdUnit1Id, G.PrdGrpName, "
            "N.PrdGrpMnName, T.PrdName2 FROM PrdMst P JOIN PrdGrpMst G ON G.PrdGrpId = P.PrdGrpId "
            "JOIN PrdGrpMn N ON N.PrdGrpMnId = G.PrdGrpMnId JOIN PrdMst2 T ON T.PrdId2 = P.PrdId2 "
            "WHERE P.PrdId IN (?, ?) ORDER BY P.PrdId",
            {first, second}),
        QStringLiteral("%1|1|Basmati Rice|BR1|1|Rice|Grains|Basmati;%2|1|Brown Rice||1|Rice|Grains|Basmati")
            .arg(first)
            .arg(second));
    // The supplier is account 100 of the source, matched by name to the destination's own 100.
    QCOMPARE(TestData::rowsText(m.f.dest, "SELECT ActId, SupplCode FROM PrdSource WHERE PrdId = ?", {first}),
             "100|S-9");
    QCOMPARE(
        TestData::rowsText(m.f.dest, "SELECT PrdFldId, PrdFldVal FROM PrdDetFld WHERE PrdId = ?", {first}),
        "21|A");
}

ZENTAVO_TEST_MAIN(TstMergeMatch)
#include "tst_mergematch.moc"
