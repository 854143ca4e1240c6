// The purchase grid's rules without a window: the key refused on a line without a product or with a
// quantity but no amount, the silent refusals of the figure columns on Enter and the tax type's
// message, the line's figures after an entry, and the check of a line the cursor leaves.
#include "PurchaseColumnRules.h"
#include "PurchaseGrid.h"
#include "TestMain.h"

#include <QTest>

using namespace PurchaseGrid;

namespace {

// One line: product 7, quantity 4, rate 25.00, amount 100.00; the cells named in `set` replace those.
Documents::GridRows* columnRulesLine(const QList<QPair<int, QString>>& set, QObject* owner,
                                     const Purchase::PurchaseSettings& settings = {})
{
    // `owner` takes the rows, so no test deletes them itself. The columns are built from the same
    // settings a test later hands to the rules, so the line and the rule agree on the layout; a
    // test that names no settings gets the defaults.
    auto* rows = new Documents::GridRows(PurchaseGrid::columns(settings, false), owner);
    // Sized to the full column count so that any column constant can index it. Cells not filled
    // below stay empty, among them the product's name, the document quantity and the tax type, and
    // several rows of the tables depend on that.
    QStringList cells(kColumnCount);
    cells[kProductId] = QStringLiteral("7");
    cells[kQty] = QStringLiteral("4");
    cells[kRate] = QStringLiteral("25.00");
    cells[kAmount] = QStringLiteral("100.00");
    cells[kTotal] = QStringLiteral("100.00");
    // Applied last, so a pair in `set` beats the defaults and a later pair beats an earlier one
    // for the same column. Nothing is recalculated: with the amount set to "0.00" the total still
    // reads 100.00, which lets a test hold one figure wrong while the others stay plausible.
    for (const auto& [col, text] : set)
        cells[col] = text;
    // The line becomes row 0, the row every test asks about.
    rows->appendLine(cells);
    return rows;
}

// Folds a refusal into one string so that a table row can state its expected answer as text:
// "taken", "silent" for a refusal without a message, or title and text joined by a bar. The title
// is part of the comparison, so "Validation Message" and "Validation message" are different
// answers.
QString columnRulesText(const Documents::Refusal& r)
{
    // Tested first, because an accepted entry must not be read as a silent refusal merely for
    // having no text.
    if (!r.refused())
        return QStringLiteral("taken");
    // A silent refusal drops its title, so these tests would not notice one that carries a title
    // without a text.
    return r.text.isEmpty() ? QStringLiteral("silent") : r.title + QLatin1Char('|') + r.text;
}

} // namespace

// Each test slot is run by Qt once for every row of its `_data` slot, and each run builds its own
// line, so no row sees what another left behind. The tests call the rules directly on the rows; no
// grid widget takes part.
class TstPurchaseColumnRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows for whether a key may open a cell. The rule has to go by the product's id: the name
    // cell is empty in all of these rows, and those with id 7 still pass the product check.
    void keys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("answer");
        QTest::newRow("discount with quantity and amount") << int(kDiscRate) << "4"
                                                           << "100.00"
                                                           << "7"
                                                           << "taken";
        // Quantity 4 with amount 0.00 blocks the cell until the line has an amount.
        QTest::newRow("discount with quantity, no amount") << int(kDiscRate) << "4"
                                                           << "0.00"
                                                           << "7"
                                                           << "Validation Message|Amount can not be zero.";
        // An empty amount counts as zero, and the block reaches a text column too, not just the
        // figures.
        QTest::newRow("remarks with quantity, no amount") << int(kRemarks) << "4"
                                                          << ""
                                                          << "7"
                                                          << "Validation Message|Amount can not be zero.";
        // The amount cell must stay open in this state, or the missing amount could never be
        // typed.
        QTest::newRow("the amount itself opens") << int(kAmount) << "4"
                                                 << "0.00"
                                                 << "7"
                                                 << "taken";
        // Without a quantity a zero amount is no obstacle; it is the pair of quantity and no
        // amount that is refused.
        QTest::newRow("no quantity, no amount") << int(kDiscRate) << "0"
                                                << "0.00"
                                                << "7"
                                                << "taken";
        // The empty id alone decides here, and the message's title is spelled with a small m,
        // unlike the amount's.
        QTest::newRow("no product") << int(kQty) << ""
                                    << ""
                                    << ""
                                    << "Validation message|Please select the product first.";
        // The product cell is exempt, since it is where the line gets its product.
        QTest::newRow("the name of a line without product") << int(kProduct) << ""
                                                            << ""
                                                            << ""
                                                            << "taken";
    }
    void keys()
    {
        QFETCH(int, col);
        QFETCH(QString, qty);
        QFETCH(QString, amount);
        QFETCH(QString, product);
        QFETCH(QString, answer);
        // Declared before the rows and destroyed at the end of the run, also when a failing
        // QCOMPARE returns early.
        QObject owner;
        Documents::GridRows* rows =
            columnRulesLine({{kQty, qty}, {kAmount, amount}, {kProductId, product}}, &owner);
        QCOMPARE(columnRulesText(PurchaseColumnRules::keyRefusal(*rows, 0, col)), answer);
    }

    // Rows for the text typed into a cell. It is passed beside the line and not stored in it, so
    // the rule judges the new text against the line's other cells.
    void entries_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<QString>("answer");
        QTest::newRow("rate 0") << int(kRate) << "0"
                                << "4"
                                << ""
                                << "silent";
        QTest::newRow("rate 12.5") << int(kRate) << "12.5"
                                   << "4"
                                   << ""
                                   << "taken";
        // The typed text is empty, not "0": an empty entry counts as zero and is refused.
        QTest::newRow("document quantity 0") << int(kDocQty) << ""
                                             << "4"
                                             << ""
                                             << "silent";
        // Unlike the document quantity, the received quantity has no lower bound; zero passes here
        // and -2 in the next row.
        QTest::newRow("received quantity 0") << int(kQty) << "0"
                                             << "4"
                                             << ""
                                             << "taken";
        QTest::newRow("received quantity below 0") << int(kQty) << "-2"
                                                   << "4"
                                                   << ""
                                                   << "taken";
        // The same typed 0 is refused or taken by the line's quantity: refused at 4, taken at 0 in
        // the next row.
        QTest::newRow("amount 0 on a line with quantity") << int(kAmount) << "0"
                                                          << "4"
                                                          << ""
                                                          << "silent";
        QTest::newRow("amount 0 without quantity") << int(kAmount) << "0"
                                                   << "0"
                                                   << ""
                                                   << "taken";
        QTest::newRow("discount below 0") << int(kDiscRate) << "-1"
                                          << "4"
                                          << ""
                                          << "silent";
        // The bound lies below zero, so 0 passes while -1 is refused; clearing a discount has to
        // remain possible.
        QTest::newRow("discount 0") << int(kDiscRate) << "0"
                                    << "4"
                                    << ""
                                    << "taken";
        QTest::newRow("sales rate below 0") << int(kSalesRate) << "-3"
                                            << "4"
                                            << ""
                                            << "silent";
        QTest::newRow("tax rate without tax type") << int(kTaxRate) << "5"
                                                   << "4"
                                                   << ""
                                                   << "Validation message|Please select the tax type.";
        // A tax type id of "0" means no tax type, just as the empty cell of the row above does.
        QTest::newRow("tax value without tax type") << int(kTaxValue) << "5"
                                                    << "4"
                                                    << "0"
                                                    << "Validation message|Please select the tax type.";
        // Once a type is set the rate itself is not checked, so even -5 is taken.
        QTest::newRow("tax rate with a tax type, no lower bound") << int(kTaxRate) << "-5"
                                                                  << "4"
                                                                  << "1"
                                                                  << "taken";
        QTest::newRow("MRP takes anything") << int(kMrp) << "-5"
                                            << "4"
                                            << ""
                                            << "taken";
    }
    void entries()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, qty);
        QFETCH(QString, taxType);
        QFETCH(QString, answer);
        QObject owner;
        // Only quantity and tax type vary; the line keeps rate 25.00 and amount 100.00, so a
        // refusal of a typed 0 comes from the typed text and not from the stored cell.
        Documents::GridRows* rows = columnRulesLine({{kQty, qty}, {kTaxTypeId, taxType}}, &owner);
        QCOMPARE(columnRulesText(PurchaseColumnRules::entryRefusal(*rows, 0, col, typed)), answer);
    }

    // The cells after an entry: quantity, rate, amount, discount; an amount without quantity. Only
    // the cells whose figure changed are written again.
    void figures_data()
    {
        QTest::addColumn<int>("discOpt"); // the line discount: 1 on the amount, 0 left as it is
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("cell"); // the edited cell's stored text
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("cells"); // rate|amount|disc %|disc value|total|short
        // 6 x 25.00 = 150.00 for amount and total. The document quantity is empty and counts as 0,
        // so the shortage is 0 - 6 = -6.00. The discount cells stay empty instead of turning into
        // zeros.
        QTest::newRow("quantity") << 1 << int(kQty) << "6"
                                  << "6"
                                  << "25.00|150.00|||150.00|-6.00";
        // 4 x 12.50 = 50.00. The shortage stays empty because a rate entry does not touch it.
        QTest::newRow("rate") << 1 << int(kRate) << "12.50"
                              << "4"
                              << "12.50|50.00|||50.00|";
        // The calculation runs backwards: 90.00 / 4 = 22.50, and the typed amount stands.
        QTest::newRow("amount gives the rate") << 1 << int(kAmount) << "90.00"
                                               << "4"
                                               << "22.50|90.00|||90.00|";
        // 12.5 % of 100.00 is 12.50, leaving 87.50. The rate keeps its four decimals because the
        // edited cell is not rewritten.
        QTest::newRow("discount rate on the amount") << 1 << int(kDiscRate) << "12.5000"
                                                     << "4"
                                                     << "25.00|100.00|12.5000|12.50|87.50|";
        // The percentage is derived from the value: 20.00 of 100.00 gives 20.00, here with two
        // decimals.
        QTest::newRow("discount value on the amount") << 1 << int(kDiscValue) << "20.00"
                                                      << "4"
                                                      << "25.00|100.00|20.00|20.00|80.00|";
        // Without a discount option the line's discount value is left as it was.
        QTest::newRow("discount rate, no option") << 0 << int(kDiscRate) << "12.5000"
                                                  << "4"
                                                  << "25.00|100.00|12.5000||100.00|";
        // The percentage stays empty, yet the total still takes the value off: 100.00 - 20.00 =
        // 80.00. In the row above the value was empty, so the total stayed at 100.00.
        QTest::newRow("discount value, no option") << 0 << int(kDiscValue) << "20.00"
                                                   << "4"
                                                   << "25.00|100.00||20.00|80.00|";
        // With quantity 0 the typed 90.00 is replaced by 0 and the rate keeps its 25.00 instead of
        // being divided by zero. The zeros are written as "0", not "0.00", and the comparison is
        // on the exact text.
        QTest::newRow("amount without quantity is dropped") << 1 << int(kAmount) << "90.00"
                                                            << "0"
                                                            << "25.00|0||0|0|";
        // 10 - 4 = 6.00 short; rate, amount and total are those the line started with.
        QTest::newRow("document quantity: the shortage only") << 1 << int(kDocQty) << "10.00"
                                                              << "4"
                                                              << "25.00|100.00|||100.00|6.00";
    }
    void figures()
    {
        QFETCH(int, discOpt);
        QFETCH(int, col);
        QFETCH(QString, cell);
        QFETCH(QString, qty);
        QFETCH(QString, cells);
        Purchase::PurchaseSettings settings;
        settings.intDiscOpt = discOpt;
        QObject owner;
        // The edited cell already holds its new text when the rule runs. For the quantity row
        // `col` is the quantity itself, so `qty` and `cell` name the same column and must carry
        // the same figure.
        Documents::GridRows* rows = columnRulesLine({{kQty, qty}, {col, cell}}, &owner, settings);
        PurchaseColumnRules::afterEntry(*rows, 0, col, settings, {});
        QStringList got;
        // This order has to match the `cells` column of the data; an empty cell shows as nothing
        // between two bars.
        for (int c : {kRate, kAmount, kDiscRate, kDiscValue, kTotal, kShortQty})
            got << rows->text(0, c);
        QCOMPARE(got.join(QLatin1Char('|')), cells);
    }

    // Rows for the check of a whole line. A layout of 2 stands for one quantity column and 0 for
    // two, and only the former makes the two quantities answer for each other.
    void leavingALine_data()
    {
        QTest::addColumn<int>("qtyLayout");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("freeQty");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a whole line") << 0 << "4"
                                      << ""
                                      << "100.00"
                                      << "7"
                                      << "taken";
        // The check reads the total: the amount cell still holds 100.00 here.
        QTest::newRow("quantity without total")
            << 0 << "4"
            << ""
            << "0.00"
            << "7"
            << "Validation message|Amount should not be less than or zero.";
        QTest::newRow("one quantity column, both quantities 0")
            << 2 << "0"
            << "0"
            << "0.00"
            << "7"
            << "Message|Qty and Free Qty both can not be zero.";
        // The same zeros as above pass under layout 0, and the zero total is accepted because
        // there is no quantity.
        QTest::newRow("two quantity columns, both 0") << 0 << "0"
                                                      << "0"
                                                      << "0.00"
                                                      << "7"
                                                      << "taken";
        // A free quantity of 3 is enough for the line, and goods received free need no total.
        QTest::newRow("one quantity column, free quantity only") << 2 << "0"
                                                                 << "3"
                                                                 << "0.00"
                                                                 << "7"
                                                                 << "taken";
        // The figures that were refused under layout 2 pass once the product is gone, so a line
        // without a product is not checked further.
        QTest::newRow("no product") << 2 << "0"
                                    << "0"
                                    << "0.00"
                                    << ""
                                    << "taken";
    }
    void leavingALine()
    {
        QFETCH(int, qtyLayout);
        QFETCH(QString, qty);
        QFETCH(QString, freeQty);
        QFETCH(QString, total);
        QFETCH(QString, product);
        QFETCH(QString, answer);
        Purchase::PurchaseSettings settings;
        settings.intQtyLayout = qtyLayout;
        QObject owner;
        // The settings go into the columns here and into the rule below, so both work with the
        // same quantity layout.
        Documents::GridRows* rows = columnRulesLine(
            {{kQty, qty}, {kFreeQty, freeQty}, {kTotal, total}, {kProductId, product}}, &owner, settings);
        QCOMPARE(columnRulesText(PurchaseColumnRules::rowRefusal(*rows, 0, settings)), answer);
        // The blank last row always passes.
        QVERIFY(PurchaseColumnRules::rowRefusal(*rows, 1, settings).ok());
    }
};

// The .moc include has to follow because the Q_OBJECT class is declared in this .cpp and not in a
// header.
ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseColumnRules)
#include "tst_purchasecolumnrules.moc"
