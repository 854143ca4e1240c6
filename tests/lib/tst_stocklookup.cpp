// Stock quantities from the stock journal: opening and closing stock, movement classes, document
// types, counted stock, and the document net amount.
#include "FailedCall.h"
#include "FormErrors.h"
#include "Globals.h"
#include "IdSlots.h"
#include "LibRG.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace {

// The first and last day of the stock year. The fixture dates one purchase on the first day
// itself, so a wrong bound at the start of the year shows up as a difference of 5.
const QDate kStockYearFrom(2023, 4, 1);
const QDate kYearTo(2024, 3, 31);

// Year file of company 1, year 2, with product 5 (group 2, main group 9):
// opening 10; 1 Apr purchase (8) 5; 10 May sale (7) 3 and excise sale (224) 1;
// 1 Jun excise purchase (225) 4 and return (142) 2. Product 6 (group 2): opening 1, 10 May purchase 2.
// A row of another year (OldId 3) must never count.
QSqlDatabase stockFixture(TestDb& t)
{
    // Every quantity below feeds the expected figures of several tests, so changing one means
    // working those figures out again. Product 5 runs 10, 15 after 1 April, 11 after 10 May and 17
    // after 1 June; product 6 runs 1, then 3 after 10 May.
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    db::exec(
        cn, "insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, Rate, PrdGrpId, PrdGrpMnId) values "
            "(1, 1, 2, 85, 5, 10, 20, 2, 9), (2, 1, 2, 85, 6, 1, 50, 2, 9), (3, 1, 3, 85, 5, 100, 1, 2, 9)");
    // Quantities are all positive; whether a row adds to stock or takes from it follows from its
    // docId alone.
    const struct
    {
        int id;
        int docId;
        const char* date;
        int prd;
        double qty;
    } rows[] = {{1, 8, "2023-04-01", 5, 5},   {2, 7, "2023-05-10", 5, 3},   {3, 224, "2023-05-10", 5, 1},
                {4, 225, "2023-06-01", 5, 4}, {5, 142, "2023-06-01", 5, 2}, {6, 8, "2023-05-10", 6, 2}};
    for (const auto& r : rows) {
        // Each movement gets one SF1 header with the date and year, and one SF2 line with the same
        // number as its id. The line carries groups 2 and 9 itself, since these tests have no
        // masters file to look them up in.
        db::exec(cn, "insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values (?, 1, 2, ?, ?)",
                 {r.id, r.docId, QString(r.date)});
        db::exec(cn,
                 "insert into SF2 (SF2Id, SF1Id, PrdId, Qty, PrdGrpId, PrdGrpMnId) values (?, ?, ?, ?, 2, 9)",
                 {r.id, r.id, r.prd, r.qty});
    }
    // Only the header names the other year. A query that summed SF2 without checking its SF1 row's
    // OldId would be 1000 too high for product 5.
    db::exec(cn, "insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values (99, 1, 3, 8, '2023-05-01')");
    db::exec(cn, "insert into SF2 (SF2Id, SF1Id, PrdId, Qty) values (99, 99, 5, 1000)");
    return cn;
}

} // namespace

// Checks the LibRG lookups against small year files. Each test builds its own file in a local
// TestDb, so rows it adds or tables it drops do not reach the next test. Most start from
// stockFixture() and pass company 1 and year 2 explicitly; expected figures are sums of the
// fixture's rows. Where LibRG has several forms of one lookup, they are held to the same figure.
class TstStockLookup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and again before every data row. The reset has
    // to come first, or it would undo the values set after it; it matters because some tests
    // change g() themselves, such as intTaxPickUp and cnSet1.
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().dtYearFrom = kStockYearFrom;
        g().dtYearTo = kYearTo;
    }
    void productStock_data();
    void productStock();
    void groupAndMainGroupStock();
    void movementClasses_data();
    void movementClasses();
    void qtyByDocType();
    void physicalStockOnlyOnTheDay();
    void unknownKindIsRefused();
    void failedQueryStopsAndReports();
    void docNetAmount();
    void accountHasEntries();
};

void TstStockLookup::productStock_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("product");
    QTest::addColumn<double>("expected");
    QTest::newRow("OP on first day is the opening alone") << kStockYearFrom << "OP" << qint64(5) << 10.0;
    QTest::newRow("op in lower case") << kStockYearFrom << "op" << qint64(5) << 10.0;
    // Opening 10 plus the 5 purchased that same day; the OP row above leaves that purchase out.
    QTest::newRow("CL on first day includes that day") << kStockYearFrom << "CL" << qint64(5) << 15.0;
    // 10 + 5 = 15: the sales of 10 May itself are not yet taken off.
    QTest::newRow("OP excludes the date's documents") << QDate(2023, 5, 10) << "OP" << qint64(5) << 15.0;
    // 15 - 3 - 1 = 11, the sale and the excise sale of that day both taken off.
    QTest::newRow("CL includes the date's documents; 224 issues")
        << QDate(2023, 5, 10) << "CL" << qint64(5) << 11.0;
    // 11 + 4 + 2 = 17, the excise purchase and the return both adding.
    QTest::newRow("CL year end; 225 and 142 receive") << kYearTo << "CL" << qint64(5) << 17.0;
    QTest::newRow("no stock, no movement") << kYearTo << "CL" << qint64(77) << 0.0;
}

void TstStockLookup::productStock()
{
    QFETCH(QDate, date);
    QFETCH(QString, kind);
    QFETCH(qint64, product);
    QFETCH(double, expected);
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    MsgRecorder boxes;
    QCOMPARE(LibRG::GetProductStock(date, date, product, cn, kind, 1, 2), expected);
    // The many-products form gives the same figure; 1,200 ids from the highest down, so the
    // product is in the last of the chunks its ids are read in.
    QList<qint64> many;
    // Counting down puts product 5 at index 1195 of 1,200, and product 77 at index 1123.
    for (qint64 id = 1200; id >= 1; --id)
        many << id;
    QCOMPARE(LibRG::GetProductsStock(date, date, many, cn, kind, 1, 2).value(product), expected);
    // And by the product's place, among a few ids and among many.
    for (const QList<qint64>& ids : {QList<qint64>{77, 5}, many}) {
        // Both lists hold every product named in the data rows, 5 and 77, so slot() always has a
        // place to give. A data row for another product needs its id added to the short list as
        // well.
        const IdSlots slots(ids);
        QCOMPARE(
            LibRG::GetProductsStockBySlot(date, date, slots, cn, kind, 1, 2).at(size_t(slots.slot(product))),
            expected);
    }
    QCOMPARE(boxes.count(), 0);
}

void TstStockLookup::groupAndMainGroupStock()
{
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    // Products 5 and 6 together: openings 10 + 1 = 11, without the purchase of that first day.
    QCOMPARE(LibRG::GetGroupStock(kStockYearFrom, kStockYearFrom, 2, cn, "OP", 1, 2), 11.0);
    QCOMPARE(LibRG::GetGroupStock(kYearTo, kYearTo, 2, cn, "CL", 1, 2), 20.0);
    // 10 + 1 opening and the 5 of 1 April make 16; the three movements dated 10 May stay out.
    QCOMPARE(LibRG::GetMainGroupStock(QDate(2023, 5, 10), QDate(2023, 5, 10), 9, cn, "OP", 1, 2), 16.0);
    // No row carries main group 8, which gives 0 and not an error.
    QCOMPARE(LibRG::GetMainGroupStock(kYearTo, kYearTo, 8, cn, "CL", 1, 2), 0.0);
}

void TstStockLookup::movementClasses_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<double>("product");
    QTest::addColumn<double>("group");
    // 224 counts in SAL, not ISS; 225 in PUR, not REC; 142 in SAL, SRT and REC.
    QTest::newRow("SAL") << "SAL" << 6.0 << 6.0;
    // The sale of 3 alone, without the 1 of the excise sale.
    QTest::newRow("ISS") << "ISS" << 3.0 << 3.0;
    // Purchase 5 and return 2 make 7; the group adds product 6's purchase of 2, making 9.
    QTest::newRow("REC") << "REC" << 7.0 << 9.0;
    // Purchase 5 and excise purchase 4 make 9, and 11 with product 6. The class is passed in lower
    // case here to show that case does not matter.
    QTest::newRow("PUR") << "pur" << 9.0 << 11.0;
    QTest::newRow("SRT") << "SRT" << 2.0 << 2.0;
    QTest::newRow("PRT") << "PRT" << 0.0 << 0.0;
}

void TstStockLookup::movementClasses()
{
    QFETCH(QString, cls);
    QFETCH(double, product);
    QFETCH(double, group);
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    QCOMPARE(LibRG::GetProductMovementQty(kStockYearFrom, kYearTo, 5, cn, cls, 1, 2), product);
    // Two products are asked for at once, so product 6's purchase of 2 must not leak into product
    // 5's figure: REC stays 7, not 9.
    QCOMPARE(LibRG::GetProductsMovementQty(kStockYearFrom, kYearTo, {6, 5}, cn, cls, 1, 2).value(5), product);
    QCOMPARE(LibRG::GetGroupMovementQty(kStockYearFrom, kYearTo, 2, cn, cls, 1, 2), group);
    // The group and the main group share one expected figure, because every line of year 2 in the
    // fixture carries both 2 and 9.
    QCOMPARE(LibRG::GetMainGroupMovementQty(kStockYearFrom, kYearTo, 9, cn, cls, 1, 2), group);
    // Both ends of the range are inclusive.
    if (cls == "ISS")
        QCOMPARE(LibRG::GetProductMovementQty(QDate(2023, 5, 10), QDate(2023, 5, 10), 5, cn, cls, 1, 2), 3.0);
}

void TstStockLookup::qtyByDocType()
{
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    g().cnSet1 = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    db::exec(g().cnSet1, "delete from DocIdDef"); // a small catalogue of our own
    // The type of document 8 is stored in lower case with spaces around it, yet has to match
    // 'PURC' below. Types 224, 225 and 142 are left out of this catalogue.
    db::exec(g().cnSet1,
             "insert into DocIdDef (DocId, DocType) values (7, 'SALE'), (8, ' purc '), (180, 'RPRD')");
    db::exec(cn,
             "insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values (50, 1, 2, 180, '2023-07-01')");
    db::exec(cn, "insert into SF2 (SF2Id, SF1Id, PrdId, Qty) values (50, 50, 5, 6)");
    QCOMPARE(LibRG::GetProductQtyByDocType(kStockYearFrom, kYearTo, 5, cn, "ISS", 1, 2, "'SALE'"), 3.0);
    // Sale 3 and purchase 5 make 8: quantities of the listed types are added whichever way they
    // move stock, even under REC.
    QCOMPARE(LibRG::GetProductQtyByDocType(kStockYearFrom, kYearTo, 5, cn, "REC", 1, 2, "'SALE','PURC'"),
             8.0);
    QCOMPARE(LibRG::GetProductQtyByDocType(kStockYearFrom, kYearTo, 5, cn, "PDN", 1, 2, ""), 6.0);
    // This kind is matched by exact case, unlike the stock kinds and movement classes: in lower
    // case it is an ordinary kind with an empty type list, and gives 0.
    QCOMPARE(LibRG::GetProductQtyByDocType(kStockYearFrom, kYearTo, 5, cn, "pdn", 1, 2, ""), 0.0);
    // PDN does not look at the type list, so an unknown type still gives the 6 of document 180,
    // while REC with the same list gives 0.
    QCOMPARE(LibRG::GetProductQtyByDocType(kStockYearFrom, kYearTo, 5, cn, "PDN", 1, 2, "'NOSUCH'"), 6.0);
    QCOMPARE(LibRG::GetProductQtyByDocType(kStockYearFrom, kYearTo, 5, cn, "REC", 1, 2, "'NOSUCH'"), 0.0);
}

void TstStockLookup::physicalStockOnlyOnTheDay()
{
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    db::exec(cn, "insert into PhysStk (PhysStkId, NewId, OldId, DocId, DocDate, PrdId, Qty) values "
                 "(1, 1, 2, 198, '2023-08-01', 5, 7), (2, 1, 2, 198, '2023-08-02', 5, 9), "
                 "(3, 1, 2, 197, '2023-08-01', 5, 100)");
    // Only the count of document 198 on the end date is read: not the 100 of document 197 on that
    // day, nor the 9 of the day after.
    QCOMPARE(LibRG::GetPhysicalStockQty(kStockYearFrom, QDate(2023, 8, 1), 5, cn, "PH", 1, 2), 7.0);
    // Both counts lie inside this range, but neither is on its last day, so the answer is 0 and
    // not the latest count.
    QCOMPARE(LibRG::GetPhysicalStockQty(kStockYearFrom, QDate(2023, 8, 3), 5, cn, "PH", 1, 2), 0.0);
}

void TstStockLookup::unknownKindIsRefused()
{
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    MsgRecorder boxes;
    QVERIFY(failsAndReports([&] { LibRG::GetProductStock(kYearTo, kYearTo, 5, cn, "XX", 1, 2); }));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith("(Get open/close stock) "));
    QVERIFY(failsAndReports([&] { LibRG::GetProductsStock(kYearTo, kYearTo, {5, 6}, cn, "XX", 1, 2); }));
    QCOMPARE(boxes.count(), 2);
    QVERIFY(boxes.last().text.startsWith("(Get open/close stock) "));
    QList<qint64> many;
    for (qint64 id = 1; id <= 1200; ++id)
        many << id;
    // With 1,200 ids the refusal must still come once for the whole call, which the count going
    // from 2 to 3 shows.
    QVERIFY(failsAndReports(
        [&] { LibRG::GetProductsStockBySlot(kYearTo, kYearTo, IdSlots(many), cn, "XX", 1, 2); }));
    QCOMPARE(boxes.count(), 3);
    QVERIFY(boxes.last().text.startsWith("(Get open/close stock) "));
    QVERIFY(
        failsAndReports([&] { LibRG::GetGroupMovementQty(kStockYearFrom, kYearTo, 2, cn, "ZZZ", 1, 2); }));
    QVERIFY(boxes.last().text.startsWith("(Product main group Qty) "));
}

void TstStockLookup::failedQueryStopsAndReports()
{
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    // OpStk stays readable, so a lookup that swallowed the journal's error would return the
    // opening 10 as if it were the closing stock.
    db::exec(cn, "drop table SF2");
    MsgRecorder boxes;
    bool reported = false;
    try {
        LibRG::GetProductStock(kYearTo, kYearTo, 5, cn, "CL", 1, 2);
    } catch (const db::DbError& e) {
        // The error carries its message box with it; nothing is shown until FormErrors::report()
        // is called, hence 0 boxes before it and 1 after.
        reported = e.box().has_value();
        QCOMPARE(boxes.count(), 0); // the caller shows it, after its save has rolled back
        FormErrors::report(e, "Stock");
    }
    QVERIFY2(reported, "a failed journal query must not leave the opening stock as the answer");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("Information message"));
    QVERIFY(boxes.last().text.startsWith("(Get open/close stock) "));
}

void TstStockLookup::docNetAmount()
{
    TestDb t;
    QSqlDatabase cn = stockFixture(t);
    db::exec(
        cn,
        "insert into SP (SPId, NewId, OldId, DocId, STaxVal, SurVal, TOTVal, AddOthVal, Add1Val, Add2Val, "
        "LessOthVal, DiscVal, RoundUp) values (1, 1, 2, 7, 10, 1, 2, 3, 0, 0, 4, 5, 0.125)");
    db::exec(cn, "insert into SPDet (SpDetId, SpId, PrdId, Qty, Rate, Disc1Val, Disc2Val, ExVal) values "
                 "(1, 1, 5, 2, 100.5, 1, 18, 0), (2, 1, 6, 1, 50, 0, 9, 2.5)");
    // A line without a rate adds nothing; its NULL must not turn the whole sum into NULL.
    db::exec(cn, "insert into SPDet (SpDetId, SpId, PrdId, Qty, Rate) values (3, 1, 6, 1, NULL)");
    // lines 201 - 1 + 18 + 50 + 9 + 2.5 = 279.5; footer 10 + 1 + 2 + 3 - 9 + 0.125 = 7.125; 286.625 -> 286.63
    QCOMPARE(LibRG::GetDocNetAmount(1, cn), 286.63);
    // Rates that include the tax, as the company's setting: the document's record reads, not it.
    g().intTaxPickUp = 3;
    QCOMPARE(LibRG::GetDocNetAmount(1, cn), 286.63);
    db::exec(cn, "update SP set TaxIncl = 1 where SPId = 1"); // saved so: the lines' tax is not added again
    // The lines' tax of 18 + 9 = 27 drops out: 286.625 - 27 = 259.625, rounded up to 259.63.
    QCOMPARE(LibRG::GetDocNetAmount(1, cn), 259.63);
    // There is no document 2, and the answer is 0 without an error.
    QCOMPARE(LibRG::GetDocNetAmount(2, cn), 0.0);
    // An inclusive rate of 225.00 with a basic rate of 200.00 and 5 % tax: its tax of 10.00 and its
    // admin charge of 15.00 lie inside the 225.00, so the net is 225.00, not 240.00.
    db::exec(cn, "insert into SP (SPId, NewId, OldId, DocId) values (3, 1, 2, 7)");
    db::exec(cn, "insert into SPDet (SpDetId, SpId, PrdId, Qty, Rate, Disc2Rate, Disc2Val, InsVal) values "
                 "(4, 3, 5, 1, 225, 5, 10, 15)");
    QCOMPARE(LibRG::GetDocNetAmount(3, cn, LibRG::TaxReading::Inside), 225.0);
    // Read as added, tax and charge go on top: 225 + 10 + 15 = 250. The call without a reading
    // gives the same, as document 3 was saved without TaxIncl, even though intTaxPickUp is still
    // 3.
    QCOMPARE(LibRG::GetDocNetAmount(3, cn, LibRG::TaxReading::Added), 250.0);
    QCOMPARE(LibRG::GetDocNetAmount(3, cn), 250.0);
}

void TstStockLookup::accountHasEntries()
{
    TestDb t;
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    // An opening balance row counts as an entry even when its amount is 0.
    db::exec(cn, "insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (1, 1, 2, 40, 0)");
    db::exec(
        cn,
        "insert into File1 (File1Id, NewId, OldId, ActId, ActEffect, DocAmt) values (1, 1, 2, 41, '1', 5)");
    // Account 42 stands only on a File2 line, which has no year of its own here. Its year comes
    // through File1Id from the header, so the same account has no entries in year 3.
    db::exec(cn, "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (1, 1, 42, '2', 5)");
    QVERIFY(LibRG::AccountHasEntries(40, 1, 2, cn));
    QVERIFY(LibRG::AccountHasEntries(41, 1, 2, cn));
    QVERIFY(LibRG::AccountHasEntries(42, 1, 2, cn));
    QVERIFY(!LibRG::AccountHasEntries(42, 1, 3, cn));
    QVERIFY(!LibRG::AccountHasEntries(43, 1, 2, cn));
}

ZENTAVO_TEST_GUILESS_MAIN(TstStockLookup)
#include "tst_stocklookup.moc"
