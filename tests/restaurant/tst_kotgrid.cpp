// The ticket's item grid: products found by code or name however typed, the rate of a new line,
// quantity, rate and amount setting each other, and rows removed without a gap in the numbers.
#include "KotGrid.h"
#include "RestaurantFixture.h"
#include "TestMain.h"

namespace {

// Each call builds a new lookup on the fixture's master file. The 1 limits it to one company: the
// product stored with NewId 2 in unknownProducts must not be found through it.
KotGrid::ProductLookup kotLookup(RestaurantFixture& f)
{
    return {f.m, 1, QDate(2023, 6, 10), KotGrid::saleRate()};
}

// Copies the cells from column 0 up to and including PrdId, so one comparison covers number, code,
// name, quantity, rate, amount and product id. A column added or moved before PrdId changes the
// expected lists below.
QStringList kotRow(const Documents::GridRows& rows, int r)
{
    QStringList cells;
    for (int c = 0; c <= KotGrid::PrdId; ++c)
        cells << rows.text(r, c);
    return cells;
}

} // namespace

class TstKotGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codeInAnyCaseFillsTheRow();
    // Qt Test runs the slot ending in _data first and then calls the slot of the same name once
    // per row, so the two names must stay matched.
    void unknownProducts_data();
    void unknownProducts();
    void figures_data();
    void figures();
    void emptiedCodeRemovesTheRow();
};

void TstKotGrid::codeInAnyCaseFillsTheRow()
{
    RestaurantFixture f;
    f.menu();
    Documents::GridRows rows(KotGrid::columns());
    QVERIFY(KotGrid::enterCode(rows, 0, "  ds ", kotLookup(f)).ok());
    QCOMPARE(kotRow(rows, 0), (QStringList{"1", "DS", "Dosa", "1", "60.00", "60.00", "1"}));
    QCOMPARE(rows.rowCount(), 2);
    // The row added below the filled one already carries number 2 and still counts as blank: a
    // serial number alone does not make a line.
    QVERIFY(rows.isBlankRow(1));
    QCOMPARE(rows.text(1, KotGrid::Sr), QStringLiteral("2"));
    QVERIFY(KotGrid::enterName(rows, 1, "chef special", kotLookup(f)).ok());
    QCOMPARE(kotRow(rows, 1), (QStringList{"2", "SP", "Chef Special", "1", "250.00", "250.00", "3"}));
    QCOMPARE(KotGrid::lines(rows).size(), 2);
}

void TstKotGrid::unknownProducts_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("code") << false << "XX"
                          << "There is no product with this code!";
    QTest::newRow("name") << true << "Vada"
                          << "The following product not found in master.\r\nVada";
    QTest::newRow("code of another company") << false << "OC"
                                             << "There is no product with this code!";
}

void TstKotGrid::unknownProducts()
{
    QFETCH(bool, byName);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    RestaurantFixture f;
    f.menu();
    // OC is in the master, but under NewId 2, so that row is refused for its company and not for a
    // missing code. The insert runs for the other data rows too, where neither XX nor Vada matches
    // it.
    db::exec(f.m,
             "insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdType) values (9, 2, 'OC', 'Other', 3)");
    Documents::GridRows rows(KotGrid::columns());
    const Documents::Refusal r = byName ? KotGrid::enterName(rows, 0, typed, kotLookup(f))
                                        : KotGrid::enterCode(rows, 0, typed, kotLookup(f));
    QCOMPARE(r.text, message);
    // A refused product must not leave a half-filled row that counts as a line.
    QCOMPARE(rows.lineCount(), 0);
}

void TstKotGrid::figures_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    // The line starts as quantity 3 at 60.00.
    QTest::newRow("amount sets the rate") << int(KotGrid::Amount) << "150" << false << "3"
                                          << "50.00"
                                          << "150.00";
    // 100 / 3 is kept as 33.33 while the typed amount stays 100.00; working the amount out again
    // from the rounded rate would turn it into 99.99.
    QTest::newRow("amount with a third") << int(KotGrid::Amount) << "100" << false << "3"
                                         << "33.33"
                                         << "100.00";
    QTest::newRow("quantity sets the amount") << int(KotGrid::Qty) << "2.5" << false << "2.5"
                                              << "60.00"
                                              << "150.00";
    QTest::newRow("rate sets the amount") << int(KotGrid::Rate) << "45.5" << false << "3"
                                          << "45.50"
                                          << "136.50";
    // A refused figure leaves all three cells as they were, so the amount is still 3 x 60.00 =
    // 180.00.
    QTest::newRow("zero quantity refused") << int(KotGrid::Qty) << "0" << true << "3"
                                           << "60.00"
                                           << "180.00";
    QTest::newRow("zero amount refused") << int(KotGrid::Amount) << "0.00" << true << "3"
                                         << "60.00"
                                         << "180.00";
}

void TstKotGrid::figures()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, qty);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    RestaurantFixture f;
    f.menu();
    Documents::GridRows rows(KotGrid::columns());
    // The code gives quantity 1 at 60.00, and the quantity of 3 then raises the amount to 180.00.
    // The results of both calls are not looked at; a failure here shows in the cells compared
    // below.
    KotGrid::enterCode(rows, 0, "DS", kotLookup(f));
    KotGrid::enterFigure(rows, 0, KotGrid::Qty, "3");
    QCOMPARE(KotGrid::enterFigure(rows, 0, col, typed).refused(), refused);
    QCOMPARE(rows.text(0, KotGrid::Qty), qty);
    QCOMPARE(rows.text(0, KotGrid::Rate), rate);
    QCOMPARE(rows.text(0, KotGrid::Amount), amount);
}

void TstKotGrid::emptiedCodeRemovesTheRow()
{
    RestaurantFixture f;
    f.menu();
    Documents::GridRows rows(KotGrid::columns());
    KotGrid::enterCode(rows, 0, "DS", kotLookup(f));
    KotGrid::enterCode(rows, 1, "ID", kotLookup(f));
    KotGrid::enterCode(rows, 2, "SP", kotLookup(f));
    // An empty code is accepted as a removal and not refused as unknown. SP moves up from row 2 to
    // row 1 and its number changes from 3 to 2.
    QVERIFY(KotGrid::enterCode(rows, 1, "", kotLookup(f)).ok());
    QCOMPARE(rows.lineCount(), 2);
    QCOMPARE(kotRow(rows, 1), (QStringList{"2", "SP", "Chef Special", "1", "250.00", "250.00", "3"}));
    QCOMPARE(rows.text(2, KotGrid::Sr), QStringLiteral("3"));
    // A row whose amount is zero is named when the cursor leaves it.
    rows.setText(0, KotGrid::Amount, "0.00");
    QCOMPARE(KotGrid::checkRow(rows, 0).text, QStringLiteral("Amount should not be zero."));
    // Row 2 is the blank row at the end; it has no amount either, but must pass, or the cursor
    // could not leave it.
    QVERIFY(KotGrid::checkRow(rows, 2).ok());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
ZENTAVO_TEST_MAIN(TstKotGrid)
#include "tst_kotgrid.moc"
