/*
 * Builds a stock year with products, levels, stock vouchers and linked documents, and makes it the
 * program's open year. Files are restored or made first, then Globals are pointed at them, and
 * only a fresh set goes on to the inserts and keep(). The destructor resets the shared state, so
 * the fixture must outlive the code under test. The static methods return options whose company,
 * year and products match the rows.
 */
#include "StockFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "TestSeams.h"
#include "db/Query.h"

StockFixture::StockFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports StockFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &files.masters},
                                        {"T1_2.sdb", db::FileKind::Year, &files.year},
                                        {"DataWork.mdb", db::FileKind::Work, &files.work},
                                        {"VMDATSet1.mdb", db::FileKind::Catalogue, &files.catalogue}});
    // This block stands before the early return because a restored fixture needs its Globals too,
    // and after restoreOrMake() because that call fills the handles copied here.
    resetGlobals();
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnMaster = files.masters;
    g().cnYear = files.year;
    g().cnWork = files.work;
    g().cnSet1 = files.catalogue;
    if (built)
        return;
    db::exec(files.masters, "delete from ActMst");
    using TestData::Row;
    const auto product = [](const char* code, qint64 unitId, qint64 groupId, const Row& more = {}) {
        Row r{{"PrdCode", code}, {"PrdUnit1Id", unitId}, {"PrdGrpId", groupId}};
        return r + more;
    };
    // Sub group 24 points to main group 99, which has no row, so Lost Item tests a product whose
    // main group cannot be found. Only Steel Rod and Bolt have levels.
    TestData::Masters(files.masters)
        .group(201, "Sundry Creditors", "LIAB")
        .group(202, "Sundry Debtors", "ASST")
        .group(203, "Direct Expenses", "EXPN")
        .account(501, "Mehta Steel", 201, {{"ActUsrCode1", "MS1"}})
        .account(502, "Kumar Stores", 202, {{"ActUsrCode1", "KS1"}})
        .account(503, "Freight", 203, {{"ActUsrCode1", "FR1"}})
        .row("UnitMst", "UnitId", 1, {{"UnitName", "Kilogram"}, {"UnitSName", "Kg"}})
        .row("UnitMst", "UnitId", 2, {{"UnitName", "Metre"}, {"UnitSName", "Mtr"}})
        .row("PrdGrpMn", "PrdGrpMnId", 11, {{"NewId", 1}, {"PrdGrpMnName", "Metals"}})
        .row("PrdGrpMn", "PrdGrpMnId", 12, {{"NewId", 1}, {"PrdGrpMnName", "Hardware"}})
        .productGroup(21, "Ferrous", 11)
        .productGroup(22, "Non Ferrous", 11)
        .productGroup(23, "Fasteners", 12)
        .productGroup(24, "Orphans", 99)
        .product(1, "Steel Rod", product("SR1", 1, 21, {{"PrdMinLevel", 30}, {"PrdMaxLevel", 100}}))
        .product(2, "Copper Wire", product("CW2", 2, 22))
        .product(3, "Iron Sheet", product("IS3", 1, 21))
        .product(4, "Bolt", product("BT4", 1, 23, {{"PrdMinLevel", 10}, {"PrdMaxLevel", 200}}))
        .product(5, "Lost Item", product("LI5", 1, 24))
        .row("PrdSource", "PrdSourceId", 1, {{"PrdId", 1}, {"ActId", 501}})
        .row("PrdDetFld", "PrdId", 1, {{"PrdFldId", 1}, {"PrdFldVal", "Rack A"}})
        .saleRate(2, "2023-04-01", 120, 0, {{"PurRate", 80}});
    using TestData::Line;
    const auto opening = [](qint64 prdId, double qty, double rate) {
        return Row{{"NewId", 1}, {"OldId", 2},   {"DocId", 85}, {"PrdId", prdId},
                   {"Qty", qty}, {"Rate", rate}, {"UnitId", 1}};
    };
    // The unit defaults to 1, Kilogram; Copper Wire is kept in metres and has to pass 2.
    const auto at = [](qint64 prdId, double qty, double rate, qint64 unitId = 1) {
        return Line(prdId, qty).rate(rate).unit(unitId);
    };
    // A document without prefix and number of its own (the stock voucher carries them).
    const auto doc = [](int docId, const char* date, const char* challan) {
        // The first MdlsDefM row below ties document 1 to stock voucher 2, which is how challan
        // DC-77 belongs to S/5. The second row repeats MdlFrTrnId 1 under another MdlId, so a
        // lookup must match both columns.
        return TestData::Doc(docId, {}, 0).set("DocPref", QVariant()).date(date).set("DCNo", challan);
    };
    // Voucher ids do not follow the dates: number 6 is the earliest. Steel Rod opens at 50, falls
    // to 40 in April, then goes +20, -30, +2, -5 in May and ends at 27. Voucher 5 has no
    // direction, 7 is of a kind ledgers leave out and 8 belongs to another year, so none of them
    // counts. Changing a quantity changes these balances.
    TestData::Year(files.year)
        .row("OpStk", "OpStkId", 1, opening(1, 50, 40))
        .row("OpStk", "OpStkId", 2, opening(4, 500, 2))
        .stockVoucher(1, 8, "P/", 11, "2023-05-03", 501, {at(1, 20, 42)})
        .stockVoucher(2, 7, "S/", 5, "2023-05-10", 502, {at(1, 30, 55), at(2, 4, 100, 2)})
        .stockVoucher(3, 52, "EX/", 1, "2023-05-10", 0, {at(1, 2, 0)})
        .stockVoucher(4, 53, "SH/", 1, "2023-05-20", 0, {at(1, 5, 0)})
        .stockVoucher(5, 84, "OS/", 1, "2023-05-25", 0, {at(1, 7, 0)})
        .stockVoucher(6, 7, "S/", 2, "2023-04-15", 502, {at(1, 10, 50)})
        .stockVoucher(7, 147, "X/", 1, "2023-05-12", 502, {at(1, 99, 0)})
        .stockVoucher(8, 8, "P/", 1, "2023-05-10", 501, {at(1, 1000, 30)}, {{"OldId", 3}})
        .document(doc(7, "2023-05-10", "DC-77")
                      .id(1)
                      .set("DiscRate", 0)
                      .set("STaxRate", 0)
                      .line(Line(1, 30).rate(55))
                      .line(Line(2, 4).rate(100)))
        .document(
            doc(8, "2023-05-03", "").id(2).set("DiscRate", 10).set("STaxRate", 5).line(Line(1, 10).rate(100)))
        .row("MdlsDefM", "MdlDefMId", 1,
             {{"MdlId", 19}, {"MdlFrTrnId", 1}, {"EngnId", 2}, {"EngnFrTrnId", 2}})
        .row("MdlsDefM", "MdlDefMId", 2,
             {{"MdlId", 20}, {"MdlFrTrnId", 1}, {"EngnId", 2}, {"EngnFrTrnId", 1}});
    t.keep(QStringLiteral("reports StockFixture"));
}

// The body runs before the members are destroyed, so files are still there while Globals are
// reset.
StockFixture::~StockFixture()
{
    TestSeams::reset();
    resetGlobals();
}

// prdId and prdCode must name the same product. The sale of 15 April lies before the range, so it
// shows only in the opening quantity, 50 - 10 = 40.
StockLedger::Options StockFixture::may()
{
    StockLedger::Options o;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.prdId = 1;
    o.prdCode = "SR1";
    o.companyId = 1;
    o.yearId = 2;
    return o;
}

// Group 24 is left out, which keeps Lost Item off the list.
StockMovement::Options StockFixture::movementMay()
{
    StockMovement::Options o;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.groups = {21, 22, 23};
    StockMovement::ensureDefaults(o.codes);
    return o;
}

// On this date Steel Rod's 27 is under its minimum of 30, Bolt's 500 is over its maximum of 200,
// and Copper Wire, sold without an opening, stands at -4.
StockPosition::Options StockFixture::positionMay()
{
    StockPosition::Options o;
    o.asOn = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.groups = {21, 22, 23};
    return o;
}
