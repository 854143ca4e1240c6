// The grid rows without a window: a wide item grid of 45 numbered columns (some hidden), its blank
// last row, numbering after removals, and the rules that write a cell's text.
#include "GridRows.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace Documents;

namespace {

// Drives GridRows through its model calls and compares the texts, numbers and row counts that come
// back. Tests that need a grid build their own from wideColumns(), so no line carries over from
// one test to the next. Values go in through enter() or appendLine(), take the form their column's
// rule gives them, and are read again through text(), number() and data(). The range test needs no
// grid: it asks CellText::rangeProblem() about single columns. The last test chains two
// calculation steps through the text stored in one cell.
constexpr int kWideColumns = 45;
constexpr int kQty = 6;
constexpr int kRate = 8;      // the rate as a person typed it: "5.50" -> "5.5"
constexpr int kRateFixed = 9; // the rate with four places: "5" -> "5.0000"
constexpr int kAmount = 10;
constexpr int kBillNo = 12;
// None of these columns gets a rule of its own in wideColumns(), and 44 is the last column, so
// hiding is also checked at the edge of the grid.
const QList<int> kHiddenColumns{3, 17, 30, 44};

// Columns in the shape of a sales grid: a serial, a product name, numbers in several rules, some
// columns of width 0 that keep their numbers.
QList<GridColumn> wideColumns()
{
    // No column number is set here, yet the tests expect column(c).number to equal c. The number
    // has to follow from the position in this list, so the order of the list must match the
    // constants above.
    QList<GridColumn> columns;
    for (int c = 0; c < kWideColumns; ++c) {
        GridColumn col;
        col.caption = QStringLiteral("C") + QString::number(c);
        col.width = kHiddenColumns.contains(c) ? 0 : 60;
        col.editable = c != 0;
        col.editor = EditorKind::Text;
        switch (c) {
        case 0:
            col.rule = CellRule::Serial;
            col.editor = EditorKind::None;
            break;
        case kQty:
            col.rule = CellRule::Fixed;
            col.decimals = 3;
            col.editor = EditorKind::Amount;
            break;
        case kRate:
            col.rule = CellRule::Trimmed;
            col.decimals = 2;
            col.editor = EditorKind::Amount;
            break;
        case kRateFixed:
            col.rule = CellRule::Fixed;
            col.decimals = 4;
            col.editor = EditorKind::Amount;
            break;
        case kAmount:
            col.rule = CellRule::Fixed;
            col.decimals = 2;
            // Shuts the cell to typing through flags(). enter() must still be able to write it,
            // since the calculation steps of the last test store their results here.
            col.editable = false;
            break;
        case kBillNo:
            col.rule = CellRule::Whole;
            col.editor = EditorKind::Number;
            break;
        default:
            break;
        }
        columns << col;
    }
    return columns;
}

} // namespace

class TstGridRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wideGridKeepsNumbersAndHiddenColumns();
    void blankLastRowBecomesALine();
    void removalRenumbers();
    void cellRules_data();
    void cellRules();
    void rangeOfNumberColumns_data();
    void rangeOfNumberColumns();
    void stepsRunInOrderAndRoundWhereTheyWrite();
};

void TstGridRows::wideGridKeepsNumbersAndHiddenColumns()
{
    GridRows rows(wideColumns());
    QCOMPARE(rows.columnCount(), kWideColumns);
    QCOMPARE(rows.rowCount(), 1); // only the blank row
    for (int c = 0; c < kWideColumns; ++c) {
        QCOMPARE(rows.column(c).number, c);
        QCOMPARE(rows.column(c).hidden(), kHiddenColumns.contains(c));
        QCOMPARE(rows.headerData(c, Qt::Horizontal).toString(), QStringLiteral("C") + QString::number(c));
    }
    // A hidden column still holds its cell under its own number.
    rows.enter(0, 17, "kept");
    rows.enter(0, 44, "last");
    QCOMPARE(rows.text(0, 17), QString("kept"));
    QCOMPARE(rows.text(0, 44), QString("last"));
    // Settings rename and hide a column; its number stays.
    rows.setCaption(kRate, "Rate/Kg");
    rows.setWidth(kRate, 0);
    QCOMPARE(rows.headerData(kRate, Qt::Horizontal).toString(), QString("Rate/Kg"));
    QVERIFY(rows.column(kRate).hidden());
    // This neighbour must stay 9; it would slip to 8 if hiding a column closed the gap.
    QCOMPARE(rows.column(kRate + 1).number, kRate + 1);
    // Only editable columns are editable; the serial never is.
    QVERIFY(!(rows.flags(rows.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!(rows.flags(rows.index(0, kAmount)) & Qt::ItemIsEditable));
    QVERIFY(rows.flags(rows.index(0, kQty)) & Qt::ItemIsEditable);
}

void TstGridRows::blankLastRowBecomesALine()
{
    GridRows rows(wideColumns());
    // The spy is set before the first entry, so the single insertion counted below covers both the
    // empty entry, which must add no row, and "Sugar", which adds one.
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    rows.enter(0, 1, "");
    QCOMPARE(rows.lineCount(), 0); // nothing typed keeps the blank row blank
    rows.enter(0, 1, "Sugar");
    QCOMPARE(rows.lineCount(), 1);
    QCOMPARE(rows.rowCount(), 2);
    QVERIFY(rows.isBlankRow(1));
    QCOMPARE(rows.text(0, 0), QString("1"));
    QCOMPARE(rows.text(1, 0), QString("2")); // the blank row is numbered for the next line
    QCOMPARE(rows.text(1, 1), QString());
    QCOMPARE(inserted.count(), 1);
    // Row 1 is the blank row at this point. Typing into it turns it into the second line under the
    // number it already showed, and a new blank row follows: two lines, three rows.
    rows.enter(1, 1, "Salt");
    QCOMPARE(rows.text(1, 0), QString("2"));
    QCOMPARE(rows.rowCount(), 3);
    // Writing beyond the blank row is ignored.
    rows.enter(5, 1, "nowhere");
    QCOMPARE(rows.lineCount(), 2);
}

void TstGridRows::removalRenumbers()
{
    GridRows rows(wideColumns());
    // The list gives cell texts by column number. Column 0 is left empty because the serial rule
    // works out its text from the row, which is why the numbers close up after a removal.
    for (const char* name : {"A", "B", "C", "D"})
        rows.appendLine({QString(), QString::fromLatin1(name)});
    QCOMPARE(rows.lineCount(), 4);
    rows.removeLine(1);
    QCOMPARE(rows.lineCount(), 3);
    QCOMPARE(rows.rowCount(), 4);
    QStringList names, numbers;
    for (int r = 0; r < rows.lineCount(); ++r) {
        names << rows.text(r, 1);
        numbers << rows.text(r, 0);
    }
    QCOMPARE(names, QStringList({"A", "C", "D"}));
    QCOMPARE(numbers, QStringList({"1", "2", "3"}));
    // With three lines left, index 3 equals lineCount() and is the blank row. This call and the
    // one with -1 must leave the grid as it is.
    rows.removeLine(3); // the blank row cannot be removed
    rows.removeLine(-1);
    QCOMPARE(rows.rowCount(), 4);
    rows.clearLines();
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.lines().size(), 0);
}

void TstGridRows::cellRules_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("readBack");
    QTest::newRow("rate as typed drops trailing zero") << kRate << "5.50"
                                                       << "5.5" << 5.5;
    QTest::newRow("rate as typed, whole") << kRate << "5"
                                          << "5" << 5.0;
    // The double nearest to 2.675 lies slightly below it, so plain binary rounding to two places
    // would give 2.67. The expected 2.68 holds the rule to the decimal figure as typed.
    QTest::newRow("rate as typed rounds half away") << kRate << "2.675"
                                                    << "2.68" << 2.68;
    QTest::newRow("rate as typed, zero") << kRate << "0.00"
                                         << "0" << 0.0;
    QTest::newRow("rate fixed four places") << kRateFixed << "5"
                                            << "5.0000" << 5.0;
    QTest::newRow("rate fixed rounds at the fifth place") << kRateFixed << "1.00005"
                                                          << "1.0001" << 1.0001;
    QTest::newRow("quantity three places") << kQty << "2.5"
                                           << "2.500" << 2.5;
    QTest::newRow("bill number stays whole") << kBillNo << "101"
                                             << "101" << 101.0;
    QTest::newRow("bill number read from a figure") << kBillNo << "101.00"
                                                    << "101" << 101.0;
    // An empty entry stays empty instead of turning into "0.000", but it still reads as 0 in
    // calculations.
    QTest::newRow("number column left blank") << kQty << ""
                                              << "" << 0.0;
    QTest::newRow("text drops the quote") << 1 << "Ram's"
                                          << "Rams" << 0.0;
    // The stored text keeps its unit. Only number() picks out the leading 12.5; a text that starts
    // with no digit, like the one above, reads as 0.
    QTest::newRow("leading number of a text") << 2 << "12.5 Kg"
                                              << "12.5 Kg" << 12.5;
}

void TstGridRows::cellRules()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(double, readBack);
    GridRows rows(wideColumns());
    // Makes row 0 a real line first. Without it the empty entry would be tested on the blank row,
    // which stays blank when nothing is typed.
    rows.appendLine();
    rows.enter(0, col, typed);
    QCOMPARE(rows.text(0, col), stored);
    QCOMPARE(rows.number(0, col), readBack);
    QCOMPARE(rows.data(rows.index(0, col)).toString(), stored);
}

void TstGridRows::rangeOfNumberColumns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("inside") << "99.99" << false;
    // The limits belong to the range: 100 passes and 100.01 is refused.
    QTest::newRow("upper bound") << "100" << false;
    QTest::newRow("above") << "100.01" << true;
    QTest::newRow("empty") << "" << false;
    // This exponent is beyond what a double can hold, so the case makes sure an overflow is
    // refused and not taken for an empty or zero figure.
    QTest::newRow("overflowing exponent") << "1e999" << true;
}

void TstGridRows::rangeOfNumberColumns()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    GridColumn share;
    share.editor = EditorKind::Amount;
    share.rule = CellRule::Fixed;
    share.minimum = 0;
    share.maximum = 100;
    QCOMPARE(!CellText::rangeProblem(share, typed).isEmpty(), refused);
    // The same inputs, 1e999 included, must raise no problem in a text column that has no limits
    // set.
    GridColumn text;
    text.editor = EditorKind::Text;
    QVERIFY(CellText::rangeProblem(text, typed).isEmpty());
}

void TstGridRows::stepsRunInOrderAndRoundWhereTheyWrite()
{
    GridRows rows(wideColumns());
    // Amount = qty x rate, written with two places; a discount step then reads the written amount.
    auto amount = [](GridRows& g, int r) {
        // Fifteen significant digits pass the product on unrounded, as "65.625", and leave the
        // rounding to two places to the column's own rule. Formatting with two places here would
        // round before that rule is applied.
        g.enter(r, kAmount, QString::number(g.number(r, kQty) * g.number(r, kRateFixed), 'g', 15));
    };
    auto lessOnePaisaPerRupee = [](GridRows& g, int r) {
        g.enter(r, kAmount, QString::number(g.number(r, kAmount) * 0.99, 'g', 15));
    };
    rows.appendLine();
    rows.enter(0, kQty, "3");
    rows.enter(0, kRateFixed, "21.875");
    rows.appendLine();
    rows.enter(1, kQty, "1");
    // This row shows whether the second step reads the written amount. From the unrounded 0.125 it
    // would get 0.12375 and write "0.12"; from the stored "0.13" it writes "0.13". The first row
    // gives 64.97 either way.
    rows.enter(1, kRateFixed, "0.125");
    // The order inside the loop matters: with the steps swapped, the discount would read an empty
    // amount as 0 and the product would then overwrite its result.
    for (int r = 0; r < rows.lineCount(); ++r) {
        amount(rows, r);
        lessOnePaisaPerRupee(rows, r);
    }
    // 3 x 21.875 = 65.625 -> "65.63"; x 0.99 = 64.9737 -> "64.97".
    QCOMPARE(rows.text(0, kAmount), QString("64.97"));
    // 0.125 -> "0.13"; x 0.99 = 0.1287 -> "0.13".
    QCOMPARE(rows.text(1, kAmount), QString("0.13"));
    // Adds the figures as stored, 64.97 + 0.13. QCOMPARE allows a tiny relative difference between
    // doubles, so the last binary digit of the sum does not matter.
    QCOMPARE(rows.number(0, kAmount) + rows.number(1, kAmount), 65.10);
    QCOMPARE(rows.lines().size(), 2);
}

ZENTAVO_TEST_GUILESS_MAIN(TstGridRows)
#include "tst_gridrows.moc"
