// The sales return a bill carries, without a window: its line figures and footer on the shared
// calculation with the return's options, its grid's columns by the settings, the checks of O&K
// and the value it hands back to the bill, and the exact rate of a remembered level.
#include "FooterCalc.h"
#include "LineCalc.h"
#include "MdlMisc.h"
#include "PriceLevels.h"
#include "SalesGrid.h"
#include "SalesLineCells.h"
#include "SalesReturnHold.h"
#include "SalesReturnKind.h"
#include "TestMain.h"

#include <QTest>

using namespace Documents;
using Field = LineCalc::Field;

namespace {

// One keystroke of a case: the field the user enters and the number put in it. lineFigures() feeds
// each of these to LineCalc::enter in list order.
struct SalesReturnEntry
{
    Field field;
    double value;
};

// What a case checks of the line after its entries.
struct SalesReturnFigures
{
    // Cases fill this struct by position and its members are all double, so a member added or
    // moved in the middle shifts the expected numbers without a compile error. Change this order
    // together with every case in salesReturnCases().
    double rate, amount, discValue, disc2Val, subTot, exciseRate, exciseVal, ecVal, taxVal, adminChrg,
        totAmount;
};

// One scenario of lineFigures(): three settings, a starting line, what is typed into it and the
// figures it must end with. Also filled by position, with three ints in a row that the compiler
// cannot tell apart.
struct SalesReturnCase
{
    // Becomes the name of the test row, so it is what a failure report shows.
    const char* name;
    int taxPlace;   // 1 footer, 2 lines
    int exumOption; // 1 exempted rate taken off, 2 not
    int pickMode;   // 3 rates include tax
    ItemLine start;
    // Order matters: each entry works on the line the one before it left. The excise value typed
    // back, for example, comes after the rates it has to replace.
    QList<SalesReturnEntry> entries;
    SalesReturnFigures expected;
};

// Starting line of a case. Only the amount is worked out here, so discount and tax values stay at
// the line's defaults until an entry calculates them. A quantity of 0 gives an amount of 0, which
// suits cases that begin by typing the quantity.
ItemLine salesReturnLine(double qty, double rate, double discRate, double taxRate)
{
    ItemLine l;
    l.qty = qty;
    l.rate = rate;
    l.amount = LineCalc::money(qty * rate);
    l.discRate = discRate;
    l.taxRate = taxRate;
    l.taxTypeId = 1;
    return l;
}

// The list is built once, on the first call, and then handed out by const reference.
// lineFigures_data() and lineFigures() both index it, so an index names the same case in both.
const QList<SalesReturnCase>& salesReturnCases()
{
    static const QList<SalesReturnCase> cases = [] {
        QList<SalesReturnCase> c;
        // Quantity starts at 0 and 10 is typed: 10 x 12.50 = 125.00, less 2 percent = 2.50 leaves
        // 122.50, tax at 4 percent is 4.90 and the total 127.40.
        const ItemLine plain = salesReturnLine(0, 12.50, 2, 4);
        c << SalesReturnCase{"tax on lines",
                             2,
                             1,
                             0,
                             plain,
                             {{Field::Qty, 10}},
                             {12.50, 125.00, 2.50, 0, 122.50, 0, 0, 0, 4.90, 0, 127.40}};
        c << SalesReturnCase{"exempted rate not used",
                             2,
                             2,
                             0,
                             plain,
                             {{Field::Qty, 10}},
                             {12.50, 125.00, 2.50, 0, 122.50, 0, 0, 0, 4.90, 0, 127.40}};
        // The exempted rate lowers the taxable value only: 10 x (12.50 - 2) - 2.50 = 102.50, taxed
        // at 4 percent = 4.10. The discount is still 2 percent of the full 125.00, and the total
        // starts from the full amount too: 125.00 - 2.50 + 4.10 = 126.60.
        ItemLine exempted = plain;
        exempted.exumRate = 2;
        c << SalesReturnCase{"exempted rate 2",
                             2,
                             1,
                             0,
                             exempted,
                             {{Field::Qty, 10}},
                             {12.50, 125.00, 2.50, 0, 102.50, 0, 0, 0, 4.10, 0, 126.60}};
        // The taxable value and tax follow quantity x the derived rate (99.99), the total the amount.
        c << SalesReturnCase{"amount typed on quantity 3",
                             2,
                             1,
                             0,
                             salesReturnLine(3, 10, 0, 0),
                             {{Field::Amount, 100}},
                             {33.33, 100.00, 0, 0, 99.99, 0, 0, 0, 0, 0, 100.00}};
        // The rate of 125 already holds the tax, so the total stays 2 x 125 = 250.00. Tax is taken
        // on the basic rate, 2 x 100 x 12.5 percent = 25.00, and what remains, 250 - 200 - 25 =
        // 25.00, is expected in adminChrg.
        ItemLine inclusive = salesReturnLine(2, 125, 0, 12.5);
        inclusive.basicRate = 100;
        c << SalesReturnCase{"inclusive tax with basic rate",
                             2,
                             2,
                             3,
                             inclusive,
                             {{Field::Rate, 125}},
                             {125.00, 250.00, 0, 0, 0, 0, 0, 0, 25.00, 25.00, 250.00}};
        // With no basic rate the tax is drawn out of the amount itself: 250.00 x 12.5 / 112.5 =
        // 27.78. Nothing is left over, so adminChrg is 0.
        c << SalesReturnCase{"inclusive tax without basic rate",
                             2,
                             2,
                             3,
                             salesReturnLine(2, 125, 0, 12.5),
                             {{Field::Rate, 125}},
                             {125.00, 250.00, 0, 0, 0, 0, 0, 0, 27.78, 0, 250.00}};
        // With tax in the footer the line's taxable value leaves its duties out.
        ItemLine excise = salesReturnLine(1, 1000, 5, 0);
        // Set by hand as 5 percent of 1000, because the entries of these cases are duties and not
        // the discount.
        excise.discValue = 50;
        // Excise is 10 percent of the discounted 950.00 = 95.00, and the cess is 2 percent of that
        // excise, not of the goods: 1.90. The total is 950.00 + 95.00 + 1.90 = 1046.90.
        c << SalesReturnCase{"footer tax, excise and cess",
                             1,
                             2,
                             0,
                             excise,
                             {{Field::ExciseRate, 10}, {Field::EcRate, 2}},
                             {1000.00, 1000.00, 50.00, 0, 950.00, 10.00, 95.00, 1.90, 0, 0, 1046.90}};
        // Typing the value makes the rate follow it, and that rate is taken on the amount before
        // discount: 95 / 1000 = 9.50 percent, where 10 percent had been typed. The value, cess and
        // total stay as they were.
        c << SalesReturnCase{"excise value typed back",
                             1,
                             2,
                             0,
                             excise,
                             {{Field::ExciseRate, 10}, {Field::EcRate, 2}, {Field::ExciseVal, 95}},
                             {1000.00, 1000.00, 50.00, 0, 950.00, 9.50, 95.00, 1.90, 0, 0, 1046.90}};
        // The total is taken after the second discount is renewed, not before.
        ItemLine second = salesReturnLine(0, 10, 0, 0);
        // 10 x 10 = 100.00, less the second discount of 10 percent = 10.00, must give a total of
        // 90.00. A total taken too early would still read 100.00.
        second.disc2Rate = 10;
        c << SalesReturnCase{"footer tax after the second discount",
                             1,
                             2,
                             0,
                             second,
                             {{Field::Qty, 10}},
                             {10.00, 100.00, 0, 10.00, 90.00, 0, 0, 0, 0, 0, 90.00}};
        return c;
    }();
    return cases;
}

// Settings shared by the figure, footer and column tests. The parameters are three ints in a row,
// so take care with their order; gridColumns() overrides the free quantity and discount options
// afterwards.
Sales::InvoiceSettings salesReturnSettings(int taxPlace, int exumOption, int pickMode)
{
    Sales::InvoiceSettings s;
    s.intDiscOption = 1;
    s.intTaxPlace = taxPlace;
    s.intExumRateOption = exumOption;
    s.intTaxPickMode = pickMode;
    s.intFreeQtyOption = 1;
    s.intRoundTaxes = 1; // a bill would round its taxes; a return never does
    return s;
}

// A single line whose amount, subtotal and total are equal, so it brings no discount or tax of its
// own and every difference in the footer comes from the footer's fields.
QList<ItemLine> salesReturnFooterLine(double total)
{
    ItemLine l;
    l.amount = total;
    l.subTot = total;
    l.totAmount = total;
    return {l};
}

// What the user would have entered on the return: one line for each batch key, each with product 5
// and quantity 2. An empty list gives a return without lines, and a key of 0 stands for a line
// without a batch.
SalesReturnHold::Entered salesReturnEntered(qint64 docNo, QList<qint64> batches)
{
    SalesReturnHold::Entered e;
    e.docNo = docNo;
    e.narration = QStringLiteral("Damaged");
    for (int i = 0; i < batches.size(); ++i) {
        // Every column gets an empty cell first, so the assignments by column constant below stay
        // within the list.
        QStringList line(SalesGrid::kColumnCount);
        line[SalesGrid::kSerial] = QString::number(i + 1);
        line[SalesGrid::kProductId] = QStringLiteral("5");
        line[SalesGrid::kQty] = QStringLiteral("2");
        line[SalesGrid::kBatchId] = QString::number(batches[i]);
        e.lines << line;
    }
    // The footer is fixed at 200 and not worked out from the lines, so the number of batches does
    // not change the net.
    e.footer.totals.gross = 200;
    e.footer.net = 200;
    e.footer.taxType = 2;
    return e;
}

} // namespace

// Qt Test runs each private slot as a test, calling the slot of the same name ending in _data
// first and then the test once per row. The class is declared in a .cpp, so the moc file included
// at the end is needed for it to link.
class TstSalesReturn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineFigures_data();
    void lineFigures();
    void footer_data();
    void footer();
    void gridColumns_data();
    void gridColumns();
    void lineCheck_data();
    void lineCheck();
    void holdChecks_data();
    void holdChecks();
    void challanPartyCheck_data();
    void challanPartyCheck();
    void holdValue();
    void difference_data();
    void difference();
    void levelRateIsExact();
};

// Rows carry only an index into salesReturnCases(), so the case structs need not be known to Qt's
// meta-type system.
void TstSalesReturn::lineFigures_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < salesReturnCases().size(); ++i)
        QTest::newRow(salesReturnCases()[i].name) << i;
}

// Replays a case's entries through LineCalc::enter and compares the final line. QCOMPARE leaves
// the function at the first mismatch, so one failing row reports one figure even if several are
// wrong.
void TstSalesReturn::lineFigures()
{
    QFETCH(int, index);
    const SalesReturnCase& c = salesReturnCases()[index];
    const LineCalcOptions o =
        SalesReturn::calcOptions(salesReturnSettings(c.taxPlace, c.exumOption, c.pickMode));
    // A copy, since the case list is shared and const.
    ItemLine l = c.start;
    for (const SalesReturnEntry& e : c.entries) {
        // A refused entry fails the case at once; otherwise the returned line becomes the input of
        // the next entry.
        const LineCalc::Outcome out = LineCalc::enter(e.field, l, e.value, o);
        QVERIFY(out.accepted);
        l = out.line;
    }
    const SalesReturnFigures& x = c.expected;
    // QCOMPARE on doubles allows a tiny relative difference, which a calculated 122.50 may need.
    // Against an expected 0 that allowance vanishes, so those figures must be exactly 0.
    QCOMPARE(l.rate, x.rate);
    QCOMPARE(l.amount, x.amount);
    QCOMPARE(l.discValue, x.discValue);
    QCOMPARE(l.disc2Val, x.disc2Val);
    QCOMPARE(l.subTot, x.subTot);
    QCOMPARE(l.exciseRate, x.exciseRate);
    QCOMPARE(l.exciseVal, x.exciseVal);
    QCOMPARE(l.ecVal, x.ecVal);
    QCOMPARE(l.taxVal, x.taxVal);
    QCOMPARE(l.adminChrg, x.adminChrg);
    QCOMPARE(l.totAmount, x.totAmount);
}

// Each row gives a gross, the field typed last, the five footer inputs and the seven results.
// footer() reads both lists by position, so they must keep their full length and order.
void TstSalesReturn::footer_data()
{
    QTest::addColumn<double>("gross");
    QTest::addColumn<int>("lead");
    QTest::addColumn<QList<double>>("typed"); // discount rate and value, tax rate, transport rate and value
    QTest::addColumn<bool>("returnOptions");
    QTest::addColumn<QString>("rounding"); // unit code and style: "6/1"
    QTest::addColumn<QList<double>>(
        "expected"); // discount rate, value, taxable, tax, transport, net, rounding

    // No discount, tax or transport, so the rounding rows show the rounding of the gross alone.
    const QList<double> none{0, 0, 0, 0, 0};
    // 10 percent of 1000 is 100, leaving 900 taxable; 4 percent tax is 36 and the net 936. Rows
    // with "0/1" end on whole numbers and a rounding of 0.
    QTest::newRow("discount rate 10, tax 4")
        << 1000.0 << int(FooterEdited::None) << QList<double>{10, 0, 4, 0, 0} << true << QString("0/1")
        << QList<double>{10, 100, 900, 36, 0, 936, 0};
    // The typed value wins over the rate of 10 standing beside it: 150 of 1000 makes the rate 15,
    // the taxable value 850, the tax 34 and the net 884.
    QTest::newRow("discount value 150 typed")
        << 1000.0 << int(FooterEdited::DiscValue) << QList<double>{10, 150, 4, 0, 0} << true << QString("0/1")
        << QList<double>{15, 150, 850, 34, 0, 884, 0};
    // A tax typed after the transport renews the transport on the new base.
    QTest::newRow("tax typed renews the transport")
        << 1000.0 << int(FooterEdited::TaxRate) << QList<double>{0, 0, 5, 10, 104} << true << QString("0/1")
        << QList<double>{0, 0, 1000, 50, 105, 1155, 0};
    // The same input as the row above with a bill's options. A return takes transport as 10
    // percent of 1000 + 50 = 105 and nets 1155; a bill keeps the 104 already there and nets 1154.
    QTest::newRow("a bill's tax leaves the transport")
        << 1000.0 << int(FooterEdited::TaxRate) << QList<double>{0, 0, 5, 10, 104} << false << QString("0/1")
        << QList<double>{0, 0, 1000, 50, 104, 1154, 0};
    QTest::newRow("rupee, up") << 1234.56 << int(FooterEdited::None) << none << true << QString("6/1")
                               << QList<double>{0, 0, 1234.56, 0, 0, 1235, 0.44};
    QTest::newRow("rupee, nearer") << 1234.56 << int(FooterEdited::None) << none << true << QString("6/2")
                                   << QList<double>{0, 0, 1234.56, 0, 0, 1235, 0.44};
    // The nearest half to 1234.56 is 1234.50, so the rounding is negative, -0.06. Rounding up goes
    // to the next half above, which is 1235.00, hence 0.44 in the next row.
    QTest::newRow("half rupee, nearer")
        << 1234.56 << int(FooterEdited::None) << none << true << QString("5/2")
        << QList<double>{0, 0, 1234.56, 0, 0, 1234.50, -0.06};
    QTest::newRow("half rupee, up") << 1234.56 << int(FooterEdited::None) << none << true << QString("5/1")
                                    << QList<double>{0, 0, 1234.56, 0, 0, 1235, 0.44};
}

void TstSalesReturn::footer()
{
    QFETCH(double, gross);
    QFETCH(int, lead);
    QFETCH(QList<double>, typed);
    QFETCH(bool, returnOptions);
    QFETCH(QString, rounding);
    QFETCH(QList<double>, expected);
    const Sales::InvoiceSettings s = salesReturnSettings(1, 2, 0);
    // The only place where the options of a return and a bill part; everything after it is the
    // same for both.
    LineCalcOptions o = returnOptions ? SalesReturn::calcOptions(s) : SalesLineCells::options(s);
    // Applied to both kinds of options, so that rounding of taxes cannot be a further difference
    // between the return and bill rows.
    o.roundTaxes = false;
    ItemFooter f;
    f.discRate = typed[0];
    f.discValue = typed[1];
    f.taxRate = typed[2];
    f.transportRate = typed[3];
    f.transportValue = typed[4];
    // Tells the calculation which field the user typed, and so whether a rate gives its value or a
    // value its rate.
    f.intFooterEdited = lead;
    // Splits "6/1" into the unit code "6", kept as text, and the style 1.
    const QString unit = rounding.section(u'/', 0, 0);
    const int style = rounding.section(u'/', 1, 1).toInt();
    // The footer is changed in place: transportValue goes in as typed and is read back below as
    // the result. The net is rounded through the callback, and roundOff holds rounded less
    // unrounded, such as 1235 - 1234.56 = 0.44.
    FooterCalc::CalcFooterAndNet(salesReturnFooterLine(gross), f, o, [unit, style](double net) {
        return MdlMisc::RoundAmountBy(net, unit, style);
    });
    QCOMPARE(f.discRate, expected[0]);
    QCOMPARE(f.discValue, expected[1]);
    QCOMPARE(f.taxableTotal, expected[2]);
    QCOMPARE(f.taxValue, expected[3]);
    QCOMPARE(f.transportValue, expected[4]);
    QCOMPARE(f.net, expected[5]);
    QCOMPARE(f.roundOff, expected[6]);
}

// The first three numbers of a row are the free quantity option, the tax place and the discount
// option. The discount option 1, 2 or 3 shows in the caption's last letter: A, L or Q.
void TstSalesReturn::gridColumns_data()
{
    QTest::addColumn<int>("freeQtyOption");
    QTest::addColumn<int>("taxPlace");
    QTest::addColumn<int>("discOption");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("discCaption");

    const QList<int> tax{SalesGrid::kTaxType, SalesGrid::kTaxRate, SalesGrid::kTaxValue};
    QTest::newRow("no free quantity")
        << 2 << 2 << 1 << QList<int>{SalesGrid::kFreeQty} << tax << QString("Dis Rate A");
    QTest::newRow("tax in the footer")
        << 1 << 1 << 2 << tax << QList<int>{SalesGrid::kFreeQty} << QString("Dis Rate L");
    QTest::newRow("discount per quantity") << 1 << 2 << 3 << QList<int>{} << tax << QString("Dis Rate Q");
}

void TstSalesReturn::gridColumns()
{
    QFETCH(int, freeQtyOption);
    QFETCH(int, taxPlace);
    QFETCH(int, discOption);
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, shown);
    QFETCH(QString, discCaption);
    Sales::InvoiceSettings s = salesReturnSettings(taxPlace, 1, 0);
    s.intFreeQtyOption = freeQtyOption;
    s.intDiscOption = discOption;
    s.intShowExcise = 1;
    const QList<GridColumn> columns = SalesReturn::gridColumns(s);
    // Checked before any indexing, because the column constants below are used as positions in
    // this list.
    QCOMPARE(columns.size(), SalesGrid::kColumnCount);
    // A hidden column stays in the list with width 0, so the positions of the others do not move.
    for (int n : hidden)
        QCOMPARE(columns[n].width, 0);
    for (int n : shown)
        QVERIFY2(columns[n].width > 0, qPrintable(QString::number(n)));
    QCOMPARE(columns[SalesGrid::kDiscRate].caption, discCaption);
    // Excise and education cess shown; no higher-education cess, no challan column on a return.
    QVERIFY(columns[SalesGrid::kExciseValue].width > 0);
    QVERIFY(columns[SalesGrid::kEcValue].width > 0);
    QCOMPARE(columns[25].width, 0);
    QCOMPARE(columns[SalesGrid::kHECessValue].width, 0);
    QCOMPARE(columns[SalesGrid::kChallanNo].width, 0);
}

// The sum of the two quantities decides: 0 + 1 passes, while 2 + -2 = 0 is refused. A row without
// a product is not refused even with both at 0.
void TstSalesReturn::lineCheck_data()
{
    QTest::addColumn<bool>("hasProduct");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("freeQty");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no product") << false << 0.0 << 0.0 << false;
    QTest::newRow("both 0") << true << 0.0 << 0.0 << true;
    QTest::newRow("free quantity alone") << true << 0.0 << 1.0 << false;
    QTest::newRow("negative free quantity cancels") << true << 2.0 << -2.0 << true;
    QTest::newRow("quantity") << true << 0.5 << 0.0 << false;
}

void TstSalesReturn::lineCheck()
{
    QFETCH(bool, hasProduct);
    QFETCH(double, qty);
    QFETCH(double, freeQty);
    QFETCH(bool, refused);
    const Refusal r = SalesReturn::lineCheck(hasProduct, qty, freeQty);
    // When nothing is refused, text and title must both be empty.
    QCOMPARE(r.text, refused ? QString(SalesReturn::kLineQuantity) : QString());
    QCOMPARE(r.title, refused ? QStringLiteral("Validation message") : QString());
}

// Each row breaks at most one rule, and the expected values name the message, its title, the
// control to focus and the grid row, counted from 0, or -1 when no line is at fault.
void TstSalesReturn::holdChecks_data()
{
    QTest::addColumn<qint64>("party");
    QTest::addColumn<qint64>("docNo");
    QTest::addColumn<int>("salesAccount"); // -1 boxes hidden, else shown with this key
    QTest::addColumn<QList<qint64>>("batches");
    QTest::addColumn<bool>("batchWise");
    QTest::addColumn<int>("dueDays");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("row");

    // Titles are compared letter for letter, and the same-batch row expects a capital M in
    // "Validation Message", so this constant cannot serve there.
    const QString v = QStringLiteral("Validation message");
    // Batch 4 holds 2, batch 5 holds 1.99, batch 7 holds 10; every line takes 2.
    QTest::newRow("passes") << qint64(31) << qint64(1) << -1 << QList<qint64>{4, 0, 0, 7} << true << 0
                            << QString() << QString() << QString() << -1;
    QTest::newRow("no party") << qint64(0) << qint64(1) << -1 << QList<qint64>{} << true << 0
                              << QString(SalesReturnHold::kNoParty) << v << QString("TxtParty") << -1;
    QTest::newRow("no number") << qint64(31) << qint64(0) << -1 << QList<qint64>{} << true << 0
                               << QString(SalesReturnHold::kNoNumber) << v << QString("txtDocNo") << -1;
    QTest::newRow("sales account shown, none chosen")
        << qint64(31) << qint64(1) << 0 << QList<qint64>{} << true << 0
        << QString(SalesReturnHold::kNoSalesAccount) << QString("Message") << QString("txtActCode") << -1;
    QTest::newRow("sales account shown and chosen") << qint64(31) << qint64(1) << 5 << QList<qint64>{} << true
                                                    << 0 << QString() << QString() << QString() << -1;
    // The repeat is reported, not the first use: batch 4 stands on rows 0 and 2, and row 2 is
    // expected. In the passing row two lines with batch 0 do not count as a repeat.
    QTest::newRow("one batch on two lines")
        << qint64(31) << qint64(1) << -1 << QList<qint64>{4, 7, 4} << true << 0
        << QString(SalesReturnHold::kSameBatch) << QString("Validation Message") << QString("Fg") << 2;
    // Row 0 takes 2 of the 2 held by batch 4 and passes, so taking exactly what is held is
    // allowed. Row 1 wants 2 of 1.99 and is refused.
    QTest::newRow("batch short by a paisa")
        << qint64(31) << qint64(1) << -1 << QList<qint64>{4, 5} << true << 0
        << QString(SalesReturnHold::kBatchShort) << QString("Message") << QString("Fg") << 1;
    QTest::newRow("batch short, stock not batch-wise")
        << qint64(31) << qint64(1) << -1 << QList<qint64>{4, 5} << false << 0 << QString() << QString()
        << QString() << -1;
    QTest::newRow("due date a day before the date")
        << qint64(31) << qint64(1) << -1 << QList<qint64>{} << true << -1
        << QString(SalesReturnHold::kDueDate) << v << QString("DTPDueDate") << -1;
}

void TstSalesReturn::holdChecks()
{
    QFETCH(qint64, party);
    QFETCH(qint64, docNo);
    QFETCH(int, salesAccount);
    QFETCH(QList<qint64>, batches);
    QFETCH(bool, batchWise);
    QFETCH(int, dueDays);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    QFETCH(int, row);
    SalesReturnHold::Entered e = salesReturnEntered(docNo, batches);
    e.partyId = party;
    e.salesAccountShown = salesAccount >= 0;
    // Turns the row's -1 for hidden boxes into a key of 0, the same as none chosen;
    // salesAccountShown is what tells the two apart.
    e.salesAccountId = qMax(salesAccount, 0);
    e.batchWise = batchWise;
    e.date = QDate(2024, 4, 10);
    e.dueDate = e.date.addDays(dueDays);
    const QHash<qint64, double> held{{4, 2.0}, {5, 1.99}, {7, 10.0}};
    // Stock comes through a callback, so no database is needed. A batch not in the table reads as
    // 0 held.
    const Refusal r = SalesReturnHold::check(e, [&held](qint64 batch) { return held.value(batch); });
    QCOMPARE(r.text, message);
    QCOMPARE(r.title, title);
    QCOMPARE(r.focus, focus);
    QCOMPARE(r.row, row);
    QCOMPARE(bool(r), !message.isEmpty());
}

// The return's party is 31 throughout. On credit the challan must belong to that party; for cash
// it must belong to account 1, so even the party's own challan is refused.
void TstSalesReturn::challanPartyCheck_data()
{
    using Payment = SalesReturnHold::Entered::Payment;
    QTest::addColumn<int>("payment");
    QTest::addColumn<qint64>("challan");      // the attached challan; 0 none
    QTest::addColumn<qint64>("challanParty"); // its Act1Id
    QTest::addColumn<bool>("refused");
    QTest::newRow("credit, the party's challan") << int(Payment::Credit) << qint64(9) << qint64(31) << false;
    QTest::newRow("credit, another party's challan")
        << int(Payment::Credit) << qint64(9) << qint64(40) << true;
    QTest::newRow("cash, a cash challan") << int(Payment::Cash) << qint64(9) << qint64(1) << false;
    QTest::newRow("cash, the party's challan") << int(Payment::Cash) << qint64(9) << qint64(31) << true;
    QTest::newRow("neither chosen: not compared")
        << int(Payment::Neither) << qint64(9) << qint64(40) << false;
    QTest::newRow("no challan") << int(Payment::Credit) << qint64(0) << qint64(40) << false;
}

void TstSalesReturn::challanPartyCheck()
{
    QFETCH(int, payment);
    QFETCH(qint64, challan);
    QFETCH(qint64, challanParty);
    QFETCH(bool, refused);
    // No lines, a number, a party and a due date equal to the date: the other checks have nothing
    // to refuse, which leaves the challan to decide.
    SalesReturnHold::Entered e = salesReturnEntered(1, {});
    e.partyId = 31;
    e.date = QDate(2024, 4, 10);
    e.dueDate = e.date;
    e.challanId = challan;
    e.payment = SalesReturnHold::Entered::Payment(payment);
    QList<qint64> asked;
    // The stock lookup is passed empty, as there are no lines to look up. The second callback
    // records each challan it is asked about.
    const Refusal r = SalesReturnHold::check(e, {}, [&](qint64 id) {
        asked << id;
        return challanParty;
    });
    QCOMPARE(bool(r), refused);
    if (refused) {
        QCOMPARE(r.text, QStringLiteral("Party Name of DC and Sales Invoice is not matching."));
        QCOMPARE(r.title, QStringLiteral("Validation Message"));
        QCOMPARE(r.focus, QStringLiteral("CmbParty"));
    }
    // The challan's party must be looked up exactly once, and not at all when there is no challan
    // or neither payment is chosen.
    QCOMPARE(asked, challan > 0 && payment != int(SalesReturnHold::Entered::Payment::Neither)
                        ? QList<qint64>{challan}
                        : QList<qint64>{});
}

// Joins the two sources of a held return: party, salesman, cash and stock flags come from the
// bill; number, prefix, narration, lines and footer from what was entered.
void TstSalesReturn::holdValue()
{
    SalesReturnHold::BillSide bill;
    bill.date = QDate(2026, 4, 10);
    bill.cash = true;
    bill.noStockUpdate = true;
    bill.party = {31, QStringLiteral("C31"), QStringLiteral("Ravi Traders")};
    bill.salesman.id = 40;
    // The return already posted with the bill; its key must come back as replacesId.
    bill.postedReturnId = 12;
    SalesReturnHold::Entered e = salesReturnEntered(4, {0, 0});
    // Spaces around the prefix are expected to be trimmed off.
    e.prefix = QStringLiteral(" R ");
    const SalesReturnHold::Hold h = SalesReturnHold::hold(bill, e);
    QCOMPARE(h.replacesId, qint64(12));
    QCOMPARE(h.net(), 200.0);
    QCOMPARE(h.value.header.prefix, QStringLiteral("R"));
    QCOMPARE(h.value.header.docNo, qint64(4));
    QCOMPARE(h.value.header.partyId, qint64(31));
    QCOMPARE(h.value.header.partyName, QStringLiteral("Ravi Traders"));
    QCOMPARE(h.value.header.salesmanId, qint64(40));
    QCOMPARE(h.value.header.salesAccountId, qint64(2)); // the default sales account
    QVERIFY(h.value.header.cash);
    QVERIFY(h.value.header.noStockUpdate);
    QCOMPARE(h.value.header.narration, QStringLiteral("Damaged"));
    // Dated by the bill's save, as the bill is.
    QVERIFY(!h.value.header.date.isValid());
    QCOMPARE(h.value.lines.size(), 2);
    QCOMPARE(h.value.lines[1].value(SalesGrid::kSerial), QStringLiteral("2"));
    // The entered footer holds the tax type as the number 2, and the held value carries it as
    // text.
    QCOMPARE(h.value.footer.taxKind, QStringLiteral("2"));
    QCOMPARE(h.value.footer.net, 200.0);
}

// The value is bill less return and keeps its sign, so 200 - 300 gives -100. "Payable" appears
// only when the bill is the larger; equal or negative differences have no caption.
void TstSalesReturn::difference_data()
{
    QTest::addColumn<double>("billNet");
    QTest::addColumn<double>("returnNet");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("bill above the return") << 1000.10 << 300.05 << 700.05 << QString("Payable");
    QTest::newRow("equal") << 300.0 << 300.0 << 0.0 << QString();
    QTest::newRow("return above the bill") << 200.0 << 300.0 << -100.0 << QString();
}

void TstSalesReturn::difference()
{
    QFETCH(double, billNet);
    QFETCH(double, returnNet);
    QFETCH(double, value);
    QFETCH(QString, caption);
    const SalesReturnHold::Difference d = SalesReturnHold::difference(billNet, returnNet);
    QCOMPARE(d.value, value);
    QCOMPARE(d.caption, caption);
}

// Each level holds a whole number beside the exact rate as text, here 119 beside "118.75". The
// lookup must answer from the text, as 119 would change the price.
void TstSalesReturn::levelRateIsExact()
{
    const QList<Entry::PriceLevels::Level> levels{
        {QStringLiteral("Std: 120.5"), 120, QStringLiteral("120.5")},
        {QStringLiteral("B: 118.75"), 119, QStringLiteral("118.75")}};
    QCOMPARE(Entry::PriceLevels::levelValue(levels, QStringLiteral("B")), 118.75);
    // The key "S" finds the level labelled "Std", and a key without a level, such as "C", gives 0.
    QCOMPARE(Entry::PriceLevels::levelValue(levels, QStringLiteral("S")), 120.5);
    QCOMPARE(Entry::PriceLevels::levelValue(levels, QStringLiteral("C")), 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstSalesReturn)
#include "tst_salesreturn.moc"
