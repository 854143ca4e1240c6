// The product and rate steps of a merge: a product the open company already has brings nothing
// along; a new one comes with its groups, name parts, unit (unit 1 without a namesake) and the rate
// rows kept under it; the rate step adds the latest rate of every key once, the party or group it
// names found or added; a second run adds nothing; a failing step is rolled back whole.
#include "MergeFixture.h"
#include "MergeProducts.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

// Runs the product step and the rate step on a pair of masters databases, company 9 as the source
// and company 1 as the open one, and reads the result back with SQL. mergeProductsFiles builds the
// pair afresh for a test, so the tests share no rows, and mergeProductsLog turns step results into
// lines that can be compared. The first two tests call their step twice on the same files, since
// the second call must find what the first one wrote. The last makes the database refuse an insert
// midway and counts what is left.
class TstMergeProducts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void productsAddedOnce();
    void latestRateOfEveryKey();
    void failingRateStepRollsBack();
};

namespace {

MergeMatch::Files mergeProductsFiles(TestDb& t)
{
    // Main group 5, unit 40 and name part 3 are the source's numbers. Sacks has no namesake in the
    // open company, which is how Wheat ends with unit 1.
    MergeMatch::Files f = mergeFixtureFiles(t);
    db::exec(f.source, "INSERT INTO PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) VALUES (5, 9, 'Grains')");
    db::exec(f.source, "INSERT INTO UnitMst (UnitId, UnitName) VALUES (40, 'Sacks')");
    db::exec(f.source, "INSERT INTO PrdMst1 (PrdId1, NewId, PrdName1) VALUES (3, 9, 'Sona')");
    // Product 4 is written with blanks around it and in small letters, yet it counts as product 60
    // RICE added below, so neither keeps a match from being found. Group 8 Pulses has no product
    // under it: the product step leaves it out (one sub group merged, not two), and a rate in the
    // second test brings it instead.
    TestData::Masters(f.source, 9)
        .group(40, QStringLiteral("Debtors North"), QStringLiteral("PRTY"))
        .account(100, QStringLiteral("Ravi Traders"), 40)
        .productGroup(7, QStringLiteral("Rice Grades"), 5)
        .productGroup(8, QStringLiteral("Pulses"), 0)
        .product(4, QStringLiteral(" rice "), {{"PrdGrpId", 7}})
        .product(34, QStringLiteral("Wheat"), {{"PrdGrpId", 7}, {"PrdUnit1Id", 40}, {"PrdId1", 3}})
        .saleRate(4, "2026-04-01", 11.0)
        .saleRate(34, "2026-04-01", 20.0, 0, {{"PurRate", 18.0}, {"TaxRate", 5.0}})
        .saleRate(34, "2026-05-01", 22.0, 100);
    TestData::Masters(f.dest, 1).product(60, QStringLiteral("RICE"));
    return f;
}

// Keeps the order of the steps, so a comparison checks the sequence of the lines as well as their
// counts. A failed step shows through its different text.
QStringList mergeProductsLog(const QList<MergeMasters::StepResult>& steps)
{
    QStringList lines;
    for (const MergeMasters::StepResult& s : steps)
        lines << s.logLine;
    return lines;
}

} // namespace

void TstMergeProducts::productsAddedOnce()
{
    TestDb t;
    const MergeMatch::Files f = mergeProductsFiles(t);
    QCOMPARE(mergeProductsLog(MergeProducts::products(f)),
             QStringList({"Product Main Groups Merged : 1", "Product Sub Groups Merged : 1",
                          "Product Part1 Merged : 1", "Product Part2 Merged : 0", "Product Part3 Merged : 0",
                          "Product Part4 Merged : 0", "Product Part5 Merged : 0", "Products Merged : 1"}));
    // The joins read group, main group and name part by name, so their new numbers do not matter
    // here. Rice keeps unit 0 and no group although the source's rice sits in group 7: a matched
    // product is left as it was. Wheat takes number 61.
    QCOMPARE(TestData::rowsText(f.dest,
                                "SELECT P.PrdId, P.PrdName, G.PrdGrpName, M.PrdGrpMnName, P.PrdUnit1Id, "
                                "N.PrdName1 FROM PrdMst P LEFT JOIN PrdGrpMst G ON G.PrdGrpId = P.PrdGrpId "
                                "LEFT JOIN PrdGrpMn M ON M.PrdGrpMnId = G.PrdGrpMnId LEFT JOIN PrdMst1 N ON "
                                "N.PrdId1 = P.PrdId1 WHERE P.NewId = 1 ORDER BY P.PrdId"),
             "60|RICE|||0|;61|Wheat|Rice Grades|Grains|1|Sona");
    // The rice rate stays behind with the product the open company already had; the party-wise
    // rate of a party the open company lacks keeps no party.
    QCOMPARE(TestData::rowsText(f.dest,
                                "SELECT PrdId, RateType, RateDate, ActId, PurRate, SalRate, TaxRate, DefType "
                                "FROM PrtyWRate ORDER BY PrtyWRateId"),
             "61|1|2026-04-01|0|18|20||;61|2|2026-05-01|0||22||");

    // Wheat is now found by name, and a product that is found brings no group or part along, so
    // the eight counts are 0.
    QCOMPARE(mergeProductsLog(MergeProducts::products(f)),
             QStringList({"Product Main Groups Merged : 0", "Product Sub Groups Merged : 0",
                          "Product Part1 Merged : 0", "Product Part2 Merged : 0", "Product Part3 Merged : 0",
                          "Product Part4 Merged : 0", "Product Part5 Merged : 0", "Products Merged : 0"}));
}

void TstMergeProducts::latestRateOfEveryKey()
{
    TestDb t;
    const MergeMatch::Files f = mergeProductsFiles(t);
    // Wheat's rate of October is stored before the one of July, so the date decides and not the
    // order of the rows: 26 wins over 24 and 20. For party 100 the 23 of June wins over the 22 of
    // May. The row with rate type 3 is left out, which gives seven keys, four without a party and
    // three with one.
    TestData::Masters(f.source, 9)
        .saleRate(34, "2026-10-01", 26.0, 0, {{"MRP", 30.0}, {"TaxType", 1}})
        .saleRate(34, "2026-07-01", 24.0)
        .saleRate(34, "2026-06-01", 23.0, 100)
        .saleRate(34, "2026-04-01", 7.0, 2)
        .saleRate(4, "2026-04-01", 8.0, 23)
        .saleRate(8, "2026-04-01", 9.0, 0, {{"DefType", "2"}})
        .saleRate(5, "2026-04-01", 10.0, 0, {{"DefType", "3"}})
        .saleRate(4, "2026-04-01", 12.0, 0, {{"RateType", "3"}});
    // Party 2 is a fixed account every company holds; party 23 is the source's own.
    TestData::Masters(f.source, 9).account(23, QStringLiteral("Kiran Agencies"), 40);
    // Read before the merge, so the comparison below shows that account 2 kept the open company's
    // own name.
    const QString fixed2 = db::scalar(f.dest, "SELECT ActName FROM ActMst WHERE ActId = 2").toString();

    QCOMPARE(MergeProducts::rates(f).logLine, "Rates Merged : 7");
    // PrdId holds a product, a sub group or a main group for DefType 1, 2 or 3. Each join is tied
    // to its DefType, or a number used in two tables would match the wrong one. The new accounts
    // are numbered as the party rates are added: party 23 becomes 31, then party 100 becomes 32.
    QCOMPARE(TestData::rowsText(
                 f.dest, "SELECT R.RateType, R.DefType, coalesce(P.PrdName, G.PrdGrpName, M.PrdGrpMnName), "
                         "R.ActId, A.ActName, R.RateDate, R.SalRate, R.MRP, R.TaxType FROM PrtyWRate R "
                         "LEFT JOIN PrdMst P ON R.DefType = '1' AND P.PrdId = R.PrdId LEFT JOIN PrdGrpMst G "
                         "ON R.DefType = '2' AND G.PrdGrpId = R.PrdId LEFT JOIN PrdGrpMn M ON R.DefType = "
                         "'3' AND M.PrdGrpMnId = R.PrdId LEFT JOIN ActMst A ON A.ActId = R.ActId "
                         "WHERE R.NewId = 1 ORDER BY R.PrtyWRateId"),
             "1|1|RICE|0||2026-04-01|11||;1|1|Wheat|0||2026-10-01|26|30|1;1|2|Pulses|0||2026-04-01|9||;"
             "1|3|Grains|0||2026-04-01|10||;2|1|Wheat|2|" +
                 fixed2 +
                 "|2026-04-01|7||;2|1|RICE|31|Kiran Agencies|2026-04-01|8||;"
                 "2|1|Wheat|32|Ravi Traders|2026-06-01|23||");
    // The new party came with its group Debtors North. Groups and accounts are numbered
    // separately, so this 31 is not the account 31 above.
    QCOMPARE(db::scalar(f.dest, "SELECT ActGrpId FROM ActMst WHERE ActId = 32").toInt(), 31);

    QCOMPARE(MergeProducts::rates(f).logLine, "Rates Merged : 0");
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM PrtyWRate").toInt(), 7);
}

void TstMergeProducts::failingRateStepRollsBack()
{
    TestDb t;
    const MergeMatch::Files f = mergeProductsFiles(t);
    // The trigger lets rates without a party through and stops at one that has a party. Those
    // without come first, so the step has already written rows when it fails and there is
    // something to undo.
    db::exec(f.dest, "CREATE TRIGGER merge_rate_fails BEFORE INSERT ON PrtyWRate WHEN NEW.ActId > 0 BEGIN "
                     "SELECT RAISE(ABORT, 'the file is damaged'); END");
    const MergeMasters::StepResult r = MergeProducts::rates(f);
    QVERIFY(r.failed);
    QCOMPARE(r.logLine, "(Merging Rates) the file is damaged 1811 - nothing of this step was merged");
    // The one product is RICE, so Wheat went too, and no account above 30 means that Ravi Traders
    // did. Undoing the rate rows alone would leave both behind.
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM PrtyWRate").toInt(), 0);
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM PrdMst WHERE NewId = 1").toInt(), 1);
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM ActMst WHERE ActId > 30").toInt(), 0);
}

ZENTAVO_TEST_MAIN(TstMergeProducts)
#include "tst_mergeproducts.moc"
