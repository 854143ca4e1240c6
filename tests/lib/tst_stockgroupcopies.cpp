// The opening stock of a year that an older build carried without its products' groups: the
// year's first opening gives each such row its product's groups, leaves every other row as it is,
// and does work in proportion to the rows (it once passed over the table for every product).
#include "StatementSteps.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "YearMasterSteps.h"
#include "db/Query.h"

#include <QTest>

namespace {

// Main group Staples (2) over Grains (5); Pulses (6) under no main group.
void productGroups(const QSqlDatabase& masters)
{
    TestData::Masters(masters)
        .row("PrdGrpMn", "PrdGrpMnId", 2, {{"NewId", 1}, {"PrdGrpMnName", "Staples"}})
        .productGroup(5, "Grains", 2)
        .productGroup(6, "Pulses");
}

void markDue(const QSqlDatabase& year)
{
    db::exec(year, "INSERT INTO MasterStepDue (Name) VALUES ('opening stock groups')");
}

// Products 1 to `count` in turn in Grains, in Pulses and in no group, each with one opening stock
// row carried without groups, and the step marked due.
void carriedWithoutGroups(const QSqlDatabase& masters, const QSqlDatabase& year, int count)
{
    productGroups(masters);
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ";
    db::exec(masters,
             numbers +
                 "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId) "
                 "SELECT i, 1, 'Product ' || i, CASE i % 3 WHEN 1 THEN 5 WHEN 2 THEN 6 ELSE 0 END FROM n",
             {count});
    db::exec(year,
             numbers + "INSERT INTO OpStk (NewId, OldId, DocId, SrNo, PrdId, Qty, PrdGrpId, PrdGrpMnId) "
                       "SELECT 1, 2, 85, i, i, 1, 0, 0 FROM n",
             {count});
    markDue(year);
}

} // namespace

class TstStockGroupCopies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openingStockStamped_data();
    void openingStockStamped();
    void eachRowItsOwnProductsGroups();
    void workGrowsWithTheRows();
};

void TstStockGroupCopies::openingStockStamped_data()
{
    QTest::addColumn<qint64>("prdId");
    QTest::addColumn<QVariant>("group"); // the row's PrdGrpId and PrdGrpMnId as carried
    QTest::addColumn<QVariant>("mainGroup");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("after");
    // Product 10 is in Grains, 11 in Pulses, 12 in no group; 99 is not in the masters.
    QTest::newRow("group and main group") << qint64(10) << QVariant(0) << QVariant(0) << 1 << "5|2";
    QTest::newRow("group without a main group") << qint64(11) << QVariant(0) << QVariant(0) << 1 << "6|0";
    QTest::newRow("no group, carried as 0") << qint64(12) << QVariant(0) << QVariant(0) << 0 << "0|0";
    QTest::newRow("no group, carried empty") << qint64(12) << QVariant(QMetaType::fromType<qint64>())
                                             << QVariant(QMetaType::fromType<qint64>()) << 1 << "0|0";
    QTest::newRow("group empty, main group 0")
        << qint64(10) << QVariant(QMetaType::fromType<qint64>()) << QVariant(0) << 1 << "5|2";
    QTest::newRow("a group set already") << qint64(10) << QVariant(6) << QVariant(0) << 0 << "6|0";
    QTest::newRow("a main group set already") << qint64(11) << QVariant(0) << QVariant(2) << 0 << "0|2";
    QTest::newRow("product gone") << qint64(99) << QVariant(0) << QVariant(0) << 0 << "0|0";
}

void TstStockGroupCopies::openingStockStamped()
{
    QFETCH(qint64, prdId);
    QFETCH(QVariant, group);
    QFETCH(QVariant, mainGroup);
    QFETCH(int, written);
    QFETCH(QString, after);
    TestDb t;
    const QSqlDatabase masters = t.make("M1.sdb", db::FileKind::Masters);
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    productGroups(masters);
    TestData::Masters(masters)
        .product(10, "Rice", {{"PrdGrpId", 5}})
        .product(11, "Dal", {{"PrdGrpId", 6}})
        .product(12, "Salt", {{"PrdGrpId", 0}});
    // Beside the row of the case, a row of product 10 stamped already, which stays as it is.
    db::exec(year,
             "INSERT INTO OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, PrdGrpId, PrdGrpMnId) "
             "VALUES (1, 1, 2, 85, 10, 4, 5, 2), (2, 1, 2, 85, ?, 3, ?, ?)",
             {prdId, group, mainGroup});
    markDue(year);

    QCOMPARE(YearMasterSteps::runDue(year, masters, 1), written);
    const QString rows = "SELECT OpStkId, PrdGrpId, PrdGrpMnId FROM OpStk ORDER BY OpStkId";
    QCOMPARE(TestData::rowsText(year, rows), "1|5|2;2|" + after);
    // Done once: the mark is gone, and the step run again changes nothing.
    QCOMPARE(db::scalar(year, "SELECT COUNT(*) FROM MasterStepDue").toInt(), 0);
    markDue(year);
    QCOMPARE(YearMasterSteps::runDue(year, masters, 1), 0);
    QCOMPARE(TestData::rowsText(year, rows), "1|5|2;2|" + after);
}

// Rows of several products, none on the row of its own number: each row gets its own product's
// groups, not those of the product whose number is the row's, nor those of a product found before.
void TstStockGroupCopies::eachRowItsOwnProductsGroups()
{
    TestDb t;
    const QSqlDatabase masters = t.make("M1.sdb", db::FileKind::Masters);
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    productGroups(masters);
    TestData::Masters(masters)
        .product(1, "Rice", {{"PrdGrpId", 5}})
        .product(2, "Dal", {{"PrdGrpId", 6}})
        .product(3, "Salt", {{"PrdGrpId", 0}});
    db::exec(year,
             "INSERT INTO OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, PrdGrpId, PrdGrpMnId) "
             "VALUES (1, 1, 2, 85, 3, 1, NULL, NULL), (2, 1, 2, 85, 2, 1, 0, 0), (3, 1, 2, 85, 1, 1, 0, 0), "
             "(4, 1, 2, 85, 3, 1, 0, 0), (5, 1, 2, 85, 1, 1, NULL, 0)");
    markDue(year);
    QCOMPARE(YearMasterSteps::runDue(year, masters, 1), 4);
    QCOMPARE(
        TestData::rowsText(year, "SELECT OpStkId, PrdId, PrdGrpId, PrdGrpMnId FROM OpStk ORDER BY OpStkId"),
        "1|3|0|0;2|2|6|0;3|1|5|2;4|3|0|0;5|1|5|2");
}

void TstStockGroupCopies::workGrowsWithTheRows()
{
    // SQLite's own count of the work on the year file, at two sizes: four times the rows take about
    // four times the steps, not sixteen.
    QList<qint64> steps;
    for (const int count : {500, 2000}) {
        TestDb t;
        const QSqlDatabase masters = t.make("M1.sdb", db::FileKind::Masters);
        const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
        carriedWithoutGroups(masters, year, count);
        const StatementSteps counted(year);
        const int written = YearMasterSteps::runDue(year, masters, 1);
        steps << counted.total();
        QCOMPARE(written, count == 500 ? 334 : 1334);
        QCOMPARE(TestData::rowsText(year, "SELECT PrdGrpId, PrdGrpMnId, COUNT(*) FROM OpStk GROUP BY 1, 2"),
                 count == 500 ? "0|0|166;5|2|167;6|0|167" : "0|0|666;5|2|667;6|0|667");
    }
    QVERIFY2(steps[1] < 5 * steps[0],
             qPrintable(QStringLiteral("%1 steps for 500 rows, %2 for 2,000").arg(steps[0]).arg(steps[1])));
}

ZENTAVO_TEST_MAIN(TstStockGroupCopies)
#include "tst_stockgroupcopies.moc"
