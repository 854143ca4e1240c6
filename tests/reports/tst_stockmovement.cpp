// The stock movement build: quantities by the chosen kinds, the rate bases, sales, excess and
// shortage, the filters, the kinds of "Transaction option" and the template a run prints with.
#include "HeldRowsCheck.h"
#include "StockFixture.h"
#include "StockMovement.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using StockMovementOptions = StockMovement::Options;

namespace {

// Runs one build and reads its rows back from the work file. build() is an argument of readRows(),
// so it has finished and returned the run's id before any row is read, and the session lives until
// the read is over.
QList<StockMovement::Row> stockMovementRun(const StockFixture& fx, const StockMovementOptions& o)
{
    StockMovement::Session s;
    return StockMovement::readRows(fx.files.work, StockMovement::build(s, o, fx.files));
}

// Keeps the order of the rows, so a comparison with the result checks the sorting as well as the
// selection.
QStringList stockMovementNames(const QList<StockMovement::Row>& rows)
{
    QStringList out;
    for (const StockMovement::Row& r : rows)
        out << r.prdName;
    return out;
}

} // namespace

// Qt Test calls a slot named X_data before X and then runs X once for each row of that table, so
// the two names must change together. The tests share no state: a slot that needs data makes its
// own TestDb and StockFixture, which lets a test alter the masters or the options without touching
// the next one.
class TstStockMovement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void quantitiesOfTheMonth();
    void quantitiesOnEntryDays_data();
    void quantitiesOnEntryDays();
    void codeLists_data();
    void codeLists();
    void rateBases_data();
    void rateBases();
    void salesExcessShortage();
    void filters_data();
    void filters();
    void transactionOptions();
    void locationAndSupplier();
    void templates_data();
    void templates();
    void heldRowsAreWhatTheTableGets_data();
    void heldRowsAreWhatTheTableGets();
};

// Fixes the row order that later tests index into: main group, sub group, then product name. That
// is why COPPER WIRE comes last, after both FERROUS products, and why rows[2] is STEEL ROD
// elsewhere.
void TstStockMovement::quantitiesOfTheMonth()
{
    TestDb t;
    // The fixture is built on t, so t is declared first and is destroyed last.
    StockFixture fx(t);
    QStringList shown;
    for (const StockMovement::Row& r : stockMovementRun(fx, StockFixture::movementMay())) {
        // The call with five texts fills %1 to %5 at once; each later call fills the lowest marker
        // left, so the order of the calls is the order of the columns.
        shown << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(r.prdMnGrp, r.prdSubGrp, r.prdName, r.prdCode, r.unit)
                     .arg(r.opQty)
                     .arg(r.rctQty)
                     .arg(r.isuQty)
                     .arg(r.clStk);
        // Every kind that moved is in the default lists: the columns add up.
        QCOMPARE(r.opQty, r.clStk - r.rctQty + r.isuQty);
        // This run does not switch on withValue, so no rate is filled in; rateBases() gets 100 for
        // the same Steel Rod once it is on.
        QCOMPARE(r.rate, 0.0);
    }
    // Steel Rod adds up as 40 + 22 - 35 = 27. A product with neither stock nor movement still gets
    // a row (IRON SHEET), and closing stock may go below zero (COPPER WIRE: 0 + 0 - 4). The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(shown, (QStringList{"HARDWARE|FASTENERS|BOLT|BT4|Kg|500|0|0|500",
                                 "METALS|FERROUS|IRON SHEET|IS3|Kg|0|0|0|0",
                                 "METALS|FERROUS|STEEL ROD|SR1|Kg|40|22|35|27",
                                 "METALS|NON FERROUS|COPPER WIRE|CW2|Mtr|0|0|4|-4"}));
    // An empty group list selects nothing; it does not mean "all groups".
    StockMovementOptions none = StockFixture::movementMay();
    none.groups.clear();
    QCOMPARE(stockMovementRun(fx, none).size(), 0);
}

// Both ends of the range count. The first range has the purchase of its first day in the 22 and
// the shortage of its last day in the 35. In the second, the purchase has moved into the opening
// 60, and 60 + 2 - 30 closes at 32, before the later shortage of 5 brings it to 27.
void TstStockMovement::quantitiesOnEntryDays_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected"); // name|opening|receipts|issues|closing
    // From the purchase's day to the shortage's: Steel Rod 50 - 10 before, in 20 + 2, out 30 + 5.
    QTest::newRow("3 May to 20 May") << QDate(2023, 5, 3) << QDate(2023, 5, 20)
                                     << QStringList{"BOLT|500|0|0|500", "IRON SHEET|0|0|0|0",
                                                    "STEEL ROD|40|22|35|27", "COPPER WIRE|0|0|4|-4"};
    // The sale and the excess of 10 May alone: Steel Rod 50 - 10 + 20 before.
    QTest::newRow("10 May alone") << QDate(2023, 5, 10) << QDate(2023, 5, 10)
                                  << QStringList{"BOLT|500|0|0|500", "IRON SHEET|0|0|0|0",
                                                 "STEEL ROD|60|2|30|32", "COPPER WIRE|0|0|4|-4"};
}

void TstStockMovement::quantitiesOnEntryDays()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, expected);
    TestDb t;
    StockFixture fx(t);
    StockMovementOptions o = StockFixture::movementMay();
    // Only the dates differ from the May options, so a changed figure comes from the range alone.
    o.from = from;
    o.to = to;
    QStringList shown;
    for (const StockMovement::Row& r : stockMovementRun(fx, o))
        shown << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r.prdName)
                     .arg(r.opQty)
                     .arg(r.rctQty)
                     .arg(r.isuQty)
                     .arg(r.clStk);
    // Comparing the whole list also catches a missing, extra or misplaced product.
    QCOMPARE(shown, expected);
}

// The lists decide only what the receipts and issues columns show. Opening and closing stay 40 and
// 27 in each case, so with one list given the columns no longer add up: 40 + 0 - 30 is 10, not 27.
void TstStockMovement::codeLists_data()
{
    QTest::addColumn<QString>("receipts");
    QTest::addColumn<QString>("issues");
    QTest::addColumn<QString>("steelRod"); // opening|receipts|issues|closing over May
    // Neither list: the default kinds, purchase and excess in, sale and shortage out.
    QTest::newRow("no lists") << QString() << QString() << "40|22|35|27";
    // One list given: the other side counts nothing.
    QTest::newRow("sales only") << QString() << "'SALE'"
                                << "40|0|30|27";
    // 20 and not 22, because the excess of 2 is another kind. The quotes are part of the list's
    // text.
    QTest::newRow("purchases only") << "'PURC'" << QString() << "40|20|0|27";
}

void TstStockMovement::codeLists()
{
    QFETCH(QString, receipts);
    QFETCH(QString, issues);
    QFETCH(QString, steelRod);
    TestDb t;
    StockFixture fx(t);
    StockMovementOptions o = StockFixture::movementMay();
    // Receipts come first, then issues; both are plain strings, so swapping them would still
    // compile.
    o.codes = {receipts, issues};
    const QList<StockMovement::Row> rows = stockMovementRun(fx, o);
    // A failed QCOMPARE leaves the test function, so this check also guards the rows[2] below.
    QCOMPARE(rows.size(), 4);
    const StockMovement::Row& r = rows[2];
    QCOMPARE(r.prdName, QString("STEEL ROD"));
    QCOMPARE(QStringLiteral("%1|%2|%3|%4").arg(r.opQty).arg(r.rctQty).arg(r.isuQty).arg(r.clStk), steelRod);
}

// The rates follow the row order of the listing, and a product without a rate on the chosen basis
// shows 0. The expected figures keep the bases apart: Steel Rod is 100 by its last purchase, 55 by
// its last sale and 40 by the master.
void TstStockMovement::rateBases_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<QList<double>>("rates"); // Bolt, Iron Sheet, Steel Rod, Copper Wire
    using B = StockMovement::RateBasis;
    // The last purchase line's rate; else the goods received; else the opening stock rate.
    QTest::newRow("last purchase") << int(B::LastPurchase) << QList<double>{2, 0, 100, 0};
    // No fallback for sales rates.
    QTest::newRow("last sales") << int(B::LastSales) << QList<double>{0, 0, 55, 100};
    // Copper Wire has 80 here but 0 under "last purchase", so that basis does not fall back on the
    // master's rate.
    QTest::newRow("master purchase") << int(B::MasterPurchase) << QList<double>{2, 0, 40, 80};
    // Steel Rod stays 0 although it was sold at 55: the master's sales rate is not filled from the
    // sales.
    QTest::newRow("master sales") << int(B::MasterSales) << QList<double>{0, 0, 0, 120};
    // 100 less 10 % is 90, plus 5 % tax is 94.5: compounded.
    QTest::newRow("revised purchase") << int(B::RevisedPurchase) << QList<double>{2, 0, 94.5, 0};
}

void TstStockMovement::rateBases()
{
    QFETCH(int, basis);
    QFETCH(QList<double>, rates);
    TestDb t;
    StockFixture fx(t);
    StockMovementOptions o = StockFixture::movementMay();
    o.withValue = true;
    // The table carries the enum as an int, so it is cast back here.
    o.basis = StockMovement::RateBasis(basis);
    QList<double> got;
    for (const StockMovement::Row& r : stockMovementRun(fx, o))
        got << r.rate;
    QCOMPARE(got, rates);
}

// These columns break down quantities that the main ones already hold: Steel Rod's sale of 30 and
// shortage of 5 make up its issues of 35, and the excess of 2 is part of its receipts of 22.
void TstStockMovement::salesExcessShortage()
{
    TestDb t;
    StockFixture fx(t);
    StockMovementOptions o = StockFixture::movementMay();
    o.salesQuantity = true;
    o.excessShortage = true;
    const QList<StockMovement::Row> rows = stockMovementRun(fx, o);
    QCOMPARE(rows[2].prdName, QString("STEEL ROD"));
    QCOMPARE(rows[2].salQty, 30.0);
    QCOMPARE(rows[2].salRate, 55.0);
    QCOMPARE(rows[2].salQty * rows[2].salRate, 1650.0);
    QCOMPARE(rows[2].excQty, 2.0);
    QCOMPARE(rows[2].shrtQty, 5.0);
    QCOMPARE(rows[3].salQty, 4.0);
    QCOMPARE(rows[3].salRate, 100.0);
    QCOMPARE(rows[3].excQty, 0.0);
    // Bolt was not sold, so its sales rate is 0.
    QCOMPARE(rows[0].salRate, 0.0);
}

// compare matters only with FilterQuantity, where 1 is "less than" and 2 "greater than"; the other
// cases pass 0.
void TstStockMovement::filters_data()
{
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("compare");
    QTest::addColumn<double>("qty");
    QTest::addColumn<int>("movement");
    QTest::addColumn<QStringList>("products");
    using C = StockMovement::Closing;
    using M = StockMovement::Movement;
    // Movement on one side is enough: Copper Wire has issues but no receipts.
    QTest::newRow("moved only") << int(C::All) << 0 << 0.0 << int(M::MovedOnly)
                                << QStringList{"STEEL ROD", "COPPER WIRE"};
    QTest::newRow("non-moving only") << int(C::All) << 0 << 0.0 << int(M::NonMovingOnly)
                                     << QStringList{"BOLT", "IRON SHEET"};
    // A negative closing stock counts as zero.
    QTest::newRow("zero closing stock")
        << int(C::ZeroStock) << 0 << 0.0 << int(M::All) << QStringList{"IRON SHEET", "COPPER WIRE"};
    // The exact complement of the case above, so Copper Wire at -4 is left out here.
    QTest::newRow("non-zero closing stock")
        << int(C::NonZeroStock) << 0 << 0.0 << int(M::All) << QStringList{"BOLT", "STEEL ROD"};
    // An empty box is the quantity 0. This filter compares the real closing stock, so -4 passes as
    // less than 0, while Iron Sheet at exactly 0 does not.
    QTest::newRow("less than an empty box")
        << int(C::FilterQuantity) << 1 << 0.0 << int(M::All) << QStringList{"COPPER WIRE"};
    // The comparison is strict: Steel Rod closes at exactly 27 and is left out.
    QTest::newRow("greater than 27") << int(C::FilterQuantity) << 2 << 27.0 << int(M::All)
                                     << QStringList{"BOLT"};
}

void TstStockMovement::filters()
{
    QFETCH(int, closing);
    QFETCH(int, compare);
    QFETCH(double, qty);
    QFETCH(int, movement);
    QFETCH(QStringList, products);
    TestDb t;
    StockFixture fx(t);
    StockMovementOptions o = StockFixture::movementMay();
    o.closing = StockMovement::Closing(closing);
    o.compare = StockPosition::Compare(compare);
    o.quantity = qty;
    o.movement = StockMovement::Movement(movement);
    QCOMPARE(stockMovementNames(stockMovementRun(fx, o)), products);
}

// Follows the ticks through listsOf(), which turns them into quoted code lists, and
// ensureDefaults(), which changes the lists in place and fills them only when both are empty.
void TstStockMovement::transactionOptions()
{
    TestDb t;
    StockFixture fx(t);
    StockMovement::TransactionChoice sales;
    sales.salesInvoice = true;
    const StockMovement::CodeLists onlySales = StockMovement::listsOf(sales);
    QCOMPARE(onlySales.issues, QString("'SALE'"));
    QCOMPARE(onlySales.receipts, QString());
    StockMovementOptions o = StockFixture::movementMay();
    o.codes = onlySales;
    const QList<StockMovement::Row> rows = stockMovementRun(fx, o);
    // Steel Rod did receive 22 in May, but an empty receipts list beside a filled issues list
    // counts nothing.
    QCOMPARE(rows[2].rctQty, 0.0);
    QCOMPARE(rows[2].isuQty, 30.0);
    QCOMPARE(rows[3].isuQty, 4.0);
    // Nothing ticked: both lists empty, and the next run counts the default kinds again.
    StockMovement::CodeLists none = StockMovement::listsOf({});
    // listsOf() adds no defaults itself; that is left to ensureDefaults().
    QVERIFY(none.receipts.isEmpty() && none.issues.isEmpty());
    StockMovement::ensureDefaults(none);
    // Compared as text, so the order of the codes and their quotes are fixed too.
    QCOMPARE(none.receipts, QString("'MRNS','PURC','SLRT','EXST','RPRD'"));
    QCOMPARE(none.issues, QString("'DLCH','SALE','PRRT','SHST','IPRD','ISSU'"));
    // One list left empty stays empty: its column is 0.
    StockMovement::CodeLists receiptsOnly = StockMovement::listsOf({.grn = true, .purchase = true});
    StockMovement::ensureDefaults(receiptsOnly);
    QCOMPARE(receiptsOnly.receipts, QString("'MRNS','PURC'"));
    QCOMPARE(receiptsOnly.issues, QString());
}

void TstStockMovement::locationAndSupplier()
{
    TestDb t;
    StockFixture fx(t);
    // A stored value with blanks matches its picked (trimmed) text, in any case.
    db::exec(fx.files.masters, "update PrdDetFld set PrdFldVal = ' Rack A ' where PrdId = 1");
    StockMovementOptions o = StockFixture::movementMay();
    o.locationWise = true;
    o.location = StockMovement::Location::Selected;
    o.locationText = "rack a";
    o.supplierId = 999; // not applied to a location-wise listing
    const QList<StockMovement::Row> rows = stockMovementRun(fx, o);
    QCOMPARE(stockMovementNames(rows), QStringList{"STEEL ROD"});
    // Trimming serves the match only; the row carries the location as stored, blanks included.
    QCOMPARE(rows[0].location, QString(" Rack A "));
    o.location = StockMovement::Location::All;
    // The supplier is still set to 999 here, and all four products are listed all the same.
    QCOMPARE(stockMovementRun(fx, o).size(), 4);
    StockMovementOptions bySupplier = StockFixture::movementMay();
    // This listing is not location-wise, so the supplier does narrow it.
    bySupplier.supplierId = 501;
    QCOMPARE(stockMovementNames(stockMovementRun(fx, bySupplier)), QStringList{"STEEL ROD"});
}

// The cases show which option wins. Location wise overrides the rest, even with value, sales and
// excess all on.
void TstStockMovement::templates_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("salesQty");
    QTest::addColumn<bool>("excess");
    QTest::addColumn<bool>("location");
    QTest::addColumn<QString>("name");
    QTest::newRow("detail") << false << false << false << false << false << "rptStkMnt.rpt";
    QTest::newRow("detail, value") << false << true << false << false << false << "rptStkMntValue.rpt";
    QTest::newRow("detail, sales qty") << false << true << true << false << false << "rptStkMntSalQty.rpt";
    QTest::newRow("detail, everything") << false << true << true << true << false << "rptStkMntWide.rpt";
    // The sales quantity is on here, yet the simple listing keeps its plain template.
    QTest::newRow("simple") << true << false << true << false << false << "rptStkMntSmpl.rpt";
    QTest::newRow("simple, value") << true << true << false << false << false << "rptStkMntSmplVal.rpt";
    QTest::newRow("location wise") << false << true << true << true << true << "rptstkloc.rpt";
}

void TstStockMovement::templates()
{
    QFETCH(bool, simple);
    QFETCH(bool, value);
    QFETCH(bool, salesQty);
    QFETCH(bool, excess);
    QFETCH(bool, location);
    QFETCH(QString, name);
    // The name depends on the options alone, so this test needs no database.
    StockMovementOptions o;
    o.simple = simple;
    o.withValue = value;
    o.salesQuantity = salesQty;
    o.excessShortage = excess;
    o.locationWise = location;
    QCOMPARE(StockMovement::templateName(o), name);
}

// Names are expected trimmed and in capitals, whatever the master holds: ' zinc ' shows as ZINC.
void TstStockMovement::heldRowsAreWhatTheTableGets_data()
{
    QTest::addColumn<QString>("kind");        // which of the window's choices
    QTest::addColumn<QStringList>("changes"); // to the masters before the build
    QTest::addColumn<QStringList>("shown");   // id and name of each held row, in its order
    QTest::newRow("detail") << "detail" << QStringList{}
                            << QStringList{"4 BOLT", "3 IRON SHEET", "1 STEEL ROD", "2 COPPER WIRE"};
    // A code and a unit stored '' stay '' and a group without a name (NULL) sorts before one of
    // blanks (shown ''); 'Z' before an accented capital.
    QTest::newRow("simple, stored blanks and names beyond ASCII")
        << "simple"
        << QStringList{"UPDATE PrdMst SET PrdName = '\u00e9clair', PrdCode = '' WHERE PrdId = 1",
                       "UPDATE PrdMst SET PrdName = ' zinc ' WHERE PrdId = 3",
                       "UPDATE UnitMst SET UnitSName = '' WHERE UnitId = 2",
                       "UPDATE PrdGrpMst SET PrdGrpName = NULL WHERE PrdGrpId = 21",
                       "UPDATE PrdGrpMst SET PrdGrpName = '  ' WHERE PrdGrpId = 22"}
        << QStringList{"4 BOLT", "3 ZINC", "1 \u00c9CLAIR", "2 COPPER WIRE"};
    QTest::newRow("location wise") << "location" << QStringList{}
                                   << QStringList{"4 BOLT", "3 IRON SHEET", "1 STEEL ROD", "2 COPPER WIRE"};
    QTest::newRow("value, sales, excess and shortage")
        << "every column" << QStringList{}
        << QStringList{"4 BOLT", "3 IRON SHEET", "1 STEEL ROD", "2 COPPER WIRE"};
    QTest::newRow("moved only") << "moved" << QStringList{} << QStringList{"1 STEEL ROD", "2 COPPER WIRE"};
    QTest::newRow("no group ticked") << "none" << QStringList{} << QStringList{};
}

void TstStockMovement::heldRowsAreWhatTheTableGets()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, shown);
    TestDb t;
    StockFixture fx(t);
    // The changes must be in the masters before anything is built, since the rows take their
    // names, codes and units from there.
    for (const QString& sql : changes)
        db::exec(fx.files.masters, sql);
    StockMovementOptions o = StockFixture::movementMay();
    o.simple = kind == "simple";
    o.locationWise = kind == "location";
    // A listing that is not location-wise uses Neither, so no location choice is left set.
    o.location = o.locationWise ? StockMovement::Location::All : StockMovement::Location::Neither;
    o.withValue = o.salesQuantity = o.excessShortage = kind == "every column";
    if (kind == "moved")
        o.movement = StockMovement::Movement::MovedOnly;
    if (kind == "none")
        o.groups.clear();
    // Every column of a row; a null text shows as ~ (NULL in the table), an empty one as nothing.
    const auto all = [](const StockMovement::Row& r) {
        // Null and empty strings compare equal in Qt and would join to the same text, so null gets
        // a mark of its own. Inside this lambda t is the helper, not the TestDb.
        const auto t = [](const QString& s) { return s.isNull() ? QStringLiteral("~") : s; };
        return QStringList{QString::number(r.prdId),
                           t(r.prdName),
                           t(r.prdCode),
                           t(r.prdSubGrp),
                           t(r.prdMnGrp),
                           t(r.location),
                           QString::number(r.opQty),
                           QString::number(r.clStk),
                           QString::number(r.rctQty),
                           QString::number(r.isuQty),
                           QString::number(r.rate),
                           t(r.unit),
                           QString::number(r.salQty),
                           QString::number(r.salRate),
                           QString::number(r.excQty),
                           QString::number(r.shrtQty),
                           QString::number(r.phyStk)}
            .join(u'|');
    };
    // Hands over the two ways to get the rows: held by a session through rows(), or written by
    // build() and read back by run id. Both use the same options and files, so any difference
    // between them comes from the path taken.
    HeldRowsCheck::check<StockMovement::Session>(
        fx.files.work, QStringLiteral("StkMnt"), shown,
        [&](StockMovement::Session& s) { return StockMovement::rows(s, o, fx.files); },
        [&](qint64 run) { return StockMovement::readRows(fx.files.work, run); },
        [&](StockMovement::Session& s) { return StockMovement::build(s, o, fx.files); }, all);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
ZENTAVO_TEST_GUILESS_MAIN(TstStockMovement)
#include "tst_stockmovement.moc"
